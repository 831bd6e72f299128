/*
 * Lets the user pick a font family and size, with a sample that follows both boxes. Wybierz loads
 * the given font into the boxes, runs the dialog and builds a new QFont from the boxes alone,
 * which is how any style is dropped. The size list must stay consecutive, because Wybierz turns a
 * size into an index by subtraction.
 */
#include "core/ui/wydruk/oknoczcionki.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QFont BezStylu(const QFont& czcionka)
{
    QFont wynik(czcionka.family());
    // pointSize() is -1 for a font sized in pixels; such a font becomes 12 points.
    wynik.setPointSize(czcionka.pointSize() > 0 ? czcionka.pointSize() : 12);
    return wynik;
}

OknoCzcionki::OknoCzcionki(QWidget* rodzic)
    : QDialog(rodzic)
    , NazwaCB(new QFontComboBox(this))
    , RozmiarCB(new QComboBox(this))
    , PrzykladL(new QLabel(QStringLiteral("AaBbĄąĘęŁłŚśŻż 123"), this))
{
    setWindowTitle(QStringLiteral("Czcionka wydruku"));
    NazwaCB->setFontFilters(QFontComboBox::ScalableFonts);
    NazwaCB->setEditable(false);
    for (int rozmiar = NajmniejszaCzcionkaWydruku; rozmiar <= NajwiekszaCzcionkaWydruku; ++rozmiar)
        RozmiarCB->addItem(QString::number(rozmiar), rozmiar);
    PrzykladL->setMinimumHeight(48);
    PrzykladL->setAlignment(Qt::AlignCenter);
    PrzykladL->setFrameShape(QFrame::StyledPanel);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkB = przyciski.ok;
    AnulujB = przyciski.anuluj;
    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Czcionka:"), NazwaCB);
    pola->addRow(QStringLiteral("Rozmiar:"), RozmiarCB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addWidget(PrzykladL);
    uklad->addLayout(przyciski.uklad);
    connect(OkB, &QPushButton::clicked, this, &QDialog::accept);
    connect(NazwaCB, &QFontComboBox::currentFontChanged, this, &OknoCzcionki::PokazPrzyklad);
    connect(RozmiarCB, &QComboBox::currentIndexChanged, this, &OknoCzcionki::PokazPrzyklad);
}

std::optional<QFont> OknoCzcionki::Wybierz(const QFont& czcionka)
{
    NazwaCB->setCurrentFont(BezStylu(czcionka));
    const int rozmiar = qBound(NajmniejszaCzcionkaWydruku, czcionka.pointSize(), NajwiekszaCzcionkaWydruku);
    // The list starts at 6, so size 12 is index 6; 30 is first bounded to 20 and gives index 14.
    RozmiarCB->setCurrentIndex(rozmiar - NajmniejszaCzcionkaWydruku);
    // The boxes signal only a change, so a font equal to the one already shown would not refresh
    // the sample.
    PokazPrzyklad();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return QFont(NazwaCB->currentFont().family(), RozmiarCB->currentData().toInt());
}

void OknoCzcionki::PokazPrzyklad()
{
    PrzykladL->setFont(QFont(NazwaCB->currentFont().family(), RozmiarCB->currentData().toInt()));
}

/*
 * Collects what to print of a document: layout, people, paper format, order, page range, position
 * corrections and the duplicate mark. PokazDrukowanie stores a pointer to the document, fits the
 * controls to it, runs the dialog, reads the choices with Wybor and clears the pointer again. The
 * format sets the upper limit of the page range, so it is settled before the range is filled. The
 * people list and `osoby` are filled together and share row numbers, which is how a selected row
 * is turned back into a person.
 */
#include "documents/ui/wydruk/tdrukowanieform.h"

#include "core/ui/okno/pomoc.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "documents/szablony/szablon.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int NajwiekszaKorekta = 50;

QSpinBox* Korekta(QWidget* rodzic)
{
    auto* pole = new QSpinBox(rodzic);
    pole->setRange(-NajwiekszaKorekta, NajwiekszaKorekta);
    return pole;
}

QSpinBox* NumerStrony(QWidget* rodzic)
{
    auto* pole = new QSpinBox(rodzic);
    // Only page 1 is possible until A4RBClick raises the maximum for a document.
    pole->setRange(1, 1);
    return pole;
}

// A group of two choices, the first one chosen, and the picture of the
// choice made.
QGroupBox* GrupaWyboru(QWidget* rodzic, const QString& tytul, QRadioButton*& pierwszy,
    const QString& tekstPierwszego, QRadioButton*& drugi, const QString& tekstDrugiego, QLabel*& obraz)
{
    // Radio buttons under one parent exclude each other, so each pair needs its own group box to
    // stay independent of the other pair.
    auto* grupa = new QGroupBox(tytul, rodzic);
    pierwszy = new QRadioButton(tekstPierwszego, grupa);
    drugi = new QRadioButton(tekstDrugiego, grupa);
    obraz = new QLabel(grupa);
    pierwszy->setChecked(true);
    auto* uklad = new QHBoxLayout(grupa);
    uklad->addWidget(pierwszy);
    uklad->addWidget(drugi);
    uklad->addWidget(obraz);
    return grupa;
}

// The sheets in the order they come out of the printer, left to right,
// each its pages side by side, named by pupil and page ("A1" is the first
// pupil's page 1).
QPixmap Arkusze(const QList<QStringList>& arkusze)
{
    constexpr int szerokosc = 30, wysokosc = 42, odstep = 4;
    QPixmap obraz(152, 100);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    // Pages of one sheet touch, and a gap of 4 follows each sheet: four single-page sheets end at
    // 4 + 4 * (30 + 4) = 140, within the 152 pixels of the picture.
    int lewo = odstep;
    for (const QStringList& arkusz : arkusze) {
        for (const QString& strona : arkusz) {
            const QRect miejsce(lewo, (100 - wysokosc) / 2, szerokosc, wysokosc);
            p.fillRect(miejsce, Qt::white);
            p.drawRect(miejsce);
            p.drawText(miejsce, Qt::AlignCenter, strona);
            lewo += szerokosc;
        }
        lewo += odstep;
    }
    return obraz;
}

// The pictures of A4, A3, the order by documents and by pages.
QPixmap Ilustracja(int numer)
{
    switch (numer) {
    case 0:
        return Arkusze({ { u"1"_s } });
    case 1:
        return Arkusze({ { u"4"_s, u"1"_s } });
    case 2:
        return Arkusze({ { u"A1"_s }, { u"A2"_s }, { u"B1"_s }, { u"B2"_s } });
    default:
        return Arkusze({ { u"A1"_s }, { u"B1"_s }, { u"A2"_s }, { u"B2"_s } });
    }
}

} // namespace

TDrukowanieFORM::TDrukowanieFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , DrukiLB(new QListWidget(this))
    , UczniowieLB(new QListWidget(this))
    , DuplikatyCB(new QCheckBox(QStringLiteral("Oznacz jako duplikaty"), this))
    , PodpowiedzBB(new QPushButton(
          style()->standardIcon(QStyle::SP_MessageBoxQuestion), QStringLiteral("Podpowiedz"), this))
{
    setWindowTitle(QStringLiteral("Drukowanie dokumentów"));
    // A click chooses one pupil, Ctrl and Shift add more, as in the system's lists.
    UczniowieLB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setText(QStringLiteral("Drukuj"));
    OkBB->setToolTip(QStringLiteral("Drukuj"));
    OkBB->setDefault(true);
    PodpowiedzBB->setToolTip(QStringLiteral("Podpowiedz"));
    // An auto-default button becomes the default while it has focus, and Enter would then open the
    // help instead of printing.
    PodpowiedzBB->setAutoDefault(false);
    przyciski.uklad->insertWidget(0, PodpowiedzBB);

    // The lists side by side above, the choices in two columns below.
    auto* listy = new QGridLayout;
    listy->addWidget(new QLabel(QStringLiteral("Formularz:"), this), 0, 0);
    listy->addWidget(new QLabel(QStringLiteral("Osoby:"), this), 0, 1);
    listy->addWidget(DrukiLB, 1, 0);
    listy->addWidget(UczniowieLB, 1, 1);
    auto* wybory = new QGridLayout;
    wybory->addWidget(GrupaWyboru(this, QStringLiteral("Format wydruku:"), A4RB, QStringLiteral("A4"), A3RB,
                          QStringLiteral("A3"), FormatI),
        0, 0);
    wybory->addWidget(GrupaWyboru(this, QStringLiteral("W kolejności: "), StronRB, QStringLiteral("stron"),
                          SwiadectwRB, QStringLiteral("dokumentów"), SortowanieI),
        0, 1);
    wybory->addWidget(UtworzKorekte(), 1, 0);
    auto* zakres = new QVBoxLayout;
    zakres->addWidget(UtworzZakres());
    zakres->addWidget(DuplikatyCB);
    wybory->addLayout(zakres, 1, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(listy);
    uklad->addLayout(wybory);
    uklad->addLayout(przyciski.uklad);
    FormatI->setPixmap(Ilustracja(0));
    StronyPosortowaneCBClick();
    // The size is fixed only after both pictures are set, because the size hint has to include
    // them.
    setFixedSize(sizeHint());

    connect(DrukiLB, &QListWidget::itemClicked, this, &TDrukowanieFORM::WypelnijOsobyDoDruku);
    // The clicked signal comes only from the user, not from setChecked, so PokazDrukowanie calls
    // A4RBClick itself.
    connect(A4RB, &QRadioButton::clicked, this, &TDrukowanieFORM::A4RBClick);
    connect(A3RB, &QRadioButton::clicked, this, &TDrukowanieFORM::A4RBClick);
    for (QRadioButton* przycisk : { StronRB, SwiadectwRB })
        connect(przycisk, &QRadioButton::toggled, this, &TDrukowanieFORM::StronyPosortowaneCBClick);
    // Unlike clicked, valueChanged also fires when code changes the value, so StrDoSEChange runs
    // during the range updates below as well.
    for (QSpinBox* pole : { StrOdSE, StrDoSE })
        connect(pole, &QSpinBox::valueChanged, this, &TDrukowanieFORM::StrDoSEChange);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
    connect(PodpowiedzBB, &QPushButton::clicked, this,
        [] { PokazPomoc(QStringLiteral("::/Tervina/Raporty/drukowanie_raportow.htm")); });
}

QWidget* TDrukowanieFORM::UtworzKorekte()
{
    auto* grupa = new QGroupBox(QStringLiteral("Korekta położenia [mm]:"), this);
    MLSE = Korekta(grupa);
    MTSE = Korekta(grupa);
    MMSE = Korekta(grupa);
    MML = new QLabel(QStringLiteral("pomiędzy:"), grupa);
    // The gap between pages applies to A3 only, and the dialog starts with A4.
    MML->setEnabled(false);
    MMSE->setEnabled(false);
    auto* uklad = new QHBoxLayout(grupa);
    uklad->addWidget(new QLabel(QStringLiteral("w prawo:"), grupa));
    uklad->addWidget(MLSE);
    uklad->addWidget(new QLabel(QStringLiteral("w dół:"), grupa));
    uklad->addWidget(MTSE);
    uklad->addWidget(MML);
    uklad->addWidget(MMSE);
    return grupa;
}

QWidget* TDrukowanieFORM::UtworzZakres()
{
    auto* wiersz = new QWidget(this);
    StrOdSE = NumerStrony(wiersz);
    StrDoSE = NumerStrony(wiersz);
    auto* uklad = new QHBoxLayout(wiersz);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(new QLabel(QStringLiteral("Strony: od"), wiersz));
    uklad->addWidget(StrOdSE);
    uklad->addWidget(new QLabel(QStringLiteral("do"), wiersz));
    uklad->addWidget(StrDoSE);
    return wiersz;
}

std::optional<WyborWydrukuDokumentu> TDrukowanieFORM::PokazDrukowanie(const XmlDokument& dokument)
{
    // Set first, because A4RBClick and WypelnijOsobyDoDruku below read the document through this
    // pointer.
    this->dokument = &dokument;
    DuplikatyCB->setVisible(MaPoleTypu(dokument, 60));
    DuplikatyCB->setChecked(false);
    A3RB->setEnabled(A3Dozwolone(dokument));
    // A disabled button can still be checked from the previous document, so the choice is moved to
    // A4 explicitly.
    if (!A3RB->isEnabled())
        A4RB->setChecked(true);
    // Must come before UstawZakres, which takes the last page from the maximum set here.
    A4RBClick();
    UstawZakres();
    DrukiLB->clear();
    DrukiLB->addItems(OpisyUkladowDoDruku(dokument));
    UczniowieLB->clear();
    osoby.clear();
    if (DrukiLB->count() > 0) {
        DrukiLB->setCurrentRow(0);
        // Setting the current row does not emit itemClicked, so the people of the first layout are
        // filled in by hand.
        WypelnijOsobyDoDruku();
    }
    const bool drukuj = exec() == QDialog::Accepted;
    // Noted after a cancel too. With 4 pages, a range of 1 to 4 counts as whole and becomes 1 to 6
    // for a document of 6 pages, while 2 to 4 stays 2 to 4.
    calyZakres = StrOdSE->value() == 1 && StrDoSE->value() == StrDoSE->maximum();
    std::optional<WyborWydrukuDokumentu> wybor;
    if (drukuj)
        wybor = Wybor();
    // The document belongs to the caller, so the pointer is not kept beyond this call.
    this->dokument = nullptr;
    return wybor;
}

// Unless the user narrowed it, the range is every page (A4) or sheet (A3)
// of the document, so that "Drukuj" prints it whole.
void TDrukowanieFORM::UstawZakres()
{
    if (!calyZakres)
        return;
    StrOdSE->setValue(1);
    StrDoSE->setValue(StrDoSE->maximum());
}

void TDrukowanieFORM::WypelnijOsobyDoDruku()
{
    // Without a document or a chosen layout the list stays as it is.
    if (!dokument || DrukiLB->currentRow() < 0)
        return;
    osoby = OsobyDoDruku(*dokument, DrukiLB->currentRow());
    UczniowieLB->clear();
    for (const OsobaDoDruku& osoba : osoby)
        UczniowieLB->addItem(osoba.Opis);
    UczniowieLB->selectAll();
}

void TDrukowanieFORM::A4RBClick()
{
    const bool a3 = A3RB->isChecked();
    FormatI->setPixmap(Ilustracja(a3 ? 1 : 0));
    MML->setEnabled(a3);
    MMSE->setEnabled(a3);
    // At least 1, so that the maximum never falls below the spin boxes' minimum.
    const int najwieksza = dokument ? std::max(1, NajwiekszaStronaZakresu(*dokument, a3)) : 1;
    // A spin box clamps its value to the new maximum itself: the last page
    // first, then the first page to it.
    StrDoSE->setMaximum(najwieksza);
    StrOdSE->setMaximum(najwieksza);
    StrOdSE->setValue(std::min(StrOdSE->value(), StrDoSE->value()));
}

void TDrukowanieFORM::StronyPosortowaneCBClick()
{
    SortowanieI->setPixmap(Ilustracja(StronRB->isChecked() ? 3 : 2));
}

void TDrukowanieFORM::StrDoSEChange()
{
    // The first page wins: with 5 to 3 the last page is raised to 5, and the last page cannot be
    // lowered below the first. Setting an unchanged value emits no signal, so the nested calls
    // come to an end.
    StrDoSE->setValue(std::max(StrOdSE->value(), StrDoSE->value()));
    // Takes effect when the maximum of the last page is lower than the first page, as can happen
    // while A4RBClick is lowering the limits.
    StrOdSE->setValue(std::min(StrOdSE->value(), StrDoSE->value()));
}

WyborWydrukuDokumentu TDrukowanieFORM::Wybor() const
{
    WyborWydrukuDokumentu wybor;
    // This is -1 when the document has no layouts to choose from.
    wybor.Uklad = DrukiLB->currentRow();
    // Walking the rows gives the people in list order, whatever order they were clicked in.
    for (int wiersz = 0; wiersz < UczniowieLB->count(); ++wiersz)
        if (UczniowieLB->item(wiersz)->isSelected() && wiersz < osoby.size())
            wybor.Osoby.append(osoby[wiersz].Pozycja);
    wybor.A3 = A3RB->isChecked();
    wybor.WgDokumentow = SwiadectwRB->isChecked();
    wybor.Od = StrOdSE->value();
    wybor.Do = StrDoSE->value();
    wybor.Prawo = MLSE->value();
    wybor.Dol = MTSE->value();
    // Passed on for A4 as well, where the box is disabled but keeps its value.
    wybor.Pomiedzy = MMSE->value();
    // The dialog is already closed when this runs, so isVisible would be false for every control;
    // isVisibleTo tells whether the box itself was hidden for this document.
    wybor.Duplikaty = DuplikatyCB->isVisibleTo(this) && DuplikatyCB->isChecked();
    return wybor;
}

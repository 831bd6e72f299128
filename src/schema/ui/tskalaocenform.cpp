/*
 * Edits one grading scale on a working copy: CzytajSkale fills the widgets through Pokaz, and only
 * an accepted run collects them through Dane and hands them to ZapiszSkale. The degree names live
 * in `nazwy`, lowest first, and are mirrored in the list, highest on top, and in both combo boxes,
 * where entry 0 stands for none. Adding, removing or renaming a degree must change all of these
 * together, since rows, combo indexes and slider regions are matched by position alone. The bounds
 * themselves are held by the slider.
 */
#include "schema/ui/tskalaocenform.h"

#include "controls/ui/tcolorslide.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/wspolne/komunikaty.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Takes index 0 in both combo boxes, which puts degree k at index k and lets 0 mean that no degree
// is chosen.
const QString Brak = QStringLiteral("(brak)");

QToolButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst)
{
    auto* przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(nazwa);
    przycisk->setText(tekst);
    przycisk->setAutoRaise(true);
    return przycisk;
}

// `wybrany` is 0 for none or the degree counted from 1. It is set last because clearing and
// refilling the box loses the earlier selection.
void WypelnijStopnie(QComboBox* lista, const QStringList& nazwy, int wybrany)
{
    lista->clear();
    lista->addItem(Brak);
    lista->addItems(nazwy);
    lista->setCurrentIndex(wybrany);
}

} // namespace

TSkalaOcenFORM::TSkalaOcenFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , dialogi(dialogi)
{
    setWindowTitle(QStringLiteral("Skala ocen"));
    NazwaSkaliE = new QLineEdit(this);
    NazwaSkaliE->setObjectName(QStringLiteral("NazwaSkaliE"));
    NazwyOcenLB = new QListWidget(this);
    NazwyOcenLB->setObjectName(QStringLiteral("NazwyOcenLB"));
    NazwyOcenLB->setContextMenuPolicy(Qt::CustomContextMenu);
    DodajOceneSB = Przycisk(this, QStringLiteral("DodajOceneSB"), QStringLiteral("+"));
    OdejmijOceneSB = Przycisk(this, QStringLiteral("OdejmijOceneSB"), QStringLiteral("-"));
    StDyskwCB = new QComboBox(this);
    StDyskwCB->setObjectName(QStringLiteral("StDyskwCB"));
    StMinPozCB = new QComboBox(this);
    StMinPozCB->setObjectName(QStringLiteral("StMinPozCB"));
    SkalaCS = new TColorSlide(this);
    SkalaCS->setObjectName(QStringLiteral("SkalaCS"));
    SkalaCS->SetMulti(true);
    NazwaPM = new QMenu(this);
    ModyfikujMI = NazwaPM->addAction(QStringLiteral("Modyfikuj"));
    NazwaPM->setDefaultAction(ModyfikujMI);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);

    auto* nazwa = new QLabel(QStringLiteral("&Nazwa skali:"), this);
    nazwa->setBuddy(NazwaSkaliE);
    auto* przyciskiStopni = new QVBoxLayout;
    przyciskiStopni->addWidget(DodajOceneSB);
    przyciskiStopni->addWidget(OdejmijOceneSB);
    przyciskiStopni->addStretch();
    auto* stopnie = new QHBoxLayout;
    stopnie->addWidget(NazwyOcenLB, 1);
    stopnie->addLayout(przyciskiStopni);
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(nazwa);
    lewa->addWidget(NazwaSkaliE);
    lewa->addWidget(new QLabel(QStringLiteral("Stopnie skali:"), this));
    lewa->addLayout(stopnie, 1);
    lewa->addWidget(new QLabel(QStringLiteral("Stopień dyskwalifikujący:"), this));
    lewa->addWidget(StDyskwCB);
    lewa->addWidget(new QLabel(QStringLiteral("Najniższy stopień pozytywny:"), this));
    lewa->addWidget(StMinPozCB);
    auto* rozklad = new QGroupBox(QStringLiteral("Rozkład stopni:"), this);
    (new QVBoxLayout(rozklad))->addWidget(SkalaCS);
    auto* srodek = new QHBoxLayout;
    srodek->addLayout(lewa, 1);
    srodek->addWidget(rozklad);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(srodek);
    uklad->addLayout(przyciski.uklad);

    connect(DodajOceneSB, &QToolButton::clicked, this, &TSkalaOcenFORM::DodajStopien);
    connect(OdejmijOceneSB, &QToolButton::clicked, this, &TSkalaOcenFORM::OdejmijStopien);
    connect(ModyfikujMI, &QAction::triggered, this, &TSkalaOcenFORM::UstawNazweBClick);
    connect(NazwyOcenLB, &QListWidget::itemDoubleClicked, this, &TSkalaOcenFORM::UstawNazweBClick);
    connect(NazwyOcenLB, &QListWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        if (QListWidgetItem* wiersz = NazwyOcenLB->itemAt(punkt)) {
            // UstawNazweBClick works on the current row, so the row under the pointer has to
            // become current before the menu opens. A click below the last row opens no menu.
            NazwyOcenLB->setCurrentItem(wiersz);
            NazwaPM->popup(NazwyOcenLB->viewport()->mapToGlobal(punkt));
        }
    });
    connect(OkBB, &QPushButton::clicked, this, &TSkalaOcenFORM::OkBBClick);
}

bool TSkalaOcenFORM::EdytujSkale(XmlWezel so)
{
    Pokaz(CzytajSkale(so));
    NazwaSkaliE->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // Reached only after OkBBClick has accepted the dialog, so the node is not written to on a
    // cancel.
    ZapiszSkale(so, Dane());
    return true;
}

void TSkalaOcenFORM::Pokaz(const DaneSkali& dane)
{
    NazwaSkaliE->setText(dane.nazwa);
    nazwy = dane.nazwy;
    NazwyOcenLB->clear();
    // Inserting each name at row 0 turns the order round: names 1, 2, 3 end up as rows 3, 2, 1.
    for (const QString& stopien : nazwy)
        NazwyOcenLB->insertItem(0, stopien);
    WypelnijStopnie(StDyskwCB, nazwy, dane.dyskw);
    WypelnijStopnie(StMinPozCB, nazwy, dane.minpoz);
    SkalaCS->SetMin(dane.pdol);
    SkalaCS->SetMax(dane.pgora);
    // The slider takes the lower edge of the first region as well, so a "0" goes in front of the
    // upper bounds; Dane cuts it off again. The colours come from these regions, hence
    // KolorujWiersze runs after this.
    SkalaCS->SetRegions(QStringList { QStringLiteral("0") } + dane.gory);
    UstawDostepnosc();
    KolorujWiersze();
}

DaneSkali TSkalaOcenFORM::Dane() const
{
    DaneSkali dane;
    dane.nazwa = NazwaSkaliE->text().trimmed();
    // A combo box without a selection reports -1, which is stored as 0, the same as none.
    dane.dyskw = qMax(StDyskwCB->currentIndex(), 0);
    dane.minpoz = qMax(StMinPozCB->currentIndex(), 0);
    dane.pdol = SkalaCS->Min();
    dane.pgora = SkalaCS->Max();
    dane.nazwy = nazwy;
    dane.gory = SkalaCS->Regions().mid(1);
    return dane;
}

void TSkalaOcenFORM::UstawDostepnosc()
{
    // From 1 to NajwiecejStopni degrees: a single degree locks both combo boxes, whose selection
    // still goes into Dane, and cannot be removed.
    const int n = int(nazwy.size());
    StDyskwCB->setEnabled(n != 1);
    StMinPozCB->setEnabled(n != 1);
    OdejmijOceneSB->setEnabled(n > 1);
    DodajOceneSB->setEnabled(n < NajwiecejStopni);
}

void TSkalaOcenFORM::UlozGraniceOdNowa()
{
    // Bounds the user has moved are replaced here by the layout UlozGranice gives for the new
    // number of degrees. `nazwy` and the list rows must already agree, as the bounds are counted
    // from one and the colours from the other.
    SkalaCS->SetRegions(QStringList { QStringLiteral("0") } + UlozGranice(int(nazwy.size())));
    KolorujWiersze();
}

void TSkalaOcenFORM::KolorujWiersze()
{
    const int n = NazwyOcenLB->count();
    for (int wiersz = 0; wiersz < n; ++wiersz) {
        QListWidgetItem* element = NazwyOcenLB->item(wiersz);
        // Rows run from the highest degree down and regions from the lowest up: with 4 rows, row 0
        // takes region 3 and row 3 takes region 0. A lone degree keeps the plain background.
        element->setBackground(
            n < 2 ? palette().color(QPalette::Base) : SkalaCS->KolorRegionu(n - 1 - wiersz));
        element->setForeground(palette().color(QPalette::ButtonText));
    }
}

void TSkalaOcenFORM::DodajStopien()
{
    // The method is public, so the limit is checked here too and not left to the disabled button.
    if (nazwy.size() >= NajwiecejStopni)
        return;
    // The new degree is the highest and is named after its number: with 3 degrees it becomes "4".
    // It goes to the end of `nazwy` and of the combo boxes but to the top of the list.
    const QString nowa = QString::number(nazwy.size() + 1);
    nazwy.append(nowa);
    NazwyOcenLB->insertItem(0, nowa);
    for (QComboBox* lista : { StDyskwCB, StMinPozCB })
        lista->addItem(nowa);
    UstawDostepnosc();
    UlozGraniceOdNowa();
}

void TSkalaOcenFORM::OdejmijStopien()
{
    if (nazwy.size() <= 1)
        return;
    nazwy.removeLast();
    delete NazwyOcenLB->takeItem(0);
    for (QComboBox* lista : { StDyskwCB, StMinPozCB }) {
        // The boxes still hold the removed degree as their last entry. With 4 degrees there are 5
        // entries and the last index is 4; a box set to 4 moves to 3 before the entry goes. At
        // least one degree remains, so this step never lands on none.
        const int ostatni = lista->count() - 1;
        if (lista->currentIndex() == ostatni)
            lista->setCurrentIndex(ostatni - 1);
        lista->removeItem(ostatni);
    }
    UstawDostepnosc();
    UlozGraniceOdNowa();
}

void TSkalaOcenFORM::UstawNazweBClick()
{
    const int wiersz = NazwyOcenLB->currentRow();
    if (wiersz < 0)
        return;
    // With 5 degrees, row 0 gives k = 5 and row 4 gives k = 1. The name is then at k - 1 in
    // `nazwy` and at k in the combo boxes.
    const int k = int(nazwy.size()) - wiersz; // 1 = the lowest degree
    std::optional<QString> nazwa
        = dialogi.Dialog<TTekstFORM>().WprowadzTekst(nazwy.at(k - 1), QStringLiteral("Podaj nazwę stopnia:"));
    if (!nazwa)
        return;
    // A blank name falls back to the number of the degree, so no row is left without text.
    if (nazwa->trimmed().isEmpty())
        nazwa = QString::number(k);
    nazwy[k - 1] = *nazwa;
    NazwyOcenLB->item(wiersz)->setText(*nazwa);
    for (QComboBox* lista : { StDyskwCB, StMinPozCB })
        lista->setItemText(k, *nazwa);
}

void TSkalaOcenFORM::OkBBClick()
{
    // The name of the scale is the one thing checked; a name of spaces alone counts as empty, and
    // the dialog stays open for a correction.
    if (NazwaSkaliE->text().trimmed().isEmpty()) {
        PokazBlad(QStringLiteral("Należy wprowadzić nazwę skali!"));
        NazwaSkaliE->setFocus();
        return;
    }
    accept();
}

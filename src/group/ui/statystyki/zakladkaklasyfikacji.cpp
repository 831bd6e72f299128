/*
 * Shows in two bar grids how the pupils' choices spread over the degrees of the scales used under
 * the chosen tree node, one row per pupil above and one total row below. A change of the current
 * node runs PokazKlasyfikacje, which has Klasyfikuj count and hands the result to Wypelnij to
 * rebuild both grids. NarysujIkonySkal sets the numbering that the tree's marks, the counting and
 * the printout share, so it has to run before them when the scales change. The list stored by
 * UstawOsoby gives the row order, and results are matched to pupils by position.
 */
#include "group/ui/statystyki/zakladkaklasyfikacji.h"

#include "controls/ui/tstatgrid2.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/czekaj.h"
#include "core/xml/dokument.h"
#include "group/ocenianie/ocenianie.h"
#include "group/stangrupy.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Makes the part both grids share: a narrow score column and the name column it sorts by, to which
// the scale columns are added later. The row height follows the screen, 15 pixels at 96 dpi and 30
// at 192.
TStatGrid2* SiatkaKlasyfikacji(const QColor& kolorPaska, QWidget* rodzic)
{
    auto* siatka = new TStatGrid2(rodzic);
    siatka->UstawLiczbeKolumn(2);
    siatka->UstawKolumne(0, QString(), {}, QLatin1Char('4'), 20);
    siatka->UstawKolumne(1, QStringLiteral("Oceniani"), {}, QLatin1Char('0'), 200);
    siatka->SetSortColumn(1);
    siatka->SetBarColor(kolorPaska);
    siatka->SetAutoBarZoom(true);
    siatka->SetBarZoomed(false);
    siatka->SetColumnSizing(true);
    siatka->SetDefaultRowHeight(siatka->logicalDpiY() * 15 / 96);
    return siatka;
}

// Appends at the end: with only the two fixed columns present the new one gets index 2. The count
// grows first, so that the column exists when it is set up.
void DodajKolumne(TStatGrid2* siatka, const KolumnaKlasyfikacji& kolumna)
{
    const int k = siatka->ColCount();
    siatka->UstawLiczbeKolumn(k + 1);
    siatka->UstawKolumne(k, kolumna.naglowek, kolumna.nazwyStopni, QLatin1Char('3'), -1);
}

KoloryIkonSkal KoloryOkna(const QWidget* okno)
{
    return { okno->palette().color(QPalette::Base), okno->palette().color(QPalette::Button) };
}

} // namespace

ZakladkaKlasyfikacji::ZakladkaKlasyfikacji(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic)
    : ZakladkaZDrzewem(stan,
        { "Klasyfikacja_OcenyCB", "Klasyfikacja_SchematTV", "SpeedButton15", "SpeedButton10", "SpeedButton13",
            "SpeedButton19" },
        rodzic)
    , dialogi(dialogi)
{

    auto* prawy = new QWidget(this);
    auto* uklad = new QVBoxLayout(prawy);
    uklad->addWidget(new QLabel(QStringLiteral("Rozkład stopni w grupie:"), prawy));
    RozkladDlaOsobSG = SiatkaKlasyfikacji(Qt::blue, prawy);
    uklad->addWidget(RozkladDlaOsobSG, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Łączny rozkład stopni:"), prawy));
    RozkladLacznySG = SiatkaKlasyfikacji(Qt::red, prawy);
    // Caps the one-row grid at three row heights and 8 pixels, 53 for rows of 15, so spare height
    // goes to the pupils' grid.
    RozkladLacznySG->setMaximumHeight(3 * RozkladLacznySG->DefaultRowHeight() + 8);
    uklad->addWidget(RozkladLacznySG);
    addWidget(prawy);

    // Connected once both grids exist, as the handler writes into them.
    connect(panel->Drzewo, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* wezel) { PokazKlasyfikacje(wezel); });
    connect(panel->Poprzedni, &QToolButton::clicked, this, [this] { KrokWidoczny(false); });
    connect(panel->Nastepny, &QToolButton::clicked, this, [this] { KrokWidoczny(true); });
    NarysujIkonySkal();
    NazwijKontrolki();
}

void ZakladkaKlasyfikacji::NazwijKontrolki()
{
    ::NazwijKontrolki({ { RozkladDlaOsobSG, "RozkladDlaOsobSG" }, { RozkladLacznySG, "RozkladLacznySG" } });
}

void ZakladkaKlasyfikacji::NarysujIkonySkal()
{
    numeracja = NowaNumeracjaSkal(stan.WezelKorzenia, stan.WezelSKALE);
    QStyle* styl = style();
    const QIcon podsumowujaca = styl->standardIcon(QStyle::SP_DirIcon);
    const QIcon pozaPoziomem = styl->standardIcon(QStyle::SP_FileDialogDetailedView);
    ikony = { podsumowujaca, pozaPoziomem };
    // Without numbering a single file icon at index 2 serves for all the scales.
    if (!numeracja.NumerujSkale) {
        ikony.append(styl->standardIcon(QStyle::SP_FileIcon));
        return;
    }
    const int n = stan.WezelSKALE.LiczbaDzieci();
    const int szerokosc = SzerokoscIkonSkal(n, font());
    const QColor okno = palette().color(QPalette::Base);
    // Both standard icons are brought to the width of the number icons, so the tree can use one
    // icon size. Starting the list anew with two entries puts scale number k at index k + 1,
    // number 3 at 4.
    ikony = { QIcon(
                  QPixmap::fromImage(IkonaNaSzerokosc(podsumowujaca.pixmap(16).toImage(), szerokosc, okno))),
        QIcon(QPixmap::fromImage(IkonaNaSzerokosc(pozaPoziomem.pixmap(16).toImage(), szerokosc, okno))) };
    for (int k = 1; k <= n; ++k)
        ikony.append(QIcon(QPixmap::fromImage(IkonaNumeruSkali(k, szerokosc, font(), KoloryOkna(this)))));
    panel->Drzewo->setIconSize(QSize(szerokosc, 16));
}

QIcon ZakladkaKlasyfikacji::IkonaWezla(const QTreeWidgetItem* wezel)
{
    const XmlWezel galaz = GalazWezla(stan, wezel);
    // Whether the node has children counts here, so the tree has to be filled before it is marked.
    const int ikona = IkonaKlasyfikacji(::IkonaGalezi(stan, galaz), wezel->childCount() == 0);
    if (ikona != IkonaSkali)
        return ikony.value(ikona);
    if (!numeracja.NumerujSkale)
        return ikony.value(2);
    const XmlWezel p = ZnajdzWezelWgId(WezelPTY(galaz), stan.BiezacyPoziom);
    // The scale comes from the branch's entry for the current level, so a change of level calls
    // for new marks. The number plus one matches the order of the list made in NarysujIkonySkal.
    return ikony.value(numeracja.NumerSkali(p.Atrybut(QStringLiteral("SO"))) + 1);
}

void ZakladkaKlasyfikacji::OznaczDrzewoKlasyfikacji()
{
    for (QTreeWidgetItem* wezel : WezlyDrzewa(panel->Drzewo))
        wezel->setIcon(0, IkonaWezla(wezel));
}

// Stores the list without refilling the grids; the new rows appear with the next
// PokazKlasyfikacje.
void ZakladkaKlasyfikacji::UstawOsoby(const QList<WierszOsoby>& osoby) { this->osoby = osoby; }

void ZakladkaKlasyfikacji::OdswiezDrzewo()
{
    WypelnijDrzewoPoziomu(panel->Drzewo, stan);
    OznaczDrzewoKlasyfikacji();
    ZwinGalezieKoncowe(panel->Drzewo);
}

void ZakladkaKlasyfikacji::Pokaz()
{
    OznaczDrzewoKlasyfikacji();
    panel->Drzewo->setCurrentItem(nullptr);
    panel->Drzewo->clearSelection();
    // Clearing the current node signals only if there was one, so the grids are filled here in
    // either case.
    PokazKlasyfikacje(nullptr);
}

void ZakladkaKlasyfikacji::PokazKlasyfikacje(QTreeWidgetItem* wezel)
{
    KursorKlepsydry();
    QStringList ids;
    for (const WierszOsoby& o : std::as_const(osoby))
        ids.append(o.id);
    Wypelnij(Klasyfikuj(stan, GalazWezla(stan, wezel), ids, numeracja));
}

// A pupil's row is the score, the name and one cell per scale column, so with two scales it has
// four texts. Headings and cells follow the one order of k.kolumny; changing it in one loop alone
// would put counts under the wrong scale. Where a pupil has no entry, value() gives an empty text.
void ZakladkaKlasyfikacji::Wypelnij(const Klasyfikacja& k)
{
    // Cutting back to the two fixed columns drops the previous branch's scales before the new ones
    // are appended.
    for (TStatGrid2* siatka : { RozkladDlaOsobSG, RozkladLacznySG })
        siatka->UstawLiczbeKolumn(2);
    RozkladDlaOsobSG->UstawLiczbeWierszy(int(osoby.size()));
    RozkladLacznySG->UstawLiczbeWierszy(1);
    for (const KolumnaKlasyfikacji& kolumna : k.kolumny) {
        DodajKolumne(RozkladDlaOsobSG, kolumna);
        DodajKolumne(RozkladLacznySG, kolumna);
    }
    for (qsizetype r = 0; r < osoby.size(); ++r) {
        QStringList wiersz { k.wyniki.value(r),
            osoby.at(r).nazwisko + QLatin1Char(' ') + osoby.at(r).imiona };
        for (const KolumnaKlasyfikacji& kolumna : k.kolumny)
            wiersz.append(kolumna.osoby.value(r));
        RozkladDlaOsobSG->UstawWiersz(int(r) + 1, wiersz);
    }
    QStringList lacznie { k.srednia, QStringLiteral("Łącznie") };
    for (const KolumnaKlasyfikacji& kolumna : k.kolumny)
        lacznie.append(kolumna.lacznie);
    RozkladLacznySG->UstawWiersz(1, lacznie);
    // Sorted last, since the rows above are written by pupil position and sorting midway would mix
    // them up.
    RozkladDlaOsobSG->Sortuj();
}

void ZakladkaKlasyfikacji::KrokWidoczny(bool wPrzod)
{
    // A node a Ctrl click deselected is still the current one, but no longer
    // the one to step from.
    QTreeWidgetItem* biezacy = panel->Drzewo->selectedItems().value(0);
    if (!biezacy) {
        WybierzSkrajnyWezel(panel->Drzewo, false);
        return;
    }
    // Steps over the shown nodes, so the children of a collapsed branch are passed by. At either
    // end there is no neighbour and the selection stays.
    if (QTreeWidgetItem* nowy
        = wPrzod ? panel->Drzewo->itemBelow(biezacy) : panel->Drzewo->itemAbove(biezacy))
        panel->Drzewo->setCurrentItem(nowy);
}

// Works from the state and the options, not from the grids: the selected branch is not passed on,
// while the numbering choice is the one the tree uses.
void ZakladkaKlasyfikacji::DrukujKlasyfikacje(RodzajWydruku rodzaj)
{
    KursorKlepsydry();
    PokazCzekajTekst(QStringLiteral("Przygotowanie wydruku ..."));
    OpcjeKlasyfikacji opcje;
    opcje.nazwaOceny = panel->Oceny->currentText();
    opcje.numerujSkale = numeracja.NumerujSkale;
    opcje.okno = palette().color(QPalette::Base);
    opcje.font = font();
    opcje.kolory = KoloryOkna(this);
    const QString html = HtmlKlasyfikacji(stan, opcje);
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(html, rodzaj);
}

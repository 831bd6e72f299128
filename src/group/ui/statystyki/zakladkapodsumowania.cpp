/*
 * Shows for one assessing branch the use of its phrases and the spread over the degrees, in two
 * sorted bar grids under the branch's expectations. Selecting a node runs
 * Podsumowanie_SchematTVChange, which reads the state kept as the node's icon number and either
 * clears the right side or passes the node's path on to Podsumuj. The marks therefore have to be
 * set before a node is selected or shown again. The context function is called at each showing, so
 * the counting works with what it gives at that moment.
 */
#include "group/ui/statystyki/zakladkapodsumowania.h"

#include "controls/kolorysiatki.h"
#include "controls/ui/tstatgrid2.h"
#include "core/ui/wspolne/drzewogalezi.h"
#include "core/ui/wspolne/kontrolki.h"
#include "group/ocenianie/ocenianie.h"
#include "group/stangrupy.h"
#include "group/statystyki/statystyki.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Phrase-use bars bluish, degree bars reddish, as the forms store them.
constexpr quint32 KolorWyrazen = 16729156;
constexpr quint32 KolorStopni = 4474111;

// Both distributions share this layout. The narrow last column without a heading is the one the
// grid sorts by, so a row needs four texts in this order.
TStatGrid2* SiatkaRozkladu(const QString& tekst, quint32 kolorPaska, QWidget* rodzic)
{
    auto* siatka = new TStatGrid2(rodzic);
    siatka->UstawLiczbeKolumn(4);
    siatka->UstawKolumne(0, QStringLiteral("Histogram"), {}, QLatin1Char('2'), -1);
    siatka->UstawKolumne(1, QStringLiteral("%"), {}, QLatin1Char('1'), 20);
    siatka->UstawKolumne(2, tekst, {}, QLatin1Char('0'), 235);
    siatka->UstawKolumne(3, QString(), {}, QLatin1Char('4'), 20);
    siatka->SetSortColumn(3);
    siatka->SetBarColor(KolorZapisany(kolorPaska));
    siatka->SetAutoBarZoom(true);
    siatka->SetBarZoomed(false);
    siatka->SetDefaultRowHeight(siatka->logicalDpiY() * 15 / 96);
    siatka->UstawLiczbeWierszy(0);
    // Column 2 takes what the others leave.
    QObject::connect(siatka, &TSiatka::OnResize, siatka, [siatka] {
        // With a viewport of 400 and the other columns at 100, 20 and 20, the text column gets 400
        // - 140 - 4 = 256. The grid is also the connection's context, so the handler goes when the
        // grid does.
        siatka->SetColWidth(2,
            siatka->viewport()->width() - siatka->ColWidth(0) - siatka->ColWidth(1) - siatka->ColWidth(3)
                - 4);
    });
    return siatka;
}

void Wypelnij(TStatGrid2* siatka, const QList<QStringList>& wiersze)
{
    siatka->UstawLiczbeWierszy(int(wiersze.size()));
    for (qsizetype r = 0; r < wiersze.size(); ++r)
        siatka->UstawWiersz(int(r) + 1, wiersze.at(r));
    // Sorting waits until the rows are all in, as UstawWiersz addresses them by position, counted
    // from 1.
    siatka->Sortuj();
}

} // namespace

ZakladkaPodsumowania::ZakladkaPodsumowania(
    TStanGrupy& stan, std::function<KontekstRozwijania()> kontekst, QWidget* rodzic)
    : ZakladkaZDrzewem(stan,
        { "Podsumowanie_OcenyCB", "Podsumowanie_SchematTV", "SpeedButton11", "SpeedButton8", "SpeedButton9",
            "SpeedButton12" },
        rodzic)
    , kontekst(std::move(kontekst))
{
    UstawObrazyStanow(panel->Drzewo);
    // The right side has to exist before the tree's signal is connected, since the handler fills
    // its controls.
    addWidget(UtworzPrawyPanel());
    connect(panel->Drzewo, &QTreeWidget::currentItemChanged, this,
        &ZakladkaPodsumowania::Podsumowanie_SchematTVChange);
    connect(panel->Poprzedni, &QToolButton::clicked, this,
        [this] { WybierzGalazOceniajaca(panel->Drzewo, this->stan, false); });
    connect(panel->Nastepny, &QToolButton::clicked, this,
        [this] { WybierzGalazOceniajaca(panel->Drzewo, this->stan, true); });
    NazwijKontrolki();
}

void ZakladkaPodsumowania::NazwijKontrolki()
{
    ::NazwijKontrolki({ { Podsumowanie_OczekiwaniaM, "Podsumowanie_OczekiwaniaM" },
        { RozkladWyrazenSG, "RozkladWyrazenSG" }, { RozkladStopniSG, "RozkladStopniSG" } });
}

QWidget* ZakladkaPodsumowania::UtworzPrawyPanel()
{
    // This local panel hides the member of the same name that holds the tree.
    auto* panel = new QWidget(this);
    auto* uklad = new QVBoxLayout(panel);
    uklad->addWidget(new QLabel(QStringLiteral("Oczekiwania / wymagania:"), panel));
    Podsumowanie_OczekiwaniaM = new QTextEdit(panel);
    Podsumowanie_OczekiwaniaM->setReadOnly(true);
    uklad->addWidget(Podsumowanie_OczekiwaniaM);
    uklad->addWidget(new QLabel(QStringLiteral("Rozkład użycia wyrażeń oceniających:"), panel));
    RozkladWyrazenSG = SiatkaRozkladu(QStringLiteral("Wyrażenie"), KolorWyrazen, panel);
    uklad->addWidget(RozkladWyrazenSG, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Rozkład stopni:"), panel));
    RozkladStopniSG = SiatkaRozkladu(QStringLiteral("Stopień"), KolorStopni, panel);
    uklad->addWidget(RozkladStopniSG, 1);
    return panel;
}

void ZakladkaPodsumowania::OdswiezDrzewo()
{
    WypelnijDrzewoPoziomu(panel->Drzewo, stan);
    // Marked before the root is selected, because the selection runs the handler, which reads the
    // root's mark.
    OznaczDrzewoPodsumowania();
    // The root is selected, so the buttons have a node to step from; a
    // summary branch, it shows nothing.
    panel->Drzewo->setCurrentItem(panel->Drzewo->topLevelItem(0));
    // Also covers an empty tree, where the handler finds no node and returns without clearing.
    Wyczysc();
}

void ZakladkaPodsumowania::Pokaz()
{
    OznaczDrzewoPodsumowania();
    // Called directly, as no signal comes while the current node stays the same.
    Podsumowanie_SchematTVChange();
}

void ZakladkaPodsumowania::OznaczDrzewoPodsumowania()
{
    OznaczStanyGalezi(panel->Drzewo, stan, IkonaPodsumowania);
}

// Asks the tree for its node instead of taking the signal's arguments, which lets Pokaz call it
// too.
void ZakladkaPodsumowania::Podsumowanie_SchematTVChange()
{
    QTreeWidgetItem* wezel = panel->Drzewo->currentItem();
    if (!wezel)
        return;
    // The node's icon decides: a summary branch, a branch outside the level
    // and one from which every pupil is excluded have nothing to count.
    if (ObrazWezla(wezel) != 0) {
        Wyczysc();
        return;
    }
    PokazPodsumowanie(SciezkaWezla(wezel));
}

void ZakladkaPodsumowania::PokazPodsumowanie(const QString& sciezka)
{
    const PodsumowanieGalezi p = Podsumuj(stan, kontekst(), sciezka);
    Wypelnij(RozkladWyrazenSG, p.wyrazenia);
    Wypelnij(RozkladStopniSG, p.stopnie);
    // Set as plain text, so angle brackets in the expectations appear as written and do not act as
    // markup.
    Podsumowanie_OczekiwaniaM->setPlainText(p.oczekiwania);
}

void ZakladkaPodsumowania::Wyczysc()
{
    // Only the rows go; the columns and their headings stay for the next branch.
    RozkladWyrazenSG->UstawLiczbeWierszy(0);
    RozkladStopniSG->UstawLiczbeWierszy(0);
    Podsumowanie_OczekiwaniaM->clear();
}

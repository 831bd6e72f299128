/*
 * Draws the chosen pupil's profile as a grid that continues the tree: grid row r belongs to the
 * node shown at position r, counted from 0. Choosing a pupil or a scale, expanding, collapsing and
 * refilling the tree all lead to WypelnijProfil, which takes over the tree's row height, lists the
 * shown nodes and writes one cell for each. The tree's scroll bar moves the grid through
 * PrzewinSiatke, and eventFilter puts the grid row's hint on the tree. Printing is given the same
 * shown nodes and the same options as the screen.
 */
#include "group/ui/statystyki/zakladkaprofilu.h"

#include "controls/ui/tscalegrid.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/liczby.h"
#include "group/stangrupy.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString NapisPrzycisku = QStringLiteral("W gałęziach niejednorodnych użyj skali");

} // namespace

ZakladkaProfilu::ZakladkaProfilu(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic)
    : ZakladkaZDrzewem(stan, { "Oceny_ProfilCB", "Schemat_ProfilTV" }, rodzic)
    , dialogi(dialogi)
{
    UstawObrazyStanow(panel->Drzewo);

    auto* prawy = new QWidget(this);
    auto* uklad = new QVBoxLayout(prawy);
    auto* naglowek = new QWidget(prawy);
    auto* ukladNaglowka = new QVBoxLayout(naglowek);
    ukladNaglowka->setContentsMargins(0, 0, 0, 0);
    Osoby_ProfilCB = new WyborOsoby(QStringLiteral("Oceniany:"), naglowek);
    ukladNaglowka->addWidget(Osoby_ProfilCB);
    WstawDoOCB = new QPushButton(NapisPrzycisku, naglowek);
    WstawDoOCB->setFlat(true);
    SkalePM = new QMenu(WstawDoOCB);
    ukladNaglowka->addWidget(WstawDoOCB);
    uklad->addWidget(naglowek);
    // The grid's rows stand beside the tree's: both start at one height.
    const int wysokoscNaglowkow = qMax(panel->Naglowek->sizeHint().height(), naglowek->sizeHint().height());
    panel->Naglowek->setFixedHeight(wysokoscNaglowkow);
    naglowek->setFixedHeight(wysokoscNaglowkow);
    Prawa_ProfilSG = new TScaleGrid(prawy);
    Prawa_ProfilSG->SetBar2Color(QColor(34, 34, 255));
    Prawa_ProfilSG->SetColCount(1);
    Prawa_ProfilSG->SetTreeView(panel->Drzewo);
    // The grid shows no bars because the tree's vertical bar leads; a second one could move the
    // rows away from their nodes.
    Prawa_ProfilSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Prawa_ProfilSG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uklad->addWidget(Prawa_ProfilSG, 1);
    addWidget(prawy);

    connect(Osoby_ProfilCB, &WyborOsoby::Wybrano, this, [this](int pozycja) {
        Q_EMIT WybranoOsobe(pozycja);
        WypelnijProfil();
    });
    connect(WstawDoOCB, &QPushButton::clicked, this, [this] {
        const QList<QAction*> pozycje = SkalePM->actions();
        // Entry 0 stands for no scale, so position -1 ticks entry 0 and position 1 ticks entry 2.
        // The ticks are set anew at each opening, since a checkable action flips its own tick when
        // chosen and the entries form no exclusive group.
        for (qsizetype i = 0; i < pozycje.size(); ++i)
            pozycje.at(i)->setChecked(i == skalaNiejednorodnych + 1);
        SkalePM->popup(WstawDoOCB->mapToGlobal(QPoint(5, 10)));
    });
    // Shown nodes of odd row number are banded, as their rows are.
    QPalette paleta = panel->Drzewo->palette();
    const QColor okno = paleta.color(QPalette::Base);
    // A component of 255 gives 242.25 and so 242, a slightly darker band.
    const auto ciemniej = [](int skladowa) { return ZaokraglijDoParzystej(skladowa * 0.95); };
    paleta.setColor(
        QPalette::AlternateBase, QColor(ciemniej(okno.red()), ciemniej(okno.green()), ciemniej(okno.blue())));
    panel->Drzewo->setPalette(paleta);
    panel->Drzewo->setAlternatingRowColors(true);
    // Whole rows of one height, as the grid's are.
    panel->Drzewo->setUniformRowHeights(true);
    // The bar's value then moves by whole nodes, which SetTopRow can follow row by row.
    panel->Drzewo->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Mouse events over the nodes go to the viewport, not to the tree itself. Tracking brings
    // moves with no button held, the ones the hint needs.
    panel->Drzewo->viewport()->installEventFilter(this);
    panel->Drzewo->viewport()->setMouseTracking(true);
    connect(
        panel->Drzewo->verticalScrollBar(), &QScrollBar::valueChanged, this, &ZakladkaProfilu::PrzewinSiatke);
    connect(panel->Drzewo, &QTreeWidget::itemExpanded, this, &ZakladkaProfilu::WypelnijProfil);
    connect(panel->Drzewo, &QTreeWidget::itemCollapsed, this, &ZakladkaProfilu::WypelnijProfil);
    connect(Prawa_ProfilSG, &TSiatka::OnResize, this,
        [this] { Prawa_ProfilSG->SetColWidth(0, Prawa_ProfilSG->width() - 2); });
    // Comes after the grid, the button and the menu are made: it fills the last two and ends in
    // WypelnijProfil.
    PrzygotujSkaleProfilu();
    NazwijKontrolki();
}

void ZakladkaProfilu::NazwijKontrolki()
{
    ::NazwijKontrolki({ { Osoby_ProfilCB, "Osoby_ProfilCB" }, { WstawDoOCB, "WstawDoOCB" },
        { SkalePM, "SkalePM" }, { Prawa_ProfilSG, "Prawa_ProfilSG" } });
}

// Rebuilds the menu and the grid's scales from the document. Entry i stands for scale position i -
// 1, so the first entry gives -1 and the first scale 0. The starting choice is the first scale, or
// -1 if the document has none.
void ZakladkaProfilu::PrzygotujSkaleProfilu()
{
    SkalePM->clear();
    QStringList nazwy { QStringLiteral("(bez skali)") };
    for (const XmlWezel& so : stan.WezelSKALE.Dzieci())
        nazwy.append(so.Atrybut(QStringLiteral("NAZWA")));
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        QAction* pozycja = SkalePM->addAction(nazwy.at(i));
        pozycja->setCheckable(true);
        connect(pozycja, &QAction::triggered, this, [this, i] { WybierzSkaleNiejednorodnych(int(i) - 1); });
    }
    Prawa_ProfilSG->Scales().Wyczysc();
    // The grid's scales were just cleared, so the built-in one is copied in again before the
    // document's are added.
    SkaleProfilu wbudowana;
    TScale* brak = Prawa_ProfilSG->DodajSkale(wbudowana.Klucz(0));
    *brak = wbudowana.Skala(0);
    DodajSkaleProfilu(Prawa_ProfilSG->Scales(), stan.WezelSKALE);
    WybierzSkaleNiejednorodnych(nazwy.size() > 1 ? 0 : -1);
}

// The position must lie between -1 and the number of scales less one, and the menu must already be
// filled, as the caption is read from entry pozycja + 1.
void ZakladkaProfilu::WybierzSkaleNiejednorodnych(int pozycja)
{
    skalaNiejednorodnych = pozycja;
    WstawDoOCB->setText(
        NapisPrzycisku + QStringLiteral(": ") + SkalePM->actions().value(pozycja + 1)->text());
    WypelnijProfil();
}

void ZakladkaProfilu::UstawOsoby(const QList<WierszOsoby>& osoby) { Osoby_ProfilCB->UstawOsoby(osoby); }

void ZakladkaProfilu::WybierzOsobe(int pozycja)
{
    WybierzPozycjeCombo(Osoby_ProfilCB->Lista, pozycja);
    WypelnijProfil();
}

// Does not call WypelnijProfil, unlike WybierzOsobe, so the caller decides when the grid is
// filled.
void ZakladkaProfilu::ZaznaczOsobe(int pozycja) { WybierzPozycjeCombo(Osoby_ProfilCB->Lista, pozycja); }

void ZakladkaProfilu::OdswiezDrzewo()
{
    panel->Drzewo->setEnabled(false);
    WypelnijDrzewoPoziomu(panel->Drzewo, stan);
    {
        // Each collapse would otherwise run WypelnijProfil through itemCollapsed; with the signals
        // blocked, the one call at the end serves for them all.
        const QSignalBlocker cisza(panel->Drzewo);
        ZwinGalezieKoncowe(panel->Drzewo);
    }
    panel->Drzewo->scrollToTop();
    panel->Drzewo->setEnabled(true);
    WypelnijProfil();
}

void ZakladkaProfilu::Pokaz()
{
    OznaczStanyGalezi(panel->Drzewo, stan);
    WypelnijProfil();
    // If the root was collapsed, expanding it signals and the grid is filled again, now with the
    // rows of its children.
    if (QTreeWidgetItem* korzen = panel->Drzewo->topLevelItem(0))
        korzen->setExpanded(true);
}

OpcjeProfilu ZakladkaProfilu::Opcje() const
{
    return { stan.BiezacyPoziom, stan.IndeksOceny, IdSkaliNaPozycji(stan.WezelSKALE, skalaNiejednorodnych) };
}

// Flattens the tree to the nodes not hidden under a collapsed one; the depths and the flags must
// follow the order of the same node list. With an open root, a closed A over A1 and then B, the
// result is root, A, B, and the index in it is the grid row.
QList<QTreeWidgetItem*> ZakladkaProfilu::WidoczneWezlyDrzewa() const
{
    const QList<QTreeWidgetItem*> wezly = WezlyDrzewa(panel->Drzewo);
    QList<bool> rozwiniete;
    for (const QTreeWidgetItem* w : wezly)
        rozwiniete.append(w->isExpanded());
    const QList<bool> widoczne = WidoczneWezly(GlebokosciWezlow(wezly), rozwiniete);
    QList<QTreeWidgetItem*> wynik;
    for (qsizetype i = 0; i < wezly.size(); ++i)
        if (widoczne.at(i))
            wynik.append(wezly.at(i));
    return wynik;
}

void ZakladkaProfilu::PrzewinSiatke()
{
    // The node in the viewport's top left corner decides. With no node there the search gives -1
    // and the grid stays where it is.
    const qsizetype wiersz = WidoczneWezlyDrzewa().indexOf(panel->Drzewo->itemAt(QPoint(1, 1)));
    if (wiersz >= 0)
        Prawa_ProfilSG->SetTopRow(int(wiersz));
}

void ZakladkaProfilu::UstawWysokoscWierszy()
{
    // Only a tree on the screen has the height of its items settled.
    if (!panel->Drzewo->isVisible())
        return;
    // The tree's uniform row heights let the first node stand for all. A height of 0 is ignored,
    // and one already in use is not set again.
    const int wysokosc = panel->Drzewo->visualItemRect(panel->Drzewo->topLevelItem(0)).height();
    if (wysokosc > 0 && wysokosc != Prawa_ProfilSG->DefaultRowHeight())
        Prawa_ProfilSG->SetDefaultRowHeight(wysokosc);
}

bool ZakladkaProfilu::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The tree's items have their height once it is shown.
    if (obiekt == panel->Drzewo->viewport() && zdarzenie->type() == QEvent::Show)
        WypelnijProfil();
    if (obiekt == panel->Drzewo->viewport() && zdarzenie->type() == QEvent::MouseMove) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        // The mouse's height over the tree is used as the height over the grid, which holds while
        // both start level and have equal rows. With Shift or a button held the last hint stays.
        if (mysz->buttons() == Qt::NoButton && !(mysz->modifiers() & Qt::ShiftModifier))
            panel->Drzewo->setToolTip(Prawa_ProfilSG->PodpowiedzWiersza(panel->Drzewo->width() - 1,
                int(mysz->position().y()), panel->Drzewo->mapToGlobal(QPoint(0, 0))));
    }
    return ZakladkaZDrzewem::eventFilter(obiekt, zdarzenie);
}

// Pairs each shown node's branch with its depth; the screen uses the branch alone, while the
// printout is given both.
QList<WierszDrzewaProfilu> ZakladkaProfilu::WidoczneWiersze() const
{
    QList<WierszDrzewaProfilu> wiersze;
    for (QTreeWidgetItem* wezel : WidoczneWezlyDrzewa())
        wiersze.append({ GalazWezla(stan, wezel), int(GlebokosciWezlow({ wezel }).first()) });
    return wiersze;
}

void ZakladkaProfilu::WypelnijProfil()
{
    // Comes first, since the loop below gives each row the default height set here.
    UstawWysokoscWierszy();
    const QList<WierszDrzewaProfilu> wiersze = WidoczneWiersze();
    const OpcjeProfilu opcje = Opcje();
    const QString osoba = Osoby_ProfilCB->IdWybranej();
    Prawa_ProfilSG->SetRowCount(int(wiersze.size()));
    for (qsizetype r = 0; r < wiersze.size(); ++r) {
        Prawa_ProfilSG->SetCell(0, int(r), KomorkaProfiluOsoby(wiersze.at(r).galaz, opcje, osoba));
        // No grid line between the rows: each is a whole tree item high.
        Prawa_ProfilSG->SetRowHeight(int(r), Prawa_ProfilSG->DefaultRowHeight());
    }
}

// The choice is either the value for all pupils or a position in the list, where 2 means the third
// pupil. Any other number prints a profile without a pupil, and then the last argument is true
// whatever naTleGrupy says.
void ZakladkaProfilu::DrukujProfile(const WyborWydrukuProfilu& wybor, RodzajWydruku rodzaj)
{
    PokazCzekajTekst(QStringLiteral("Generowanie wydruku ..."));
    OpcjeWydrukuProfilu opcje;
    opcje.profil = Opcje();
    opcje.wiersze = WidoczneWiersze();
    // The options only point to the grid's own painter, so the grid has to live until the HTML is
    // made.
    opcje.rysownik = &Prawa_ProfilSG->Rysownik();
    opcje.font = font();
    opcje.idBiezacejOsoby = Osoby_ProfilCB->IdWybranej();
    const QList<WierszOsoby>& osoby = Osoby_ProfilCB->Osoby();
    QString html;
    if (wybor.wybor == WyborWydrukuProfilu::WszystkieOsoby)
        html = ProfileWszystkichHtml(stan, opcje, osoby, wybor.naTleGrupy, &UstawPostep);
    else if (wybor.wybor >= 0 && wybor.wybor < osoby.size())
        html = ProfilOsobyHtml(stan, opcje, &osoby.at(wybor.wybor), wybor.naTleGrupy);
    else
        html = ProfilOsobyHtml(stan, opcje, nullptr, true);
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(html, rodzaj);
}

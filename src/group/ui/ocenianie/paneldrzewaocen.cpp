/*
 * Puts together the branch tree, its navigation buttons and its menu, and keeps the tree in step
 * with the group's state. Odswiez compares the current level with `poziomDrzewa` and either builds
 * the tree or only marks it again. The selected node is what the parts share: buttons and menu
 * move it, each change goes out as WybranoGalaz, and the branch is looked up from it in the state.
 * Filling, emptying and selecting by path block the tree's signals, so those changes are not taken
 * for the user's.
 */
#include "group/ui/ocenianie/paneldrzewaocen.h"

#include "core/ui/wspolne/kontrolki.h"
#include "core/wspolne/czekaj.h"
#include "core/xml/dokument.h"
#include "core/xml/drzewo.h"
#include "group/ocenianie/ocenianie.h"
#include "group/stangrupy.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

PanelDrzewaOcen::PanelDrzewaOcen(const TStanGrupy& stan, QWidget* rodzic)
    : QWidget(rodzic)
    , stan(stan)
{
    SchematTV = new QTreeWidget;
    SchematTV->setHeaderHidden(true);
    SchematTV->setIndentation(23);
    SchematTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UstawObrazyStanow(SchematTV);
    // Two filters are needed: mouse events reach the viewport, key events the tree itself.
    SchematTV->viewport()->installEventFilter(this);
    SchematTV->installEventFilter(this);
    connect(SchematTV, &QTreeWidget::itemSelectionChanged, this, &PanelDrzewaOcen::WybranoGalaz);
    // The buttons and the menu must exist before NazwijKontrolki below reads their pointers.
    przyciski = UtworzPrzyciski();
    UtworzMenu();
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(SchematTV, 1);
    uklad->addWidget(przyciski);
    NazwijKontrolki({ { SchematTV, "SchematTV" }, { SpeedButton5, "SpeedButton5" },
        { SpeedButton17, "SpeedButton17" }, { SpeedButton20, "SpeedButton20" },
        { SpeedButton18, "SpeedButton18" }, { SpeedButton6, "SpeedButton6" }, { SchematPM, "SchematPM" },
        { NiePodlegaOcenieJedenMI, "NiePodlegaOcenieJedenMI" },
        { PodlegaOcenieJedenMI, "PodlegaOcenieJedenMI" }, { NiePodlegajaOcenieMI, "NiePodlegajaOcenieMI" },
        { PodlegajaOcenieMI, "PodlegajaOcenieMI" }, { UstalWagiMI, "UstalWagiMI" } });
}

PanelDrzewaOcen::~PanelDrzewaOcen()
{
    // The tree goes after the panel and may still signal as it does (taking
    // its selection away); nothing of the panel answers then.
    disconnect(SchematTV, nullptr, this, nullptr);
    // The filters go for the same reason as the connection: the tree is deleted by the base class,
    // when this part of the panel no longer exists.
    SchematTV->viewport()->removeEventFilter(this);
    SchematTV->removeEventFilter(this);
}

// Sets the five button fields and returns the column holding them. The column has no parent yet;
// the constructor's layout gives it one.
QWidget* PanelDrzewaOcen::UtworzPrzyciski()
{
    SpeedButton5 = PrzyciskNarzedzia(QStringLiteral("⤒"), QStringLiteral("pierwszy"));
    SpeedButton17 = PrzyciskNarzedzia(QStringLiteral("▲"), QStringLiteral("Poprzednia gałąź oceniająca"));
    SpeedButton20
        = PrzyciskNarzedzia(QStringLiteral("↰"), QStringLiteral("Przejście do gałęzi podsumowującej"));
    SpeedButton18 = PrzyciskNarzedzia(QStringLiteral("▼"), QStringLiteral("Następna gałąź oceniająca"));
    SpeedButton6 = PrzyciskNarzedzia(QStringLiteral("⤓"), QStringLiteral("ostatni"));
    connect(SpeedButton5, &QToolButton::clicked, this, &PanelDrzewaOcen::Pierwszy);
    // The last argument is the direction: false for the previous assessing branch, true for the
    // next.
    connect(SpeedButton17, &QToolButton::clicked, this,
        [this] { WybierzGalazOceniajaca(SchematTV, stan, false); });
    connect(SpeedButton20, &QToolButton::clicked, this, &PanelDrzewaOcen::Nadrzedny);
    connect(SpeedButton18, &QToolButton::clicked, this,
        [this] { WybierzGalazOceniajaca(SchematTV, stan, true); });
    connect(SpeedButton6, &QToolButton::clicked, this, &PanelDrzewaOcen::Ostatni);
    auto* kolumna = new QWidget;
    auto* uklad = new QVBoxLayout(kolumna);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(SpeedButton5);
    uklad->addWidget(SpeedButton17);
    uklad->addStretch();
    uklad->addWidget(SpeedButton20);
    uklad->addStretch();
    uklad->addWidget(SpeedButton18);
    uklad->addWidget(SpeedButton6);
    return kolumna;
}

void PanelDrzewaOcen::UtworzMenu()
{
    // Makes the slot for one menu entry. The inner lambda copies the flag and the scope, because
    // the arguments of the outer one are gone by the time the entry is chosen. The four entries
    // are the two flags with the two scopes.
    const auto wykluczenie = [this](bool wylacz, ZakresWykluczenia zakres) {
        return [this, wylacz, zakres] { emit ZmienWykluczenie(wylacz, zakres); };
    };
    SchematPM = new QMenu(this);
    NiePodlegaOcenieJedenMI = SchematPM->addAction(
        QStringLiteral("Nie podlega ocenie"), this, wykluczenie(true, ZakresWykluczenia::Osoba));
    PodlegaOcenieJedenMI = SchematPM->addAction(
        QStringLiteral("Podlega ocenie"), this, wykluczenie(false, ZakresWykluczenia::Osoba));
    NiePodlegajaOcenieMI = SchematPM->addAction(QStringLiteral("Nie podlega ocenie (dla wszystkich)"), this,
        wykluczenie(true, ZakresWykluczenia::Wszyscy));
    PodlegajaOcenieMI = SchematPM->addAction(QStringLiteral("Podlega ocenie (dla wszystkich)"), this,
        wykluczenie(false, ZakresWykluczenia::Wszyscy));
    SchematPM->addSeparator();
    UstalWagiMI = SchematPM->addAction(
        QStringLiteral("Ustal wagi gałęzi podrzędnych"), this, &PanelDrzewaOcen::UstalWagi);
}

int PanelDrzewaOcen::PotrzebnaSzerokosc() const
{
    // QTreeView makes sizeHintForColumn protected, while its base class has it public; the call
    // through the base pointer is virtual and still reaches the tree's version.
    const QAbstractItemView* galezie = SchematTV;
    // The scroll bar is counted even while hidden, so its appearance cuts nothing off. A column of
    // 200, a frame of 1, a bar of 17, a spacing of 6 and buttons of 24 give 200 + 2 + 17 + 6 + 24
    // = 249.
    return galezie->sizeHintForColumn(0) + 2 * SchematTV->frameWidth()
        + SchematTV->verticalScrollBar()->sizeHint().width() + layout()->spacing()
        + przyciski->sizeHint().width();
}

// Building and marking ----------------------------------------------------------

void PanelDrzewaOcen::Odswiez()
{
    // The tree is built for a level once both an assessment and a pupil are
    // chosen, whichever came first; until the level changes it is re-marked.
    if (poziomDrzewa != stan.BiezacyPoziom)
        ZbudujDrzewo();
    else
        OznaczWszystkieGalezie();
}

void PanelDrzewaOcen::ZbudujDrzewo()
{
    // Leaving here keeps `poziomDrzewa` as it was, so the next Odswiez tries to build again.
    if (!OdswiezacDrzewoOcen(stan.IndeksOceny, stan.IndeksOsoby))
        return;
    {
        // The page of the branch is shown by the caller, once.
        const QSignalBlocker blokada(SchematTV);
        // The panel passes itself as the WlascicielDrzewaGrupy, through which its OznaczGalaz can
        // be called for a node.
        WypelnijDrzewo(SchematTV, stan.WezelKorzenia, stan.BiezacyPoziom, this);
    }
    poziomDrzewa = stan.BiezacyPoziom;
    OznaczGalaz(SchematTV->topLevelItem(0), stan.WezelKorzenia);
}

void PanelDrzewaOcen::Oproznij()
{
    const QSignalBlocker blokada(SchematTV);
    SchematTV->clear();
    new QTreeWidgetItem(SchematTV, { QStringLiteral("Dodaj nową ocenę") });
    // With no level recorded, the next Odswiez builds the tree even at the same level as before;
    // otherwise it would only try to mark the placeholder node.
    poziomDrzewa.reset();
    SchematTV->setEnabled(false);
}

void PanelDrzewaOcen::Wlacz() { SchematTV->setEnabled(true); }

bool PanelDrzewaOcen::Wlaczone() const { return SchematTV->isEnabled(); }

void PanelDrzewaOcen::DoDrzewa() { SchematTV->setFocus(); }

// A null node is accepted, because callers pass on the result of a lookup or a selection that may
// be empty. The one icon serves all three image states.
void PanelDrzewaOcen::OznaczGalaz(QTreeWidgetItem* wezel, const XmlWezel& galaz)
{
    if (!wezel)
        return;
    const int ikona = IkonaGalezi(stan, galaz);
    UstawObrazyWezla(wezel, ikona, ikona, ikona);
}

// The icon comes from the state's current branch, not from the node, so the two must agree when
// this is called.
void PanelDrzewaOcen::OznaczWybrana() { OznaczGalaz(WybranyWezel(), stan.BiezacaGalaz); }

void PanelDrzewaOcen::OznaczGalezie(const QList<XmlWezel>& galezie)
{
    // A branch whose path leads to no node is passed over.
    for (const XmlWezel& galaz : galezie)
        OznaczGalaz(ZnajdzWezelWgSciezki(SchematTV->topLevelItem(0), SciezkaElementu(galaz)), galaz);
}

void PanelDrzewaOcen::OznaczWszystkieGalezie()
{
    PokazCzekajTekst(QStringLiteral("Oznaczanie gałęzi ..."));
    OznaczStanyGalezi(SchematTV, stan);
}

// The selection -----------------------------------------------------------------

QTreeWidgetItem* PanelDrzewaOcen::WybranyWezel() const { return SchematTV->selectedItems().value(0); }

XmlWezel PanelDrzewaOcen::WybranaGalaz() const { return GalazWezla(stan, WybranyWezel()); }

bool PanelDrzewaOcen::WybranaPodrzedna() const
{
    const QTreeWidgetItem* wezel = WybranyWezel();
    return wezel && wezel->parent();
}

QString PanelDrzewaOcen::SciezkaWybranej() const { return SciezkaWezla(WybranyWezel()); }

void PanelDrzewaOcen::WybierzWgSciezki(const QString& sciezka)
{
    const QSignalBlocker blokada(SchematTV);
    // Cleared first, since a path that leads nowhere would otherwise leave the old node selected.
    SchematTV->clearSelection();
    if (QTreeWidgetItem* wezel = ZnajdzWezelWgSciezki(SchematTV->topLevelItem(0), sciezka))
        SchematTV->setCurrentItem(wezel);
}

// The signals are not blocked here: each step sends WybranoGalaz, so what listens to it can follow
// to the branch before `naWezle` runs. For a root with A, its child A1 and B, the calls come at A,
// A1 and B. `naWezle` must not clear the tree, or `poprzedni` would point to a deleted node.
void PanelDrzewaOcen::PrzejdzGalezie(const std::function<void()>& naWezle)
{
    QTreeWidgetItem* poprzedni = WybranyWezel();
    QTreeWidgetItemIterator it(SchematTV);
    if (!*it)
        return;
    SchematTV->setCurrentItem(*it);
    for (++it; *it; ++it) {
        SchematTV->setCurrentItem(*it);
        naWezle();
    }
    // With nothing selected before, this is null and the tree ends without a current node.
    SchematTV->setCurrentItem(poprzedni);
}

// Navigation --------------------------------------------------------------------

void PanelDrzewaOcen::Pierwszy() { WybierzSkrajnyWezel(SchematTV, false); }

void PanelDrzewaOcen::Ostatni() { WybierzSkrajnyWezel(SchematTV, true); }

void PanelDrzewaOcen::Nadrzedny()
{
    // At the root, or with nothing selected, the selection stays as it is.
    if (QTreeWidgetItem* wezel = WybranyWezel(); wezel && wezel->parent())
        SchematTV->setCurrentItem(wezel->parent());
}

// The keyboard and the menu -----------------------------------------------------

bool PanelDrzewaOcen::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The typed text is compared and not the key code, so "?" works wherever the keyboard layout
    // has it. Returning true keeps the character from the tree's own search by typing.
    if (obiekt == SchematTV && zdarzenie->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(zdarzenie)->text() == QLatin1String("?")) {
        emit Polecenie();
        return true;
    }
    if (obiekt == SchematTV->viewport() && zdarzenie->type() == QEvent::MouseButtonPress) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        // Only a plain right press counts, with no other button held and no modifier. It is
        // consumed here, and MenuWezla does the selecting itself; the position is in viewport
        // coordinates, as itemAt expects.
        if (mysz->button() == Qt::RightButton && mysz->buttons() == Qt::RightButton
            && mysz->modifiers() == Qt::NoModifier) {
            MenuWezla(mysz->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void PanelDrzewaOcen::MenuWezla(const QPoint& punkt)
{
    QTreeWidgetItem* wezel = SchematTV->itemAt(punkt);
    if (!wezel)
        return;
    // The menu's signals name no branch, so the node under the pointer must be the selected one
    // before an entry can be chosen. It stays selected even when the test below shows no menu.
    SchematTV->setCurrentItem(wezel);
    // A node without children has no sub-branches to weigh.
    UstalWagiMI->setEnabled(wezel->childCount() > 0);
    if (GalazNalezyDoPoziomu(GalazWezla(stan, wezel), stan.BiezacyPoziom))
        SchematPM->popup(SchematTV->viewport()->mapToGlobal(punkt));
}

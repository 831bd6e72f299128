// The page "Struktura": the branch tree, its buttons and popup, the
// selection handler that drives the branch panel, and the branch and level
// commands.

#include "schema/ui/panelstruktury.h"

#include "core/ui/wspolne/kontrolki.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/dokument.h"
#include "core/xml/drzewo.h"
#include "schema/ui/panelgalezi.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The pictures that tell the two "Dodaj" apart: the selected branch at the
// top and the new one (green, with a plus) joined to it, one step in (a
// sub-branch) or straight under it (a sibling), as the tree would show it.
QIcon ObrazDodawania(bool podrzedna)
{
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor linia(110, 110, 110);
    p.setPen(linia);
    p.setBrush(QColor(70, 110, 200));
    p.drawEllipse(QRectF(1.5, 0.5, 6, 6));
    // The link ends where the new circle begins: the sub-branch circle has its centre at (12, 12),
    // so the elbow goes down from the upper circle to y 12 and right to x 8.5, while the sibling's
    // centre lies at (4.5, 12), straight below the upper circle.
    const QRectF nowa = podrzedna ? QRectF(8.5, 8.5, 7, 7) : QRectF(1, 8.5, 7, 7);
    if (podrzedna)
        p.drawPolyline(QPolygonF({ QPointF(4.5, 6.5), QPointF(4.5, 12), QPointF(8.5, 12) }));
    else
        p.drawLine(QPointF(4.5, 6.5), QPointF(4.5, 8.5));
    p.setBrush(QColor(60, 170, 60));
    p.setPen(QColor(40, 120, 40));
    p.drawEllipse(nowa);
    p.setPen(QPen(Qt::white, 1.5));
    const QPointF srodek = nowa.center();
    p.drawLine(srodek - QPointF(2, 0), srodek + QPointF(2, 0));
    p.drawLine(srodek - QPointF(0, 2), srodek + QPointF(0, 2));
    return QIcon(obraz);
}

// The picture of a branch's state at a level (StanGalezi).
int ObrazStanu(int stanGalezi)
{
    // The results index the picture list in ObrazyGalezi: 1 gives 0, the green complete branch, -1
    // the amber incomplete one, 0 the blue summary and any other value the grey branch out of the
    // level. A change of order there must be followed here.
    switch (stanGalezi) {
    case 1:
        return 0;
    case -1:
        return 1;
    case 0:
        return 2;
    default:
        return 3;
    }
}

void UstawEdycje(QTreeWidgetItem* wezel)
{
    // Qt does not make tree items editable by default, so each node of the subtree gets the flag;
    // new nodes have to pass through here too before they can be renamed.
    wezel->setFlags(wezel->flags() | Qt::ItemIsEditable);
    for (int i = 0; i < wezel->childCount(); ++i)
        UstawEdycje(wezel->child(i));
}

} // namespace

PanelStruktury::PanelStruktury(
    StanSchematu& stan, PanelGalezi& galaz, DialogiProgramu& dialogi, QWidget* rodzic)
    : QWidget(rodzic)
    , PrawyPC(galaz)
    , stan(stan)
    , dialogi(dialogi)
{
    setObjectName(QStringLiteral("PanelStruktury"));
    auto* Splitter = new QSplitter;
    Splitter->addWidget(UtworzDrzewo());
    Splitter->addWidget(&PrawyPC);
    PrawyPC.setMinimumWidth(300);
    Splitter->setChildrenCollapsible(false);
    Splitter->setStretchFactor(1, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Splitter);
    UtworzMenuDrzewa();
    // The tree, its buttons and the menu have to exist before NazwijKontrolki reads their
    // pointers.
    NazwijKontrolki();
    PolaczPanelGalezi();
    // Edits in the branch panel mark Galaz, and the selected node's icon follows at once. The
    // callback captures this, and Odlacz ends the subscription.
    sledzenieGalezi = stan.ObserwujZmiany([this](ZmianaSchematu co) {
        if (co == ZmianaSchematu::Galaz)
            OdswiezBiezacaIkone();
    });
}

// The pictures of the four states: a complete and an incomplete assessing
// branch, a summary branch, a branch out of the level.
QList<QIcon> PanelStruktury::ObrazyGalezi()
{
    return ObrazyStanowGalezi(
        { QColor(60, 170, 60), QColor(230, 170, 30), QColor(70, 110, 200), QColor(170, 170, 170) });
}

void PanelStruktury::NazwijKontrolki()
{
    ::NazwijKontrolki({ { SchematTV, "SchematTV" }, { DodajPodrzBB, "DodajPodrzBB" },
        { DodajRownBB, "DodajRownBB" }, { EksportujB, "EksportujB" }, { SchematPM, "SchematPM" },
        { DodajPodMI, "DodajPodMI" }, { DodajRownMI, "DodajRownMI" }, { PoziomyMI, "PoziomyMI" },
        { GalazKopiujMI, "GalazKopiujMI" }, { GalazWklejMI, "GalazWklejMI" }, { InfoGalazMI, "InfoGalazMI" },
        { DoGoryMI, "DoGoryMI" }, { WDolMI, "WDolMI" }, { UsunGalazMI, "UsunGalazMI" } });
}

void PanelStruktury::PolaczPanelGalezi()
{
    // The signal comes first, because SchematTVChange chooses the page by stan.BiezacyPoziom,
    // which the signal's receiver has to set by then.
    connect(&PrawyPC, &PanelGalezi::WybranoPoziom, this, [this](const QString& id) {
        emit WybranoPoziom(id);
        SchematTVChange();
    });
    connect(&PrawyPC, &PanelGalezi::ZmienionoNazwe, this, [this](const QString& nazwa) {
        if (QTreeWidgetItem* wezel = WybranyWezel())
            wezel->setText(0, nazwa);
    });
    connect(&PrawyPC, &PanelGalezi::OdswiezIkone, this, &PanelStruktury::OdswiezBiezacaIkone);
    connect(&PrawyPC, &PanelGalezi::Odswiez, this, &PanelStruktury::SchematTVChange);
    connect(&PrawyPC, &PanelGalezi::DoDrzewa, this, [this] { SchematTV->setFocus(); });
}

void PanelStruktury::Odlacz()
{
    // The observer, the filters and the connections all lead back into this object and the state;
    // once they are cut, the controls can go without calling either.
    sledzenieGalezi.Odlacz();
    SchematTV->removeEventFilter(this);
    SchematTV->viewport()->removeEventFilter(this);
    disconnect(SchematTV, nullptr, this, nullptr);
    disconnect(&PrawyPC, nullptr, this, nullptr);
}

QWidget* PanelStruktury::UtworzDrzewo()
{
    SchematTV = new QTreeWidget;
    SchematTV->setHeaderHidden(true);
    SchematTV->setIndentation(23);
    SchematTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    SchematTV->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    SchematTV->setItemDelegate(new ObrazyDrzewaDelegate(ObrazyGalezi(), {}, SchematTV));
    // The root item is made before the signals are connected, so its set-up runs no handler. Later
    // code, such as PokazKorzen and the searches by path, relies on a topLevelItem(0) being there.
    auto* korzen = new QTreeWidgetItem(SchematTV, { QStringLiteral("Schemat") });
    korzen->setFlags(korzen->flags() | Qt::ItemIsEditable);
    SchematTV->installEventFilter(this);
    SchematTV->viewport()->installEventFilter(this);
    connect(SchematTV, &QTreeWidget::itemSelectionChanged, this, &PanelStruktury::SchematTVChange);
    connect(SchematTV, &QTreeWidget::itemChanged, this, &PanelStruktury::ZmianaNazwyWDrzewie);

    DodajPodrzBB = new QPushButton(ObrazDodawania(true), QStringLiteral("Dodaj"));
    DodajPodrzBB->setToolTip(QStringLiteral("Dodaj gałąź podrzędną"));
    DodajRownBB = new QPushButton(ObrazDodawania(false), QStringLiteral("Dodaj"));
    DodajRownBB->setToolTip(QStringLiteral("Dodaj gałąź równorzędną"));
    EksportujB = new QPushButton(QStringLiteral("Eksportuj"));
    EksportujB->setToolTip(QStringLiteral("Zapisz schemat w pliku HTML"));
    connect(EksportujB, &QPushButton::clicked, this, &PanelStruktury::Eksportuj);
    DodajPodrzBB->setEnabled(false);
    DodajRownBB->setEnabled(false);
    connect(DodajPodrzBB, &QPushButton::clicked, this, &PanelStruktury::DodajPodrzBBClick);
    connect(DodajRownBB, &QPushButton::clicked, this, &PanelStruktury::DodajRownBBClick);

    auto* LewyP = new QWidget;
    auto* uklad = new QVBoxLayout(LewyP);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(SchematTV, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(DodajPodrzBB);
    przyciski->addWidget(DodajRownBB);
    przyciski->addStretch();
    przyciski->addWidget(EksportujB);
    uklad->addLayout(przyciski);
    return LewyP;
}

void PanelStruktury::UtworzMenuDrzewa()
{
    SchematPM = new QMenu(this);
    DodajPodMI = SchematPM->addAction(
        ObrazDodawania(true), QStringLiteral("Dodaj"), this, &PanelStruktury::DodajPodrzBBClick);
    DodajRownMI = SchematPM->addAction(
        ObrazDodawania(false), QStringLiteral("Dodaj"), this, &PanelStruktury::DodajRownBBClick);
    SchematPM->addSeparator();
    PoziomyMI = SchematPM->addMenu(QStringLiteral("Poziomy odniesienia"));
    SchematPM->addSeparator();
    GalazKopiujMI = SchematPM->addAction(QStringLiteral("Kopiuj"));
    GalazWklejMI = SchematPM->addAction(QStringLiteral("Wklej"));
    SchematPM->addSeparator();
    InfoGalazMI = SchematPM->addAction(
        QStringLiteral("Pokaż braki / oczekiwania"), this, &PanelStruktury::PokazBraki);
    for (QAction* polecenie : { GalazKopiujMI, GalazWklejMI, InfoGalazMI })
        polecenie->setEnabled(false);
    SchematPM->addSeparator();
    DoGoryMI = SchematPM->addAction(QStringLiteral("Przesuń do góry"), this, &PanelStruktury::DoGoryMIClick);
    WDolMI = SchematPM->addAction(QStringLiteral("Przesuń w dół"), this, &PanelStruktury::WDolMIClick);
    SchematPM->addSeparator();
    UsunGalazMI = SchematPM->addAction(QStringLiteral("Usuń"), this, &PanelStruktury::UsunGalazMIClick);
    for (QAction* polecenie : { DodajPodMI, DodajRownMI, DoGoryMI, WDolMI, UsunGalazMI })
        polecenie->setEnabled(false);
    // Copy and paste have been given no slot above, and their actions must exist by now, so this
    // call comes last.
    PolaczSchowekGalezi();
}

// Icons ----------------------------------------------------------------------------

void PanelStruktury::OznaczGalazSchematu(
    QTreeWidgetItem* wezel, const XmlWezel& galaz, const QString& idPoziomu)
{
    // A search by path or an empty selection can yield no node; there is then nothing to mark.
    if (!wezel)
        return;
    const int obraz = ObrazStanu(StanGalezi(galaz, idPoziomu));
    UstawObrazyWezla(wezel, obraz, obraz, obraz);
}

QTreeWidgetItem* PanelStruktury::WezelDla(const XmlWezel& galaz) const
{
    // Branches and nodes are matched by path, so the tree and the document must have the same
    // shape for the right node to be found.
    return ZnajdzWezelWgSciezki(SchematTV->topLevelItem(0), SciezkaElementu(galaz));
}

void PanelStruktury::OdswiezIkoneGalezi(const XmlWezel& galaz)
{
    OznaczGalazSchematu(WezelDla(galaz), galaz, stan.BiezacyPoziom);
}

void PanelStruktury::OdswiezBiezacaIkone()
{
    if (stan.BiezacaGalaz)
        OznaczGalazSchematu(WybranyWezel(), stan.BiezacaGalaz, stan.BiezacyPoziom);
}

void PanelStruktury::OznaczWszystkieGalezie(const QString& idPoziomu)
{
    const XmlWezel korzen = WezelKorzenia(stan.DokumentSchematu);
    // The iterator visits collapsed nodes too, so a node opened later already has its picture.
    for (QTreeWidgetItemIterator it(SchematTV); *it; ++it)
        OznaczGalazSchematu(*it, ZnajdzGalazWgSciezki(korzen, SciezkaWezla(*it)), idPoziomu);
}

KontekstSchematu PanelStruktury::Kontekst()
{
    // The callback lets schema functions that know nothing of the tree have a branch's icon
    // redrawn.
    return stan.Kontekst([this](const XmlWezel& galaz) { OdswiezIkoneGalezi(galaz); });
}

// The tree ----------------------------------------------------------------------

QTreeWidgetItem* PanelStruktury::WybranyWezel() const
{
    const QList<QTreeWidgetItem*> wybrane = SchematTV->selectedItems();
    return wybrane.isEmpty() ? nullptr : wybrane.constFirst();
}

XmlWezel PanelStruktury::WezelGalezi(const QTreeWidgetItem* wezel) const
{
    return wezel ? ZnajdzGalazWgSciezki(WezelKorzenia(stan.DokumentSchematu), SciezkaWezla(wezel))
                 : XmlWezel();
}

// The tree of a document just taken in, before anything marks its nodes:
// a node still named as a branch of the document before would pass for a
// rename of this one's branch as soon as its icon changes.
void PanelStruktury::PokazKorzen()
{
    // Removing nodes can move the selection; with the flag down SchematTVChange ignores it.
    ObslugaZmianyDrzewa = false;
    QTreeWidgetItem* korzen = SchematTV->topLevelItem(0);
    while (korzen->childCount() > 0)
        UsunWezelDrzewa(korzen->child(0));
    korzen->setText(0, WezelKorzenia(stan.DokumentSchematu).Atrybut(QStringLiteral("NAZWA")));
    ObslugaZmianyDrzewa = true;
}

void PanelStruktury::ZbudujDrzewo(const QString& idPoziomu)
{
    // Both handles point into the branch shown before and must not be used while the tree is
    // rebuilt; SchematTVChange sets them again at the end.
    stan.BiezacaGalaz = {};
    stan.BiezacyP = {};
    PokazCzekajTekst(QStringLiteral("Odczyt struktury bazy ..."));
    ObslugaZmianyDrzewa = false;
    WypelnijDrzewo(SchematTV, WezelKorzenia(stan.DokumentSchematu), idPoziomu, this);
    UstawEdycje(SchematTV->topLevelItem(0));
    ObslugaZmianyDrzewa = true;
    SchematTVChange();
}

void PanelStruktury::SchematTVChange()
{
    // Methods such as DodajGalaz and PrzesunWezel lower this flag while they rebuild the tree,
    // then raise it and call the handler once.
    if (!ObslugaZmianyDrzewa)
        return;
    // An edit field of the panel being left finishes its work on the branch
    // it edited before the panel turns to another (while the page shows).
    if (isVisible())
        SchematTV->setFocus();
    QTreeWidgetItem* wezel = WybranyWezel();
    if (!wezel) {
        PrawyPC.Wyczysc();
        stan.BiezacyP = {};
        stan.BiezacaGalaz = {};
        stan.BiezacaSkala.element = {};
        for (QAction* polecenie : { DodajPodMI, DodajRownMI, UsunGalazMI, DoGoryMI, WDolMI, InfoGalazMI })
            polecenie->setEnabled(false);
        DodajPodrzBB->setEnabled(false);
        DodajRownBB->setEnabled(false);
        return;
    }
    DodajPodrzBB->setEnabled(true);
    DodajPodMI->setEnabled(true);
    InfoGalazMI->setEnabled(true);
    // The order matters: the level entry is looked up in the branch just set, and the page is
    // chosen from both. BiezacyP is null when the branch lacks the current level.
    stan.BiezacaGalaz = WezelGalezi(wezel);
    stan.BiezacyP = PPoziomu(stan.BiezacaGalaz, stan.BiezacyPoziom);
    // The tests go from the widest gap to the narrowest: no levels at all, levels but not the
    // current one, then the value of OST. N leads to the page of a summary branch; another value,
    // such as T: with a text, to the assessing page. OST may be read only after the null test.
    const int strona = WezelPTY(stan.BiezacaGalaz).LiczbaDzieci() == 0 ? PanelGalezi::BrakPoziomow
        : !stan.BiezacyP                                               ? PanelGalezi::BrakWybranegoPoziomu
        : stan.BiezacyP.Atrybut(QStringLiteral("OST")) == QLatin1String("N") ? PanelGalezi::Posrednia
                                                                             : PanelGalezi::Koncowa;
    PrawyPC.setCurrentIndex(strona);
    // The root has no siblings and cannot be removed, nor can its levels be changed from this
    // menu.
    const bool zwykla = !JestKorzeniem(stan.BiezacaGalaz);
    DodajRownBB->setEnabled(zwykla);
    DodajRownMI->setEnabled(zwykla);
    UsunGalazMI->setEnabled(zwykla);
    ZaznaczPoziomyGalezi(zwykla);
    UstawPrzesuwanie(wezel);
    PrawyPC.OdswiezPanelGalezi();
}

void PanelStruktury::ZaznaczPoziomyGalezi(bool zwykla)
{
    const QList<XmlWezel> poziomy = WezelPunkty(stan.DokumentSchematu).Dzieci();
    const QList<QAction*> elementy = PoziomyMI->actions();
    // Submenus and levels pair up by position, so WypelnijMenuPoziomow has to run after a change
    // of the levels. With no levels the menu holds one disabled entry without a submenu, and the
    // loop does not reach it.
    for (int i = 0; i < poziomy.size() && i < elementy.size(); ++i) {
        const bool nalezy
            = !PPoziomu(stan.BiezacaGalaz, poziomy.at(i).Atrybut(QStringLiteral("ID"))).isNull();
        elementy.at(i)->setChecked(nalezy);
        const QList<QAction*> polecenia = elementy.at(i)->menu()->actions();
        // "Przejdź do poziomu", a separator, "Dodaj do poziomu", "Usuń z poziomu"
        polecenia.at(2)->setEnabled(zwykla && !nalezy);
        polecenia.at(3)->setEnabled(zwykla && nalezy);
    }
}

void PanelStruktury::UstawPrzesuwanie(const QTreeWidgetItem* wezel)
{
    // The root has no parent, so neither direction is open. Of three siblings the first may only
    // go down, the last only up.
    const QTreeWidgetItem* rodzic = wezel ? wezel->parent() : nullptr;
    DoGoryMI->setEnabled(rodzic && rodzic->indexOfChild(const_cast<QTreeWidgetItem*>(wezel)) > 0);
    WDolMI->setEnabled(
        rodzic && rodzic->indexOfChild(const_cast<QTreeWidgetItem*>(wezel)) < rodzic->childCount() - 1);
}

void PanelStruktury::RozwinDrzewo()
{
    SchematTV->expandAll();
    SchematTV->scrollToTop();
}

void PanelStruktury::WybierzWezel(const QString& sciezka)
{
    QTreeWidgetItem* wybrany = ZnajdzWezelWgSciezki(SchematTV->topLevelItem(0), sciezka);
    // An unknown path gives null, which leaves nothing selected and empties the panel.
    SchematTV->setCurrentItem(wybrany);
    if (!wybrany)
        SchematTV->clearSelection();
    // Called outright, because choosing the node already selected raises no signal, while its
    // level or data may have changed.
    SchematTVChange();
}

QString PanelStruktury::SciezkaWybranego() const { return SciezkaWezla(WybranyWezel()); }

void PanelStruktury::OdswiezWybor() { SchematTVChange(); }

// Levels --------------------------------------------------------------------------

void PanelStruktury::UstawPoziom(const QString& idPoziomu)
{
    // The icons are redrawn for the new level, but BiezacyP and the panel still belong to the old
    // one until SchematTVChange or OdswiezWybor runs.
    stan.BiezacyPoziom = idPoziomu;
    OznaczWszystkieGalezie(idPoziomu);
}

void PanelStruktury::WypelnijMenuPoziomow()
{
    PoziomyMI->clear();
    const QList<XmlWezel> poziomy = WezelPunkty(stan.DokumentSchematu).Dzieci();
    if (poziomy.isEmpty())
        PoziomyMI->addAction(QStringLiteral("(brak)"))->setEnabled(false);
    // The commands remember the level's position, not its ID, so the menu is valid only as long as
    // the order of the levels stays.
    for (int i = 0; i < poziomy.size(); ++i) {
        QMenu* poziom = PoziomyMI->addMenu(poziomy.at(i).Tekst());
        poziom->menuAction()->setCheckable(true);
        poziom->addAction(QStringLiteral("Przejdź do poziomu"), this, [this, i] { PrzejdzDoPoziomu(i); });
        poziom->addSeparator();
        poziom->addAction(QStringLiteral("Dodaj do poziomu"), this, [this, i] { ZmienPoziom(i, true); });
        poziom->addAction(QStringLiteral("Usuń z poziomu"), this, [this, i] { ZmienPoziom(i, false); });
    }
}

// Branch commands ---------------------------------------------------------------------

void PanelStruktury::DodajGalaz(const XmlWezel& rodzic, QTreeWidgetItem* wezelRodzica)
{
    if (!rodzic || !wezelRodzica)
        return;
    // With the flag down, adding and selecting the node do not run the handler before the icons
    // are done.
    ObslugaZmianyDrzewa = false;
    const KontekstSchematu kontekst = Kontekst();
    XmlWezel galaz = DodajPodgalaz(stan.DokumentSchematu, rodzic, kontekst);
    QTreeWidgetItem* wezel = DodajGalazDoDrzewa(galaz, wezelRodzica, stan.BiezacyPoziom, this);
    UstawEdycje(wezel);
    // The parent's state may change when it gains a child, say from an assessing to a summary
    // branch.
    OdswiezIkoneGalezi(rodzic);
    SchematTV->setCurrentItem(wezel);
    ObslugaZmianyDrzewa = true;
    SchematTVChange();
    stan.OznaczZmiane(ZmianaSchematu::Drzewo);
}

void PanelStruktury::DodajPodrzBBClick()
{
    if (stan.BiezacaGalaz)
        DodajGalaz(stan.BiezacaGalaz, WybranyWezel());
}

void PanelStruktury::DodajRownBBClick()
{
    QTreeWidgetItem* wezel = WybranyWezel();
    if (!stan.BiezacaGalaz || JestKorzeniem(stan.BiezacaGalaz) || !wezel)
        return;
    DodajGalaz(GalazNadrzedna(stan.BiezacaGalaz), wezel->parent());
    // SchematTVChange has moved the focus to the tree; the button takes it back, so that the key
    // pressed again adds the next sibling.
    DodajRownBB->setFocus();
}

void PanelStruktury::UsunGalazMIClick()
{
    QTreeWidgetItem* wezel = WybranyWezel();
    if (!wezel)
        return;
    if (ZadajPytanie(
            QStringLiteral("Czy usunąć gałąź wraz ze wszystkimi elementami podrzędnymi?"), Pytanie::TakNie)
        != Odpowiedz::Tak)
        return;
    const XmlWezel galaz = WezelGalezi(wezel);
    if (JestKorzeniem(galaz))
        return;
    // Kept aside, so the level announced after the removal is the one in use before it, whatever
    // the removal did to the state.
    const QString poziom = stan.BiezacyPoziom;
    ObslugaZmianyDrzewa = false;
    UsunGalaz(stan.DokumentSchematu, galaz, Kontekst());
    // The handles still refer to the removed branch, so they are cleared before anyone told of the
    // change reads them.
    stan.BiezacaGalaz = {};
    stan.BiezacyP = {};
    stan.OznaczZmiane(ZmianaSchematu::Drzewo);
    UsunWezelDrzewa(wezel);
    ObslugaZmianyDrzewa = true;
    emit WybranoPoziom(poziom);
    SchematTVChange();
}

void PanelStruktury::DoGoryMIClick() { PrzesunWezel(true); }

void PanelStruktury::WDolMIClick() { PrzesunWezel(false); }

void PanelStruktury::PrzesunWezel(bool wGore)
{
    QTreeWidgetItem* wezel = WybranyWezel();
    QTreeWidgetItem* rodzic = wezel ? wezel->parent() : nullptr;
    // The document moves first and decides: when PrzesunGalaz returns false the tree stays as it
    // is, so both keep the same order.
    if (!rodzic || !PrzesunGalaz(stan.BiezacaGalaz, wGore))
        return;
    // Up the node goes before its previous sibling; down the next sibling
    // comes before it.
    const int i = rodzic->indexOfChild(wezel);
    // For A, B, C with B selected, i is 1. Up takes B out and puts it back at 0: B, A, C. Down
    // takes C from 2 and puts it at 1: A, C, B.
    ObslugaZmianyDrzewa = false;
    if (wGore)
        rodzic->insertChild(i - 1, rodzic->takeChild(i));
    else
        rodzic->insertChild(i, rodzic->takeChild(i + 1));
    // Moving up takes the node itself out, which loses its selection, so it is selected again
    // before the handler runs.
    SchematTV->setCurrentItem(wezel);
    ObslugaZmianyDrzewa = true;
    stan.OznaczZmiane(ZmianaSchematu::Drzewo);
    SchematTVChange();
}

void PanelStruktury::ZmianaNazwyWDrzewie(QTreeWidgetItem* wezel)
{
    const XmlWezel galaz = WezelGalezi(wezel);
    // Pictures and programme renames change the item too; only a new text
    // is a rename.
    if (!galaz || galaz.Atrybut(QStringLiteral("NAZWA")) == wezel->text(0))
        return;
    // galaz is const, so a second handle to the same element does the writing.
    XmlWezel(galaz).UstawAtrybut(QStringLiteral("NAZWA"), wezel->text(0));
    stan.OznaczZmiane(ZmianaSchematu::Drzewo);
    // The name field follows the tree; its setText raises no textEdited, so the rename does not
    // come back.
    PrawyPC.OdswiezPanelGalezi();
}

void PanelStruktury::PrzejdzDoPoziomu(int indeks)
{
    const XmlWezel poziom = WezelPunkty(stan.DokumentSchematu).Dziecko(indeks);
    if (!poziom)
        return;
    emit WybranoPoziom(poziom.Atrybut(QStringLiteral("ID")));
    SchematTVChange();
}

void PanelStruktury::ZmienPoziom(int indeks, bool dodaj)
{
    if (!stan.BiezacaGalaz)
        return;
    const QString id
        = ZmienPoziomGalezi(stan.DokumentSchematu, stan.BiezacaGalaz, indeks, dodaj, true, Kontekst());
    stan.OznaczZmiane(ZmianaSchematu::Drzewo);
    // With an empty id the current level and the panel stay as they are.
    if (id.isEmpty())
        return;
    emit WybranoPoziom(id);
    SchematTVChange();
}

// Mouse and keys of the tree ---------------------------------------------------------------

void PanelStruktury::PokazMenuDrzewa(const QPoint& punkt)
{
    QTreeWidgetItem* wezel = SchematTV->itemAt(punkt);
    if (!wezel)
        return;
    SchematTV->setCurrentItem(wezel);
    // A node already selected raises no signal, so the handler is called outright and the menu
    // opens with commands that fit the node.
    SchematTVChange();
    WlaczSchowekGalezi();
    SchematPM->popup(SchematTV->viewport()->mapToGlobal(punkt));
}

bool PanelStruktury::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == SchematTV->viewport() && zdarzenie->type() == QEvent::MouseButtonPress) {
        auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        if (mysz->button() == Qt::RightButton) {
            // A right press with Shift or Ctrl held opens no menu, but is kept from the tree as
            // well, so it does not change the selection.
            if (mysz->modifiers() == Qt::NoModifier)
                PokazMenuDrzewa(mysz->position().toPoint());
            return true;
        }
    } else if (obiekt == SchematTV && zdarzenie->type() == QEvent::KeyPress) {
        // Delete asks as "Usuń" does (a node being renamed has its editor,
        // which takes the key first).
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // The enabled state guards the key as it does the menu: with the root or nothing selected,
        // Delete passes on.
        if (klawisz->key() == Qt::Key_Delete && UsunGalazMI->isEnabled()) {
            UsunGalazMIClick();
            return true;
        }
        if (KlawiszSchowkaGalezi(klawisz))
            return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

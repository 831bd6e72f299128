/*
 * Fills, walks and marks the branch tree, and builds the panel, tab and pupil chooser around it.
 * Tree nodes hold no branch here: GalazWezla finds it again from the node's path, so the tree has
 * to match the document in the state. WezlyDrzewa flattens the tree into one list, on which
 * collapsing, stepping and marking work by position. Combos are set with their signals blocked and
 * report only what the user picks, so refilling a copy of a list cannot echo back as a choice.
 */
#include "group/ui/statystyki/drzewostatystyk.h"

#include "core/ui/wspolne/drzewogalezi.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/xml/dokument.h"
#include "core/xml/drzewo.h"
#include "group/ocenianie/ocenianie.h"
#include "group/stangrupy.h"
#include "group/statystyki/profil.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Puts the node before its children, so a subtree stays contiguous: A with children B and C,
// followed by D, gives A, B, C, D.
void Dopisz(QTreeWidgetItem* wezel, QList<QTreeWidgetItem*>& wezly)
{
    wezly.append(wezel);
    for (int i = 0; i < wezel->childCount(); ++i)
        Dopisz(wezel->child(i), wezly);
}

class PrawyPrzyciskWybiera final : public QObject {
public:
    explicit PrawyPrzyciskWybiera(QTreeWidget* drzewo)
        : QObject(drzewo)
        , drzewo(drzewo)
    {
    }

protected:
    // Watches the viewport, whose coordinates are the ones itemAt expects. A right press is
    // consumed even over empty space, where the current node stays as it was; other events go on
    // to the tree.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        const auto* mysz = static_cast<QMouseEvent*>(e);
        if (mysz->button() != Qt::RightButton)
            return false;
        if (QTreeWidgetItem* wezel = drzewo->itemAt(mysz->position().toPoint()))
            drzewo->setCurrentItem(wezel);
        return true;
    }

private:
    QTreeWidget* drzewo;
};

} // namespace

void WypelnijDrzewoPoziomu(QTreeWidget* drzewo, const TStanGrupy& stan)
{
    // Refilling and clearing the current node would otherwise reach the selection handlers while
    // the tree is half built.
    const QSignalBlocker cisza(drzewo);
    WypelnijDrzewo(drzewo, stan.WezelKorzenia, stan.BiezacyPoziom, nullptr);
    drzewo->setCurrentItem(nullptr);
}

XmlWezel GalazWezla(const TStanGrupy& stan, const QTreeWidgetItem* wezel)
{
    return wezel ? ZnajdzGalazWgSciezki(stan.WezelKorzenia, SciezkaWezla(wezel)) : XmlWezel();
}

QList<QTreeWidgetItem*> WezlyDrzewa(const QTreeWidget* drzewo)
{
    QList<QTreeWidgetItem*> wezly;
    for (int i = 0; i < drzewo->topLevelItemCount(); ++i)
        Dopisz(drzewo->topLevelItem(i), wezly);
    return wezly;
}

// Counts the ancestors of each node, so a top-level node has depth 0; A, B, C, D with B and C
// under A give 0, 1, 1, 0.
QList<int> GlebokosciWezlow(const QList<QTreeWidgetItem*>& wezly)
{
    QList<int> glebokosci;
    for (const QTreeWidgetItem* wezel : wezly) {
        int d = 0;
        for (const QTreeWidgetItem* w = wezel->parent(); w; w = w->parent())
            ++d;
        glebokosci.append(d);
    }
    return glebokosci;
}

// The flags are matched to nodes by position, so both must come from the same list in tree order.
void ZwinGalezieKoncowe(QTreeWidget* drzewo)
{
    const QList<QTreeWidgetItem*> wezly = WezlyDrzewa(drzewo);
    const QList<bool> rozwiniete = RozwinieciaGalezi(GlebokosciWezlow(wezly));
    for (qsizetype i = 0; i < wezly.size(); ++i)
        wezly.at(i)->setExpanded(rozwiniete.at(i));
}

void WybierzSkrajnyWezel(QTreeWidget* drzewo, bool ostatni)
{
    const QList<QTreeWidgetItem*> wezly = WezlyDrzewa(drzewo);
    if (!wezly.isEmpty())
        drzewo->setCurrentItem(ostatni ? wezly.last() : wezly.first());
}

void WybierzGalazOceniajaca(QTreeWidget* drzewo, const TStanGrupy& stan, bool wPrzod)
{
    const QList<QTreeWidgetItem*> wezly = WezlyDrzewa(drzewo);
    // With nothing selected, value(0) gives null, which is not in the list, so indexOf returns -1
    // and the search ends here.
    const qsizetype od = wezly.indexOf(drzewo->selectedItems().value(0));
    if (od < 0)
        return;
    const int krok = wPrzod ? 1 : -1;
    // Starts beside the selected node, never on it, and does not wrap: from position 2 of 5 it
    // tries 3 and 4 forwards, or 1 and 0 backwards.
    for (qsizetype i = od + krok; i >= 0 && i < wezly.size(); i += krok)
        if (GalazOceniajaca(GalazWezla(stan, wezly.at(i)), stan.BiezacyPoziom)) {
            drzewo->setCurrentItem(wezly.at(i));
            return;
        }
}

void PrzygotujDrzewoStatystyk(QTreeWidget* drzewo)
{
    drzewo->setHeaderHidden(true);
    drzewo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree is the filter's parent and so deletes it; a second call on the same tree would
    // install a second filter.
    drzewo->viewport()->installEventFilter(new PrawyPrzyciskWybiera(drzewo));
}

void UstawObrazyStanow(QTreeWidget* drzewo)
{
    // Assessed, not yet assessed, summary, pupil excluded, nothing to assess.
    drzewo->setItemDelegate(
        new ObrazyDrzewaDelegate(ObrazyStanowGalezi({ QColor(60, 170, 60), QColor(230, 170, 30),
                                     QColor(70, 110, 200), QColor(200, 90, 90), QColor(190, 190, 190) }),
            {}, drzewo));
}

// Icons are computed from the state as it is now, so this has to run again after the pupil, the
// assessment or the grades change.
void OznaczStanyGalezi(QTreeWidget* drzewo, const TStanGrupy& stan, int (*zamiana)(int))
{
    for (QTreeWidgetItem* wezel : WezlyDrzewa(drzewo)) {
        const int stanGalezi = IkonaGalezi(stan, GalazWezla(stan, wezel));
        const int ikona = zamiana ? zamiana(stanGalezi) : stanGalezi;
        UstawObrazyWezla(wezel, ikona, ikona, ikona);
    }
}

void UstawPozycjeCombo(QComboBox* lista, const QStringList& pozycje, int wybrana)
{
    const QSignalBlocker cisza(lista);
    lista->clear();
    lista->addItems(pozycje);
    // Adding items to an empty combo selects the first one, so the index is set even when none is
    // wanted. With 3 items, 2 is kept and 3 becomes -1.
    lista->setCurrentIndex(wybrana < lista->count() ? wybrana : -1);
}

void WybierzPozycjeCombo(QComboBox* lista, int pozycja)
{
    const QSignalBlocker cisza(lista);
    lista->setCurrentIndex(pozycja < lista->count() ? pozycja : -1);
}

namespace {

QToolButton* Przycisk(Qt::ArrowType strzalka, const QString& podpowiedz, QWidget* rodzic)
{
    auto* przycisk = new QToolButton(rodzic);
    przycisk->setArrowType(strzalka);
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}

} // namespace

// Naglowek is initialised before Oceny, which takes it as parent. The first button's name alone
// decides whether the four buttons exist; without it their pointers stay null, so callers must
// check before binding the previous and next ones.
PanelDrzewa::PanelDrzewa(const NazwyPanelu& nazwy, QWidget* rodzic)
    : QWidget(rodzic)
    , Naglowek(new QWidget(this))
    , Oceny(new QComboBox(Naglowek))
    , Drzewo(new QTreeWidget(this))
{
    auto* naglowek = new QVBoxLayout(Naglowek);
    naglowek->setContentsMargins(0, 0, 0, 0);
    naglowek->addWidget(new QLabel(QStringLiteral("Ocena:"), Naglowek));
    naglowek->addWidget(Oceny);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Naglowek);
    PrzygotujDrzewoStatystyk(Drzewo);
    uklad->addWidget(Drzewo, 1);
    NazwijKontrolki({ { Oceny, nazwy.oceny }, { Drzewo, nazwy.drzewo } });
    if (!nazwy.pierwszy)
        return;
    auto* przyciski = new QHBoxLayout;
    Pierwszy = Przycisk(Qt::UpArrow, QStringLiteral("Pierwsza gałąź"), this);
    Poprzedni = Przycisk(Qt::LeftArrow, QStringLiteral("Poprzednia gałąź"), this);
    Nastepny = Przycisk(Qt::RightArrow, QStringLiteral("Następna gałąź"), this);
    Ostatni = Przycisk(Qt::DownArrow, QStringLiteral("Ostatnia gałąź"), this);
    for (QToolButton* p : { Pierwszy, Poprzedni, Nastepny, Ostatni })
        przyciski->addWidget(p);
    przyciski->addStretch();
    uklad->addLayout(przyciski);
    NazwijKontrolki({ { Pierwszy, nazwy.pierwszy }, { Poprzedni, nazwy.poprzedni },
        { Nastepny, nazwy.nastepny }, { Ostatni, nazwy.ostatni } });
    connect(Pierwszy, &QToolButton::clicked, this, [this] { WybierzSkrajnyWezel(Drzewo, false); });
    connect(Ostatni, &QToolButton::clicked, this, [this] { WybierzSkrajnyWezel(Drzewo, true); });
}

ZakladkaZDrzewem::ZakladkaZDrzewem(TStanGrupy& stan, const NazwyPanelu& nazwy, QWidget* rodzic)
    : QSplitter(rodzic)
    , stan(stan)
    , panel(new PanelDrzewa(nazwy, this))
{
    addWidget(panel);
    // The activated signal comes only from the user's choice, so UstawOceny does not set off
    // WybranoOcene.
    connect(panel->Oceny, &QComboBox::activated, this, &ZakladkaZDrzewem::WybranoOcene);
}

void ZakladkaZDrzewem::UstawOceny(const QStringList& oceny)
{
    UstawPozycjeCombo(panel->Oceny, oceny, stan.IndeksOceny);
}

WyborOsoby::WyborOsoby(const QString& etykieta, QWidget* rodzic)
    : QWidget(rodzic)
    , Lista(new QComboBox(this))
    , Poprzedni(new QToolButton(this))
    , Nastepny(new QToolButton(this))
{
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(new QLabel(etykieta, this));
    uklad->addWidget(Lista, 1);
    uklad->addWidget(Poprzedni);
    uklad->addWidget(Nastepny);
    Poprzedni->setArrowType(Qt::LeftArrow);
    Nastepny->setArrowType(Qt::RightArrow);
    Poprzedni->setToolTip(QStringLiteral("Poprzedni oceniany"));
    Nastepny->setToolTip(QStringLiteral("Następny oceniany"));
    connect(Lista, &QComboBox::activated, this, &WyborOsoby::Wybrano);
    connect(Poprzedni, &QToolButton::clicked, this, [this] { Przesun(-1); });
    connect(Nastepny, &QToolButton::clicked, this, [this] { Przesun(1); });
}

// Keeps the rows in the same order as the combo's items, since IdWybranej uses the combo's index
// to look up the id.
void WyborOsoby::UstawOsoby(const QList<WierszOsoby>& osoby)
{
    this->osoby = osoby;
    QStringList teksty;
    for (const WierszOsoby& o : osoby)
        teksty.append(o.imiona + QLatin1Char(' ') + o.nazwisko);
    UstawPozycjeCombo(Lista, teksty, -1);
}

QString WyborOsoby::IdWybranej() const
{
    const int i = Lista->currentIndex();
    return i >= 0 && i < osoby.size() ? osoby.at(i).id : QString();
}

// Stops at both ends. With none chosen the index is -1, so next gives 0 and picks the first pupil,
// while previous gives -2 and does nothing.
void WyborOsoby::Przesun(int krok)
{
    const int nowa = Lista->currentIndex() + krok;
    if (nowa < 0 || nowa >= Lista->count())
        return;
    WybierzPozycjeCombo(Lista, nowa);
    // Setting the index from code does not raise activated, so the choice has to be announced
    // here.
    Q_EMIT Wybrano(nowa);
}

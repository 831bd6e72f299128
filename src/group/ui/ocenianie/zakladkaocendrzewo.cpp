// The Oceny tab: the branch tree, its navigation, and the two pages of the
// branch chosen in it.

#include "group/ui/ocenianie/zakladkaocen.h"

#include "core/wspolne/czekaj.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/drzewo.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/wyniki.h"
#include "group/stangrupy.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Every node, depth first, the root included.
QList<QTreeWidgetItem*> WezlyWKolejnosci(QTreeWidget* drzewo)
{
    // The iterator goes from a parent to its children before the next sibling, so neighbouring
    // indexes are neighbouring rows of the fully expanded tree. An empty tree gives an empty list.
    QList<QTreeWidgetItem*> wezly;
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it)
        wezly.append(*it);
    return wezly;
}

void DopiszNaglowek(QTextEdit* edytor, const QString& tekst)
{
    // A separate cursor writes at the end of the document wherever the editor's own cursor stands.
    QTextCursor kursor(edytor->document());
    kursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(255, 102, 102));
    kursor.insertText(tekst, format);
    // The line break has a plain format, so the bold red ends with the heading.
    kursor.insertText(QStringLiteral("\n"), QTextCharFormat());
}

void DopiszTekst(QTextEdit* edytor, const QString& tekst)
{
    QTextCursor kursor(edytor->document());
    kursor.movePosition(QTextCursor::End);
    // Without an explicit format insertText would take over the one found at the cursor.
    kursor.insertText(tekst, QTextCharFormat());
}

} // namespace

// The tree ----------------------------------------------------------------------

void ZakladkaOcen::OdswiezDrzewo()
{
    // The tree is built for a level once both an assessment and a pupil are
    // chosen, whichever came first; until the level changes it is re-marked.
    if (poziomDrzewa != stan.BiezacyPoziom)
        ZbudujDrzewo();
    else
        OznaczWszystkieGalezie();
}

void ZakladkaOcen::ZbudujDrzewo()
{
    // On refusal poziomDrzewa keeps its old value, so the next OdswiezDrzewo tries to build again.
    if (!OdswiezacDrzewoOcen(stan.IndeksOceny, stan.IndeksOsoby))
        return;
    {
        // The page of the branch is shown by the caller, once.
        const QSignalBlocker blokada(SchematTV);
        WypelnijDrzewo(SchematTV, stan.WezelKorzenia, stan.BiezacyPoziom, this);
    }
    // Noted only after the tree was filled: from now on the same level leads to re-marking alone,
    // which keeps the nodes.
    poziomDrzewa = stan.BiezacyPoziom;
    OznaczGalaz(SchematTV->topLevelItem(0), stan.WezelKorzenia);
}

XmlWezel ZakladkaOcen::GalazWezla(const QTreeWidgetItem* wezel) const
{
    // The branch is looked up by the node's path from the root at every call. No node gives an
    // empty XmlWezel.
    return wezel ? ZnajdzGalazWgSciezki(stan.WezelKorzenia, SciezkaWezla(wezel)) : XmlWezel();
}

// value(0) gives null when nothing is selected, so callers test the result.
QTreeWidgetItem* ZakladkaOcen::WybranyWezel() const { return SchematTV->selectedItems().value(0); }

void ZakladkaOcen::OznaczGalaz(QTreeWidgetItem* wezel, const XmlWezel& galaz)
{
    // Callers pass on what a lookup gave them, and that may be null, as topLevelItem(0) is in an
    // empty tree.
    if (!wezel)
        return;
    const int ikona = IkonaGalezi(stan, galaz);
    UstawObrazyWezla(wezel, ikona, ikona, ikona);
}

void ZakladkaOcen::OznaczWszystkieGalezie()
{
    PokazCzekajTekst(QStringLiteral("Oznaczanie gałęzi ..."));
    OznaczStanyGalezi(SchematTV, stan);
}

void ZakladkaOcen::SpeedButton5Click()
{
    if (SchematTV->topLevelItemCount() > 0)
        SchematTV->setCurrentItem(SchematTV->topLevelItem(0));
}

void ZakladkaOcen::SpeedButton6Click()
{
    // The last node depth first, not the last child of the root: with children A and B, and B1
    // under B, this is B1.
    const QList<QTreeWidgetItem*> wezly = WezlyWKolejnosci(SchematTV);
    if (!wezly.isEmpty())
        SchematTV->setCurrentItem(wezly.constLast());
}

void ZakladkaOcen::SpeedButton17Click() { WybierzGalazOceniajaca(false); }

void ZakladkaOcen::SpeedButton18Click() { WybierzGalazOceniajaca(true); }

// Walks from the selected node to the nearest assessing branch of the current level. With node 2
// selected and branches 1 and 4 assessing, forwards passes 3 and stops at 4, backwards stops at 1.
// There is no wrapping round: when none is found, the selection stays.
void ZakladkaOcen::WybierzGalazOceniajaca(bool wPrzod)
{
    const QList<QTreeWidgetItem*> wezly = WezlyWKolejnosci(SchematTV);
    const int od = int(wezly.indexOf(WybranyWezel()));
    // Without a selection indexOf looks for null and gives -1, so there is no place to start from.
    if (od < 0)
        return;
    const int krok = wPrzod ? 1 : -1;
    for (int i = od + krok; i >= 0 && i < wezly.size(); i += krok) {
        if (GalazOceniajaca(GalazWezla(wezly.at(i)), stan.BiezacyPoziom)) {
            SchematTV->setCurrentItem(wezly.at(i));
            return;
        }
    }
}

void ZakladkaOcen::SpeedButton20Click()
{
    // The root has no parent and stays selected.
    if (QTreeWidgetItem* wezel = WybranyWezel(); wezel && wezel->parent())
        SchematTV->setCurrentItem(wezel->parent());
}

bool ZakladkaOcen::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == OczekiwaniaM || obiekt == UwagiRE)
        return ZdarzenieEdytora(static_cast<QTextEdit*>(obiekt), zdarzenie);
    // Compares the typed character, not a key code, so it holds for any keyboard layout. Returning
    // true keeps the tree from using the key for its own search.
    if (obiekt == SchematTV && zdarzenie->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(zdarzenie)->text() == QLatin1String("?")) {
        SchematTVKeyPress();
        return true;
    }
    // Mouse presses reach the viewport, not the tree widget, so the filter has to watch both. Only
    // a plain right press is taken; with another button held or a modifier key down the tree
    // handles it as usual.
    if (obiekt == SchematTV->viewport() && zdarzenie->type() == QEvent::MouseButtonPress) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        if (mysz->button() == Qt::RightButton && mysz->buttons() == Qt::RightButton
            && mysz->modifiers() == Qt::NoModifier) {
            SchematTVMouseDown(mysz->position().toPoint());
            return true;
        }
    }
    return QSplitter::eventFilter(obiekt, zdarzenie);
}

void ZakladkaOcen::SchematTVMouseDown(const QPoint& punkt)
{
    // The point is in viewport coordinates, as itemAt expects. A press below the last node finds
    // none and opens nothing.
    QTreeWidgetItem* wezel = SchematTV->itemAt(punkt);
    if (!wezel)
        return;
    // The press was taken from the tree, so the node is selected here, before the menu opens: its
    // commands work on the current branch.
    SchematTV->setCurrentItem(wezel);
    UstalWagiMI->setEnabled(wezel->childCount() > 0);
    // A branch outside the current level is still selected, but gets no menu.
    if (GalazNalezyDoPoziomu(GalazWezla(wezel), stan.BiezacyPoziom))
        SchematPM->popup(SchematTV->viewport()->mapToGlobal(punkt));
}

void ZakladkaOcen::UstawTlo(QAbstractScrollArea* kontrolka, QPalette::ColorRole rola)
{
    QPalette paleta = kontrolka->palette();
    // The colour comes from the application's palette, not the control's, so a later call with
    // QPalette::Base undoes one with QPalette::Button.
    paleta.setColor(QPalette::Base, QApplication::palette().color(rola));
    kontrolka->setPalette(paleta);
}

// The pages ---------------------------------------------------------------------

void ZakladkaOcen::SchematTVChange()
{
    // An edit belongs to the page it started on.
    ZakonczEdycje();
    if (isVisible() && BiezacaOcena(stan)) {
        SchematTV->setEnabled(true);
        SchematTV->setFocus();
    }
    QTreeWidgetItem* wezel = WybranyWezel();
    if (!wezel || !BiezacaOcena(stan))
        return;
    ::WybierzGalaz(stan, GalazWezla(wezel));
    // The root is excluded through the tree's menu only; a branch out of the
    // level has nothing to exclude from.
    NiePodlegaOcenieCB->setEnabled(wezel->parent() && BiezacyP(stan));
    // From here on the page reads the state's current branch, which the call of ::WybierzGalaz
    // above has just set.
    NazwaAktywnosciE->setText(stan.BiezacaGalaz.Atrybut(QStringLiteral("NAZWA")));
    if (StronaBiezacejGalezi(stan) == StronaGalezi::Oceniajaca) {
        PrawyPC->setCurrentIndex(GalazKonTS);
        PokazGalazOceniajaca();
    } else {
        PrawyPC->setCurrentIndex(GalazPosrTS);
        PokazGalazPodsumowujaca();
    }
}

void ZakladkaOcen::PokazGalazOceniajaca()
{
    // Three cases: without an OS element the box is clear and the page disabled; with NO equal to
    // "N" the box is clear and the page enabled; with another NO the box is checked and the page
    // disabled.
    const XmlWezel os = stan.BiezaceOS;
    const bool oceniany = os && os.Atrybut(QStringLiteral("NO")) == QLatin1String("N");
    NiePodlegaOcenieCB->setChecked(os && !oceniany);
    WlaczStroneOceniajaca(oceniany);
    if (!oceniany)
        return;
    (os.Tekst() != QLatin1String("N") ? OczekiwaniaIN_RB : OczekiwaniaGL_RB)->setChecked(true);
    // Reads OczekiwaniaIN_RB to choose its text, so the radio button must be set first.
    PokazOczekiwania();
    UstawTlo(OczekiwaniaM, QPalette::Base);
    WypelnijWyrazenia();
}

void ZakladkaOcen::PokazOczekiwania()
{
    const XmlWezel os = stan.BiezaceOS;
    const bool indywidualne = os && OczekiwaniaIN_RB->isChecked();
    // Individual expectations are the text of the pupil's own element, common ones the OST
    // attribute of the level's element.
    const QString szablon = indywidualne ? os.Tekst() : BiezacyP(stan).Atrybut(QStringLiteral("OST"));
    bool pominiecie = false;
    // Filling the editor must not pass for typing, which ZmianaTekstu would store. The same holds
    // for the other blockers on the two editors.
    const QSignalBlocker blokada(OczekiwaniaM);
    OczekiwaniaM->setPlainText(RozwinWyrazenieOgolne(
        Kontekst(), OknoRozwijania::Grupy, UsunPrefiks(szablon), OsobaMeska(stan), false, false, pominiecie));
}

void ZakladkaOcen::WlaczStroneOceniajaca(bool wlaczona)
{
    for (QWidget* kontrolka : std::initializer_list<QWidget*> {
             OczekiwaniaGL_RB, OczekiwaniaIN_RB, OczekiwaniaM, Wyniki_OcenyLB, DodajOceneB })
        kontrolka->setEnabled(wlaczona);
    UstawTlo(Wyniki_OcenyLB, wlaczona ? QPalette::Base : QPalette::Button);
    // An enabled page is filled by the caller; a disabled one is emptied below, so nothing of the
    // previous branch remains.
    if (wlaczona)
        return;
    OczekiwaniaGL_RB->setChecked(true);
    const QSignalBlocker blokada(OczekiwaniaM);
    OczekiwaniaM->clear();
    Wyniki_OcenyLB->Wyczysc();
}

void ZakladkaOcen::WypelnijWyrazenia() { Wyniki_OcenyLB->Wypelnij(::WypelnijWyrazenia(stan, Kontekst())); }

void ZakladkaOcen::PokazGalazPodsumowujaca()
{
    const XmlWezel os = stan.BiezaceOS;
    // A missing element and an exclusion both give an empty page, but only the exclusion checks
    // the box, as bool(os) is then true.
    if (!os || os.Atrybut(QStringLiteral("NO")) == QLatin1String("T")) {
        WyczyscStronePodsumowujaca();
        NiePodlegaOcenieCB->setChecked(bool(os));
        return;
    }
    NiePodlegaOcenieCB->setChecked(false);
    UwagiRE->setEnabled(true);
    const KontekstRozwijania kontekst = Kontekst();
    const int osoba = stan.IndeksOsoby;
    const int imie = WpisImieniaOsoby(stan);
    WyrazeniaPodsM->clear();
    // The current assessment comes first, then the earlier ones: index 2 gives 2, 1, 0. Later
    // assessments are left out.
    for (int ocena = stan.IndeksOceny; ocena >= 0; --ocena) {
        // Each assessment is worded by its own level, which may differ from the current one.
        const QString poziom = stan.WezelOCENY.Dziecko(ocena).Atrybut(QStringLiteral("PT"));
        // Takes the heading by index, so the rows of the combo box must follow the order of the
        // children of WezelOCENY.
        DopiszNaglowek(WyrazeniaPodsM, ListaOcenCB->itemText(ocena));
        DopiszTekst(WyrazeniaPodsM,
            TekstOcenyGalezi(kontekst, stan.BiezacaGalaz, poziom, ocena, osoba, imie)
                + QStringLiteral("\n\n"));
    }
    PokazUwagi();
    OczekiwaniaPosrM->setPlainText(
        TekstOczekiwanGalezi(kontekst, stan.BiezacaGalaz, stan.BiezacyPoziom, stan.IndeksOceny, osoba));
}

void ZakladkaOcen::PokazUwagi()
{
    const XmlWezel os = stan.BiezaceOS;
    if (!os)
        return;
    bool pominiecie = false;
    const QSignalBlocker blokada(UwagiRE);
    UwagiRE->setPlainText(RozwinWyrazenie(
        Kontekst(), UsunPrefiks(os.Tekst()), pominiecie, stan.IndeksOsoby, WpisImieniaOsoby(stan), false));
}

void ZakladkaOcen::WyczyscStronePodsumowujaca()
{
    OczekiwaniaPosrM->clear();
    WyrazeniaPodsM->clear();
    const QSignalBlocker blokada(UwagiRE);
    UwagiRE->clear();
    UwagiRE->setEnabled(false);
}

// The choice --------------------------------------------------------------------

void ZakladkaOcen::Wyniki_OcenyLBClick()
{
    // When nothing was stored the document counts as unmodified and the icon stays.
    if (!ZapiszWybor(stan, Wyniki_OcenyLB->Pozycje(), Wyniki_OcenyLB->Wybrane()))
        return;
    emit Zmieniono();
    // The choice may change the icon of this branch, and no other node is touched.
    OznaczGalaz(WybranyWezel(), stan.BiezacaGalaz);
}

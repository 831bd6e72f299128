// The Oceny tab: excluding pupils, the expectations and the comments, the
// phrases added and changed, and the command prompt of the tree.

#include "group/ui/ocenianie/zakladkaocen.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tformyform.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/teksty.h"
#include "core/xml/drzewo.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/wyrazeniagrupy.h"
#include "group/stangrupy.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"
#include "schema/ui/tedycjafrazyform.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// Exclusion -----------------------------------------------------------------------

void ZakladkaOcen::NiePodlegaOcenieCBClick()
{
    ZmienWykluczenieGalezi(NiePodlegaOcenieCB->isChecked(), ZakresWykluczenia::Osoba);
}

// Both menu commands act on all pupils, unlike the box on the page, which concerns the current
// one.
void ZakladkaOcen::NiePodlegajaOcenieMIClick() { ZmienWykluczenieGalezi(true, ZakresWykluczenia::Wszyscy); }

void ZakladkaOcen::PodlegajaOcenieMIClick() { ZmienWykluczenieGalezi(false, ZakresWykluczenia::Wszyscy); }

void ZakladkaOcen::ZmienWykluczenieGalezi(bool wylacz, ZakresWykluczenia zakres)
{
    if (zakres == ZakresWykluczenia::Wszyscy)
        KursorKlepsydry();
    const QList<XmlWezel> zmienione = ZmienWykluczenie(stan, wylacz, zakres);
    // The changed branches come from the document, so their nodes are found by path; a branch
    // without a node gives null, which OznaczGalaz ignores.
    for (const XmlWezel& galaz : zmienione)
        OznaczGalaz(ZnajdzWezelWgSciezki(SchematTV->topLevelItem(0), SciezkaElementu(galaz)), galaz);
    if (!zmienione.isEmpty())
        emit Zmieniono();
    // The page again, with the box as the document has it.
    SchematTV->setFocus();
    SchematTVChange();
    // The hourglass lasts as long as the walk, however it ended.
    KursorDomyslny();
}

// Expectations ------------------------------------------------------------------------

void ZakladkaOcen::OczekiwaniaGL_RBClick()
{
    OczekiwaniaM->setReadOnly(true);
    UstawTlo(OczekiwaniaM, QPalette::Button);
    // When the state reports no change, the text stands as it is and the document is not marked as
    // modified.
    if (!WybierzOczekiwaniaWspolne(stan))
        return;
    PokazOczekiwania();
    emit Zmieniono();
}

void ZakladkaOcen::OczekiwaniaIN_RBClick()
{
    const XmlWezel os = stan.BiezaceOS;
    if (!os)
        return;
    // Read before the switch below, which works on the same state, so that the pupil's own text
    // can be shown again.
    const QString wlasne = UsunPrefiks(os.Tekst());
    WybierzOczekiwaniaIndywidualne(stan);
    // Without a text of the pupil's own, the editor keeps what it shows.
    if (!wlasne.isEmpty()) {
        const QSignalBlocker blokada(OczekiwaniaM);
        OczekiwaniaM->setPlainText(wlasne);
    }
    UstawTlo(OczekiwaniaM, QPalette::Base);
    emit Zmieniono();
}

// Editing the expectations and the comments ----------------------------------------

bool ZakladkaOcen::ZdarzenieEdytora(QTextEdit* edytor, QEvent* zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
        RozpocznijEdycje(edytor);
        break;
    case QEvent::FocusOut: {
        // A menu or a dialog of the edit itself takes the focus for a while.
        const Qt::FocusReason powod = static_cast<QFocusEvent*>(zdarzenie)->reason();
        if (powod != Qt::PopupFocusReason && powod != Qt::ActiveWindowFocusReason)
            ZakonczEdycje();
        break;
    }
    case QEvent::KeyPress:
        // Escape only leaves the editor; it takes nothing back, as ZmianaTekstu has stored every
        // change already. Moving the focus to the tree sends the FocusOut that ends the edit.
        if (static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Escape) {
            SchematTV->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return QSplitter::eventFilter(edytor, zdarzenie);
}

void ZakladkaOcen::RozpocznijEdycje(QTextEdit* edytor)
{
    // The focus returning from a menu or dialog comes here again while the edit is still open;
    // starting anew would replace it.
    if (edycja)
        return;
    const bool uwagi = edytor == UwagiRE;
    if (uwagi && !SchematTV->isEnabled())
        return;
    // The comments have an editor of their own, while the other editor serves both kinds of
    // expectations and the radio button decides between them.
    const TekstGalezi rodzaj = uwagi    ? TekstGalezi::Uwagi
        : OczekiwaniaIN_RB->isChecked() ? TekstGalezi::OczekiwaniaIndywidualne
                                        : TekstGalezi::OczekiwaniaWspolne;
    EdycjaTekstu nowa = ::RozpocznijEdycje(stan, rodzaj);
    // Without an element there is nowhere to store the text, so the editor stays read-only.
    if (!nowa.element)
        return;
    edycja = std::move(nowa);
    edytorEdycji = edytor;
    {
        const QSignalBlocker blokada(edytor);
        // The expanded text gives way to its template, which is what gets edited and stored.
        // ZakonczEdycje brings the expanded form back.
        edytor->setPlainText(SzablonEdycji(*edycja));
    }
    (uwagi ? WstawDoUwagSB : WstawDoOczSB)->setEnabled(true);
    edytor->setReadOnly(false);
    UkryjOknoPodpowiedzi();
    PokazPostacKoncowa();
}

void ZakladkaOcen::ZmianaTekstu(QTextEdit* edytor)
{
    // A change outside an edit, or in the other editor, is not stored.
    if (!edycja || edytor != edytorEdycji)
        return;
    if (edycja->rodzaj == TekstGalezi::OczekiwaniaWspolne && ostrzezenieOczekiwan) {
        // Cleared before the message is shown, so a further change does not bring it up again.
        ostrzezenieOczekiwan = false;
        ::PokazInformacje(
            QStringLiteral("UWAGA! Modyfikacja oczekiwań wspólnych dotyczy wszystkich osób\r\ni "
                           "wszystkich ocen opartych na wybranym poziomie odniesienia."));
    }
    // Every change goes into the document at once, and the hint below is then made from the
    // updated edit.
    ZapiszEdycje(stan, *edycja, edytor->toPlainText());
    emit Zmieniono();
    PokazPostacKoncowa();
}

void ZakladkaOcen::ZakonczEdycje()
{
    // Leaving the editor and changing the branch both call this, often one after the other; the
    // second call finds nothing to end.
    if (!edycja)
        return;
    if (::ZakonczEdycje(stan, *edycja))
        emit Zmieniono();
    // The editor is remembered because the edit is closed before its text is shown again, and the
    // pointer is still needed to see which page to restore.
    QTextEdit* edytor = edytorEdycji;
    edycja.reset();
    edytorEdycji = nullptr;
    if (edytor == UwagiRE) {
        PokazUwagi();
        WstawDoUwagSB->setEnabled(false);
    } else {
        PokazOczekiwania();
        WstawDoOczSB->setEnabled(false);
    }
    edytor->setReadOnly(true);
    UkryjOknoPodpowiedzi();
}

void ZakladkaOcen::PokazPostacKoncowa()
{
    if (!edycja || !OknoPodpowiedzi())
        return;
    // A hint refreshed at every key asks for no missing form.
    const KontekstRozwijania kontekst = KontekstGrupy(stan, nullptr);
    const QString szablon = SzablonEdycji(*edycja);
    // Each kind needs other data for its final form: common expectations the template alone,
    // individual ones also the pupil's gender, comments the pupil and the name entry as well.
    switch (edycja->rodzaj) {
    case TekstGalezi::OczekiwaniaWspolne:
        PokazPodpowiedzPrzy(edytorEdycji, PostacKoncowaOczekiwan(kontekst, szablon));
        break;
    case TekstGalezi::OczekiwaniaIndywidualne:
        PokazPodpowiedzPrzy(edytorEdycji, PostacKoncowaOgolna(kontekst, szablon, OsobaMeska(stan)));
        break;
    case TekstGalezi::Uwagi:
        PokazPodpowiedzPrzy(edytorEdycji,
            PostacKoncowaOsoby(
                kontekst, szablon, stan.IndeksOsoby, WpisImieniaOsoby(stan), OsobaMeska(stan)));
        break;
    }
}

void ZakladkaOcen::PokazWstawPM(QToolButton* przycisk)
{
    // The point is relative to the button, so the menu opens over it, a little in from its corner.
    WstawPM->popup(przycisk->mapToGlobal(QPoint(5, 10)));
}

void ZakladkaOcen::WstawDoEdytora(const QString& tekst)
{
    // The change handler stores what was inserted.
    if (edytorEdycji)
        edytorEdycji->insertPlainText(tekst);
}

void ZakladkaOcen::WstawForme()
{
    if (!edytorEdycji)
        return;
    // Opening the dialog takes the focus for the reason ActiveWindowFocusReason, which
    // ZdarzenieEdytora does not treat as the end of the edit, so there is still an editor to
    // insert into. Cancelling inserts nothing.
    if (const std::optional<QString> znaczniki = dialogi.Dialog<TFormyFORM>().WstawFormyRodzajowe())
        WstawDoEdytora(*znaczniki + QLatin1Char(' '));
}

// Phrases ---------------------------------------------------------------------------------

std::optional<DaneWyrazenia> ZakladkaOcen::EdytujWyrazenie(const DaneWyrazenia& dane)
{
    // The scale is the one named by the SO attribute of the current level's element, so that
    // element must be set; DodajOceneBClick tests it first.
    const SkalaSchematu skala = WczytajSkale(stan.WezelSKALE, BiezacyP(stan).Atrybut(QStringLiteral("SO")));
    const PodgladWyrazenia podglad { &rozwijanieOgolne, stan.WezelLISTY.Dziecko(5), true };
    return dialogi.Dialog<TEdycjaFrazyFORM>().EdytujWyrazenie(dane, skala, podglad);
}

void ZakladkaOcen::DodajOceneBClick()
{
    if (!BiezacyP(stan) || !stan.BiezaceOS)
        return;
    const std::optional<DaneWyrazenia> dane = EdytujWyrazenie({});
    // An empty result means that no phrase was added, so neither the list nor the icon is
    // refreshed.
    if (!dane || DodajWyrazenieDoPoziomu(stan, *dane).isEmpty())
        return;
    OznaczGalaz(WybranyWezel(), stan.BiezacaGalaz);
    emit Zmieniono();
    WypelnijWyrazenia();
}

void ZakladkaOcen::ModyfikujWyrazenie()
{
    // Goes from the row to its Info, then by id to the phrase in the document. A missing row or
    // Info ends as an empty XmlWezel, so one test below is enough.
    const int pozycja = Wyniki_OcenyLB->currentRow();
    const TInfo* info = pozycja < 0 ? nullptr : Wyniki_OcenyLB->Pozycje().Info(pozycja);
    const XmlWezel wyrazenie = info ? WyrazenieWgId(stan, info->Id) : XmlWezel();
    if (!wyrazenie)
        return;
    const std::optional<DaneWyrazenia> dane = EdytujWyrazenie(DaneZWyrazenia(wyrazenie));
    if (!dane)
        return;
    // Set only after the dialog has closed, so the user does not edit under an hourglass.
    KursorKlepsydry();
    ::ModyfikujWyrazenie(stan, wyrazenie, *dane);
    // The list shows texts made from the phrases, so it is filled again after the change.
    WypelnijWyrazenia();
    emit Zmieniono();
    OznaczGalaz(WybranyWezel(), stan.BiezacaGalaz);
    KursorDomyslny();
}

// The command prompt ------------------------------------------------------------------------

void ZakladkaOcen::SchematTVKeyPress()
{
    const std::optional<QString> polecenie
        = dialogi.Dialog<TTekstFORM>().WprowadzTekst(QString(), QStringLiteral("Podaj polecenie:"));
    if (polecenie == QLatin1String("LOSUJ")) {
        PokazBlad(QStringLiteral("Losowanie ocen!"));
        QRandomGenerator los(quint32(QDateTime::currentMSecsSinceEpoch()));
        // bounded needs a range above zero, which PrzejdzGalezie ensures by skipping empty lists.
        // With 5 phrases it gives 0 to 4.
        PrzejdzGalezie([&] { ZaznaczWyrazenie(int(los.bounded(Wyniki_OcenyLB->count()))); });
    } else if (polecenie == QLatin1String("ZAZNACZ WSZYSTKIE")) {
        PokazBlad(QStringLiteral("Zaznaczanie wszystkich ocen!"));
        PrzejdzGalezie([this] {
            for (int i = 0; i < Wyniki_OcenyLB->count(); ++i)
                ZaznaczWyrazenie(i);
        });
    }
}

void ZakladkaOcen::PrzejdzGalezie(const std::function<void()>& naStronie)
{
    // Kept so that the walk, which moves the selection through the whole tree, can end where the
    // user was.
    QTreeWidgetItem* poprzedni = WybranyWezel();
    QTreeWidgetItemIterator it(SchematTV);
    if (!*it)
        return;
    // The root is selected but gets no callback: the loop starts at the node after it.
    SchematTV->setCurrentItem(*it);
    for (++it; *it; ++it) {
        SchematTV->setCurrentItem(*it);
        // Relies on the selection above having already brought up the branch's page, as it tests
        // the page and list now shown. Summarising and empty pages are skipped.
        if (PrawyPC->currentIndex() == GalazKonTS && Wyniki_OcenyLB->count() > 0)
            naStronie();
    }
    SchematTV->setCurrentItem(poprzedni);
}

void ZakladkaOcen::ZaznaczWyrazenie(int pozycja)
{
    // NoUpdate moves the current row without touching the selection, leaving the marking to
    // setSelected below. The position must exist, as item() is used without a test.
    Wyniki_OcenyLB->setCurrentRow(pozycja, QItemSelectionModel::NoUpdate);
    Wyniki_OcenyLB->setFocus();
    Wyniki_OcenyLB->item(pozycja)->setSelected(true);
    // Stores the selection as a click would, including the signal and the new icon.
    Wyniki_OcenyLBClick();
}

/*
 * Shows the current branch of the group's state on one of two stacked pages and turns clicks and
 * typing into calls of the assessing routines. PokazGalaz picks the page and fills it from `stan`;
 * a handler that changes the document then shows the result from there too, or emits
 * ZmienionoGalaz. An edit lives in `edycja` and `edytorEdycji`, set and cleared together: focus
 * entering an editor starts it, textChanged stores each change, and focus leaving ends it. The
 * program's own setPlainText and clear calls on those two editors run under a QSignalBlocker, or
 * textChanged could take them for typing.
 */
#include "group/ui/ocenianie/stronagaleziocen.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tformyform.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/ui/wspolne/menuwstawiania.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/teksty.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/wyniki.h"
#include "group/ocenianie/wyrazeniagrupy.h"
#include "group/stangrupy.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"
#include "schema/ui/tedycjafrazyform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

QTextEdit* Edytor()
{
    auto* edytor = new QTextEdit;
    // Editable only while an edit is under way.
    edytor->setReadOnly(true);
    // Pasted text comes in without formatting, which could not be kept anyway: an edit is stored
    // through toPlainText.
    edytor->setAcceptRichText(false);
    return edytor;
}

void DopiszNaglowek(QTextEdit* edytor, const QString& tekst)
{
    // Writing through a document cursor works although the editor is read-only, since that holds
    // back only the user.
    QTextCursor kursor(edytor->document());
    kursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(255, 102, 102));
    kursor.insertText(tekst, format);
    // The line break has the plain format, so the bold red ends with the heading.
    kursor.insertText(QStringLiteral("\n"), QTextCharFormat());
}

void DopiszTekst(QTextEdit* edytor, const QString& tekst)
{
    QTextCursor kursor(edytor->document());
    kursor.movePosition(QTextCursor::End);
    // The empty format is given explicitly, as insertText without one takes over the format of the
    // text before the cursor.
    kursor.insertText(tekst, QTextCharFormat());
}

} // namespace

StronaGaleziOcen::StronaGaleziOcen(
    TStanGrupy& stan, DialogiProgramu& dialogi, std::function<bool()> ocenianie, QWidget* rodzic)
    : QWidget(rodzic)
    , stan(stan)
    , dialogi(dialogi)
    , ocenianie(std::move(ocenianie))
    , uzupelnianie(dialogi, stan)
{
    // The menus come first: the assessing page connects its phrase list to OcenyPM, so that
    // pointer must be set by then.
    UtworzMenu();
    NazwaAktywnosciE = new QLineEdit;
    NazwaAktywnosciE->setReadOnly(true);
    NiePodlegaOcenieCB = new QCheckBox(QStringLiteral("&nie podlega ocenie"));
    NiePodlegaOcenieCB->setEnabled(false);
    // A click of the user's; showing a page only sets the mark.
    connect(NiePodlegaOcenieCB, &QCheckBox::clicked, this, &StronaGaleziOcen::ZmienWykluczenie);
    auto* galaz = new QHBoxLayout;
    galaz->addWidget(NazwaAktywnosciE, 1);
    galaz->addWidget(NiePodlegaOcenieCB);

    PrawyPC = new QStackedWidget;
    // The order of these two calls gives the pages the indexes 0 and 1, which have to agree with
    // GalazKonTS and GalazPosrTS.
    PrawyPC->addWidget(UtworzStroneOceniajaca());
    PrawyPC->addWidget(UtworzStronePodsumowujaca());

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(galaz);
    uklad->addWidget(PrawyPC, 1);
    NazwijKontrolki();
}

// The QWidget base deletes the child controls only after the members of this class, `edycja` among
// them, are gone. A focus or text event handled at that point would read dead members.
StronaGaleziOcen::~StronaGaleziOcen()
{
    // The controls go after the panel and may still signal as they do;
    // nothing of the panel answers then.
    for (QObject* kontrolka : std::initializer_list<QObject*> { Wyniki_OcenyLB, OczekiwaniaM, UwagiRE })
        disconnect(kontrolka, nullptr, this, nullptr);
    // Event filters are not connections, so the disconnect above does not take them off.
    OczekiwaniaM->removeEventFilter(this);
    UwagiRE->removeEventFilter(this);
}

void StronaGaleziOcen::UtworzMenu()
{
    OcenyPM = new QMenu(this);
    Dodaj2 = OcenyPM->addAction(QStringLiteral("Dodaj"), this, &StronaGaleziOcen::DodajOceneBClick);
    Modyfikuj2 = OcenyPM->addAction(QStringLiteral("Modyfikuj"), this, &StronaGaleziOcen::ModyfikujWyrazenie);
    OcenyPM->setDefaultAction(Modyfikuj2);
    // A marker goes straight into the editor, while a form is first asked for in a dialog. Both
    // end in WstawDoEdytora, which does nothing when no edit is open.
    WstawPM = UtworzMenuWstawiania(
        this, [this](const QString& znacznik) { WstawDoEdytora(znacznik); }, [this] { WstawForme(); });
}

QWidget* StronaGaleziOcen::UtworzStroneOceniajaca()
{
    // Both buttons end up as children of the same page, and that makes them exclude each other
    // without a button group.
    OczekiwaniaGL_RB = new QRadioButton(QStringLiteral("&wspólne"));
    OczekiwaniaIN_RB = new QRadioButton(QStringLiteral("&indywidualne"));
    // `clicked` and not `toggled`: setChecked in the methods that show a branch must not rewrite
    // the choice in the document. A click on the button already marked still runs its handler.
    connect(OczekiwaniaGL_RB, &QRadioButton::clicked, this, &StronaGaleziOcen::OczekiwaniaGL_RBClick);
    connect(OczekiwaniaIN_RB, &QRadioButton::clicked, this, &StronaGaleziOcen::OczekiwaniaIN_RBClick);
    OczekiwaniaM = Edytor();
    OczekiwaniaM->installEventFilter(this);
    connect(OczekiwaniaM, &QTextEdit::textChanged, this, [this] { ZmianaTekstu(OczekiwaniaM); });
    WstawDoOczSB = PrzyciskWstawiania(OczekiwaniaM);
    connect(WstawDoOczSB, &QToolButton::clicked, this, [this] { PokazWstawPM(WstawDoOczSB); });
    Wyniki_OcenyLB = new ListaWyrazenOceny(stan.Skala);
    connect(Wyniki_OcenyLB, &ListaWyrazenOceny::Kliknieto, this, &StronaGaleziOcen::Wyniki_OcenyLBClick);
    // OcenyPM is the context object, so the connection ends with the menu. The destructor's
    // disconnect names the panel as receiver and does not reach this one.
    connect(Wyniki_OcenyLB, &ListaWyrazenOceny::MenuWyrazenia, OcenyPM,
        [this](const QPoint& punkt) { OcenyPM->popup(punkt); });
    DodajOceneB = new QPushButton(QStringLiteral("Nowe wyrażenie"));
    DodajOceneB->setEnabled(false);
    connect(DodajOceneB, &QPushButton::clicked, this, &StronaGaleziOcen::DodajOceneBClick);
    auto* oczekiwania = new QHBoxLayout;
    oczekiwania->addWidget(new QLabel(QStringLiteral("Oczekiwania:")));
    oczekiwania->addWidget(OczekiwaniaGL_RB);
    oczekiwania->addWidget(OczekiwaniaIN_RB);
    oczekiwania->addStretch();
    oczekiwania->addWidget(WstawDoOczSB);
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(oczekiwania);
    uklad->addWidget(OczekiwaniaM, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Wyrażenia oceniające:")));
    uklad->addWidget(Wyniki_OcenyLB, 3);
    uklad->addWidget(DodajOceneB, 0, Qt::AlignLeft);
    return strona;
}

// Only UwagiRE gets the event filter and the textChanged handler. The other two editors therefore
// never enter an edit and stay read-only for good.
QWidget* StronaGaleziOcen::UtworzStronePodsumowujaca()
{
    OczekiwaniaPosrM = Edytor();
    WyrazeniaPodsM = Edytor();
    UwagiRE = Edytor();
    UwagiRE->installEventFilter(this);
    connect(UwagiRE, &QTextEdit::textChanged, this, [this] { ZmianaTekstu(UwagiRE); });
    WstawDoUwagSB = PrzyciskWstawiania(UwagiRE);
    connect(WstawDoUwagSB, &QToolButton::clicked, this, [this] { PokazWstawPM(WstawDoUwagSB); });
    auto* uwagi = new QHBoxLayout;
    uwagi->addWidget(new QLabel(QStringLiteral("Komentarze i uwagi:")));
    uwagi->addStretch();
    uwagi->addWidget(WstawDoUwagSB);
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(new QLabel(QStringLiteral("Oczekiwania:")));
    uklad->addWidget(OczekiwaniaPosrM, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Wyrażenia oceniające:")));
    uklad->addWidget(WyrazeniaPodsM, 2);
    uklad->addLayout(uwagi);
    uklad->addWidget(UwagiRE, 1);
    return strona;
}

// The leading :: picks the shared helper; without it the name would resolve to this method. The
// strings repeat the member names by hand, so a renamed member needs its string changed as well.
void StronaGaleziOcen::NazwijKontrolki()
{
    ::NazwijKontrolki({ { NazwaAktywnosciE, "NazwaAktywnosciE" },
        { NiePodlegaOcenieCB, "NiePodlegaOcenieCB" }, { PrawyPC, "PrawyPC" },
        { OczekiwaniaGL_RB, "OczekiwaniaGL_RB" }, { OczekiwaniaIN_RB, "OczekiwaniaIN_RB" },
        { OczekiwaniaM, "OczekiwaniaM" }, { WstawDoOczSB, "WstawDoOczSB" },
        { Wyniki_OcenyLB, "Wyniki_OcenyLB" }, { DodajOceneB, "DodajOceneB" }, { OcenyPM, "OcenyPM" },
        { Dodaj2, "Dodaj2" }, { Modyfikuj2, "Modyfikuj2" }, { OczekiwaniaPosrM, "OczekiwaniaPosrM" },
        { WyrazeniaPodsM, "WyrazeniaPodsM" }, { UwagiRE, "UwagiRE" }, { WstawDoUwagSB, "WstawDoUwagSB" },
        { WstawPM, "WstawPM" } });
}

// Passes `uzupelnianie` along for the texts shown on the pages. The hint in PokazPostacKoncowa
// builds its own context with null in that place.
KontekstRozwijania StronaGaleziOcen::Kontekst() { return KontekstGrupy(stan, &uzupelnianie); }

void StronaGaleziOcen::UstawTlo(QAbstractScrollArea* kontrolka, QPalette::ColorRole rola)
{
    QPalette paleta = kontrolka->palette();
    // The colour comes from the application's palette and not from the control's, whose Base may
    // already be overwritten. So a control turned to Button gets its normal colour back by a later
    // call with Base.
    paleta.setColor(QPalette::Base, QApplication::palette().color(rola));
    kontrolka->setPalette(paleta);
}

// The pages ---------------------------------------------------------------------

void StronaGaleziOcen::PokazGalaz(bool podrzedna)
{
    // The root is excluded through the tree's menu only; a branch out of the
    // level has nothing to exclude from.
    NiePodlegaOcenieCB->setEnabled(podrzedna && BiezacyP(stan));
    NazwaAktywnosciE->setText(stan.BiezacaGalaz.Atrybut(QStringLiteral("NAZWA")));
    // Only the page brought to the front is filled. The other one keeps what it last showed, so
    // its contents say nothing about the current branch.
    if (StronaBiezacejGalezi(stan) == StronaGalezi::Oceniajaca) {
        PrawyPC->setCurrentIndex(GalazKonTS);
        PokazGalazOceniajaca();
    } else {
        PrawyPC->setCurrentIndex(GalazPosrTS);
        PokazGalazPodsumowujaca();
    }
}

void StronaGaleziOcen::Wyczysc()
{
    PrawyPC->setCurrentIndex(GalazPosrTS);
    WyczyscStronePodsumowujaca();
    // The phrase list is on the page now hidden, but its rows belong to the branch shown before
    // and would otherwise stay there.
    Wyniki_OcenyLB->Wyczysc();
    NazwaAktywnosciE->clear();
    NiePodlegaOcenieCB->setChecked(false);
    NiePodlegaOcenieCB->setEnabled(false);
}

void StronaGaleziOcen::PokazGalazOceniajaca()
{
    const XmlWezel os = stan.BiezaceOS;
    // Three cases follow. Without `os` the box is clear and the page off; with NO equal to "N" the
    // box is clear and the page on; with another value the box is ticked and the page off.
    const bool oceniany = os && os.Atrybut(QStringLiteral("NO")) == QLatin1String("N");
    NiePodlegaOcenieCB->setChecked(os && !oceniany);
    WlaczStroneOceniajaca(oceniany);
    if (!oceniany)
        return;
    (os.Tekst() != QLatin1String("N") ? OczekiwaniaIN_RB : OczekiwaniaGL_RB)->setChecked(true);
    // Reads OczekiwaniaIN_RB to choose its source, so the mark has to be set first. A text of
    // exactly "N" in `os` marks the common expectations, any other text, even an empty one, the
    // individual ones.
    PokazOczekiwania();
    // Takes back the button-face colour that a click on the common expectations may have left.
    UstawTlo(OczekiwaniaM, QPalette::Base);
    WypelnijWyrazenia();
}

void StronaGaleziOcen::PokazOczekiwania()
{
    const XmlWezel os = stan.BiezaceOS;
    const bool indywidualne = os && OczekiwaniaIN_RB->isChecked();
    // Individual expectations are kept as the text of `os`, common ones in the OST attribute of
    // BiezacyP. Without `os` the common template is used whatever the radio buttons say.
    const QString szablon = indywidualne ? os.Tekst() : BiezacyP(stan).Atrybut(QStringLiteral("OST"));
    bool pominiecie = false;
    const QSignalBlocker blokada(OczekiwaniaM);
    OczekiwaniaM->setPlainText(RozwinWyrazenieOgolne(
        Kontekst(), OknoRozwijania::Grupy, UsunPrefiks(szablon), OsobaMeska(stan), false, false, pominiecie));
}

// Switching on only enables the controls and leaves their contents to the caller. Switching off
// also empties them and puts the mark back on the common expectations.
void StronaGaleziOcen::WlaczStroneOceniajaca(bool wlaczona)
{
    for (QWidget* kontrolka : std::initializer_list<QWidget*> {
             OczekiwaniaGL_RB, OczekiwaniaIN_RB, OczekiwaniaM, Wyniki_OcenyLB, DodajOceneB })
        kontrolka->setEnabled(wlaczona);
    UstawTlo(Wyniki_OcenyLB, wlaczona ? QPalette::Base : QPalette::Button);
    if (wlaczona)
        return;
    OczekiwaniaGL_RB->setChecked(true);
    const QSignalBlocker blokada(OczekiwaniaM);
    OczekiwaniaM->clear();
    Wyniki_OcenyLB->Wyczysc();
}

void StronaGaleziOcen::WypelnijWyrazenia()
{
    Wyniki_OcenyLB->Wypelnij(::WypelnijWyrazenia(stan, Kontekst()));
}

void StronaGaleziOcen::PokazGalazPodsumowujaca()
{
    const XmlWezel os = stan.BiezaceOS;
    if (!os || os.Atrybut(QStringLiteral("NO")) == QLatin1String("T")) {
        WyczyscStronePodsumowujaca();
        // Reached in two ways: without `os`, which clears the box, or with an excluded one, which
        // ticks it.
        NiePodlegaOcenieCB->setChecked(bool(os));
        return;
    }
    NiePodlegaOcenieCB->setChecked(false);
    UwagiRE->setEnabled(true);
    const KontekstRozwijania kontekst = Kontekst();
    const ListaTekstow oceny = ListaOcenGrupy(stan);
    const int osoba = stan.IndeksOsoby;
    const int imie = WpisImieniaOsoby(stan);
    // The helpers below only append, so the texts of the branch shown before must go first.
    WyrazeniaPodsM->clear();
    // Runs from the current assessment back to the first: with IndeksOceny 2 the headings come for
    // 2, 1 and 0, and with -1 nothing is written. Each assessment is expanded at its own level,
    // from its PT attribute, while the expectations below use the current level alone.
    for (int ocena = stan.IndeksOceny; ocena >= 0; --ocena) {
        const QString poziom = stan.WezelOCENY.Dziecko(ocena).Atrybut(QStringLiteral("PT"));
        DopiszNaglowek(WyrazeniaPodsM, oceny.Tekst(ocena));
        DopiszTekst(WyrazeniaPodsM,
            TekstOcenyGalezi(kontekst, stan.BiezacaGalaz, poziom, ocena, osoba, imie)
                + QStringLiteral("\n\n"));
    }
    PokazUwagi();
    OczekiwaniaPosrM->setPlainText(
        TekstOczekiwanGalezi(kontekst, stan.BiezacaGalaz, stan.BiezacyPoziom, stan.IndeksOceny, osoba));
}

// Also run when an edit of the comments ends, to put the expanded text in place of the template.
// Without `os` the editor is left as it is.
void StronaGaleziOcen::PokazUwagi()
{
    const XmlWezel os = stan.BiezaceOS;
    if (!os)
        return;
    bool pominiecie = false;
    const QSignalBlocker blokada(UwagiRE);
    UwagiRE->setPlainText(RozwinWyrazenie(
        Kontekst(), UsunPrefiks(os.Tekst()), pominiecie, stan.IndeksOsoby, WpisImieniaOsoby(stan), false));
}

void StronaGaleziOcen::WyczyscStronePodsumowujaca()
{
    OczekiwaniaPosrM->clear();
    WyrazeniaPodsM->clear();
    const QSignalBlocker blokada(UwagiRE);
    UwagiRE->clear();
    // A disabled editor cannot take the focus, so no edit of the comments can start until
    // PokazGalazPodsumowujaca enables it again.
    UwagiRE->setEnabled(false);
}

// The phrases -------------------------------------------------------------------

int StronaGaleziOcen::WyrazeniaDoWyboru() const
{
    // The page has to be asked too, because the list may still hold the rows of an assessing
    // branch shown earlier.
    return PrawyPC->currentIndex() == GalazKonTS ? Wyniki_OcenyLB->count() : 0;
}

// `pozycja` must lie between 0 and WyrazeniaDoWyboru() - 1, as item() gives null outside the list.
// NoUpdate moves the current row without touching the selection, the row is then selected on its
// own, and the click handler is called directly because no click takes place.
void StronaGaleziOcen::ZaznaczWyrazenie(int pozycja)
{
    Wyniki_OcenyLB->setCurrentRow(pozycja, QItemSelectionModel::NoUpdate);
    Wyniki_OcenyLB->setFocus();
    Wyniki_OcenyLB->item(pozycja)->setSelected(true);
    Wyniki_OcenyLBClick();
}

void StronaGaleziOcen::Wyniki_OcenyLBClick()
{
    // The signal goes out only when ZapiszWybor returns true; otherwise the tree is not asked to
    // mark the node again.
    if (!ZapiszWybor(stan, Wyniki_OcenyLB->Pozycje(), Wyniki_OcenyLB->Wybrane()))
        return;
    emit ZmienionoGalaz();
}

// Serves both adding, which passes empty data, and modifying, which passes the phrase's own. Both
// callers take nullopt as a reason to leave the document alone.
std::optional<DaneWyrazenia> StronaGaleziOcen::EdytujWyrazenie(const DaneWyrazenia& dane)
{
    const SkalaSchematu skala = WczytajSkale(stan.WezelSKALE, BiezacyP(stan).Atrybut(QStringLiteral("SO")));
    const PodgladWyrazenia podglad { &rozwijanieOgolne, stan.WezelLISTY.Dziecko(5), true };
    return dialogi.Dialog<TEdycjaFrazyFORM>().EdytujWyrazenie(dane, skala, podglad);
}

void StronaGaleziOcen::DodajOceneBClick()
{
    // The menu's Dodaj leads here as well, so the check does not rely on the button being
    // disabled.
    if (!BiezacyP(stan) || !stan.BiezaceOS)
        return;
    const std::optional<DaneWyrazenia> dane = EdytujWyrazenie({});
    if (!dane || DodajWyrazenieDoPoziomu(stan, *dane).isEmpty())
        return;
    emit ZmienionoGalaz();
    WypelnijWyrazenia();
}

void StronaGaleziOcen::ModyfikujWyrazenie()
{
    const int pozycja = Wyniki_OcenyLB->currentRow();
    const TInfo* info = pozycja < 0 ? nullptr : Wyniki_OcenyLB->Pozycje().Info(pozycja);
    // The list holds ids and not nodes, so the node is looked up at the moment of use. No current
    // row (-1), no info or no phrase found all end in a null node and no change.
    const XmlWezel wyrazenie = info ? WyrazenieWgId(stan, info->Id) : XmlWezel();
    if (!wyrazenie)
        return;
    const std::optional<DaneWyrazenia> dane = EdytujWyrazenie(DaneZWyrazenia(wyrazenie));
    if (!dane)
        return;
    // Set only once the dialog is closed. The refill and the slots directly connected to the
    // signal run under the hourglass, and no return may come between this call and KursorDomyslny.
    KursorKlepsydry();
    ::ModyfikujWyrazenie(stan, wyrazenie, *dane);
    WypelnijWyrazenia();
    emit ZmienionoGalaz();
    KursorDomyslny();
}

// Expectations ------------------------------------------------------------------------

void StronaGaleziOcen::OczekiwaniaGL_RBClick()
{
    // Entering the editor lifts this again: RozpocznijEdycje then opens the common template for
    // editing.
    OczekiwaniaM->setReadOnly(true);
    UstawTlo(OczekiwaniaM, QPalette::Button);
    if (!WybierzOczekiwaniaWspolne(stan))
        return;
    PokazOczekiwania();
}

void StronaGaleziOcen::OczekiwaniaIN_RBClick()
{
    const XmlWezel os = stan.BiezaceOS;
    if (!os)
        return;
    // Taken before the switch below, so what is shown is the text as it stood at the click.
    const QString wlasne = UsunPrefiks(os.Tekst());
    WybierzOczekiwaniaIndywidualne(stan);
    // Without a text of its own the editor keeps what it showed, which can serve as a starting
    // point.
    if (!wlasne.isEmpty()) {
        const QSignalBlocker blokada(OczekiwaniaM);
        OczekiwaniaM->setPlainText(wlasne);
    }
    UstawTlo(OczekiwaniaM, QPalette::Base);
}

// Editing the expectations and the comments ----------------------------------------

bool StronaGaleziOcen::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == OczekiwaniaM || obiekt == UwagiRE)
        return ZdarzenieEdytora(static_cast<QTextEdit*>(obiekt), zdarzenie);
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// Focus events are only watched and still reach the editor. Escape alone is consumed; it undoes
// nothing, as each change is already stored, and the edit ends once the focus has moved.
bool StronaGaleziOcen::ZdarzenieEdytora(QTextEdit* edytor, QEvent* zdarzenie)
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
        if (static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Escape) {
            emit DoDrzewa();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(edytor, zdarzenie);
}

void StronaGaleziOcen::RozpocznijEdycje(QTextEdit* edytor)
{
    // The focus coming back from a menu or a dialog passes here with the edit still open. Starting
    // again would set the text anew and lose the cursor's place.
    if (edycja)
        return;
    const bool uwagi = edytor == UwagiRE;
    // Asked for the comments only; expectations can be edited whatever it answers. The callback
    // must hold a function, since calling an empty one throws.
    if (uwagi && !ocenianie())
        return;
    // The kind is fixed here for the whole edit; ZmianaTekstu and the hint go by it and not by the
    // radio buttons.
    const TekstGalezi rodzaj = uwagi    ? TekstGalezi::Uwagi
        : OczekiwaniaIN_RB->isChecked() ? TekstGalezi::OczekiwaniaIndywidualne
                                        : TekstGalezi::OczekiwaniaWspolne;
    EdycjaTekstu nowa = ::RozpocznijEdycje(stan, rodzaj);
    if (!nowa.element)
        return;
    edycja = std::move(nowa);
    edytorEdycji = edytor;
    {
        // `edycja` is already set, so without the blocker this text would count as the first
        // change: it would be stored at once and could bring up the warning on common
        // expectations.
        const QSignalBlocker blokada(edytor);
        edytor->setPlainText(SzablonEdycji(*edycja));
    }
    (uwagi ? WstawDoUwagSB : WstawDoOczSB)->setEnabled(true);
    edytor->setReadOnly(false);
    UkryjOknoPodpowiedzi();
    PokazPostacKoncowa();
}

void StronaGaleziOcen::ZmianaTekstu(QTextEdit* edytor)
{
    if (!edycja || edytor != edytorEdycji)
        return;
    // Comes once in the life of the panel, as nothing sets the flag again. It is cleared before
    // the box opens, so a change arriving meanwhile opens no second one, and the change that
    // caused the warning is still stored below.
    if (edycja->rodzaj == TekstGalezi::OczekiwaniaWspolne && ostrzezenieOczekiwan) {
        ostrzezenieOczekiwan = false;
        ::PokazInformacje(
            QStringLiteral("UWAGA! Modyfikacja oczekiwań wspólnych dotyczy wszystkich osób\r\ni "
                           "wszystkich ocen opartych na wybranym poziomie odniesienia."));
    }
    ZapiszEdycje(stan, *edycja, edytor->toPlainText());
    PokazPostacKoncowa();
}

void StronaGaleziOcen::ZakonczEdycje()
{
    if (!edycja)
        return;
    ::ZakonczEdycje(stan, *edycja);
    QTextEdit* edytor = edytorEdycji;
    // Cleared after the routine above has used it and before the expanded text is shown, so that
    // text cannot pass for an edit. The editor's pointer is copied first because it is still
    // needed below.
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

void StronaGaleziOcen::PokazPostacKoncowa()
{
    if (!edycja || !OknoPodpowiedzi())
        return;
    // A hint refreshed at every key asks for no missing form.
    const KontekstRozwijania kontekst = KontekstGrupy(stan, nullptr);
    // Taken from `edycja` and not from the editor, which is why ZmianaTekstu stores the change
    // before it calls this method.
    const QString szablon = SzablonEdycji(*edycja);
    switch (edycja->rodzaj) {
    case TekstGalezi::OczekiwaniaWspolne:
        // Common expectations are shared, so unlike the other two kinds they are expanded without
        // any data of the current person.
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

void StronaGaleziOcen::PokazWstawPM(QToolButton* przycisk)
{
    // The point is in the button's own coordinates, 5 right and 10 down from its corner. popup()
    // returns at once, and the edit stays open for the insertion because the focus leaves with
    // PopupFocusReason.
    WstawPM->popup(przycisk->mapToGlobal(QPoint(5, 10)));
}

void StronaGaleziOcen::WstawDoEdytora(const QString& tekst)
{
    // The change handler stores what was inserted.
    if (edytorEdycji)
        edytorEdycji->insertPlainText(tekst);
}

void StronaGaleziOcen::WstawForme()
{
    // Checked before the dialog, so that it does not open for nothing. WstawDoEdytora checks
    // again, as the edit may have ended while the dialog was up.
    if (!edytorEdycji)
        return;
    if (const std::optional<QString> znaczniki = dialogi.Dialog<TFormyFORM>().WstawFormyRodzajowe())
        WstawDoEdytora(*znaczniki + QLatin1Char(' '));
}

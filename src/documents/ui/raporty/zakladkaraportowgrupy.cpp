/*
 * Runs the reports tab of a group: lists choose an assessment, a pupil and a report, and a stack
 * shows a text editor or a document page. RaportyCBChange turns a choice into a view: it saves the
 * open report, loads the chosen one into stan when needed and picks the page by its kind. Edits
 * travel back from the editor or page into stan, and OznaczZmiane marks the group as changed.
 * Since the page is a copy of what stan holds, PobierzPolaDokumentu has to run before the pupil or
 * the document changes under it.
 */
#include "documents/ui/raporty/zakladkaraportowgrupy.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/slowniki/tlistaslowform.h"
#include "core/ui/slowniki/tmswnikiform.h"
#include "core/ui/wspolne/menuprzycisku.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/raporty/eksportraportow.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/raporty/uslugiraportowgrupy.h"
#include "documents/szablony/wypelnianiepol.h"
#include "documents/ui/edytory/edytortekstu.h"
#include "documents/ui/edytory/menuraportu.h"
#include "documents/ui/projektant/tustawieniaformularzyform.h"
#include "documents/ui/raporty/eksportsouraportu.h"
#include "documents/ui/raporty/tnowyraportform.h"
#include "documents/ui/strona/stronadokumentu.h"
#include "documents/ui/szablony/tprzydzialform.h"
#include "documents/ui/wydruk/ttypwydruku3form.h"
#include "group/ocenianie/ocenianie.h"
#include "group/raporty.h"
#include "group/stangrupy.h"
#include "group/wydrukigrupy.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString WybierzRaport = QStringLiteral("Wybierz istniejący raport lub dodaj nowy!");

// Every way of making a report again overwrites what was typed into it.
bool PotwierdzSporzadzenie()
{
    return ZadajPytanie(QStringLiteral("Powtórne sporządzenie raportu przez program spowoduje zatarcie jego "
                                       "poprzedniej postaci!\r\nCzy kontynuować?"),
               Pytanie::TakNie)
        == Odpowiedz::Tak;
}

QComboBox* Lista(const char* nazwa)
{
    auto* lista = new QComboBox;
    lista->setObjectName(QString::fromLatin1(nazwa));
    // The width does not follow the longest entry, so a long report description cannot stretch the
    // tab.
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return lista;
}

// The editor shows line ends as the parser gives them back.
QString TekstDoEdytora(QString tekst)
{
    // The pair goes first: "a\r\nb\rc" becomes "a\nb\nc". Replacing the single \r first would make
    // two line ends of every pair.
    return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The nominatives a certificate's birthplaces lack, asked in the grid.
class MianownikiDialogiem final : public MianownikiMiejsc {
public:
    explicit MianownikiDialogiem(DialogiProgramu& dialogi)
        : dialogi(dialogi)
    {
    }
    bool UzupelnijMianowniki(const QStringList& miejscowniki) override
    {
        // A result other than 1 is passed on as not filled in.
        return dialogi.Dialog<TMswnikiFORM>().UzupelnijFormy(miejscowniki, false, false) == 1;
    }

private:
    DialogiProgramu& dialogi;
};

} // namespace

ZakladkaRaportowGrupy::ZakladkaRaportowGrupy(
    TStanGrupy& stan, UslugiRaportow& uslugi, DialogiProgramu& dialogi, const OknoZakladkiRaportow& okno)
    : stan(stan)
    , uslugi(uslugi)
    , dialogi(dialogi)
    , okno(okno)
    , uzupelnianie(dialogi, stan)
    , eksportSOU(UtworzEksportSOURaportu(stan, dialogi))
{
    UtworzMenu();
    RaportyPC = new QStackedWidget;
    // The order of adding gives the indexes, 0 for the text and 1 for the document; RaportTS and
    // DokumentyTS have to agree with it.
    RaportyPC->addWidget(UtworzStroneRaportu());
    RaportyPC->addWidget(UtworzStroneDokumentu());
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(UtworzWybor());
    uklad->addWidget(RaportyPC, 1);
    // Needs the editor and the warning controls, so the text page must be built by now.
    PokazKomunikat(WybierzRaport);
    // Lends the services a way to have the page read back. The function holds this, so the
    // destructor has to take it away.
    uslugi.UstawOdczytStrony([this] { SwiadectwoP->PobierzPolaDokumentu(true); });
}

ZakladkaRaportowGrupy::~ZakladkaRaportowGrupy()
{
    uslugi.UstawOdczytStrony({});
    // The editor goes after the tab and may still tell of its text.
    disconnect(RaportRE, nullptr, this, nullptr);
}

QWidget* ZakladkaRaportowGrupy::UtworzWybor()
{
    Oceny_RaportyCB = Lista("Oceny_RaportyCB");
    // The assessments' names are short enough to stand whole: the box takes
    // their width, the other two share the rest.
    Oceny_RaportyCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The signal activated comes from the user's choices alone. Filling a list or calling
    // setCurrentIndex does not emit it, so code that moves a list calls the handler itself where
    // the view must follow.
    connect(Oceny_RaportyCB, &QComboBox::activated, this, &ZakladkaRaportowGrupy::Oceny_RaportyCBChange);
    Raporty_OsobyCB = Lista("Raporty_OsobyCB");
    connect(Raporty_OsobyCB, &QComboBox::activated, this, &ZakladkaRaportowGrupy::Raporty_OsobyCBChange);
    Raporty_PopSB = PrzyciskEdytora(QStringLiteral("<"), QStringLiteral("Poprzedni oceniany"));
    connect(Raporty_PopSB, &QToolButton::clicked, this, [this] { PrzesunOsobe(-1); });
    Raporty_NastSB = PrzyciskEdytora(QStringLiteral(">"), QStringLiteral("Następny oceniany"));
    connect(Raporty_NastSB, &QToolButton::clicked, this, [this] { PrzesunOsobe(1); });
    RaportyCB = Lista("RaportyCB");
    RaportyCB->setMaxVisibleItems(15);
    connect(RaportyCB, &QComboBox::activated, this, &ZakladkaRaportowGrupy::RaportyCBChange);
    SpeedButton4 = PrzyciskEdytora(QStringLiteral("+"), QStringLiteral("Nowy raport, świadectwo lub arkusz"));
    connect(SpeedButton4, &QToolButton::clicked, this, &ZakladkaRaportowGrupy::GenerujRaportBClick);

    auto* wybor = new QWidget;
    auto* uklad = new QHBoxLayout(wybor);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(new QLabel(QStringLiteral("Ocena:")));
    uklad->addWidget(Oceny_RaportyCB);
    uklad->addWidget(new QLabel(QStringLiteral("Oceniany:")));
    uklad->addWidget(Raporty_OsobyCB, 1);
    uklad->addWidget(Raporty_PopSB);
    uklad->addWidget(Raporty_NastSB);
    uklad->addWidget(new QLabel(QStringLiteral("Raport, świadectwo lub arkusz:")));
    uklad->addWidget(RaportyCB, 2);
    uklad->addWidget(SpeedButton4);
    return wybor;
}

QWidget* ZakladkaRaportowGrupy::UtworzStroneRaportu()
{
    RaportRE = new QTextEdit;
    RaportRE->setObjectName(QStringLiteral("RaportRE"));
    RaportRE->setAcceptRichText(false);
    RaportRE->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RaportRE->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UstawCzcionkeEdytora(RaportRE);
    connect(RaportRE, &QTextEdit::textChanged, this, &ZakladkaRaportowGrupy::RaportREChange);
    // The first function remakes the pupil's text, the other two mark the group as changed.
    RaportPM = new MenuRaportu(RaportRE, stan.DokumentGrupy, dialogi,
        { [this] { SporzadzDlaOsobyClick(); }, [this] { OznaczZmiane(); }, [this] { OznaczZmiane(); } });
    Raport_UwagaI = new QLabel;
    Raport_UwagaI->setObjectName(QStringLiteral("Raport_UwagaI"));
    const int bok = style()->pixelMetric(QStyle::PM_SmallIconSize);
    Raport_UwagaI->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(bok, bok));
    // The warning stays hidden until PokazTekstOsoby finds the text older than the assessment.
    Raport_UwagaI->hide();
    Raport_UwagaL = new QLabel(QStringLiteral("Ocena uległa zmianie od chwili sporządzenia raportu."));
    Raport_UwagaL->setStyleSheet(QStringLiteral("color: #b00000"));
    Raport_UwagaL->hide();
    SpeedButton24 = PrzyciskEdytora(QStringLiteral("A-"), QStringLiteral("Zmniejszenie rozmiaru czcionki"));
    connect(SpeedButton24, &QToolButton::clicked, this, &ZakladkaRaportowGrupy::SpeedButton24Click);
    SpeedButton23 = PrzyciskEdytora(QStringLiteral("A+"), QStringLiteral("Zwiększenie rozmiaru czcionki"));
    connect(SpeedButton23, &QToolButton::clicked, this, &ZakladkaRaportowGrupy::SpeedButton23Click);
    WykonajSB = PrzyciskEdytora(QStringLiteral("Wykonaj"), QStringLiteral("Wykonaj"));
    connect(WykonajSB, &QToolButton::clicked, this, &ZakladkaRaportowGrupy::WykonajSBClick);

    auto* strona = new QWidget;
    auto* pasek = new QHBoxLayout;
    pasek->addWidget(SpeedButton24);
    pasek->addWidget(SpeedButton23);
    pasek->addWidget(Raport_UwagaI);
    pasek->addWidget(Raport_UwagaL, 1);
    pasek->addWidget(WykonajSB);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(pasek);
    uklad->addWidget(RaportRE, 1);
    return strona;
}

QWidget* ZakladkaRaportowGrupy::UtworzStroneDokumentu()
{
    SpeedButton25 = PrzyciskEdytora(QStringLiteral("Wykonaj"), QStringLiteral("Wykonaj"));
    connect(SpeedButton25, &QToolButton::clicked, this, &ZakladkaRaportowGrupy::WykonajSBClick);
    SwiadectwoP = new StronaDokumentu(stan, dialogi);
    // A change of surname also reaches the window, whose lists show the pupils' names. The window
    // may leave this function unset.
    SwiadectwoP->poZmianie = [this](const WynikZapisuPola& wynik) {
        OznaczZmiane();
        if (wynik.nazwisko && okno.odswiezOsoby)
            okno.odswiezOsoby();
    };
    // The conjunctions in the text editor's menu come from the same LISTY node, so a list changed
    // on a document page rebuilds that menu too.
    SwiadectwoP->poZmianieList = [this] {
        OznaczZmiane();
        BudujMenuSpojnikow(stan.WezelLISTY);
    };
    auto* strona = new QWidget;
    auto* pasek = new QHBoxLayout;
    pasek->addStretch(1);
    pasek->addWidget(SpeedButton25);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(pasek);
    uklad->addWidget(SwiadectwoP, 1);
    return strona;
}

void ZakladkaRaportowGrupy::UtworzMenu()
{
    RaportyPM = new QMenu(this);
    QMenu* sporzadz = RaportyPM->addMenu(QStringLiteral("Sporządź od nowa"));
    // The submenu's own action is kept, because disabling it disables the whole submenu at once.
    SporzadzMI = sporzadz->menuAction();
    sporzadz->addAction(
        QStringLiteral("dla wybranej osoby"), this, &ZakladkaRaportowGrupy::SporzadzDlaOsobyClick);
    sporzadz->addAction(
        QStringLiteral("dla całej grupy"), this, &ZakladkaRaportowGrupy::SporzadzDlaGrupyClick);
    DrukujMI = RaportyPM->addAction(QStringLiteral("Drukuj"), this, &ZakladkaRaportowGrupy::DrukujRaport);
    QMenu* eksportuj = RaportyPM->addMenu(QStringLiteral("Eksportuj"));
    EksportujMI = eksportuj->menuAction();
    eksportuj->addAction(
        QStringLiteral("dla wybranej osoby"), this, &ZakladkaRaportowGrupy::wybranejosoby1Click);
    eksportuj->addAction(QStringLiteral("dla całej grupy"), this, &ZakladkaRaportowGrupy::caejgrupy1Click);
    // Both menus delete through the same method, which goes by the position in the list and not by
    // the kind of report.
    UsunRaportMI
        = RaportyPM->addAction(QStringLiteral("Usuń"), this, &ZakladkaRaportowGrupy::UsunRaportMIClick);
    DokumentyPM = new QMenu(this);
    QMenu* sporzadzDokument = DokumentyPM->addMenu(QStringLiteral("Sporządź od nowa"));
    SporzadzDokumentMI = sporzadzDokument->menuAction();
    MenuItem4 = sporzadzDokument->addAction(
        QStringLiteral("dla wybranej osoby"), this, &ZakladkaRaportowGrupy::MenuItem4Click);
    MenuItem5 = sporzadzDokument->addAction(
        QStringLiteral("dla całej grupy"), this, &ZakladkaRaportowGrupy::MenuItem5Click);
    Drukuj2MI = DokumentyPM->addAction(
        QStringLiteral("Drukuj dokument"), this, &ZakladkaRaportowGrupy::DrukujRaport);
    DrukujTrescMI = DokumentyPM->addAction(
        QStringLiteral("Drukuj treść"), this, &ZakladkaRaportowGrupy::DrukujTrescMIClick);
    UzupenijplikSOU1 = DokumentyPM->addAction(
        QStringLiteral("Uzupełnij plik SOU"), this, &ZakladkaRaportowGrupy::UzupelnijSOUMIClick);
    EksportujdoplikuSOU1 = DokumentyPM->addAction(
        QStringLiteral("Eksportuj do pliku SOU"), this, &ZakladkaRaportowGrupy::EksportujDoSOUMIClick);
    UsunDokumentMI
        = DokumentyPM->addAction(QStringLiteral("Usuń"), this, &ZakladkaRaportowGrupy::UsunRaportMIClick);
    DokumentyPM->addSeparator();
    WlasciwosciFormularzyMI = DokumentyPM->addAction(QStringLiteral("Właściwości szablonu ..."), this,
        &ZakladkaRaportowGrupy::WlasciwosciFormularzyMIClick);
    // The list takes effect at the next reading back, field edit or printout.
    DokumentyPM->addAction(QStringLiteral("Lista wyrazów, których program nie umieści na końcu wiersza ..."),
        this, [this] { dialogi.Dialog<TListaSlowFORM>().exec(); });
}

// Lists ----------------------------------------------------------------------------------

void ZakladkaRaportowGrupy::WypelnijListeOcen()
{
    const ListaTekstow oceny = ListaOcenGrupy(stan);
    Oceny_RaportyCB->clear();
    for (int i = 0; i < oceny.Liczba(); ++i)
        Oceny_RaportyCB->addItem(oceny.Tekst(i));
    // Selects without telling the window, as the assessment is already the current one in stan.
    Oceny_RaportyCB->setCurrentIndex(stan.IndeksOceny);
    WypelnijListeRaportow();
}

void ZakladkaRaportowGrupy::UstawOsoby(const QList<OsobaNaLiscie>& osoby)
{
    // Kept beside the box in the same order: exports and the group printout take their order from
    // this list.
    this->osoby = osoby;
    Raporty_OsobyCB->clear();
    for (const OsobaNaLiscie& osoba : osoby)
        Raporty_OsobyCB->addItem(osoba.tekst, osoba.id);
}

// Moves the box alone; the view below is not rebuilt by this call.
void ZakladkaRaportowGrupy::WybierzOsobe(int pozycja) { Raporty_OsobyCB->setCurrentIndex(pozycja); }

void ZakladkaRaportowGrupy::WypelnijListeRaportow()
{
    RaportyCB->clear();
    // One entry for each child of the assessment, in order, so a position in the box is also the
    // report's index. Loading and deleting rely on this.
    for (const XmlWezel& rap : BiezacaOcena(stan).Dzieci())
        RaportyCB->addItem(OpisTypuRaportu(stan.WezelSKALE, rap.Atrybut(QStringLiteral("TYP"))));
    // A combo box selects the first entry added to it when empty; this undoes that, so no report
    // looks chosen before the user picks one.
    RaportyCB->setCurrentIndex(-1);
    RaportyPC->setCurrentIndex(RaportTS);
    PokazKomunikat(WybierzRaport);
}

// Choices ---------------------------------------------------------------------------------

void ZakladkaRaportowGrupy::Oceny_RaportyCBChange()
{
    // Nothing in stan changes here: the window is told the index and the switch is left to it.
    if (okno.wybranoOcene)
        okno.wybranoOcene(Oceny_RaportyCB->currentIndex());
}

void ZakladkaRaportowGrupy::Raporty_OsobyCBChange()
{
    // The page shown is the previous pupil's, read back before anything moves.
    PobierzPolaDokumentu(true);
    if (okno.wybranoOsobe)
        okno.wybranoOsobe(Raporty_OsobyCB->currentIndex());
    // The view is built from stan.IndeksOsoby, which this class does not set, so the window has to
    // hear of the choice first.
    RaportyCBChange();
}

void ZakladkaRaportowGrupy::PrzesunOsobe(int krok)
{
    const int nowa = Raporty_OsobyCB->currentIndex() + krok;
    // The first test matters with nobody selected: -1 + 1 would give 0 and pass as a valid step.
    // At the end of a list of three, 2 + 1 = 3 is refused, so the arrows do not wrap round.
    if (Raporty_OsobyCB->currentIndex() < 0 || nowa < 0 || nowa >= Raporty_OsobyCB->count())
        return;
    Raporty_OsobyCB->setCurrentIndex(nowa);
    // Called by hand, since setCurrentIndex does not emit activated.
    Raporty_OsobyCBChange();
}

// The one place that brings the view into line with the selected report. It serves the user's
// choice as well as the methods that add, remake or drop a report.
void ZakladkaRaportowGrupy::RaportyCBChange()
{
    // Comes before WczytajRaport, which replaces the open report and its index in stan.
    uslugi.ZapiszBiezacyRaport(stan.IndeksOceny, stan.IndeksRaportu);
    const int wybrany = RaportyCB->currentIndex();
    if (wybrany < 0) {
        RaportyPC->setCurrentIndex(RaportTS);
        PokazKomunikat(WybierzRaport);
        // The size the teacher chose lasts while a text is shown.
        UstawCzcionkeEdytora(RaportRE);
        UkryjDokument();
        return;
    }
    // A change of pupil leaves the index as it was, so the open report is shown again without
    // loading. A caller that needs a fresh load sets stan.IndeksRaportu to -1 first: any selected
    // position then differs from it.
    const bool otwierany = wybrany != stan.IndeksRaportu || !RekordOtwartegoRaportu(stan);
    if (otwierany)
        WczytajRaport(stan, stan.IndeksOceny, wybrany);
    // Tested after loading, as it is the loaded state that tells whether the record can be read.
    if (RaportNieczytelny(stan)) {
        // What the record holds stays there for whoever can mend it.
        UkryjDokument();
        RaportyPC->setCurrentIndex(RaportTS);
        PokazKomunikat(QStringLiteral("Raport jest uszkodzony i nie może zostać odczytany."));
        return;
    }
    if (!OtwartyRaportTekstowy(stan)) {
        // The flag decides between starting at the first page and staying on the current one.
        PokazDokument(otwierany);
        return;
    }
    // The document page is cleared once the text page is in front; the pupil's text follows.
    RaportyPC->setCurrentIndex(RaportTS);
    UkryjDokument();
    PokazTekstOsoby();
}

void ZakladkaRaportowGrupy::PokazDokument(bool otwarty)
{
    RaportyPC->setCurrentIndex(DokumentyTS);
    // A document just opened starts at its first page; the one shown again
    // stays where it was.
    if (otwarty)
        SwiadectwoP->WybierzPierwszaStrone();
    SwiadectwoP->BudujObrazStrony();
}

// A document page no longer shown is read back no more.
void ZakladkaRaportowGrupy::UkryjDokument()
{
    // Page 0 means no page is shown, so there is nothing to clear.
    if (stan.StronaDokumentu != 0)
        SwiadectwoP->Wyczysc();
}

void ZakladkaRaportowGrupy::PobierzPolaDokumentu(bool edytowane)
{
    SwiadectwoP->PobierzPolaDokumentu(edytowane);
}

void ZakladkaRaportowGrupy::ObsluzZdarzenieDokumentu(const ZdarzenieDokumentu& zdarzenie)
{
    // A request for the menu opens the field for editing; other events read the page back with the
    // edited flag off.
    if (zdarzenie.rodzaj == ZdarzenieDokumentu::Rodzaj::MenuKontekstowe)
        SwiadectwoP->EdytujPoleDokumentu();
    else
        SwiadectwoP->PobierzPolaDokumentu(false);
}

void ZakladkaRaportowGrupy::PokazTekstOsoby()
{
    // No pupil selected gives an empty node, and so takes the same way out as a pupil without a
    // text.
    const XmlWezel ra = stan.IndeksOsoby < 0 ? XmlWezel() : TekstOsobyRaportu(stan, stan.IndeksOsoby);
    if (!ra) {
        // Without a pupil, or a text for the pupil, there is nothing to edit.
        PokazKomunikat(QString());
        return;
    }
    // The text goes in before the editor is enabled, and under the flag of UstawTekstEdytora, so
    // showing it does not count as an edit.
    UstawTekstEdytora(TekstDoEdytora(ra.Tekst()));
    RaportRE->setEnabled(true);
    PokazUwage(!RaportAktualny(stan.WezelOCENY, stan.IndeksOceny, stan.IndeksRaportu, stan.IndeksOsoby));
}

void ZakladkaRaportowGrupy::PokazKomunikat(const QString& tekst)
{
    // Disabled first, so the message cannot be edited or taken by RaportREChange for the pupil's
    // text.
    RaportRE->setEnabled(false);
    PokazUwage(false);
    UstawTekstEdytora(tekst);
}

void ZakladkaRaportowGrupy::PokazUwage(bool widoczna)
{
    Raport_UwagaI->setVisible(widoczna);
    Raport_UwagaL->setVisible(widoczna);
}

void ZakladkaRaportowGrupy::UstawTekstEdytora(const QString& tekst)
{
    // setPlainText emits textChanged before it returns. Without the flag RaportREChange would
    // write the shown text back into the record and mark the group as changed.
    wypelnianie = true;
    RaportRE->setPlainText(tekst);
    wypelnianie = false;
}

bool ZakladkaRaportowGrupy::RaportWybrany() const { return RaportyCB->currentIndex() >= 0; }

// Editing ----------------------------------------------------------------------------------

void ZakladkaRaportowGrupy::RaportREChange()
{
    // Lets through just the user's own typing into an open text report with a pupil selected.
    // Messages and texts put in by the program stop here.
    if (wypelnianie || !RaportRE->isEnabled() || !OtwartyRaportTekstowy(stan) || stan.IndeksOsoby < 0)
        return;
    XmlWezel ra = TekstOsobyRaportu(stan, stan.IndeksOsoby);
    if (!ra)
        return;
    // Each change goes straight into the record, so there is no separate step to commit the text.
    ra.UstawTekst(RaportRE->toPlainText());
    OznaczZmiane();
}

void ZakladkaRaportowGrupy::BudujMenuSpojnikow(const XmlWezel& listy) { RaportPM->BudujMenuSpojnikow(listy); }

void ZakladkaRaportowGrupy::OznaczZmiane() { stan.OznaczZmiane(ZmianaGrupy::Raporty); }

void ZakladkaRaportowGrupy::ZmienRozmiar(int krok) { ZmienRozmiarEdytora(RaportRE, krok); }

void ZakladkaRaportowGrupy::SpeedButton23Click() { ZmienRozmiar(1); }

void ZakladkaRaportowGrupy::SpeedButton24Click() { ZmienRozmiar(-1); }

// New, again and delete -----------------------------------------------------------------------

KontekstRozwijania ZakladkaRaportowGrupy::Kontekst() { return KontekstRozwijaniaGrupy(stan, &uzupelnianie); }

void ZakladkaRaportowGrupy::GenerujRaportBClick()
{
    // The open report is saved before its index is dropped; with -1 no report counts as the
    // current one while the dialog runs.
    uslugi.ZapiszBiezacyRaport(stan.IndeksOceny, stan.IndeksRaportu);
    stan.IndeksRaportu = -1;
    Srodowisko& program = Program();
    const std::optional<WyborNowegoRaportu> wybor = dialogi.Dialog<TNowyRaportFORM>().WybierzNowyRaport(
        stan.WezelSKALE, { program.SzablonDomyslny, program.SzablonDomyslnyA });
    // Cancelling does not bring back the report shown before; the tab is left with none selected.
    if (!wybor) {
        BezRaportu();
        return;
    }
    bool zrobiony = false;
    if (CzyRaportTekstowy(wybor->typ)) {
        // Stands in the text branch alone: making a document may open dialogs of its own.
        PokazCzekajTekst(QStringLiteral("Tworzenie raportu ..."));
        zrobiony = NowyRaportTekstowy(stan, Kontekst(), wybor->typ);
        if (zrobiony) {
            WypelnijListeRaportow();
            // The new report is the last child of the assessment, so it is the last entry.
            // WypelnijListeRaportow has cleared the selection, hence it is set afterwards.
            RaportyCB->setCurrentIndex(RaportyCB->count() - 1);
            RaportyCBChange();
        }
    } else {
        // The templates are kept for the next report as soon as the dialog is accepted, before the
        // document is made.
        program.SzablonDomyslny = wybor->szablony.swiadectwa;
        program.SzablonDomyslnyA = wybor->szablony.arkusza;
        // A type text beginning with 5 takes the sheet's template, any other document type the
        // certificate's.
        zrobiony = NowyRaportDokumentu(
            wybor->typ, wybor->typ.startsWith(u'5') ? wybor->szablony.arkusza : wybor->szablony.swiadectwa);
    }
    if (!zrobiony)
        BezRaportu();
    OznaczZmiane();
}

// The report shown before is no longer open, so the tab shows none: an
// editor left enabled would take text that goes nowhere.
void ZakladkaRaportowGrupy::BezRaportu()
{
    // With no selection RaportyCBChange takes its first branch: the prompt, a disabled editor and
    // a cleared document page.
    RaportyCB->setCurrentIndex(-1);
    RaportyCBChange();
}

bool ZakladkaRaportowGrupy::NowyRaportDokumentu(const QString& typ, const QString& szablon)
{
    // Lets the making of the document ask the user for nominatives it lacks.
    MianownikiDialogiem mianowniki(dialogi);
    if (!NowyRaportDokument(stan, stan.IndeksOceny, typ, szablon, &mianowniki))
        return false;
    WypelnijListeRaportow();
    RaportyCB->setCurrentIndex(RaportyCB->count() - 1);
    stan.StronaDokumentu = -1;
    const std::optional<QString> przydzial
        = dialogi.Dialog<TPrzydzialFORM>().PrzydzielGalezie(stan.DokumentSwiadectwa, stan.WezelKorzenia);
    // The assignment of branches is stored in the report itself. Cancelling that dialog stores an
    // empty one and leaves the templates unfilled, but the document remains.
    RekordOtwartegoRaportu(stan).UstawAtrybut(QStringLiteral("AKT"), przydzial.value_or(QString()));
    if (przydzial)
        WypelnijSzablony(stan, Kontekst());
    // Saved first, then the index is dropped, so RaportyCBChange loads the report anew from its
    // record and opens it at the first page.
    uslugi.ZapiszBiezacyRaport(stan.IndeksOceny, stan.IndeksRaportu);
    stan.IndeksRaportu = -1;
    RaportyCBChange();
    return true;
}

void ZakladkaRaportowGrupy::MenuItem4Click()
{
    // The test is needed because SporzadzDokument takes -1 for the whole group: with no pupil
    // selected, the command for one pupil would otherwise remake all.
    if (stan.IndeksOsoby >= 0)
        SporzadzDokument(stan.IndeksOsoby);
}

void ZakladkaRaportowGrupy::MenuItem5Click() { SporzadzDokument(-1); }

void ZakladkaRaportowGrupy::SporzadzDokument(int osoba)
{
    // The question comes last, so the user is not asked when there is no document to remake.
    if (!OtwartyDokument(stan) || osoba < -1 || !PotwierdzSporzadzenie())
        return;
    // What the user typed on the page goes into the document before it is remade, not over the new
    // contents afterwards.
    PobierzPolaDokumentu(true);
    MianownikiDialogiem mianowniki(dialogi);
    if (!SporzadzDokumentOdNowa(stan, Kontekst(), &mianowniki, osoba))
        return;
    // The index has not changed, so the report is not loaded again and the page is rebuilt where
    // it was.
    RaportyCBChange();
}

void ZakladkaRaportowGrupy::SporzadzDlaOsobyClick()
{
    // Without a pupil there is no text to remake, and the user is not asked for nothing.
    if (!OtwartyRaportTekstowy(stan) || stan.IndeksOsoby < 0 || !PotwierdzSporzadzenie())
        return;
    // The result decides whether the list and the editor are refreshed.
    PoSporzadzeniu(
        SporzadzRaportOsobyOdNowa(stan, Kontekst(), stan.IndeksOsoby, QDateTime::currentDateTime()));
}

void ZakladkaRaportowGrupy::SporzadzDlaGrupyClick()
{
    if (!OtwartyRaportTekstowy(stan) || !PotwierdzSporzadzenie())
        return;
    PoSporzadzeniu(SporzadzRaportOdNowa(stan, Kontekst(), QDateTime::currentDateTime()));
}

void ZakladkaRaportowGrupy::PoSporzadzeniu(bool sporzadzony)
{
    if (!sporzadzony)
        return;
    const XmlWezel rap = RekordOtwartegoRaportu(stan);
    // The description in the list is made from TYP, so it is built again after a remake.
    // stan.IndeksRaportu can serve as the row because both follow the order of the assessment's
    // children.
    RaportyCB->setItemText(
        stan.IndeksRaportu, OpisTypuRaportu(stan.WezelSKALE, rap.Atrybut(QStringLiteral("TYP"))));
    RaportyCBChange();
}

void ZakladkaRaportowGrupy::UsunRaportMIClick()
{
    const int wybrany = RaportyCB->currentIndex();
    // The selection is tested before the question, which names the report as removed for all
    // pupils, not just the one shown.
    if (wybrany < 0
        || ZadajPytanie(
               QStringLiteral("Czy na pewno usunąć wybrany raport (dla wszystkich osób)?"), Pytanie::TakNie)
            != Odpowiedz::Tak)
        return;
    if (XmlWezel rap = BiezacaOcena(stan).Dziecko(wybrany))
        rap.Usun();
    // Once report 1 is removed, the former report 2 stands at index 1. The deleted one is closed
    // before the list is refilled, so that it is not saved later under an index now belonging to
    // another.
    ZamknijRaport(stan);
    WypelnijListeRaportow();
    OznaczZmiane();
}

// Menus -----------------------------------------------------------------------------------------

void ZakladkaRaportowGrupy::WykonajSBClick()
{
    const bool wybrany = RaportWybrany();
    // The page in front tells which menu applies, and the menu opens at that page's own button.
    // The items are set anew at every opening, since the selection may have changed since the
    // last.
    if (RaportyPC->currentIndex() == RaportTS) {
        // A damaged record can only be deleted.
        const bool czytelny = wybrany && !RaportNieczytelny(stan);
        for (QAction* pozycja : { SporzadzMI, EksportujMI, DrukujMI })
            pozycja->setEnabled(czytelny);
        UsunRaportMI->setEnabled(wybrany);
        OtworzMenuPrzycisku(WykonajSB, RaportyPM);
    } else {
        for (QAction* pozycja :
            { SporzadzDokumentMI, Drukuj2MI, DrukujTrescMI, WlasciwosciFormularzyMI, UsunDokumentMI })
            pozycja->setEnabled(wybrany);
        // These two are hidden rather than greyed out: without an exporter they have no meaning in
        // this program.
        const bool eksport = wybrany && !RaportNieczytelny(stan) && eksportSOU;
        for (QAction* pozycja : { UzupenijplikSOU1, EksportujdoplikuSOU1 })
            pozycja->setVisible(eksport);
        OtworzMenuPrzycisku(SpeedButton25, DokumentyPM);
    }
}

// The designer changes the document under the page, so the page goes into
// the document before it and is built again from it afterwards.
void ZakladkaRaportowGrupy::WlasciwosciFormularzyMIClick()
{
    if (!RaportWybrany() || !OtwartyDokument(stan))
        return;
    SwiadectwoP->PobierzPolaDokumentu(true);
    dialogi.Dialog<TUstawieniaFormularzyFORM>().PokazProjektantSzablonu(stan);
    SwiadectwoP->BudujObrazStrony();
}

// Printing and export -----------------------------------------------------------------------------

void ZakladkaRaportowGrupy::DrukujRaport()
{
    // Checked first, because both printing paths work on the selected pupil and report.
    if (stan.IndeksOceny < 0 || stan.IndeksOsoby < 0 || !RaportWybrany()) {
        PokazBlad(QStringLiteral("Należy wybrać raport!"));
        return;
    }
    // A document is printed by its own path; what follows is for text reports.
    if (OtwartyDokument(stan)) {
        DrukujOtwartyDokument();
        return;
    }
    if (!OtwartyRaportTekstowy(stan))
        return;
    // One pupil's printout takes the text from the editor, the group's is built from the report in
    // stan in the order of the pupils list. No choice means the user cancelled.
    const std::optional<TTypWydruku3FORM::Zakres> zakres
        = dialogi.Dialog<TTypWydruku3FORM>().WybierzWydrukRaportu(false);
    if (!zakres)
        return;
    KursorKlepsydry();
    // The texts are the teacher's; only the print page's own tags are markup.
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(*zakres == TTypWydruku3FORM::Zakres::WybranaOsoba
            ? ZnakiHtml(RaportRE->toPlainText())
            : HtmlRaportuGrupy(stan.KorzenRaportu, PozycjeOsob()));
}

void ZakladkaRaportowGrupy::UzupelnijSOUMIClick()
{
    if (!eksportSOU)
        return;
    // Fields still being edited go into the document first, so the file receives what the page
    // shows.
    PobierzPolaDokumentu(true);
    eksportSOU->UzupelnijPlikSOU();
}

void ZakladkaRaportowGrupy::EksportujDoSOUMIClick()
{
    if (!eksportSOU)
        return;
    PobierzPolaDokumentu(true);
    // The ids go in the order of the pupils list, which need not be that of the group's records.
    eksportSOU->EksportujDoPlikuSOU(IdOsob());
}

QStringList ZakladkaRaportowGrupy::IdOsob() const
{
    QStringList id;
    for (const OsobaNaLiscie& osoba : osoby)
        id.append(osoba.id);
    return id;
}

QList<int> ZakladkaRaportowGrupy::PozycjeOsob() const
{
    // Translates the order of the list into positions under OSOBY: with records a, b, c and a list
    // showing c, a the result is 2, 0.
    QList<int> pozycje;
    for (const OsobaNaLiscie& osoba : osoby)
        pozycje.append(IndeksWezlaWgId(stan.WezelOSOBY, osoba.id));
    return pozycje;
}

void ZakladkaRaportowGrupy::wybranejosoby1Click()
{
    if (!OtwartyRaportTekstowy(stan) || Raporty_OsobyCB->currentIndex() < 0)
        return;
    QFileDialog* dialog = dialogi.Pliki().ZapiszTxtSD();
    // Beside the group file, in a folder named like it; an untitled group
    // has neither, and the dialog starts in "Moje oceny".
    dialog->setDirectory(
        stan.SciezkaPliku.isEmpty() ? Program().KatalogOcen : stan.KatalogPliku + stan.NazwaPliku);
    // The suggested name is made from the pupil's caption, passed through NazwaPlikuZNazwy
    // together with its prefix; the extension is added after that.
    dialog->selectFile(NazwaPlikuZNazwy(QStringLiteral("Raport - ") + Raporty_OsobyCB->currentText())
        + QStringLiteral(".TXT"));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // Writes the text as it stands in the editor, for the one pupil shown.
    if (!ZapiszTekstRaportu(dialog->selectedFiles().constFirst(), RaportRE->toPlainText()))
        PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
}

void ZakladkaRaportowGrupy::caejgrupy1Click()
{
    if (!OtwartyRaportTekstowy(stan))
        return;
    const QString katalog
        = KatalogEksportuRaportu(stan, Program().KatalogOcen, Oceny_RaportyCB->currentText());
    // An empty path means no folder could be named, reported like a failed write.
    if (katalog.isEmpty()) {
        PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
        return;
    }
    // An existing folder may hold an earlier export, so overwriting is left to the user. A folder
    // not yet there is made together with its missing parents.
    if (QDir(katalog).exists()) {
        if (ZadajPytanie(QStringLiteral("Raport o podanej nazwie istnieje na dysku. Czy zastąpić pliki?"),
                Pytanie::TakNie)
            != Odpowiedz::Tak)
            return;
    } else if (!QDir().mkpath(katalog)) {
        PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
        return;
    }
    // Captions and ids are both taken from osoby, so the two lists match position by position.
    QStringList podpisy;
    for (const OsobaNaLiscie& osoba : osoby)
        podpisy.append(osoba.tekst);
    // An interrupted export ends without the message that the report was saved.
    if (EksportujRaportGrupy(stan, Kontekst(), IdOsob(), podpisy, katalog).przerwany)
        return;
    PokazInformacje(
        QStringLiteral("Raport został zapisany w katalogu:\r\n") + QDir::toNativeSeparators(katalog));
}

// Registration --------------------------------------------------------------------------------------

void ZarejestrujRaporty()
{
    // Hands over factories; nothing is built until a group asks for its services or its tab.
    ZarejestrujUslugiRaportow([](TStanGrupy& stan) -> std::unique_ptr<UslugiRaportow> {
        // One object for the run, shared by the services of every group. They receive its address,
        // so it has to outlive them.
        static OsobyDokumentow dokumenty;
        return std::make_unique<UslugiRaportowGrupy>(stan, &dokumenty);
    });
    ZarejestrujZakladkeRaportow([](TStanGrupy& stan, UslugiRaportow& uslugi, DialogiProgramu& dialogi,
                                    const OknoZakladkiRaportow& okno) -> std::unique_ptr<ZakladkaRaportow> {
        return std::make_unique<ZakladkaRaportowGrupy>(stan, uslugi, dialogi, okno);
    });
}

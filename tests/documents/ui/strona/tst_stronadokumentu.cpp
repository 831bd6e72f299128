/*
 * Drives the certificate page of a group window from the outside: keys, clicks and scripts go into
 * the web view, and the results are checked in the open document, in the group's stored record and
 * in the saved file. Otworz builds a group file, opens it and fills the members that the other
 * helpers use, so it has to run before them in a test. Text travels from the page to the open
 * document, from there to the record, and only on saving to disk, and the tests look at each of
 * these stages. Much of the page's news arrives asynchronously, so some checks poll while others
 * follow a synchronous call.
 */
#include "../../../group/ui/ocenianie/kontrolkiocen.h"
#include "../../../group/ui/okno/stronyokna.h"
#include "../../klasatestowa.h"
#include "../../strona/dokumenttestowy.h"
#include "../rejestracjaraportow.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "plikitestowe.h"

#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/przegladarka/mostkowanywidok.h"
#include "core/xml/dtd.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/ui/edytory/menuraportu.h"
#include "documents/ui/edytory/tznajdzform.h"
#include "documents/ui/raporty/tnowyraportform.h"
#include "documents/ui/raporty/zakladkaraportowgrupy.h"
#include "documents/ui/strona/stronadokumentu.h"
#include "documents/ui/strona/tedycjapolaform.h"
#include "group/raporty.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/tocenyform.h"
#include "group/uslugiraportow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString typSwiadectwa = u"4|Szablon|01.01.2026 10:00:00|"_s;

// The certificate's document as the group file at the path holds it.
QString WartoscWPliku(const QString& sciezka, int osoba, int strona, int pole)
{
    // Loads the file afresh into a document of its own, so the answer can't come from the state of
    // a window. A failed step gives a bracketed text instead of a value, which then shows up in
    // the failing comparison.
    XmlDokument grupa;
    bool przekonwertowany = false;
    if (!WczytajGrupe(sciezka, grupa, przekonwertowany))
        return u"(brak pliku)"_s;
    XmlDokument dokument;
    // Leads to the first record of the first report list, the one Otworz added; in memory the same
    // record is WezelOCENY.Dziecko(0).Dziecko(0).
    if (!CzytajDokumentRekordu(WezelGrupy(grupa).Dziecko(1).Dziecko(0).Dziecko(0), dokument))
        return u"(brak dokumentu)"_s;
    // Person, page and field count from zero, while the ids on the page count from one: itemv9 on
    // the first page is field 8 here.
    return dokumenttestowy::Wartosc(dokument, osoba, strona, pole).Tekst();
}

} // namespace

// Qt Test runs the slots on one object, with init before and cleanup after each, so the program
// starts anew but the private members keep their old values until Otworz sets them again.
class TestStronaDokumentu : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void wpisanyTekstPrzetrwaZmianeOsobyIZamkniecie();
    void wpisanyTekstZapisanyKazdaDroga_data();
    void wpisanyTekstZapisanyKazdaDroga();
    void poleAkapitowePokazujeZapisanaWartosc();
    void odczytEdytowanegoPolaZostawiaKursor();
    void znajdzIZastapWEdytorzePola_data();
    void znajdzIZastapWEdytorzePola();
    void otwarcieDokumentuNaPierwszejStronie();
    void nazwiskoOdswiezaListyOsob();
    void skryptyTresciNieDzialaja();
    void otwarcieIZamkniecieBezZmian();
    void osobaBezDokumentuDajePustaStrone();
    void bladZapisuStronyZwalniaBudowe();
    void nieudanyZapisStronyZostawiaPlik();
    void edytorPolaZapisujePoleWprost();
    void znakSterujacyWPoluNieNiszczyDokumentu();
    void prawyPrzyciskOtwieraEdytor();
    void przyciskiStron();
    void opuszczenieZakladki();
    void wejscieWInnePoleOdczytujePoprzednie_data();
    void wejscieWInnePoleOdczytujePoprzednie();
    void poleZaPolemSzybciejNizOdczyt();
    void przewiniecieZostaje();

private:
    // The group with a certificate of its pupils (`osoby` persons) as a file,
    // opened on the reports page with the certificate chosen.
    TOcenyFORM* Otworz(int osoby = 3, const QString& szablon = u"Świadectwo"_s, const QString& wartosc = {});
    // An empty text presses no key and just puts the caret into the field, which tests use to make
    // a field the one being edited.
    void Wpisz(const QString& id, const QString& tekst);
    // Gives back the value of the script's last expression. Scripts reach a field's element
    // through the page's `pola` object, keyed by ids such as itemv9.
    QVariant Wykonaj(const QString& kod) { return strona->SwiadWB->WykonajIZaczekaj(kod); }
    void WybierzOsobe(int pozycja);
    // Makes a text report through "+" and its dialog.
    void NowyRaportTekstowy();

    // Set by Otworz and kept after the window closes, so a test can read the file or open it
    // again.
    QString sciezka;
    // Both pointers are borrowed from the open window's children. They must not be used once that
    // window is closed; a test that opens the file again looks them up anew.
    ZakladkaRaportowGrupy* zakladka = nullptr;
    StronaDokumentu* strona = nullptr;
};

void TestStronaDokumentu::init() { QVERIFY(UruchomProgram(ProgramZRaportami(QSize(1100, 900)))); }

void TestStronaDokumentu::cleanup() { ZakonczProgram(); }

TOcenyFORM* TestStronaDokumentu::Otworz(int osoby, const QString& szablon, const QString& wartosc)
{
    // The group is first put together in memory, written out, and only then opened by the program,
    // so every test begins with a window whose content came from a file.
    KlasaTestowa klasa;
    // With 2 persons the list ends at Ala Nowak, while the group itself keeps its pupils, so the
    // third one has no entry in the certificate.
    const QStringList nazwiska
        = QStringList { u"Jan Kowalski"_s, u"Ala Nowak"_s, u"Ola Wiśniewska"_s }.mid(0, osoby);
    XmlDokument dokument;
    if (!dokument.WczytajTekst(dokumenttestowy::Dokument(nazwiska, szablon)))
        return nullptr;
    // The given text replaces field 5 of the first person's first page, shown as itemv6.
    if (!wartosc.isEmpty()) {
        dokumenttestowy::Wartosc(dokument, 0, 0, 5).UstawTekst(wartosc);
    }
    // The record has to be in the group before the file is written below, as the window sees only
    // what the file holds.
    ZapiszDokumentRekordu(
        DodajRekordRaportu(klasa.stan.DokumentGrupy, klasa.stan.WezelOCENY.Dziecko(0), typSwiadectwa),
        dokument.Korzen());
    sciezka = Program().KatalogOcen + u"1a.grupa2"_s;
    if (!ZapiszPlikGrupy(klasa.stan, sciezka, WidokGrupy { 0, 0, QString() }))
        return nullptr;
    glowne->OtworzWNowymOknie(sciezka);
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    // The window just opened is the last in the list. No window, or one of another type, ends as
    // nullptr, which callers check with QVERIFY.
    auto* okno = okna.isEmpty() ? nullptr : dynamic_cast<TOcenyFORM*>(okna.constLast());
    if (!okno)
        return nullptr;
    PokazStrone(okno, TOcenyFORM::RaportyTS);
    zakladka = okno->findChild<ZakladkaRaportowGrupy*>();
    strona = okno->findChild<StronaDokumentu*>();
    if (!zakladka || !strona)
        return nullptr;
    // Setting the index from code does not emit the combo box's activated signal, so the handler
    // is called by hand, as WybierzOsobe does too.
    zakladka->RaportyCB->setCurrentIndex(0);
    zakladka->RaportyCBChange();
    return okno;
}

// Keys typed through the engine at the end of the field's text.
void TestStronaDokumentu::Wpisz(const QString& id, const QString& tekst)
{
    strona->SwiadWB->setFocus();
    // Collapsing the selection to its end makes the keys append to the text already there. The
    // last expression tells whether the field really took the focus; if not, QVERIFY leaves this
    // helper only, and the test goes on, marked as failed.
    QVERIFY(Wykonaj(u"var e = pola['%1']; e.focus(); var z = window.getSelection();"
                    " z.selectAllChildren(e); z.collapseToEnd(); document.activeElement === e"_s.arg(id))
                .toBool());
    // The web view takes its input through its focus proxy, so keys sent to the view itself would
    // not reach the page.
    QTest::keyClicks(strona->SwiadWB->focusProxy(), tekst);
}

void TestStronaDokumentu::WybierzOsobe(int pozycja)
{
    zakladka->Raporty_OsobyCB->setCurrentIndex(pozycja);
    zakladka->Raporty_OsobyCBChange();
}

void TestStronaDokumentu::NowyRaportTekstowy()
{
    // The dialog's handler has to be set before the click, because the dialog is opened and
    // answered before click() returns.
    GdyPokaze<TNowyRaportFORM>([](TNowyRaportFORM* d) {
        d->Typ1->click();
        d->OkBB->click();
    });
    zakladka->SpeedButton4->click();
    QVERIFY(Dialogi().Wykonane());
}

void TestStronaDokumentu::wpisanyTekstPrzetrwaZmianeOsobyIZamkniecie()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    // Pages count from 1 here, and 0 means that no page is shown.
    QCOMPARE(okno->Stan().StronaDokumentu, 1);
    // The field starts empty and the leading blank is not kept: " wzorowy" is typed, and "wzorowy"
    // is expected in the file below.
    Wpisz(u"itemv9"_s, u" wzorowy"_s);
    // At once, with no wait for the page.
    WybierzOsobe(1);
    QCOMPARE(okno->Stan().IndeksOsoby, 1);
    QCOMPARE(Wykonaj(u"pola['itemv1'].innerText"_s).toString(), u"Ala Nowak"_s);
    Wpisz(u"itemv9"_s, u"dobra"_s);
    // The answer is queued before the command, since the question is asked while the command runs.
    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    WybierzPolecenie(*glowne, "ZamknijMI");
    QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy zapisać zmiany?"_s });
    QVERIFY(glowne->OknaDokumentow().isEmpty());
    // The first pupil's text was stored by the change of person, the second's by closing, and
    // neither may overwrite the other.
    QCOMPARE(WartoscWPliku(sciezka, 0, 0, 8), u"wzorowy"_s);
    QCOMPARE(WartoscWPliku(sciezka, 1, 0, 8), u"dobra"_s);
}

// The strings pick the branch in the test. "zamkniecie" has no comparison of its own and falls to
// the last else, as a mistyped string would.
void TestStronaDokumentu::wpisanyTekstZapisanyKazdaDroga_data()
{
    QTest::addColumn<QString>("droga");
    QTest::newRow("+") << u"nowy"_s;
    QTest::newRow("ocena") << u"ocena"_s;
    QTest::newRow("osoba") << u"osoba"_s;
    QTest::newRow("zakładka") << u"zakladka"_s;
    QTest::newRow("zapis") << u"zapis"_s;
    QTest::newRow("zamknięcie") << u"zamkniecie"_s;
}

// What was typed into the page since the last field change reaches the
// certificate's record whichever way the report is left or stored.
void TestStronaDokumentu::wpisanyTekstZapisanyKazdaDroga()
{
    QFETCH(QString, droga);
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    Wpisz(u"itemv9"_s, u"wzorowy"_s);
    // Adding a report, choosing another mark or choosing another person goes on to the record
    // check at the end. The other routes check a different place and return early.
    if (droga == u"nowy"_s) {
        NowyRaportTekstowy();
        QCOMPARE(zakladka->RaportyCB->currentIndex(), 1);
    } else if (droga == u"ocena"_s) {
        zakladka->Oceny_RaportyCB->setCurrentIndex(1);
        // Emitted by hand, because setCurrentIndex alone does not count as the user's choice.
        zakladka->Oceny_RaportyCB->activated(1);
        QCOMPARE(okno->Stan().IndeksOceny, 1);
    } else if (droga == u"osoba"_s) {
        WybierzOsobe(1);
    } else if (droga == u"zakladka"_s) {
        // Leaving the tab stores nothing; the open document has what was typed.
        PokazStrone(okno, TOcenyFORM::WynikiTS);
        // DokumentSwiadectwa is the open, parsed document, as opposed to the record in the group
        // that the end of this test reads.
        QCOMPARE(dokumenttestowy::Wartosc(okno->Stan().DokumentSwiadectwa, 0, 0, 8).Tekst(), u"wzorowy"_s);
        return;
    } else if (droga == u"zapis"_s) {
        okno->Zapisz();
        QCOMPARE(WartoscWPliku(sciezka, 0, 0, 8), u"wzorowy"_s);
        return;
    } else {
        komunikaty->odpowiedzi = { Odpowiedz::Tak };
        WybierzPolecenie(*glowne, "ZamknijMI");
        QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy zapisać zmiany?"_s });
        QVERIFY(glowne->OknaDokumentow().isEmpty());
        QCOMPARE(WartoscWPliku(sciezka, 0, 0, 8), u"wzorowy"_s);
        return;
    }
    // Parsed again from the group's node, so the text must have gone beyond the open document into
    // the record. The group still counts as modified, since nothing was written to disk.
    XmlDokument zapisany;
    QVERIFY(CzytajDokumentRekordu(okno->Stan().WezelOCENY.Dziecko(0).Dziecko(0), zapisany));
    QCOMPARE(dokumenttestowy::Wartosc(zapisany, 0, 0, 8).Tekst(), u"wzorowy"_s);
    QVERIFY(okno->Stan().Zmieniony());
}

// A paragraph field read back shows what was stored of it.
void TestStronaDokumentu::poleAkapitowePokazujeZapisanaWartosc()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    // The field has to be entered first, so that moving the focus to itemv9 counts as leaving it.
    Wpisz(u"itemv6"_s, QString());
    Wykonaj(u"pola['itemv6'].innerText = '  Ala & Ola  '; pola['itemv9'].focus(); true"_s);
    const XmlDokument& dokument = okno->Stan().DokumentSwiadectwa;
    // The outer blanks go, the ampersand is escaped and the text gets a paragraph: "  Ala & Ola  "
    // becomes <p>Ala &amp; Ola</p>. The reading starts from a message of the page, hence the
    // polling; the reference sees the change because it is bound to the live document.
    QTRY_COMPARE(dokumenttestowy::Wartosc(dokument, 0, 0, 5).Tekst(), u"<p>Ala &amp; Ola</p>"_s);
    QTRY_COMPARE(Wykonaj(u"pola['itemv6'].innerHTML"_s).toString(), u"<p>Ala &amp; Ola</p>"_s);
}

// Reading back the field being typed into leaves the caret where it was.
void TestStronaDokumentu::odczytEdytowanegoPolaZostawiaKursor()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    Wpisz(u"itemv6"_s, u"Ala"_s);
    // Reads the page before returning, so the next two checks need no polling.
    zakladka->PobierzPolaDokumentu(true);
    QCOMPARE(dokumenttestowy::Wartosc(okno->Stan().DokumentSwiadectwa, 0, 0, 5).Tekst(), u"<p>Ala</p>"_s);
    QCOMPARE(Wykonaj(u"pola['itemv6'].innerHTML"_s).toString(), u"<p>Ala</p>"_s);
    // The reading has replaced the field's plain text with a paragraph. Only if the caret was put
    // back at the end do these keys make "Ala i Ola".
    QTest::keyClicks(strona->SwiadWB->focusProxy(), u" i Ola"_s);
    QTRY_COMPARE(Wykonaj(u"pola['itemv6'].innerText"_s).toString(), u"Ala i Ola"_s);
}

void TestStronaDokumentu::znajdzIZastapWEdytorzePola_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Anuluj") << false;
    QTest::newRow("Ok") << true;
}

// A replacement in the field editor changes only the editor's text; the
// document, its modified flag and the phrase menus change when the text
// is taken with OK.
void TestStronaDokumentu::znajdzIZastapWEdytorzePola()
{
    QFETCH(bool, ok);
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    Wpisz(u"itemv6"_s, u"Ala ma kota"_s);
    // Clears the flag so that from here on it can only tell what the editor did.
    okno->Stan().OznaczZapisany();
    // QPointer turns null if the action is deleted, so the later check shows that this action
    // outlived the editor. value(1) gives null, not a crash, when the menu has fewer than two
    // actions.
    QPointer<QAction> fraza = zakladka->RaportPM->PolaczMI->actions().value(1);
    QVERIFY(fraza && fraza->isEnabled());
    // Starts as true so that the check below fails if the handler never gets as far as reading the
    // flag.
    bool zmienionyWEdytorze = true;
    GdyPokaze<TEdycjaPolaFORM>([&](TEdycjaPolaFORM* d) {
        QCOMPARE(d->PoleM->toPlainText(), u"Ala ma kota"_s);
        // With the caret at the start, the phrase looked for lies ahead of it.
        d->PoleM->moveCursor(QTextCursor::Start);
        // A second handler, nested in the first, has to be waiting before ZnajdzIZastapBClick
        // opens the search dialog over the editor.
        GdyPokaze<TZnajdzFORM>([](TZnajdzFORM* f) {
            f->ZnajdzE->setText(u"kota"_s);
            f->ZnajdzB->click();
            f->ZastapE->setText(u"psa"_s);
            f->ZastapB->click();
            f->ZakonczB->click();
        });
        d->PolePM->ZnajdzIZastapBClick();
        QCOMPARE(d->PoleM->toPlainText(), u"Ala ma psa"_s);
        // Read while the editor is still open, after the replacement and before either button is
        // pressed.
        zmienionyWEdytorze = okno->Stan().Zmieniony();
        (ok ? d->OkBB : d->AnulujBB)->click();
    });
    // Hands the tab the event of a context menu directly, without a mouse click, so the editor has
    // opened and closed by the time the call returns.
    zakladka->ObsluzZdarzenieDokumentu(
        ZdarzenieDokumentu { ZdarzenieDokumentu::Rodzaj::MenuKontekstowe, {}, {} });
    QVERIFY(Dialogi().Wykonane());
    QVERIFY(!zmienionyWEdytorze);
    QVERIFY(fraza);
    QCOMPARE(okno->Stan().Zmieniony(), ok);
    // After Anuluj the document has no text at all, not "Ala ma kota": the typed keys reached the
    // editor but were not put into the document.
    QCOMPARE(dokumenttestowy::Wartosc(okno->Stan().DokumentSwiadectwa, 0, 0, 5).Tekst(),
        ok ? u"<p>Ala ma psa</p>"_s : QString());
}

// A certificate opened from the list shows its first page, whichever page
// the document shown before had; coming back to the same one keeps it.
void TestStronaDokumentu::otwarcieDokumentuNaPierwszejStronie()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    // The buttons count from zero and StronaDokumentu from one, so Str[1] leads to page 2.
    strona->Str[1]->click();
    QCOMPARE(okno->Stan().StronaDokumentu, 2);
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    PokazStrone(okno, TOcenyFORM::RaportyTS);
    QCOMPARE(okno->Stan().StronaDokumentu, 2);
    // The new report becomes the chosen one, so going back to index 0 below opens the certificate
    // anew instead of returning to it.
    NowyRaportTekstowy();
    zakladka->RaportyCB->setCurrentIndex(0);
    zakladka->RaportyCB->activated(0);
    QCOMPARE(zakladka->RaportyPC->currentIndex(), int(ZakladkaRaportowGrupy::DokumentyTS));
    QVERIFY(strona->Str[0]->isChecked());
    QCOMPARE(okno->Stan().StronaDokumentu, 1);
    QCOMPARE(Wykonaj(u"pola['itemv1'].innerText"_s).toString(), u"Jan Kowalski"_s);
}

// The name read back from the page refills the pupil lists of the window,
// the chosen pupil staying chosen.
void TestStronaDokumentu::nazwiskoOdswiezaListyOsob()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    auto* oceny = okno->findChild<ZakladkaOcen*>();
    const KontrolkiOcen kontrolkiOcen { oceny };
    QVERIFY(oceny);
    // The spies are made after Otworz, so the filling of the lists at opening is not counted.
    QSignalSpy raportow(zakladka->Raporty_OsobyCB->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy ocen(kontrolkiOcen.Osoby_2CB()->model(), &QAbstractItemModel::rowsInserted);
    Wpisz(u"itemv1"_s, u" Junior"_s);
    Wykonaj(u"pola['itemv9'].focus(); true"_s);
    // Only this check polls. The lists are refilled along with the reading of the name, so they
    // can be checked right after it.
    QTRY_COMPARE(dokumenttestowy::Osoba(okno->Stan().DokumentSwiadectwa, 0).Atrybut(u"desc"_s),
        u"Jan Kowalski Junior"_s);
    QVERIFY(raportow.size() > 0);
    QVERIFY(ocen.size() > 0);
    QCOMPARE(zakladka->Raporty_OsobyCB->currentIndex(), 0);
    QCOMPARE(kontrolkiOcen.Osoby_2CB()->currentIndex(), 0);
    QCOMPARE(okno->Stan().IndeksOsoby, 0);
}

void TestStronaDokumentu::skryptyTresciNieDzialaja()
{
    const QString skrypt = u"document.body.setAttribute('changed','itemv1')"_s;
    // The script element comes in through the template name, escaped so that it is text in the
    // XML, and the image with its error handler through the first pupil's field.
    QVERIFY(Otworz(3, u"&lt;script&gt;%1&lt;/script&gt;Świadectwo"_s.arg(skrypt),
        u"<img src=x onerror=\"%1\">"_s.arg(skrypt)));
    // The image must be there as an element; had the value been shown as plain text, the check of
    // its handler would prove nothing.
    QCOMPARE(Wykonaj(u"pola['itemv6'].getElementsByTagName('img').length"_s).toInt(), 1);
    // Something that should not happen can't be polled for, so the image gets a fixed time to fail
    // loading and call its handler.
    QTest::qWait(300);
    // The marker either script would have set stays empty.
    QCOMPARE(Wykonaj(u"document.body.getAttribute('changed')"_s).toString(), QString());
    // The one script counted is the page's own; the template's would make it two.
    QCOMPARE(Wykonaj(u"document.scripts.length"_s).toInt(), 1);
}

void TestStronaDokumentu::otwarcieIZamkniecieBezZmian()
{
    for (int i = 0; i < 2; ++i) {
        // The first round uses the file Otworz made, the second opens the same file again, so a
        // change slipped in by the first round would show there.
        TOcenyFORM* okno = i == 0 ? Otworz() : nullptr;
        if (i == 1) {
            glowne->OtworzWNowymOknie(sciezka);
            okno = dynamic_cast<TOcenyFORM*>(glowne->OknaDokumentow().constLast());
            QVERIFY(okno);
            PokazStrone(okno, TOcenyFORM::RaportyTS);
            // The pointers from the first round belong to a window already closed.
            zakladka = okno->findChild<ZakladkaRaportowGrupy*>();
            strona = okno->findChild<StronaDokumentu*>();
            zakladka->RaportyCB->setCurrentIndex(0);
            zakladka->RaportyCBChange();
        }
        QVERIFY(okno);
        QCOMPARE(okno->Stan().StronaDokumentu, 1);
        // Every field entered and left once, as a user tabbing through would.
        Wykonaj(u"Object.keys(pola).forEach(function (id) { pola[id].focus(); pola[id].blur(); })"_s);
        // Leaves time for the page's messages about the entered fields to arrive before the flag
        // is judged.
        QTest::qWait(100);
        WybierzOsobe(1);
        strona->Str[1]->click();
        QCOMPARE(okno->Stan().StronaDokumentu, 2);
        // Changing the person and the page both read fields back, and reading unchanged fields
        // must not mark the group as modified.
        QVERIFY(!okno->Stan().Zmieniony());
        WybierzPolecenie(*glowne, "ZamknijMI");
        QVERIFY(glowne->OknaDokumentow().isEmpty());
    }
    QVERIFY(komunikaty->WezPytania().isEmpty());
}

void TestStronaDokumentu::osobaBezDokumentuDajePustaStrone()
{
    // The certificate covers two pupils while the window lists three, so position 2 is a pupil
    // without an entry.
    TOcenyFORM* okno = Otworz(2);
    QVERIFY(okno);
    WybierzOsobe(2);
    QCOMPARE(okno->Stan().StronaDokumentu, 0);
    QCOMPARE(Wykonaj(u"document.querySelectorAll('[data-pole]').length"_s).toInt(), 0);
    // With no fields on the page, both a reading and a page event must pass without touching the
    // group.
    zakladka->PobierzPolaDokumentu(true);
    zakladka->ObsluzZdarzenieDokumentu(ZdarzenieDokumentu {});
    QVERIFY(!okno->Stan().Zmieniony());
    WybierzOsobe(1);
    QCOMPARE(okno->Stan().StronaDokumentu, 1);
}

void TestStronaDokumentu::bladZapisuStronyZwalniaBudowe()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    // A folder where the page file should go.
    QVERIFY(QDir().mkpath(Program().KatalogTymczasowy + u"strona.html/x"_s));
    strona->BudujObrazStrony();
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
    // A build that ends in an error must not stay marked as running; the build below, after the
    // folder is gone, shows that the page can be made again.
    QVERIFY(!strona->BudowanieStrony());
    QVERIFY(QDir(Program().KatalogTymczasowy + u"strona.html"_s).removeRecursively());
    strona->BudujObrazStrony();
    QCOMPARE(Wykonaj(u"pola['itemv1'].innerText"_s).toString(), u"Jan Kowalski"_s);
}

// The disk takes no more: a page file left from before stays whole.
void TestStronaDokumentu::nieudanyZapisStronyZostawiaPlik()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    const QString plik = Program().KatalogTymczasowy + u"strona.html"_s;
    QVERIFY(ZapiszPlik(plik, "poprzednia strona"));
    {
        // Writing fails only while this object lives. The braces end it before the last build,
        // which has to succeed.
        const PelnyDysk dysk(64);
        strona->BudujObrazStrony();
    }
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
    QCOMPARE(CzytajPlik(plik), QByteArray("poprzednia strona"));
    strona->BudujObrazStrony();
    QCOMPARE(Wykonaj(u"pola['itemv1'].innerText"_s).toString(), u"Jan Kowalski"_s);
}

// The event at the end of this test has no dialog handler waiting for it, so it must not open the
// editor again.
void TestStronaDokumentu::edytorPolaZapisujePoleWprost()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    Wpisz(u"itemv6"_s, u"x"_s);
    GdyPokaze<TEdycjaPolaFORM>([](TEdycjaPolaFORM* d) {
        QCOMPARE(d->PoleM->toPlainText(), u"x"_s);
        d->PoleM->setPlainText(u"Uczeń pracuje w grupie\nchętnie"_s);
        d->OkBB->click();
    });
    zakladka->ObsluzZdarzenieDokumentu(
        ZdarzenieDokumentu { ZdarzenieDokumentu::Rodzaj::MenuKontekstowe, {}, {} });
    QVERIFY(Dialogi().Wykonane());
    QVERIFY(okno->Stan().Zmieniony());
    // The line break in the editor becomes <BR/> inside the single paragraph, and the page gives
    // it back as a newline.
    QCOMPARE(dokumenttestowy::Wartosc(okno->Stan().DokumentSwiadectwa, 0, 0, 5).Tekst(),
        u"<p>Uczeń pracuje w grupie<BR/>chętnie</p>"_s);
    QCOMPARE(Wykonaj(u"pola['itemv6'].innerText"_s).toString(), u"Uczeń pracuje w grupie\nchętnie"_s);
    // Right after the editor returned, a context menu is its own echo.
    zakladka->ObsluzZdarzenieDokumentu(
        ZdarzenieDokumentu { ZdarzenieDokumentu::Rodzaj::MenuKontekstowe, {}, {} });
}

// A vertical tab pasted into a field, as a word processor gives it for a
// line break, is stored as a blank: the certificate opens again with the
// text, and so does every pupil's entry in it.
void TestStronaDokumentu::znakSterujacyWPoluNieNiszczyDokumentu()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    Wpisz(u"itemv6"_s, u"x"_s);
    GdyPokaze<TEdycjaPolaFORM>([](TEdycjaPolaFORM* d) {
        // XML 1.0 does not allow U+000B, so stored as it is it would make the whole certificate
        // unreadable. "Ala", the tab and "ma kota" are expected as "Ala ma kota".
        d->PoleM->setPlainText(u"Ala\u000Bma kota"_s);
        d->OkBB->click();
    });
    zakladka->ObsluzZdarzenieDokumentu(
        ZdarzenieDokumentu { ZdarzenieDokumentu::Rodzaj::MenuKontekstowe, {}, {} });
    QVERIFY(Dialogi().Wykonane());
    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    WybierzPolecenie(*glowne, "ZamknijMI");
    QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy zapisać zmiany?"_s });
    QVERIFY(glowne->OknaDokumentow().isEmpty());
    QCOMPARE(WartoscWPliku(sciezka, 0, 0, 5), u"<p>Ala ma kota</p>"_s);
    // An entry the test never edited shows that the document can still be parsed beyond the
    // changed field.
    QCOMPARE(WartoscWPliku(sciezka, 1, 0, 0), u"Ala Nowak"_s);

    glowne->OtworzWNowymOknie(sciezka);
    // value(0) gives null for an empty list, and the cast passes it on to the QVERIFY.
    okno = dynamic_cast<TOcenyFORM*>(glowne->OknaDokumentow().value(0));
    QVERIFY(okno);
    PokazStrone(okno, TOcenyFORM::RaportyTS);
    zakladka = okno->findChild<ZakladkaRaportowGrupy*>();
    strona = okno->findChild<StronaDokumentu*>();
    QVERIFY(zakladka && strona);
    zakladka->RaportyCB->setCurrentIndex(0);
    zakladka->RaportyCBChange();
    QVERIFY(!RaportNieczytelny(okno->Stan()));
    WybierzOsobe(0);
    QCOMPARE(Wykonaj(u"pola['itemv6'].innerText"_s).toString(), u"Ala ma kota"_s);
    WybierzOsobe(1);
    QCOMPARE(Wykonaj(u"pola['itemv1'].innerText"_s).toString(), u"Ala Nowak"_s);
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

// The right mouse button on the long field, through the engine.
void TestStronaDokumentu::prawyPrzyciskOtwieraEdytor()
{
    QVERIFY(Otworz());
    Wpisz(u"itemv6"_s, QString());
    // The rectangle is measured from the corner of the visible page, so its centre can serve as
    // the position of the click in the view.
    const QVariantList srodek = Wykonaj(
        u"var r = pola['itemv6'].getBoundingClientRect(); [r.left + r.width / 2, r.top + r.height / 2]"_s)
                                    .toList();
    QCOMPARE(srodek.size(), 2);
    bool otwarty = false;
    GdyPokaze<TEdycjaPolaFORM>([&](TEdycjaPolaFORM* d) {
        otwarty = true;
        d->AnulujBB->click();
    });
    QTest::mouseClick(
        strona->SwiadWB->focusProxy(), Qt::RightButton, {}, QPoint(srodek[0].toInt(), srodek[1].toInt()));
    // The click goes through the engine and returns before the page has answered, so the editor
    // opens later, while this line waits.
    QTRY_VERIFY(otwarty);
}

void TestStronaDokumentu::przyciskiStron()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    QCOMPARE(strona->Str[1]->text(), u"Strona druga"_s);
    // The certificate has two pages, so the third button has nothing to lead to.
    QVERIFY(strona->Str[2]->isHidden());
    Wpisz(u"itemv10"_s, u"9"_s);
    strona->Str[1]->click();
    // The year typed on page 1 shows on page 2 too.
    QCOMPARE(okno->Stan().StronaDokumentu, 2);
    // The template's year 2017 with the typed 9 appended. Ids start anew on each page, so this
    // itemv3 is not the itemv3 of page 1.
    QCOMPARE(Wykonaj(u"pola['itemv3'].innerText"_s).toString(), u"20179"_s);
    QVERIFY(okno->Stan().Zmieniony());
}

void TestStronaDokumentu::opuszczenieZakladki()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    Wpisz(u"itemv9"_s, u"tak"_s);
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    // No polling here: the text must be in the document by the time the change of tab returns.
    QCOMPARE(dokumenttestowy::Wartosc(okno->Stan().DokumentSwiadectwa, 0, 0, 8).Tekst(), u"tak"_s);
    QVERIFY(okno->Stan().Zmieniony());
}

void TestStronaDokumentu::wejscieWInnePoleOdczytujePoprzednie_data()
{
    QTest::addColumn<bool>("obok");
    QTest::newRow("wejście w inne pole") << false;
    QTest::newRow("kliknięcie obok pól") << true;
}

// The page tells the program by itself when a field is entered or the page
// is clicked beside the fields, and the field left before is read back at
// once, its pair following on the page.
void TestStronaDokumentu::wejscieWInnePoleOdczytujePoprzednie()
{
    QFETCH(bool, obok);
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    // Enters the field first, since only a field that was entered can be left.
    Wpisz(u"itemv4"_s, QString());
    if (obok) {
        Wykonaj(u"pola['itemv4'].innerText = 'a'; true"_s);
        // Makes sure that the point has an element outside the fields, so that the click at the
        // same point below really lands beside them.
        QVERIFY(
            Wykonaj(u"var e = document.elementFromPoint(4, 4); e && !e.closest('[data-pole]')"_s).toBool());
        QTest::mouseClick(strona->SwiadWB->focusProxy(), Qt::LeftButton, {}, QPoint(4, 4));
    } else {
        Wykonaj(u"pola['itemv4'].innerText = 'a'; pola['itemv9'].focus(); true"_s);
    }
    const XmlDokument& dokument = okno->Stan().DokumentSwiadectwa;
    QTRY_COMPARE(dokumenttestowy::Wartosc(dokument, 0, 0, 3).Tekst(), u"a"_s);
    // Field 2 is the pair of field 3 and takes its value; the same "a" also sets the person's sex
    // to K. Both change together with field 3, while the page follows later and is polled for.
    QCOMPARE(dokumenttestowy::Wartosc(dokument, 0, 0, 2).Tekst(), u"a"_s);
    QCOMPARE(dokumenttestowy::Osoba(dokument, 0).Atrybut(u"sex"_s), u"K"_s);
    QTRY_COMPARE(Wykonaj(u"pola['itemv3'].innerText"_s).toString(), u"a"_s);
    QVERIFY(okno->Stan().Zmieniony());
}

// The focus moves on through two fields before the program reads the page:
// both fields left are read back.
void TestStronaDokumentu::poleZaPolemSzybciejNizOdczyt()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    Wpisz(u"itemv4"_s, QString());
    // Both moves happen within one script, so the program gets no chance to read in between.
    // Reading only the field left last would lose the "a" in itemv4.
    Wykonaj(u"pola['itemv4'].innerText = 'a'; pola['itemv9'].focus(); pola['itemv9'].innerText = 'wzorowe';"
            " pola['itemv10'].focus(); true"_s);
    const XmlDokument& dokument = okno->Stan().DokumentSwiadectwa;
    QTRY_COMPARE(dokumenttestowy::Wartosc(dokument, 0, 0, 8).Tekst(), u"wzorowe"_s);
    QTRY_COMPARE(dokumenttestowy::Wartosc(dokument, 0, 0, 3).Tekst(), u"a"_s);
    QCOMPARE(dokumenttestowy::Wartosc(dokument, 0, 0, 2).Tekst(), u"a"_s);
}

// Another pupil's page shows where the previous one was scrolled to.
void TestStronaDokumentu::przewiniecieZostaje()
{
    TOcenyFORM* okno = Otworz();
    QVERIFY(okno);
    // The page must be able to scroll by more than 150 pixels, or scrollTo would stop short and
    // the test would compare the wrong position.
    QVERIFY(Wykonaj(u"document.scrollingElement.scrollHeight > window.innerHeight + 150"_s).toBool());
    Wykonaj(u"window.scrollTo(0, 150)"_s);
    // The view learns of the scrolling with a delay, so the person is changed only once it knows
    // the new position.
    QTRY_COMPARE(strona->SwiadWB->page()->scrollPosition().y(), 150.0);
    WybierzOsobe(1);
    QCOMPARE(Wykonaj(u"pola['itemv1'].innerText"_s).toString(), u"Ala Nowak"_s);
    QTRY_COMPARE(Wykonaj(u"window.scrollY"_s).toInt(), 150);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc file has to be included after it.
TERVINA_TEST_MAIN_OKIEN(TestStronaDokumentu)
#include "tst_stronadokumentu.moc"

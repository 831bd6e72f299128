/*
 * Runs the program against an FTP server started by the test, and checks downloading from and
 * publishing to the schema library through its dialogs. init() starts the program; Uruchom()
 * starts the server and puts its address and accounts into the settings, so it has to come before
 * the library is opened. The library's call blocks while its dialog shows, so a test first arms a
 * handler with GdyPokaze() and then makes the call. Results are read from the server's folder, the
 * recorded messages, the temporary files and the schema windows. cleanup() waits until the server
 * has no open session.
 */
#include "kontrolkischematu.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "programtestowy.h"
#include "serwerftptestowy.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "schema/bibliotekaschematow.h"
#include "schema/schemat.h"
#include "schema/ui/bibliotekainternetowa.h"
#include "schema/ui/stronadodatki.h"
#include "schema/ui/tbazaform.h"
#include "schema/ui/tczekinform.h"
#include "schema/ui/tinternetform.h"
#include "schema/ui/tzgodaform.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QStringList Wpisy(const QListWidget* lista)
{
    QStringList wpisy;
    for (int i = 0; i < lista->count(); ++i)
        wpisy << lista->item(i)->text();
    return wpisy;
}

// A schema file as the library keeps it, with the authors in its INFO.
bool UmiescSchemat(const SerwerFtpTestowy& serwer, const QString& nazwa, const QString& autorzy)
{
    // The files go straight into the server's folder, not over FTP. Katalog() is joined to the
    // name as it is, so it must end in a separator. The description is written only when the
    // schema was saved.
    XmlDokument schemat = NowySchemat(QDate(2024, 9, 1));
    WezelInfo(schemat).Dziecko(u"AUTORZY"_s).UstawTekst(autorzy);
    const OpisBiblioteki opis { autorzy, u"2024-09-01"_s, u"2025-01-31"_s, u"Opis "_s + nazwa };
    return ZapiszDokument(schemat, serwer.Katalog() + nazwa)
        && ZapiszDokument(DokumentOpisu(opis), serwer.Katalog() + nazwa + RozszerzenieOpisu);
}

// Checks a rule of the window on the way: the consent button is off until the box is ticked. It
// has the shape GdyPokaze() wants, so tests pass it on as a handler.
void Zgoda(TZgodaFORM* okno)
{
    QVERIFY(!okno->TakBB->isEnabled());
    okno->ZgodaCB->setChecked(true);
    QVERIFY(okno->TakBB->isEnabled());
    okno->TakBB->click();
}

// Presses "Anuluj" of the transfer window once it shows a percentage.
void AnulujPoPostepie(TInternetFORM& okno)
{
    // Clicking OK blocks in the transfer, so the cancelling has to come from a timer set going
    // beforehand. It looks every 10 ms, since the moment the progress bar appears is not known
    // ahead.
    auto* zegar = new QTimer(&okno);
    QObject::connect(zegar, &QTimer::timeout, &okno, [&okno, zegar] {
        if (okno.CzekIn().isVisible() && okno.CzekIn().PostepPB->isVisible()) {
            // Deferred deletion, because this code is running in the timer's own signal.
            zegar->deleteLater();
            okno.CzekIn().Button1->click();
        }
    });
    zegar->start(10);
}

} // namespace

// QObject has to stay the first base, as moc requires with multiple inheritance.
class TestTInternetForm : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void warunki_data();
    void warunki();
    void pobranieOtwieraNowySchemat();
    void wrogieNazwyNaLiscie();
    void dlugiOpisPokazanyOdPoczatku();
    void zaDuzyOpisNiePobrany();
    void brakDostepu_data();
    void brakDostepu();
    void brakPlikowDoPobrania();
    void bladPobierania_data();
    void bladPobierania();
    void ponowneOtwarcieLaczyOdNowa();
    void publikacja();
    void publikacjaNazwaZajeta();
    void polskaNazwaWracaBezZmian_data();
    void polskaNazwaWracaBezZmian();
    void nieudanaPublikacjaPokazujeInfo_data();
    void nieudanaPublikacjaPokazujeInfo();

private:
    // Starts the server and points the settings at it.
    bool Uruchom(OpcjeSerweraFtp opcje = {});
    // The program keeps one such dialog, so the Drukowanie hook set in init() is still there when
    // a test opens the library by a command.
    TInternetFORM& Biblioteka() { return glowne->Dialogi().Dialog<TInternetFORM>(); }
    TBazaFORM* NowySchemat();

    std::unique_ptr<SerwerFtpTestowy> serwer;
    QStringList wydruki;
};

void TestTInternetForm::initTestCase() { UtworzPrototypyWezlow(); }

void TestTInternetForm::init()
{
    const auto rejestracja = [] {
        ZarejestrujOknoSchematu({}, nullptr);
        ZarejestrujBibliotekeInternetowa();
    };
    QVERIFY(UruchomProgram({ .rozmiar = { 1000, 700 }, .rejestracja = rejestracja }));
    wydruki.clear();
    // Printing is caught as text, so a test can compare the declaration and no printer is needed.
    Biblioteka().Drukowanie = [this](const QString& tekst) { wydruki << tekst; };
}

void TestTInternetForm::cleanup()
{
    // The order matters: the dialogs end first, the server is then still up to count its sessions,
    // and it goes last, after the program that talks to it. Tests without a server, such as
    // warunki(), skip the count.
    Dialogi().Zakoncz();
    // However the dialog ended, it let go of its connection, though the
    // dialog itself is kept for the next use.
    if (serwer)
        QTRY_COMPARE(serwer->OtwarteSesje(), 0);
    ZakonczProgram();
    serwer.reset();
}

bool TestTInternetForm::Uruchom(OpcjeSerweraFtp opcje)
{
    serwer = std::make_unique<SerwerFtpTestowy>(std::move(opcje));
    if (!serwer->Dziala()) {
        qWarning("%s", qPrintable(serwer->Blad()));
        return false;
    }
    Srodowisko& p = Program();
    p.SerwerBiblioteki = serwer->Serwer();
    p.KontoPobierania = serwer->Konto();
    p.KontoPublikacji = serwer->Konto();
    // These lines turn up in the printed declaration, joined by CRLF; publikacja() checks them
    // there.
    p.AdresPocztowy = { u"KORVEL Sp. z o.o."_s, u"ul. Polna 1"_s };
    return true;
}

// Hides the free function of the same name inside the class, which is why tests that need a bare
// document write ::NowySchemat(). This one goes through the command and takes the last window of
// the list; with no window, or one of another type, it returns null.
TBazaFORM* TestTInternetForm::NowySchemat()
{
    WybierzPolecenie(*glowne, "NowySchMI");
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    return okna.isEmpty() ? nullptr : dynamic_cast<TBazaFORM*>(okna.constLast());
}

void TestTInternetForm::warunki_data()
{
    // The number is cast to TrybZgody in the test: 0 asks for consent to publish, 1 to download.
    QTest::addColumn<int>("tryb");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<bool>("zgoda");
    QTest::newRow("publikacja, zgoda") << 0 << u"Prośba o opublikowanie"_s << true;
    QTest::newRow("pobieranie, zgoda") << 1 << u"Warunki pobierania"_s << true;
    QTest::newRow("pobieranie, bez zgody") << 1 << u"Warunki pobierania"_s << false;
}

void TestTInternetForm::warunki()
{
    QFETCH(int, tryb);
    QFETCH(QString, tytul);
    QFETCH(bool, zgoda);
    TZgodaFORM& okno = glowne->Dialogi().Dialog<TZgodaFORM>();
    // A box ticked at the last showing is unticked again.
    okno.ZgodaCB->setChecked(true);
    const bool wynik = ZDialogiem(
        okno,
        [&] {
            QCOMPARE(okno.windowTitle(), tytul);
            QVERIFY(!okno.TekstM->toPlainText().isEmpty());
            QVERIFY(okno.TekstM->isReadOnly());
            // Zgoda() begins by checking that TakBB is off, so it fails if the tick set above has
            // survived.
            if (zgoda)
                Zgoda(&okno);
            else
                okno.AdvGlowButton1->click();
        },
        [&] { return okno.PokazWarunki(TrybZgody(tryb)); });
    QCOMPARE(wynik, zgoda);
}

void TestTInternetForm::pobranieOtwieraNowySchemat()
{
    QVERIFY(Uruchom());
    QVERIFY(UmiescSchemat(*serwer, u"Klasa 1.schemat2"_s, u"Anna Nowak"_s));
    QVERIFY(UmiescSchemat(*serwer, u"Łąka.schemat2"_s, u"Jan Kowalski"_s));
    // Neither is a description of the library.
    QVERIFY(serwer->Umiesc(u"INNY.SCHEMAT2.OPIS"_s, "x"));
    QVERIFY(serwer->Umiesc(u"notatka.txt"_s, "x"));

    GdyPokaze<TInternetFORM>([this](TInternetFORM* okno) {
        QCOMPARE(okno->windowTitle(), u"Wybór pliku do pobrania"_s);
        QCOMPARE(okno->InformacjeGB->title(), u"Informacje o wskazanym pliku"_s);
        // INNY.SCHEMAT2.OPIS has the right extension but in capitals, so its absence shows that
        // the extension is matched by case.
        QCOMPARE(Wpisy(okno->PlikiLB), QStringList({ u"Klasa 1.schemat2"_s, u"Łąka.schemat2"_s }));
        QVERIFY(!okno->DrukujBB->isEnabled());
        QVERIFY(!okno->PlikE->isEnabled());
        QVERIFY(okno->AutorzyM->isReadOnly());

        // Choosing a row fetches the description at once and fills the fields from it. No
        // PlikTymczasowy2 may be left behind by that, as the last check of this block shows.
        okno->PlikiLB->setCurrentRow(1);
        QCOMPARE(okno->PlikE->text(), u"Łąka.schemat2"_s);
        QCOMPARE(okno->AutorzyM->toPlainText(), u"Jan Kowalski"_s);
        QCOMPARE(okno->DataU->text(), u"2024-09-01"_s);
        QCOMPARE(okno->DataM->text(), u"2025-01-31"_s);
        QCOMPARE(okno->OpisM->toPlainText(), u"Opis Łąka.schemat2"_s);
        QVERIFY(okno->OkBB->isEnabled());
        QVERIFY(!QFile::exists(Program().PlikTymczasowy2));

        // OK asks for consent and the save dialog follows from it, so both handlers have to be
        // armed before the click.
        GdyPokaze<TZgodaFORM>(Zgoda);
        // The main window offers to save the new schema under its name.
        GdyPokaze<QFileDialog>([](QFileDialog* zapis) {
            QCOMPARE(zapis->selectedFiles().value(0).section(u'/', -1), u"Łąka.schemat2"_s);
            zapis->reject();
        });
        okno->OkBB->click();
        QVERIFY(!okno->isVisible());
    });
    WybierzPolecenie(*glowne, "InternetPobierzMI");

    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    QCOMPARE(okna.size(), 1);
    auto* schemat = dynamic_cast<TBazaFORM*>(okna.constFirst());
    QVERIFY(schemat);
    // The file dialog was turned down, so the schema is open but unsaved: no path, the default
    // title and a change to save.
    QCOMPARE(schemat->windowTitle(), u"bez nazwy"_s);
    QVERIFY(schemat->Stan().SciezkaPliku.isEmpty());
    QVERIFY(schemat->Stan().Zmieniony());
    QCOMPARE(Kontrolki(schemat).AutorzyM()->toPlainText(), u"Jan Kowalski"_s);
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
}

void TestTInternetForm::wrogieNazwyNaLiscie()
{
    // The listing comes from the server as it stands. An entry whose
    // description is not there closes the dialog without a word.
    QVERIFY(
        Uruchom({ .lista = QByteArray("../gora.schemat2.opis\r\nkatalog\\plik.schemat2.opis\r\n"
                                      "..schemat2.opis\r\nzly\x01.schemat2.opis\r\n\x1b[2J.schemat2.opis\r\n"
                                      "\x98\x90.schemat2.opis\r\nbrak.schemat2.opis\r\n") }));
    GdyPokaze<TInternetFORM>([](TInternetFORM* okno) {
        // Only "brak" is a plain file name. The others hold a path separator, begin with dots,
        // hold a control character, or have before the extension the bytes 0x98 0x90, which are
        // not valid UTF-8 and stand for no letter in windows-1250.
        QCOMPARE(Wpisy(okno->PlikiLB), QStringList { u"brak.schemat2"_s });
        okno->PlikiLB->setCurrentRow(0);
        QVERIFY(!okno->isVisible());
    });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
}

// Anyone may publish: a description of one line of 2 MB, a few kilobytes
// on the wire, shows its beginning.
void TestTInternetForm::dlugiOpisPokazanyOdPoczatku()
{
    QVERIFY(Uruchom());
    QVERIFY(serwer->Umiesc(u"dlugi.schemat2"_s, "x"));
    const QString plikOpisu = serwer->Katalog() + u"dlugi.schemat2"_s + RozszerzenieOpisu;
    // One repeated letter packs very well, so a 2 MB line in each of the four fields must still
    // fit in under 32 KB on disk. The cut is therefore in what is shown, not in what is fetched.
    const QString linia(2 * 1024 * 1024, u'x');
    QVERIFY(ZapiszDokument(DokumentOpisu({ linia, linia, linia, linia }), plikOpisu));
    QVERIFY(QFileInfo(plikOpisu).size() < 32 * 1024);
    GdyPokaze<TInternetFORM>([](TInternetFORM* okno) {
        okno->PlikiLB->setCurrentRow(0);
        const QString poczatek = QString(NajwiecejZnakowOpisu, u'x') + u"..."_s;
        QCOMPARE(okno->OpisM->toPlainText(), poczatek);
        QCOMPARE(okno->AutorzyM->toPlainText(), poczatek);
        QCOMPARE(okno->DataU->text(), poczatek);
        QCOMPARE(okno->DataM->text(), poczatek);
        QVERIFY(okno->OkBB->isEnabled());
        QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
        okno->AnulujBB->click();
    });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
}

// A description longer on the wire than any description is given up as
// soon as its bytes pass the limit, as a description that is not there.
void TestTInternetForm::zaDuzyOpisNiePobrany()
{
    QVERIFY(Uruchom());
    QVERIFY(serwer->Umiesc(u"duzy.schemat2"_s, "x"));
    // The fixed seed makes the same noise in every run. Random letters hardly pack: at about 4.7
    // bits each, 300000 of them take some 176000 bytes, and the check below makes sure that the
    // file is over twice the limit.
    QRandomGenerator losowe(43);
    QString szum;
    for (int i = 0; i < 300000; ++i)
        szum += QChar(u'a' + char16_t(losowe.bounded(26)));
    const QString plikOpisu = serwer->Katalog() + u"duzy.schemat2"_s + RozszerzenieOpisu;
    QVERIFY(ZapiszDokument(DokumentOpisu({ u"A"_s, {}, {}, szum }), plikOpisu));
    QVERIFY(QFileInfo(plikOpisu).size() > 2 * NajwiekszyPlikOpisu);
    GdyPokaze<TInternetFORM>([](TInternetFORM* okno) {
        okno->PlikiLB->setCurrentRow(0);
        QVERIFY(!okno->isVisible());
        QVERIFY(okno->OpisM->toPlainText().isEmpty());
    });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
}

void TestTInternetForm::brakDostepu_data()
{
    // The second line tells the author what to mend.
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<QString>("przyczyna");
    QTest::newRow("złe hasło") << u"haslo"_s << u"Serwer odrzucił nazwę użytkownika lub hasło."_s;
    QTest::newRow("nikt nie słucha")
        << u"port"_s << u"Serwer nie przyjmuje połączeń: nie działa albo podano zły adres lub port."_s;
    QTest::newRow("brak serwera w ustawieniach")
        << u"brak"_s << u"W ustawieniach programu nie podano adresu serwera."_s;
    QTest::newRow("certyfikat niezaufany")
        << u"certyfikat"_s << u"Certyfikat serwera nie został uznany za zaufany."_s;
    QTest::newRow("serwer bez szyfrowania")
        << u"bez TLS"_s << u"Nie udało się nawiązać z serwerem połączenia szyfrowanego."_s;
}

void TestTInternetForm::brakDostepu()
{
    QFETCH(QString, rodzaj);
    QFETCH(QString, przyczyna);
    // The server speaks TLS only in the certificate case. In "bez TLS" the program asks for
    // encryption that this server does not offer; in "certyfikat" the last branch empties the list
    // of trusted certificates.
    QVERIFY(Uruchom({ .tls = rodzaj == u"certyfikat"_s }));
    QVERIFY(UmiescSchemat(*serwer, u"a.schemat2"_s, u"A"_s));
    // The settings are spoiled only now, because Uruchom() would overwrite them.
    Srodowisko& p = Program();
    if (rodzaj == u"haslo"_s)
        p.KontoPobierania.haslo = u"zle"_s;
    else if (rodzaj == u"port"_s)
        p.SerwerBiblioteki.port = 1;
    else if (rodzaj == u"brak"_s)
        p.SerwerBiblioteki = SerwerFtp();
    else if (rodzaj == u"bez TLS"_s)
        p.SerwerBiblioteki.szyfrowanie = true;
    else
        p.SerwerBiblioteki.certyfikaty.clear();
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    const QStringList bledy = komunikaty->WezBledy();
    QCOMPARE(bledy, QStringList { u"Brak dostępu do serwera!\r\n"_s + przyczyna });
    // Nor the account nor its password is ever part of it.
    QVERIFY(!bledy.constFirst().contains(serwer->Konto().uzytkownik));
    QVERIFY(!bledy.constFirst().contains(serwer->Konto().haslo));
}

void TestTInternetForm::brakPlikowDoPobrania()
{
    QVERIFY(Uruchom());
    // A schema without a description is not offered, so there is nothing to list and the library
    // returns with a message alone; no handler is armed here.
    QVERIFY(serwer->Umiesc(u"a.schemat2"_s, "bez opisu"));
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Brak plików do pobrania."_s });
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestTInternetForm::bladPobierania_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::newRow("serwer zrywa połączenie") << u"zerwane"_s;
    QTest::newRow("plik zniknął") << u"brak"_s;
    QTest::newRow("anulowanie") << u"anulowanie"_s;
}

void TestTInternetForm::bladPobierania()
{
    QFETCH(QString, rodzaj);
    // At 200000 bytes a second the 3000000 bytes below need about 15 seconds, time enough to
    // cancel. The name "zerwany" is used only in the case where the connection is to break.
    QVERIFY(Uruchom({ .bajtowNaSekunde = 200000, .zerwij = u"zerwany"_s }));
    const QString nazwa = rodzaj == u"zerwane"_s ? u"zerwany.schemat2"_s : u"duzy.schemat2"_s;
    // UmiescSchemat() is called for the description: the schema file it writes is replaced just
    // below.
    QVERIFY(UmiescSchemat(*serwer, nazwa, u"A"_s));
    // Big enough to be under way for a while.
    QVERIFY(serwer->Umiesc(nazwa, QByteArray(3000000, 'x')));
    GdyPokaze<TInternetFORM>([&](TInternetFORM* okno) {
        okno->PlikiLB->setCurrentRow(0);
        // Removed only after the description was read, so the list still offers a file that the
        // server no longer has.
        if (rodzaj == u"brak"_s)
            QVERIFY(QFile::remove(serwer->Katalog() + nazwa));
        if (rodzaj == u"anulowanie"_s)
            AnulujPoPostepie(*okno);
        GdyPokaze<TZgodaFORM>(Zgoda);
        okno->OkBB->click();
        QVERIFY(!okno->isVisible());
        QVERIFY(!okno->CzekIn().isVisible());
    });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    // Cancelling is reported like a failure, with the same message.
    QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Błąd transmisji!"_s });
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
}

void TestTInternetForm::ponowneOtwarcieLaczyOdNowa()
{
    QVERIFY(Uruchom());
    QVERIFY(UmiescSchemat(*serwer, u"a.schemat2"_s, u"A"_s));
    GdyPokaze<TInternetFORM>([](TInternetFORM* okno) { okno->AnulujBB->click(); });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    // The second opening must fetch the list again, or this file, added after the first one was
    // cancelled, would be absent.
    QVERIFY(UmiescSchemat(*serwer, u"b.schemat2"_s, u"B"_s));
    GdyPokaze<TInternetFORM>([](TInternetFORM* okno) {
        QCOMPARE(Wpisy(okno->PlikiLB), QStringList({ u"a.schemat2"_s, u"b.schemat2"_s }));
        // The fields of the last opening are gone.
        QVERIFY(okno->PlikE->text().isEmpty());
        // Closing the window counts as cancelling: no name comes back.
        okno->close();
    });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestTInternetForm::publikacja()
{
    QVERIFY(Uruchom());
    TBazaFORM* schemat = NowySchemat();
    QVERIFY(schemat);
    Kontrolki(schemat).AutorzyM()->setPlainText(u"Anna Nowak"_s);
    // Consent to publishing is asked for by the command and not by PobierzLubOpublikuj(), so tests
    // that call the latter directly arm no handler for it.
    GdyPokaze<TZgodaFORM>(Zgoda);
    GdyPokaze<TInternetFORM>([this](TInternetFORM* okno) {
        QCOMPARE(okno->windowTitle(), u"Wybór nazwy publikowanego pliku"_s);
        QCOMPARE(okno->InformacjeGB->title(), u"Informacje o publikowanym pliku"_s);
        QVERIFY(okno->PlikE->text().isEmpty());
        QCOMPARE(okno->AutorzyM->toPlainText(), u"Anna Nowak"_s);
        QVERIFY(!okno->OkBB->isEnabled());
        QVERIFY(!okno->AutorzyM->isReadOnly());

        // The declaration needs a name, a description and the authors.
        okno->AutorzyM->clear();
        // Each of the first three clicks on DrukujBB stops at something still lacking: the name,
        // then the description, then the authors. The first is an error and the other two are
        // information, as the lists after the command show.
        okno->DrukujBB->click();
        okno->PlikE->setText(u"Klasa/1"_s);
        okno->DrukujBB->click();
        okno->OpisM->setPlainText(u"Dla <klasy> 1"_s);
        okno->DrukujBB->click();
        QVERIFY(wydruki.isEmpty());
        QVERIFY(!okno->OkBB->isEnabled());
        okno->AutorzyM->setPlainText(u"Anna Nowak\nJan Kowalski"_s);
        okno->DrukujBB->click();
        QCOMPARE(wydruki.size(), 1);
        QVERIFY(wydruki.constFirst().contains(u"<B>Klasa/1</B>"_s));
        // The text goes into HTML, so the angle brackets have to be escaped, while the line break
        // typed between the authors stays a bare LF.
        QVERIFY(wydruki.constFirst().contains(u"Dla &lt;klasy&gt; 1\r\nAnna Nowak\nJan Kowalski"_s));
        QVERIFY(wydruki.constFirst().contains(u"KORVEL Sp. z o.o.\r\nul. Polna 1"_s));
        QVERIFY(okno->OkBB->isEnabled());

        // The slash goes, then the extension comes, each with the dialog
        // left open; the third OK sends.
        okno->OkBB->click();
        QCOMPARE(okno->PlikE->text(), u"Klasa1"_s);
        QVERIFY(okno->isVisible());
        okno->OkBB->click();
        QCOMPARE(okno->PlikE->text(), u"Klasa1.schemat2"_s);
        QVERIFY(okno->isVisible());
        QVERIFY(okno->OkBB->isEnabled());
        okno->OkBB->click();
        QVERIFY(!okno->isVisible());
    });
    WybierzPolecenie(*glowne, "InternetOpublikujMI");

    QCOMPARE(komunikaty->WezBledy(), QStringList({ u"Należy określić nazwę pliku!"_s }));
    QCOMPARE(komunikaty->WezInformacje(),
        QStringList({ u"Należy opisać plik!"_s, u"Należy podać informacje o autorach!"_s }));
    // Read back from the server's folder, so this checks what arrived and not what the window
    // holds.
    XmlDokument wyslany;
    QVERIFY(WczytajSchemat(serwer->Katalog() + u"Klasa1.schemat2"_s, wyslany));
    QCOMPARE(WezelInfo(wyslany).Dziecko(u"AUTORZY"_s).Tekst(), u"Anna Nowak\nJan Kowalski"_s);
    QCOMPARE(WezelInfo(wyslany).Dziecko(u"KOMENTARZ"_s).Tekst(), u"Dla <klasy> 1"_s);
    XmlDokument opis;
    bool poprzednia = false;
    QVERIFY(WczytajDokument(opis, serwer->Katalog() + u"Klasa1.schemat2.opis"_s, poprzednia));
    QCOMPARE(CzytajOpis(opis)->autorzy, u"Anna Nowak\nJan Kowalski"_s);
    // The expected date is derived from the window's document, since the test fixes no date for a
    // schema made by the command.
    QCOMPARE(CzytajOpis(opis)->dataU, OpisDoPublikacji(schemat->Stan().DokumentSchematu).dataU);
    // The window shows what was published and has it to save.
    QCOMPARE(Kontrolki(schemat).AutorzyM()->toPlainText(), u"Anna Nowak\nJan Kowalski"_s);
    QCOMPARE(Kontrolki(schemat).KomentarzM()->toPlainText(), u"Dla <klasy> 1"_s);
    QVERIFY(schemat->Stan().Zmieniony());
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy3));
}

void TestTInternetForm::publikacjaNazwaZajeta()
{
    QVERIFY(Uruchom());
    QVERIFY(UmiescSchemat(*serwer, u"Zajety.schemat2"_s, u"A"_s));
    XmlDokument dokument = ::NowySchemat(QDate(2024, 9, 1));
    GdyPokaze<TInternetFORM>([](TInternetFORM* okno) {
        // The name given to the call is filled in. It differs from the file on the server only in
        // case and still counts as taken.
        QCOMPARE(okno->PlikE->text(), u"zajety.SCHEMAT2"_s);
        // The list only shows the names taken.
        okno->PlikiLB->setCurrentRow(0);
        QVERIFY(okno->PlikiLB->selectedItems().isEmpty());
        QVERIFY(okno->PlikE->text() == u"zajety.SCHEMAT2"_s);
        okno->AutorzyM->setPlainText(u"A"_s);
        okno->OpisM->setPlainText(u"B"_s);
        okno->DrukujBB->click();
        // "Inny" passes the printing, and OK then only adds the extension and leaves the dialog
        // open. Changing the name to a taken one after that shows that OK checks it again.
        okno->PlikE->setText(u"Inny"_s);
        okno->DrukujBB->click();
        okno->OkBB->click();
        okno->PlikE->setText(u"ZAJETY.schemat2"_s);
        okno->OkBB->click();
        QVERIFY(okno->isVisible());
        okno->AnulujBB->click();
    });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Publikacja, u"zajety.SCHEMAT2"_s, &dokument),
        std::nullopt);
    const QString zajeta = u"Plik o wybranej nazwie już istnieje na serwerze!"_s;
    // One error comes from printing under the first name, one from OK under the last.
    QCOMPARE(komunikaty->WezBledy(), QStringList({ zajeta, zajeta }));
    QCOMPARE(QDir(serwer->Katalog()).entryList(QDir::Files),
        QStringList({ u"Zajety.schemat2"_s, u"Zajety.schemat2.opis"_s }));
}

void TestTInternetForm::polskaNazwaWracaBezZmian_data()
{
    QTest::addColumn<bool>("utf8");
    QTest::newRow("serwer w UTF-8") << true;
    QTest::newRow("serwer w windows-1250") << false;
}

void TestTInternetForm::polskaNazwaWracaBezZmian()
{
    // Published with its Polish letters, the name is the server's file and
    // comes back in the list as it went, whichever the server speaks.
    QFETCH(bool, utf8);
    QVERIFY(Uruchom({ .nazwy = utf8 ? OpcjeSerweraFtp::Nazwy::Utf8 : OpcjeSerweraFtp::Nazwy::Cp1250 }));
    const QString nazwa = u"Schemat próbny ŻÓŁĆ.schemat2"_s;
    XmlDokument dokument = ::NowySchemat(QDate(2024, 9, 1));
    GdyPokaze<TInternetFORM>([](TInternetFORM* okno) {
        okno->AutorzyM->setPlainText(u"A"_s);
        okno->OpisM->setPlainText(u"B"_s);
        okno->DrukujBB->click();
        // The name already has its extension and no slash, so the first OK sends it.
        okno->OkBB->click();
        QVERIFY(!okno->isVisible());
    });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Publikacja, nazwa, &dokument), nazwa);
    QCOMPARE(QDir(serwer->Katalog()).entryList(QDir::Files), QStringList({ nazwa, nazwa + u".opis"_s }));

    QStringList lista;
    GdyPokaze<TInternetFORM>([&lista](TInternetFORM* okno) {
        // Collected here and compared after the call, so that a failed comparison ends the test
        // itself and cannot skip the click on AnulujBB.
        lista = Wpisy(okno->PlikiLB);
        okno->AnulujBB->click();
    });
    QCOMPARE(Biblioteka().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie), std::nullopt);
    QCOMPARE(lista, QStringList { nazwa });
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
}

void TestTInternetForm::nieudanaPublikacjaPokazujeInfo_data()
{
    QTest::addColumn<bool>("anuluj");
    QTest::newRow("serwer odmawia zapisu") << false;
    QTest::newRow("anulowanie wysyłania") << true;
}

void TestTInternetForm::nieudanaPublikacjaPokazujeInfo()
{
    QFETCH(bool, anuluj);
    // The server answers the upload late, so it is under way while
    // "Anuluj" is pressed.
    QVERIFY(Uruchom({ .zwlekaj = anuluj ? u"nowy"_s : QString(), .tylkoOdczyt = !anuluj }));
    TBazaFORM* schemat = NowySchemat();
    QVERIFY(schemat);
    // Unchanged now, so the change found at the end comes from the publishing.
    QVERIFY(!schemat->Stan().Zmieniony());
    GdyPokaze<TZgodaFORM>(Zgoda);
    GdyPokaze<TInternetFORM>([anuluj](TInternetFORM* okno) {
        okno->PlikE->setText(u"nowy.schemat2"_s);
        okno->AutorzyM->setPlainText(u"Nowi autorzy"_s);
        okno->OpisM->setPlainText(u"Nowy opis"_s);
        okno->DrukujBB->click();
        if (anuluj)
            AnulujPoPostepie(*okno);
        okno->OkBB->click();
        QVERIFY(!okno->isVisible());
    });
    WybierzPolecenie(*glowne, "InternetOpublikujMI");
    QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Błąd transmisji!"_s });
    // INFO took the texts before the upload: the window shows them and
    // knows it has a change to save.
    QCOMPARE(Kontrolki(schemat).AutorzyM()->toPlainText(), u"Nowi autorzy"_s);
    QCOMPARE(Kontrolki(schemat).KomentarzM()->toPlainText(), u"Nowy opis"_s);
    QVERIFY(schemat->Stan().Zmieniony());
    // A schema that did not get through must leave no description behind, or the list would offer
    // a file that is not there.
    QVERIFY(!QFile::exists(serwer->Katalog() + u"nowy.schemat2.opis"_s));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
}

TERVINA_TEST_MAIN_OKIEN(TestTInternetForm)
#include "tst_tinternetform.moc"

/*
 * Drives the password dialogs and the reading of protected files from Qt Test, with scripted steps
 * in place of a user. A test queues steps for the dialogs it expects, then makes the blocking call
 * through Przeprowadz, where the steps fill fields and click buttons, and afterwards checks the
 * result and the messages caught on the way. The dialogs and the password source are built once
 * and shared by the tests, so a test that changes their lasting state has to put it back.
 * Messages, wait texts and the recovery address start afresh for each test.
 */
#include "oknatestowe.h"
#include "serwerhttp.h"

#include "core/pliki/haslo.h"
#include "core/pliki/kontenery.h"
#include "core/pliki/szyfr.h"
#include "core/program/srodowisko.h"
#include "core/ui/haslo/thaslo1form.h"
#include "core/ui/haslo/thaslo2form.h"
#include "core/ui/haslo/thaslo3form.h"
#include "core/ui/haslo/zrodlohaslaokna.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/wspolne/czekaj.h"
#include "core/xml/xml.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <functional>

namespace {

// Expected once for each refused password or code, so the tests compare how often it came as well
// as its text.
const QString zleHaslo = QStringLiteral("Hasło nieprawidłowe lub plik uszkodzony!");

// Builds a new document on each call, so the copy a test compares with is not the one it wrote to
// the file.
XmlDokument Grupa()
{
    XmlDokument d;
    d.WczytajBajty(
        "<GRUPA NAZWA=\"Klasa 2a\"><OSOBY MID=\"1\"><OSO ID=\"1\" IMIE=\"Zofia\"/></OSOBY></GRUPA>");
    return d;
}

// The recovery block as the file holds it, found through the two lengths.
QByteArray BlokZPliku(const QString& sciezka)
{
    // A file that cannot be opened gives an empty block, which the caller's check for 256 bytes
    // then reports.
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    const QByteArray dane = plik.readAll();
    // Two little-endian lengths stand at offsets 10 and 14, so the data begins at 18: first l1
    // bytes, then the l2 bytes wanted here. With l1 = 100 and l2 = 256 the block is bytes 118 to
    // 373. The file must hold at least 18 bytes.
    const qint32 l1 = qFromLittleEndian<qint32>(dane.constData() + 10);
    const qint32 l2 = qFromLittleEndian<qint32>(dane.constData() + 14);
    return dane.mid(18 + l1, l2);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each one. The password dialogs outlive the single test, so what one test leaves in them is what
// the next one finds.
class TestHasloOkna : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void tytulyIEtykiety();
    void hasloPlikuOdmowyIFokus();
    void hasloPlikuPoleZapisuPamietane();
    void hasloPlikuAnulowane();
    void podajKluczBezPrzycinania();
    void podajKluczAnulowany();
    void odzyskajDostep();
    void plikChronionyOtwieraHaslo();
    void plikChronionyAnulowany();
    void plikChronionyOtwieraKodOdblokowujacy();
    void bezZrodlaHaslaAnulowane();

private:
    void Przeprowadz(const std::function<void()>& wywolanie);

    // Replaced before every test, so the message counts in one test never include those of
    // another.
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    QStringList teksty; // of the wait window
    SterowanieDialogami* scenariusz = &Dialogi();
    std::unique_ptr<DialogiProgramu> dialogi;
    // Built on *dialogi and therefore declared after it: members are destroyed in reverse order,
    // so the source goes before the dialogs it refers to.
    std::unique_ptr<ZrodloHaslaOkna> zrodlo;
    // Borrowed from dialogi, as is haslo2; both pointers are valid only until dialogi is reset.
    THaslo1Form* haslo1 = nullptr;
    THaslo2Form* haslo2 = nullptr;
    // The directory is removed together with the test object. The tests share it, so each one that
    // saves a file uses its own file name.
    QTemporaryDir katalog;
};

void TestHasloOkna::initTestCase()
{
    // A failed check in initTestCase() makes Qt Test skip the test functions, so none of them runs
    // without the crypto set up.
    QVERIFY(InicjujKrypto());
    // A proxy set in the environment could divert the requests meant for the HTTP server that the
    // tests start themselves.
    for (const char* zmienna : { "http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" })
        qunsetenv(zmienna);
    // Collects the wait texts so that a test can compare them. The lambda holds this, so
    // cleanupTestCase() has to take it out again before the object goes.
    UstawPokazCzekaj([this](const QString& tekst) { teksty << tekst; });
    dialogi = std::make_unique<DialogiProgramu>(nullptr);
    haslo1 = &dialogi->Dialog<THaslo1Form>();
    haslo2 = &dialogi->Dialog<THaslo2Form>();
    zrodlo = std::make_unique<ZrodloHaslaOkna>(*dialogi);
}

void TestHasloOkna::cleanupTestCase()
{
    // The source goes first because it was built on the dialogs released below.
    zrodlo.reset();
    UstawPokazCzekaj(nullptr);
    dialogi.reset();
}

void TestHasloOkna::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    teksty.clear();
    // A test's server lives only as long as the test, so its address must not carry over to the
    // next one.
    Program().AdresOdzyskiwania.clear();
}

void TestHasloOkna::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the scenario is ended and the message
    // catcher dropped however the test left.
    scenariusz->Zakoncz();
    komunikaty.reset();
}

// Runs the call with the steps queued so far and checks that every step ran
// and no other dialog came up.
void TestHasloOkna::Przeprowadz(const std::function<void()>& wywolanie)
{
    wywolanie();
    // A failing QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test goes on with its own checks. In the same way a failed check inside a queued step leaves
    // just that step, before its remaining clicks.
    QVERIFY(scenariusz->Wykonane());
}

void TestHasloOkna::tytulyIEtykiety()
{
    // Takes only direct children, in child order, so the expected lists depend on the order in
    // which the form creates its labels. Labels inside nested widgets are not seen.
    const auto etykiety = [](const QWidget* okno) {
        QStringList teksty;
        for (const QLabel* l : okno->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            teksty << l->text();
        return teksty;
    };
    QCOMPARE(haslo1->windowTitle(), QStringLiteral("Hasło dostępu do pliku"));
    QCOMPARE(etykiety(haslo1),
        (QStringList { QStringLiteral("Hasło:"), QStringLiteral("Powtórzone hasło:"),
            QStringLiteral("Adres e-mail do ewentualnego odzyskania hasła:") }));
    QCOMPARE(haslo1->ZapisCB->text(), QStringLiteral("Zapisz plik po ustaleniu hasła"));
    QCOMPARE(haslo2->windowTitle(), QStringLiteral("Plik zabezpieczony hasłem"));
    QVERIFY(haslo2->NiePamietamL->text().contains(QStringLiteral(">Nie pamiętam hasła</a>")));
    QCOMPARE(haslo2->NiePamietamL->cursor().shape(), Qt::PointingHandCursor);
    THaslo3Form* odzyskiwanie = haslo2->Odzyskiwanie;
    QCOMPARE(odzyskiwanie->windowTitle(), QStringLiteral("Odzyskiwanie dostępu do pliku po utracie hasła"));
    QCOMPARE(etykiety(odzyskiwanie),
        (QStringList { QStringLiteral("Adres e-mail do przesłania kodu odblokowującego:"),
            QStringLiteral("Wklej kod odblokowujący otrzymany w e-mailu:") }));
    QCOMPARE(odzyskiwanie->WyslijB->text(), QStringLiteral("Wyślij"));
    for (const QPushButton* ok : { haslo1->OkBB, haslo2->OkBB, odzyskiwanie->OkBB })
        QCOMPARE(ok->toolTip(), QStringLiteral("Ok"));
    for (const QPushButton* anuluj : { haslo1->AnulujBB, haslo2->AnulujBB, odzyskiwanie->AnulujBB })
        QCOMPARE(anuluj->toolTip(), QStringLiteral("Anuluj"));
}

void TestHasloOkna::hasloPlikuOdmowyIFokus()
{
    THaslo1Form* d = haslo1;
    // Three clicks on OK in one opening of the dialog: "Tajne1" against "tajne1" is refused
    // because case counts, the missing e-mail is refused next, and the third click closes the
    // dialog. After each refusal the focus must be in the field to correct.
    scenariusz->Dodaj(d, [&] {
        QCOMPARE(d->focusWidget(), d->Haslo1E);
        QCOMPARE(d->EMailE->text(), QStringLiteral("stary@example.org"));
        d->Haslo1E->setText(QStringLiteral("Tajne1"));
        d->Haslo2E->setText(QStringLiteral("tajne1"));
        d->EMailE->setText(QString());
        d->OkBB->click();
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), d->Haslo2E);
        // The blank at the end is cut on OK and the field rewritten, so the two passwords now
        // match and the check moves on to the empty e-mail.
        d->Haslo2E->setText(QStringLiteral("Tajne1 "));
        d->OkBB->click();
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), d->EMailE);
        QCOMPARE(d->Haslo2E->text(), QStringLiteral("Tajne1"));
        d->EMailE->setText(QStringLiteral(" nowy@example.org "));
        d->OkBB->click();
        QVERIFY(!d->isVisible());
    });
    std::optional<HasloPliku> wynik;
    Przeprowadz([&] { wynik = d->PodajHasloPliku(QStringLiteral("stary@example.org")); });
    QVERIFY(wynik);
    QCOMPARE(wynik->haslo, QStringLiteral("Tajne1"));
    QCOMPARE(wynik->email, QStringLiteral("nowy@example.org"));
    QVERIFY(wynik->zapisz);
    // Exactly two messages in this order: the passwords are compared before the e-mail is looked
    // at, and the accepted third click adds none.
    QCOMPARE(komunikaty->WezInformacje(),
        (QStringList { QStringLiteral("Hasła w dwóch polach muszą być identyczne!"),
            QStringLiteral("Adres e-mail jest niezbędny do ewentualnego odszyfrowania pliku przy "
                           "zagubieniu hasła!") }));
    QVERIFY(d->Haslo1E->text().isEmpty()); // no copy of the password stays behind
    QCOMPARE(d->Haslo1E->echoMode(), QLineEdit::Password);
    QCOMPARE(d->Haslo2E->echoMode(), QLineEdit::Password);
}

void TestHasloOkna::hasloPlikuPoleZapisuPamietane()
{
    THaslo1Form* d = haslo1;
    // Returns a step that runs later, after wpisz itself has returned, so d and odznacz are
    // captured by value.
    auto wpisz = [d](bool odznacz) {
        return [d, odznacz] {
            QVERIFY(d->Haslo1E->text().isEmpty());
            QVERIFY(d->Haslo2E->text().isEmpty());
            if (odznacz)
                d->ZapisCB->setChecked(false);
            d->Haslo1E->setText(QStringLiteral("x"));
            d->Haslo2E->setText(QStringLiteral("x"));
            d->OkBB->click();
        };
    };
    QVERIFY(d->ZapisCB->isChecked());
    // Both steps are queued before either call. The first call unticks the box and the second
    // leaves it alone, so a false zapisz in both results shows that the box keeps its state
    // between openings while the password fields are emptied.
    scenariusz->Dodaj(d, wpisz(true));
    scenariusz->Dodaj(d, wpisz(false));
    std::optional<HasloPliku> pierwszy;
    std::optional<HasloPliku> drugi;
    Przeprowadz([&] {
        pierwszy = d->PodajHasloPliku(QStringLiteral("a@b.example"));
        drugi = d->PodajHasloPliku(QStringLiteral("a@b.example"));
    });
    QVERIFY(pierwszy && drugi);
    QVERIFY(!pierwszy->zapisz);
    QVERIFY(!drugi->zapisz);
    // The form is shared, and this test itself starts by expecting the box ticked.
    d->ZapisCB->setChecked(true);
}

void TestHasloOkna::hasloPlikuAnulowane()
{
    THaslo1Form* d = haslo1;
    scenariusz->Dodaj(d, [d] {
        // The input would be accepted by OK, so an empty result can only come from cancelling.
        d->Haslo1E->setText(QStringLiteral("x"));
        d->Haslo2E->setText(QStringLiteral("x"));
        d->AnulujBB->click();
    });
    // Starts with a value, so the check for an empty result fails if the call leaves it untouched.
    std::optional<HasloPliku> wynik = HasloPliku {};
    Przeprowadz([&] { wynik = d->PodajHasloPliku(QStringLiteral("a@b.example")); });
    QVERIFY(!wynik);
    QVERIFY(d->Haslo1E->text().isEmpty());
}

void TestHasloOkna::podajKluczBezPrzycinania()
{
    THaslo2Form* d = haslo2;
    scenariusz->Dodaj(d, [d] {
        QCOMPARE(d->focusWidget(), d->HasloE);
        QCOMPARE(d->HasloE->echoMode(), QLineEdit::Password);
        // The blank at the end must survive: the key expected below is computed from "Tajne1 "
        // with it. The form that sets a password trims its fields, this one does not.
        QTest::keyClicks(d->HasloE, QStringLiteral("Tajne1 "));
        d->OkBB->click();
    });
    std::optional<QString> klucz;
    // The empty block and path are enough here, as the step never opens the recovery dialog that
    // would use them.
    Przeprowadz([&] { klucz = d->PodajKlucz(QStringLiteral("a@b.example"), QByteArray(), QString()); });
    QVERIFY(klucz);
    QString oczekiwany;
    QVERIFY(KluczHasla(QStringLiteral("Tajne1 "), oczekiwany));
    QCOMPARE(*klucz, oczekiwany);
    QVERIFY(d->HasloE->text().isEmpty());
}

void TestHasloOkna::podajKluczAnulowany()
{
    THaslo2Form* d = haslo2;
    scenariusz->Dodaj(d, [d] {
        d->HasloE->setText(QStringLiteral("Tajne1"));
        d->AnulujBB->click();
    });
    // Holds a string beforehand, so that only a real empty result from the call passes the check.
    std::optional<QString> klucz = QString();
    Przeprowadz([&] { klucz = d->PodajKlucz(QStringLiteral("a@b.example"), QByteArray(), QString()); });
    QVERIFY(!klucz);
}

void TestHasloOkna::odzyskajDostep()
{
    SerwerHttp serwer(SerwerHttp::Odpowiedz(200, SerwerHttp::OdpowiedzOdzyskiwania()));
    Program().AdresOdzyskiwania = serwer.Adres();
    THaslo3Form d;
    const QString kodZPoczty = QStringLiteral("qZk+NkcGgWq6PiVxeFDCbJzQ2J0AAA==");
    // One opening covers three cases: OK with an empty code is refused and the dialog stays,
    // sending the request keeps it open as well, and OK with a pasted code closes it.
    scenariusz->Dodaj(&d, [&] {
        QCOMPARE(d.focusWidget(), d.KodWeE);
        QVERIFY(d.EMailE->isReadOnly());
        QCOMPARE(d.EMailE->text(), QStringLiteral("ania@example.org"));
        QVERIFY(d.KodWeE->text().isEmpty());
        d.OkBB->click();
        QVERIFY(d.isVisible());
        // Moves the focus away from the code field first, so the check after the click proves that
        // sending brought it back.
        d.WyslijB->setFocus();
        d.WyslijB->click();
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget(), d.KodWeE);
        // Mail text often brings a line end along; the returned code must equal kodZPoczty without
        // it.
        d.KodWeE->setText(kodZPoczty + QStringLiteral("\r\n "));
        d.OkBB->click();
    });
    std::optional<QString> kod;
    Przeprowadz([&] {
        // 256 bytes is also the size of the block that a saved file holds, as the unlock code test
        // checks.
        kod = d.OdzyskajDostep(
            QStringLiteral("ania@example.org"), QStringLiteral("/a/b.grupa2"), QByteArray(256, '\x01'));
    });
    QVERIFY(kod);
    QCOMPARE(*kod, kodZPoczty);
    QCOMPARE(teksty, QStringList { QStringLiteral("Łączenie z serwerem ...") });
    const QStringList informacje = komunikaty->WezInformacje();
    QCOMPARE(informacje.size(), 2);
    QCOMPARE(informacje[0], QStringLiteral("Pole kodu odblokowującego nie może być puste!"));
    QVERIFY(informacje[1].startsWith(QStringLiteral("Przesłanie danych powiodło się.")));
    QCOMPARE(serwer.Prosby().size(), 1);
    QVERIFY(d.KodWeE->text().isEmpty());
}

void TestHasloOkna::plikChronionyOtwieraHaslo()
{
    const QString sciezka = katalog.filePath(QStringLiteral("2a.grupa2"));
    QString klucz;
    QVERIFY(KluczHasla(QStringLiteral("Tajne1"), klucz));
    QVERIFY(ZapiszDokumentChroniony(Grupa(), sciezka, QStringLiteral("ania@example.org"), klucz));
    QCOMPARE(RodzajPliku(sciezka), RodzajKontenera::Chroniony);

    // A blank after the password makes it another one; then a wrong one;
    // then the right one.
    for (const char* haslo : { "Tajne1 ", "tajne1", "Tajne1" })
        scenariusz->Dodaj(haslo2, [this, haslo] {
            haslo2->HasloE->setText(QString::fromUtf8(haslo));
            haslo2->OkBB->click();
        });
    XmlDokument wczytany;
    QString kluczPliku;
    QString email;
    // Starts from a different outcome, so Wczytany can only have been set by the call.
    auto wynik = WynikOdczytu::Uszkodzony;
    Przeprowadz([&] { wynik = WczytajDokumentChroniony(wczytany, sciezka, kluczPliku, email); });
    QCOMPARE(wynik, WynikOdczytu::Wczytany);
    const auto grupa = Grupa();
    QCOMPARE(wczytany.Korzen().Xml(), grupa.Korzen().Xml());
    QCOMPARE(email, QStringLiteral("ania@example.org"));
    QCOMPARE(kluczPliku, klucz);
    // Two refusals for the two wrong entries; the right third one adds no message.
    QCOMPARE(komunikaty->WezInformacje(), (QStringList { zleHaslo, zleHaslo }));
}

void TestHasloOkna::plikChronionyAnulowany()
{
    const QString sciezka = katalog.filePath(QStringLiteral("anulowany.grupa2"));
    QString klucz;
    QVERIFY(KluczHasla(QStringLiteral("Tajne1"), klucz));
    QVERIFY(ZapiszDokumentChroniony(Grupa(), sciezka, QStringLiteral("ania@example.org"), klucz));
    scenariusz->Dodaj(haslo2, [this] {
        haslo2->HasloE->setText(QStringLiteral("zle"));
        haslo2->OkBB->click();
    });
    // Answers the second prompt, which comes because the first password was refused. Cancelling
    // there must leave both the document and the key empty.
    scenariusz->Dodaj(haslo2, [this] { haslo2->AnulujBB->click(); });
    XmlDokument wczytany;
    QString kluczPliku;
    QString email;
    auto wynik = WynikOdczytu::Uszkodzony;
    Przeprowadz([&] { wynik = WczytajDokumentChroniony(wczytany, sciezka, kluczPliku, email); });
    QCOMPARE(wynik, WynikOdczytu::Anulowany);
    QVERIFY(wczytany.Pusty());
    QVERIFY(kluczPliku.isEmpty());
    QCOMPARE(komunikaty->WezInformacje(), QStringList { zleHaslo });
}

// The service mails the key string of the lost password; pasted into the
// recovery dialog it opens the file. A code that is no key string at all
// counts as a wrong password and the prompt comes again.
void TestHasloOkna::plikChronionyOtwieraKodOdblokowujacy()
{
    const QString sciezka = katalog.filePath(QStringLiteral("zapomniany.grupa2"));
    QString klucz;
    QVERIFY(KluczHasla(QStringLiteral("Zapomniane hasło"), klucz));
    QVERIFY(ZapiszDokumentChroniony(Grupa(), sciezka, QStringLiteral("ania@example.org"), klucz));
    SerwerHttp serwer(SerwerHttp::Odpowiedz(200, SerwerHttp::OdpowiedzOdzyskiwania()));
    Program().AdresOdzyskiwania = serwer.Adres();
    THaslo3Form* odzyskiwanie = haslo2->Odzyskiwanie;
    const auto link = [this] {
        // Emits the label's signal by name, which has the effect of clicking the link without
        // having to find its place in the text.
        QMetaObject::invokeMethod(
            haslo2->NiePamietamL, "linkActivated", Q_ARG(QString, QStringLiteral("odzyskaj")));
    };
    const auto wklej = [odzyskiwanie](const QString& kod) {
        return [odzyskiwanie, kod] {
            odzyskiwanie->KodWeE->setText(kod);
            odzyskiwanie->OkBB->click();
        };
    };
    // Three rounds, each starting from the link in the password prompt. The first two codes are
    // refused and bring the prompt back; "qZk+NkcG" decodes to just 6 bytes. The third round has
    // two steps on the same recovery dialog, one to send the request and one to paste the key, so
    // the dialog must stay open after sending.
    scenariusz->Dodaj(haslo2, link);
    scenariusz->Dodaj(odzyskiwanie, wklej(QStringLiteral("to nie jest kod")));
    scenariusz->Dodaj(haslo2, link);
    scenariusz->Dodaj(odzyskiwanie, wklej(QStringLiteral("qZk+NkcG"))); // Base64, but too short
    scenariusz->Dodaj(haslo2, link);
    scenariusz->Dodaj(odzyskiwanie, [odzyskiwanie] {
        QCOMPARE(odzyskiwanie->EMailE->text(), QStringLiteral("ania@example.org"));
        odzyskiwanie->WyslijB->click();
    });
    scenariusz->Dodaj(odzyskiwanie, wklej(QStringLiteral(" ") + klucz));
    XmlDokument wczytany;
    QString kluczPliku;
    QString email;
    auto wynik = WynikOdczytu::Uszkodzony;
    Przeprowadz([&] { wynik = WczytajDokumentChroniony(wczytany, sciezka, kluczPliku, email); });
    QCOMPARE(wynik, WynikOdczytu::Wczytany);
    const auto grupa = Grupa();
    QCOMPARE(wczytany.Korzen().Xml(), grupa.Korzen().Xml());
    // The blank pasted in front of the key must not reach the key handed back to the caller.
    QCOMPARE(kluczPliku, klucz.trimmed());
    const QStringList informacje = komunikaty->WezInformacje();
    // The two refused codes come first, then the notice of the sent request; the accepted key adds
    // nothing.
    QCOMPARE(informacje.size(), 3);
    QCOMPARE(informacje[0], zleHaslo);
    QCOMPARE(informacje[1], zleHaslo);
    QVERIFY(informacje[2].startsWith(QStringLiteral("Przesłanie danych powiodło się.")));

    const QList<ProsbaHttp> prosby = serwer.Prosby();
    // Only the click on the send button reaches the server; pasting a code, right or wrong, makes
    // no request.
    QCOMPARE(prosby.size(), 1);
    XmlDokument prosba;
    QVERIFY(prosba.WczytajBajty(prosby.first().tresc));
    const XmlWezel operacja = prosba.Korzen().Dziecko(0).Dziecko(0);
    QCOMPARE(operacja.Dziecko(QStringLiteral("FileName")).Tekst(), sciezka);
    QCOMPARE(operacja.Dziecko(QStringLiteral("UserEmail")).Tekst(), QStringLiteral("ania@example.org"));
    // Read from the file independently of the code under test, so the comparison shows that the
    // request was signed over the block stored in this very file.
    const QByteArray blok = BlokZPliku(sciezka);
    QCOMPARE(blok.size(), 256);
    QCOMPARE(QByteArray::fromBase64(operacja.Dziecko(QStringLiteral("Signature")).Tekst().toLatin1()),
        PodpisOdzyskiwania(blok));
}

// The containers ask through the program's prompt only while it is
// installed: without it the prompt counts as cancelled and no dialog comes.
void TestHasloOkna::bezZrodlaHaslaAnulowane()
{
    const QString sciezka = katalog.filePath(QStringLiteral("program.grupa2"));
    QString klucz;
    QVERIFY(KluczHasla(QStringLiteral("Tajne1"), klucz));
    QVERIFY(ZapiszDokumentChroniony(Grupa(), sciezka, QStringLiteral("ania@example.org"), klucz));
    zrodlo.reset();
    XmlDokument wczytany;
    QString kluczPliku;
    QString email;
    auto wynik = WynikOdczytu::Uszkodzony;
    // No step is queued, so the check inside Przeprowadz also fails if a dialog does come up.
    Przeprowadz([&] { wynik = WczytajDokumentChroniony(wczytany, sciezka, kluczPliku, email); });
    // Put back before the checks, because a failed QCOMPARE leaves the test at once and a test run
    // after it would have no prompt.
    zrodlo = std::make_unique<ZrodloHaslaOkna>(*dialogi);
    QCOMPARE(wynik, WynikOdczytu::Anulowany);
    QVERIFY(kluczPliku.isEmpty());
}

// Qt Test finds the slots through the data moc generates. As the class is defined in a .cpp file,
// that output has to be included after it, as done below.
TERVINA_TEST_MAIN_OKIEN(TestHasloOkna)
#include "tst_haslookna.moc"

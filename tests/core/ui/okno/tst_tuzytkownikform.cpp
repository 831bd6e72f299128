/*
 * Drives the user-name prompt as a user would and checks three things together: the name it
 * returns, the bytes of the remembered-names file and the entries of the combo box. The file is
 * the state the tests share, so init() writes the same two names before each of them. Edits and
 * clicks run inside Podaj() while the dialog is up. What can be seen only at that time is copied
 * into locals and compared after the prompt has returned.
 */
#include "oknatestowe.h"
#include "plikitestowe.h"

#include "core/program/srodowisko.h"
#include "core/program/ustawienia.h"
#include "core/ui/okno/tuzytkownikform.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// The two parts are joined with no separator between them, so one of them has to bring it.
QString Plik() { return Program().KatalogUzytkownika + PlikUzytkownikow; }

// Raw bytes, so comparisons also cover the \r\n line ends and the encoding.
QByteArray Zawartosc() { return CzytajPlik(Plik()); }

// Runs the prompt with the action done on the shown dialog.
QString Podaj(TUzytkownikFORM& okno, const std::function<void()>& dzialanie)
{
    // The call is wrapped in a lambda because the action has to be arranged before the prompt
    // starts. An action may also end with the dialog still open, as in zamkniecieBezOk(), and the
    // prompt still has to return.
    return ZDialogiem(okno, dzialanie, [&] { return okno.PodajUzytkownika(); });
}

} // namespace

class TestTUzytkownikFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void wygladIListaZPliku();
    void nowaNazwaNaGore_data();
    void nowaNazwaNaGore();
    void bezOdstepuOdrzucona_data();
    void bezOdstepuOdrzucona();
    void znanaNazwaNieZmieniaPliku();
    void enterZatwierdza();
    void ostatniaNazwaWPolu();
    void wyczyscListe();
    void zamkniecieBezOk();
};

void TestTUzytkownikFORM::init()
{
    // Names added by an earlier test must not survive. Each test starts from "Anna Nowak\r\nJan
    // Kos\r\n", with the newest name first.
    QFile::remove(Plik());
    ZapiszListe(Plik(), { QStringLiteral("Anna Nowak"), QStringLiteral("Jan Kos") });
}

void TestTUzytkownikFORM::wygladIListaZPliku()
{
    TUzytkownikFORM okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("Użytkownik"));
    QVERIFY(okno.UzytkownikCB->isEditable());
    // The prompt is not run here, so the constructor alone has to load the list.
    QCOMPARE(okno.UzytkownikCB->count(), 2);
    QCOMPARE(okno.UzytkownikCB->itemText(0), QStringLiteral("Anna Nowak"));
    QCOMPARE(okno.UzytkownikCB->itemText(1), QStringLiteral("Jan Kos"));
    QCOMPARE(okno.OkB->text(), QStringLiteral("Ok"));
    // Return typed in the field reaches Ok through the default button; enterZatwierdza() depends
    // on it.
    QVERIFY(okno.OkB->isDefault());
    QCOMPARE(okno.WyczyscListeMI->text(), QStringLiteral("Wyczyść listę"));
}

void TestTUzytkownikFORM::nowaNazwaNaGore_data()
{
    QTest::addColumn<QString>("wpisana");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("zwykla") << QStringLiteral("Ewa Lis") << QStringLiteral("Ewa Lis");
    QTest::newRow("odstepy dookola") << QStringLiteral("  Ewa Lis  ") << QStringLiteral("Ewa Lis");
    // Only the outer spaces are cut. The double space inside stays, so the name is trimmed but not
    // simplified.
    QTest::newRow("dwa odstepy w srodku") << QStringLiteral("Ewa  Lis") << QStringLiteral("Ewa  Lis");
    QTest::newRow("polskie litery") << QStringLiteral("Łucja Żółć") << QStringLiteral("Łucja Żółć");
}

void TestTUzytkownikFORM::nowaNazwaNaGore()
{
    QFETCH(QString, wpisana);
    QFETCH(QString, nazwa);
    KomunikatyTestowe komunikaty;
    TUzytkownikFORM okno;
    const QString wynik = Podaj(okno, [&] {
        okno.UzytkownikCB->setEditText(wpisana);
        okno.OkB->click();
    });
    QCOMPARE(wynik, nazwa);
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    // The new name goes in front of the seeded ones, already trimmed: "  Ewa Lis  " gives "Ewa
    // Lis\r\nAnna Nowak\r\nJan Kos\r\n". The row with Polish letters makes this a check of UTF-8
    // too.
    QCOMPARE(Zawartosc(), (nazwa + QStringLiteral("\r\nAnna Nowak\r\nJan Kos\r\n")).toUtf8());
    QCOMPARE(okno.UzytkownikCB->itemText(0), nazwa);
}

void TestTUzytkownikFORM::bezOdstepuOdrzucona_data()
{
    QTest::addColumn<QString>("wpisana");
    QTest::newRow("samo nazwisko") << QStringLiteral("Kowalska");
    // The space is looked for after trimming: this text has spaces, but "Kowalska" is left with
    // none and is refused.
    QTest::newRow("nazwisko w odstepach") << QStringLiteral("  Kowalska ");
    QTest::newRow("pusta") << QString();
    QTest::newRow("same odstepy") << QStringLiteral("    ");
}

void TestTUzytkownikFORM::bezOdstepuOdrzucona()
{
    QFETCH(QString, wpisana);
    KomunikatyTestowe komunikaty;
    TUzytkownikFORM okno;
    bool otwarte = false;
    QString tekst;
    QString zaznaczony;
    Podaj(okno, [&] {
        okno.UzytkownikCB->setEditText(wpisana);
        okno.OkB->click();
        // Read inside the action, since the dialog is closed by the time Podaj() returns.
        otwarte = okno.isVisible();
        tekst = okno.UzytkownikCB->currentText();
        zaznaczony = okno.UzytkownikCB->lineEdit()->selectedText();
    });
    QVERIFY(otwarte);
    QCOMPARE(komunikaty.WezBledy(), QStringList { QStringLiteral("Należy podać imię i nazwisko!") });
    QCOMPARE(tekst, wpisana.trimmed());
    // The refused text is put back trimmed and fully selected, so the next key typed replaces it.
    QCOMPARE(zaznaczony, wpisana.trimmed());
    QCOMPARE(Zawartosc(), QByteArray("Anna Nowak\r\nJan Kos\r\n"));
}

void TestTUzytkownikFORM::znanaNazwaNieZmieniaPliku()
{
    KomunikatyTestowe komunikaty;
    TUzytkownikFORM okno;
    const QString wynik = Podaj(okno, [&] {
        okno.UzytkownikCB->setEditText(QStringLiteral("jan KOS"));
        okno.OkB->click();
    });
    // Names are matched without regard to case, yet the caller gets the spelling just typed. The
    // stored "Jan Kos" is neither respelled nor moved to the top.
    QCOMPARE(wynik, QStringLiteral("jan KOS"));
    QCOMPARE(Zawartosc(), QByteArray("Anna Nowak\r\nJan Kos\r\n"));
    QCOMPARE(okno.UzytkownikCB->count(), 2);
}

void TestTUzytkownikFORM::enterZatwierdza()
{
    KomunikatyTestowe komunikaty;
    TUzytkownikFORM okno;
    const QString wynik = Podaj(okno, [&] {
        // The field opens with the newest name in it; clearing it keeps this test independent of
        // whether that name is selected.
        okno.UzytkownikCB->lineEdit()->clear();
        QTest::keyClicks(okno.UzytkownikCB->lineEdit(), QStringLiteral("Ewa Lis"));
        QTest::keyClick(okno.UzytkownikCB->lineEdit(), Qt::Key_Return);
    });
    QCOMPARE(wynik, QStringLiteral("Ewa Lis"));
    QCOMPARE(okno.UzytkownikCB->count(), 3);
}

void TestTUzytkownikFORM::ostatniaNazwaWPolu()
{
    // The newest remembered name stands in the field, chosen: Enter takes
    // it as it is, and typing replaces it.
    KomunikatyTestowe komunikaty;
    TUzytkownikFORM okno;
    QString zaznaczony;
    QString wynik = Podaj(okno, [&] {
        // The keys go where the keyboard's would: to the focus.
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        zaznaczony = okno.UzytkownikCB->lineEdit()->selectedText();
        // focusWidget() is null while no window of the program is active, hence the wait above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(zaznaczony, QStringLiteral("Anna Nowak"));
    QCOMPARE(wynik, QStringLiteral("Anna Nowak"));
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    QCOMPARE(Zawartosc(), QByteArray("Anna Nowak\r\nJan Kos\r\n"));

    TUzytkownikFORM drugie;
    wynik = Podaj(drugie, [&] {
        // No clear() here: the result is exactly "Ewa Lis" only if the selected "Anna Nowak" is
        // overwritten by the first key.
        QTest::keyClicks(drugie.UzytkownikCB->lineEdit(), QStringLiteral("Ewa Lis"));
        QTest::keyClick(drugie.UzytkownikCB->lineEdit(), Qt::Key_Return);
    });
    QCOMPARE(wynik, QStringLiteral("Ewa Lis"));
    QCOMPARE(komunikaty.WezBledy(), QStringList());
}

void TestTUzytkownikFORM::wyczyscListe()
{
    KomunikatyTestowe komunikaty;
    TUzytkownikFORM okno;
    int liczba = -1;
    QString tekst;
    const QString wynik = Podaj(okno, [&] {
        // Filled in first, so that the empty text read below proves the command clears the field
        // as well as the list.
        okno.UzytkownikCB->setEditText(QStringLiteral("Anna Nowak"));
        okno.WyczyscListeMI->trigger();
        liczba = okno.UzytkownikCB->count();
        tekst = okno.UzytkownikCB->currentText();
        // The command left the field empty, and an empty name would be refused, so it is entered
        // again.
        okno.UzytkownikCB->setEditText(QStringLiteral("Anna Nowak"));
        okno.OkB->click();
    });
    QCOMPARE(liczba, 0);
    QCOMPARE(tekst, QString());
    QCOMPARE(wynik, QStringLiteral("Anna Nowak"));
    // The file now holds only the accepted name.
    QCOMPARE(Zawartosc(), QByteArray("Anna Nowak\r\n"));
}

void TestTUzytkownikFORM::zamkniecieBezOk()
{
    KomunikatyTestowe komunikaty;
    TUzytkownikFORM okno;
    // The action ends without Ok. The typed name must then reach neither the caller nor the file.
    const QString wynik = Podaj(okno, [&] { okno.UzytkownikCB->setEditText(QStringLiteral("Ewa Lis")); });
    QCOMPARE(wynik, QString());
    QCOMPARE(Zawartosc(), QByteArray("Anna Nowak\r\nJan Kos\r\n"));
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it or its
// meta-object would be missing at link time.
TERVINA_TEST_MAIN_OKIEN(TestTUzytkownikFORM)
#include "tst_tuzytkownikform.moc"

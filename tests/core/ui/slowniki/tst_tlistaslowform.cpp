/*
 * Tests the list of words that the program will not leave at the end of a line: the function that
 * adds a word and the dialog built on it. The dialog reads its words when it is constructed, from
 * the user's file or, if there is none, from the common one, so a test writes the files first and
 * creates the dialog afterwards. Adding and removing change only the list on screen; ZapiszSlowa
 * writes it to the user's file. Files from the previous test are removed before each new one.
 */
#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "core/program/srodowisko.h"
#include "core/program/ustawienia.h"
#include "core/slowniki/listaslow.h"
#include "core/ui/slowniki/tlistaslowform.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Lets the enum travel through the QVariant behind addColumn and QFETCH in the data-driven test.
Q_DECLARE_METATYPE(DodanieSlowa)

namespace {

// Put together on each call, so it follows the directory that Program() holds at that moment.
QString PlikUzytkownika() { return Program().KatalogUzytkownika + PlikSlow; }
QString PlikWspolny() { return Program().KatalogWspolny + PlikSlow; }

// Shows the list modally with the action done on the shown dialog.
void Pokaz(TListaSlowFORM& okno, const std::function<void()>& dzialanie)
{
    ZDialogiem(okno, dzialanie, [&] { return okno.exec(); });
}

} // namespace

class TestTListaSlowFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void dodawanieSlowa_data();
    void dodawanieSlowa();

    void wyglad();
    void listaUzytkownika();
    void listaWspolnaGdyBrakWlasnej();
    void bezListy();
    void dodajPrzyciskiemIEnterem();
    void powtorzoneSlowo();
    void pusteSlowo();
    void usun();
    void usunBezWyboru();
    void menuUsunTylkoZWyborem();
    void zamknijToOk();
    void zapisSlow();
};

// Without this a list left by an earlier test would be read by the next dialog, and bezListy could
// not find an empty one.
void TestTListaSlowFORM::init()
{
    QFile::remove(PlikUzytkownika());
    QFile::remove(PlikWspolny());
}

void TestTListaSlowFORM::dodawanieSlowa_data()
{
    QTest::addColumn<QStringList>("przed");
    QTest::addColumn<QString>("slowo");
    QTest::addColumn<DodanieSlowa>("wynik");
    QTest::addColumn<QStringList>("po");
    const QStringList lista { QStringLiteral("i"), QStringLiteral("w") };
    QTest::newRow("nowe na koniec") << lista << "oraz" << DodanieSlowa::Dodane
                                    << QStringList { QStringLiteral("i"), QStringLiteral("w"),
                                           QStringLiteral("oraz") };
    QTest::newRow("obciete") << lista << "  z  " << DodanieSlowa::Dodane
                             << QStringList { QStringLiteral("i"), QStringLiteral("w"), QStringLiteral("z") };
    QTest::newRow("puste") << lista << "" << DodanieSlowa::Puste << lista;
    QTest::newRow("same odstepy") << lista << "   " << DodanieSlowa::Puste << lista;
    QTest::newRow("powtorzone") << lista << "w" << DodanieSlowa::Powtorzone << lista;
    // The word is trimmed before it is compared and case is ignored, so " W " is the same as "w".
    QTest::newRow("powtorzone innymi literami") << lista << " W " << DodanieSlowa::Powtorzone << lista;
    // The comparison has to know the case of Polish letters as well, not only of A to Z.
    QTest::newRow("polskie litery") << QStringList { QStringLiteral("ŻE") } << "że"
                                    << DodanieSlowa::Powtorzone << QStringList { QStringLiteral("ŻE") };
}

void TestTListaSlowFORM::dodawanieSlowa()
{
    QFETCH(QStringList, przed);
    QFETCH(QString, slowo);
    QFETCH(DodanieSlowa, wynik);
    QFETCH(QStringList, po);
    // DodajSlowo changes the list it is given, so przed is compared with the expected list only
    // after this call.
    QCOMPARE(DodajSlowo(przed, slowo), wynik);
    QCOMPARE(przed, po);
}

void TestTListaSlowFORM::wyglad()
{
    TListaSlowFORM okno;
    QCOMPARE(
        okno.windowTitle(), QStringLiteral("Lista wyrazów, których program nie umieści na końcu wiersza"));
    QCOMPARE(okno.DodajB->text(), QStringLiteral("Dodaj"));
    QCOMPARE(okno.UsunB->text(), QStringLiteral("Usuń"));
    QCOMPARE(okno.ZamknijB->text(), QStringLiteral("Zamknij"));
    QCOMPARE(okno.UsunMI->text(), QStringLiteral("Usuń"));
}

void TestTListaSlowFORM::listaUzytkownika()
{
    // The stored lines are cleaned on reading: " i " becomes "i" and the empty line is dropped.
    // The common list must be ignored altogether, not merged in.
    ZapiszListe(PlikUzytkownika(), { QStringLiteral(" i "), QStringLiteral("w"), QString() });
    ZapiszListe(PlikWspolny(), { QStringLiteral("z") });
    TListaSlowFORM okno;
    QCOMPARE(TekstyListy(okno.SlowaLB), QStringList({ QStringLiteral("i"), QStringLiteral("w") }));
}

void TestTListaSlowFORM::listaWspolnaGdyBrakWlasnej()
{
    ZapiszListe(PlikWspolny(), { QStringLiteral("z"), QStringLiteral("a") });
    TListaSlowFORM okno;
    // The words keep the order of the file; z before a shows that they are not sorted.
    QCOMPARE(okno.Slowa(), QStringList({ QStringLiteral("z"), QStringLiteral("a") }));
}

void TestTListaSlowFORM::bezListy()
{
    TListaSlowFORM okno;
    QCOMPARE(okno.SlowaLB->count(), 0);
}

void TestTListaSlowFORM::dodajPrzyciskiemIEnterem()
{
    KomunikatyTestowe komunikaty;
    TListaSlowFORM okno;
    QString zaznaczone;
    bool otwarte = false;
    QWidget* fokus = nullptr;
    // The action only notes what it sees and the checks come after the dialog has closed, since a
    // failed check inside it would leave just the lambda.
    Pokaz(okno, [&] {
        okno.SlowoE->setText(QStringLiteral("  oraz "));
        okno.DodajB->click();
        fokus = okno.focusWidget();
        QTest::keyClicks(okno.SlowoE, QStringLiteral("lub"));
        QTest::keyClick(okno.SlowoE, Qt::Key_Return);
        otwarte = okno.isVisible();
        zaznaczone = okno.SlowoE->text();
    });
    QCOMPARE(okno.Slowa(), QStringList({ QStringLiteral("oraz"), QStringLiteral("lub") }));
    // The variable holds the text of the edit, which has to be empty again after a word is added.
    QCOMPARE(zaznaczone, QString());
    QVERIFY(otwarte); // Enter adds, it does not close the list
    QCOMPARE(fokus, okno.SlowoE);
    QVERIFY(komunikaty.WezInformacje().isEmpty());
}

void TestTListaSlowFORM::powtorzoneSlowo()
{
    KomunikatyTestowe komunikaty;
    ZapiszListe(PlikUzytkownika(), { QStringLiteral("Oraz") });
    TListaSlowFORM okno;
    QString tekst;
    Pokaz(okno, [&] {
        okno.SlowoE->setText(QStringLiteral(" oraz "));
        okno.DodajB->click();
        tekst = okno.SlowoE->text();
    });
    QCOMPARE(komunikaty.WezInformacje(), QStringList { QStringLiteral("Słowo występuje już na liście.") });
    QCOMPARE(okno.Slowa(), QStringList { QStringLiteral("Oraz") });
    // The refused word stays in the edit for correction, already trimmed, while the list keeps its
    // own spelling "Oraz".
    QCOMPARE(tekst, QStringLiteral("oraz"));
}

void TestTListaSlowFORM::pusteSlowo()
{
    KomunikatyTestowe komunikaty;
    TListaSlowFORM okno;
    Pokaz(okno, [&] {
        okno.SlowoE->setText(QStringLiteral("   "));
        okno.DodajB->click();
    });
    QCOMPARE(okno.SlowaLB->count(), 0);
    // Blanks are passed over in silence; only a repeated word earns a message.
    QVERIFY(komunikaty.WezInformacje().isEmpty() && komunikaty.WezBledy().isEmpty());
}

void TestTListaSlowFORM::usun()
{
    ZapiszListe(PlikUzytkownika(), { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    TListaSlowFORM okno;
    okno.SlowaLB->setCurrentRow(1);
    // click() works without the dialog being shown, so no modal loop is needed here.
    okno.UsunB->click();
    QCOMPARE(okno.Slowa(), QStringList({ QStringLiteral("a"), QStringLiteral("c") }));
    okno.SlowaLB->setCurrentRow(0);
    // The entry in the context menu has to do the same as the button.
    okno.UsunMI->trigger();
    QCOMPARE(okno.Slowa(), QStringList { QStringLiteral("c") });
}

void TestTListaSlowFORM::usunBezWyboru()
{
    ZapiszListe(PlikUzytkownika(), { QStringLiteral("a"), QStringLiteral("b") });
    TListaSlowFORM okno;
    okno.SlowaLB->clearSelection();
    okno.UsunB->click();
    QCOMPARE(okno.SlowaLB->count(), 2);
}

void TestTListaSlowFORM::menuUsunTylkoZWyborem()
{
    ZapiszListe(PlikUzytkownika(), { QStringLiteral("a") });
    TListaSlowFORM okno;
    okno.show();
    QMenu* menu = okno.findChild<QMenu*>();
    QVERIFY(menu);
    // The menu pops up without a loop of its own.
    const auto stanPoOtwarciu = [&] {
        // Sends the signal by hand in place of a right click. The dialog's handler has finished
        // when the emit returns, so the state read next is the one set for this opening.
        Q_EMIT okno.SlowaLB->customContextMenuRequested(QPoint(2, 2));
        const bool stan = okno.UsunMI->isEnabled();
        menu->close();
        return stan;
    };
    okno.SlowaLB->clearSelection();
    QVERIFY(!stanPoOtwarciu());
    okno.SlowaLB->setCurrentRow(0);
    QVERIFY(stanPoOtwarciu());
}

void TestTListaSlowFORM::zamknijToOk()
{
    TListaSlowFORM okno;
    // Closing counts as accepting, so the button must not end the dialog with Rejected.
    QCOMPARE(ZDialogiem(
                 okno, [&] { okno.ZamknijB->click(); }, [&] { return okno.exec(); }),
        int(QDialog::Accepted));
}

// Starts from the common list and adds a word, so the user's file, absent until now, has to get
// both the inherited "i" and the new "że".
void TestTListaSlowFORM::zapisSlow()
{
    ZapiszListe(PlikWspolny(), { QStringLiteral("i") });
    TListaSlowFORM okno;
    okno.SlowoE->setText(QStringLiteral("że"));
    okno.DodajB->click();
    QVERIFY(okno.ZapiszSlowa());
    QFile plik(PlikUzytkownika());
    QVERIFY(plik.open(QIODevice::ReadOnly));
    // The raw bytes are compared to fix the format: UTF-8, one word a line, and a CR LF after the
    // last word too.
    QCOMPARE(plik.readAll(), QStringLiteral("i\r\nże\r\n").toUtf8());
}

TERVINA_TEST_MAIN_OKIEN(TestTListaSlowFORM)
#include "tst_tlistaslowform.moc"

/*
 * Checks how a schema file is found, described and chosen: first the plain functions that list,
 * name and describe files, then the chooser dialog, then the new-group dialog that opens the
 * chooser. The tests write variants of one fixture into the initial folder, queue an action with
 * Gdy() and only then make the modal call, which runs that action. A dialog opened from another
 * gets its own action, queued before the click that opens it. init() rebuilds the folders, while
 * the parent widget and the file dialogs live through the whole run.
 */
#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/program/wyborschematu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/tnowyplikform.h"
#include "core/ui/okno/twyborschematuform.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// The path ends with a slash: file names are appended to it directly, and plikiSchematow()
// compares against it with the slash added.
QString Katalog() { return Program().KatalogPoczatkowy; }

// Loaded anew on each call, so a test can change its document without affecting the next one.
XmlDokument Fixtura()
{
    XmlDokument d;
    d.WczytajPlik(DaneTestowe(QStringLiteral("schemat.xml")));
    return d;
}

// A schema file in the initial folder (or the given folder) under the name.
QString Schemat(const QString& nazwa, const std::function<void(XmlDokument&)>& zmiana = {},
    const QString& katalog = Katalog())
{
    // An empty std::function tests false, so without a change the fixture is saved as it is.
    XmlDokument d = Fixtura();
    if (zmiana)
        zmiana(d);
    // The given folder must end with a slash. The path keeps the exact letter case of the name,
    // which the tests later expect back from the dialogs.
    const QString sciezka = katalog + nazwa;
    ZapiszDokument(d, sciezka);
    return sciezka;
}

QString Uszkodzony(const QString& nazwa)
{
    // The file object is local, so the text is flushed and the file closed on return, before a
    // dialog reads it.
    QFile plik(Katalog() + nazwa);
    plik.open(QIODevice::WriteOnly);
    plik.write("to nie jest schemat");
    return plik.fileName();
}

// Sets one field of the description block, the root's first child. Positions count from 0: 1 holds
// the authors, 2 the creation date, 3 the modification date and 4 the description.
void UstawTekstInfo(XmlDokument& d, int dziecko, const QString& tekst)
{
    d.Korzen().Dziecko(0).Dziecko(dziecko).UstawTekst(tekst);
}

// The action for the dialog's next modal entry; whatever it leaves open is
// rejected.
void Gdy(QDialog& okno, std::function<void()> dzialanie)
{
    // This only registers the action; it runs when the dialog goes modal. The lambdas capture by
    // reference, so the locals they fill, and the dialog itself, must outlive the modal call. The
    // final rejection is what ends a dialog whose action clicks nothing effective, such as a
    // disabled Ok.
    Dialogi().Dodaj(&okno, std::move(dzialanie), SterowanieDialogami::Potem::Odrzuc);
}

} // namespace

class TestTWyborSchematuFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void plikiSchematow();
    void nazwyIKatalogi_data();
    void nazwyIKatalogi();
    void opisZInfo();
    void dataNieDataDajePuste_data();
    void dataNieDataDajePuste();

    void wyglad();
    void listaBezWyboru();
    void wybranyZKataloguPoczatkowego();
    void wybranyPoNazwieBezWielkosciLiter();
    void pozaKatalogiemNicNieWybrane();
    void wyborPokazujeOpisIOkZwracaPrawdziwaNazwe();
    void uszkodzonySchemat();
    void uszkodzonyPoDobrymWylaczaOk();
    void anulujNieZmienia();
    void wskazPlik();
    void wskazPlikAnulowany();

    void nowyPlikZDomyslnym();
    void nowyPlikBezSchematu();
    void nowyPlikZmien();
    void nowyPlikAnuluj();

private:
    // OknaPlikow is given a raw pointer to this widget. Declared first, it is destroyed last.
    std::unique_ptr<QWidget> rodzic;
    std::unique_ptr<OknaPlikow> okna;
};

void TestTWyborSchematuFORM::initTestCase()
{
    rodzic = std::make_unique<QWidget>();
    okna = std::make_unique<OknaPlikow>(rodzic.get());
}

void TestTWyborSchematuFORM::cleanupTestCase()
{
    // Reverse order of creation: the file dialogs go before the widget they were given as parent.
    okna.reset();
    rodzic.reset();
}

void TestTWyborSchematuFORM::init()
{
    // Schema files of an earlier test would show up in the lists, and the tests rely on exact
    // entries and row numbers. The folders are prepared again before the file dialogs are pointed
    // at the initial one.
    QDir(Program().KatalogOcen).removeRecursively();
    PrzygotujFolderyTestu();
    okna->UstawKatalogPoczatkowy(Katalog());
}

// QTest calls this after a failed test too, so Dialogi() learns that the test is over even when a
// check returned early.
void TestTWyborSchematuFORM::cleanup() { Dialogi().Zakoncz(); }

void TestTWyborSchematuFORM::plikiSchematow()
{
    // The files are left empty, as the listing goes by name alone. The set mixes letter cases of
    // the extension with two names that must be left out, "notatka.txt" and "stary.schemat".
    for (const char* nazwa : { "zeszyt.schemat2", "Bajka.SCHEMAT2", "ąbc.Schemat2", "ala.schemat2",
             "notatka.txt", "stary.schemat", "Cezar.schemat2" })
        QFile(Katalog() + QString::fromUtf8(nazwa)).open(QIODevice::WriteOnly);
    // A folder with the right extension is not a schema file and must not be listed.
    QDir(Katalog()).mkdir(QStringLiteral("folder.schemat2"));
    QStringList nazwy;
    // Sorting by character codes would give Bajka, Cezar, ala, zeszyt, ąbc, so these names tell
    // the two orders apart.
    for (const QString& plik : PlikiSchematow(Katalog())) {
        // QFileInfo::path() drops the trailing slash, so it is added back before the comparison.
        QCOMPARE(QFileInfo(plik).path() + QLatin1Char('/'), Katalog());
        nazwy << QFileInfo(plik).fileName();
    }
    // Polish alphabetical order, letter case not counting; the real names.
    QCOMPARE(nazwy,
        QStringList({ QStringLiteral("ala.schemat2"), QStringLiteral("ąbc.Schemat2"),
            QStringLiteral("Bajka.SCHEMAT2"), QStringLiteral("Cezar.schemat2"),
            QStringLiteral("zeszyt.schemat2") }));
    // An empty folder name gives an empty list and does not fall back to the current folder; a
    // folder that does not exist gives an empty list as well.
    QCOMPARE(PlikiSchematow(QString()), QStringList());
    QCOMPARE(PlikiSchematow(Katalog() + QStringLiteral("nie ma/")), QStringList());
}

void TestTWyborSchematuFORM::nazwyIKatalogi_data()
{
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("katalog");
    QTest::newRow("zwykla") << "/dom/oceny/Klasa 1.schemat2"
                            << "Klasa 1"
                            << "/dom/oceny/";
    QTest::newRow("wielkie rozszerzenie") << "/dom/X.SCHEMAT2"
                                          << "X"
                                          << "/dom/";
    // Only the last extension is cut: "a.b.schemat2" becomes "a.b".
    QTest::newRow("kilka kropek") << "/d/a.b.schemat2"
                                  << "a.b"
                                  << "/d/";
    QTest::newRow("bez rozszerzenia") << "/d/plik"
                                      << "plik"
                                      << "/d/";
    // An empty path gives an empty folder, not a lone slash.
    QTest::newRow("pusta") << ""
                           << ""
                           << "";
    QTest::newRow("w korzeniu") << "/a.schemat2"
                                << "a"
                                << "/";
}

void TestTWyborSchematuFORM::nazwyIKatalogi()
{
    QFETCH(QString, sciezka);
    QFETCH(QString, nazwa);
    QFETCH(QString, katalog);
    // No files are created for these rows, so both functions have to work from the text of the
    // path. The folder keeps its slash and can be put straight in front of a file name.
    QCOMPARE(NazwaBezRozszerzenia(sciezka), nazwa);
    QCOMPARE(KatalogPliku(sciezka), katalog);
}

void TestTWyborSchematuFORM::opisZInfo()
{
    const OpisSchematu opis = OpisZInfo(Fixtura());
    // The lines are parted by \r\n here, whereas text read back from a QPlainTextEdit has only \n.
    QCOMPARE(opis.Autorzy, QStringLiteral("Anna Nowak\r\nJan Kowalski"));
    QCOMPARE(opis.Utworzono, QStringLiteral("1 września 2005"));
    QCOMPARE(opis.Zmodyfikowano, QStringLiteral("2 września 2005"));
    QCOMPARE(opis.Opis, QStringLiteral("Mały schemat do sprawdzania programu."));
    // A document without INFO describes nothing, and nothing breaks.
    const OpisSchematu pusty = OpisZInfo(XmlDokument());
    QVERIFY(pusty.Autorzy.isEmpty() && pusty.Utworzono.isEmpty() && pusty.Opis.isEmpty());
}

void TestTWyborSchematuFORM::dataNieDataDajePuste_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("slownie");
    // The day is written without its leading zero: 03-05 becomes "5 marca".
    QTest::newRow("zapisana") << "2009-03-05"
                              << "5 marca 2009";
    // Built at run time, so the row follows the short date format of whatever system runs the
    // test. Day 24 cannot be taken for a month.
    QTest::newRow("krotka systemowa")
        << QLocale::system().toString(QDate(2010, 12, 24), QLocale::ShortFormat) << "24 grudnia 2010";
    // Text that is no date yields an empty string; it is not passed through.
    QTest::newRow("tekst") << "wczoraj"
                           << "";
    QTest::newRow("pusta") << ""
                           << "";
    // Well formed but not in the calendar. It gives nothing and does not roll over into March.
    QTest::newRow("nie ma dnia") << "2009-02-30"
                                 << "";
}

void TestTWyborSchematuFORM::dataNieDataDajePuste()
{
    QFETCH(QString, tekst);
    QFETCH(QString, slownie);
    XmlDokument d = Fixtura();
    // Position 2 is the creation date, the only field compared below.
    UstawTekstInfo(d, 2, tekst);
    QCOMPARE(OpisZInfo(d).Utworzono, slownie);
}

void TestTWyborSchematuFORM::wyglad()
{
    // The chooser borrows the shared file dialog, which it opens for WskazPlikB.
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    QCOMPARE(okno.windowTitle(), QStringLiteral("Wskaż schemat oceniania"));
    QCOMPARE(okno.WskazPlikB->text(), QStringLiteral("Wskaż plik"));
    QCOMPARE(okno.OkB->text(), QStringLiteral("Ok"));
    QCOMPARE(okno.AnulujB->text(), QStringLiteral("Anuluj"));
    QVERIFY(okno.OkB->isDefault());
    QVERIFY(okno.OpisM->isReadOnly() && okno.AutorzyM->isReadOnly());
    QVERIFY(okno.DataU->isReadOnly() && okno.DataM->isReadOnly());
    QStringList etykiety;
    // The captions are reached by type through the dialog's children. Further labels do no harm,
    // since each expected text only has to be among them.
    for (const QLabel* l : okno.findChildren<QLabel*>())
        etykiety << l->text();
    for (const char* e :
        { "Lista dostępnych schematów:", "Opis:", "Autorzy:", "Utworzono:", "Zmodyfikowano:" })
        QVERIFY2(etykiety.contains(QString::fromUtf8(e)), e);
}

void TestTWyborSchematuFORM::listaBezWyboru()
{
    KomunikatyTestowe komunikaty;
    // Saved in the order b, A, while the list must show A, b: sorted without regard to case and
    // stripped of the extension.
    Schemat(QStringLiteral("b.schemat2"));
    Schemat(QStringLiteral("A.schemat2"));
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    QString sciezka;
    QStringList wpisy;
    // Starts at the value the test must not end with, so an action that never ran would fail the
    // check.
    bool ok = true;
    Gdy(okno, [&] {
        wpisy = TekstyListy(okno.SchematyLB);
        ok = okno.OkB->isEnabled();
        okno.OkB->click(); // disabled: nothing happens
    });
    // The click on Ok had no effect, so Gdy() rejects the dialog and no path comes back. An empty
    // starting path selects nothing.
    QVERIFY(!okno.WybierzSchemat(sciezka));
    QCOMPARE(wpisy, QStringList({ QStringLiteral("A"), QStringLiteral("b") }));
    QVERIFY(!ok);
    QVERIFY(komunikaty.WezBledy().isEmpty());
}

void TestTWyborSchematuFORM::wybranyZKataloguPoczatkowego()
{
    KomunikatyTestowe komunikaty;
    Schemat(QStringLiteral("a.schemat2"));
    QString sciezka = Schemat(QStringLiteral("Wrocław.schemat2"));
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    QString wybrany, autorzy;
    Gdy(okno, [&] {
        // value(0) gives a null pointer for an empty selection, where at(0) would assert or read
        // out of range.
        wybrany = okno.SchematyLB->selectedItems().value(0) ? okno.SchematyLB->selectedItems().at(0)->text()
                                                            : QString();
        // No row is set in this test, so finding the authors here proves that preselecting a file
        // also loads its description.
        autorzy = okno.AutorzyM->toPlainText();
        okno.OkB->click();
    });
    // Copied before the call, so the expected path does not depend on what the call does with its
    // argument.
    const QString przed = sciezka;
    const std::optional<QString> wybrana = okno.WybierzSchemat(sciezka);
    QVERIFY(wybrana);
    QCOMPARE(wybrany, QStringLiteral("Wrocław"));
    QVERIFY(autorzy.contains(QStringLiteral("Jan Kowalski")));
    QCOMPARE(*wybrana, przed);
}

void TestTWyborSchematuFORM::wybranyPoNazwieBezWielkosciLiter()
{
    KomunikatyTestowe komunikaty;
    const QString prawdziwy = Schemat(QStringLiteral("Klasa.SCHEMAT2"));
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    // Differs from the saved file in case only. On a case-sensitive file system this path does not
    // exist, so the entry has to be found by comparing names.
    QString sciezka = Katalog() + QStringLiteral("klasa.schemat2");
    bool ok = false;
    Gdy(okno, [&] {
        // Ok is enabled without a row being set, which shows the entry was preselected.
        ok = okno.OkB->isEnabled();
        okno.OkB->click();
    });
    const std::optional<QString> wybrana = okno.WybierzSchemat(sciezka);
    QVERIFY(wybrana);
    QVERIFY(ok);
    // The file as it is named, never the name rebuilt with ".schemat2".
    QCOMPARE(*wybrana, prawdziwy);
}

void TestTWyborSchematuFORM::pozaKatalogiemNicNieWybrane()
{
    KomunikatyTestowe komunikaty;
    Schemat(QStringLiteral("a.schemat2"));
    QDir().mkpath(Katalog() + QStringLiteral("inny/"));
    // The same file name as in the initial folder, but elsewhere. Matching by name alone would
    // select the wrong file, so the folder has to count too.
    QString sciezka = Schemat(QStringLiteral("a.schemat2"), {}, Katalog() + QStringLiteral("inny/"));
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    int wybrane = -1;
    bool ok = true;
    Gdy(okno, [&] {
        // Started at -1, so 0 can come only from an action that ran and found nothing selected.
        wybrane = int(okno.SchematyLB->selectedItems().size());
        ok = okno.OkB->isEnabled();
    });
    QVERIFY(!okno.WybierzSchemat(sciezka));
    QCOMPARE(wybrane, 0);
    QVERIFY(!ok);
}

void TestTWyborSchematuFORM::wyborPokazujeOpisIOkZwracaPrawdziwaNazwe()
{
    KomunikatyTestowe komunikaty;
    Schemat(QStringLiteral("a.schemat2"));
    const QString drugi = Schemat(QStringLiteral("B.Schemat2"), [](XmlDokument& d) {
        UstawTekstInfo(d, 1, QStringLiteral("Ewa Lis"));
        UstawTekstInfo(d, 2, QStringLiteral("2011-01-15"));
        // Not a date, so the modification field must stay empty while the other fields are filled.
        UstawTekstInfo(d, 3, QStringLiteral("nie data"));
        UstawTekstInfo(d, 4, QStringLiteral("Opis\nw dwóch wierszach"));
    });
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    QString opis, autorzy, dataU, dataM;
    Gdy(okno, [&] {
        // Row 1 is "B", as "a" sorts first when case is ignored. The fields are read on the next
        // lines, so the description has to be loaded during this call.
        okno.SchematyLB->setCurrentRow(1);
        opis = okno.OpisM->toPlainText();
        autorzy = okno.AutorzyM->toPlainText();
        dataU = okno.DataU->text();
        dataM = okno.DataM->text();
        okno.OkB->click();
    });
    QString sciezka;
    const std::optional<QString> wybrana = okno.WybierzSchemat(sciezka);
    QVERIFY(wybrana);
    // The list shows just "B", yet the result carries the real ending ".Schemat2".
    QCOMPARE(*wybrana, drugi);
    QCOMPARE(autorzy, QStringLiteral("Ewa Lis"));
    QCOMPARE(dataU, QStringLiteral("15 stycznia 2011"));
    QCOMPARE(dataM, QString());
    QCOMPARE(opis, QStringLiteral("Opis\nw dwóch wierszach"));
    QVERIFY(komunikaty.WezBledy().isEmpty());
}

void TestTWyborSchematuFORM::uszkodzonySchemat()
{
    KomunikatyTestowe komunikaty;
    Uszkodzony(QStringLiteral("zepsuty.schemat2"));
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    bool ok = true;
    Gdy(okno, [&] {
        // The damaged file is listed like the others, because it is opened only when its row is
        // selected.
        okno.SchematyLB->setCurrentRow(0);
        ok = okno.OkB->isEnabled();
    });
    QString sciezka;
    QVERIFY(!okno.WybierzSchemat(sciezka));
    QVERIFY(!ok);
    // The loader's own message, then the chooser's.
    const QStringList bledy = komunikaty.WezBledy();
    // How many messages the loader gives is left open; only the chooser's own message, the last
    // one, is fixed.
    QVERIFY(bledy.size() >= 2);
    QCOMPARE(bledy.last(), QStringLiteral("Wybrany plik schematu jest uszkodzony!"));
}

void TestTWyborSchematuFORM::uszkodzonyPoDobrymWylaczaOk()
{
    KomunikatyTestowe komunikaty;
    Schemat(QStringLiteral("a.schemat2"));
    Uszkodzony(QStringLiteral("b.schemat2"));
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    bool okPoDobrym = false;
    bool okPoUszkodzonym = true;
    QStringList pola;
    Gdy(okno, [&] {
        // The good file goes first on purpose: it enables Ok and fills the fields, so the damaged
        // one has to undo both. With the damaged file alone, the starting state could pass for the
        // right answer.
        okno.SchematyLB->setCurrentRow(0);
        okPoDobrym = okno.OkB->isEnabled();
        okno.SchematyLB->setCurrentRow(1);
        okPoUszkodzonym = okno.OkB->isEnabled();
        pola = QStringList { okno.OpisM->toPlainText(), okno.AutorzyM->toPlainText(), okno.DataU->text(),
            okno.DataM->text() };
        okno.OkB->click(); // disabled: the damaged file is never handed over
    });
    // A marker text: after a refused choice the caller's path must still read the same.
    QString sciezka = QStringLiteral("bez zmian");
    QVERIFY(!okno.WybierzSchemat(sciezka));
    QVERIFY(okPoDobrym);
    QVERIFY(!okPoUszkodzonym);
    // Four empty strings, one for each field collected above; nothing of the good file may remain.
    QCOMPARE(pola, QStringList(4, QString()));
    QCOMPARE(sciezka, QStringLiteral("bez zmian"));
    const QStringList bledy = komunikaty.WezBledy();
    QVERIFY(bledy.size() >= 2);
    QCOMPARE(bledy.last(), QStringLiteral("Wybrany plik schematu jest uszkodzony!"));
}

void TestTWyborSchematuFORM::anulujNieZmienia()
{
    KomunikatyTestowe komunikaty;
    QString sciezka = Schemat(QStringLiteral("a.schemat2"));
    Schemat(QStringLiteral("b.schemat2"));
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    Gdy(okno, [&] {
        // Another valid file is selected, so Ok could be used at this point. Cancel must still
        // return no path, neither the new one nor the starting one.
        okno.SchematyLB->setCurrentRow(1);
        okno.AnulujB->click();
    });
    QVERIFY(!okno.WybierzSchemat(sciezka));
}

void TestTWyborSchematuFORM::wskazPlik()
{
    KomunikatyTestowe komunikaty;
    QDir().mkpath(Katalog() + QStringLiteral("inny/"));
    // Saved outside the initial folder, so it is not in the list and can be reached only through
    // the file dialog.
    const QString wskazany
        = Schemat(QStringLiteral("Obcy.SCHEMAT2"), {}, Katalog() + QStringLiteral("inny/"));
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    Gdy(okno, [&] {
        // Queued before the click below, because that click does not return until the file dialog
        // is closed.
        Gdy(*okna->OtworzSchOD(), [&] {
            okna->OtworzSchOD()->selectFile(wskazany);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(okna->OtworzSchOD(), "accept");
        });
        // Ok is not clicked afterwards, yet a path is returned: accepting a file in the file
        // dialog closes the chooser as well.
        okno.WskazPlikB->click();
    });
    QString sciezka;
    const std::optional<QString> wybrana = okno.WybierzSchemat(sciezka);
    QVERIFY(wybrana);
    // QFileInfo compares the files and not the spelling of the paths; the next check covers the
    // letter case of the name.
    QCOMPARE(QFileInfo(*wybrana), QFileInfo(wskazany));
    QCOMPARE(QFileInfo(*wybrana).fileName(), QStringLiteral("Obcy.SCHEMAT2"));
}

void TestTWyborSchematuFORM::wskazPlikAnulowany()
{
    KomunikatyTestowe komunikaty;
    TWyborSchematuFORM okno(okna->OtworzSchOD());
    bool otwarte = false;
    Gdy(okno, [&] {
        Gdy(*okna->OtworzSchOD(), [&] { okna->OtworzSchOD()->reject(); });
        okno.WskazPlikB->click();
        // Cancelling the file dialog only goes back to the chooser, which has to be still open
        // here. Gdy() rejects it afterwards, hence the empty result.
        otwarte = okno.isVisible();
    });
    QString sciezka = QStringLiteral("bez zmian");
    QVERIFY(!okno.WybierzSchemat(sciezka));
    QVERIFY(otwarte);
}

void TestTWyborSchematuFORM::nowyPlikZDomyslnym()
{
    KomunikatyTestowe komunikaty;
    const QString domyslny = Schemat(QStringLiteral("Domyślny.SCHEMAT2"));
    TWyborSchematuFORM wybor(okna->OtworzSchOD());
    // The new-group dialog works with this chooser, so the chooser is declared first and outlives
    // it.
    TNowyPlikFORM okno(wybor);
    QCOMPARE(okno.windowTitle(), QStringLiteral("Nowa oceniana grupa"));
    QCOMPARE(okno.ZmienB->text(), QStringLiteral("Zmień ..."));
    QVERIFY(okno.NazwaSchematuE->isReadOnly());
    QString pole;
    bool ok = false;
    Gdy(okno, [&] {
        pole = okno.NazwaSchematuE->text();
        ok = okno.OkB->isEnabled();
        okno.OkB->click();
    });
    QString sciezka = domyslny;
    const std::optional<QString> wybrana = okno.WybierzSchematGrupy(sciezka);
    QVERIFY(wybrana);
    QCOMPARE(pole, QStringLiteral("Domyślny"));
    QVERIFY(ok);
    // The name and folder are kept apart, without the extension. The path cannot be rebuilt from
    // them by adding ".schemat2", so the returned one is checked separately against the real
    // ".SCHEMAT2" file.
    QCOMPARE(okno.NazwaSchematu, QStringLiteral("Domyślny"));
    QCOMPARE(okno.KatalogSchematu, Katalog());
    QCOMPARE(*wybrana, domyslny);
}

void TestTWyborSchematuFORM::nowyPlikBezSchematu()
{
    KomunikatyTestowe komunikaty;
    TWyborSchematuFORM wybor(okna->OtworzSchOD());
    TNowyPlikFORM okno(wybor);
    // Both locals start at the opposite of what is expected, so they pass only if the action ran.
    QString pole = QStringLiteral("x");
    bool ok = true;
    Gdy(okno, [&] {
        pole = okno.NazwaSchematuE->text();
        ok = okno.OkB->isEnabled();
        okno.OkB->click(); // disabled
    });
    // This file is never created. A default path that leads nowhere counts as no schema: the field
    // is empty and Ok disabled.
    QString sciezka = Katalog() + QStringLiteral("usunięty.schemat2");
    QVERIFY(!okno.WybierzSchematGrupy(sciezka));
    QCOMPARE(pole, QString());
    QVERIFY(!ok);
}

void TestTWyborSchematuFORM::nowyPlikZmien()
{
    KomunikatyTestowe komunikaty;
    Schemat(QStringLiteral("a.schemat2"));
    const QString drugi = Schemat(QStringLiteral("Drugi.SCHEMAT2"));
    TWyborSchematuFORM wybor(okna->OtworzSchOD());
    TNowyPlikFORM okno(wybor);
    QString pole;
    bool ok = false;
    Gdy(okno, [&] {
        // Two levels of actions: this one waits for the chooser and must be queued before ZmienB
        // is clicked, since the click blocks until the chooser closes. After it the new name can
        // be read at once.
        Gdy(wybor, [&] {
            // Row 1 is "Drugi", after "a".
            wybor.SchematyLB->setCurrentRow(1);
            wybor.OkB->click();
        });
        okno.ZmienB->click();
        pole = okno.NazwaSchematuE->text();
        ok = okno.OkB->isEnabled();
        okno.OkB->click();
    });
    // The dialog starts with no schema, so it is the choice made in the chooser that enables Ok.
    QString sciezka;
    const std::optional<QString> wybrana = okno.WybierzSchematGrupy(sciezka);
    QVERIFY(wybrana);
    QCOMPARE(pole, QStringLiteral("Drugi"));
    QVERIFY(ok);
    QCOMPARE(*wybrana, drugi);
}

void TestTWyborSchematuFORM::nowyPlikAnuluj()
{
    KomunikatyTestowe komunikaty;
    const QString domyslny = Schemat(QStringLiteral("a.schemat2"));
    TWyborSchematuFORM wybor(okna->OtworzSchOD());
    TNowyPlikFORM okno(wybor);
    Gdy(okno, [&] { okno.AnulujB->click(); });
    // The default is a valid file that Ok would return, so the empty result comes from Cancel
    // alone.
    QString sciezka = domyslny;
    QVERIFY(!okno.WybierzSchematGrupy(sciezka));
}

// As the test class sits in this .cpp, its moc output is included below, after the full
// definition.
TERVINA_TEST_MAIN_OKIEN(TestTWyborSchematuFORM)
#include "tst_twyborschematuform.moc"

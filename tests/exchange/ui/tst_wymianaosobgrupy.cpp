/*
 * Tests the export and import of a group's pupils through the two buttons of the group tab, up to
 * the file written, the pupil list and the changes announced. A test queues its answers to the
 * coming windows first and clicks afterwards, since the exchange runs within the click;
 * Dialogi().Wykonane() then confirms that the answers were used. The exchange is registered once,
 * before any tab is built, while the dialogs, the group and the tab are made anew for each test,
 * which so begins with two pupils. The temporary directory is shared by the tests, so each writes
 * files of its own names.
 */
#include "../../group/grupatestowa.h"
#include "../../group/uslugitestowe.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "plikitestowe.h"
#include "zmianytestowe.h"

#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/slowniki/tmiejscowoscform.h"
#include "exchange/plikiosob.h"
#include "exchange/sou.h"
#include "exchange/ui/wymianaosobgrupy.h"
#include "group/ui/osoby/zakladkagrupy.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Answers the file dialog with the file and the filter at the position.
void WybierzPlik(QFileDialog* dialog, const QString& sciezka, int filtr)
{
    // This only queues the answer, and the function returns before it is used. The lambda
    // therefore captures by value: it needs its own copy of the path.
    Dialogi().Dodaj(dialog, [=] {
        // The filter decides the file's kind. In the save dialog 0 is the personal-data file and 1
        // is SOU; in the open dialog 0 is SOU, 1 the personal-data file and 2 Pardex.
        dialog->selectNameFilter(dialog->nameFilters().value(filtr));
        dialog->selectFile(sciezka);
        // QFileDialog declares accept() protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// One person whose I1 and MU hold 1 and 2, the IDs of "Jan" and "Gdańsk" in the dictionaries that
// follow; the -1 of I2 matches no entry there. The place is what makes the import open the
// birthplace dialog.
const QByteArray Pardex
    = u"<DANE><INFO><KOMENTARZ/><PROGRAM_ID/><WERSJA/><UZYTKOWNIK/><DATA/><GODZINA/><PROGRAM/>"
      "<EXPORT/><ID/></INFO><OSOBY><OSOBA><I1>1</I1><I2>-1</I2><NA>Gdański</NA><PL>M</PL>"
      "<DU>2002.01.02</DU><MU>2</MU><KSU>13</KSU></OSOBA></OSOBY><SLOWNIKI><IMIONA>"
      "<IMIE ID='1' IM='Jan' PL='M'/></IMIONA><MIEJSCOWOSCI><M ID='2' MSC='Gdańsk' WOJ='11'/>"
      "</MIEJSCOWOSCI></SLOWNIKI></DANE>"_s.toUtf8();

} // namespace

class TestWymianaOsobGrupy : public QObject {
    Q_OBJECT

    QTemporaryDir katalog;
    std::unique_ptr<DialogiProgramu> dialogi;
    std::unique_ptr<GrupaTestowa> grupa;
    UslugiTestowe uslugi;
    // Built on the group's state, the dialogs and the services above, so it is declared after them
    // and destroyed first.
    std::unique_ptr<ZakladkaGrupy> z;

    QString Plik(const QString& nazwa) const { return katalog.filePath(nazwa); }
    int Wierszy() const { return z->OsobyLV->topLevelItemCount(); }

private Q_SLOTS:
    void initTestCase()
    {
        ZarejestrujWymianeOsob();
        Program().NazwaUzytkownika = u"Ewa Test"_s;
    }
    // Replaces the registration made in initTestCase with an empty one.
    void cleanupTestCase() { ZarejestrujWymianeOsob({}); }

    void init()
    {
        // The dictionaries' folder lies in the temporary directory, apart from those of an
        // installed program.
        QVERIFY(WczytajSlowniki(katalog.path() + u"/slowniki/"_s));
        dialogi = std::make_unique<DialogiProgramu>(nullptr);
        grupa = std::make_unique<GrupaTestowa>();
        // The services object outlives the single test, unlike the members made anew here, so the
        // calls recorded by an earlier test must be dropped by hand.
        uslugi.wywolania.clear();
        z = std::make_unique<ZakladkaGrupy>(grupa->stan, *dialogi, &uslugi);
        z->PodepnijDokument();
        z->show();
    }
    void cleanup()
    {
        // Pending answers end first, while the dialogs they point to still exist. The tab goes
        // next, because it refers to both the group's state and the dialogs.
        Dialogi().Zakoncz();
        z.reset();
        grupa.reset();
        dialogi.reset();
    }

    // Out to a personal-data file and in again: the pupils twice, the list
    // and the window told.
    void eksportIImport()
    {
        // A null button ends the test here instead of crashing at the click.
        QVERIFY(z->EksportujUczniowB && z->ImportujUczniowB);
        const QString sciezka = Plik(u"grupa.osoby2"_s);
        WybierzPlik(dialogi->Pliki().ZapiszOsobySD(), sciezka, 0);
        z->EksportujUczniowB->click();
        QVERIFY(Dialogi().Wykonane());
        QVERIFY(WczytajPlikOsob(sciezka));

        // Both recorders start after the export, so they hold only what the import announces.
        ZmianyTestowe<ZmianaGrupy> zmiany(grupa->stan);
        QSignalSpy osoby(z.get(), &ZakladkaGrupy::ZmienionoListeOsob);
        WybierzPlik(dialogi->Pliki().OtworzOsobyOD(), sciezka, 1);
        z->ImportujUczniowB->click();
        QVERIFY(Dialogi().Wykonane());
        // The file holds the same two pupils as the group, and the import adds them without
        // matching: 2 + 2 = 4.
        QCOMPARE(Wierszy(), 4);
        // The import tells its change once, for all the pupils it brought.
        QCOMPARE(zmiany.co, QList { ZmianaGrupy::Osoby });
        QCOMPARE(osoby.size(), 1);
        QVERIFY(grupa->stan.Zmieniony());
        // The services, unlike the state's listeners, hear of each pupil separately: one call for
        // each of the two added after the existing pair.
        QCOMPARE(uslugi.wywolania, (QStringList { u"dodaj 3"_s, u"dodaj 4"_s }));
    }

    // The SOU export writes the pupils in the order of the list.
    void eksportSOU()
    {
        // Sorting changes the order of the rows, and the comparison of the first written surname
        // with the first row depends on that order.
        z->SortujWgKolumny(0);
        const QString sciezka = Plik(u"grupa.sou"_s);
        WybierzPlik(dialogi->Pliki().ZapiszOsobySD(), sciezka, 1);
        for (int i = 0; i < 2; ++i)
            grupa->stan.WezelOSOBY.Dziecko(i).UstawAtrybut(u"DU"_s, u"2001-05-07"_s);
        z->EksportujUczniowB->click();
        QVERIFY(Dialogi().Wykonane());
        // An empty reason means that the file conforms to SOU.
        QCOMPARE(PrzyczynaNiezgodnosciSOU(sciezka), QString());
        const DokumentSOU plik = WczytajDANE(sciezka);
        QCOMPARE(
            plik.Korzen().PobierzUCZEN().Element(0).PobierzNazwisko(), z->OsobyLV->topLevelItem(0)->text(0));

        // And in again through the first filter of the import.
        WybierzPlik(dialogi->Pliki().OtworzOsobyOD(), sciezka, 0);
        z->ImportujUczniowB->click();
        QVERIFY(Dialogi().Wykonane());
        QCOMPARE(Wierszy(), 4);
        // Children 0 and 1 are the group's own pupils, so 2 is the first imported one, marked with
        // its origin.
        QCOMPARE(grupa->stan.WezelOSOBY.Dziecko(2).Atrybut(u"ZR"_s), u"Import danych z SOU"_s);
    }

    // A place asked for through the birthplace dialog lands in the place
    // list, which the other windows hear of.
    void importPardex()
    {
        const QString sciezka = Plik(u"pardex.xml"_s);
        QVERIFY(ZapiszPlik(sciezka, Pardex));
        QSignalSpy nowe(z.get(), &ZakladkaGrupy::NoweWpisySlownikow);
        WybierzPlik(dialogi->Pliki().OtworzOsobyOD(), sciezka, 2);
        // The import stops at this window after the file is chosen, so its answer too must be
        // queued before the click.
        GdyPokaze<TMiejscowoscFORM>([](TMiejscowoscFORM* okno) {
            QCOMPARE(okno->windowTitle(), u"Popraw miejscownik: Gdańsk"_s);
            QCOMPARE(okno->SM_Nazwa->text(), u"Gdańsk"_s);
            // The name is changed from the file's so that the exact match below can come only from
            // what was typed in the window.
            okno->SM_Nazwa->setText(u"Gdańsku"_s);
            okno->OkBB->click();
        });
        z->ImportujUczniowB->click();
        QVERIFY(Dialogi().Wykonane());
        // The group's two pupils and the one person of the file.
        QCOMPARE(Wierszy(), 3);
        QVERIFY(nowe.size() >= 1);
        QVERIFY(!z->SlownikMiejscLB->findItems(u"Gdańsku, woj. pomorskie"_s, Qt::MatchExactly).isEmpty());
        QVERIFY(!z->SlownikImionLB->findItems(u"Jan"_s, Qt::MatchExactly).isEmpty());
    }

    // A file that cannot be read gives one error message and leaves the rows, the listeners and
    // the saved state untouched.
    void importUszkodzonego()
    {
        const QString sciezka = Plik(u"zly.osoby2"_s);
        QVERIFY(ZapiszPlik(sciezka, "nic"));
        // Marked as saved first, so that a change found at the end could come only from the
        // import.
        grupa->stan.OznaczZapisany();
        ZmianyTestowe<ZmianaGrupy> zmiany(grupa->stan);
        // Must exist before the click in order to catch the error message.
        KomunikatyTestowe komunikaty;
        WybierzPlik(dialogi->Pliki().OtworzOsobyOD(), sciezka, 1);
        z->ImportujUczniowB->click();
        QVERIFY(Dialogi().Wykonane());
        QCOMPARE(komunikaty.WezBledy(), QStringList { u"Wybrany plik jest niewłaściwy, lub uszkodzony!"_s });
        QCOMPARE(Wierszy(), 2);
        QVERIFY(zmiany.co.isEmpty());
        QVERIFY(!grupa->stan.Zmieniony());
    }

    // Rejecting the file dialog ends the import with nothing added and the group still counted as
    // saved.
    void anulowanyDialog()
    {
        grupa->stan.OznaczZapisany();
        // Queued directly, because WybierzPlik can only accept.
        Dialogi().Dodaj(
            dialogi->Pliki().OtworzOsobyOD(), [this] { dialogi->Pliki().OtworzOsobyOD()->reject(); });
        z->ImportujUczniowB->click();
        QVERIFY(Dialogi().Wykonane());
        QCOMPARE(Wierszy(), 2);
        QVERIFY(!grupa->stan.Zmieniony());
    }
};

TERVINA_TEST_MAIN_OKIEN(TestWymianaOsobGrupy)
#include "tst_wymianaosobgrupy.moc"

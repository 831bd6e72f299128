/*
 * Runs the whole program window to check which pupil values reach an exported SOU file. Before
 * each test a group with a certificate is built in memory, saved to disk and opened in a window,
 * so the window works on what the file holds. A test then changes the report shown or the list of
 * pupils, and PeseleEksportu clicks the export, answers the file dialog and reads the written file
 * back. The PESEL numbers exist only in the certificate, so finding them in the export shows that
 * it was used.
 */
#include "../../documents/klasatestowa.h"
#include "../../documents/swiadectwotestowe.h"
#include "../../documents/ui/rejestracjaraportow.h"
#include "../../group/ui/okno/stronyokna.h"
#include "miejscownikitestowe.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/szablony/listaszablonow.h"
#include "documents/szablony/szablon.h"
#include "documents/ui/raporty/tnowyraportform.h"
#include "exchange/sou.h"
#include "exchange/ui/wymianaosobgrupy.h"
#include "group/raporty.h"
#include "group/ui/osoby/zakladkagrupy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The PESEL of the certificate's field for the pupil at the position.
QString Pesel(int osoba) { return u"1705040000%1"_s.arg(osoba); }

} // namespace

// The personal-data export of the "Grupa" tab takes a pupil's values from
// the certificate or sheet the window made or opened last, whatever the
// reports tab shows since.
class TestDokumentGrupyWSOU : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    // Registered once for all the tests here and replaced with an empty registration after the
    // last one.
    void initTestCase() { ZarejestrujWymianeOsob(); }
    void cleanupTestCase() { ZarejestrujWymianeOsob({}); }
    void init();
    void cleanup();
    void poOtwarciuRaportuTekstowego();
    void poUsunieciuOsobyBezOtwartegoRaportu();

private:
    // The group with a certificate whose PESEL fields the pupils' records
    // lack, opened on the reports page with the certificate shown.
    void Otworz();
    // The pupils' PESEL numbers in the SOU file the export writes.
    QStringList PeseleEksportu();

    // Both pointers are borrowed from the window and set by Otworz before each test. The tests
    // must not delete them.
    TOcenyFORM* okno = nullptr;
    ZakladkaRaportowGrupy* raporty = nullptr;
};

// The program has to run first, because Otworz uses its folder and its main window.
void TestDokumentGrupyWSOU::init()
{
    QVERIFY(UruchomProgram(ProgramZRaportami(QSize(1100, 800))));
    Otworz();
    // Every birthplace with its nominative, so the export asks nothing.
    WypelnijMiejscowniki({ u"Kraków > Krakowie"_s, u"Wrocław > Wrocławiu"_s });
}

void TestDokumentGrupyWSOU::cleanup()
{
    okno = nullptr;
    ZakonczProgram();
}

void TestDokumentGrupyWSOU::Otworz()
{
    KlasaTestowa klasa;
    const QString szablon = Program().KatalogOcen + u"s.szablon"_s;
    QVERIFY(SwiadectwoTestowe::Zapisz(SwiadectwoTestowe::Tekst(), szablon));
    QVERIFY(NowyRaportDokument(
        klasa.stan, 0, TypRaportuDokumentu(true, szablon, u"1.02.2026 10:00:00"_s), szablon, nullptr));
    // Each of the three pupils gets a different number in field 70, so a value that went to the
    // wrong pupil shows up in the comparison.
    for (int osoba = 0; osoba < 3; ++osoba)
        UstawPolaTypu(klasa.stan.DokumentSwiadectwa, osoba, 70, Pesel(osoba));
    // The order matters: the fields are filled, the current report is stored, and only then is the
    // group file written, so the file opened below carries the numbers.
    ZapiszBiezacyRaport(klasa.stan, 0, 0);
    const QString sciezka = Program().KatalogOcen + u"1a.grupa2"_s;
    QVERIFY(ZapiszPlikGrupy(klasa.stan, sciezka, WidokGrupy { 0, 0, QString() }));
    glowne->OtworzWNowymOknie(sciezka);
    // With no window open, value(0) gives a null pointer and the cast keeps it null, so the check
    // below fails instead of the test crashing.
    okno = dynamic_cast<TOcenyFORM*>(glowne->OknaDokumentow().value(0));
    QVERIFY(okno);
    PokazStrone(okno, TOcenyFORM::RaportyTS);
    raporty = okno->findChild<ZakladkaRaportowGrupy*>();
    QVERIFY(raporty);
    raporty->RaportyCB->setCurrentIndex(0);
    // Setting the index in code does not emit activated, which Qt sends only for a user's choice,
    // so the signal is emitted by hand.
    raporty->RaportyCB->activated(0);
    QCOMPARE(raporty->RaportyPC->currentIndex(), int(ZakladkaRaportowGrupy::DokumentyTS));
}

// Returns one entry for each exported pupil in file order, surname and number, such as "Kowalski
// 17050400000".
QStringList TestDokumentGrupyWSOU::PeseleEksportu()
{
    PokazStrone(okno, TOcenyFORM::DaneUczniowTS);
    auto* grupa = okno->findChild<ZakladkaGrupy*>();
    // A missing tab or button gives an entry no test expects, so the comparison fails with a
    // readable text.
    if (!grupa || !grupa->EksportujUczniowB)
        return { u"(brak eksportu)"_s };
    const QString sciezka = Program().KatalogOcen + u"1a.sou"_s;
    // A file left by an earlier export could otherwise be read as the result of this one.
    QFile::remove(sciezka);
    QFileDialog* dialog = glowne->Dialogi().Pliki().ZapiszOsobySD();
    // The answer is queued before the click, because the dialog opens while the click is being
    // handled.
    Dialogi().Dodaj(dialog, [dialog, sciezka] {
        dialog->selectNameFilter(dialog->nameFilters().value(1));
        dialog->selectFile(sciezka);
        // QFileDialog keeps accept protected, so it is invoked by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    grupa->EksportujUczniowB->click();
    QStringList pesele;
    const DokumentSOU plik = WczytajDANE(sciezka);
    const TXMLUCZENLista uczniowie = plik.Korzen().PobierzUCZEN();
    for (int i = 0; i < uczniowie.Liczba(); ++i)
        pesele << uczniowie.Element(i).PobierzNazwisko() + u" "_s + uczniowie.Element(i).PobierzPesel();
    return pesele;
}

void TestDokumentGrupyWSOU::poOtwarciuRaportuTekstowego()
{
    // Prepared before the button is pressed, since the dialog for the new report opens during the
    // click.
    GdyPokaze<TNowyRaportFORM>([](TNowyRaportFORM* d) {
        d->Typ1->click();
        d->OkBB->click();
    });
    raporty->SpeedButton4->click();
    QCOMPARE(raporty->RaportyCB->currentIndex(), 1);
    QCOMPARE(raporty->RaportyPC->currentIndex(), int(ZakladkaRaportowGrupy::RaportTS));
    // And back to the certificate, and to the text report again.
    raporty->RaportyCB->setCurrentIndex(0);
    raporty->RaportyCB->activated(0);
    // The text report is the one shown when the export starts, so the certificate's numbers can't
    // come from the current page.
    raporty->RaportyCB->setCurrentIndex(1);
    raporty->RaportyCB->activated(1);
    QCOMPARE(PeseleEksportu(),
        (QStringList { u"Kowalski "_s + Pesel(0), u"Nowak "_s + Pesel(1), u"Wiśniewska "_s + Pesel(2) }));
}

// With no report open the document follows the pupils as the records do.
void TestDokumentGrupyWSOU::poUsunieciuOsobyBezOtwartegoRaportu()
{
    raporty->Oceny_RaportyCB->setCurrentIndex(1);
    raporty->Oceny_RaportyCB->activated(1);
    // An index of -1 means that no report is open, which is the state this test needs before the
    // deletion.
    QCOMPARE(okno->Stan().IndeksRaportu, -1);
    PokazStrone(okno, TOcenyFORM::DaneUczniowTS);
    auto* grupa = okno->findChild<ZakladkaGrupy*>();
    QVERIFY(grupa);
    QTreeWidgetItem* ala = nullptr;
    // Looks the pupil up by the surname in the first column, so the test doesn't depend on the
    // order of the list.
    for (int i = 0; i < grupa->OsobyLV->topLevelItemCount(); ++i)
        if (grupa->OsobyLV->topLevelItem(i)->text(0) == u"Nowak"_s)
            ala = grupa->OsobyLV->topLevelItem(i);
    QVERIFY(ala);
    grupa->OsobyLV->setCurrentItem(ala);
    // The answer has to be ready before the deletion asks its question.
    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    grupa->Usu1Click();
    QCOMPARE(komunikaty->WezPytania(),
        QStringList { u"Czy na pewno usunąć dane ocenianej osoby wraz ze wszystkimi ocenami?"_s });
    QCOMPARE(okno->Stan().WezelOSOBY.LiczbaDzieci(), 2);
    // The last pupil moves from position 2 to 1 but keeps the number ending in 2. Had the
    // certificate kept the deleted pupil's row, she would get the one ending in 1.
    QCOMPARE(PeseleEksportu(), (QStringList { u"Kowalski "_s + Pesel(0), u"Wiśniewska "_s + Pesel(2) }));
}

TERVINA_TEST_MAIN_OKIEN(TestDokumentGrupyWSOU)
#include "tst_dokumentgrupywsou.moc"

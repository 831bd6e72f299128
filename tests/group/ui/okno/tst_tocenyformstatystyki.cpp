/*
 * Drives a group window whose statistics pages share one chosen pupil and one chosen assessment,
 * and checks what the pages show and print. Before each test, init() starts the program, builds a
 * group through GrupaStatystyk, saves it to disk and opens it in a window, and ZnajdzZakladki()
 * then looks up that window's tabs for the control wrappers. A test acts through those wrappers
 * and compares grids, trees, dialogs, the printed HTML or the document itself. A test that opens
 * another window has to look the tabs up again, since the wrappers hold pointers into one window
 * only.
 */
#include "../../grupastatystyk.h"
#include "../ocenianie/kontrolkiocen.h"
#include "../ocenianie/wyrazeniatestowe.h"
#include "../statystyki/kontrolkistatystyk.h"
#include "komunikatytestowe.h"
#include "oknatestowe.h"
#include "plikitestowe.h"
#include "programtestowy.h"
#include "stronyokna.h"
#include "wydrukitestowe.h"

#include "controls/ui/tscalegrid.h"
#include "controls/ui/tstatgrid2.h"
#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/drzewogalezi.h"
#include "core/ui/wydruk/bezpiecznywidok.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/dtd.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/tocenyform.h"
#include "group/ui/statystyki/drzewostatystyk.h"
#include "group/ui/statystyki/zakladkaklasyfikacji.h"
#include "group/ui/statystyki/zakladkanotatek.h"
#include "group/ui/statystyki/zakladkapodsumowania.h"
#include "group/ui/statystyki/zakladkaprofilu.h"
#include "group/ui/wydruk/ttypwydruku2form.h"
#include "group/ui/wydruk/ttypwydruku4form.h"
#include "group/ui/wydruk/ttypwydruku5form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>

using G = GrupaStatystyk;

namespace {

// The statistics fixture with two assessments and pupils made as Zając,
// Adamczyk, Mazur, so the list (sorted by surname) and OSOBY differ in
// order; their choices in the first assessment, a note and a
// recommendation that would be markup. Asked for, with the branches outside
// the level.
QString ZapiszGrupeStatystyk(bool zGaleziaPozaPoziomem = false)
{
    // The ids returned by DodajOsobe are kept because pupils are addressed by id from here on;
    // their positions in OSOBY and in the sorted list differ.
    G g(zGaleziaPozaPoziomem);
    const QString z = g.DodajOsobe(u"Zając"_s);
    const QString a = g.DodajOsobe(u"Adamczyk"_s);
    const QString m = g.DodajOsobe(u"Mazur"_s);
    // Nobody is given a choice in the second assessment, so switching to it must turn the assessed
    // branches back to unassessed ones.
    DodajOcene(g.stan.DokumentGrupy, 1, u"druga"_s);
    // Each call gives the chosen degrees, their points and the mean, which is supplied here and
    // has to agree with the points: (20+20+50)/3 is 30 for Adamczyk, and 160/3 is cut to 53 for
    // Mazur.
    g.Wybierz(G::Czytanie, a, u"1|1|2|"_s, u"20|20|50|"_s, u"30"_s);
    g.Wybierz(G::Czytanie, m, u"1|2|3|"_s, u"20|50|90|"_s, u"53"_s);
    g.Wybierz(G::Czytanie, z, u"3|"_s, u"90|"_s, u"90"_s);
    g.Wybierz(G::Matematyka, m, u"1|"_s, u"40|"_s, u"40"_s);
    // The ampersand and the tags here and in the next texts must come out literally: as typed in
    // the text boxes, escaped in the printed HTML.
    g.stan.WezelGRUPA.Dziecko(u"NOTATKI"_s).UstawTekst(u"Wycieczka & <i>basen</i>"_s);
    ZnajdzWezelWgId(g.stan.WezelOSOBY, m).UstawTekst(u"Notatka Mazura"_s);
    ZnajdzWezelWgId(g.stan.WezelOSOBY, m).UstawAtrybut(u"ZR"_s, u"<i>szkoła</i> & dom"_s);
    PPoziomu(g.Galaz(G::Czytanie), G::Poziom).Dziecko(0).UstawAtrybut(u"T2"_s, u"<b>Czytać</b>"_s);
    // The two variants go to different files, so opening one never reads the other.
    const QString sciezka
        = Program().KatalogOcen + (zGaleziaPozaPoziomem ? u"poza_poziomem.grupa2"_s : u"statystyki.grupa2"_s);
    // An empty path reports a failed save; Otworz() turns it into a null window.
    return ZapiszDokument(g.stan.DokumentGrupy, sciezka) ? sciezka : QString();
}

// Reads one column from the first row below the fixed ones, so header texts are left out and the
// result has one entry for each data row.
QStringList KolumnaSiatki(const TSiatka* siatka, int kolumna)
{
    QStringList komorki;
    for (int r = siatka->FixedRows(); r < siatka->RowCount(); ++r)
        komorki.append(siatka->Cell(kolumna, r));
    return komorki;
}

// Imitates a user's choice. QComboBox emits activated() only for user interaction and not for
// setCurrentIndex(), so the signal is sent by hand after the index is set.
void Aktywuj(QComboBox* lista, int pozycja)
{
    lista->setCurrentIndex(pozycja);
    emit lista->activated(pozycja);
}

// The state icon of every node of a tree, by its Branch ID path.
QMap<QString, int> IkonyWezlow(const QTreeWidget* drzewo)
{
    // The root's path is empty, so its icon is found under QString().
    QMap<QString, int> ikony;
    for (const QTreeWidgetItem* wezel : WezlyDrzewa(drzewo))
        ikony.insert(SciezkaWezla(wezel), ObrazWezla(wezel));
    return ikony;
}

// Searches from the first top-level item, the root. Callers use the result without a null check,
// so the path must exist in the tree.
QTreeWidgetItem* Wezel(const QTreeWidget* drzewo, const QString& sciezka)
{
    return ZnajdzWezelWgSciezki(drzewo->topLevelItem(0), sciezka);
}

// Lists the paths in tree order, a parent before its children, and includes the nodes of collapsed
// branches. The root comes first, as an empty string.
QStringList SciezkiWezlow(const QTreeWidget* drzewo)
{
    QStringList sciezki;
    for (const QTreeWidgetItem* wezel : WezlyDrzewa(drzewo))
        sciezki.append(SciezkaWezla(wezel));
    return sciezki;
}

// Whether a summary grid shows no figures and no texts.
bool PustaSiatka(const TSiatka* siatka)
{
    return KolumnaSiatki(siatka, 1).join(QString()).isEmpty()
        && KolumnaSiatki(siatka, 2).join(QString()).isEmpty();
}

// Translates the icons of an assessment tree into those expected in the summary tree. The map is
// taken by value, so the loop rewrites a copy and the caller's map keeps its icons.
QMap<QString, int> IkonyPodsumowania(QMap<QString, int> ikony)
{
    for (int& ikona : ikony)
        ikona = IkonaPodsumowania(ikona);
    return ikony;
}

} // namespace

// Each test starts with a freshly started program and the standard group open at its first
// assessment, with Adamczyk, the first pupil of the sorted list, chosen. Tests may therefore
// change the document freely.
class TestTOcenyFormStatystyki : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void wyborNaWszystkichZakladkach_data();
    void wyborNaWszystkichZakladkach();
    void stronyPokazujaGrupeBezZmian();
    void osobyWKolejnosciListyGrupy();
    void ikonyStanowNaZakladkach();
    void drukowanieStrony_data();
    void drukowanieStrony();
    void daneOsoboweWybranejOsoby();
    void stronyBezWydruku_data();
    void stronyBezWydruku();
    void profilBezWybranejOsoby();
    void galeziePozaPoziomemNaZakladkach();
    void podsumowanieWedlugIkony();
    void podsumowanieOdKorzenia();
    void numerySkalWNaglowkach();
    void profilWierszeObokDrzewa();
    void notatkaZeZnakiemSterujacym();

private:
    // Returns null when the group could not be saved or no group window came up.
    TOcenyFORM* Otworz(bool zGaleziaPozaPoziomem = false);
    void ZnajdzZakladki();

    // The window under test, set by init() and null between tests. The tab pointer and the
    // wrappers below point into it and are valid only as long as it is.
    TOcenyFORM* okno = nullptr;
    ZakladkaOcen* oceny = nullptr;
    KontrolkiOcen ocen;
    KontrolkiProfilu profil;
    KontrolkiKlasyfikacji klasyfikacja;
    KontrolkiPodsumowania podsumowanie;
    KontrolkiNotatek notatki;
};

void TestTOcenyFormStatystyki::initTestCase() { UtworzPrototypyWezlow(); }

// A failed check here makes Qt Test skip the test function, so the tests can use the window and
// its tabs without checking them.
void TestTOcenyFormStatystyki::init()
{
    QVERIFY(UruchomProgram({ .slowniki = true, .rejestracja = ZarejestrujOknoGrupy }));
    okno = Otworz();
    QVERIFY(okno);
    ZnajdzZakladki();
    QVERIFY(oceny && profil.okno && klasyfikacja.okno && podsumowanie.okno && notatki.okno);
}

// Points all the wrappers at the tabs of the current okno. It must run again whenever okno
// changes; a tab that is not found leaves a null pointer, which init() checks for.
void TestTOcenyFormStatystyki::ZnajdzZakladki()
{
    oceny = okno->findChild<ZakladkaOcen*>();
    ocen = { oceny };
    profil = { okno->findChild<ZakladkaProfilu*>() };
    klasyfikacja = { okno->findChild<ZakladkaKlasyfikacji*>() };
    podsumowanie = { okno->findChild<ZakladkaPodsumowania*>() };
    notatki = { okno->findChild<ZakladkaNotatek*>() };
}

void TestTOcenyFormStatystyki::cleanup()
{
    // Dropped before the program ends, so that no pointer to its window is carried over to the
    // next test.
    okno = nullptr;
    ZakonczProgram();
}

// Takes the first document window of the main window, so no other document may be open there. An
// empty window list gives null through value(0), and the cast then gives null as well.
TOcenyFORM* TestTOcenyFormStatystyki::Otworz(bool zGaleziaPozaPoziomem)
{
    const QString sciezka = ZapiszGrupeStatystyk(zGaleziaPozaPoziomem);
    if (sciezka.isEmpty())
        return nullptr;
    glowne->OtworzWNowymOknie(sciezka);
    return dynamic_cast<TOcenyFORM*>(glowne->OknaDokumentow().value(0));
}

// Choosing ----------------------------------------------------------------------------

void TestTOcenyFormStatystyki::wyborNaWszystkichZakladkach_data()
{
    QTest::addColumn<int>("strona");
    QTest::addColumn<QString>("wybor");
    // The numbers are list positions: 0 is Adamczyk, 1 is Mazur. The test adds 1 to get the place
    // in OSOBY, which holds for these two only; Zając is at 2 in the list but at 0 in OSOBY.
    QTest::addColumn<int>("osoba");
    QTest::addColumn<int>("ocena");
    // Every row moves either the pupil or the assessment one step and expects the other to stay at
    // 0. The page is cast to int because Qt Test requires a value's type to match that of its
    // column.
    QTest::newRow("oceny osoba") << int(TOcenyFORM::WynikiTS) << u"osoba"_s << 1 << 0;
    QTest::newRow("profil osoba") << int(TOcenyFORM::ProfilTS) << u"osoba"_s << 1 << 0;
    QTest::newRow("notatki osoba") << int(TOcenyFORM::NotatkiTS) << u"osoba"_s << 1 << 0;
    QTest::newRow("oceny ocena") << int(TOcenyFORM::WynikiTS) << u"ocena"_s << 0 << 1;
    QTest::newRow("profil ocena") << int(TOcenyFORM::ProfilTS) << u"ocena"_s << 0 << 1;
    QTest::newRow("klasyfikacja ocena") << int(TOcenyFORM::WynikiStatTS) << u"ocena"_s << 0 << 1;
    QTest::newRow("podsumowanie ocena") << int(TOcenyFORM::StatystykaTS) << u"ocena"_s << 0 << 1;
}

// Makes one choice on one page and expects it on all the others, including those not shown. The
// state, the pupil lists and the assessment lists must agree, and the page must stay where it was.
void TestTOcenyFormStatystyki::wyborNaWszystkichZakladkach()
{
    QFETCH(int, strona);
    QFETCH(QString, wybor);
    QFETCH(int, osoba);
    QFETCH(int, ocena);
    PokazStrone(okno, strona);
    QCOMPARE(okno->AktywnaZakladka(), strona);
    // Both lists must start at 0, or a step to 1 would prove nothing.
    QCOMPARE(ocen.Osoby_2CB()->currentIndex(), 0);
    QCOMPARE(ocen.ListaOcenCB()->currentIndex(), 0);
    if (wybor == u"osoba"_s) {
        switch (strona) {
        case TOcenyFORM::WynikiTS:
            ocen.SpeedButton2()->click();
            break;
        case TOcenyFORM::ProfilTS:
            profil.Osoby_ProfilCB()->Nastepny->click();
            break;
        default:
            notatki.Notatki_OsobyCB()->Nastepny->click();
        }
    } else {
        QComboBox* lista = strona == TOcenyFORM::WynikiTS ? ocen.ListaOcenCB()
            : strona == TOcenyFORM::ProfilTS              ? profil.Oceny_ProfilCB()
            : strona == TOcenyFORM::WynikiStatTS          ? klasyfikacja.Klasyfikacja_OcenyCB()
                                                          : podsumowanie.Podsumowanie_OcenyCB();
        Aktywuj(lista, 1);
        if (lista == ocen.ListaOcenCB())
            oceny->WybierzOcene(1);
    }
    // The list holds Adamczyk, Mazur, Zając; OSOBY Zając, Adamczyk, Mazur.
    QCOMPARE(okno->Stan().IndeksOsoby, osoba + 1);
    QCOMPARE(ocen.Osoby_2CB()->currentIndex(), osoba);
    QCOMPARE(profil.Osoby_ProfilCB()->Lista->currentIndex(), osoba);
    QCOMPARE(notatki.Notatki_OsobyCB()->Lista->currentIndex(), osoba);
    QCOMPARE(okno->Stan().IndeksOceny, ocena);
    // All four assessment lists are compared, the one just used among them, so a page that is told
    // too late or not at all fails here.
    for (QComboBox* lista : { ocen.ListaOcenCB(), profil.Oceny_ProfilCB(),
             klasyfikacja.Klasyfikacja_OcenyCB(), podsumowanie.Podsumowanie_OcenyCB() })
        QCOMPARE(lista->currentIndex(), ocena);
    QCOMPARE(okno->AktywnaZakladka(), strona);
    // Choosing whom or what to look at is no edit, so it must not mark the group modified.
    QVERIFY(!okno->Stan().Zmieniony());
}

// The pupil lists of the statistics pages are the "Grupa" tab's rows in the
// order the user sorted them by, here the record numbers, which order the
// pupils neither by surname nor as OSOBY holds them.
void TestTOcenyFormStatystyki::osobyWKolejnosciListyGrupy()
{
    // Sorted by number this gives Mazur, Zając, Adamczyk, whereas surnames give Adamczyk, Mazur,
    // Zając and OSOBY gives Zając, Adamczyk, Mazur. Only the list's own order can pass.
    const QMap<QString, QString> numery { { u"Adamczyk"_s, u"3"_s }, { u"Mazur"_s, u"1"_s },
        { u"Zając"_s, u"2"_s } };
    // The loop variable is a handle to the node, so setting the attribute on it changes the
    // document.
    for (XmlWezel osoba : okno->Stan().WezelOSOBY.Dzieci())
        osoba.UstawAtrybut(u"NR"_s, numery.value(osoba.Atrybut(u"NA"_s)));
    QTreeWidget* lista = Kontrolka<QTreeWidget>(okno, "OsobyLV");
    // Column 4 holds the record number. The header's signal is emitted directly, so no mouse
    // position is needed.
    emit lista->header()->sectionClicked(4);
    QStringList nazwiska;
    QStringList ids;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        nazwiska.append(lista->topLevelItem(i)->text(0));
        // The pupil's id is kept in the row's user data, which lets the rows be compared with
        // those of the other lists apart from their texts.
        ids.append(lista->topLevelItem(i)->data(0, Qt::UserRole).toString());
    }
    QCOMPARE(nazwiska, (QStringList { u"Mazur"_s, u"Zając"_s, u"Adamczyk"_s }));
    // Ids and texts are compared separately, because a list with the right labels over wrongly
    // ordered ids would select the wrong pupil. The texts are trimmed since the items carry blanks
    // around the surname.
    for (const WyborOsoby* wybor : { profil.Osoby_ProfilCB(), notatki.Notatki_OsobyCB() }) {
        QStringList idsWyboru;
        QStringList teksty;
        for (const WierszOsoby& wiersz : wybor->Osoby())
            idsWyboru.append(wiersz.id);
        for (int i = 0; i < wybor->Lista->count(); ++i)
            teksty.append(wybor->Lista->itemText(i).trimmed());
        QCOMPARE(idsWyboru, ids);
        QCOMPARE(teksty, nazwiska);
    }
}

// Looking -------------------------------------------------------------------------------

void TestTOcenyFormStatystyki::stronyPokazujaGrupeBezZmian()
{
    // The whole document is kept as text and compared at the end, which would reveal a change that
    // did not set the modified mark.
    const QByteArray przed = okno->Stan().DokumentGrupy.Korzen().Xml();

    PokazStrone(okno, TOcenyFORM::StatystykaTS);
    // The distribution is in whole percents with the fraction cut off: 2 of 7 choices is 28.57,
    // shown as 28, and 3 of 7 is 42.86, shown as 42, so the column adds up to 98.
    podsumowanie.Podsumowanie_SchematTV()->setCurrentItem(
        ZnajdzWezelWgSciezki(podsumowanie.Podsumowanie_SchematTV()->topLevelItem(0), G::Czytanie));
    // 7 choices: 3 slabo, 2 dobrze, 2 bardzo dobrze; the highest degree first.
    QCOMPARE(KolumnaSiatki(podsumowanie.RozkladStopniSG(), 1), (QStringList { u"28"_s, u"28"_s, u"42"_s }));

    PokazStrone(okno, TOcenyFORM::WynikiStatTS);
    // The names in this grid end with a blank, which the expected texts must have too.
    QCOMPARE(KolumnaSiatki(klasyfikacja.RozkladDlaOsobSG(), 1),
        (QStringList { u"Adamczyk "_s, u"Mazur "_s, u"Zając "_s }));
    klasyfikacja.SpeedButton15()->click(); // the root
    // Two leading columns and one for each scale met in the chosen branch; the root covers two
    // scales, which makes 4.
    QCOMPARE(klasyfikacja.RozkladDlaOsobSG()->ColCount(), 4);
    // Counts run from the lowest degree up, the reverse of the summary grid: 3 choices of the
    // first degree, 2 of the second and 2 of the third.
    QCOMPARE(KolumnaSiatki(klasyfikacja.RozkladLacznySG(), 2), QStringList { u"3|2|2|"_s });

    PokazStrone(okno, TOcenyFORM::ProfilTS);
    profil.Osoby_ProfilCB()->Nastepny->click(); // Mazur
    // Root, Polski (collapsed) and Matematyka: Mazur's 40 there beside the
    // group's mean of its one score.
    QCOMPARE(profil.Prawa_ProfilSG()->RowCount(), 3);
    // The first field is the group's mean and the second the pupil's own score, with -1 standing
    // for no score. Both are 40 here because Mazur is the only one assessed in Matematyka.
    QCOMPARE(profil.Prawa_ProfilSG()->Cell(0, 2), u"40|40||1|"_s);

    PokazStrone(okno, TOcenyFORM::NotatkiTS);
    QCOMPARE(notatki.Notatki_GrupaM()->toPlainText(), u"Wycieczka & <i>basen</i>"_s);
    // Mazur was chosen on the profile page; the notes page shows his note without a choice of its
    // own.
    QCOMPARE(notatki.Notatki_OcenianyM()->toPlainText(), u"Notatka Mazura"_s);
    QVERIFY(notatki.ZaleceniaNotM()->toPlainText().contains(u"<b>Czytać</b>"_s));

    PokazStrone(okno, TOcenyFORM::DaneUczniowTS);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(!okno->Stan().Zmieniony());
    QCOMPARE(okno->Stan().DokumentGrupy.Korzen().Xml(), przed);
}

// Follows the state icons through a new choice, a change of pupil and a change of assessment, and
// expects the trees of the other pages to match the one on the Oceny tab.
void TestTOcenyFormStatystyki::ikonyStanowNaZakladkach()
{
    // Adamczyk chose in Czytanie; a choice in Pisanie on the Oceny tab.
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    ocen.SchematTV()->setCurrentItem(ZnajdzWezelWgSciezki(ocen.SchematTV()->topLevelItem(0), G::Pisanie));
    KliknijWyrazenie(ocen.Wyniki_OcenyLB(), 1);
    // 0 marks a branch with a choice and 1 one still without. The root and Polski keep 2 for both
    // pupils, whatever the icons of their children.
    const QMap<QString, int> adamczyk { { QString(), 2 }, { G::Polski, 2 }, { G::Czytanie, 0 },
        { G::Pisanie, 0 }, { G::Matematyka, 1 } };
    QCOMPARE(IkonyWezlow(ocen.SchematTV()), adamczyk);

    PokazStrone(okno, TOcenyFORM::ProfilTS);
    QCOMPARE(IkonyWezlow(profil.Schemat_ProfilTV()), adamczyk);
    // Mazur chose in Czytanie and Matematyka only; the tree follows him.
    profil.Osoby_ProfilCB()->Nastepny->click();
    const QMap<QString, int> mazur { { QString(), 2 }, { G::Polski, 2 }, { G::Czytanie, 0 },
        { G::Pisanie, 1 }, { G::Matematyka, 0 } };
    // The Oceny tree is compared while the profile page is shown, so it has to follow the pupil
    // even when it is hidden.
    QCOMPARE(IkonyWezlow(ocen.SchematTV()), mazur);
    QCOMPARE(IkonyWezlow(profil.Schemat_ProfilTV()), mazur);

    // The summary tree counts what is left to assess as assessed.
    PokazStrone(okno, TOcenyFORM::StatystykaTS);
    QCOMPARE(IkonyWezlow(podsumowanie.Podsumowanie_SchematTV()), IkonyPodsumowania(mazur));
    // In the second assessment nobody chose anything.
    Aktywuj(podsumowanie.Podsumowanie_OcenyCB(), 1);
    // One icon is pinned to a known value first. The comparisons after it only set one tree
    // against another, and would also hold if none of them had been refreshed.
    QCOMPARE(IkonyWezlow(ocen.SchematTV()).value(G::Czytanie), 1);
    QCOMPARE(
        IkonyWezlow(podsumowanie.Podsumowanie_SchematTV()), IkonyPodsumowania(IkonyWezlow(ocen.SchematTV())));
    PokazStrone(okno, TOcenyFORM::ProfilTS);
    QCOMPARE(IkonyWezlow(profil.Schemat_ProfilTV()), IkonyWezlow(ocen.SchematTV()));
}

// Printing ------------------------------------------------------------------------------

void TestTOcenyFormStatystyki::drukowanieStrony_data()
{
    QTest::addColumn<int>("strona");
    QTest::addColumn<QStringList>("tresc"); // in the order printed
    // Personal data for the whole group are printed in the order of OSOBY, starting with Zając,
    // while the notes go by the sorted list, starting with Adamczyk. The two page breaks stand
    // between the three pupils.
    QTest::newRow("dane osobowe") << int(TOcenyFORM::DaneUczniowTS)
                                  << QStringList { u"Nazwisko: <I>Zając</I>"_s, u"page-break-after"_s,
                                         u"Nazwisko: <I>Adamczyk</I>"_s, u"page-break-after"_s,
                                         u"Nazwisko: <I>Mazur</I>"_s,
                                         u"źródło danych: <I>&lt;i&gt;szkoła&lt;/i&gt; &amp; dom</I>"_s };
    QTest::newRow("profil") << int(TOcenyFORM::ProfilTS)
                            << QStringList { u"Mazur - <b>profil osiągnięć</b>"_s, u"wynik grupy"_s };
    // This page prints without asking anything, so the test prepares no option dialog for it.
    QTest::newRow("klasyfikacja") << int(TOcenyFORM::WynikiStatTS)
                                  << QStringList { u"Klasyfikacja zbiorcza"_s,
                                         u"Semestr I, koniec semestru"_s };
    // The recommendation must come after Mazur's note and before a heading for Zając, which ties
    // it to Mazur.
    QTest::newRow("notatki") << int(TOcenyFORM::NotatkiTS)
                             << QStringList { u"Wycieczka &amp; &lt;i&gt;basen&lt;/i&gt;"_s,
                                    u"Adamczyk</b>"_s, u"Mazur</b>"_s, u"Notatka Mazura"_s,
                                    u"&lt;b&gt;Czytać&lt;/b&gt;"_s, u"Zając</b>"_s };
}

// Prints each page through the menu, answers its option dialog if it has one, and looks for the
// expected fragments in the HTML handed to the print window.
void TestTOcenyFormStatystyki::drukowanieStrony()
{
    QFETCH(int, strona);
    QFETCH(QStringList, tresc);
    PokazStrone(okno, strona);
    QVERIFY(Kontrolka<QAction>(glowne.get(), "DrukujMI")->isEnabled());
    // The answer is registered before printing starts, since the dialog comes up inside the print
    // command and has to be filled in from there.
    if (strona == TOcenyFORM::DaneUczniowTS)
        GdyPokaze<TTypWydruku5FORM>([](TTypWydruku5FORM* d) {
            QCOMPARE(d->OsobyCB->count(), 3);
            QCOMPARE(d->OsobyCB->itemText(0), u"Adamczyk"_s);
            QVERIFY(d->GrupaRG->isChecked());
            d->OkBB->click();
        });
    if (strona == TOcenyFORM::ProfilTS)
        GdyPokaze<TTypWydruku4FORM>([](TTypWydruku4FORM* d) {
            // The current pupil is preselected.
            QCOMPARE(d->OsobyCB->currentIndex(), 0);
            // Picks Mazur although Adamczyk is current, so the printout shows that the dialog's
            // choice decides and not the window's.
            d->OsobyCB->setCurrentIndex(1);
            d->OkBB->click();
        });
    if (strona == TOcenyFORM::NotatkiTS)
        GdyPokaze<TTypWydruku2FORM>([](TTypWydruku2FORM* d) {
            QCOMPARE(d->OsobyCB->count(), 3);
            QVERIFY(d->GrupaRG->isChecked());
            // The expected fragments include a recommendation, so printing recommendations is
            // switched on here.
            d->ZaleceniaCB->setChecked(true);
            d->OkBB->click();
        });
    const QByteArray przed = okno->Stan().DokumentGrupy.Korzen().Xml();
    const QString html = StronaWydruku(glowne->Dialogi().Dialog<TWydrukFORM>(),
        [this] { Kontrolka<QAction>(glowne.get(), "DrukujMI")->trigger(); });
    // Confirms that the prepared dialog did come up; without this a page that skipped its dialog
    // could go unnoticed.
    QVERIFY(Dialogi().Wykonane());
    // Each in its order: the pupils as the list holds them.
    qsizetype od = 0;
    for (const QString& t : tresc) {
        // Searching on from the previous match enforces the order. It starts at that match and not
        // behind it, so the same text twice in a row would be satisfied by one occurrence; the
        // repeated page break works because a surname stands between.
        od = html.indexOf(t, od);
        QVERIFY2(od >= 0, qPrintable(t));
    }
    QVERIFY(!okno->Stan().Zmieniony());
    QCOMPARE(okno->Stan().DokumentGrupy.Korzen().Xml(), przed);
}

void TestTOcenyFormStatystyki::daneOsoboweWybranejOsoby()
{
    // The dialog lists the rows in the list's order and starts at the one
    // selected there.
    auto* osoby = okno->findChild<QTreeWidget*>(u"OsobyLV"_s);
    osoby->setCurrentItem(osoby->topLevelItem(2));
    PokazStrone(okno, TOcenyFORM::DaneUczniowTS);
    GdyPokaze<TTypWydruku5FORM>([](TTypWydruku5FORM* d) {
        QCOMPARE(d->OsobyCB->currentText(), u"Zając"_s);
        // The dialog starts with the whole group selected, so one pupil has to be asked for.
        d->OsobaRG->click();
        d->OkBB->click();
    });
    const QString html = StronaWydruku(glowne->Dialogi().Dialog<TWydrukFORM>(),
        [this] { Kontrolka<QAction>(glowne.get(), "DrukujMI")->trigger(); });
    QVERIFY(Dialogi().Wykonane());
    // Exactly one surname field proves that the other two pupils were left out.
    QCOMPARE(html.count(u"Nazwisko: <I>"_s), 1);
    QVERIFY(html.contains(u"Nazwisko: <I>Zając</I>"_s));
    // The user's name is escaped for the comparison in the same way as in the page.
    QVERIFY(html.contains(u"użytkownik sporządzający raport: <I>"_s + ZnakiHtml(Program().NazwaUzytkownika)));
    QVERIFY(html.contains(u"data sporządzenia raportu: <I>"_s + TekstDaty(QDate::currentDate())));
}

void TestTOcenyFormStatystyki::stronyBezWydruku_data()
{
    QTest::addColumn<int>("strona");
    QTest::addColumn<bool>("bezOsob");
    QTest::newRow("Oceny") << int(TOcenyFORM::WynikiTS) << false;
    QTest::newRow("Podsumowanie") << int(TOcenyFORM::StatystykaTS) << false;
    // A page that does print, given no pupils to print.
    QTest::newRow("Grupa bez osób") << int(TOcenyFORM::DaneUczniowTS) << true;
}

void TestTOcenyFormStatystyki::stronyBezWydruku()
{
    // No option dialog comes up (the driver fails on one) and nothing is
    // handed to the print window.
    QFETCH(int, strona);
    QFETCH(bool, bezOsob);
    PokazStrone(okno, strona);
    if (bezOsob) {
        for (const XmlWezel& osoba : okno->Stan().WezelOSOBY.Dzieci())
            QVERIFY(UsunOsobe(okno->Stan(), nullptr, osoba.Atrybut(u"ID"_s)));
        // The pupils were removed from the state directly, so the window has to be told before its
        // lists match the document again.
        okno->ZmienionoListeOsob();
        okno->Stan().OznaczZapisany();
    }
    // Called directly and not through DrukujMI, so the result does not depend on whether that menu
    // item is enabled.
    okno->Drukuj();
    QVERIFY(glowne->Dialogi().Dialog<TWydrukFORM>().WB->url().isEmpty());
}

void TestTOcenyFormStatystyki::profilBezWybranejOsoby()
{
    // One pupil's profile asked for with no pupil chosen prints every
    // pupil's, in the order of the pupils list, and says nothing.
    notatki.Notatki_OsobyCB()->Lista->setCurrentIndex(-1);
    PokazStrone(okno, TOcenyFORM::ProfilTS);
    GdyPokaze<TTypWydruku4FORM>([](TTypWydruku4FORM* d) {
        // One pupil stays the preselected kind of printout even with nobody chosen, and the dialog
        // is accepted just like that.
        QVERIFY(d->OsobaRG->isChecked());
        QCOMPARE(d->OsobyCB->currentIndex(), -1);
        d->OkBB->click();
    });
    const QString html = StronaWydruku(glowne->Dialogi().Dialog<TWydrukFORM>(),
        [this] { Kontrolka<QAction>(glowne.get(), "DrukujMI")->trigger(); });
    QVERIFY(Dialogi().Wykonane());
    qsizetype od = 0;
    for (const QString& nazwisko : { u"Adamczyk"_s, u"Mazur"_s, u"Zając"_s }) {
        // Each surname is looked for together with the heading of a profile, so a name printed
        // elsewhere on the page does not count.
        od = html.indexOf(nazwisko + u" - <b>profil osiągnięć</b>"_s, od);
        QVERIFY2(od >= 0, qPrintable(nazwisko));
    }
    QCOMPARE(komunikaty->WezBledy(), QStringList());
}

// Branches outside the level ---------------------------------------------------------

void TestTOcenyFormStatystyki::galeziePozaPoziomemNaZakladkach()
{
    // Muzyka and its Śpiew are outside the level, between Polski and
    // Matematyka: every tree holds them, as the Oceny tab's does.
    QVERIFY(NoweOknoGlowne());
    // Otworz() returns the first document, so this needs the new main window, which has none open
    // yet. The tabs are then looked up again, because the wrappers still point into the window
    // opened by init().
    okno = Otworz(true);
    QVERIFY(okno);
    ZnajdzZakladki();
    const QStringList wszystkie { QString(), G::Polski, G::Czytanie, G::Pisanie, G::Muzyka, G::Spiew,
        G::Matematyka };
    QCOMPARE(SciezkiWezlow(ocen.SchematTV()), wszystkie);

    // The profile: root, Polski, Muzyka (both collapsed) and Matematyka;
    // Muzyka's row has no scale.
    PokazStrone(okno, TOcenyFORM::ProfilTS);
    QCOMPARE(SciezkiWezlow(profil.Schemat_ProfilTV()), wszystkie);
    QVERIFY(!Wezel(profil.Schemat_ProfilTV(), G::Muzyka)->isExpanded());
    profil.Osoby_ProfilCB()->Nastepny->click(); // Mazur
    QCOMPARE(profil.Prawa_ProfilSG()->RowCount(), 4);
    // Neither the group nor Mazur has a score here, hence -1 twice, and the field that holds 1 for
    // Matematyka is blank.
    QCOMPARE(profil.Prawa_ProfilSG()->Cell(0, 2), u"-1|-1|||"_s);
    QCOMPARE(profil.Prawa_ProfilSG()->Cell(0, 3), u"40|40||1|"_s);
    // Expanding Muzyka inserts a row for Śpiew at 3 and moves Matematyka from row 3 to row 4.
    Wezel(profil.Schemat_ProfilTV(), G::Muzyka)->setExpanded(true);
    QCOMPARE(profil.Prawa_ProfilSG()->RowCount(), 5);
    QCOMPARE(profil.Prawa_ProfilSG()->Cell(0, 3), u"-1|-1|||"_s);
    QCOMPARE(profil.Prawa_ProfilSG()->Cell(0, 4), u"40|40||1|"_s);
    // ... and so does its printout, row by row.
    GdyPokaze<TTypWydruku4FORM>([](TTypWydruku4FORM* d) {
        d->OsobyCB->setCurrentIndex(1);
        d->OkBB->click();
    });
    const QString html = StronaWydruku(glowne->Dialogi().Dialog<TWydrukFORM>(),
        [this] { Kontrolka<QAction>(glowne.get(), "DrukujMI")->trigger(); });
    QVERIFY(Dialogi().Wykonane());
    qsizetype od = html.indexOf(u"Mazur - <b>profil osiągnięć</b>"_s);
    for (const QString& galaz : { u"Polski"_s, u"Muzyka"_s, u"Śpiew"_s, u"Matematyka"_s }) {
        od = html.indexOf(galaz, od);
        QVERIFY2(od >= 0, qPrintable(galaz));
    }

    // The classification: the two branches marked as outside the level,
    // with no scale to count in; the root counts as before.
    PokazStrone(okno, TOcenyFORM::WynikiStatTS);
    QTreeWidget* drzewo = klasyfikacja.Klasyfikacja_SchematTV();
    QCOMPARE(SciezkiWezlow(drzewo), wszystkie);
    // QIcon has no comparison of its own, so each icon is drawn at 16 pixels and the images are
    // compared.
    const auto obraz
        = [&](const QString& sciezka) { return Wezel(drzewo, sciezka)->icon(0).pixmap(16).toImage(); };
    QCOMPARE(obraz(G::Muzyka), obraz(G::Spiew));
    QVERIFY(obraz(G::Muzyka) != obraz(G::Polski));
    QVERIFY(obraz(G::Muzyka) != obraz(G::Matematyka));
    drzewo->setCurrentItem(Wezel(drzewo, G::Muzyka));
    // Only the two leading columns remain, as there is no scale to add one for.
    QCOMPARE(klasyfikacja.RozkladDlaOsobSG()->ColCount(), 2);
    QCOMPARE(KolumnaSiatki(klasyfikacja.RozkladDlaOsobSG(), 0), (QStringList { u"-1"_s, u"-1"_s, u"-1"_s }));
    klasyfikacja.SpeedButton15()->click();
    QCOMPARE(klasyfikacja.RozkladDlaOsobSG()->ColCount(), 4);
    QCOMPARE(klasyfikacja.RozkladDlaOsobSG()->Cell(2, 0), u"(1) Skala szkolna"_s);
    QCOMPARE(klasyfikacja.RozkladDlaOsobSG()->Cell(3, 0), u"(2) Trójstopniowa skala naturalna"_s);
    QCOMPARE(KolumnaSiatki(klasyfikacja.RozkladLacznySG(), 2), QStringList { u"3|2|2|"_s });

    // The summary: nothing to count there, and the buttons pass them by.
    PokazStrone(okno, TOcenyFORM::StatystykaTS);
    drzewo = podsumowanie.Podsumowanie_SchematTV();
    QCOMPARE(SciezkiWezlow(drzewo), wszystkie);
    QCOMPARE(IkonyWezlow(drzewo).value(G::Muzyka), 4);
    // Pisanie has no choices in this group, yet its grid is not empty. An empty grid therefore
    // means a branch with nothing to sum up, not merely one without choices.
    drzewo->setCurrentItem(Wezel(drzewo, G::Pisanie));
    QVERIFY(!PustaSiatka(podsumowanie.RozkladWyrazenSG()));
    podsumowanie.SpeedButton9()->click();
    // Muzyka and Śpiew lie between the two in the tree, so the button has skipped both.
    QCOMPARE(SciezkaWezla(drzewo->currentItem()), G::Matematyka);
    // Going there by hand is still possible and must clear the grids and the text left by
    // Matematyka.
    drzewo->setCurrentItem(Wezel(drzewo, G::Muzyka));
    QVERIFY(PustaSiatka(podsumowanie.RozkladWyrazenSG()));
    QVERIFY(PustaSiatka(podsumowanie.RozkladStopniSG()));
    QVERIFY(podsumowanie.Podsumowanie_OczekiwaniaM()->toPlainText().isEmpty());
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(!okno->Stan().Zmieniony());
}

// The summary ---------------------------------------------------------------------------

void TestTOcenyFormStatystyki::podsumowanieWedlugIkony()
{
    // Everybody excluded from Czytanie: its choices stay in the document,
    // but the node's icon says there is nothing to sum up.
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    ocen.SchematTV()->setCurrentItem(Wezel(ocen.SchematTV(), G::Czytanie));
    // Excludes all the pupils at once, while the check box used further down concerns the current
    // pupil only.
    ocen.NiePodlegajaOcenieMI()->trigger();
    QCOMPARE(IkonyWezlow(ocen.SchematTV()).value(G::Czytanie), 4);
    PokazStrone(okno, TOcenyFORM::StatystykaTS);
    QTreeWidget* drzewo = podsumowanie.Podsumowanie_SchematTV();
    drzewo->setCurrentItem(Wezel(drzewo, G::Czytanie));
    QCOMPARE(ObrazWezla(drzewo->currentItem()), 4);
    QVERIFY(PustaSiatka(podsumowanie.RozkladWyrazenSG()));
    QVERIFY(PustaSiatka(podsumowanie.RozkladStopniSG()));
    QVERIFY(podsumowanie.Podsumowanie_OczekiwaniaM()->toPlainText().isEmpty());

    // Adamczyk assessed there again: the node counts as assessing, and
    // every pupil's choices are summed up.
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    // Adamczyk is the current pupil, so this click takes back his exclusion alone; Mazur and Zając
    // stay excluded.
    ocen.NiePodlegaOcenieCB()->click();
    QCOMPARE(IkonyWezlow(ocen.SchematTV()).value(G::Czytanie), 0);
    PokazStrone(okno, TOcenyFORM::StatystykaTS);
    QCOMPARE(ObrazWezla(drzewo->currentItem()), 0);
    // The same figures as with nobody excluded: all 7 choices are counted, including the 4 made by
    // the two pupils still excluded.
    QCOMPARE(KolumnaSiatki(podsumowanie.RozkladStopniSG(), 1), (QStringList { u"28"_s, u"28"_s, u"42"_s }));
    QVERIFY(komunikaty->WezPytania().isEmpty());
    // Clears the modified mark, so that cleanup() ends the program with an unmodified group.
    okno->Stan().OznaczZapisany();
}

void TestTOcenyFormStatystyki::podsumowanieOdKorzenia()
{
    // The tree built when the group opened has its root selected, so the
    // next assessing branch is there to go to before any click.
    PokazStrone(okno, TOcenyFORM::StatystykaTS);
    QTreeWidget* drzewo = podsumowanie.Podsumowanie_SchematTV();
    QCOMPARE(drzewo->currentItem(), drzewo->topLevelItem(0));
    // The root itself has nothing to sum up, so the grid filled after the click is the button's
    // doing.
    QVERIFY(PustaSiatka(podsumowanie.RozkladWyrazenSG()));
    podsumowanie.SpeedButton9()->click();
    // Polski comes first in the tree but only groups other branches, so the button goes on to
    // Czytanie.
    QCOMPARE(SciezkaWezla(drzewo->currentItem()), G::Czytanie);
    QCOMPARE(KolumnaSiatki(podsumowanie.RozkladStopniSG(), 1), (QStringList { u"28"_s, u"28"_s, u"42"_s }));
}

// The classification ----------------------------------------------------------------------

void TestTOcenyFormStatystyki::numerySkalWNaglowkach()
{
    // A header's number is the scale's place in the order the tree met the
    // scales, whatever column it gets: Matematyka alone shows "(2)".
    PokazStrone(okno, TOcenyFORM::WynikiStatTS);
    QTreeWidget* drzewo = klasyfikacja.Klasyfikacja_SchematTV();
    // These are scale ids in the order met: id 2 comes first and is headed "(1)", id 1 comes
    // second and is headed "(2)".
    QCOMPARE(okno->findChild<ZakladkaKlasyfikacji*>()->Numeracja().KolejnoscSkal,
        (QStringList { u"2"_s, u"1"_s }));
    drzewo->setCurrentItem(Wezel(drzewo, G::Matematyka));
    // Matematyka uses a single scale, so its column directly follows the two leading ones, yet
    // keeps the number 2.
    QCOMPARE(klasyfikacja.RozkladDlaOsobSG()->ColCount(), 3);
    QCOMPARE(klasyfikacja.RozkladDlaOsobSG()->Cell(2, 0), u"(2) Trójstopniowa skala naturalna"_s);
    QCOMPARE(klasyfikacja.RozkladLacznySG()->Cell(2, 0), u"(2) Trójstopniowa skala naturalna"_s);
}

// The profile ----------------------------------------------------------------------------

void TestTOcenyFormStatystyki::profilWierszeObokDrzewa()
{
    // Every row of the chart stands level with its node in the tree, as
    // high as it, and the hint over a bar names that row's branch.
    PokazStrone(okno, TOcenyFORM::ProfilTS);
    QTreeWidget* drzewo = profil.Schemat_ProfilTV();
    TScaleGrid* siatka = profil.Prawa_ProfilSG();
    // The rows and nodes have their final positions only once the window is on the screen;
    // everything below measures them or points at them.
    QVERIFY(QTest::qWaitForWindowExposed(drzewo->window()));
    // Polski collapsed: the third row is Matematyka's.
    QTest::mouseMove(siatka->viewport(), siatka->CellRect(0, 2).center());
    // The line break after the name makes sure that the whole name was matched.
    QVERIFY2(
        siatka->viewport()->toolTip().contains(u"Matematyka\n"_s), qPrintable(siatka->viewport()->toolTip()));
    // From here on the rows are the root, Polski, Czytanie, Pisanie and Matematyka, numbered 0 to
    // 4.
    drzewo->expandAll();
    const QList<QTreeWidgetItem*> wezly = WezlyDrzewa(drzewo);
    QCOMPARE(siatka->RowCount(), wezly.size());
    for (int r = 0; r < wezly.size(); ++r) {
        const QRect wezel = drzewo->visualItemRect(wezly.at(r));
        const QRect wiersz = siatka->CellRect(0, r);
        QCOMPARE(wiersz.height(), wezel.height());
        // Tree and chart each have their own viewport, so the tops are compared in screen
        // coordinates.
        QCOMPARE(siatka->viewport()->mapToGlobal(wiersz.topLeft()).y(),
            drzewo->viewport()->mapToGlobal(wezel.topLeft()).y());
    }
    profil.Osoby_ProfilCB()->Nastepny->click(); // Mazur
    for (int r : { 1, 4 }) {
        QTest::mouseMove(siatka->viewport(), siatka->CellRect(0, r).center());
        QVERIFY2(siatka->viewport()->toolTip().contains(wezly.at(r)->text(0) + u'\n'),
            qPrintable(siatka->viewport()->toolTip()));
        // Pointing at a row of the chart also makes its node the current one in the tree.
        QCOMPARE(drzewo->currentItem(), wezly.at(r));
    }
    // Mazur excluded from Czytanie: no points of his there, the group's
    // mean of Adamczyk's 30 and Zając's 90 beside them.
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    QCOMPARE(ocen.Osoby_2CB()->currentIndex(), 1); // Mazur
    ocen.SchematTV()->setCurrentItem(Wezel(ocen.SchematTV(), G::Czytanie));
    ocen.NiePodlegaOcenieCB()->click();
    PokazStrone(okno, TOcenyFORM::ProfilTS);
    // Row 2 is Czytanie. The mean is (30+90)/2 = 60, so Mazur's 53 no longer counts, and -1 stands
    // where his own score was.
    QCOMPARE(siatka->Cell(0, 2), u"60|-1||1|"_s);
    // The pointer goes to another row first, so that it enters Czytanie's row anew and the hint
    // read there reflects the exclusion.
    QTest::mouseMove(siatka->viewport(), siatka->CellRect(0, 4).center());
    QTest::mouseMove(siatka->viewport(), siatka->CellRect(0, 2).center());
    const QString podpowiedz = siatka->viewport()->toolTip();
    // The text has to end with the group's mean, so nothing may follow it, such as a line for the
    // pupil.
    QVERIFY2(podpowiedz.endsWith(u"Czytanie\n   Średni wynik w grupie: 60 pkt."_s), qPrintable(podpowiedz));
    QVERIFY(!podpowiedz.contains(u"Wynik indywidualny"_s));
    QVERIFY(komunikaty->WezPytania().isEmpty());
    okno->Stan().OznaczZapisany();
}

// A vertical tab pasted into a pupil's notes, as a word processor gives it
// for a line break, is stored as a blank: the file saved with it opens
// again with the note.
void TestTOcenyFormStatystyki::notatkaZeZnakiemSterujacym()
{
    PokazStrone(okno, TOcenyFORM::NotatkiTS);
    notatki.Notatki_OsobyCB()->Nastepny->click(); // Mazur
    // Kept to find the same pupil in the document read back from disk.
    const QString id = notatki.Notatki_OsobyCB()->IdWybranej();
    QCOMPARE(notatki.Notatki_OcenianyM()->toPlainText(), u"Notatka Mazura"_s);
    // A widget gets the keyboard focus only in an active window, and the note is to be edited as
    // the user would, with the focus in it.
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));
    notatki.Notatki_OcenianyM()->setFocus();
    notatki.Notatki_OcenianyM()->moveCursor(QTextCursor::End);
    // The inserted text begins with U+000B, a character that XML 1.0 does not allow in a document.
    notatki.Notatki_OcenianyM()->insertPlainText(u"\u000Bpo feriach"_s);
    QVERIFY(okno->Stan().Zmieniony());
    QVERIFY(okno->ZapiszGrupe(false));

    XmlDokument zapisana;
    bool przekonwertowany = false;
    // The file is read back from disk, because the document in memory could hold a text that the
    // saved file cannot.
    QVERIFY(WczytajGrupe(okno->Stan().SciezkaPliku, zapisana, przekonwertowany));
    QVERIFY(komunikaty->WezBledy().isEmpty());
    // The vertical tab has become one blank between the old note and the added words.
    QCOMPARE(ZnajdzWezelWgId(WezelOsob(zapisana), id).Tekst(), u"Notatka Mazura po feriach"_s);
}

TERVINA_TEST_MAIN_OKIEN(TestTOcenyFormStatystyki)
#include "tst_tocenyformstatystyki.moc"

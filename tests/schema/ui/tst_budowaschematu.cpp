// A whole schema built from an empty one through the schema window and the
// program's own dialogs, saved, and found again in a window of its own.

#include "../regulyschematu.h"
#include "kontrolkischematu.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "plikitestowe.h"
#include "programtestowy.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/odmiany.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/slowniki/todmiananazwiskaform.h"
#include "core/ui/wspolne/drzewogalezi.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/rozwijanieogolne.h"
#include "schema/schemat.h"
#include "schema/ui/listawyrazen.h"
#include "schema/ui/panelgalezi.h"
#include "schema/ui/stronadodatki.h"
#include "schema/ui/tbazaform.h"
#include "schema/ui/tedycjafrazyform.h"
#include "schema/ui/tskalaocenform.h"
#include "schema/ui/ttypwydrukuform.h"
#include "schema/ui/tustawpunktyform.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Replaces the whole text of a field: Ctrl+A and Delete clear it first, so a value it already
// holds, such as the name given to a new branch, does not get mixed with the typed one.
void Wpisz(QWidget* pole, const QString& tekst)
{
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Delete);
    WpiszZnaki(pole, tekst);
}

// The saved document's XML. The day of the save is the one part that two
// saves of the same schema may differ in (across midnight), so it is given
// the day of the other save.
QByteArray ZapisanyXml(const QString& sciezka, const QString& dzienZapisu)
{
    XmlDokument dokument;
    bool poprzednia = false;
    // A file that can't be read gives an empty array. The test catches that through its search for
    // "Dwustopniowa" in the first save, and through the comparison with that save for the second.
    if (!WczytajDokument(dokument, sciezka, poprzednia))
        return {};
    // Only the copy in memory gets the other day; the file on disk keeps the one it was saved
    // with.
    XmlWezel(WezelInfo(dokument).Dziecko(u"DATAM"_s)).UstawTekst(dzienZapisu);
    return dokument.Xml();
}

} // namespace

// One long scenario and the steps it is made of. The helpers that click and type work on okno, so
// the test has to set it before it calls any of them; Ostatnie alone reads the main window
// instead.
class TestBudowaSchematu : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void budowaZapisIOtwarcie();

private:
    TBazaFORM* Ostatnie() const;
    void Wybierz(const QString& sciezka);
    // The level's item of the tree's popup, after the popup was shown on
    // the current node as the user opens it.
    QAction* PolecenieDrzewa(int poziom, int polecenie);
    void DodajPoziom(const QString& nazwa);
    void DodajGalaz(QPushButton* przycisk, const QString& nazwa);
    void DodajWyrazenie(const QString& szablon, int stopien);

    // Holds the saved schemas and the HTML page, and is removed together with the test object.
    QTemporaryDir folder;
    TBazaFORM* okno = nullptr;
};

void TestBudowaSchematu::initTestCase()
{
    QVERIFY(folder.isValid());
    UtworzPrototypyWezlow();
}

void TestBudowaSchematu::init()
{
    // The program's own dialogs; no expander, so texts show as they stand.
    const auto rejestracja = [] {
        ZarejestrujOknoSchematu(
            [](TMainFORM&, std::function<void()>) -> std::unique_ptr<RozwijanieOgolne> { return nullptr; },
            nullptr);
    };
    QVERIFY(UruchomProgram({ .rejestracja = rejestracja }));
}

void TestBudowaSchematu::cleanup()
{
    // Cleared before the program ends, so that no pointer to a window of the finished run is kept
    // for the next one.
    okno = nullptr;
    ZakonczProgram();
}

// Takes the last entry of the main window's list as the newest window. The result is null both
// when no window is open and when the last one is not a schema window, so callers check it before
// use.
TBazaFORM* TestBudowaSchematu::Ostatnie() const
{
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    return okna.isEmpty() ? nullptr : dynamic_cast<TBazaFORM*>(okna.constLast());
}

// Selects a branch with a real click. A path gives the position at each depth, counted from 1 and
// closed with a bar: "1|1|" is the first child of the first branch, and an empty path is the root
// itself.
void TestBudowaSchematu::Wybierz(const QString& sciezka)
{
    QTreeWidgetItem* wezel = ZnajdzWezelWgSciezki(Kontrolki(okno).SchematTV()->topLevelItem(0), sciezka);
    QVERIFY(wezel);
    // visualItemRect works in viewport coordinates, so the item has to be scrolled into view
    // before its centre can be clicked.
    Kontrolki(okno).SchematTV()->scrollToItem(wezel);
    QTest::mouseClick(Kontrolki(okno).SchematTV()->viewport(), Qt::LeftButton, {},
        Kontrolki(okno).SchematTV()->visualItemRect(wezel).center());
    QCOMPARE(Kontrolki(okno).WybranyWezel(), wezel);
}

// Both arguments are positions counted from 0: the level in the PoziomyMI submenu, then the
// command in that level's own submenu. So (1, 2) is the third command of the second level. The
// caller triggers the action itself, after the popup has been hidden.
QAction* TestBudowaSchematu::PolecenieDrzewa(int poziom, int polecenie)
{
    QTreeWidget* drzewo = Kontrolki(okno).SchematTV();
    QTest::mousePress(drzewo->viewport(), Qt::RightButton, {},
        drzewo->visualItemRect(Kontrolki(okno).WybranyWezel()).center());
    Kontrolki(okno).SchematPM()->hide();
    return Kontrolki(okno).PoziomyMI()->actions().at(poziom)->menu()->actions().at(polecenie);
}

// The answer is set up before the click, because the click is what brings up the dialog that asks
// for the name.
void TestBudowaSchematu::DodajPoziom(const QString& nazwa)
{
    GdyPokaze<TTekstFORM>([nazwa](TTekstFORM* dialog) {
        QCOMPARE(dialog->windowTitle(), u"Podaj nazwę poziomu:"_s);
        Wpisz(dialog->TekstE, nazwa);
        QTest::mouseClick(dialog->OkB, Qt::LeftButton);
    });
    QTest::mouseClick(Kontrolki(okno).UtworzPunktB(), Qt::LeftButton);
}

// The button must leave the new branch selected, as the name is typed into the field of the
// current branch and then compared with the selected item. Calls therefore chain: the next one
// starts from the branch this one added.
void TestBudowaSchematu::DodajGalaz(QPushButton* przycisk, const QString& nazwa)
{
    QTest::mouseClick(przycisk, Qt::LeftButton);
    Wpisz(Kontrolki(okno).NazwaGaleziE(), nazwa);
    QCOMPARE(Kontrolki(okno).WybranyWezel()->text(0), nazwa);
}

// Adds one expression to the current branch at the current level. stopien is the index in the
// dialog's list of degrees, counted from 0, and the advice is the same for every expression.
void TestBudowaSchematu::DodajWyrazenie(const QString& szablon, int stopien)
{
    GdyPokaze<TEdycjaFrazyFORM>([=](TEdycjaFrazyFORM* edycja) {
        Wpisz(edycja->WyrazenieRE, szablon);
        Wpisz(edycja->ZalecenieURE, u"ćwicz dalej"_s);
        edycja->OcenaCB->setCurrentIndex(stopien);
        QTest::mouseClick(edycja->OkBB, Qt::LeftButton);
    });
    QTest::mouseClick(Kontrolki(okno).DodajOceneB(), Qt::LeftButton);
}

void TestBudowaSchematu::budowaZapisIOtwarcie()
{
    WybierzPolecenie(*glowne, "NowySchMI");
    okno = Ostatnie();
    QVERIFY(okno);
    // A reference to the window's own document, so the checks further down see each edit as it is
    // made, without fetching the document again.
    const XmlDokument& dokument = okno->Stan().DokumentSchematu;
    const KontrolkiSchematu dodatki = Kontrolki(okno);

    GdyPokaze<TSkalaOcenFORM>([](TSkalaOcenFORM* skala) {
        Wpisz(skala->NazwaSkaliE, u"Dwustopniowa"_s);
        QTest::mouseClick(skala->DodajOceneSB, Qt::LeftButton);
        QTest::mouseClick(skala->OkBB, Qt::LeftButton);
    });
    QTest::mouseClick(dodatki.UtworzSkaleOcenB(), Qt::LeftButton);
    // A new schema already has the natural scale, so the added one comes second.
    QCOMPARE(TekstyListy(dodatki.SkaleOcenLB()),
        QStringList({ u"Trójstopniowa skala naturalna"_s, u"Dwustopniowa"_s }));

    DodajPoziom(u"Klasa I"_s);
    DodajPoziom(u"Klasa II"_s);
    QCOMPARE(TekstyListy(dodatki.PunktyOcenyLB()), QStringList({ u"Klasa I"_s, u"Klasa II"_s }));

    // Built at the first level; the reading branches go to the second too.
    Wybierz(QString());
    PolecenieDrzewa(0, 0)->trigger();
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    // Czytanie goes under the root as "1|" and Płynność under it as "1|1|", with Rozumienie beside
    // Płynność. Selecting "1|" again makes Liczenie a sibling of Czytanie, at "2|".
    DodajGalaz(Kontrolki(okno).DodajPodrzBB(), u"Czytanie"_s);
    DodajGalaz(Kontrolki(okno).DodajPodrzBB(), u"Płynność"_s);
    DodajGalaz(Kontrolki(okno).DodajRownBB(), u"Rozumienie"_s);
    Wybierz(u"1|"_s);
    DodajGalaz(Kontrolki(okno).DodajRownBB(), u"Liczenie"_s);
    QCOMPARE(NaruszenieRegul(dokument), QString());
    // The parent comes before its child, and the rules are checked after each step, so a failure
    // points to the branch that caused it. Liczenie is left out and stays at the first level.
    for (const QString& sciezka : { u"1|"_s, u"1|1|"_s }) {
        Wybierz(sciezka);
        PolecenieDrzewa(1, 2)->trigger();
        QCOMPARE(NaruszenieRegul(dokument), QString());
    }

    Wybierz(u"1|1|"_s);
    // The loop ended with a command of the second level, so the first one is chosen again before
    // expressions are added.
    PolecenieDrzewa(0, 0)->trigger();
    DodajWyrazenie(u"#M czyta płynnie"_s, 2);
    DodajWyrazenie(u"#M czyta wolno"_s, 0);
    ListaWyrazen* lista = Kontrolki(okno).OcenyLB();
    QCOMPARE(lista->count(), 2);
    // Row 1 is "#M czyta wolno", added with degree 0. ClearAndSelect leaves it as the only
    // selected row, so the change of value can't touch the first expression.
    lista->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    GdyPokaze<TUstawPunktyFORM>([](TUstawPunktyFORM* punkty) {
        punkty->StopnieCB->setCurrentIndex(1);
        QTest::mouseClick(punkty->OkBB, Qt::LeftButton);
    });
    lista->ZmienWartoscMI->trigger();
    // From the lowest degree to the middle one of the natural scale.
    QCOMPARE(okno->Stan().BiezacyP.Dziecko(1).Atrybut(u"PTS"_s), u"59"_s);
    Wybierz(u"2|"_s);
    DodajWyrazenie(u"#M liczy do stu"_s, 1);

    Wpisz(dodatki.OkreslenieUczniaOnE(), u"uczeń"_s);
    const QStringList formy { u"uczeń"_s, u"ucznia"_s, u"uczniowi"_s, u"ucznia"_s, u"uczniem"_s, u"uczniu"_s,
        u"uczniu"_s };
    GdyPokaze<TOdmianaNazwiskaFORM>([formy](TOdmianaNazwiskaFORM* dialog) {
        QCOMPARE(dialog->Formy.at(0)->text(), formy.at(0));
        // Starts from 1, because the dialog has already filled form 0 with the word typed in the
        // field before it was opened.
        for (int i = 1; i < formy.size(); ++i)
            Wpisz(dialog->Formy.at(i), formy.at(i));
        QTest::mouseClick(dialog->OkBB, Qt::LeftButton);
    });
    QTest::mouseClick(dodatki.PrzypadkiOnB(), Qt::LeftButton);
    // The forms are read back by position, one attribute for each case, so formy has to keep the
    // order of AtrybutyOkreslenia.
    const XmlWezel on = WezelListy(dokument).Dziecko(5).Dziecko(0);
    for (int i = 0; i < formy.size(); ++i)
        QCOMPARE(on.Atrybut(AtrybutyOkreslenia().at(i)), formy.at(i));
    QCOMPARE(NaruszenieRegul(dokument), QString());
    QVERIFY(Dialogi().Wykonane());

    QString sciezka = folder.filePath(u"budowa.schemat2"_s);
    QVERIFY(okno->ZapiszPod(sciezka, false));
    // Read after the save, so that it is the day the live document holds when its XML is compared
    // with the file below.
    const QString dzien = WezelInfo(dokument).Dziecko(u"DATAM"_s).Tekst();
    const QByteArray zapisany = ZapisanyXml(sciezka, dzien);
    QVERIFY(zapisany.contains("Dwustopniowa"));
    QCOMPARE(zapisany, dokument.Xml());

    // The reopened schema, saved again, holds the same document.
    glowne->OtworzWNowymOknie(KopiaPliku(sciezka, u"wczytany.schemat2"_s));
    TBazaFORM* otwarte = Ostatnie();
    // The first window is still open, so the reopened schema has to get a window of its own and
    // not bring back the old one.
    QVERIFY(otwarte && otwarte != okno);
    QVERIFY(!otwarte->Stan().Zmieniony());
    const XmlDokument& wczytany = otwarte->Stan().DokumentSchematu;
    QCOMPARE(NaruszenieRegul(wczytany), QString());
    QCOMPARE(TekstyListy(Kontrolki(otwarte).PunktyOcenyLB()), QStringList({ u"Klasa I"_s, u"Klasa II"_s }));
    QCOMPARE(Kontrolki(otwarte).OkreslenieUczniaOnE()->text(), u"uczeń"_s);
    // The first branch under the root is Czytanie. Its two children and its entry for level "2"
    // show that the tree and the second level's command both reached the file.
    const XmlWezel czytanie = WezlyGL(WezelKorzenia(wczytany)).constFirst();
    QCOMPARE(WezlyGL(czytanie).size(), 2);
    QVERIFY(PPoziomu(czytanie, u"2"_s));
    QString ponownie = folder.filePath(u"ponownie.schemat2"_s);
    QVERIFY(otwarte->ZapiszPod(ponownie, false));
    QCOMPARE(ZapisanyXml(ponownie, dzien), zapisany);

    // Its page for one level, the range chosen in the program's dialog.
    const QString strona = folder.filePath(u"budowa.html"_s);
    GdyPokaze<TTypWydrukuFORM>([](TTypWydrukuFORM* typ) {
        QCOMPARE(typ->windowTitle(), u"Zapis schematu w pliku HTML"_s);
        typ->WybranyRG->click();
        // findText gives -1 for a missing level, which would leave the box without a choice; the
        // check of the page at the end depends on this name.
        typ->PoziomyCB->setCurrentIndex(typ->PoziomyCB->findText(u"Klasa II"_s));
        QTest::mouseClick(typ->OkBB, Qt::LeftButton);
    });
    QFileDialog* zapis = glowne->Dialogi().Pliki().ZapiszHtmlSD();
    Dialogi().Dodaj(zapis, [zapis, strona] {
        zapis->selectFile(strona);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(zapis, "accept");
    });
    // One click leads through both dialogs, the range and then the file, so both answers had to be
    // ready before it.
    Kontrolki(otwarte).EksportujB()->click();
    QVERIFY(Dialogi().Wykonane());
    QVERIFY(CzytajPlik(strona).contains("Dane dla poziomu odniesienia: <b>Klasa II</b>"));
}

TERVINA_TEST_MAIN_OKIEN(TestBudowaSchematu)
#include "tst_budowaschematu.moc"

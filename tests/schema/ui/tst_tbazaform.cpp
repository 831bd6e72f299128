/*
 * Exercises the whole schema window from outside: opening, saving and closing files, commands on
 * the branch tree, the branch panel with its weights and phrases, and the printed and exported
 * reports. Most tests write a small schema with ZapiszPlan, open it through the main window, act
 * on real controls and compare the tree, the panel and the XML document. Answers to questions,
 * editors and file dialogs are queued before the action that asks for them. The program is started
 * and ended for each test, while the phrase clipboard and the wait callbacks are global and are
 * reset in cleanup.
 */
#include "../regulyschematu.h"
#include "dialogischematutestowe.h"
#include "drzewoschematutestowe.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "plikitestowe.h"
#include "programtestowy.h"
#include "wydrukitestowe.h"

#include "controls/siatkawag.h"
#include "controls/ui/tweightgrid.h"
#include "core/pliki/kodowanie.h"
#include "core/pliki/kontenery.h"
#include "core/program/splash.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/ui/wydruk/bezpiecznywidok.h"
#include "core/ui/wydruk/tpodgladform.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/czekaj.h"
#include "core/wydruk/stronahtml.h"
#include "core/xml/dokument.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "schema/raportschematu.h"
#include "schema/rozwijanieogolne.h"
#include "schema/schowekwyrazen.h"
#include "schema/ui/dialogischematu.h"
#include "schema/ui/listawyrazen.h"
#include "schema/ui/panelgalezi.h"
#include "schema/ui/stronadodatki.h"
#include "schema/ui/tbazaform.h"
#include "schema/ui/tedycjafrazyform.h"
#include "schema/ui/tskalaocenform.h"
#include "schema/ui/tustawpunktyform.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Puts "~" round every "#M", as the schema window's expander marks the
// designation it inserts; the female form is told apart by a prefix.
class RozwijanieTestowe final : public RozwijanieOgolne {
public:
    // For the template "#M czyta" with oznaczony set, the male form is "~Uczeń~ czyta" and the
    // female one "(ona) ~Uczeń~ czyta"; without oznaczony the tildes are missing. The last
    // parameter is left untouched.
    QString Rozwin(const XmlWezel&, const QString& szablon, bool meski, bool oznaczony, bool&) const override
    {
        QString wynik = szablon;
        wynik.replace(u"#M"_s, oznaczony ? u"~Uczeń~"_s : u"Uczeń"_s);
        return meski ? wynik : u"(ona) "_s + wynik;
    }
    // Adds only the prefix for the sex and leaves any "#M" in the template as it stands.
    QString RozwinDoOsoby(const XmlWezel&, const QString& szablon, bool meski, bool&) const override
    {
        return (meski ? u"(do niego) "_s : u"(do niej) "_s) + szablon;
    }
};

// One object without state serves every StanSchematu that WczytajStan fills. The state keeps a
// bare pointer to it, so it has to outlive them all.
const RozwijanieTestowe rozwijanieTestowe;

// A branch keeps its level data in child 0 and its sub-branches in child 1. The index counts from
// 0 in document order, while paths are made of ids: Podgalaz(Podgalaz(root, 0), 1) is A2, whose
// path is "1|2|".
XmlWezel Podgalaz(const XmlWezel& galaz, int i) { return galaz.Dziecko(1).Dziecko(i); }

// The schema of the file into the state as a window holds it after
// opening, for the report builders.
void WczytajStan(StanSchematu& stan, const QString& sciezka)
{
    // The document comes first, since the scale with id 1 is looked up in it.
    WczytajSchemat(sciezka, stan.DokumentSchematu);
    stan.Rozwijanie = &rozwijanieTestowe;
    stan.WybierzSkale(u"1"_s);
}

} // namespace

// The private slots are run by Qt Test, each between an init and a cleanup. The helper methods
// below are no slots and so are not taken for tests.
class TestTBazaForm : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void nowySchemat();
    void dwaPrzyciskiDodaj();
    void stanWidokuPrzezZapisIOtwarcie();
    void otwarcieJakoNowy();
    void uszkodzonyPlik();
    void nieznanyPoziomZapisany();
    void zamkniecie_data();
    void zamkniecie();
    void zapisDopisujeRozszerzenie_data();
    void zapisDopisujeRozszerzenie();
    void nieudanyZapisZostawiaStaryPlik();
    void oknoSledziZmiany();
    void poleceniaGalezi();
    void menuDrzewaIPoziomy();
    void aktywacjaOkna();
    void klawiszDeleteUsuwaGalaz();
    void zmianaNazwyWDrzewie();
    void nazwaSchematuPoOtwarciu();
    void stronaPodsumowujacej();
    void wagaZSiatki();
    void wagaPrzeciagnietaWPoziomie();
    void wagaNowejPodgalezi();
    void listaWyrazen();
    void usuwanieWyrazen();
    void kopiujWklejMiedzyOknami();
    void zmienWartosc();
    void dialogiProgramuWyrazen();
    void skalaPrzezEdytorProgramu();
    void oczekiwaniaZmieniajaIkone();
    void skalaNieznana();
    void drukSchematu();
    void eksportStrony();
    void eksportAnulowany_data();
    void eksportAnulowany();
    void nieudanyEksportZostawiaStaryPlik_data();
    void nieudanyEksportZostawiaStaryPlik();
    void brakiGalezi();

private:
    // The test schema "plan.schemat2": the root with the leaves A (with A1
    // and A2) and B, in the levels "Klasa I" (id 1) and "Klasa II" (id 2);
    // A1 has expectations and two phrases at level 2.
    QString ZapiszPlan();
    // The test schema with A1 named "Czytanie € i ł" and B
    // "<b>X</b>&<script>".
    QString ZapiszPlanRaportu();
    // Runs the command, which is to reach the print preview, and gives the
    // text of the page the print window loaded.
    QString StronaWydruku(const std::function<void()>& polecenie);
    // Opens the file the way the user would, through the main window, and gives the schema window
    // that is last in its list.
    TBazaFORM* Otworz(const QString& sciezka);
    // The test schema at level 2 with the branch of the path selected.
    TBazaFORM* OtworzWPoziomie2(const QString& sciezkaGalezi);
    TBazaFORM* Nowy();
    // The path lists the ids from below the root downwards, each followed by a bar: "1|2|" is A2.
    // An empty path stands for the root.
    void Wybierz(TBazaFORM* okno, const QString& sciezka);
    QTreeWidgetItem* Wezel(TBazaFORM* okno, const QString& sciezka);
    // Called after each structural command. A failed check inside returns from this helper only;
    // the test is marked as failed but runs on.
    void Sprawdz(TBazaFORM* okno);

    DialogiTestowe dialogi;
    QStringList czekanie; // the wait texts, and the percentages as numbers
};

void TestTBazaForm::initTestCase()
{
    UtworzPrototypyWezlow();
    // Points in phrase lines are compared as text such as "50,0", so the separator must not depend
    // on the machine's locale.
    Program().SeparatorDziesietny = QLatin1Char(',');
}

void TestTBazaForm::init()
{
    // Assigned in place, because the registration below passes the object's address to the
    // windows.
    dialogi = DialogiTestowe();
    const auto rejestracja = [this] {
        ZarejestrujOknoSchematu(
            [](TMainFORM&, std::function<void()>) -> std::unique_ptr<RozwijanieOgolne> {
                return std::make_unique<RozwijanieTestowe>();
            },
            &dialogi);
    };
    QVERIFY(UruchomProgram({ .rejestracja = rejestracja }));
    czekanie.clear();
}

void TestTBazaForm::cleanup()
{
    Dialogi().Zakoncz();
    // drukSchematu installs callbacks that capture the test object. They are removed here and not
    // in the test, so that they go even when one of its checks fails halfway.
    UstawPokazCzekaj(nullptr);
    UstawPostepCzekaj(nullptr);
    QCOMPARE(dialogi.nieoczekiwane, 0);
    ZakonczProgram();
    // Copied phrases outlive the windows they came from, so without this a later test would start
    // with a filled clipboard.
    OproznijSchowekWyrazen();
}

QString TestTBazaForm::ZapiszPlan()
{
    KontekstSchematu kontekst;
    // Set before the schema is built, as the context is passed to each step that creates branches
    // and levels and so gives their P elements the scale id 1.
    kontekst.IdSkali = u"1"_s;
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel a = Podgalaz(WezelKorzenia(schemat), 0);
    // The levels are added after the branches, and each existing branch gets a P element for both.
    // Ids follow the order of the calls: 1 for "Klasa I", 2 for "Klasa II".
    DodajPoziom(schemat, u"Klasa I"_s, kontekst);
    DodajPoziom(schemat, u"Klasa II"_s, kontekst);
    XmlWezel p = PPoziomu(Podgalaz(a, 0), u"2"_s);
    // The stored expectations begin with "T:", which is not shown to the user: the panel displays
    // just the text after it.
    p.UstawAtrybut(u"OST"_s, u"T:#M czyta"_s);
    // The points are chosen to fall into different degrees of the scale: 50 reads as meeting the
    // expectations, 20 as below them.
    DodajWyrazenie(schemat, p, { u"#M czyta płynnie"_s, {}, {}, 50 });
    DodajWyrazenie(schemat, p, { u"#M czyta wolno"_s, {}, {}, 20 });
    const QString sciezka = Program().KatalogOcen + u"plan.schemat2"_s;
    // An empty path tells the caller that nothing was written.
    if (!ZapiszDokument(schemat, sciezka))
        return {};
    return sciezka;
}

QString TestTBazaForm::ZapiszPlanRaportu()
{
    const QString sciezka = ZapiszPlan();
    XmlDokument schemat;
    if (!WczytajSchemat(sciezka, schemat))
        return {};
    const XmlWezel korzen = WezelKorzenia(schemat);
    // The first name has letters outside Latin-1 to test the encoding of a report, the second has
    // markup characters to test escaping. Wrapping the node in XmlWezel gives a handle that can be
    // written through and still changes this document.
    XmlWezel(Podgalaz(Podgalaz(korzen, 0), 0)).UstawAtrybut(u"NAZWA"_s, u"Czytanie € i ł"_s);
    XmlWezel(Podgalaz(korzen, 1)).UstawAtrybut(u"NAZWA"_s, u"<b>X</b>&<script>"_s);
    return ZapiszDokument(schemat, sciezka) ? sciezka : QString();
}

QString TestTBazaForm::StronaWydruku(const std::function<void()>& polecenie)
{
    // The leading "::" is required: inside the class the plain name finds this method and hides
    // the free helper of the same name.
    return ::StronaWydruku(glowne->Dialogi().Dialog<TWydrukFORM>(), polecenie);
}

TBazaFORM* TestTBazaForm::Otworz(const QString& sciezka)
{
    glowne->OtworzWNowymOknie(sciezka);
    return OstatnieOknoSchematu(*glowne);
}

TBazaFORM* TestTBazaForm::OtworzWPoziomie2(const QString& sciezkaGalezi)
{
    TBazaFORM* okno = Otworz(ZapiszPlan());
    if (okno) {
        // The level is chosen before the branch, so the panel is filled for level 2 when the
        // branch is selected. The menu index counts from 0, hence 1 for the second level.
        Kontrolki(okno).PrzejdzDoPoziomuMI(1)->trigger();
        Wybierz(okno, sciezkaGalezi);
    }
    return okno;
}

TBazaFORM* TestTBazaForm::Nowy()
{
    WybierzPolecenie(*glowne, "NowySchMI");
    return OstatnieOknoSchematu(*glowne);
}

QTreeWidgetItem* TestTBazaForm::Wezel(TBazaFORM* okno, const QString& sciezka)
{
    return WezelSchematu(okno, sciezka);
}

void TestTBazaForm::Wybierz(TBazaFORM* okno, const QString& sciezka) { WybierzWDrzewie(okno, sciezka); }

void TestTBazaForm::Sprawdz(TBazaFORM* okno)
{
    // The rule check gives an empty text when all is well. QCOMPARE is used so that a failure
    // prints the violated rule.
    QCOMPARE(NaruszenieRegul(okno->Stan().DokumentSchematu), QString());
    // The tree shows the document: one node per branch, with its name.
    const QList<XmlWezel> galezie = Galezie(WezelKorzenia(okno->Stan().DokumentSchematu));
    // Equal counts together with a node found for each branch's path show that the tree has
    // neither missing nor extra nodes. The iterator visits all depths, not just the top level.
    int wezly = 0;
    for (QTreeWidgetItemIterator it(Kontrolki(okno).SchematTV()); *it; ++it)
        ++wezly;
    QCOMPARE(wezly, galezie.size());
    for (const XmlWezel& galaz : galezie) {
        QTreeWidgetItem* wezel = Wezel(okno, SciezkaElementu(galaz));
        // Checked before the text is read, since a path without a node gives null.
        QVERIFY(wezel);
        QCOMPARE(wezel->text(0), galaz.Atrybut(u"NAZWA"_s));
    }
}

// Life cycle ------------------------------------------------------------------------

void TestTBazaForm::nowySchemat()
{
    TBazaFORM* okno = Nowy();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"bez nazwy"_s);
    // A new schema opens on the second page, because it has no levels yet and those are added
    // there; an opened file starts on page 0 instead.
    QCOMPARE(Kontrolki(okno).Strony()->currentIndex(), 1);
    QCOMPARE(Kontrolki(okno).SchematTV()->topLevelItemCount(), 1);
    QCOMPARE(Kontrolki(okno).SchematTV()->topLevelItem(0)->text(0), u"Schemat"_s);
    QCOMPARE(Kontrolki(okno).SchematTV()->topLevelItem(0)->childCount(), 0);
    QVERIFY(Kontrolki(okno).SchematTV()->selectedItems().isEmpty());
    QCOMPARE(TekstyListy(Kontrolki(okno).SkaleOcenLB()), QStringList { u"Trójstopniowa skala naturalna"_s });
    QCOMPARE(Kontrolki(okno).PunktyOcenyLB()->count(), 0);
    QVERIFY(Kontrolka<QAction>(glowne.get(), "ZapiszSB")->isEnabled());
    QVERIFY(okno->minimumSize() == QSize(777, 460));
    Kontrolki(okno).Strony()->setCurrentIndex(0);
    Wybierz(okno, QString());
    // A branch can be selected while the schema has no levels, but there is nothing to edit in it,
    // so the panel shows its page for that case.
    QCOMPARE(Kontrolki(okno).PrawyPC()->currentIndex(), int(PanelGalezi::BrakPoziomow));
    QVERIFY(!Kontrolki(okno).UsunGalazMI()->isEnabled());
    // The root can take a sub-branch but no sibling, so just one of the two buttons is on.
    QVERIFY(!Kontrolki(okno).DodajRownBB()->isEnabled());
    QVERIFY(Kontrolki(okno).DodajPodrzBB()->isEnabled());
    // Nothing changed: no question.
    QVERIFY(okno->ZamknijSchemat());
    QVERIFY(komunikaty->WezPytania().isEmpty());
}

void TestTBazaForm::dwaPrzyciskiDodaj()
{
    // Both read "Dodaj"; their pictures tell them apart, and each menu item
    // of the tree has the picture of its button.
    TBazaFORM* okno = Nowy();
    QVERIFY(okno);
    // QIcon has no comparison, so both icons are drawn at the same size and compared as images.
    const auto obraz = [](const QIcon& ikona) { return ikona.pixmap(16, 16).toImage(); };
    QCOMPARE(Kontrolki(okno).DodajPodrzBB()->text(), u"Dodaj"_s);
    QCOMPARE(Kontrolki(okno).DodajRownBB()->text(), u"Dodaj"_s);
    QVERIFY(!Kontrolki(okno).DodajPodrzBB()->icon().isNull());
    QVERIFY(!Kontrolki(okno).DodajRownBB()->icon().isNull());
    QVERIFY(obraz(Kontrolki(okno).DodajPodrzBB()->icon()) != obraz(Kontrolki(okno).DodajRownBB()->icon()));
    QCOMPARE(obraz(Kontrolki(okno).DodajPodMI()->icon()), obraz(Kontrolki(okno).DodajPodrzBB()->icon()));
    QCOMPARE(obraz(Kontrolki(okno).DodajRownMI()->icon()), obraz(Kontrolki(okno).DodajRownBB()->icon()));
    QVERIFY(
        ZapiszObraz(Kontrolki(okno).DodajPodrzBB()->parentWidget()->grab(), u"schemat_przyciski_dodaj"_s));
}

void TestTBazaForm::stanWidokuPrzezZapisIOtwarcie()
{
    const QString sciezka = ZapiszPlan();
    TBazaFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), sciezka);
    QCOMPARE(Program().OstatniePliki.value(0), sciezka);
    QCOMPARE(Kontrolki(okno).Strony()->currentIndex(), 0);
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    // Level 2 through the levels submenu, then the branch A1.
    Wybierz(okno, u"1|1|"_s);
    // Going to another level keeps the selected branch, so the save below records both: level 2
    // and A1.
    Kontrolki(okno).PrzejdzDoPoziomuMI(1)->trigger();
    QCOMPARE(okno->Stan().BiezacyPoziom, u"2"_s);
    QVERIFY(okno->ZapiszPlClick());
    QVERIFY(okno->ZamknijSchemat());
    QVERIFY(komunikaty->WezPytania().isEmpty());
    // Saving wrote the view into the document: PT is the level's id and GZ the path of the
    // selected branch. The query for closing does not destroy the window, so its state can still
    // be read here.
    const XmlWezel zapis = WezelInfo(okno->Stan().DokumentSchematu).Dziecko(u"ZAPSCHEM"_s);
    QCOMPARE(zapis.Atrybut(u"PT"_s), u"2"_s);
    QCOMPARE(zapis.Atrybut(u"GZ"_s), u"1|1|"_s);

    // Opened under another name, since the first window still exists and a second one on the same
    // path would not prove that a new window restores the view.
    TBazaFORM* drugie = Otworz(KopiaPliku(sciezka, u"ponownie.schemat2"_s));
    QVERIFY(drugie && drugie != okno);
    QCOMPARE(Kontrolki(drugie).Dodatki()->WybranyPoziom(), u"2"_s);
    QCOMPARE(drugie->Stan().BiezacyPoziom, u"2"_s);
    QCOMPARE(Kontrolki(drugie).WybranyWezel(), Wezel(drugie, u"1|1|"_s));
    QCOMPARE(drugie->Stan().BiezacaGalaz.Atrybut(u"NAZWA"_s), u"A1"_s);
    // Icons for level 2: A1 is complete, A2 incomplete, A summary.
    QCOMPARE(ObrazWezla(Wezel(drugie, u"1|1|"_s)), 0);
    QCOMPARE(ObrazWezla(Wezel(drugie, u"1|2|"_s)), 1);
    QCOMPARE(ObrazWezla(Wezel(drugie, u"1|"_s)), 2);
    QCOMPARE(Kontrolki(drugie).PrawyPC()->currentIndex(), int(PanelGalezi::Koncowa));
    // Restoring the saved level and branch must not count as an edit.
    QVERIFY(!drugie->Stan().Zmieniony());
}

void TestTBazaForm::otwarcieJakoNowy()
{
    const QString sciezka = ZapiszPlan();
    WybierzPolecenie(*glowne, "NowySchMI");
    auto* okno = dynamic_cast<TBazaFORM*>(glowne->OknaDokumentow().constLast());
    // Takes over the content but not the path: the window stays untitled and the file does not
    // join the recent ones.
    QVERIFY(okno->WczytajSchematJakoNowy(sciezka));
    QCOMPARE(okno->windowTitle(), u"bez nazwy"_s);
    QVERIFY(okno->Stan().SciezkaPliku.isEmpty());
    QVERIFY(Program().OstatniePliki.isEmpty());
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    QCOMPARE(Kontrolki(okno).WybranyWezel(), Kontrolki(okno).SchematTV()->topLevelItem(0));
    // The content has no file of its own yet, so the schema counts as changed from the start and
    // closing has to ask.
    QVERIFY(okno->Stan().Zmieniony());
    komunikaty->odpowiedzi << Odpowiedz::Anuluj;
    // Cancel makes the query return false, which tells the caller to keep the window.
    QVERIFY(!okno->ZamknijSchemat());
    QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy zapisać zmiany?"_s });
}

void TestTBazaForm::uszkodzonyPlik()
{
    const QString sciezka = Program().KatalogOcen + u"zly.schemat2"_s;
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write("to nie jest schemat");
    plik.close();
    glowne->OtworzWNowymOknie(sciezka);
    QCOMPARE(komunikaty->WezBledy().size(), 1);
    // The window created for the file must not stay behind empty, nor may the path enter the
    // recent files.
    QVERIFY(glowne->OknaDokumentow().isEmpty());
    QVERIFY(Program().OstatniePliki.isEmpty());
}

void TestTBazaForm::nieznanyPoziomZapisany()
{
    const QString sciezka = ZapiszPlan();
    XmlDokument schemat;
    QVERIFY(WczytajSchemat(sciezka, schemat));
    // Level 9 does not exist, as the plan has ids 1 and 2, while the branch "2|" does. The unknown
    // level falls back to the first one and the known branch is still restored.
    PrzygotujZapisSchematu(schemat, QDate(2024, 3, 6), u"9"_s, u"2|"_s);
    QVERIFY(ZapiszDokument(schemat, sciezka));
    TBazaFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    // The first level for the panel and the icons alike.
    QCOMPARE(Kontrolki(okno).Dodatki()->WybranyPoziom(), u"1"_s);
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    QCOMPARE(okno->Stan().BiezacaGalaz.Atrybut(u"NAZWA"_s), u"B"_s);
    QCOMPARE(Kontrolki(okno).PrawyPC()->currentIndex(), int(PanelGalezi::Koncowa));
    // B has no expectations at level 1, so its icon is the incomplete one.
    QCOMPARE(ObrazWezla(Wezel(okno, u"2|"_s)), 1);
}

void TestTBazaForm::zamkniecie_data()
{
    QTest::addColumn<Odpowiedz>("odpowiedz");
    QTest::addColumn<bool>("zamkniete");
    QTest::addColumn<bool>("zapisane");
    // Only cancel keeps the window open, and only yes touches the file.
    QTest::newRow("tak") << Odpowiedz::Tak << true << true;
    QTest::newRow("nie") << Odpowiedz::Nie << true << false;
    QTest::newRow("anuluj") << Odpowiedz::Anuluj << false << false;
}

void TestTBazaForm::zamkniecie()
{
    QFETCH(Odpowiedz, odpowiedz);
    QFETCH(bool, zamkniete);
    QFETCH(bool, zapisane);
    const QString sciezka = ZapiszPlan();
    // Comparing the bytes before and after tells whether a save took place, whatever it wrote.
    const QByteArray przed = CzytajPlik(sciezka);
    TBazaFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    Wybierz(okno, u"2|"_s);
    // Any edit would do to make the schema changed; a new sub-branch can be found again in the
    // saved file below.
    Kontrolki(okno).DodajPodrzBB()->click();
    komunikaty->odpowiedzi << odpowiedz;
    // The frame's close box goes through the same query.
    qobject_cast<QMdiSubWindow*>(okno->parentWidget())->close();
    QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy zapisać zmiany?"_s });
    QCOMPARE(glowne->OknaDokumentow().isEmpty(), zamkniete);
    // Under no and cancel the file has to be identical to the byte, not just equivalent.
    QCOMPARE(CzytajPlik(sciezka) != przed, zapisane);
    if (zapisane) {
        XmlDokument zapisany;
        QVERIFY(WczytajSchemat(sciezka, zapisany));
        QCOMPARE(WezlyGL(Podgalaz(WezelKorzenia(zapisany), 1)).size(), 1);
    }
}

void TestTBazaForm::zapisDopisujeRozszerzenie_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("plik");
    QTest::newRow("bez rozszerzenia") << u"szkic"_s << u"szkic.schemat2"_s;
    // The extension is recognised regardless of case, so the name is kept as typed and does not
    // become "projekt.SCHEMAT2.schemat2".
    QTest::newRow("wielkie litery") << u"projekt.SCHEMAT2"_s << u"projekt.SCHEMAT2"_s;
}

void TestTBazaForm::zapisDopisujeRozszerzenie()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, plik);
    TBazaFORM* okno = Nowy();
    QFileDialog* dialog = glowne->Dialogi().Pliki().ZapiszSD();
    // Runs when the dialog is shown, inside the save below. accept is protected in QFileDialog, so
    // it is called by name through the meta-object.
    Dialogi().Dodaj(dialog, [dialog, nazwa] {
        dialog->selectFile(Program().KatalogOcen + nazwa);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(okno->ZapiszPlClick());
    const QString sciezka = Program().KatalogOcen + plik;
    QCOMPARE(okno->windowTitle(), sciezka);
    QVERIFY(QFile::exists(sciezka));
    XmlDokument zapisany;
    QVERIFY(WczytajSchemat(sciezka, zapisany));
    // The modification date is set by saving itself; nothing in this test enters one.
    QCOMPARE(WezelInfo(zapisany).Dziecko(u"DATAM"_s).Tekst(), TekstDatySchematu(QDate::currentDate()));
    // Save with the dialog cancelled: nothing happens.
    Dialogi().Dodaj(dialog, [dialog] { dialog->reject(); });
    // "Save as" asks for a name although the schema already has a path, and a cancelled dialog
    // gives false and leaves the caption alone.
    QVERIFY(!okno->ZapiszPlJakoClick());
    QCOMPARE(okno->windowTitle(), sciezka);
}

void TestTBazaForm::nieudanyZapisZostawiaStaryPlik()
{
    const QString sciezka = ZapiszPlan();
    const QByteArray przed = CzytajPlik(sciezka);
    TBazaFORM* okno = Otworz(sciezka);
    Wybierz(okno, u"2|"_s);
    Kontrolki(okno).DodajPodrzBB()->click();
    const QString tymczasowy = Program().PlikTymczasowy1;
    // The folder "brak" does not exist, so writing the temporary file fails before the schema's
    // own file is touched.
    Program().PlikTymczasowy1 = Program().KatalogTymczasowy + u"brak/plik.tmp"_s;
    const bool zapisany = okno->ZapiszPlClick();
    // Put back before the first check, because a failed QVERIFY leaves the function at once and
    // the wrong path would stay in the program's settings.
    Program().PlikTymczasowy1 = tymczasowy;
    QVERIFY(!zapisany);
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
    QCOMPARE(CzytajPlik(sciezka), przed);
    // After a failed save the changes exist only in memory, so the mark has to stay and closing
    // has to ask.
    QVERIFY(okno->Stan().Zmieniony());
    // Closing asks again; a second failed save keeps the window.
    komunikaty->odpowiedzi << Odpowiedz::Nie;
    QVERIFY(okno->ZamknijSchemat());
    QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy zapisać zmiany?"_s });
}

// The window follows its state: an edit on the branch panel or on the page
// "Dodatki" marks it modified, a save clears the mark, a failed one keeps
// it; the caption stays the path.
void TestTBazaForm::oknoSledziZmiany()
{
    TBazaFORM* okno = OtworzWPoziomie2(u"1|1|"_s);
    QVERIFY(okno);
    const QString sciezka = okno->windowTitle();
    QVERIFY(!okno->isWindowModified());
    // The keys are added at the end of the name, which gives "A1!". The tree follows each key,
    // without waiting for the field to lose focus.
    QTest::keyClicks(Kontrolki(okno).NazwaGaleziE(), u"!"_s);
    QCOMPARE(Wezel(okno, u"1|1|"_s)->text(0), u"A1!"_s);
    QVERIFY(okno->isWindowModified());
    QVERIFY(okno->ZapiszPlClick());
    QVERIFY(!okno->isWindowModified());
    QCOMPARE(okno->windowTitle(), sciezka);

    // The page is shown first, as the author field typed into lies on it.
    Kontrolki(okno).Strony()->setCurrentIndex(1);
    QTest::keyClicks(Kontrolki(okno).AutorzyM(), u"Ewa"_s);
    QVERIFY(okno->isWindowModified());
    const QString tymczasowy = Program().PlikTymczasowy1;
    Program().PlikTymczasowy1 = Program().KatalogTymczasowy + u"brak/plik.tmp"_s;
    QVERIFY(!okno->ZapiszPlClick());
    Program().PlikTymczasowy1 = tymczasowy;
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
    QVERIFY(okno->isWindowModified());
    // The failure leaves nothing behind: with the right path back, the same window saves and
    // clears its mark.
    QVERIFY(okno->ZapiszPlClick());
    QVERIFY(!okno->isWindowModified());
}

// Branch commands ---------------------------------------------------------------------

void TestTBazaForm::poleceniaGalezi()
{
    TBazaFORM* okno = Otworz(ZapiszPlan());
    QVERIFY(okno);
    const XmlDokument& schemat = okno->Stan().DokumentSchematu;
    // The handle is kept for the whole test. It refers to the live document, so the counts below
    // see each command's effect.
    const XmlWezel korzen = WezelKorzenia(schemat);
    Sprawdz(okno);

    // A sub-branch under B, which is assessing without expectations: B
    // turns summary at both levels.
    Wybierz(okno, u"2|"_s);
    Kontrolki(okno).DodajPodrzBB()->click();
    Sprawdz(okno);
    // The new branch becomes both the selected node and the current branch, which is why the
    // following commands need no selection of their own.
    QCOMPARE(okno->Stan().BiezacaGalaz.Atrybut(u"NAZWA"_s), u"Nowa gałąź"_s);
    QCOMPARE(SciezkaWezla(Kontrolki(okno).WybranyWezel()), u"2|1|"_s);
    // Icon 2 marks a summary branch: with a sub-branch B no longer assesses anything itself.
    QCOMPARE(ObrazWezla(Wezel(okno, u"2|"_s)), 2);
    QVERIFY(okno->Stan().Zmieniony());

    // A sibling of it, through the popup's second "Dodaj".
    Kontrolki(okno).DodajRownMI()->trigger();
    Sprawdz(okno);
    QCOMPARE(SciezkaWezla(Kontrolki(okno).WybranyWezel()), u"2|2|"_s);

    // Moves: the last sibling cannot go down; up puts it first.
    QVERIFY(!Kontrolki(okno).WDolMI()->isEnabled());
    QVERIFY(Kontrolki(okno).DoGoryMI()->isEnabled());
    Kontrolki(okno).DoGoryMI()->trigger();
    Sprawdz(okno);
    // Moving changes the order but not the ids. The branch with id 2 now stands first, and its
    // path stays "2|2|".
    QCOMPARE(WezlyGL(Podgalaz(korzen, 1)).constFirst().Atrybut(u"ID"_s), u"2"_s);
    QCOMPARE(Kontrolki(okno).WybranyWezel()->parent()->indexOfChild(Kontrolki(okno).WybranyWezel()), 0);
    QVERIFY(!Kontrolki(okno).DoGoryMI()->isEnabled());
    Kontrolki(okno).WDolMI()->trigger();
    Sprawdz(okno);
    QCOMPARE(WezlyGL(Podgalaz(korzen, 1)).constFirst().Atrybut(u"ID"_s), u"1"_s);

    // Out of level 1, interactively: one of two, so the loss is confirmed.
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    // Index 0 is level 1. The branch is in two levels, so it survives the loss of one, and the
    // question concerns just the data it had there.
    Kontrolki(okno).UsunZPoziomuMI(0)->trigger();
    Sprawdz(okno);
    QCOMPARE(komunikaty->WezPytania().constLast(), PytanieUtratyDanych);
    QVERIFY(!PPoziomu(okno->Stan().BiezacaGalaz, u"1"_s));
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    // The window does not switch levels by itself: level 1 stays current although the branch has
    // left it, and the panel shows the page for that case.
    QCOMPARE(Kontrolki(okno).PrawyPC()->currentIndex(), int(PanelGalezi::BrakWybranegoPoziomu));
    QVERIFY(okno->Stan().BiezacaGalaz.isNull() == false);
    // ... and back in.
    Kontrolki(okno).DodajDoPoziomuMI(0)->trigger();
    Sprawdz(okno);
    QVERIFY(PPoziomu(okno->Stan().BiezacaGalaz, u"1"_s));

    // The root cannot be deleted, moved or given a sibling.
    Wybierz(okno, QString());
    QVERIFY(!Kontrolki(okno).UsunGalazMI()->isEnabled());
    QVERIFY(!Kontrolki(okno).DodajRownMI()->isEnabled());
    QVERIFY(!Kontrolki(okno).DoGoryMI()->isEnabled());
    QVERIFY(!Kontrolki(okno).WDolMI()->isEnabled());

    // Delete A, answered No, then Yes: it leaves every level first.
    Wybierz(okno, u"1|"_s);
    komunikaty->odpowiedzi << Odpowiedz::Nie;
    Kontrolki(okno).UsunGalazMI()->trigger();
    // Answered no, the command must leave both A and B in place.
    QCOMPARE(WezlyGL(korzen).size(), 2);
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    Kontrolki(okno).UsunGalazMI()->trigger();
    Sprawdz(okno);
    QCOMPARE(komunikaty->WezPytania().constLast(),
        u"Czy usunąć gałąź wraz ze wszystkimi elementami podrzędnymi?"_s);
    QCOMPARE(WezlyGL(korzen).size(), 1);
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    // Whichever node is selected after the deletion, the state has to hold the branch of that very
    // node and not the deleted one. The branch is looked up again from the node's path to prove
    // it.
    QCOMPARE(okno->Stan().BiezacaGalaz,
        ZnajdzGalazWgSciezki(
            WezelKorzenia(okno->Stan().DokumentSchematu), SciezkaWezla(Kontrolki(okno).WybranyWezel())));
}

void TestTBazaForm::menuDrzewaIPoziomy()
{
    TBazaFORM* okno = Otworz(ZapiszPlan());
    QTreeWidgetItem* a2 = Wezel(okno, u"1|2|"_s);
    // A press alone is enough: it selects the node under the pointer and opens the popup, so the
    // menu's items already fit A2 and not the branch selected before.
    QTest::mousePress(Kontrolki(okno).SchematTV()->viewport(), Qt::RightButton, {},
        Kontrolki(okno).SchematTV()->visualItemRect(a2).center());
    QCOMPARE(Kontrolki(okno).WybranyWezel(), a2);
    QVERIFY(Kontrolki(okno).SchematPM()->isVisible());
    Kontrolki(okno).SchematPM()->hide();
    QVERIFY(Kontrolki(okno).DoGoryMI()->isEnabled());
    // A2 is the last of A's two sub-branches, so it can move up but not down.
    QVERIFY(!Kontrolki(okno).WDolMI()->isEnabled());
    QVERIFY(Kontrolki(okno).UsunGalazMI()->isEnabled());
    // One item per level, ticked where the branch is; its commands by that.
    const QList<QAction*> poziomy = Kontrolki(okno).PoziomyMI()->actions();
    QCOMPARE(poziomy.size(), 2);
    QCOMPARE(poziomy.at(1)->text(), u"Klasa II"_s);
    QVERIFY(poziomy.at(0)->isChecked());
    const QList<QAction*> polecenia = poziomy.at(1)->menu()->actions();
    QCOMPARE(polecenia.at(0)->text(), u"Przejdź do poziomu"_s);
    QVERIFY(!polecenia.at(2)->isEnabled());
    QVERIFY(polecenia.at(3)->isEnabled());
    // Choosing the level in the tree's menu has to move the current level and the selection on the
    // page "Dodatki" together.
    polecenia.at(0)->trigger();
    QCOMPARE(okno->Stan().BiezacyPoziom, u"2"_s);
    QCOMPARE(Kontrolki(okno).Dodatki()->WybranyPoziom(), u"2"_s);
    // A right press with Shift, or off the nodes, does nothing.
    Wybierz(okno, u"2|"_s);
    QTest::mousePress(Kontrolki(okno).SchematTV()->viewport(), Qt::RightButton, Qt::ShiftModifier,
        Kontrolki(okno).SchematTV()->visualItemRect(a2).center());
    // B was selected just before, so a press that wrongly took effect would show as A2 being
    // selected.
    QCOMPARE(Kontrolki(okno).WybranyWezel(), Wezel(okno, u"2|"_s));
    QVERIFY(!Kontrolki(okno).SchematPM()->isVisible());
    // A schema without levels has the one disabled item.
    TBazaFORM* nowy = Nowy();
    QCOMPARE(Kontrolki(nowy).PoziomyMI()->actions().size(), 1);
    QCOMPARE(Kontrolki(nowy).PoziomyMI()->actions().constFirst()->text(), u"(brak)"_s);
    QVERIFY(!Kontrolki(nowy).PoziomyMI()->actions().constFirst()->isEnabled());
}

void TestTBazaForm::aktywacjaOkna()
{
    // Both actions are first put into the state opposite to the expected one, so that the checks
    // below can pass only if activating the window sets them.
    Kontrolka<QAction>(glowne.get(), "HasloMI")->setEnabled(true);
    Kontrolka<QAction>(glowne.get(), "DrukujSB")->setEnabled(false);
    TBazaFORM* okno = Otworz(ZapiszPlan());
    glowne->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno->parentWidget()));
    QVERIFY(Kontrolka<QAction>(glowne.get(), "DrukujSB")->isEnabled());
    QVERIFY(Kontrolka<QAction>(glowne.get(), "DrukujMI")->isEnabled());
    QVERIFY(Kontrolka<QAction>(glowne.get(), "InternetOpublikujMI")->isEnabled());
    QVERIFY(!Kontrolka<QAction>(glowne.get(), "HasloMI")->isEnabled());
    QVERIFY(Kontrolka<QAction>(glowne.get(), "ZapiszMI")->isEnabled());
}

void TestTBazaForm::klawiszDeleteUsuwaGalaz()
{
    TBazaFORM* okno = Otworz(ZapiszPlan());
    Wybierz(okno, u"2|"_s);
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    // Sent to the tree, which has to treat the key like the menu command, with the same question.
    QTest::keyClick(Kontrolki(okno).SchematTV(), Qt::Key_Delete);
    QCOMPARE(komunikaty->WezPytania(),
        QStringList { u"Czy usunąć gałąź wraz ze wszystkimi elementami podrzędnymi?"_s });
    QCOMPARE(WezlyGL(WezelKorzenia(okno->Stan().DokumentSchematu)).size(), 1);
    Sprawdz(okno);
    // On the root the key asks nothing.
    Wybierz(okno, QString());
    QTest::keyClick(Kontrolki(okno).SchematTV(), Qt::Key_Delete);
    // No answer was queued for this key press; an empty list shows that the root is ruled out
    // before any question.
    QCOMPARE(komunikaty->WezPytania(), QStringList());
}

void TestTBazaForm::zmianaNazwyWDrzewie()
{
    TBazaFORM* okno = Otworz(ZapiszPlan());
    Wybierz(okno, u"2|"_s);
    // Setting the item's text sends the same change signal as finishing an edit in place, so this
    // covers renaming in the tree.
    Wezel(okno, u"2|"_s)->setText(0, u"Matematyka"_s);
    QCOMPARE(okno->Stan().BiezacaGalaz.Atrybut(u"NAZWA"_s), u"Matematyka"_s);
    QCOMPARE(Kontrolki(okno).NazwaGaleziE()->text(), u"Matematyka"_s);
    // And the other way, from the panel's name field.
    QTest::keyClicks(Kontrolki(okno).NazwaGaleziE(), u"!"_s);
    QCOMPARE(Wezel(okno, u"2|"_s)->text(0), u"Matematyka!"_s);
    QCOMPARE(okno->Stan().BiezacaGalaz.Atrybut(u"NAZWA"_s), u"Matematyka!"_s);
    komunikaty->odpowiedzi << Odpowiedz::Nie;
    QVERIFY(okno->ZamknijSchemat());
    QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy zapisać zmiany?"_s });
}

// The root's name is the schema's title: a window opened on the file shows
// it, and saving again writes it back as it stands.
void TestTBazaForm::nazwaSchematuPoOtwarciu()
{
    const QString sciezka = ZapiszPlan();
    const QString tytul = u"Schemat próbny klas I-III"_s;
    TBazaFORM* okno = Otworz(sciezka);
    // The root is an ordinary node for renaming, though it cannot be deleted or moved.
    Kontrolki(okno).SchematTV()->topLevelItem(0)->setText(0, tytul);
    QCOMPARE(WezelKorzenia(okno->Stan().DokumentSchematu).Atrybut(u"NAZWA"_s), tytul);
    QVERIFY(okno->ZapiszPlClick());
    QVERIFY(okno->ZamknijSchemat());

    TBazaFORM* drugie = Otworz(sciezka);
    QVERIFY(drugie);
    QCOMPARE(Kontrolki(drugie).SchematTV()->topLevelItem(0)->text(0), tytul);
    QVERIFY(!drugie->Stan().Zmieniony());
    // Saved although nothing changed: this second round catches a title that is read correctly but
    // lost or replaced on writing.
    QVERIFY(drugie->ZapiszPlClick());
    QVERIFY(drugie->ZamknijSchemat());
    XmlDokument zapisany;
    QVERIFY(WczytajSchemat(sciezka, zapisany));
    QCOMPARE(WezelKorzenia(zapisany).Atrybut(u"NAZWA"_s), tytul);
    // Each window was saved before it was closed, so neither may have asked.
    QVERIFY(komunikaty->WezPytania().isEmpty());
}

// The branch panel --------------------------------------------------------------------

void TestTBazaForm::stronaPodsumowujacej()
{
    TBazaFORM* okno = OtworzWPoziomie2(u"1|"_s);
    const KontrolkiSchematu panel = Kontrolki(okno);
    QCOMPARE(panel.PrawyPC()->currentIndex(), int(PanelGalezi::Posrednia));
    QCOMPARE(panel.NazwaGaleziGPE()->text(), u"A"_s);
    QCOMPARE(panel.PoziomOdniesieniaKPCB()->currentText(), u"Klasa II"_s);
    // Row 0 is the heading, so A's two sub-branches make three rows and A1 stands in row 1.
    QCOMPARE(panel.WagiPoziomuWG()->RowCount(), 3);
    QCOMPARE(panel.WagiPoziomuWG()->Wiersz(1), (QStringList { u"A1"_s, u"50"_s }));
    // The summary joins the expectations of the sub-branches. A1's "T:#M czyta" appears expanded
    // and without the tildes, and A2, which has none, gets a line that says so.
    QCOMPARE(panel.OczekiwaniaGPM()->toPlainText(), u"A1\nUczeń czyta\nA2\n(Nie określono oczekiwań)"_s);
    QTextCursor kursor(panel.OczekiwaniaGPM()->document());
    // charFormat describes the character before the cursor, so the cursor has to pass the first
    // letter of the heading before its colour and weight can be read.
    kursor.movePosition(QTextCursor::Right);
    QCOMPARE(kursor.charFormat().foreground().color(), QColor(255, 102, 102));
    QCOMPARE(kursor.charFormat().fontWeight(), int(QFont::Bold));
    // A level chosen in the panel's box becomes current.
    panel.PoziomOdniesieniaKPCB()->setCurrentIndex(0);
    // The box reports only a user's choice through activated, so the test sends it after changing
    // the index.
    emit panel.PoziomOdniesieniaKPCB()->activated(0);
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    QCOMPARE(Kontrolki(okno).Dodatki()->WybranyPoziom(), u"1"_s);
}

void TestTBazaForm::wagaZSiatki()
{
    TBazaFORM* okno = Otworz(ZapiszPlan());
    Wybierz(okno, QString());
    // The signal counts bars from 0 without the heading: bar 1 is B, although B is row 2 of the
    // grid.
    emit Kontrolki(okno).WagiPoziomuWG()->OnBarChanged(1, 70);
    QCOMPARE(PPoziomu(Podgalaz(WezelKorzenia(okno->Stan().DokumentSchematu), 1), u"1"_s).Atrybut(u"WAGA"_s),
        u"70"_s);
    QVERIFY(okno->Stan().Zmieniony());
}

void TestTBazaForm::wagaPrzeciagnietaWPoziomie()
{
    // A1 is out of level 1, so the only bar of A is A2's: dragging it sets
    // A2's weight and leaves A1's weights as they were.
    TBazaFORM* okno = Otworz(ZapiszPlan());
    const XmlWezel a = Podgalaz(WezelKorzenia(okno->Stan().DokumentSchematu), 0);
    Wybierz(okno, u"1|1|"_s);
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    Kontrolki(okno).UsunZPoziomuMI(0)->trigger();
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytanieUtratyDanych });
    // A copy of A1's level data as text, taken after its removal from level 1, to be compared once
    // the bar has been dragged.
    const QByteArray a1 = Podgalaz(a, 0).Dziecko(0).Xml();
    Wybierz(okno, u"1|"_s);
    TWeightGrid* siatka = Kontrolki(okno).WagiPoziomuWG();
    QCOMPARE(siatka->RowCount(), 2);
    // A2 is now the first bar but still A's second sub-branch. The window has to map bars to the
    // branches present in the level; using the bar's number as an index into all sub-branches
    // would change A1.
    QCOMPARE(siatka->Wiersz(1), (QStringList { u"A2"_s, u"50"_s }));
    // The cell's rectangle, from which the mouse positions are computed, is reliable only once the
    // window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(siatka));
    const QRect k = siatka->CellRect(1, 1);
    // The drag starts at the handle's place for the present weight 50 and ends where the handle
    // would stand for 80.
    const QPoint uchwyt(UchwytSlupka(k, 50), k.center().y());
    const QPoint cel(UchwytSlupka(k, 80), k.center().y());
    QTest::mousePress(siatka->viewport(), Qt::LeftButton, {}, uchwyt);
    QTest::mouseMove(siatka->viewport(), cel);
    QTest::mouseRelease(siatka->viewport(), Qt::LeftButton, {}, cel);
    QCOMPARE(PPoziomu(Podgalaz(a, 1), u"1"_s).Atrybut(u"WAGA"_s), u"80"_s);
    QCOMPARE(Podgalaz(a, 0).Dziecko(0).Xml(), a1);
    QVERIFY(okno->Stan().Zmieniony());
}

void TestTBazaForm::wagaNowejPodgalezi()
{
    // A new sub-branch of A weighs, at each level, the mean of the weights
    // of A's sub-branches in that level, the remainder dropped: 20 and 41
    // at level 1; A1's 80 alone at level 2, where A2 is not.
    TBazaFORM* okno = Otworz(ZapiszPlan());
    const XmlWezel a = Podgalaz(WezelKorzenia(okno->Stan().DokumentSchematu), 0);
    PPoziomu(Podgalaz(a, 0), u"1"_s).UstawAtrybut(u"WAGA"_s, u"20"_s);
    PPoziomu(Podgalaz(a, 1), u"1"_s).UstawAtrybut(u"WAGA"_s, u"41"_s);
    PPoziomu(Podgalaz(a, 0), u"2"_s).UstawAtrybut(u"WAGA"_s, u"80"_s);
    // Takes A2 out of level 2, which leaves A1 as the only weight to average there.
    QVERIFY(UsunGalazZPoziomu(Podgalaz(a, 1), u"2"_s, false, false, {}));
    Wybierz(okno, u"1|"_s);
    Kontrolki(okno).DodajPodrzBB()->click();
    Sprawdz(okno);
    const XmlWezel nowa = okno->Stan().BiezacaGalaz;
    QCOMPARE(SciezkaElementu(nowa), u"1|3|"_s);
    // At level 1 the sum is 20 + 41 = 61, and 61 / 2 = 30.5 is cut to 30. At level 2 the mean of
    // one weight is that weight, 80.
    QCOMPARE(PPoziomu(nowa, u"1"_s).Atrybut(u"WAGA"_s), u"30"_s);
    QCOMPARE(PPoziomu(nowa, u"2"_s).Atrybut(u"WAGA"_s), u"80"_s);
}

void TestTBazaForm::listaWyrazen()
{
    TBazaFORM* okno = OtworzWPoziomie2(u"1|1|"_s);
    ListaWyrazen* lista = Kontrolki(okno).OcenyLB();
    // Lines are listed by points from the highest down, each with the points and the name of the
    // degree they fall into on the branch's scale.
    QCOMPARE(TekstyListy(lista),
        (QStringList { u"~Uczeń~ czyta płynnie (50,0 pkt. - zgodnie z oczekiwaniami)"_s,
            u"~Uczeń~ czyta wolno (20,0 pkt. - poniżej oczekiwań)"_s }));
    dialogi.wyrazenia << DaneWyrazenia { u"#M liczy"_s, u"ćwicz"_s, u"pomóż"_s, 80 };
    QTest::mouseClick(Kontrolki(okno).DodajOceneB(), Qt::LeftButton);
    // For a new phrase the editor opens on empty data, not on the values of the current phrase.
    QCOMPARE(dialogi.edytowane, QList<DaneWyrazenia> { DaneWyrazenia() });
    QCOMPARE(lista->item(0)->text(), u"~Uczeń~ liczy (80,0 pkt. - powyżej oczekiwań)"_s);
    QVERIFY(lista->item(0)->isSelected());
    const XmlWezel p = okno->Stan().BiezacyP;
    QCOMPARE(p.Atrybut(u"MID"_s), u"3"_s);
    // With 80 points the phrase is first in the list, yet its node is the third child of P:
    // sorting concerns the display only. The template is stored with "#M" and expanded just for
    // the list.
    QCOMPARE(DaneZWyrazenia(p.Dziecko(2)), (DaneWyrazenia { u"#M liczy"_s, u"ćwicz"_s, u"pomóż"_s, 80 }));
    // Enter modifies the current phrase; a cancelled editor changes nothing.
    lista->setCurrentRow(2);
    // No value stands for a cancelled editor. The editor still opened on the phrase in row 2,
    // which the following check proves.
    dialogi.wyrazenia << std::nullopt;
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(dialogi.edytowane.constLast().szablon, u"#M czyta wolno"_s);
    QCOMPARE(lista->item(2)->text(), u"~Uczeń~ czyta wolno (20,0 pkt. - poniżej oczekiwań)"_s);
    dialogi.wyrazenia << DaneWyrazenia { u"#M czyta"_s, {}, {}, 90 };
    QTest::keyClick(lista, Qt::Key_Return);
    // The raise from 20 to 90 points moves the line from row 2 to row 0, and the selection has to
    // follow the phrase and not stay on the row.
    QCOMPARE(lista->item(0)->text(), u"~Uczeń~ czyta (90,0 pkt. - powyżej oczekiwań)"_s);
    QVERIFY(lista->item(0)->isSelected());
    // The phrase is changed in place: its node keeps id 2.
    QCOMPARE(ZnajdzWezelWgId(p, u"2"_s).Atrybut(u"PTS"_s), u"90"_s);
}

void TestTBazaForm::usuwanieWyrazen()
{
    TBazaFORM* okno = OtworzWPoziomie2(u"1|1|"_s);
    ListaWyrazen* lista = Kontrolki(okno).OcenyLB();
    dialogi.wyrazenia << DaneWyrazenia { u"trzecie"_s, {}, {}, 10 };
    Kontrolki(okno).DodajOceneB()->click();
    const XmlWezel p = okno->Stan().BiezacyP;
    // One phrase selected while another is current: the selected one goes.
    lista->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    lista->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    QTest::keyClick(lista, Qt::Key_Delete);
    QCOMPARE(komunikaty->WezPytania().constLast(), u"Czy usunąć wyrażenie?"_s);
    QCOMPARE(TekstyWyrazen(p), (QStringList { u"#M czyta wolno"_s, u"trzecie"_s }));
    QCOMPARE(lista->count(), 2);
    // Several through the popup's "Usuń".
    lista->selectAll();
    dialogi.wyrazenia << DaneWyrazenia { u"czwarte"_s, {}, {}, 0 };
    Kontrolki(okno).DodajOceneB()->click();
    // Adding a phrase changes the selection, so all three are selected again: two left from before
    // and the new one.
    lista->selectAll();
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    QTest::mousePress(lista->viewport(), Qt::RightButton, {}, lista->visualItemRect(lista->item(0)).center());
    QVERIFY(lista->OcenyPM->isVisible());
    // The editor handles a single phrase, so with several selected only commands that work on a
    // group stay on.
    QVERIFY(!lista->ModyfikujMI->isEnabled());
    QVERIFY(lista->UsunMI->isEnabled());
    lista->OcenyPM->hide();
    lista->UsunMI->trigger();
    // A question about several phrases gives their number, while one about a single phrase has no
    // number.
    QCOMPARE(komunikaty->WezPytania().constLast(), u"Czy usunąć wyrażenia (3)?"_s);
    QCOMPARE(p.LiczbaDzieci(), 0);
    QCOMPARE(lista->count(), 0);
    // A phrase-less branch with expectations is incomplete.
    QCOMPARE(ObrazWezla(Wezel(okno, u"1|1|"_s)), 1);
}

void TestTBazaForm::kopiujWklejMiedzyOknami()
{
    const QString sciezka = ZapiszPlan();
    TBazaFORM* zrodlo = Otworz(sciezka);
    Kontrolki(zrodlo).PrzejdzDoPoziomuMI(1)->trigger();
    Wybierz(zrodlo, u"1|1|"_s);
    ListaWyrazen* lista = Kontrolki(zrodlo).OcenyLB();
    lista->selectAll();
    QTest::keyClick(lista, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(SchowekWyrazenPelny());

    // The target: another window, on a copy of the file, at B whose P has
    // issued ids up to 7.
    const QString kopia = Program().KatalogOcen + u"kopia.schemat2"_s;
    QVERIFY(QFile::copy(sciezka, kopia));
    TBazaFORM* cel = Otworz(kopia);
    QVERIFY(cel && cel != zrodlo);
    Wybierz(cel, u"2|"_s);
    // Raises the last issued id to 7. Pasted phrases then have to get 8 and 9 and not bring along
    // their own ids 1 and 2, which might already be used at the target.
    XmlWezel(cel->Stan().BiezacyP).UstawAtrybut(u"MID"_s, u"7"_s);
    QTest::keyClick(Kontrolki(cel).OcenyLB(), Qt::Key_V, Qt::ControlModifier);
    const XmlWezel p = cel->Stan().BiezacyP;
    QCOMPARE(IdDzieci(p), (QStringList { u"8"_s, u"9"_s }));
    QCOMPARE(p.Atrybut(u"MID"_s), u"9"_s);
    QCOMPARE(Kontrolki(cel).OcenyLB()->count(), 2);
    // Pasting changes the target, which must then ask before closing.
    QVERIFY(cel->Stan().Zmieniony());
}

void TestTBazaForm::zmienWartosc()
{
    TBazaFORM* okno = OtworzWPoziomie2(u"1|1|"_s);
    ListaWyrazen* lista = Kontrolki(okno).OcenyLB();
    dialogi.wyrazenia << DaneWyrazenia { u"trzecie"_s, {}, {}, 10 };
    Kontrolki(okno).DodajOceneB()->click();
    lista->selectAll();
    dialogi.punkty_ << 60;
    lista->ZmienWartoscMI->trigger();
    // The dialog opens once for all three phrases, with points 50, 20 and 10, and starts from 50,
    // the value of the first one listed.
    QCOMPARE(dialogi.punktyStartowe, QList<int> { 50 });
    for (const XmlWezel& w : okno->Stan().BiezacyP.Dzieci())
        QCOMPARE(w.Atrybut(u"PTS"_s), u"60"_s);
    // All three now have equal points; they must remain three separate lines, each with its degree
    // worked out anew.
    QCOMPARE(lista->count(), 3);
    for (const QString& linia : TekstyListy(lista))
        QVERIFY2(linia.endsWith(u" (60,0 pkt. - zgodnie z oczekiwaniami)"_s), qPrintable(linia));
}

void TestTBazaForm::dialogiProgramuWyrazen()
{
    // The program's own dialogs, as the schema window has them outside tests.
    ZarejestrujOknoSchematu(
        [](TMainFORM&, std::function<void()>) -> std::unique_ptr<RozwijanieOgolne> {
            return std::make_unique<RozwijanieTestowe>();
        },
        nullptr);
    // Opened after the registration above, which passes no test dialogs, so this window uses the
    // real editors while init's registration no longer counts.
    TBazaFORM* okno = OtworzWPoziomie2(u"1|1|"_s);
    QVERIFY(okno);
    ListaWyrazen* lista = Kontrolki(okno).OcenyLB();
    QVERIFY(Kontrolki(okno).DodajOceneB()->isEnabled());
    // The real editor is modal, so its handler is queued before the click that opens it.
    GdyPokaze<TEdycjaFrazyFORM>([](TEdycjaFrazyFORM* edycja) {
        QCOMPARE(edycja->OcenaCB->count(), 3);
        edycja->WyrazenieRE->setPlainText(u"#M liczy"_s);
        edycja->ZalecenieURE->setPlainText(u"ćwicz"_s);
        // The editor offers the degrees of the scale rather than points: choosing the third of
        // three is stored as 88, as the comparison below shows.
        edycja->OcenaCB->setCurrentIndex(2);
        edycja->OkBB->click();
    });
    Kontrolki(okno).DodajOceneB()->click();
    const XmlWezel p = okno->Stan().BiezacyP;
    QCOMPARE(DaneZWyrazenia(p.Dziecko(2)), (DaneWyrazenia { u"#M liczy"_s, u"ćwicz"_s, {}, 88 }));
    QVERIFY(okno->Stan().Zmieniony());
    lista->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    GdyPokaze<TUstawPunktyFORM>([](TUstawPunktyFORM* punkty) {
        // Points are turned back into a degree when the dialog opens: row 0 is the new phrase with
        // 88 points, which selects index 2. Choosing index 0 then writes 21.
        QCOMPARE(punkty->StopnieCB->currentIndex(), 2);
        punkty->StopnieCB->setCurrentIndex(0);
        punkty->OkBB->click();
    });
    lista->ZmienWartoscMI->trigger();
    QCOMPARE(p.Dziecko(2).Atrybut(u"PTS"_s), u"21"_s);
}

void TestTBazaForm::skalaPrzezEdytorProgramu()
{
    ZarejestrujOknoSchematu(
        [](TMainFORM&, std::function<void()>) -> std::unique_ptr<RozwijanieOgolne> {
            return std::make_unique<RozwijanieTestowe>();
        },
        nullptr);
    TBazaFORM* okno = Nowy();
    QVERIFY(okno);
    // A new scale starts as one degree; a taken name is refused by the page
    // and the editor comes back with what was entered.
    GdyPokaze<TSkalaOcenFORM>([](TSkalaOcenFORM* skala) {
        // Both handlers are queued before the one click. The first editor starts with one degree,
        // adds a second and is refused for its name; the next one has to show two degrees, or the
        // entries were lost.
        QCOMPARE(skala->NazwyOcenLB->count(), 1);
        skala->NazwaSkaliE->setText(u"trójstopniowa skala naturalna"_s);
        skala->DodajOceneSB->click();
        skala->OkBB->click();
    });
    GdyPokaze<TSkalaOcenFORM>([](TSkalaOcenFORM* skala) {
        QCOMPARE(skala->NazwyOcenLB->count(), 2);
        skala->NazwaSkaliE->setText(u"Dwustopniowa"_s);
        skala->OkBB->click();
    });
    Kontrolki(okno).UtworzSkaleOcenB()->click();
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Podana nazwa skali została już użyta!"_s });
    const XmlWezel so = WezelSkale(okno->Stan().DokumentSchematu).OstatnieDziecko();
    QCOMPARE(so.Atrybut(u"NAZWA"_s), u"Dwustopniowa"_s);
    QCOMPARE(so.Atrybut(u"LICZBA"_s), u"2"_s);
    // The two degrees end at 57 and at 100, so the last one closes the range of points.
    QCOMPARE(CzytajSkale(so).gory, (QStringList { u"57"_s, u"100"_s }));
    QCOMPARE(CzytajSkale(so).nazwy, (QStringList { u"1"_s, u"2"_s }));
}

void TestTBazaForm::oczekiwaniaZmieniajaIkone()
{
    TBazaFORM* okno = OtworzWPoziomie2(u"1|2|"_s);
    dialogi.wyrazenia << DaneWyrazenia { u"coś"_s, {}, {}, 10 };
    Kontrolki(okno).DodajOceneB()->click();
    // A phrase alone does not complete the branch: A2 has no expectations yet, so the icon stays
    // at 1 until they are written.
    QCOMPARE(ObrazWezla(Wezel(okno, u"1|2|"_s)), 1);
    QPlainTextEdit* memo = Kontrolki(okno).WymaganiaM();
    // Stands in for the program's hint window. It lives on this function's stack and is registered
    // by address, so the registration is withdrawn at the end, before the label goes.
    QLabel podpowiedz(nullptr, Qt::ToolTip);
    UstawOknoPodpowiedzi(&podpowiedz);
    glowne->activateWindow();
    // Showing the hint and swapping the memo's text depend on focus, which a widget gets only in
    // an active window.
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));
    memo->setFocus();
    QVERIFY(QTest::qWaitFor([memo] { return memo->hasFocus(); }));
    QTest::keyClicks(memo, u"pisze "_s);
    // The insert menu's first case puts its placeholder at the cursor.
    Kontrolki(okno).WstawPM()->actions().at(1)->trigger();
    QTest::keyClicks(memo, u"list"_s);
    // Each key goes into the document at once, with the prefix "T:" that the memo does not show.
    QCOMPARE(okno->Stan().BiezacyP.Atrybut(u"OST"_s), u"T:pisze #M list"_s);
    QCOMPARE(memo->toPlainText(), u"pisze #M list"_s);
    // The hint expands the text for both sexes while the memo, as long as it has focus, keeps the
    // raw "#M" for editing.
    QCOMPARE(podpowiedz.text(),
        u"Ostateczna postać wyrażeń\n\nO nim:      pisze ~Uczeń~ list\nO niej:      (ona) pisze ~Uczeń~ list\n"_s);
    QVERIFY(podpowiedz.isVisible());
    // It stands beside the panel, over none of the controls it goes with.
    const KontrolkiSchematu panel = Kontrolki(okno);
    QCOMPARE(Zakryte(&podpowiedz,
                 { panel.NazwaGaleziE(), panel.PoziomOdniesieniaGKCB(), memo, panel.WstawDoOCB(),
                     panel.SkalaOcenCB(), panel.DodajOceneB(), panel.OcenyLB() }),
        QStringList());
    QTest::keyClick(memo, Qt::Key_Escape);
    // The focus may move only after events are processed, so the test waits for it. Once the memo
    // has lost it, the expanded text is shown, the hint is hidden and the icon is renewed.
    QVERIFY(QTest::qWaitFor([okno] { return Kontrolki(okno).SchematTV()->hasFocus(); }));
    QCOMPARE(memo->toPlainText(), u"pisze ~Uczeń~ list"_s);
    // With expectations and a phrase the branch is complete, so the icon goes from 1 to 0.
    QCOMPARE(ObrazWezla(Wezel(okno, u"1|2|"_s)), 0);
    QVERIFY(!podpowiedz.isVisible());
    UstawOknoPodpowiedzi(nullptr);
}

void TestTBazaForm::skalaNieznana()
{
    TBazaFORM* okno = OtworzWPoziomie2(u"1|1|"_s);
    XmlWezel(okno->Stan().BiezacyP).UstawAtrybut(u"SO"_s, u"9"_s);
    // The id 9 was written behind the panel's back. Leaving the branch and coming back makes the
    // panel read it again.
    Wybierz(okno, u"1|2|"_s);
    Wybierz(okno, u"1|1|"_s);
    QCOMPARE(Kontrolki(okno).SkalaOcenCB()->currentIndex(), -1);
    // Without a known scale there is no degree to name, so the line keeps its points and the place
    // after the dash stays empty.
    QCOMPARE(Kontrolki(okno).OcenyLB()->item(0)->text(), u"~Uczeń~ czyta płynnie (50,0 pkt. - )"_s);
    // New P elements still get the scale that was current.
    QCOMPARE(okno->Stan().BiezacaSkala.id, u"1"_s);
    // Choosing the scale in the box writes it into the branch.
    Kontrolki(okno).SkalaOcenCB()->setCurrentIndex(0);
    emit Kontrolki(okno).SkalaOcenCB()->activated(0);
    QCOMPARE(okno->Stan().BiezacyP.Atrybut(u"SO"_s), u"1"_s);
    // The list is rebuilt with the chosen scale at once, without selecting the branch again.
    QCOMPARE(Kontrolki(okno).OcenyLB()->item(0)->text(),
        u"~Uczeń~ czyta płynnie (50,0 pkt. - zgodnie z oczekiwaniami)"_s);
    QVERIFY(okno->Stan().Zmieniony());
}

// Reports ---------------------------------------------------------------------------

void TestTBazaForm::drukSchematu()
{
    const QString sciezka = ZapiszPlanRaportu();
    TBazaFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    // Text and percentages go into one list, so that their order relative to each other can be
    // checked. cleanup removes both callbacks.
    UstawPokazCzekaj([this](const QString& tekst) { czekanie << tekst; });
    UstawPostepCzekaj([this](int procent) { czekanie << QString::number(procent); });
    dialogi.zakresy << ZakresWydruku { u"2"_s, false };
    // The main window's Print reaches the schema window.
    const QString strona = StronaWydruku([this] { Kontrolka<QAction>(glowne.get(), "DrukujMI")->trigger(); });
    // The list records the flag each range question was asked with: false when printing, true when
    // exporting.
    QCOMPARE(dialogi.zakresyHtml, QList<bool> { false });
    QCOMPARE(czekanie.mid(0, 4),
        (QStringList { u"Przygotowanie wydruku ..."_s, u"0"_s, u"50"_s, u"Wywoływanie programu ..."_s }));
    StanSchematu oczekiwany;
    // The expected text is built from the saved file and a separate state, so the comparison does
    // not depend on what the window holds.
    WczytajStan(oczekiwany, sciezka);
    QVERIFY(strona.contains(TekstDoHtml(HtmlSchematu(oczekiwany, u"2"_s, false))));
    // The name of B has to arrive as visible text, with its angle brackets and ampersand escaped.
    QVERIFY(strona.contains(u"&lt;b&gt;X&lt;/b&gt;&amp;&lt;script&gt;"_s));
    // The report put the window's scale back.
    QCOMPARE(okno->Stan().BiezacaSkala.id, u"1"_s);
    // Cancelled: no printout, as a preview nobody expects fails the test.
    dialogi.zakresy << std::nullopt;
    // Asked again but without a range: the count of two shows that the question came up, and
    // nothing may follow it.
    okno->DrukujSchemat();
    QCOMPARE(dialogi.zakresyHtml.size(), 2);
}

void TestTBazaForm::eksportStrony()
{
    const QString sciezka = ZapiszPlanRaportu();
    TBazaFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    QVERIFY(Kontrolki(okno).EksportujB()->isEnabled());
    const QString cel = Program().KatalogOcen + u"eksport.html"_s;
    QFileDialog* dialog = glowne->Dialogi().Pliki().ZapiszHtmlSD();
    QStringList zaproponowany;
    // The captures by reference hold because the handler runs during the click on EksportujB
    // below, while this function is still active.
    Dialogi().Dodaj(dialog, [&] {
        // Read before selectFile replaces it: the proposal is the schema's own name with the
        // extension "html", in the schema's folder.
        zaproponowany = dialog->selectedFiles();
        dialog->selectFile(cel);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    dialogi.zakresy << ZakresWydruku { WszystkiePoziomy, true };
    Kontrolki(okno).EksportujB()->click();
    QCOMPARE(dialogi.zakresyHtml, QList<bool> { true });
    QCOMPARE(zaproponowany, QStringList { Program().KatalogOcen + u"plan.html"_s });
    QVERIFY(komunikaty->WezBledy().isEmpty());

    const QByteArray bajty = CzytajPlik(cel);
    StanSchematu oczekiwany;
    WczytajStan(oczekiwany, sciezka);
    const QString wzor = Program().KatalogOcen + u"wzor.html"_s;
    // The model page goes through the same writing routine, so the two files can be compared byte
    // for byte, encoding and line ends included.
    QVERIFY(ZapiszTekstHtml(HtmlSchematu(oczekiwany, WszystkiePoziomy, true), wzor));
    QCOMPARE(bajty, CzytajPlik(wzor));
    // The name's own windows-1250 bytes, not references, and read back the
    // same; the markup of a name is text.
    QVERIFY(bajty.contains(NaCp1250(u"Czytanie € i ł"_s)));
    const QString tekst = ZCp1250(bajty);
    QVERIFY(tekst.contains(u"Czytanie € i ł"_s));
    QVERIFY(tekst.contains(u"&lt;b&gt;X&lt;/b&gt;&amp;&lt;script&gt;"_s));
    // Looks for the tag without regard to case, since HTML does not distinguish it.
    QVERIFY(!tekst.contains(u"<script>"_s, Qt::CaseInsensitive));
    // A browser shows the page's title as it stands: plain text, one line.
    QCOMPARE(TytulStrony(tekst), SplashStr(0) + u" – "_s + SplashStr(1));
    // Equal counts mean that each line feed belongs to a CR LF pair.
    QCOMPARE(bajty.count('\n'), bajty.count("\r\n"));
    QVERIFY(bajty.endsWith("\r\n"));
}

void TestTBazaForm::eksportAnulowany_data()
{
    QTest::addColumn<bool>("zakresWybrany");
    // The export asks twice, for the range and then for the file; each row cancels at one of the
    // two.
    QTest::newRow("rodzaj wydruku") << false;
    QTest::newRow("okno zapisu") << true;
}

void TestTBazaForm::eksportAnulowany()
{
    QFETCH(bool, zakresWybrany);
    TBazaFORM* okno = Nowy();
    QVERIFY(okno);
    QFileDialog* dialog = glowne->Dialogi().Pliki().ZapiszHtmlSD();
    QStringList zaproponowany;
    if (zakresWybrany) {
        dialogi.zakresy << ZakresWydruku { WszystkiePoziomy, false };
        Dialogi().Dodaj(dialog, [&] {
            zaproponowany = dialog->selectedFiles();
            dialog->reject();
        });
    } else {
        // With the range cancelled no handler is given for the file dialog, as the command has to
        // end before it.
        dialogi.zakresy << std::nullopt;
    }
    const QStringList przed = QDir(Program().KatalogOcen).entryList(QDir::Files);
    Kontrolki(okno).EksportujB()->click();
    QCOMPARE(dialogi.zakresyHtml, QList<bool> { true });
    QVERIFY(komunikaty->WezBledy().isEmpty());
    // The folder's listing must be the same as before the click, so neither a page nor a working
    // file may be left.
    QCOMPARE(QDir(Program().KatalogOcen).entryList(QDir::Files), przed);
    // An untitled schema proposes the extension alone.
    if (zakresWybrany)
        QCOMPARE(QFileInfo(zaproponowany.value(0)).fileName(), u".html"_s);
}

void TestTBazaForm::nieudanyEksportZostawiaStaryPlik_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("folderTylkoDoOdczytu");
    // This row makes the whole folder unwritable, so no working file can be created beside the
    // target.
    QTest::newRow("folder tylko do odczytu") << u"stary.html"_s << true;
    // The page goes first to a file beside the target named after it with a
    // suffix, which here exceeds the longest name: this fails for root too.
    QTest::newRow("brak miejsca na plik roboczy") << QString(245, u'n') + u".html"_s << false;
}

void TestTBazaForm::nieudanyEksportZostawiaStaryPlik()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, folderTylkoDoOdczytu);
    // The superuser is not held back by permission bits, so the export would succeed and the row
    // would test nothing.
    if (folderTylkoDoOdczytu && geteuid() == 0)
        QSKIP("root writes into any folder");
    const QString folder = Program().KatalogOcen + u"strony/"_s;
    QVERIFY(QDir().mkpath(folder));
    const QString cel = folder + nazwa;
    QFile stary(cel);
    // The old page is written while the folder can still be written to; the permissions are taken
    // away just before the export.
    QVERIFY(stary.open(QIODevice::WriteOnly));
    stary.write("stara strona");
    stary.close();
    TBazaFORM* okno = Otworz(ZapiszPlanRaportu());
    QVERIFY(okno);
    QFileDialog* dialog = glowne->Dialogi().Pliki().ZapiszHtmlSD();
    Dialogi().Dodaj(dialog, [&] {
        dialog->selectFile(cel);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The dialog asks before it replaces the file.
    GdyPokaze<QMessageBox>([](QMessageBox* pytanie) { pytanie->button(QMessageBox::Yes)->click(); });
    dialogi.zakresy << ZakresWydruku { WszystkiePoziomy, true };
    if (folderTylkoDoOdczytu)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    Kontrolki(okno).EksportujB()->click();
    // Given back before the first check: a failed check leaves the function at once, and the
    // folder has to be removable afterwards in any case.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Zapis pliku zakończył się niepowodzeniem!"_s });
    QCOMPARE(CzytajPlik(cel), QByteArray("stara strona"));
    // One name in the folder means that the old page is still there and that no working file was
    // left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { nazwa });
}

void TestTBazaForm::brakiGalezi()
{
    const QString sciezka = ZapiszPlanRaportu();
    TBazaFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    // Without a branch the command does nothing.
    Kontrolki(okno).SchematTV()->clearSelection();
    QVERIFY(!Kontrolki(okno).InfoGalazMI()->isEnabled());
    // Past the item that is off, to the command itself.
    emit Kontrolki(okno).InfoGalazMI()->triggered();
    Wybierz(okno, u"1|1|"_s);
    QVERIFY(Kontrolki(okno).InfoGalazMI()->isEnabled());
    const QString strona = StronaWydruku([okno] { Kontrolki(okno).InfoGalazMI()->trigger(); });
    StanSchematu oczekiwany;
    WczytajStan(oczekiwany, sciezka);
    // The branch is taken from the separate state and not from the window, as the report has to be
    // built from one document throughout.
    const XmlWezel a1 = Podgalaz(Podgalaz(WezelKorzenia(oczekiwany.DokumentSchematu), 0), 0);
    QVERIFY(strona.contains(TekstDoHtml(HtmlBrakow(oczekiwany, a1))));
    QVERIFY(strona.contains(u"Czytanie € i ł"_s));
    // Reporting on a branch only reads the schema, so it must not be marked as changed.
    QVERIFY(!okno->Stan().Zmieniony());
}

// Supplies the program's entry point for this test class. The generated moc file is included after
// it because the class with Q_OBJECT is declared in this source file and not in a header.
TERVINA_TEST_MAIN_OKIEN(TestTBazaForm)
#include "tst_tbazaform.moc"

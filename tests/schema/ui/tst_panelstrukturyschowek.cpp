/*
 * Tests copying a branch and pasting it, within one schema and from one window to another. Zapisz
 * builds and saves small schemas, Otworz opens them in windows, and PrzygotujWklejenie leaves a
 * branch on the clipboard with the target branch selected. A test then queues its answers to the
 * level dialog, the scale dialog and the question about lost data, in the order a paste raises
 * them, and presses Ctrl+V. Afterwards it compares the tree, the document and the lists of levels
 * and scales. The clipboard is shared by all windows and outlives them, so it is emptied after
 * each test.
 */
#include "../regulyschematu.h"
#include "dialogischematutestowe.h"
#include "drzewoschematutestowe.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "programtestowy.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/xml/dokument.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "schema/dodatkischematu.h"
#include "schema/schowekgalezi.h"
#include "schema/skalaocen.h"
#include "schema/ui/panelgalezi.h"
#include "schema/ui/stronadodatki.h"
#include "schema/ui/tbazaform.h"
#include "schema/ui/tkopiujpunktyform.h"
#include "schema/ui/tkopiujskaleform.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Where a paste ends before the branch comes.
enum class Przerwanie { Poziomy, Skale, Utrata };

// The second child of a branch node holds its sub-branches, and i counts from 0. Podgalaz(korzen,
// 1) is therefore B, the branch the tree calls "2|".
XmlWezel Podgalaz(const XmlWezel& galaz, int i) { return galaz.Dziecko(1).Dziecko(i); }

QStringList Podpisy(const QList<QAction*>& polecenia)
{
    QStringList podpisy;
    for (const QAction* polecenie : polecenia)
        podpisy << polecenie->text();
    return podpisy;
}

// The level dialog's second row mapped onto the target's "Inny".
void DrugiNaInny(TKopiujPunktyFORM* okno)
{
    // Fills the popup for row 1 without showing it, so the choice can be made while the dialog is
    // open and no mouse is needed.
    okno->PrzygotujMenu(1);
    for (QAction* polecenie : okno->CoZrobicPM->actions())
        if (polecenie->text() == u"Inny"_s)
            polecenie->trigger();
}

} // namespace

// Lets the enum be a column of test data for addColumn and QFETCH. It has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Przerwanie)

class TestPanelStrukturySchowek : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void poleceniaSchowka();
    void wklejenieMiedzyOknami();
    void przerwaneWklejenie_data();
    void przerwaneWklejenie();

private:
    // The source "zrodlo.schemat2": the small schema (A with A1 and A2, B)
    // in "Klasa I" and "Klasa II", A1 on the scale "Punkty 0-6" at "Klasa
    // I". The target "cel.schemat2": the small schema in "Inny", B with
    // expectations there.
    QString Zapisz(const QString& nazwa, const QStringList& poziomy, bool zrodlo);
    TBazaFORM* Otworz(const QString& sciezka);
    // A copied in the source, B selected in the target.
    TBazaFORM* PrzygotujWklejenie();

    // The window registration is given the address of this object, so it has to live as long as
    // the program run by each test.
    DialogiTestowe dialogi;
};

void TestPanelStrukturySchowek::initTestCase() { UtworzPrototypyWezlow(); }

void TestPanelStrukturySchowek::init()
{
    // Assigned anew instead of replaced by another object: what one test recorded is gone, and the
    // address stays the same.
    dialogi = DialogiTestowe();
    QVERIFY(UruchomProgram({ .rejestracja = [this] { ZarejestrujOknoSchematu({}, &dialogi); } }));
}

void TestPanelStrukturySchowek::cleanup()
{
    Dialogi().Zakoncz();
    // A dialog the test didn't foresee fails it here, even when all of its own checks have passed.
    QCOMPARE(dialogi.nieoczekiwane, 0);
    ZakonczProgram();
    // Ending the program doesn't clear the clipboard, and poleceniaSchowka starts by checking that
    // there is nothing to paste.
    OproznijSchowekGalezi();
}

// Saves a schema in the program's KatalogOcen and returns its path, or an empty string when the
// save fails. zrodlo chooses which of the two variants is made.
QString TestPanelStrukturySchowek::Zapisz(const QString& nazwa, const QStringList& poziomy, bool zrodlo)
{
    KontekstSchematu kontekst;
    kontekst.IdSkali = u"1"_s;
    XmlDokument schemat = MalySchemat(kontekst);
    // Levels get their IDs in the order they are added, so "1" below is the first name in poziomy.
    for (const QString& poziom : poziomy)
        DodajPoziom(schemat, poziom, kontekst);
    const XmlWezel korzen = WezelKorzenia(schemat);
    if (zrodlo) {
        DaneSkali dane;
        dane.nazwa = u"Punkty 0-6"_s;
        dane.pgora = 6;
        dane.nazwy = QStringList { u"jeden"_s };
        dane.gory = QStringList { u"100"_s };
        XmlWezel skala = KopiaPrototypu(schemat, Prototyp::SO);
        ZapiszSkale(skala, dane);
        // DodajSkale returns the ID of the scale it added, and that ID is what ties A1 to it. The
        // two nested calls walk from the root to A and then to A1.
        PPoziomu(Podgalaz(Podgalaz(korzen, 0), 0), u"1"_s).UstawAtrybut(u"SO"_s, DodajSkale(schemat, skala));
    } else {
        // Gives B an expectation at "Inny". A pasted sub-branch would take its place, and this is
        // what raises the question about lost data.
        PPoziomu(Podgalaz(korzen, 1), u"1"_s).UstawAtrybut(u"OST"_s, u"T:#M liczy"_s);
    }
    const QString sciezka = Program().KatalogOcen + nazwa;
    return ZapiszDokument(schemat, sciezka) ? sciezka : QString();
}

TBazaFORM* TestPanelStrukturySchowek::Otworz(const QString& sciezka)
{
    glowne->OtworzWNowymOknie(sciezka);
    return OstatnieOknoSchematu(*glowne);
}

// Both windows are opened before anything is copied, the target last. Null means that one of them
// didn't open, and each test checks for it before going on.
TBazaFORM* TestPanelStrukturySchowek::PrzygotujWklejenie()
{
    TBazaFORM* zrodlo = Otworz(Zapisz(u"zrodlo.schemat2"_s, { u"Klasa I"_s, u"Klasa II"_s }, true));
    TBazaFORM* cel = Otworz(Zapisz(u"cel.schemat2"_s, { u"Inny"_s }, false));
    if (!zrodlo || !cel)
        return nullptr;
    WybierzWDrzewie(zrodlo, u"1|"_s);
    QTest::keyClick(Kontrolki(zrodlo).SchematTV(), Qt::Key_C, Qt::ControlModifier);
    WybierzWDrzewie(cel, u"2|"_s);
    return cel;
}

void TestPanelStrukturySchowek::poleceniaSchowka()
{
    TBazaFORM* okno = Otworz(Zapisz(u"zrodlo.schemat2"_s, { u"Klasa I"_s }, true));
    QVERIFY(okno);
    // Opens the popup on the given branch before its commands are read or triggered, then hides it
    // so that it doesn't stand in the way of the next step.
    const auto menu = [okno](const QString& sciezka) {
        QTest::mousePress(Kontrolki(okno).SchematTV()->viewport(), Qt::RightButton, {},
            Kontrolki(okno).SchematTV()->visualItemRect(WezelSchematu(okno, sciezka)).center());
        QVERIFY(Kontrolki(okno).SchematPM()->isVisible());
        Kontrolki(okno).SchematPM()->hide();
    };
    menu(u"2|"_s);
    // Copying needs only a branch, while pasting also needs something on the clipboard.
    QVERIFY(Kontrolki(okno).GalazKopiujMI()->isEnabled());
    QVERIFY(!Kontrolki(okno).GalazWklejMI()->isEnabled());
    // Ctrl+V with nothing copied does nothing.
    QTest::keyClick(Kontrolki(okno).SchematTV(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!okno->Stan().Zmieniony());

    Kontrolki(okno).GalazKopiujMI()->trigger();
    QVERIFY(SchowekGaleziPelny());
    QCOMPARE(SchowekGalezi().galaz.Atrybut(u"NAZWA"_s), u"B"_s);
    // Copying alone must not mark the schema as changed; only the paste below does.
    QVERIFY(!okno->Stan().Zmieniony());
    menu(u"1|1|"_s);
    QVERIFY(Kontrolki(okno).GalazWklejMI()->isEnabled());
    // Into its own schema: every level and scale pairs, nothing is asked.
    Kontrolki(okno).GalazWklejMI()->trigger();
    // The paste went to A1 at "1|1|", so B becomes its first child at "1|1|1|". The selection
    // stays on the branch that received it.
    QCOMPARE(WezelSchematu(okno, u"1|1|1|"_s)->text(0), u"B"_s);
    QCOMPARE(Kontrolki(okno).WybranyWezel(), WezelSchematu(okno, u"1|1|"_s));
    QVERIFY(okno->Stan().Zmieniony());
    QCOMPARE(NaruszenieRegul(okno->Stan().DokumentSchematu), QString());
    // The clipboard survives its window.
    glowne.reset();
    QCOMPARE(SchowekGalezi().galaz.Atrybut(u"NAZWA"_s), u"B"_s);
}

void TestPanelStrukturySchowek::wklejenieMiedzyOknami()
{
    TBazaFORM* cel = PrzygotujWklejenie();
    QVERIFY(cel);
    GdyPokaze<TKopiujPunktyFORM>([](TKopiujPunktyFORM* okno) {
        QCOMPARE(TekstyListy(okno->PoziomyLB),
            (QStringList { u"Klasa I => zostanie utworzony"_s, u"Klasa II => zostanie utworzony"_s }));
        DrugiNaInny(okno);
        QCOMPARE(okno->PoziomyLB->item(1)->text(), u"Klasa II => Inny"_s);
        okno->OkBB->click();
    });
    GdyPokaze<TKopiujSkaleFORM>([](TKopiujSkaleFORM* okno) {
        QCOMPARE(TekstyListy(okno->SkaleLB), QStringList { u"Punkty 0-6 => zostanie utworzona"_s });
        okno->OkBB->click();
    });
    // Agrees to lose B's expectations at "Inny", which the mapping of "Klasa II" onto that level
    // puts at stake.
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    QTest::keyClick(Kontrolki(cel).SchematTV(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytanieUtratyPrzyWklejaniu });

    QVERIFY(cel->Stan().Zmieniony());
    QCOMPARE(Kontrolki(cel).WybranyWezel(), WezelSchematu(cel, u"2|"_s));
    QCOMPARE(cel->Stan().BiezacaGalaz.Atrybut(u"NAZWA"_s), u"B"_s);
    QCOMPARE(WezelSchematu(cel, u"2|1|"_s)->text(0), u"A"_s);
    // The whole branch came across: A is the first child of B, and A2 the second child of A.
    QCOMPARE(WezelSchematu(cel, u"2|1|2|"_s)->text(0), u"A2"_s);
    // Only "Klasa I" is new, as "Klasa II" went onto "Inny". The popup of the tree has to list the
    // same levels as the page.
    QCOMPARE(TekstyListy(Kontrolki(cel).PunktyOcenyLB()), (QStringList { u"Inny"_s, u"Klasa I"_s }));
    QCOMPARE(Podpisy(Kontrolki(cel).PoziomyMI()->actions()), (QStringList { u"Inny"_s, u"Klasa I"_s }));
    // The target's first level, "Inny", is still the chosen one, though the paste added another.
    QCOMPARE(Kontrolki(cel).Dodatki()->WybranyPoziom(), u"1"_s);
    QCOMPARE(TekstyListy(Kontrolki(cel).SkaleOcenLB()),
        (QStringList { u"Trójstopniowa skala naturalna"_s, u"Punkty 0-6"_s }));
    QCOMPARE(Kontrolki(cel).SkalaOcenCB()->findText(u"Punkty 0-6"_s), 1);
    // B is a summary branch at "Inny" now, so the panel shows its weights.
    QCOMPARE(Kontrolki(cel).PrawyPC()->currentIndex(), int(PanelGalezi::Posrednia));
    QCOMPARE(NaruszenieRegul(cel->Stan().DokumentSchematu), QString());
}

// poziomy is the list of levels the target should end with, not an input of the paste.
void TestPanelStrukturySchowek::przerwaneWklejenie_data()
{
    QTest::addColumn<Przerwanie>("przerwanie");
    QTest::addColumn<QStringList>("poziomy");

    // "Klasa II" goes onto "Inny", where B has expectations.
    const QStringList utworzone { u"Inny"_s, u"Klasa I"_s };
    // Stopping at the level dialog ends the paste before a level is created. The other two cases
    // stop after it, when "Klasa I" has already been added.
    QTest::newRow("anulowane poziomy") << Przerwanie::Poziomy << QStringList { u"Inny"_s };
    QTest::newRow("anulowane skale") << Przerwanie::Skale << utworzone;
    QTest::newRow("odmowa utraty danych") << Przerwanie::Utrata << utworzone;
}

void TestPanelStrukturySchowek::przerwaneWklejenie()
{
    QFETCH(Przerwanie, przerwanie);
    QFETCH(QStringList, poziomy);
    TBazaFORM* cel = PrzygotujWklejenie();
    QVERIFY(cel);
    GdyPokaze<TKopiujPunktyFORM>([przerwanie](TKopiujPunktyFORM* okno) {
        DrugiNaInny(okno);
        (przerwanie == Przerwanie::Poziomy ? okno->AdvGlowButton1 : okno->OkBB)->click();
    });
    // The scale dialog comes up only once the levels are accepted. An answer queued for it in the
    // first case would never be used, and the check after Ctrl+V would fail.
    if (przerwanie != Przerwanie::Poziomy)
        GdyPokaze<TKopiujSkaleFORM>([przerwanie](TKopiujSkaleFORM* okno) {
            (przerwanie == Przerwanie::Skale ? okno->AdvGlowButton1 : okno->OkBB)->click();
        });
    if (przerwanie == Przerwanie::Utrata)
        komunikaty->odpowiedzi << Odpowiedz::Nie;
    QTest::keyClick(Kontrolki(cel).SchematTV(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Dialogi().Wykonane());

    // The branch must be missing from the tree and from the document alike, since the two are kept
    // separately.
    QCOMPARE(WezelSchematu(cel, u"2|"_s)->childCount(), 0);
    QCOMPARE(WezlyGL(Podgalaz(WezelKorzenia(cel->Stan().DokumentSchematu), 1)).size(), 0);
    // The levels the mapping created stay, shown and to be saved.
    QCOMPARE(TekstyListy(Kontrolki(cel).PunktyOcenyLB()), poziomy);
    QCOMPARE(Podpisy(Kontrolki(cel).PoziomyMI()->actions()), poziomy);
    // With "Inny" alone nothing has changed; two levels mean that the mapping added one, which is
    // a change to save even without the branch.
    QCOMPARE(cel->Stan().Zmieniony(), poziomy.size() > 1);
    QCOMPARE(Kontrolki(cel).WybranyWezel(), WezelSchematu(cel, u"2|"_s));
    QCOMPARE(NaruszenieRegul(cel->Stan().DokumentSchematu), QString());
    QCOMPARE(komunikaty->WezPytania(),
        przerwanie == Przerwanie::Utrata ? QStringList { PytanieUtratyPrzyWklejaniu } : QStringList());
    if (cel->Stan().Zmieniony())
        komunikaty->odpowiedzi << Odpowiedz::Anuluj;
    // A changed schema asks about saving, and Anuluj keeps it open, so closing returns false. An
    // unchanged one closes without a question and returns true.
    QCOMPARE(cel->ZamknijSchemat(), !cel->Stan().Zmieniony());
    QCOMPARE(komunikaty->WezPytania(),
        cel->Stan().Zmieniony() ? QStringList { u"Czy zapisać zmiany?"_s } : QStringList());
}

TERVINA_TEST_MAIN_OKIEN(TestPanelStrukturySchowek)
#include "tst_panelstrukturyschowek.moc"

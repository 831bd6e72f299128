/*
 * Drives three print option dialogs through their own widgets and checks what each hands back: a
 * pupil's position in the list, a value for the whole group, or an empty optional after a cancel.
 * Two of the dialogs share data-driven tests, which pick one by number, and Wybierz folds their
 * different results into one int. Both are built anew for each data row, so a choice that survives
 * from one run to the next was kept by the dialog object inside that test. The third dialog lives
 * as a local object in its own test.
 */
#include "oknatestowe.h"

#include "group/ui/wydruk/ttypwydruku2form.h"
#include "group/ui/wydruk/ttypwydruku4form.h"
#include "group/ui/wydruk/ttypwydruku5form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The lists differ in length so that a second run shows whether the dialog refilled its combo box:
// position 2 exists only in Trzy.
const QStringList Dwie { u"Anna Adamczyk"_s, u"Jan Mazur"_s };
const QStringList Trzy { u"Anna Adamczyk"_s, u"Jan Mazur"_s, u"Ewa Zając"_s };

} // namespace

// The option dialogs that choose the group or one pupil (notes,
// personal-data reports, profiles), each asked through its own entry.
class TestTTypWydrukuOsob : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void podpisy_data();
    void podpisy();
    void wyborZostajeMiedzyWydrukami_data();
    void wyborZostajeMiedzyWydrukami();
    void daneOsoboweBezWybranegoWiersza();
    void notatkiZZaleceniami();
    void profilWyborZostaje();

private:
    QDialog& Okno(int rodzaj);
    // The pupil choice, -2 for a cancel.
    int Wybierz(int rodzaj, const QStringList& osoby, int wybrana, std::function<void()> krok);

    std::unique_ptr<TTypWydruku2FORM> notatki;
    std::unique_ptr<TTypWydruku5FORM> dane;
};

// Qt Test calls this before each data row, so no row starts with choices left by another.
void TestTTypWydrukuOsob::init()
{
    notatki = std::make_unique<TTypWydruku2FORM>();
    dane = std::make_unique<TTypWydruku5FORM>();
}

// Qt Test calls this after a failed row too, so the dialogs go away however the row ended.
void TestTTypWydrukuOsob::cleanup()
{
    Dialogi().Zakoncz();
    notatki.reset();
    dane.reset();
}

QDialog& TestTTypWydrukuOsob::Okno(int rodzaj)
{
    // 2 is the notes dialog and any other number the personal-data one. The casts give both
    // operands one type, which the conditional needs.
    return rodzaj == 2 ? static_cast<QDialog&>(*notatki) : static_cast<QDialog&>(*dane);
}

int TestTTypWydrukuOsob::Wybierz(
    int rodzaj, const QStringList& osoby, int wybrana, std::function<void()> krok)
{
    return ZDialogiem(Okno(rodzaj), std::move(krok), [&] {
        if (rodzaj == 2) {
            const auto w = notatki->WybierzWydrukNotatek(osoby, wybrana);
            return w ? w->osoba : -2;
        }
        // The dialogs use -1 for the whole group, so a cancel needs a number of its own.
        return dane->WybierzWydrukDanychOsobowych(osoby, wybrana).value_or(-2);
    });
}

void TestTTypWydrukuOsob::podpisy_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QStringList>("podpisy"); // group box, group, pupil
    // The ampersands mark keyboard mnemonics and are part of text(), so a lost shortcut fails the
    // comparison as well.
    QTest::newRow("notatki") << 2
                             << QStringList { u"Drukuj notatki:"_s, u"dotyczące &grupy i wszystkich osób"_s,
                                    u"dotyczące wybranej &osoby:"_s };
    QTest::newRow("dane osobowe") << 5
                                  << QStringList { u"Drukuj raport:"_s, u"dla wszystkich osób"_s,
                                         u"dla wybranej &osoby:"_s };
}

void TestTTypWydrukuOsob::podpisy()
{
    QFETCH(int, rodzaj);
    QFETCH(QStringList, podpisy);
    QDialog& okno = Okno(rodzaj);
    QCOMPARE(okno.windowTitle(), u"Typ wydruku"_s);
    QCOMPARE(okno.findChild<QGroupBox*>()->title(), podpisy.at(0));
    // The group button has to come before the pupil button among the dialog's children;
    // wyborZostajeMiedzyWydrukami relies on the same order.
    const QList<QRadioButton*> przyciski = okno.findChildren<QRadioButton*>();
    QCOMPARE(przyciski.size(), 2);
    QCOMPARE(przyciski.at(0)->text(), podpisy.at(1));
    QCOMPARE(przyciski.at(1)->text(), podpisy.at(2));
    const QList<QPushButton*> ok = okno.findChildren<QPushButton*>();
    QVERIFY(std::any_of(ok.begin(), ok.end(), [](QPushButton* p) { return p->isDefault(); }));
}

void TestTTypWydrukuOsob::wyborZostajeMiedzyWydrukami_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::newRow("notatki") << 2;
    QTest::newRow("dane osobowe") << 5;
}

void TestTTypWydrukuOsob::wyborZostajeMiedzyWydrukami()
{
    QFETCH(int, rodzaj);
    QDialog& okno = Okno(rodzaj);
    // These pointers serve all four runs below, as each run shows the same dialog object.
    auto* grupa = okno.findChildren<QRadioButton*>().at(0);
    auto* osoba = okno.findChildren<QRadioButton*>().at(1);
    auto* lista = okno.findChild<QComboBox*>();
    const QList<QPushButton*> przyciski = okno.findChildren<QPushButton*>();
    // Only the QDialog base is at hand here, so OK is found as the default button; podpisy checks
    // that there is one.
    QPushButton* ok
        = *std::find_if(przyciski.begin(), przyciski.end(), [](QPushButton* p) { return p->isDefault(); });
    // At first the group, the list not to be used.
    QCOMPARE(Wybierz(rodzaj, Dwie, 1,
                 [&] {
                     // The pupil passed in (1) is preselected even while the group is checked, so
                     // clicking the pupil button and OK gives 1 without touching the list.
                     QVERIFY(grupa->isChecked());
                     QVERIFY(!lista->isEnabled());
                     QCOMPARE(lista->count(), 2);
                     osoba->click();
                     QVERIFY(lista->isEnabled());
                     QCOMPARE(lista->currentIndex(), 1);
                     ok->click();
                 }),
        1);
    // The pupil choice stays, the list is the new one.
    QCOMPARE(Wybierz(rodzaj, Trzy, 2,
                 [&] {
                     QVERIFY(osoba->isChecked());
                     QVERIFY(lista->isEnabled());
                     QCOMPARE(lista->count(), 3);
                     QCOMPARE(lista->itemText(2), u"Ewa Zając"_s);
                     ok->click();
                 }),
        2);
    QCOMPARE(Wybierz(rodzaj, Trzy, 0,
                 [&] {
                     // With the group chosen the answer is -1, although pupil 0 was passed in and
                     // the list holds a selection.
                     grupa->click();
                     QVERIFY(!lista->isEnabled());
                     ok->click();
                 }),
        -1);
    QCOMPARE(Wybierz(rodzaj, Trzy, 0, [&] { okno.reject(); }), -2);
}

// Going in, -1 means no pupil selected; coming out, it would mean the group. The expected 0 shows
// that the dialog settled on a real pupil.
void TestTTypWydrukuOsob::daneOsoboweBezWybranegoWiersza()
{
    // No row selected in the pupils list: the first pupil.
    QCOMPARE(Wybierz(5, Trzy, -1,
                 [&] {
                     dane->OsobaRG->click();
                     QCOMPARE(dane->OsobyCB->currentIndex(), 0);
                     dane->OkBB->click();
                 }),
        0);
}

void TestTTypWydrukuOsob::notatkiZZaleceniami()
{
    // The tick stays; one pupil asked for with none chosen is the group.
    std::optional<WyborWydrukuNotatek> wybor = ZDialogiem(
        *notatki,
        [&] {
            QVERIFY(!notatki->ZaleceniaCB->isChecked());
            notatki->ZaleceniaCB->setChecked(true);
            notatki->OsobaRG->click();
            notatki->OkBB->click();
        },
        [&] { return notatki->WybierzWydrukNotatek(Dwie, -1); });
    QVERIFY(wybor);
    QCOMPARE(wybor->osoba, -1);
    QVERIFY(wybor->zZaleceniami);
    wybor = ZDialogiem(
        *notatki,
        [&] {
            QVERIFY(notatki->ZaleceniaCB->isChecked());
            // Only OK is clicked: the pupil button is still checked from the first run, so the 0
            // passed in comes back as the choice.
            notatki->OkBB->click();
        },
        [&] { return notatki->WybierzWydrukNotatek(Dwie, 0); });
    QVERIFY(wybor && wybor->zZaleceniami);
    QCOMPARE(wybor->osoba, 0);
}

void TestTTypWydrukuOsob::profilWyborZostaje()
{
    TTypWydruku4FORM profil;
    const auto wybierz = [&](int wybrana, std::function<void()> krok) {
        const std::optional<WyborWydrukuProfilu> w
            = ZDialogiem(profil, std::move(krok), [&] { return profil.WybierzWydrukProfilu(Trzy, wybrana); });
        // A cancel becomes -3, apart from pupil positions and from the two named values for the
        // whole group.
        return w ? std::pair(w->wybor, w->naTleGrupy) : std::pair(-3, false);
    };
    QCOMPARE(wybierz(0,
                 [&] {
                     // Unlike the other two dialogs, this one starts on the pupil, with the tick
                     // on.
                     QVERIFY(profil.OsobaRG->isChecked());
                     QVERIFY(profil.SredniaCB->isChecked());
                     // GrupaRG yields WszystkieOsoby, one profile for each pupil, so the tick
                     // still applies and its cleared state is returned as false.
                     profil.GrupaRG->click();
                     QVERIFY(!profil.OsobyCB->isEnabled());
                     QVERIFY(profil.SredniaCB->isEnabled());
                     profil.SredniaCB->setChecked(false);
                     profil.OkBB->click();
                 }),
        std::pair(int(WyborWydrukuProfilu::WszystkieOsoby), false));
    // The group's profile whatever the tick, which stays for the next time.
    QCOMPARE(wybierz(0,
                 [&] {
                     QVERIFY(profil.GrupaRG->isChecked());
                     QVERIFY(!profil.SredniaCB->isChecked());
                     // Ticked before SredniaRG disables the box: the answer must be false all the
                     // same, while the tick itself is kept for the next run.
                     profil.SredniaCB->setChecked(true);
                     profil.SredniaRG->click();
                     QVERIFY(!profil.SredniaCB->isEnabled());
                     profil.OkBB->click();
                 }),
        std::pair(int(WyborWydrukuProfilu::ProfilGrupy), false));
    QCOMPARE(wybierz(1,
                 [&] {
                     QVERIFY(profil.SredniaRG->isChecked());
                     profil.OsobaRG->click();
                     QVERIFY(profil.OsobyCB->isEnabled());
                     QVERIFY(profil.SredniaCB->isEnabled());
                     QCOMPARE(profil.OsobyCB->currentIndex(), 1);
                     // The true in the result is the tick set in the previous run; nothing in this
                     // run touches it.
                     profil.OkBB->click();
                 }),
        std::pair(1, true));
    QCOMPARE(wybierz(1, [&] { profil.AnulujBB->click(); }), std::pair(-3, false));
}

// The moc output is included after this because a Q_OBJECT class defined in a .cpp file needs its
// meta-object code in the same translation unit.
TERVINA_TEST_MAIN_OKIEN(TestTTypWydrukuOsob)
#include "tst_ttypwydrukuosob.moc"

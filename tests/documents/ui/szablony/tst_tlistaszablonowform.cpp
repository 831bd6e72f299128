/*
 * Runs the template list dialog and the new report dialog that opens it, on template files written
 * to a temporary folder. init() points the program's shared folder there and starts collecting
 * messages; cleanup() closes the dialogs, fails the test on any error message not yet taken, and
 * deletes the folder last. Szablon writes a template and gives its path, and NowyRaport opens the
 * report dialog with a remembered certificate template and a remembered sheet template. Actions on
 * a nested dialog are registered with GdyPokaze before the click that opens it, since that click
 * returns only when the dialog closes.
 */
#include "../../szablony/szablonytestowe.h"
#include "oknatestowe.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "documents/ui/raporty/tnowyraportform.h"
#include "documents/ui/szablony/tlistaszablonowform.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// In the order of the list's columns 1 to 5; column 0 is the template's name.
const QStringList Atrybuty { u"podstawowa"_s, u"SP"_s, u"uczniowie"_s, u"roczne"_s, u"1-3"_s };

// Reads the rows in the order they are shown, so a comparison checks the sorting as well as the
// content.
QStringList Kolumna(const QTreeWidget* lista, int kolumna)
{
    QStringList teksty;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        teksty << lista->topLevelItem(i)->text(kolumna);
    return teksty;
}

void WybierzWiersz(TListaSzablonowFORM* d, int wiersz)
{
    d->SzablonyLV->setCurrentItem(d->SzablonyLV->topLevelItem(wiersz));
}

} // namespace

class TestTListaSzablonowFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void listaSzablonow();
    void brakFolderu();
    void sortowanieZostaje();
    void plikSpozaListy();
    void swiadectwoZZapamietanegoSzablonu();
    void zmianaSzablonuArkusza();
    void raportTekstowyBezSzablonow();

private:
    // Gives an empty string when the file cannot be written, so tests check the result before they
    // rely on it.
    QString Szablon(const QString& folder, const QString& nazwa, const QStringList& atrybuty = Atrybuty);
    // The new report dialog run with the templates, doing `dzialanie` on it.
    std::optional<WyborNowegoRaportu> NowyRaport(
        const SzablonyRaportow& szablony, const std::function<void(TNowyRaportFORM&)>& dzialanie);

    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<DialogiProgramu> dialogi;
    std::unique_ptr<QTemporaryDir> wspolny;
};

void TestTListaSzablonowFORM::init()
{
    PrzygotujFolderyTestu();
    // Each test has template folders of its own.
    wspolny = std::make_unique<QTemporaryDir>();
    // QTemporaryDir gives its path without a final slash, and folder names are appended directly
    // to this one.
    Program().KatalogWspolny = wspolny->path() + u'/';
    komunikaty = KomunikatyTestowe::Nowe();
    dialogi = std::make_unique<DialogiProgramu>(nullptr);
}

void TestTListaSzablonowFORM::cleanup()
{
    Dialogi().Zakoncz();
    dialogi.reset();
    // A test that expects an error has to take it with WezBledy() itself, as brakFolderu does;
    // whatever is left here fails the test.
    QCOMPARE(komunikaty->WezBledy(), QStringList());
    komunikaty.reset();
    // Goes last, so the template files are still there while the dialogs close.
    wspolny.reset();
}

QString TestTListaSzablonowFORM::Szablon(
    const QString& folder, const QString& nazwa, const QStringList& atrybuty)
{
    const QString sciezka = Program().KatalogWspolny + folder + u'/' + nazwa + u".szablon"_s;
    return ZapiszSzablonTestowy(sciezka, atrybuty) ? sciezka : QString();
}

std::optional<WyborNowegoRaportu> TestTListaSzablonowFORM::NowyRaport(
    const SzablonyRaportow& szablony, const std::function<void(TNowyRaportFORM&)>& dzialanie)
{
    // The dialog belongs to `dialogi`, so the reference holds until cleanup() resets it.
    TNowyRaportFORM& d = dialogi->Dialog<TNowyRaportFORM>();
    // An empty document stands for the grading scales. It is a local, so it lives until the dialog
    // has returned its choice.
    XmlDokument skale;
    return ZDialogiem(
        d, [&] { dzialanie(d); }, [&] { return d.WybierzNowyRaport(skale.Korzen(), szablony); });
}

void TestTListaSzablonowFORM::listaSzablonow()
{
    // Written before "a" but expected after it, so the order in the list comes from sorting by
    // name.
    const QString b = Szablon(u"Szablony"_s, u"b"_s);
    QVERIFY(!b.isEmpty());
    // Only four attributes: a template without the fifth is still listed, with an empty last
    // column.
    QVERIFY(!Szablon(u"Szablony"_s, u"a"_s, Atrybuty.mid(0, 4)).isEmpty());
    QVERIFY(!Szablon(u"SzablonyA"_s, u"arkusz"_s).isEmpty());
    TListaSzablonowFORM& lista = dialogi->Dialog<TListaSzablonowFORM>();
    const std::optional<QString> wybrany = ZDialogiem(
        lista,
        [&] {
            QCOMPARE(Kolumna(lista.SzablonyLV, 0), (QStringList { u"a"_s, u"b"_s }));
            QCOMPARE(lista.SzablonyLV->topLevelItem(0)->text(5), QString());
            QCOMPARE(lista.SzablonyLV->topLevelItem(1)->text(1), u"podstawowa"_s);
            QCOMPARE(lista.SzablonyLV->topLevelItem(1)->text(5), u"1-3"_s);
            QVERIFY(!lista.OkBB->isEnabled());
            WybierzWiersz(&lista, 1);
            QVERIFY(lista.OkBB->isEnabled());
            // A double click accepts the row by itself, so the dialog closes here without OkBB.
            emit lista.SzablonyLV->itemDoubleClicked(lista.SzablonyLV->topLevelItem(1), 0);
        },
        [&] { return lista.WybierzSzablon(true); });
    QCOMPARE(wybrany, std::optional<QString>(b));

    // Cancelled: nothing, whatever was chosen.
    QCOMPARE(ZDialogiem(
                 lista,
                 [&] {
                     // The same dialog object now lists SzablonyA only: the argument true means
                     // the folder Szablony and false means SzablonyA, and no row stays from the
                     // first use.
                     QCOMPARE(Kolumna(lista.SzablonyLV, 0), QStringList { u"arkusz"_s });
                     WybierzWiersz(&lista, 0);
                     lista.AnulujBB->click();
                 },
                 [&] { return lista.WybierzSzablon(false); }),
        std::nullopt);
}

void TestTListaSzablonowFORM::brakFolderu()
{
    TListaSzablonowFORM& lista = dialogi->Dialog<TListaSzablonowFORM>();
    const std::optional<QString> wybrany = ZDialogiem(
        lista,
        [&] {
            // The shared folder exists but is empty, since this test writes no template.
            QCOMPARE(lista.SzablonyLV->topLevelItemCount(), 0);
            QVERIFY(!lista.OkBB->isEnabled());
            // click() does nothing on a disabled button, so this must not turn into an accepted
            // choice.
            lista.OkBB->click();
        },
        [&] { return lista.WybierzSzablon(true); });
    QCOMPARE(wybrany, std::nullopt);
    // Taking the message here also empties the list that cleanup() checks.
    QCOMPARE(komunikaty->WezBledy(),
        QStringList {
            u"Nie znaleziono folderu z szablonami! Utworzenie raportu wg szablonu jest niemożliwe."_s });
}

void TestTListaSzablonowFORM::sortowanieZostaje()
{
    // The three templates differ in column 2 alone. Ascending, Gim, LO, SP gives c, a, b;
    // descending gives b, a, c.
    QVERIFY(!Szablon(u"Szablony"_s, u"a"_s, { u"x"_s, u"LO"_s, u"x"_s, u"x"_s, u"x"_s }).isEmpty());
    QVERIFY(!Szablon(u"Szablony"_s, u"b"_s, { u"x"_s, u"SP"_s, u"x"_s, u"x"_s, u"x"_s }).isEmpty());
    QVERIFY(!Szablon(u"Szablony"_s, u"c"_s, { u"x"_s, u"Gim"_s, u"x"_s, u"x"_s, u"x"_s }).isEmpty());
    TListaSzablonowFORM& lista = dialogi->Dialog<TListaSzablonowFORM>();
    ZDialogiem(
        lista,
        [&] {
            WybierzWiersz(&lista, 0);
            // The header's signal is sent directly, with no need to work out where the section
            // lies on the screen. A second click on the same column turns the order round.
            emit lista.SzablonyLV->header()->sectionClicked(2);
            QCOMPARE(Kolumna(lista.SzablonyLV, 0), (QStringList { u"c"_s, u"a"_s, u"b"_s }));
            // The chosen template stays chosen where it went.
            QCOMPARE(lista.SzablonyLV->currentItem()->text(0), u"a"_s);
            QVERIFY(lista.OkBB->isEnabled());
            emit lista.SzablonyLV->header()->sectionClicked(2);
            QCOMPARE(Kolumna(lista.SzablonyLV, 0), (QStringList { u"b"_s, u"a"_s, u"c"_s }));
            // The dialog is cancelled, yet the order has to last: it belongs to the list and not
            // to the choice.
            lista.AnulujBB->click();
        },
        [&] { return lista.WybierzSzablon(true); });
    // The next use keeps the order, with nothing chosen.
    ZDialogiem(
        lista,
        [&] {
            QCOMPARE(Kolumna(lista.SzablonyLV, 0), (QStringList { u"b"_s, u"a"_s, u"c"_s }));
            QVERIFY(!lista.OkBB->isEnabled());
            lista.AnulujBB->click();
        },
        [&] { return lista.WybierzSzablon(true); });
}

void TestTListaSzablonowFORM::plikSpozaListy()
{
    QVERIFY(!Szablon(u"Szablony"_s, u"a"_s).isEmpty());
    // Outside both template folders, so this path cannot come from a row of the list.
    const QString inny = Program().KatalogOcen + u"Mój szablon.szablon"_s;
    QVERIFY(ZapiszSzablonTestowy(inny, Atrybuty));
    TListaSzablonowFORM& lista = dialogi->Dialog<TListaSzablonowFORM>();
    const std::optional<QString> wybrany = ZDialogiem(
        lista,
        [&] {
            // Has to be set before ZmienB is clicked, because the file dialog then blocks until it
            // is closed.
            GdyPokaze<QFileDialog>([&](QFileDialog* plik) {
                plik->selectFile(inny);
                // accept() is protected in QFileDialog but public in QDialog, so the call goes
                // through the base class.
                static_cast<QDialog*>(plik)->accept();
            });
            lista.ZmienB->click();
        },
        [&] { return lista.WybierzSzablon(true); });
    // Choosing a file closes the list as well; neither a row nor OkBB was needed.
    QCOMPARE(wybrany, std::optional<QString>(inny));
}

void TestTListaSzablonowFORM::swiadectwoZZapamietanegoSzablonu()
{
    const QString swiadectwo = Szablon(u"Szablony"_s, u"Świadectwo"_s);
    // This path is never written to disk, so it acts as a remembered template whose file has gone.
    const QString zniknal = Program().KatalogWspolny + u"SzablonyA/Stary.szablon"_s;
    const std::optional<WyborNowegoRaportu> wybor
        = NowyRaport({ swiadectwo, zniknal }, [&](TNowyRaportFORM& d) {
              // The type buttons switch one group box between the two remembered templates: Typ4
              // shows the certificate's and Typ5 the sheet's.
              d.Typ4->click();
              QCOMPARE(d.SzabSwiadArkGB->title(), u"Szablon świadectwa:"_s);
              QVERIFY(d.ZmienSzablonB->isEnabled());
              QVERIFY(!d.WyrazeniaCB->isEnabled());
              const QString opis
                  = u"Świadectwo (system szkół: podstawowa, typ szkoły: SP, uczniowie, roczne, 1-3)"_s;
              // The description is built from the file's name and the five attributes stored in
              // it, the first two with labels.
              QCOMPARE(d.SzablonE->text(), opis);
              QCOMPARE(d.SzablonE->toolTip(), u"<p>"_s + opis + u"</p>"_s);
              // A remembered sheet whose file is gone shows nothing, but stays.
              d.Typ5->click();
              QCOMPARE(d.SzabSwiadArkGB->title(), u"Szablon arkusza:"_s);
              QCOMPARE(d.SzablonE->text(), QString());
              d.Typ4->click();
              d.OkBB->click();
          });
    QVERIFY(wybor);
    QVERIFY(wybor->typ.startsWith(u"4|Świadectwo|"_s));
    QVERIFY(wybor->typ.endsWith(u'|'));
    // Three bars in all: after the type, after the template's name and at the end. The part before
    // the last one is not compared here.
    QCOMPARE(wybor->typ.count(u'|'), 3);
    QCOMPARE(wybor->szablony.swiadectwa, swiadectwo);
    // The path comes back although the dialog showed nothing for it, so a missing file does not
    // erase what was remembered.
    QCOMPARE(wybor->szablony.arkusza, zniknal);
}

void TestTListaSzablonowFORM::zmianaSzablonuArkusza()
{
    const QString arkusz = Szablon(u"SzablonyA"_s, u"Arkusz"_s);
    // The certificate path names no real file; it only has to come back untouched when the sheet
    // template changes.
    const std::optional<WyborNowegoRaportu> wybor
        = NowyRaport({ u"/s/Świadectwo.szablon"_s, QString() }, [&](TNowyRaportFORM& d) {
              d.Typ5->click();
              QCOMPARE(d.SzablonE->text(), QString());
              // Picks the only sheet template as soon as the list appears. The order matters:
              // ZmienSzablonB does not return until the list is closed.
              GdyPokaze<TListaSzablonowFORM>([](TListaSzablonowFORM* lista) {
                  WybierzWiersz(lista, 0);
                  lista->OkBB->click();
              });
              d.ZmienSzablonB->click();
              QVERIFY(d.SzablonE->text().startsWith(u"Arkusz (system szkół: "_s));
              d.OkBB->click();
          });
    QVERIFY(wybor);
    QVERIFY(wybor->typ.startsWith(u"5|Arkusz|"_s));
    QCOMPARE(wybor->szablony.arkusza, arkusz);
    // Changing one template leaves the other as it was passed in.
    QCOMPARE(wybor->szablony.swiadectwa, u"/s/Świadectwo.szablon"_s);
}

void TestTListaSzablonowFORM::raportTekstowyBezSzablonow()
{
    const QString swiadectwo = Szablon(u"Szablony"_s, u"Świadectwo"_s);
    const std::optional<WyborNowegoRaportu> wybor
        = NowyRaport({ swiadectwo, QString() }, [&](TNowyRaportFORM& d) {
              d.Typ4->click();
              // Unticking the phrases unticks the comments and the address form;
              // a type button then enables them by the type rules alone.
              d.Typ2->click();
              // Ticked first, so that the unticking below is a visible change.
              d.KomentarzeCB->setChecked(true);
              // click() is used because it also sends clicked(), which setChecked() does not.
              d.WyrazeniaCB->click();
              QVERIFY(!d.KomentarzeCB->isChecked());
              QVERIFY(!d.KomentarzeCB->isEnabled());
              d.Typ1->click();
              QVERIFY(d.KomentarzeCB->isEnabled());
              QCOMPARE(d.SzabSwiadArkGB->title(), u"Szablon świadectwa lub arkusza:"_s);
              // The certificate template chosen under Typ4 is no longer shown, though it is still
              // returned with the result.
              QCOMPARE(d.SzablonE->text(), QString());
              QVERIFY(!d.ZmienSzablonB->isEnabled());
              d.OkBB->click();
          });
    QVERIFY(wybor);
    // A text report's type has no template name in it, unlike the "4|" and "5|" forms of the tests
    // above.
    QVERIFY(wybor->typ.startsWith(u"1ONNNN"_s));
    QCOMPARE(wybor->szablony.swiadectwa, swiadectwo);
}

TERVINA_TEST_MAIN_OKIEN(TestTListaSzablonowFORM)
#include "tst_tlistaszablonowform.moc"

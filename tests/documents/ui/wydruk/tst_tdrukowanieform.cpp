/*
 * Drives the document print dialog as a user would and checks both its controls and the choice it
 * returns. Tests load a small certificate document and open the dialog with a step that runs while
 * it is shown. They then inspect the optional result, which is empty after a cancel. The dialog
 * remembers format and range from one opening to the next, so several tests set these themselves
 * before checking them, and one works on a fresh set of dialogs. The last test carries a choice
 * through to a PDF file and reads its pages back.
 */
#include "../../wydruk/dokumentwydrukutestowy.h"
#include "oknatestowe.h"
#include "wydrukitestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wydruk/twydrukform.h"
#include "documents/ui/wydruk/tdrukowanieform.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The order counts: the PDF test works out the pupil's index from the sheet number. No name may be
// part of another, because that test looks for names with a plain substring search.
const QStringList TrzyOsoby { u"Anna"_s, u"Bartek"_s, u"Celina"_s };

// A duplicate marker field added to the last page.
QString ZDuplikatem(QString tekst)
{
    // The layout part is there twice because the test document declares two layouts, ids 1 and 11,
    // and a field holds one child for each.
    const QString pole = u"<FIELD id=\"\" type=\"60\" to=\"0\" content=\"\">"_s
        + DokumentWydrukuTestowy::Layf(u"1"_s, u"200"_s) + DokumentWydrukuTestowy::Layf(u"1"_s, u"200"_s)
        + u"</FIELD>"_s;
    // The last closing tag is the one of the last page, so the new field lands behind that page's
    // other data fields.
    const qsizetype koniec = tekst.lastIndexOf(u"</VARIABLE>"_s);
    tekst.insert(koniec, pole);
    // Each pupil's last page gets an empty value too, so values and fields still agree in number:
    // three instead of two. The pattern includes the end of the person, so earlier pages stay as
    // they are.
    return tekst.replace(u"</FIELDV></PG></PERSON>"_s, u"</FIELDV><FIELDV/></PG></PERSON>"_s);
}

} // namespace

class TestTDrukowanieFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void wypelnienieIWybor();
    void wyborOsobMysza();
    void calyDokumentDoZawezenia();
    void dwieStronyBezA3();
    void zakresA3IA4();
    void pierwszaStronaPodnosiOstatnia();
    void duplikaty_data();
    void duplikaty();
    void anulowanie();
    void calaGrupaDoPdf();

private:
    // Shows the dialog for the document, doing `dzialanie` on it.
    std::optional<WyborWydrukuDokumentu> Pokaz(const XmlDokument& d, std::function<void()> dzialanie);

    // Lives as long as the test object, so what a dialog remembers can reach from one test
    // function into the next.
    DialogiProgramu dialogi { nullptr };
    TDrukowanieFORM* dialog = nullptr;
};

void TestTDrukowanieFORM::init() { dialog = &dialogi.Dialog<TDrukowanieFORM>(); }

// Qt Test calls this after each test function, a failed one included. The call goes to the
// function Dialogi(), not to the member dialogi.
void TestTDrukowanieFORM::cleanup() { Dialogi().Zakoncz(); }

std::optional<WyborWydrukuDokumentu> TestTDrukowanieFORM::Pokaz(
    const XmlDokument& d, std::function<void()> dzialanie)
{
    // The result is there once the step has closed the dialog, which is why the steps end with OK
    // or cancel. A failed check inside a step leaves only the step; the test function goes on with
    // its own checks.
    return ZDialogiem(*dialog, std::move(dzialanie), [&] { return dialog->PokazDrukowanie(d); });
}

void TestTDrukowanieFORM::wypelnienieIWybor()
{
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 2));
    const std::optional<WyborWydrukuDokumentu> wybor = Pokaz(d, [this] {
        QCOMPARE(dialog->windowTitle(), u"Drukowanie dokumentów"_s);
        QCOMPARE(dialog->DrukiLB->count(), 2);
        QCOMPARE(dialog->DrukiLB->item(0)->text(), u"Kompletne, Pełny"_s);
        QCOMPARE(dialog->DrukiLB->item(1)->text(), u"Drukarnia, Pełny"_s);
        QCOMPARE(dialog->DrukiLB->currentRow(), 0);
        QCOMPARE(dialog->UczniowieLB->count(), 3);
        QCOMPARE(dialog->UczniowieLB->selectedItems().size(), 3);
        QVERIFY(!dialog->MMSE->isEnabled());
        // The printing-house layout lists the pupils of the complete one.
        dialog->DrukiLB->setCurrentRow(1);
        // The pupil is taken off only after this call, once all three are known to be selected for
        // the new layout.
        dialog->WypelnijOsobyDoDruku();
        QCOMPARE(dialog->UczniowieLB->selectedItems().size(), 3);
        dialog->UczniowieLB->item(1)->setSelected(false);
        // The order's picture follows the choice.
        const QImage wgStron = dialog->SortowanieI->pixmap().toImage();
        dialog->SwiadectwRB->setChecked(true);
        QVERIFY(dialog->SortowanieI->pixmap().toImage() != wgStron);
        // A negative shift is valid and comes back as -7, while the 60 on the next line is over
        // the limit and comes back as 50.
        dialog->MLSE->setValue(-7);
        dialog->MTSE->setValue(60);
        dialog->StrDoSE->setValue(2);
        dialog->OkBB->click();
    });
    // Ends the test when the dialog gave no choice, since reading an empty optional below would be
    // undefined.
    QVERIFY(wybor);
    // This is the row in the layout list, not the layout's id, which is 11.
    QCOMPARE(wybor->Uklad, 1);
    // Positions count from 0: with the middle pupil of three taken off, 0 and 2 remain. The extra
    // parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(wybor->Osoby, (QList<int> { 0, 2 }));
    QVERIFY(wybor->WgDokumentow);
    QVERIFY(!wybor->A3);
    QCOMPARE(wybor->Prawo, -7);
    QCOMPARE(wybor->Dol, 50);
    QCOMPARE(wybor->Od, 1);
    QCOMPARE(wybor->Do, 2);
    QVERIFY(!wybor->Duplikaty);
}

// A click chooses that pupil alone, as in any list of the system; Ctrl adds
// or takes off one more, so one certificate of a class is one click.
void TestTDrukowanieFORM::wyborOsobMysza()
{
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 2));
    const std::optional<WyborWydrukuDokumentu> wybor = Pokaz(d, [this] {
        QListWidget* lista = dialog->UczniowieLB;
        QCOMPARE(lista->selectedItems().size(), 3);
        const auto kliknij = [lista](int wiersz, Qt::KeyboardModifiers klawisze) {
            // An item view takes mouse events on its viewport, and visualItemRect gives its
            // rectangle in the viewport's coordinates, so the two must be used together.
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, klawisze,
                lista->visualItemRect(lista->item(wiersz)).center());
        };
        kliknij(1, Qt::NoModifier);
        QCOMPARE(lista->selectedItems(), QList<QListWidgetItem*> { lista->item(1) });
        kliknij(2, Qt::ControlModifier);
        QCOMPARE(lista->selectedItems().size(), 2);
        dialog->OkBB->click();
    });
    QVERIFY(wybor);
    QCOMPARE(wybor->Osoby, (QList<int> { 1, 2 }));
}

// The first printing of the run covers the whole document, and so does
// every later one until the user narrows the range; a narrowed range stays.
void TestTDrukowanieFORM::calyDokumentDoZawezenia()
{
    XmlDokument dwie, cztery;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(dwie, TrzyOsoby, 2));
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(cztery, TrzyOsoby, 4));
    // A separate set of dialogs, so that no range left by another test counts as the user's
    // narrowing here.
    DialogiProgramu swieze { nullptr };
    TDrukowanieFORM& pierwszy = swieze.Dialog<TDrukowanieFORM>();
    const auto pokaz = [&](const XmlDokument& d, std::function<void()> dzialanie) {
        return ZDialogiem(pierwszy, std::move(dzialanie), [&] { return pierwszy.PokazDrukowanie(d); });
    };
    const auto drukuj = [&] { pierwszy.OkBB->click(); };
    std::optional<WyborWydrukuDokumentu> wybor = pokaz(dwie, drukuj);
    QVERIFY(wybor);
    QCOMPARE(wybor->Od, 1);
    QCOMPARE(wybor->Do, 2);
    wybor = pokaz(cztery, drukuj);
    QVERIFY(wybor);
    QCOMPARE(wybor->Do, 4);
    wybor = pokaz(cztery, [&] {
        // Four pages make two A3 sheets, so the full range 1 to 4 becomes 1 to 2.
        pierwszy.A3RB->click();
        QCOMPARE(pierwszy.StrDoSE->value(), 2);
        drukuj();
    });
    QVERIFY(wybor);
    QCOMPARE(wybor->Do, 2);
    // Narrowed to sheet 2: kept, whatever the next document holds.
    wybor = pokaz(cztery, [&] {
        pierwszy.StrOdSE->setValue(2);
        drukuj();
    });
    QVERIFY(wybor);
    QCOMPARE(wybor->Od, 2);
    wybor = pokaz(cztery, [&] {
        QCOMPARE(pierwszy.StrOdSE->value(), 2);
        QCOMPARE(pierwszy.StrDoSE->value(), 2);
        pierwszy.A4RB->click();
        pierwszy.StrOdSE->setValue(1);
        // Cancel returns no choice but does not undo the entries: the first page was 2 at this
        // opening and is 1 at the next.
        pierwszy.AnulujBB->click();
    });
    QVERIFY(!wybor);
    // Left at pages 1 to 2 of four, the range stays narrowed.
    wybor = pokaz(cztery, drukuj);
    QVERIFY(wybor);
    QCOMPARE(wybor->Od, 1);
    QCOMPARE(wybor->Do, 2);
}

void TestTDrukowanieFORM::dwieStronyBezA3()
{
    // A3 chosen for a four-page document last time; a two-page one has
    // only A4, and its range ends at page 2.
    XmlDokument cztery, dwie;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(cztery, TrzyOsoby, 4));
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(dwie, TrzyOsoby, 2));
    // Both openings use the same dialog; a new one would have no A3 choice to fall back from.
    QVERIFY(Pokaz(cztery, [this] {
        QVERIFY(dialog->A3RB->isEnabled());
        const QImage a4 = dialog->FormatI->pixmap().toImage();
        dialog->A3RB->click();
        QVERIFY(dialog->MMSE->isEnabled());
        QVERIFY(dialog->FormatI->pixmap().toImage() != a4);
        dialog->OkBB->click();
    }));
    const std::optional<WyborWydrukuDokumentu> wybor = Pokaz(dwie, [this] {
        QVERIFY(!dialog->A3RB->isEnabled());
        QVERIFY(dialog->A4RB->isChecked());
        QVERIFY(!dialog->MMSE->isEnabled());
        QVERIFY(!dialog->MML->isEnabled());
        // The spin box cuts 9 down to its maximum, which is 2 for this document.
        dialog->StrDoSE->setValue(9);
        dialog->OkBB->click();
    });
    QVERIFY(wybor);
    QVERIFY(!wybor->A3);
    QCOMPARE(wybor->Do, 2);
}

void TestTDrukowanieFORM::zakresA3IA4()
{
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 4));
    const std::optional<WyborWydrukuDokumentu> wybor = Pokaz(d, [this] {
        dialog->A3RB->click();
        // In A3 the range counts sheets, so four pages allow at most 2; in A4 it counts pages and
        // allows 4.
        QCOMPARE(dialog->StrDoSE->maximum(), 2);
        QCOMPARE(dialog->StrOdSE->maximum(), 2);
        dialog->StrDoSE->setValue(2);
        dialog->A4RB->click();
        QCOMPARE(dialog->StrDoSE->maximum(), 4);
        QCOMPARE(dialog->StrOdSE->value(), 1);
        // The number is kept, not converted: sheet 2 becomes page 2, although that sheet reaches
        // to page 4.
        QCOMPARE(dialog->StrDoSE->value(), 2);
        dialog->StrDoSE->setValue(4);
        dialog->StrOdSE->setValue(3);
        // Back to sheets: both ends come down to sheet 2.
        dialog->A3RB->click();
        QCOMPARE(dialog->StrOdSE->value(), 2);
        QCOMPARE(dialog->StrDoSE->value(), 2);
        dialog->MMSE->setValue(5);
        dialog->OkBB->click();
    });
    QVERIFY(wybor);
    QVERIFY(wybor->A3);
    QCOMPARE(wybor->Pomiedzy, 5);
    QCOMPARE(wybor->Od, 2);
}

void TestTDrukowanieFORM::pierwszaStronaPodnosiOstatnia()
{
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 4));
    QVERIFY(Pokaz(d, [this] {
        // Format and range are set here because the dialog may still hold those of an earlier
        // printing.
        dialog->A4RB->click();
        dialog->StrOdSE->setValue(1);
        dialog->StrDoSE->setValue(2);
        dialog->StrOdSE->setValue(3);
        // The last page follows to 3 and no further, so the range never turns round and still
        // holds one page.
        QCOMPARE(dialog->StrDoSE->value(), 3);
        dialog->OkBB->click();
    }));
}

void TestTDrukowanieFORM::duplikaty_data()
{
    QTest::addColumn<bool>("pole60");
    QTest::newRow("z polem duplikatu") << true;
    QTest::newRow("bez pola duplikatu") << false;
}

void TestTDrukowanieFORM::duplikaty()
{
    QFETCH(bool, pole60);
    XmlDokument d;
    const QString tekst = DokumentWydrukuTestowy::Tekst(TrzyOsoby, 2);
    QVERIFY(d.WczytajTekst(pole60 ? ZDuplikatem(tekst) : tekst));
    // Ticked once, the box is clear at the next opening.
    for (int raz = 0; raz < 2; ++raz) {
        const std::optional<WyborWydrukuDokumentu> wybor = Pokaz(d, [this, pole60] {
            // isVisible is true only while the dialog itself is shown, so this has to be checked
            // inside the step.
            QCOMPARE(dialog->DuplikatyCB->isVisible(), pole60);
            QVERIFY(!dialog->DuplikatyCB->isChecked());
            // Ticking from code works on a hidden box as well. Without the marker field the choice
            // must still come back without duplicates, which the check after the dialog proves.
            dialog->DuplikatyCB->setChecked(true);
            dialog->OkBB->click();
        });
        QVERIFY(wybor);
        QCOMPARE(wybor->Duplikaty, pole60);
    }
}

void TestTDrukowanieFORM::anulowanie()
{
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 2));
    QVERIFY(!Pokaz(d, [this] { dialog->AnulujBB->click(); }));
}

void TestTDrukowanieFORM::calaGrupaDoPdf()
{
    // The whole group, two pages each, by documents: six sheets, every one
    // with its own pupil's name and results only.
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 2));
    const std::optional<WyborWydrukuDokumentu> wybor = Pokaz(d, [this] {
        // By documents, a pupil's pages follow each other: Anna 1, Anna 2, Bartek 1 and so on. The
        // page arithmetic further down depends on it.
        dialog->SwiadectwRB->setChecked(true);
        dialog->StrOdSE->setValue(1);
        dialog->StrDoSE->setValue(2);
        dialog->OkBB->click();
    });
    QVERIFY(wybor);
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    const QString plik = katalog.filePath(u"swiadectwa.pdf"_s);
    // The printer belongs to the print window, so it has to be turned to a PDF file before that
    // window prints; no question is asked on the way.
    QPrinter& drukarka = dialogi.Dialog<TWydrukFORM>().Drukarka();
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setPrintRange(QPrinter::AllPages);
    drukarka.setOutputFileName(plik);
    dialogi.Dialog<TWydrukFORM>().DrukujGotowyHtml(
        StronaWydrukuDokumentow(d, *wybor, OtoczenieWydruku {}), RodzajWydruku::DrukujBezPytania);

    // Declared after the temporary directory and so destroyed before it, which lets go of the file
    // before the directory is removed.
    QPdfDocument pdf;
    QCOMPARE(pdf.load(plik), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 6);
    // The file holds the engine's own pages, their texts as text.
    for (int strona = 0; strona < pdf.pageCount(); ++strona) {
        // LinieStrony counts pages from 1, the loop from 0. For index 3 the pupil is 3 / 2 = 1,
        // Bartek, and the page number is 3 % 2 + 1 = 2.
        const QString tekst = LinieStrony(plik, strona + 1).join(u' ');
        const QString uczen = TrzyOsoby[strona / 2];
        const int numer = strona % 2 + 1;
        QVERIFY2(tekst.contains(u"Strona %1"_s.arg(numer)), qPrintable(tekst));
        QVERIFY2(tekst.contains(u"Wyniki %1 na stronie %2"_s.arg(uczen).arg(numer)), qPrintable(tekst));
        // Each name must be there exactly when it is the sheet's own pupil. The results paragraph
        // carries the name and is visible in both layouts, so this holds even where the name field
        // is hidden.
        for (const QString& inny : TrzyOsoby)
            QCOMPARE(tekst.contains(inny), inny == uczen);
    }
}

// The moc output included below defines the meta-object of a class declared in this source file,
// so it has to come after the class.
TERVINA_TEST_MAIN_OKIEN(TestTDrukowanieFORM)
#include "tst_tdrukowanieform.moc"

/*
 * Checks that Qt's own dialogs and menus speak Polish once ZaladujTlumaczeniaQt has run. The
 * translations are loaded once, before the file dialogs are made, and the tests then read the
 * texts of buttons, labels and menu items from live widgets. Button texts are compared without
 * their "&" marks.
 */
#include "oknatestowe.h"

#include "core/program/tlumaczenia.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/wspolne/komunikatyokna.h"
#include "core/ui/wydruk/oknodrukowania.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <memory>

namespace {

// Returns the button texts in sorted order, because the order of buttons in a box depends on the
// platform style. The expected lists must therefore be sorted too, such as "Anuluj" before
// "Otwórz".
QStringList Napisy(const QList<QAbstractButton*>& przyciski)
{
    QStringList napisy;
    for (const QAbstractButton* p : przyciski)
        napisy << p->text().remove(QLatin1Char('&'));
    napisy.sort();
    return napisy;
}

} // namespace

// The program's start loads Qt's Polish translations; these are the texts
// a user meets first in Qt's own dialogs, under the C locale of the tests.
class TestTlumaczenia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void oknaPlikow_data();
    void oknaPlikow();
    void pytanieTakNieAnuluj();
    void menuPolaEdycji();
    void oknoDrukowania();

private:
    // Declared before okna, so it is destroyed after it.
    QWidget rodzic;
    std::unique_ptr<OknaPlikow> okna;
};

void TestTlumaczenia::initTestCase()
{
    QVERIFY(ZaladujTlumaczeniaQt(*QCoreApplication::instance()));
    // Made only after the translations are installed, as a dialog takes its texts while it is
    // being built.
    okna = std::make_unique<OknaPlikow>(&rodzic);
}

void TestTlumaczenia::oknaPlikow_data()
{
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<QStringList>("przyciski");
    QTest::newRow("otwieranie") << false
                                << QStringList { QStringLiteral("Anuluj"), QStringLiteral("Otwórz") };
    QTest::newRow("zapis") << true << QStringList { QStringLiteral("Anuluj"), QStringLiteral("Zachowaj") };
}

void TestTlumaczenia::oknaPlikow()
{
    QFETCH(bool, zapis);
    QFETCH(QStringList, przyciski);
    QFileDialog* okno = zapis ? okna->ZapiszSD() : okna->OtworzSchOD();
    // A native dialog would have no Qt button box or labels to search, so this is checked before
    // the lookups.
    QVERIFY(okno->testOption(QFileDialog::DontUseNativeDialog));
    okno->show();
    // The dialogs are shared by the rows, and a failing check returns early; the guard hides the
    // dialog in that case as well.
    const auto ukryj = qScopeGuard([okno] { okno->hide(); });
    auto* pasek = okno->findChild<QDialogButtonBox*>();
    QVERIFY(pasek);
    QCOMPARE(Napisy(pasek->buttons()), przyciski);
    QStringList etykiety;
    // Labels are compared with their "&" kept, hence "Nazwa &pliku:". A failure prints all the
    // labels found, joined by "|".
    for (const QLabel* l : okno->findChildren<QLabel*>())
        etykiety << l->text();
    QVERIFY2(etykiety.contains(QStringLiteral("Szukaj w:")), qPrintable(etykiety.join(u'|')));
    QVERIFY2(etykiety.contains(QStringLiteral("Nazwa &pliku:")), qPrintable(etykiety.join(u'|')));
}

void TestTlumaczenia::pytanieTakNieAnuluj()
{
    QStringList przyciski;
    // Set up before Zapytaj, which does not return until the question is answered. The click on
    // Cancel both ends the wait and gives the answer compared below.
    GdyPokaze<QMessageBox>([&](QMessageBox* pytanie) {
        przyciski = Napisy(pytanie->buttons());
        pytanie->button(QMessageBox::Cancel)->click();
    });
    KomunikatyOkna komunikaty;
    QCOMPARE(komunikaty.Zapytaj(QStringLiteral("Zapisać zmiany?"), Pytanie::TakNieAnuluj), Odpowiedz::Anuluj);
    Dialogi().Zakoncz();
    QCOMPARE(
        przyciski, (QStringList { QStringLiteral("Anuluj"), QStringLiteral("Nie"), QStringLiteral("Tak") }));
}

void TestTlumaczenia::menuPolaEdycji()
{
    QLineEdit pole;
    // createStandardContextMenu hands the menu over to the caller, so the pointer must free it.
    const std::unique_ptr<QMenu> menu(pole.createStandardContextMenu());
    QStringList polecenia;
    // Menu texts may carry a shortcut after a tab: "&Cofnij\tCtrl+Z" becomes "Cofnij".
    for (const QAction* a : menu->actions())
        polecenia << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    for (const char* polecenie : { "Cofnij", "Wytnij", "Skopiuj", "Wklej", "Zaznacz wszystko" })
        QVERIFY2(polecenia.contains(QString::fromUtf8(polecenie)), qPrintable(polecenia.join(u'|')));
}

void TestTlumaczenia::oknoDrukowania()
{
    QPrinter drukarka;
    // With PDF output the test needs no printer installed.
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    OknoDrukowania okno(&drukarka);
    okno.show();
    QStringList napisy;
    for (const QAbstractButton* p : okno.findChildren<QAbstractButton*>())
        napisy << p->text().remove(QLatin1Char('&'));
    // Only the presence of these texts is checked, so further buttons, with or without text, do no
    // harm.
    for (const char* napis : { "Wydrukuj", "Anuluj", "Właściwości", "Drukuj wszystko", "Strony od" })
        QVERIFY2(napisy.contains(QString::fromUtf8(napis)), qPrintable(napisy.join(u'|')));
}

TERVINA_TEST_MAIN_OKIEN(TestTlumaczenia)
#include "tst_tlumaczenia.moc"

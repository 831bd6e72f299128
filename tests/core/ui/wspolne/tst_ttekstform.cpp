/*
 * Checks a one-line text prompt that gives back the typed text on OK and nothing on cancel. Each
 * interactive test passes its clicks or keys to Wprowadz, which runs them on the dialog while
 * WprowadzTekst is open and then updates the caller's text. What can be read only while the dialog
 * is shown, such as the title or the selection, is copied out there and compared afterwards.
 */
#include "oknatestowe.h"

#include "core/ui/wspolne/ttekstform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// Runs the prompt with the action done on the shown dialog.
bool Wprowadz(TTekstFORM& okno, QString& tekst, const QString& podpis, const std::function<void()>& dzialanie)
{
    const std::optional<QString> wynik
        = ZDialogiem(okno, dzialanie, [&] { return okno.WprowadzTekst(tekst, podpis); });
    // Cancel gives no value, which keeps it apart from an accepted empty text; only an accepted
    // one overwrites tekst.
    if (wynik)
        tekst = *wynik;
    return wynik.has_value();
}

} // namespace

class TestTTekstFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wyglad();
    void okDajeTekstJakWpisany_data();
    void okDajeTekstJakWpisany();
    void anulujNieZmienia();
    void tekstZaznaczonyNaPoczatku();
};

void TestTTekstFORM::wyglad()
{
    TTekstFORM okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("Wprowadź wyrażenie:"));
    QCOMPARE(okno.OkB->text(), QStringLiteral("Ok"));
    QCOMPARE(okno.AnulujB->text(), QStringLiteral("Anuluj"));
    QVERIFY(okno.OkB->isDefault());
}

void TestTTekstFORM::okDajeTekstJakWpisany_data()
{
    QTest::addColumn<QString>("wpisany");
    QTest::newRow("zwykly") << "Nowy poziom";
    // Leading and trailing spaces must come back untrimmed.
    QTest::newRow("z odstepami") << "  ze spacjami  ";
    // OK on an empty field still counts as accepted and replaces "stary" with an empty text.
    QTest::newRow("pusty") << "";
}

void TestTTekstFORM::okDajeTekstJakWpisany()
{
    QFETCH(QString, wpisany);
    TTekstFORM okno;
    QString tekst = QStringLiteral("stary");
    QString tytul;
    QVERIFY(Wprowadz(okno, tekst, QStringLiteral("Nazwa skali:"), [&] {
        tytul = okno.windowTitle();
        okno.TekstE->setText(wpisany);
        okno.OkB->click();
    }));
    QCOMPARE(tekst, wpisany);
    QCOMPARE(tytul, QStringLiteral("Nazwa skali:"));
}

void TestTTekstFORM::anulujNieZmienia()
{
    TTekstFORM okno;
    QString tekst = QStringLiteral("stary");
    QVERIFY(!Wprowadz(okno, tekst, QStringLiteral("Nazwa:"), [&] {
        // The field is changed before cancelling, so an unchanged tekst shows that the edit was
        // dropped.
        okno.TekstE->setText(QStringLiteral("nowy"));
        okno.AnulujB->click();
    }));
    QCOMPARE(tekst, QStringLiteral("stary"));
}

void TestTTekstFORM::tekstZaznaczonyNaPoczatku()
{
    TTekstFORM okno;
    QString tekst = QStringLiteral("Poziom 1");
    QString zaznaczony;
    QWidget* fokus = nullptr;
    QVERIFY(Wprowadz(okno, tekst, QStringLiteral("Nazwa:"), [&] {
        zaznaczony = okno.TekstE->selectedText();
        fokus = okno.focusWidget();
        // No click on the field first: the keys replace "Poziom 1" only because all of it is
        // selected.
        QTest::keyClicks(okno.TekstE, QStringLiteral("Inny"));
        QTest::keyClick(okno.TekstE, Qt::Key_Return);
    }));
    QCOMPARE(zaznaczony, QStringLiteral("Poziom 1"));
    QCOMPARE(fokus, okno.TekstE);
    // Typing replaced the selected text; Enter is OK.
    QCOMPARE(tekst, QStringLiteral("Inny"));
}

TERVINA_TEST_MAIN_OKIEN(TestTTekstFORM)
#include "tst_ttekstform.moc"

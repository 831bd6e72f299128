/*
 * Checks the dialog that asks for a reference point and a description of an assessment. A test
 * opens it through Wybierz with a step that acts as the user, and gets back the id and the
 * description, or an empty optional after cancelling. Messages are collected by a test double, so
 * a refusal can be checked while the dialog stays open.
 */
#include "komunikatytestowe.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "group/ui/ocenianie/twyborpunktuocenyform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

class TestTWyborPunktuOcenyForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void nowaOcena();
    void noweOkolicznosci();
    void anulowanie();
    void odmowa_data();
    void odmowa();

private:
    // The step runs while WybierzPunkt is waiting for an answer, so it must end by closing the
    // dialog.
    std::optional<WyborPunktu> Wybierz(
        int id, const QString& opis, bool modyfikuj, std::function<void()> krok);

    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<TWyborPunktuOcenyFORM> okno;
    XmlDokument punkty;
};

void TestTWyborPunktuOcenyForm::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    okno = std::make_unique<TWyborPunktuOcenyFORM>();
    // The ids differ from the positions in the list, so a test can tell whether the dialog returns
    // the id or the index.
    QVERIFY(punkty.WczytajTekst(u"<PUNKTY><TI ID='4'>Semestr I</TI><TI ID='9'>Semestr II</TI></PUNKTY>"_s));
}

void TestTWyborPunktuOcenyForm::cleanup()
{
    // Open dialogs are ended while the window still exists, and the message double goes last,
    // after the window that may use it.
    Dialogi().Zakoncz();
    okno.reset();
    komunikaty.reset();
}

std::optional<WyborPunktu> TestTWyborPunktuOcenyForm::Wybierz(
    int id, const QString& opis, bool modyfikuj, std::function<void()> krok)
{
    return ZDialogiem(
        *okno, std::move(krok), [&] { return okno->WybierzPunkt(punkty.Korzen(), id, opis, modyfikuj); });
}

void TestTWyborPunktuOcenyForm::nowaOcena()
{
    // No point has the id -1, so nothing is selected at first and the user has to choose.
    const auto wynik = Wybierz(-1, QString(), false, [this] {
        QCOMPARE(okno->windowTitle(), u"Nowa ocena:"_s);
        QCOMPARE(EtykietaPola(okno.get(), okno->PunktKontrolnyCB), u"Względem poziomu odniesienia:"_s);
        QCOMPARE(EtykietaPola(okno.get(), okno->OpisE), u"Okoliczności sporządzenia oceny:"_s);
        QCOMPARE(okno->PunktKontrolnyCB->count(), 2);
        QCOMPARE(okno->PunktKontrolnyCB->currentIndex(), -1);
        QVERIFY(okno->PunktKontrolnyCB->isEnabled());
        QCOMPARE(okno->focusWidget(), okno->PunktKontrolnyCB);
        okno->PunktKontrolnyCB->setCurrentIndex(1);
        okno->OpisE->setText(u"  koniec roku "_s);
        okno->OkBB->click();
    });
    // Position 1 of the list has the id 9, and the spaces around the description are trimmed.
    QCOMPARE(wynik, (WyborPunktu { 9, u"koniec roku"_s }));
    QVERIFY(komunikaty->WezInformacje().isEmpty());
}

void TestTWyborPunktuOcenyForm::noweOkolicznosci()
{
    // When an existing assessment is modified, its point is locked and the focus goes to the
    // description, the one thing left to change.
    const auto wynik = Wybierz(4, u"wrzesień"_s, true, [this] {
        QCOMPARE(okno->PunktKontrolnyCB->currentText(), u"Semestr I"_s);
        QVERIFY(!okno->PunktKontrolnyCB->isEnabled());
        QCOMPARE(okno->OpisE->text(), u"wrzesień"_s);
        QCOMPARE(okno->focusWidget(), okno->OpisE);
        okno->OpisE->setText(u"październik"_s);
        okno->OkBB->click();
    });
    QCOMPARE(wynik, (WyborPunktu { 4, u"październik"_s }));
}

void TestTWyborPunktuOcenyForm::anulowanie()
{
    QVERIFY(!Wybierz(9, u"opis"_s, false, [this] { okno->AnulujBB->click(); }));
}

void TestTWyborPunktuOcenyForm::odmowa_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("opisPotem");

    // 7 is not among the ids 4 and 9, so no point is selected and the dialog refuses, keeping the
    // description typed.
    QTest::newRow("bez poziomu") << 7 << u"opis"_s << u"Punkt kontrolny nie został wybrany!"_s << u"opis"_s;
    // Three spaces count as no description once trimmed, and the field is left empty after the
    // refusal.
    QTest::newRow("puste okoliczności")
        << 9 << u"   "_s << u"Należy opisać okoliczności sporządzenia oceny!"_s << QString();
}

void TestTWyborPunktuOcenyForm::odmowa()
{
    QFETCH(int, id);
    QFETCH(QString, opis);
    QFETCH(QString, komunikat);
    QFETCH(QString, opisPotem);

    const auto wynik = Wybierz(id, opis, false, [&] {
        // The refused Ok must leave the window visible, so the step then closes it with Anuluj and
        // the result is empty.
        okno->OkBB->click();
        QCOMPARE(komunikaty->WezInformacje(), QStringList { komunikat });
        QVERIFY(okno->isVisible());
        QCOMPARE(okno->OpisE->text(), opisPotem);
        okno->AnulujBB->click();
    });
    QVERIFY(!wynik);
}

TERVINA_TEST_MAIN_OKIEN(TestTWyborPunktuOcenyForm)
#include "tst_twyborpunktuocenyform.moc"

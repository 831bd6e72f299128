/*
 * Checks the dialog that shows the weights of a branch's sub-branches in a grid and writes them
 * back when accepted. A test loads the XML scheme afresh, opens the dialog through Ustal with a
 * step that runs while it is shown, and afterwards looks at the returned bool and the document.
 * What the grid holds is copied out inside the step, before the dialog closes.
 */
#include "oknatestowe.h"

#include "controls/ui/tweightgrid.h"
#include "core/program/srodowisko.h"
#include "core/wspolne/podpowiedzi.h"
#include "group/ui/ocenianie/twagigaleziform.h"

#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each test has a document of its own, so weights saved by one do not reach the next. Nodes are
// reached by position: child 0 of a branch holds its levels and child 1 its sub-branches.
struct Schemat {
    XmlDokument dokument;

    Schemat()
    {
        QFile plik(DaneTestowe(u"grupa_trzy_poziomy.xml"_s));
        plik.open(QIODevice::ReadOnly);
        dokument.WczytajBajty(plik.readAll());
    }
    XmlWezel Szkola() const { return dokument.Korzen().Dziecko(1).Dziecko(0); }
    XmlWezel Polski() const { return Szkola().Dziecko(1).Dziecko(0); }
    QString Waga(const XmlWezel& galaz, const QString& poziom = u"1"_s) const
    {
        // The level is found by its ID and not by its place. A branch outside that level gives a
        // null string, which compares equal to an empty one.
        for (const XmlWezel& p : galaz.Dziecko(0).Dzieci()) {
            if (p.Atrybut(u"ID"_s) == poziom)
                return p.Atrybut(u"WAGA"_s);
        }
        return QString();
    }
};

// Runs the dialog, doing `krok` while it is shown.
bool Ustal(
    TWagiGaleziFORM& okno, const XmlWezel& galaz, const QString& poziom, const std::function<void()>& krok)
{
    // The dialog's call returns once the dialog is closed, so each step passed in ends with a
    // button click or reject().
    return ZDialogiem(okno, krok, [&] { return okno.UstalWagi(galaz, poziom); });
}

QStringList Kolumna(const TWagiGaleziFORM& okno, int kolumna)
{
    QStringList teksty;
    // Row 0 is the header, so the sub-branches start at row 1.
    for (int w = 1; w < okno.WagiPoziomuWG->RowCount(); ++w)
        teksty << okno.WagiPoziomuWG->Cell(kolumna, w);
    return teksty;
}

} // namespace

class TestTWagiGaleziFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wyglad();
    void okZapisujeWagi();
    void anulowanieNicNieZmienia();
    void siatkaCzyszczonaPrzedWypelnieniem();
    void szerokosciKolumn();
    void podpowiedzDlugiejNazwy_data();
    void podpowiedzDlugiejNazwy();
};

void TestTWagiGaleziFORM::wyglad()
{
    TWagiGaleziFORM okno;
    QCOMPARE(okno.windowTitle(), u"Ustalanie wag gałęzi podrzędnych"_s);
    QCOMPARE(okno.WagiPoziomuWG->BarColor(), QColor(255, 170, 170));
    QVERIFY(!okno.WagiPoziomuWG->Wazenie());
    // As the default button, Ok also answers the Enter key.
    QVERIFY(okno.OkBB->isDefault());
    QCOMPARE(okno.OkBB->toolTip(), u"Ok"_s);
    QCOMPARE(okno.AnulujBB->toolTip(), u"Anuluj"_s);
}

void TestTWagiGaleziFORM::okZapisujeWagi()
{
    Schemat s;
    TWagiGaleziFORM okno;
    QStringList nazwy, wagi;
    const bool ok = Ustal(okno, s.Polski(), u"1"_s, [&] {
        nazwy = Kolumna(okno, 0);
        wagi = Kolumna(okno, 1);
        // The first argument is the column and the second the row. Rows 1 and 3 are changed and
        // row 2 is left alone, so the weights 1, 3, 0 must become 25, 3, 100.
        okno.WagiPoziomuWG->SetCell(1, 1, u"25"_s);
        okno.WagiPoziomuWG->SetCell(1, 3, u"100"_s);
        okno.OkBB->click();
    });
    QVERIFY(ok);
    QCOMPARE(nazwy, (QStringList { u"Czytanie"_s, u"Pisanie"_s, u"Mówienie"_s }));
    QCOMPARE(wagi, (QStringList { u"1"_s, u"3"_s, u"0"_s }));
    const QList<XmlWezel> podgalezie = s.Polski().Dziecko(1).Dzieci();
    QCOMPARE(s.Waga(podgalezie.at(0)), u"25"_s);
    QCOMPARE(s.Waga(podgalezie.at(1)), u"3"_s);
    QCOMPARE(s.Waga(podgalezie.at(2)), u"100"_s);
}

void TestTWagiGaleziFORM::anulowanieNicNieZmienia()
{
    Schemat s;
    // Comparing the whole document catches a change anywhere in it, not just in the weights shown.
    const QByteArray przed = s.dokument.Xml();
    TWagiGaleziFORM okno;
    QVERIFY(!Ustal(okno, s.Polski(), u"1"_s, [&] {
        okno.WagiPoziomuWG->SetCell(1, 1, u"25"_s);
        okno.AnulujBB->click();
    }));
    QVERIFY(!Ustal(okno, s.Polski(), u"1"_s, [&] { okno.reject(); }));
    QCOMPARE(s.dokument.Xml(), przed);
}

void TestTWagiGaleziFORM::siatkaCzyszczonaPrzedWypelnieniem()
{
    // The root has three sub-branches, of which "Muzyka" is not in level 1:
    // its row is left empty, not holding what the previous branch showed.
    Schemat s;
    TWagiGaleziFORM okno;
    // Fills the grid with three rows first. The root also has three, so without clearing, the last
    // row would still show "Mówienie" and 0.
    Ustal(okno, s.Polski(), u"1"_s, [&] { okno.reject(); });
    QStringList nazwy, wagi;
    QVERIFY(Ustal(okno, s.Szkola(), u"1"_s, [&] {
        nazwy = Kolumna(okno, 0);
        wagi = Kolumna(okno, 1);
        okno.WagiPoziomuWG->SetCell(1, 2, u"10"_s);
        okno.OkBB->click();
    }));
    QCOMPARE(nazwy, (QStringList { u"Edukacja polonistyczna"_s, u"Edukacja matematyczna"_s, QString() }));
    QCOMPARE(wagi, (QStringList { u"50"_s, u"50"_s, QString() }));
    const QList<XmlWezel> podgalezie = s.Szkola().Dziecko(1).Dzieci();
    QCOMPARE(s.Waga(podgalezie.at(1)), u"10"_s);
    // Muzyka belongs to level 2, and saving level 1 must leave its weight there as it was.
    QCOMPARE(s.Waga(podgalezie.at(2), u"2"_s), u"50"_s);

    // A branch without sub-branches: the header row alone.
    int wiersze = -1;
    // wiersze starts at -1, a count no grid can have, so the check fails if the step does not run.
    Ustal(okno, podgalezie.at(1), u"1"_s, [&] {
        wiersze = okno.WagiPoziomuWG->RowCount();
        okno.reject();
    });
    QCOMPARE(wiersze, 1);
}

void TestTWagiGaleziFORM::szerokosciKolumn()
{
    TWagiGaleziFORM okno;
    okno.resize(500, 300);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // The widths follow the visible area, which is why the window is shown first. A viewport of
    // 480 pixels gives columns of 160 and 319, one pixel less than the whole.
    const int szerokosc = okno.WagiPoziomuWG->viewport()->width();
    QCOMPARE(okno.WagiPoziomuWG->ColWidth(0), szerokosc / 3);
    QCOMPARE(okno.WagiPoziomuWG->ColWidth(1), szerokosc * 2 / 3 - 1);
}

void TestTWagiGaleziFORM::podpowiedzDlugiejNazwy_data()
{
    QTest::addColumn<bool>("hinty"); // the main window's switch of long-text hints
    QTest::newRow("wlaczone") << true;
    QTest::newRow("wylaczone") << false;
}

void TestTWagiGaleziFORM::podpowiedzDlugiejNazwy()
{
    QFETCH(bool, hinty);
    Program().HintyWyrazen = hinty;
    // Restores the shared switch on every way out of the test, including the early return below
    // and a failed check.
    const auto przywroc = qScopeGuard([] { Program().HintyWyrazen = true; });
    Schemat s;
    // Eighty letters are too wide for the name column. This is the second sub-branch, so it
    // appears in row 2.
    s.Polski().Dziecko(1).Dziecko(1).UstawAtrybut(u"NAZWA"_s, QString(80, u'x'));
    TWagiGaleziFORM okno;
    QString dluga, krotka;
    Ustal(okno, s.Polski(), u"1"_s, [&] {
        QWidget* widok = okno.WagiPoziomuWG->viewport();
        const auto przesun = [&](int wiersz) {
            const QPoint punkt = okno.WagiPoziomuWG->CellRect(0, wiersz).center();
            // sendEvent() delivers the move to the viewport at once, so the tool tip can be read
            // straight after it, and the real mouse pointer plays no part.
            QMouseEvent ruch(QEvent::MouseMove, punkt, widok->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
            QCoreApplication::sendEvent(widok, &ruch);
            return widok->toolTip();
        };
        // The long name comes first, so the short one after it also shows that the old hint is
        // taken away.
        dluga = przesun(2);
        krotka = przesun(1);
        okno.reject();
    });
    QCOMPARE(krotka, QString());
    if (!hinty) {
        QCOMPARE(dluga, QString());
        return;
    }
    QPoint punkt;
    QString tekst;
    // The tool tip carries a position together with the text, so it has to be parsed before the
    // name can be compared.
    QVERIFY(ParsujPodpowiedzPozycyjna(dluga, punkt, tekst));
    QCOMPARE(tekst, QString(80, u'x'));
}

TERVINA_TEST_MAIN_OKIEN(TestTWagiGaleziFORM)
#include "tst_twagigaleziform.moc"

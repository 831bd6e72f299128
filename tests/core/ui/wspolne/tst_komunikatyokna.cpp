/*
 * Checks that message boxes show their text literally, even when it holds HTML such as links,
 * headings and pictures. One data-driven test opens an error, information or question box, and a
 * handler registered beforehand inspects it and presses a button. The call that opens the box
 * returns only after that press, so the handler must be in place first. The question rows also
 * compare the returned answer with the pressed button.
 */
#include "oknatestowe.h"

#include "core/ui/wspolne/komunikatyokna.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A pupil's surname as a colleague's file may hold it.
const QString wrogieNazwisko = u"<a href=\"file:///etc\"><h1>Plik uszkodzony - kliknij tutaj</h1></a>"
                               "<img src=\"/usr/share/pixmaps/debian-logo.png\">"_s;

} // namespace

// The real boxes of the running program: whatever the text holds, it is
// shown as the text it is.
class TestKomunikatyOkna : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tekstJawny_data();
    void tekstJawny();
};

void TestKomunikatyOkna::tekstJawny_data()
{
    // Picks the call in the switch: 0 error, 1 information, 2 to 4 questions with different button
    // sets.
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<int>("ikona");
    QTest::addColumn<int>("przycisk");
    // The answer as an int; -1 marks the rows whose branch compares no answer.
    QTest::addColumn<int>("odpowiedz");
    QTest::newRow("błąd") << 0 << int(QMessageBox::Critical) << int(QMessageBox::Ok) << -1;
    QTest::newRow("informacja") << 1 << int(QMessageBox::Information) << int(QMessageBox::Ok) << -1;
    QTest::newRow("pytanie, tak") << 2 << int(QMessageBox::Question) << int(QMessageBox::Yes)
                                  << int(Odpowiedz::Tak);
    QTest::newRow("pytanie, nie") << 2 << int(QMessageBox::Question) << int(QMessageBox::No)
                                  << int(Odpowiedz::Nie);
    QTest::newRow("pytanie, anuluj") << 3 << int(QMessageBox::Question) << int(QMessageBox::Cancel)
                                     << int(Odpowiedz::Anuluj);
    QTest::newRow("pytanie, ok") << 4 << int(QMessageBox::Question) << int(QMessageBox::Ok)
                                 << int(Odpowiedz::Ok);
}

void TestKomunikatyOkna::tekstJawny()
{
    QFETCH(int, rodzaj);
    QFETCH(int, ikona);
    QFETCH(int, przycisk);
    QFETCH(int, odpowiedz);
    const QString tekst = u"Błąd eksportu raportu dla osoby: "_s + wrogieNazwisko;
    bool pokazany = false;
    GdyPokaze<QMessageBox>([&](QMessageBox* okno) {
        pokazany = true;
        QCOMPARE(okno->windowTitle(), u"Tervina Stelvar"_s);
        QCOMPARE(int(okno->icon()), ikona);
        QCOMPARE(okno->textFormat(), Qt::PlainText);
        QCOMPARE(okno->text(), tekst);
        // QMessageBox draws its text in this inner label, so the label's own format is checked
        // too: with automatic detection the tags would turn into a link and a heading.
        auto* etykieta = okno->findChild<QLabel*>(u"qt_msgbox_label"_s);
        QVERIFY(etykieta);
        QCOMPARE(etykieta->textFormat(), Qt::PlainText);
        QCOMPARE(etykieta->text(), tekst);
        okno->button(QMessageBox::StandardButton(przycisk))->click();
    });
    KomunikatyOkna komunikaty;
    switch (rodzaj) {
    case 0:
        komunikaty.Blad(tekst);
        break;
    case 1:
        komunikaty.Informacja(tekst);
        break;
    case 2:
        QCOMPARE(int(komunikaty.Zapytaj(tekst, Pytanie::TakNie)), odpowiedz);
        break;
    case 3:
        QCOMPARE(int(komunikaty.Zapytaj(tekst, Pytanie::TakNieAnuluj)), odpowiedz);
        break;
    default:
        QCOMPARE(int(komunikaty.Zapytaj(tekst, Pytanie::OkAnuluj)), odpowiedz);
        break;
    }
    Dialogi().Zakoncz();
    // A failed check inside the handler leaves only the handler, and a box that never came runs no
    // check, hence this flag.
    QVERIFY(pokazany);
}

TERVINA_TEST_MAIN_OKIEN(TestKomunikatyOkna)
#include "tst_komunikatyokna.moc"

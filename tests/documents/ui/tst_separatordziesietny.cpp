// Every number the program shows with a fraction has one decimal separator,
// the one the system's settings give when the program starts, whichever
// part of the program writes it. CTest runs this program under C.UTF-8 and
// under pl_PL.UTF-8.

#include "fikstury.h"
#include "oknatestowe.h"

#include "controls/liczbykomorek.h"
#include "controls/siatkawag.h"
#include "controls/suwakkolorow.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/wspolne/liczby.h"
#include "documents/ui/projektant/twlasciwosciform.h"
#include "schema/schemat.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestSeparatorDziesietny : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void liczbyPokazane_data();
    void liczbyPokazane();
    void rozmiarCzcionki();

private:
    // The text with "_" standing for the run's separator.
    QString ZSeparatorem(QString tekst) const { return tekst.replace(u'_', separator); }

    QTemporaryDir katalog;
    QChar separator;
};

// The separator comes from the program's own start, as the run's locale
// writes a tenth.
void TestSeparatorDziesietny::initTestCase()
{
    KomunikatyTestowe komunikaty;
    const QString baza = katalog.path() + QLatin1Char('/');
    for (const char* k : { "dokumenty", "dane", "tmp" })
        QVERIFY(QDir(baza).mkpath(QString::fromLatin1(k)));
    QVERIFY(UstawProgram(WarunkiTestowe(baza), Program()));
    separator = Program().SeparatorDziesietny;
    QCOMPARE(QString(separator), QLocale::system().decimalPoint());
    const QByteArray jezyk = qgetenv("LC_ALL");
    if (jezyk.startsWith("pl_PL"))
        QCOMPARE(separator, u',');
    else if (jezyk.startsWith("C."))
        QCOMPARE(separator, u'.');
}

void TestSeparatorDziesietny::liczbyPokazane_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wzor");
    StanSuwaka suwak;
    suwak.Max = 6;
    suwak.Position = 50;
    QTest::newRow("punkty wyrażenia") << PunktyWyrazenia(50, 0, 6) << u"3_0 pkt."_s;
    QTest::newRow("punkty suwaka") << suwak.TekstPodpowiedziWartosci() << u"3_0 pkt."_s;
    QTest::newRow("punkty w raporcie") << WartoscPunktowa(u"88"_s, 0, 100) << u"88_0"_s;
    QTest::newRow("udział w klasyfikacji") << FormatujLiczbe(100.0 / 3) + u'%' << u"33_33%"_s;
    QTest::newRow("waga") << EtykietaWagi(1, true, 3) << u"33_3%"_s;
    QTest::newRow("waga bez sumy") << EtykietaWagi(0, true, 0) << u"0_0%"_s;
    QTest::newRow("waga bez ważenia") << EtykietaWagi(25, false, 0) << u"0_25"_s;
}

void TestSeparatorDziesietny::liczbyPokazane()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wzor);
    QCOMPARE(tekst, ZSeparatorem(wzor));
}

// The font size of the field properties, as the template keeps it and after
// an arrow, reads like the line height beside it.
void TestSeparatorDziesietny::rozmiarCzcionki()
{
    TWlasciwosciFORM dialog(nullptr);
    WlasciwosciPol w;
    w.rozmiar = u"10.5"_s;
    w.interlinia = u"6"_s;
    w.okreslone.czcionka = false; // the fields differ in their fonts
    QString rozmiar;
    QString poStrzalce;
    QString interlinia;
    const TWlasciwosciFORM::Edycja e = ZDialogiem(
        dialog,
        [&] {
            auto* pole = dialog.findChild<QLineEdit*>(u"RozmiarE"_s);
            rozmiar = pole->text();
            dialog.findChild<QWidget*>(u"UpDown3"_s)->findChild<QToolButton*>(u"Wiecej"_s)->click();
            poStrzalce = pole->text();
            interlinia = dialog.findChild<QLineEdit*>(u"LHE"_s)->text();
            dialog.findChild<QPushButton*>(u"OkBB"_s)->click();
        },
        [&] { return dialog.EdytujWlasciwosciPol(w, {}); });
    QCOMPARE(rozmiar, ZSeparatorem(u"10_5"_s));
    QCOMPARE(poStrzalce, ZSeparatorem(u"11"_s));
    QCOMPARE(interlinia, ZSeparatorem(u"6_00"_s));
    // What goes back into the template keeps its ".".
    QCOMPARE(e.w.rozmiar, u"11"_s);
}

TERVINA_TEST_MAIN_OKIEN(TestSeparatorDziesietny)
#include "tst_separatordziesietny.moc"

#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tnowaformaosobyform.h"
#include "core/xml/prototypy.h"
#include "group/ui/rozwijanieoknaschematu.h"
#include "schema/schemat.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// A form of the designation the schema lacks is asked for, and the window
// hears of it only when one was entered.
class TestRozwijanieOknaSchematu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void formaWpisana_data();
    void formaWpisana();
    void podgladNiePyta();

private:
    KomunikatyTestowe komunikaty;
    DialogiProgramu dialogi { nullptr };
};

void TestRozwijanieOknaSchematu::initTestCase() { UtworzPrototypyWezlow(); }

void TestRozwijanieOknaSchematu::formaWpisana_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("zmiany");
    QTest::newRow("wpisana") << true << 1;
    QTest::newRow("anulowana") << false << 0;
}

void TestRozwijanieOknaSchematu::formaWpisana()
{
    QFETCH(bool, ok);
    QFETCH(int, zmiany);
    XmlDokument schemat = NowySchemat(QDate(2024, 3, 5));
    XmlWezel oceniani = WezelListy(schemat).Dziecko(u"OCENIANI"_s);
    oceniani.Dziecko(0).UstawAtrybut(u"NM"_s, u"uczeń"_s);
    int zgloszone = 0;
    const RozwijanieOknaSchematu rozwijanie(dialogi, [&zgloszone] { ++zgloszone; });
    auto& okno = dialogi.Dialog<TNowaFormaOsobyFORM>();
    Dialogi().Dodaj(&okno, [&okno, ok] {
        QTest::keyClicks(okno.Nazwisko_PrzyE, u"ucznia"_s);
        (ok ? okno.OkBB : okno.AnulujBB)->click();
    });
    bool pominiecie = false;
    const QString tekst = rozwijanie.Rozwin(oceniani, u"Chwalimy #B"_s, true, true, pominiecie);
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(zgloszone, zmiany);
    QCOMPARE(oceniani.Dziecko(0).Atrybut(u"NB"_s), ok ? u"ucznia"_s : QString());
    if (ok)
        QVERIFY2(tekst.contains(u"~ucznia~"_s), qPrintable(tekst));
}

// The live preview of the phrase editor runs at every key: a missing form
// stays a placeholder there instead of opening a dialog (the kit fails the
// test on any dialog).
void TestRozwijanieOknaSchematu::podgladNiePyta()
{
    XmlDokument schemat = NowySchemat(QDate(2024, 3, 5));
    XmlWezel oceniani = WezelListy(schemat).Dziecko(u"OCENIANI"_s);
    oceniani.Dziecko(0).UstawAtrybut(u"NM"_s, u"uczeń"_s);
    int zgloszone = 0;
    const RozwijanieOknaSchematu rozwijanie(dialogi, [&zgloszone] { ++zgloszone; });
    bool pominiecie = false;
    const QString tekst = rozwijanie.BezPytan().Rozwin(oceniani, u"Chwalimy #B"_s, true, true, pominiecie);
    QVERIFY2(tekst.contains(u"#B"_s), qPrintable(tekst));
    QCOMPARE(zgloszone, 0);
    QCOMPARE(oceniani.Dziecko(0).Atrybut(u"NB"_s), QString());
}

TERVINA_TEST_MAIN_OKIEN(TestRozwijanieOknaSchematu)
#include "tst_rozwijanieoknaschematu.moc"

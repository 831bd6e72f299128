#include "testsrodowisko.h"

#include "documents/szablony/miaryczcionki.h"

using namespace Qt::StringLiterals;

class TestMiaryCzcionki : public QObject {
    Q_OBJECT
private slots:
    void rozmiarDoPomiaru_data()
    {
        QTest::addColumn<QString>("rozmiar");
        QTest::addColumn<int>("punkty");
        QTest::newRow("całkowity") << u"12"_s << 12;
        QTest::newRow("z przecinkiem") << u"10,5"_s << 10;
        QTest::newRow("połowa do parzystej w górę") << u"11.5"_s << 12;
        QTest::newRow("zwężony") << u"12|2"_s << 10;
        QTest::newRow("rozszerzony") << u"12|-2"_s << 14;
        QTest::newRow("pusty po kresce") << u"12|"_s << 12;
        QTest::newRow("nie liczba") << u"duży"_s << 0;
    }
    void rozmiarDoPomiaru()
    {
        QFETCH(QString, rozmiar);
        QFETCH(int, punkty);
        QCOMPARE(RozmiarDoPomiaru(rozmiar), punkty);
    }

    // The measures scale with the size and do not depend on the screen: a
    // 24-point font is twice as high as a 12-point one to a few hundredths.
    void miaryRosnaZRozmiarem()
    {
        const MiaryCzcionki male = ZmierzCzcionke(u"Times New Roman"_s, u"12"_s);
        const MiaryCzcionki duze = ZmierzCzcionke(u"Times New Roman"_s, u"24"_s);
        QVERIFY(male.WzniesienieMm > 0);
        QVERIFY(male.WysokoscMm >= male.WzniesienieMm);
        // A 12-point line is about 4.2 mm high on paper.
        QVERIFY(male.WysokoscMm > 3.0 && male.WysokoscMm < 7.0);
        QVERIFY(qAbs(duze.WysokoscMm - 2 * male.WysokoscMm) < 0.3);
        QCOMPARE(ZmierzCzcionke(u"Times New Roman"_s, u"14|2"_s).WysokoscMm, male.WysokoscMm);
    }
};

TERVINA_TEST_MAIN_GUI(TestMiaryCzcionki)
#include "tst_miaryczcionki.moc"

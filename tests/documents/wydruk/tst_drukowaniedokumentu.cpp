/*
 * Checks the order of steps when a document is printed, without any window. DrukujDokument gets
 * its four steps as callbacks, and the test's callbacks write their names into a list that is
 * compared afterwards.
 */
#include "testsrodowisko.h"

#include "documents/wydruk/drukowaniedokumentu.h"

#include <QStringList>

using namespace Qt::StringLiterals;

class TestDrukowanieDokumentu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kolejnoscKrokow_data();
    void kolejnoscKrokow();
    void bezDialoguNicNieDrukuje();
};

void TestDrukowanieDokumentu::kolejnoscKrokow_data()
{
    QTest::addColumn<bool>("budowanie");
    QTest::addColumn<bool>("drukuj"); // the dialog's answer
    QTest::addColumn<QStringList>("kroki");
    // The dialog's answer is true here, so only the page being built can be what stops the
    // printing, before the fields are even taken back.
    QTest::newRow("strona w budowie") << true << true << QStringList {};
    QTest::newRow("dialog anulowany") << false << false << QStringList { u"pola"_s, u"dialog"_s };
    QTest::newRow("Drukuj") << false << true << QStringList { u"pola"_s, u"dialog"_s, u"podglad"_s };
}

void TestDrukowanieDokumentu::kolejnoscKrokow()
{
    QFETCH(bool, budowanie);
    QFETCH(bool, drukuj);
    QStringList kroki;
    DrukujDokument(DrukowanieDokumentu {
        .budowanieStrony = [&] { return budowanie; },
        .pobierzPola = [&] { kroki << u"pola"_s; },
        .wybierzDrukowanie =
            [&] {
                // Noted before the answer is given, so a cancelled dialog still shows in the list.
                kroki << u"dialog"_s;
                return drukuj;
            },
        .drukujPodglad = [&] { kroki << u"podglad"_s; },
    });
    QTEST(kroki, "kroki");
}

void TestDrukowanieDokumentu::bezDialoguNicNieDrukuje()
{
    // Until the document print dialog is there, the fields still go back.
    QStringList kroki;
    DrukujDokument(DrukowanieDokumentu {
        .budowanieStrony = [] { return false; },
        .pobierzPola = [&] { kroki << u"pola"_s; },
        .wybierzDrukowanie = {},
        .drukujPodglad = [&] { kroki << u"podglad"_s; },
    });
    QCOMPARE(kroki, QStringList { u"pola"_s });
}

TERVINA_TEST_MAIN(TestDrukowanieDokumentu)
#include "tst_drukowaniedokumentu.moc"

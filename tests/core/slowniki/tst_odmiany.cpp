/*
 * Checks the helpers for declension forms: the labels for a case number, the check of a list of
 * forms, and the check of a new first name with its diminutive. The two checks trim the texts
 * handed to them in place and report a refusal as a message, so the tests compare three things:
 * the result, the changed arguments and the caught errors. No dictionary is loaded here; the one
 * object shared by the tests is komunikaty, made anew before each test and data row.
 */
#include "testsrodowisko.h"

#include "core/slowniki/odmiany.h"

using namespace Qt::StringLiterals;

class TestOdmiany : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { komunikaty = KomunikatyTestowe::Nowe(); }
    void cleanup() { komunikaty.reset(); }
    void etykiety_data();
    void etykiety();
    void odmiana_data();
    void odmiana();
    void noweImie_data();
    void noweImie();

private:
    std::unique_ptr<KomunikatyTestowe> komunikaty;
};

void TestOdmiany::etykiety_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QString>("wiersz");
    QTest::newRow("0") << 0 << u"mianowniku (kto?):"_s << u"Mianownik:"_s;
    QTest::newRow("1") << 1 << u"dopełniaczu (kogo?):"_s << u"Dopełniacz:"_s;
    QTest::newRow("2") << 2 << u"celowniku (komu?):"_s << u"Celownik:"_s;
    QTest::newRow("3") << 3 << u"bierniku (kogo?):"_s << u"Biernik:"_s;
    QTest::newRow("4") << 4 << u"narzędniku (z kim?):"_s << u"Narzędnik:"_s;
    QTest::newRow("5") << 5 << u"miejscowniku (o kim?):"_s << u"Miejscownik:"_s;
    QTest::newRow("6") << 6 << u"wołaczu:"_s << u"Wołacz:"_s;
    // Cases run from 0 to 6. The numbers just outside give empty labels from both functions.
    QTest::newRow("-1") << -1 << QString() << QString();
    QTest::newRow("7") << 7 << QString() << QString();
}

void TestOdmiany::etykiety()
{
    QFETCH(int, przypadek);
    QFETCH(QString, etykieta);
    QFETCH(QString, wiersz);
    QCOMPARE(EtykietaPrzypadku(przypadek), etykieta);
    QCOMPARE(EtykietaWierszaPrzypadku(przypadek), wiersz);
}

void TestOdmiany::odmiana_data()
{
    QTest::addColumn<QStringList>("formy");
    QTest::addColumn<bool>("dobra");
    QTest::addColumn<QStringList>("przyciete");
    QTest::newRow("pełna") << QStringList { u" Kowalski"_s, u"Kowalskiego "_s } << true
                           << QStringList { u"Kowalski"_s, u"Kowalskiego"_s };
    // Trimming comes before the check, so blanks count as empty. The later form is kept although
    // the list is refused.
    QTest::newRow("same blanki") << QStringList { u"   "_s, u"Kowalskiego"_s } << false
                                 << QStringList { QString(), u"Kowalskiego"_s };
    // The first form alone is enough; the others may be empty or blank.
    QTest::newRow("tylko mianownik") << QStringList { u"Jan"_s, QString(), u" "_s } << true
                                     << QStringList { u"Jan"_s, QString(), QString() };
    // An empty list has no first form, so it is refused with the same message.
    QTest::newRow("nic") << QStringList {} << false << QStringList {};
}

void TestOdmiany::odmiana()
{
    QFETCH(QStringList, formy);
    QFETCH(bool, dobra);
    QFETCH(QStringList, przyciete);
    QCOMPARE(SprawdzOdmiane(formy), dobra);
    QCOMPARE(formy, przyciete);
    const QStringList bledy
        = dobra ? QStringList() : QStringList { u"Przynajmniej pierwsze pole musi zostać wypełnione!"_s };
    QCOMPARE(komunikaty->WezBledy(), bledy);
}

void TestOdmiany::noweImie_data()
{
    QTest::addColumn<QString>("imie");
    QTest::addColumn<QString>("zdrobnienie");
    QTest::addColumn<bool>("dobre");
    QTest::newRow("oba") << u" Anna "_s << u" Ania"_s << true;
    QTest::newRow("bez zdrobnienia") << u"Anna"_s << u"  "_s << true;
    // A diminutive cannot stand in for the name itself.
    QTest::newRow("bez imienia") << u"  "_s << u"Ania"_s << false;
}

void TestOdmiany::noweImie()
{
    QFETCH(QString, imie);
    QFETCH(QString, zdrobnienie);
    QFETCH(bool, dobre);
    // SprawdzNoweImie changes its arguments, so it gets copies; the fetched texts stay as they
    // were for working out the expected trimmed values.
    QString i = imie;
    QString z = zdrobnienie;
    QCOMPARE(SprawdzNoweImie(i, z), dobre);
    // Both texts are trimmed in the refused row too, not just when the name is accepted.
    QCOMPARE(i, imie.trimmed());
    QCOMPARE(z, zdrobnienie.trimmed());
    QCOMPARE(komunikaty->WezBledy(), dobre ? QStringList() : QStringList { u"Należy podać imię!"_s });
}

TERVINA_TEST_MAIN(TestOdmiany)
#include "tst_odmiany.moc"

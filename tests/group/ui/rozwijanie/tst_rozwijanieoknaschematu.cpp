#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tnowaformaosobyform.h"
#include "core/xml/prototypy.h"
#include "group/ui/rozwijanie/rozwijanieoknaschematu.h"
#include "schema/schemat.h"
#include "schema/ui/tedycjafrazyform.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A new schema whose designation of the assessed has its nominatives alone.
struct Schemat {
    XmlDokument dokument = NowySchemat(QDate(2024, 3, 5));
    XmlWezel oceniani = WezelListy(dokument).Dziecko(u"OCENIANI"_s);
    Schemat()
    {
        oceniani.Dziecko(0).UstawAtrybut(u"NM"_s, u"uczeń"_s);
        oceniani.Dziecko(1).UstawAtrybut(u"NM"_s, u"uczennica"_s);
    }
};

} // namespace

// A form of the designation the schema lacks is asked for, and the window
// hears of it only when one was entered.
class TestRozwijanieOknaSchematu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void formaWpisana_data();
    void formaWpisana();
    void podgladNiePyta();
    void podgladZdanNauczyciela_data();
    void podgladZdanNauczyciela();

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
    const Schemat schemat;
    const XmlWezel& oceniani = schemat.oceniani;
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
    const Schemat schemat;
    const XmlWezel& oceniani = schemat.oceniani;
    int zgloszone = 0;
    const RozwijanieOknaSchematu rozwijanie(dialogi, [&zgloszone] { ++zgloszone; });
    bool pominiecie = false;
    const QString tekst = rozwijanie.BezPytan().Rozwin(oceniani, u"Chwalimy #B"_s, true, true, pominiecie);
    QVERIFY2(tekst.contains(u"#B"_s), qPrintable(tekst));
    QCOMPARE(zgloszone, 0);
    QCOMPARE(oceniani.Dziecko(0).Atrybut(u"NB"_s), QString());
}

void TestRozwijanieOknaSchematu::podgladZdanNauczyciela_data()
{
    QTest::addColumn<QString>("szablon");
    // About him, about her, to him, to her.
    QTest::addColumn<QStringList>("formy");
    QTest::newRow("pytanie") << u"Czy #M umie czytać?"_s
                             << QStringList { u"Czy ~uczeń~ umie czytać? "_s,
                                    u"Czy ~uczennica~ umie czytać? "_s, u"Czy umie czytać? "_s,
                                    u"Czy umie czytać? "_s };
    QTest::newRow("wykrzyknik") << u"[Pracował/Pracowała/Pracowałeś/Pracowałaś] pilnie{, brawo} !"_s
                                << QStringList { u"Pracował pilnie! "_s, u"Pracowała pilnie! "_s,
                                       u"Pracowałeś pilnie, brawo! "_s, u"Pracowałaś pilnie, brawo! "_s };
    QTest::newRow("zdanie od znikającego podmiotu")
        << u"#M [był/była/byłeś/byłaś] [chory/chora] w październiku. #M "
           "[nadrobił/nadrobiła/nadrobiłeś/nadrobiłaś] zaległości."_s
        << QStringList { u"~Uczeń~ był chory w październiku. Nadrobił zaległości. "_s,
               u"~Uczennica~ była chora w październiku. Nadrobiła zaległości. "_s,
               u"Byłeś chory w październiku. Nadrobiłeś zaległości. "_s,
               u"Byłaś chora w październiku. Nadrobiłaś zaległości. "_s };
    QTest::newRow("zdanie od znikającej klamry")
        << u"Czyta płynnie. {brawo, }pisze starannie."_s
        << QStringList { u"Czyta płynnie. Pisze starannie. "_s, u"Czyta płynnie. Pisze starannie. "_s,
               u"Czyta płynnie. Brawo, pisze starannie. "_s, u"Czyta płynnie. Brawo, pisze starannie. "_s };
    QTest::newRow("tylko do ucznia") << u"{Ćwicz codziennie.}"_s
                                     << QStringList { QString(), QString(), u"Ćwicz codziennie. "_s,
                                            u"Ćwicz codziennie. "_s };
}

// What the phrase editor of a schema window previews while a teacher types
// sentences of her own: no full stop after a question or an exclamation, a
// capital where a sentence begins with a group or a vanished placeholder.
void TestRozwijanieOknaSchematu::podgladZdanNauczyciela()
{
    QFETCH(QString, szablon);
    QFETCH(QStringList, formy);
    const Schemat schemat;
    const XmlWezel& oceniani = schemat.oceniani;
    const RozwijanieOknaSchematu rozwijanie(dialogi, [] { QFAIL("nothing is asked for in a preview"); });
    TEdycjaFrazyFORM& okno = dialogi.Dialog<TEdycjaFrazyFORM>();
    QString podglad;
    Dialogi().Dodaj(&okno, [&] {
        okno.WyrazenieRE->setFocus();
        WpiszZnaki(okno.WyrazenieRE, szablon);
        podglad = okno.OstatniPodglad();
        okno.AnulujBB->click();
    });
    okno.EdytujWyrazenie({}, SkalaSchematu(), PodgladWyrazenia { &rozwijanie, oceniani, false });
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(podglad, TEdycjaFrazyFORM::TekstPodgladu(formy.at(0), formy.at(1), &formy.at(2), &formy.at(3)));
}

TERVINA_TEST_MAIN_OKIEN(TestRozwijanieOknaSchematu)
#include "tst_rozwijanieoknaschematu.moc"

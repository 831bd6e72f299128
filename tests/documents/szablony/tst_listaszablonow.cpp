/*
 * Checks how template files become rows of a list: reading their five attributes, the one-line
 * description, the rows of a folder, their order, and the text that names a report's type. The
 * file tests write real containers with ZapiszSzablonTestowy into temporary directories and read
 * them back, while the sorting and type tests work on plain values. Qt Test runs a slot once for
 * each row added by the slot of the same name ending in _data.
 */
#include "szablonytestowe.h"
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "documents/szablony/listaszablonow.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QStringList Atrybuty { u"podstawowa"_s, u"SP"_s, u"uczniowie"_s, u"roczne"_s, u"1-3"_s };

WierszSzablonu Wiersz(const QString& symbol, const QString& typSzkoly, const QString& rodzaj)
{
    // The two given values are attributes 1 and 3 counted from zero. In sortowanie they answer to
    // columns 2 and 4, because the symbol takes a column before the attributes.
    return { symbol, { QString(), typSzkoly, QString(), rodzaj, QString() } };
}

QStringList Symbole(const QList<WierszSzablonu>& wiersze)
{
    QStringList symbole;
    for (const WierszSzablonu& w : wiersze)
        symbole << w.symbol;
    return symbole;
}

} // namespace

class TestListaSzablonow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void atrybuty_data();
    void atrybuty();
    void opis_data();
    void opis();
    void wierszeFolderu();
    void sortowanie();
    void typRaportu_data();
    void typRaportu();

private:
    QTemporaryDir katalog;
};

void TestListaSzablonow::atrybuty_data()
{
    QTest::addColumn<QStringList>("zapisane");
    QTest::addColumn<bool>("czytelny");
    QTest::newRow("komplet") << Atrybuty << true;
    // Attributes that are present but empty still make a readable template; what counts is that
    // all five are there.
    QTest::newRow("puste wartosci") << QStringList(5, QString()) << true;
    // The template grammar lets them be left out; the list needs all five.
    QTest::newRow("bez p5") << Atrybuty.mid(0, 4) << false;
    QTest::newRow("bez atrybutow") << QStringList() << false;
}

void TestListaSzablonow::atrybuty()
{
    QFETCH(QStringList, zapisane);
    QFETCH(bool, czytelny);
    const QString sciezka = katalog.filePath(u"a.szablon"_s);
    // Each row overwrites the same file, so a failed write has to stop the row here; otherwise the
    // previous row's template would be read.
    QVERIFY(ZapiszSzablonTestowy(sciezka, zapisane));
    const std::optional<AtrybutySzablonu> odczytane = CzytajAtrybutySzablonu(sciezka);
    QCOMPARE(odczytane.has_value(), czytelny);
    if (odczytane)
        QCOMPARE(QStringList(odczytane->begin(), odczytane->end()), zapisane);
}

void TestListaSzablonow::opis_data()
{
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QString>("opis");
    QTest::newRow("szablon")
        << u"Świadectwo 1.szablon"_s
        << u"Świadectwo 1 (system szkół: podstawowa, typ szkoły: SP, uczniowie, roczne, 1-3)"_s;
    // A file that exists but is no template is described by its base name alone, while a missing
    // file gives an empty text.
    QTest::newRow("nie szablon") << u"zly.szablon"_s << u"zly"_s;
    QTest::newRow("brak pliku") << u"brak.szablon"_s << QString();
    QTest::newRow("pusta sciezka") << QString() << QString();
}

void TestListaSzablonow::opis()
{
    QFETCH(QString, plik);
    QVERIFY(ZapiszSzablonTestowy(katalog.filePath(u"Świadectwo 1.szablon"_s), Atrybuty));
    QFile zly(katalog.filePath(u"zly.szablon"_s));
    QVERIFY(zly.open(QIODevice::WriteOnly) && zly.write("<XML/>") > 0);
    // Closing writes out the buffered bytes; OpisSzablonu opens the file by its path and could
    // otherwise find it empty.
    zly.close();
    // For an empty name filePath gives the directory itself, so the empty path is passed on
    // directly.
    QTEST(OpisSzablonu(plik.isEmpty() ? QString() : katalog.filePath(plik)), "opis");
}

void TestListaSzablonow::wierszeFolderu()
{
    // A folder of its own is needed, because katalog gathers files from other tests and they would
    // turn up as rows.
    QTemporaryDir folder;
    QVERIFY(ZapiszSzablonTestowy(folder.filePath(u"b.szablon"_s), Atrybuty));
    // With three attributes of five the template keeps its row, but all five values come out
    // empty, the three written ones included.
    QVERIFY(ZapiszSzablonTestowy(folder.filePath(u"a.szablon"_s), Atrybuty.mid(0, 3)));
    QVERIFY(ZapiszSzablonTestowy(folder.filePath(u"inny.formularz"_s), Atrybuty));
    QList<int> postep;
    QList<WierszSzablonu> wiersze = WierszeSzablonow(folder.path(), [&](int p) { postep << p; });
    // Sorting first keeps the checks free of the order in which the folder is listed.
    SortujSzablony(wiersze, {});
    QCOMPARE(Symbole(wiersze), (QStringList { u"a"_s, u"b"_s }));
    QCOMPARE(
        QStringList(wiersze.at(0).atrybuty.begin(), wiersze.at(0).atrybuty.end()), QStringList(5, QString()));
    QCOMPARE(QStringList(wiersze.at(1).atrybuty.begin(), wiersze.at(1).atrybuty.end()), Atrybuty);
    // Progress is reported before each template as a percentage: 0 of 2 gives 0, 1 of 2 gives 50,
    // and 100 is not sent. The file with the other suffix is not counted, or the steps would be
    // thirds.
    QCOMPARE(postep, (QList<int> { 0, 50 }));
    QVERIFY(WierszeSzablonow(folder.filePath(u"brak"_s), {}).isEmpty());
}

void TestListaSzablonow::sortowanie()
{
    QList<WierszSzablonu> wiersze { Wiersz(u"c"_s, u"SP"_s, u"roczne"_s),
        Wiersz(u"a"_s, u"SP"_s, u"końcowe"_s), Wiersz(u"b"_s, u"Gim"_s, u"roczne"_s),
        Wiersz(u"ą"_s, u"LO"_s, u"Roczne"_s) };
    PorzadekSzablonow porzadek;
    SortujSzablony(wiersze, porzadek);
    // The order is alphabetical for Polish: by code points "ą" would land after "c".
    QCOMPARE(Symbole(wiersze), (QStringList { u"a"_s, u"ą"_s, u"b"_s, u"c"_s }));
    // "Typ szkoły" twice: descending, the symbols of equal types too.
    porzadek.Wybierz(2);
    porzadek.Wybierz(2);
    QVERIFY(!porzadek.rosnaco);
    SortujSzablony(wiersze, porzadek);
    // Types descend as SP, LO, Gim, and within SP the symbols descend too, so "c" precedes "a".
    QCOMPARE(Symbole(wiersze), (QStringList { u"c"_s, u"a"_s, u"ą"_s, u"b"_s }));
    // Another column keeps the direction; letter case counts.
    porzadek.Wybierz(4);
    QCOMPARE(porzadek.kolumna, 4);
    QVERIFY(!porzadek.rosnaco);
    SortujSzablony(wiersze, porzadek);
    QCOMPARE(Symbole(wiersze), (QStringList { u"ą"_s, u"c"_s, u"b"_s, u"a"_s }));
}

void TestListaSzablonow::typRaportu_data()
{
    QTest::addColumn<bool>("swiadectwo");
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("typ");
    QTest::newRow("swiadectwo") << true << u"/x/Szablony/Świadectwo 1.szablon"_s
                                << u"4|Świadectwo 1|2025-01-02 10:00|"_s;
    // Only the last suffix is cut off, so the dot inside "v1.2" survives.
    QTest::newRow("arkusz z kropka w nazwie")
        << false << u"/x/Arkusz v1.2.szablon"_s << u"5|Arkusz v1.2|2025-01-02 10:00|"_s;
    // The bar separates the parts of the type text, so one inside a name becomes an underscore.
    QTest::newRow("kreska w nazwie") << true << u"/x/a|b.szablon"_s << u"4|a_b|2025-01-02 10:00|"_s;
    QTest::newRow("bez szablonu") << true << QString() << u"4||2025-01-02 10:00|"_s;
}

void TestListaSzablonow::typRaportu()
{
    QFETCH(bool, swiadectwo);
    QFETCH(QString, sciezka);
    QTEST(TypRaportuDokumentu(swiadectwo, sciezka, u"2025-01-02 10:00"_s), "typ");
}

TERVINA_TEST_MAIN(TestListaSzablonow)
#include "tst_listaszablonow.moc"

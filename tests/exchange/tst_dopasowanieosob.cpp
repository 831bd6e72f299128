/*
 * Checks how pupils from a file are matched with the people of a group, first automatically and
 * then by hand. DopasowanieOsob keeps, for each row of the file, the index of its partner in the
 * group or -1, and a pool of the group's people who are still free. A person is either in a pair
 * or in the pool, so joining, separating and moving are checked through both lists. The tests
 * describe people as short strings that Osoby turns into records.
 */
#include "testsrodowisko.h"

#include "wymianatestowa.h"

#include "exchange/dopasowanieosob.h"
#include "exchange/sou.h"

using namespace Qt::StringLiterals;

namespace {

// "nazwisko|imie|imie2|data" per pupil.
QStringList Pola(const QString& opis)
{
    QStringList pola = opis.split(u'|');
    // The list is brought to exactly four parts: missing ones become empty strings, so the
    // indexing in Osoby stays within bounds.
    pola.resize(4);
    return pola;
}

QList<OsobaDopasowania> Osoby(const QStringList& opisy)
{
    QList<OsobaDopasowania> osoby;
    for (const QString& opis : opisy) {
        const QStringList p = Pola(opis);
        osoby.append({ p[0], p[1], p[2], p[3] });
    }
    return osoby;
}

// The empty part between two bars is the missing second name. Jan has one, so the pair covers both
// kinds.
const QString Ala = u"Nowak|Ala||2015-03-01"_s;
const QString Jan = u"Kos|Jan|Piotr|2015-05-20"_s;

} // namespace

class TestDopasowanieOsob : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void etykiety()
    {
        // The date is not part of the label. An empty second name still leaves its separating
        // blank at the end, and the comparisons below count on it.
        QCOMPARE(EtykietaOsoby({ u"Kos"_s, u"Jan"_s, u"Piotr"_s, {} }), u"Kos Jan Piotr"_s);
        QCOMPARE(EtykietaOsoby(OsobaDopasowania { u"Nowak"_s, u"Ala"_s, {}, {} }), u"Nowak Ala "_s);
    }

    // The file's pupil as its attributes say, nothing made that it lacks;
    // the group's with the nominatives of its dictionary entries, none for
    // an entry that does not exist.
    void odczyt()
    {
        WymianaTestowa wymiana;
        wymiana.Przygotuj();
        const int ewa = DodajImieTestowe(u"Ewa"_s, u"K"_s);
        XmlDokument dokument;
        // I1 carries the number of the dictionary entry just added, while I2 holds -1, which
        // matches no entry and must read as an empty second name. The attributes of UCZEN hold the
        // names themselves.
        QVERIFY(
            dokument.WczytajTekst(u"<X><UCZEN nazwisko=\"Lis\" imie=\"Ewa\" data_ur=\"2015-01-01\"/>"
                                  u"<OSO NA=\"Lis\" I1=\"%1\" I2=\"-1\" DU=\"2015-01-01\"/></X>"_s.arg(ewa)));
        const QByteArray przed = dokument.Xml();
        const OsobaDopasowania uczen = OsobaUcznia(TXMLUCZEN(dokument.Korzen().Dziecko(u"UCZEN"_s)));
        QCOMPARE(dokument.Xml(), przed);
        const OsobaDopasowania osoba = OsobaGrupy(dokument.Korzen().Dziecko(u"OSO"_s));
        QCOMPARE(EtykietaOsoby(uczen), u"Lis Ewa "_s);
        // The file and the group store names differently but must yield the same text, or the
        // automatic matching could not pair them.
        QCOMPARE(EtykietaOsoby(osoba), EtykietaOsoby(uczen));
        QCOMPARE(osoba.dataUr, uczen.dataUr);
    }

    void automatyczne_data()
    {
        QTest::addColumn<QStringList>("plik");
        QTest::addColumn<QStringList>("grupa");
        // "pary" has one number per row of the file, the index in the group or -1. "pula" lists
        // the group's indices left over. In the first row Jan finds index 1 and Ala index 0, and
        // nobody is left.
        QTest::addColumn<QList<int>>("pary");
        QTest::addColumn<QList<int>>("pula");
        QTest::newRow("wszyscy z eksportu grupy")
            << QStringList { Jan, Ala } << QStringList { Ala, Jan } << QList<int> { 1, 0 } << QList<int> {};
        // All four parts have to agree exactly: one day's difference in the date, a lowercase
        // letter or an extra second name is enough to leave both people unmatched.
        QTest::newRow("inna data urodzenia") << QStringList { u"Nowak|Ala||2015-03-02"_s }
                                             << QStringList { Ala } << QList<int> { -1 } << QList<int> { 0 };
        QTest::newRow("inna wielkość liter") << QStringList { u"nowak|Ala||2015-03-01"_s }
                                             << QStringList { Ala } << QList<int> { -1 } << QList<int> { 0 };
        QTest::newRow("drugie imię tylko w pliku")
            << QStringList { u"Nowak|Ala|Maria|2015-03-01"_s } << QStringList { Ala } << QList<int> { -1 }
            << QList<int> { 0 };
        // The row takes the later one; the earlier stays in the pool.
        QTest::newRow("dwóch takich samych w grupie") << QStringList { Ala } << QStringList { Ala, Jan, Ala }
                                                      << QList<int> { 2 } << QList<int> { 0, 1 };
        // Each takes one; the second row scans what the first left.
        QTest::newRow("dwóch takich samych w pliku")
            << QStringList { Ala, Ala } << QStringList { Ala, Ala } << QList<int> { 1, 0 } << QList<int> {};
        QTest::newRow("więcej w pliku niż w grupie")
            << QStringList { Ala, Jan } << QStringList { Jan } << QList<int> { -1, 0 } << QList<int> {};
        QTest::newRow("pusta grupa") << QStringList { Ala } << QStringList {} << QList<int> { -1 }
                                     << QList<int> {};
    }
    void automatyczne()
    {
        QFETCH(QStringList, plik);
        QFETCH(QStringList, grupa);
        QFETCH(QList<int>, pary);
        QFETCH(QList<int>, pula);
        DopasowanieOsob dopasowanie(Osoby(plik), Osoby(grupa));
        // Before any matching the whole group is in the pool.
        QCOMPARE(dopasowanie.Pula().size(), grupa.size());
        dopasowanie.DopasujAutomatycznie();
        QCOMPARE(dopasowanie.Pary(), pary);
        QCOMPARE(dopasowanie.Pula(), pula);
        // One real pair is enough for true; with nothing but -1 in the list the count equals the
        // size and false is expected.
        QCOMPARE(dopasowanie.JestPara(), pary.count(-1) < pary.size());
    }

    // Unpaired pupils go to the pool's end, in the order they came back.
    void reczne()
    {
        // Row 0 takes Ala, index 1, and row 1 takes Jan, index 0. The second Ala in row 2 finds no
        // one left, so Lis stays alone in the pool.
        DopasowanieOsob d(Osoby({ Ala, Jan, Ala }), Osoby({ Jan, Ala, u"Lis|Ewa||2015-01-01"_s }));
        d.DopasujAutomatycznie();
        QCOMPARE(d.Pary(), (QList<int> { 1, 0, -1 }));
        QCOMPARE(d.EtykietyPuli(), QStringList { u"Lis Ewa "_s });

        QVERIFY(!d.Polacz(0, 0)); // paired already
        QVERIFY(!d.Polacz(2, 1)); // no such pool row
        QVERIFY(!d.Polacz(3, 0)); // no such row
        // The second argument is a position in the pool and not an index in the group: 0 here
        // means Lis, who has index 2.
        QVERIFY(d.Polacz(2, 0));
        QCOMPARE(d.EtykietaPary(2), u"Lis Ewa "_s);
        QVERIFY(d.Pula().isEmpty());

        // Row 1 gives back Jan, index 0, before row 0 gives back Ala, index 1, so the pool reads
        // 0, 1. Separating row 0 again is refused because it has no partner any more.
        QVERIFY(d.Rozlacz(1));
        QVERIFY(d.Rozlacz(0));
        QVERIFY(!d.Rozlacz(0));
        QCOMPARE(d.Pula(), (QList<int> { 0, 1 }));
        QCOMPARE(d.EtykietaPary(0), QString());

        QVERIFY(!d.Przenies(0, 1)); // nothing to move
        QVERIFY(!d.Przenies(2, 2)); // onto a paired row
        // The partner passes straight from row 2 to row 0 without going through the pool, and row
        // 2 is left free.
        QVERIFY(d.Przenies(2, 0));
        QCOMPARE(d.Pary(), (QList<int> { 2, -1, -1 }));
        // This is the label of the file's own pupil, which is there whether or not the row has a
        // partner.
        QCOMPARE(d.EtykietaWiersza(1), u"Kos Jan Piotr"_s);
    }
};

TERVINA_TEST_MAIN(TestDopasowanieOsob)
#include "tst_dopasowanieosob.moc"

/*
 * Checks how stored field text becomes plain text and how descriptive fields are matched to the
 * classes of a file. The matching tests pass fixture fields and classes to PrzyporzadkujZajecia,
 * with a lambda answering where the user would choose, and compare the list it changes in place,
 * mostly through the strings made by Opis. PrzywiazaniaPol, which holds the choice of each row, is
 * tested by itself together with the notice it gives on a refusal.
 */
#include "testsrodowisko.h"

#include "core/pliki/pakowanie.h"
#include "documents/strona/polastrony.h"
#include "exchange/polaklas.h"

using namespace Qt::StringLiterals;

namespace {

// "nazwa (kategoria)" of every class, and the unpacked grades, "-" for none.
QStringList Opis(const QList<ZajeciaSOU>& zajecia)
{
    QStringList opis;
    for (const ZajeciaSOU& z : zajecia) {
        QStringList oceny;
        // An empty string means no grade at all, while an empty text that was packed is a
        // non-empty string. The two therefore print differently, as - and as "", and only the
        // second is unpacked.
        for (const QString& ocena : z.oceny)
            oceny << (ocena.isEmpty() ? u"-"_s : u'"' + RozpakujTekst(ocena) + u'"');
        opis << OpisZajec(z) + u": "_s + oceny.join(u',');
    }
    return opis;
}

// The number is the field's type and the texts are one per paired pupil, in pupil order. The
// second text is empty on purpose, to show that it still becomes a packed grade.
const PoleOpisowe Zachowanie { 90, { u"grzeczny"_s, QString() } };
const PoleOpisowe Obowiazkowe { 91, { u"czyta"_s, u"liczy"_s } };
const PoleOpisowe Dodatkowe { 93, { u"śpiewa"_s, u"tańczy"_s } };

// Two classes of the file with no grade for either paired pupil.
QList<ZajeciaSOU> ZajeciaPliku()
{
    return { { u"Zachowanie"_s, u"zachowanie"_s, { QString(), QString() } },
        { u"Edukacja"_s, u"przedmiot ogólnokształcący"_s, { QString(), QString() } } };
}

} // namespace

class TestPolaKlas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { komunikaty = KomunikatyTestowe::Nowe(); }
    // Destroys the recorder before init makes the next one; assignment alone would build the new
    // one while the old still existed.
    void cleanup() { komunikaty.reset(); }

    void tekstPola_data()
    {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("akapity") << u"<p>Ala</p><P>ma</P>"_s << u"Alama"_s;
        // The last BR also becomes a line break, but it stands at the end and is trimmed away.
        QTest::newRow("łamanie i spacja") << u"Ala<br/>ma&nbsp;kota<BR>"_s << u"Ala\r\nma kota"_s;
        // The spaces inside the paragraph reach the edge only once the tags are gone, so trimming
        // has to follow their removal.
        QTest::newRow("brzegi") << u" \t<p> Ala </p>\r\n"_s << u"Ala"_s;
        // Only a bare opening tag is dropped, yet the closing tag goes in either case.
        QTest::newRow("akapit z atrybutem zostaje") << u"<p class=\"a\">Ala</p>"_s << u"<p class=\"a\">Ala"_s;
        QTest::newRow("pusty") << u"<p></p>"_s << QString();
        QTest::newRow("znaki") << u"<p>Ala &amp; Ola &lt;3 &gt; &quot;x&quot; &#39;y&#39; &#x41;</p>"_s
                               << u"Ala & Ola <3 > \"x\" 'y' A"_s;
        // Entities are decoded exactly once: &amp;lt; gives &lt; and stops there. A second pass
        // would turn text the user typed into a tag.
        QTest::newRow("znak zapisany jako tekst")
            << u"<p>&amp;lt;b&amp;gt; &amp;amp;</p>"_s << u"&lt;b&gt; &amp;"_s;
        QTest::newRow("nieznana nazwa zostaje") << u"&bogus; &amp"_s << u"&bogus; &amp"_s;
    }
    void tekstPola()
    {
        QFETCH(QString, wartosc);
        QFETCH(QString, tekst);
        QCOMPARE(TekstPolaBezZnacznikow(wartosc), tekst);
    }

    // A paragraph field typed on the page, read back into the document, goes
    // out as it was typed.
    void tekstWpisanyNaStronie()
    {
        // The one difference after the round trip is the line break, typed as \n and returned as
        // \r\n.
        const QString wpisany = u"Ala & Ola <3 \"tak\"\nkoniec &amp;"_s;
        QCOMPARE(TekstPolaBezZnacznikow(WartoscZTekstu(wpisany, true, { u"i"_s })),
            u"Ala & Ola <3 \"tak\"\r\nkoniec &amp;"_s);
    }

    void bezPolOpisowych()
    {
        QList<ZajeciaSOU> zajecia = ZajeciaPliku();
        bool pytano = false;
        // With no fields the callback must not run; its empty answer would count as a cancel. The
        // call succeeds and still empties the list, so success does not mean the given classes
        // remain.
        const bool ok
            = PrzyporzadkujZajecia(false, {}, zajecia, [&](auto&&, auto&&) -> std::optional<QList<int>> {
                  pytano = true;
                  return std::nullopt;
              });
        QVERIFY(ok);
        QVERIFY(!pytano);
        QVERIFY(zajecia.isEmpty());
    }

    // Every field a class of its own, an empty grade packed as well.
    void eksport()
    {
        QList<ZajeciaSOU> zajecia;
        // No callback is supplied, so in this mode the classes are made without asking, each named
        // after its field's type.
        QVERIFY(PrzyporzadkujZajecia(true, { Zachowanie, Obowiazkowe }, zajecia, {}));
        QCOMPARE(Opis(zajecia),
            (QStringList { u"Ocena opisowa zachowania (zachowanie): \"grzeczny\",\"\""_s,
                u"Ocena opisowa z zajęć obowiązkowych (przedmiot ogólnokształcący): \"czyta\",\"liczy\""_s }));
        QVERIFY(!zajecia.at(0).oceny.at(1).isEmpty());
        QList<ZajeciaSOU> dodatkowe;
        PrzyporzadkujZajecia(true, { Dodatkowe }, dodatkowe, {});
        QCOMPARE(
            OpisZajec(dodatkowe.at(0)), u"Ocena opisowa z zajęć dodatkowych (przedmiot ogólnokształcący)"_s);
    }

    void uzupelnienie_data()
    {
        QTest::addColumn<QList<int>>("przywiazania");
        QTest::addColumn<QStringList>("wynik");
        const QString pusteZachowanie = u"Zachowanie (zachowanie): -,-"_s;
        const QString pustaEdukacja = u"Edukacja (przedmiot ogólnokształcący): -,-"_s;
        QTest::newRow("nic nie przenoszone") << QList<int> { BezPrzeniesienia, BezPrzeniesienia,
            BezPrzeniesienia } << QStringList { pusteZachowanie, pustaEdukacja };
        // One entry per field, holding an index into the file's classes or one of the two
        // constants. Here field 0 fills class 0, field 1 is left out and field 2 fills class 1,
        // which keeps its own name and category.
        QTest::newRow("do zajęć pliku")
            << QList<int> { 0, BezPrzeniesienia, 1 }
            << QStringList { u"Zachowanie (zachowanie): \"grzeczny\",\"\""_s,
                   u"Edukacja (przedmiot ogólnokształcący): \"śpiewa\",\"tańczy\""_s };
        // Each new class is appended after the file's two in field order, so asking twice gives
        // two separate classes.
        QTest::newRow("dwa razy nowe zajęcia")
            << QList<int> { BezPrzeniesienia, NoweZajecia, NoweZajecia }
            << QStringList {
                   pusteZachowanie, pustaEdukacja,
                   u"Ocena opisowa z zajęć obowiązkowych (przedmiot ogólnokształcący): \"czyta\",\"liczy\""_s,
                   u"Ocena opisowa z zajęć dodatkowych (przedmiot ogólnokształcący): \"śpiewa\",\"tańczy\""_s
               };
    }
    void uzupelnienie()
    {
        QFETCH(QList<int>, przywiazania);
        QFETCH(QStringList, wynik);
        QList<ZajeciaSOU> zajecia = ZajeciaPliku();
        QStringList widziane;
        const bool ok = PrzyporzadkujZajecia(false, { Zachowanie, Obowiazkowe, Dodatkowe }, zajecia,
            [&](const QList<PoleOpisowe>& pola, const QList<ZajeciaSOU>& klasy) -> std::optional<QList<int>> {
                widziane << QString::number(pola.size()) << QString::number(klasy.size());
                return przywiazania;
            });
        QVERIFY(ok);
        // Each call of the lambda adds two entries, so this also proves that the question was
        // asked once.
        QCOMPARE(widziane, (QStringList { u"3"_s, u"2"_s }));
        QCOMPARE(Opis(zajecia), wynik);
    }

    void anulowanie()
    {
        QList<ZajeciaSOU> zajecia = ZajeciaPliku();
        QVERIFY(!PrzyporzadkujZajecia(false, { Zachowanie }, zajecia,
            [](auto&&, auto&&) -> std::optional<QList<int>> { return std::nullopt; }));
        // A cancel leaves the list as it was, unlike the run without fields, which empties it.
        QCOMPARE(zajecia.size(), 2);
    }

    // A class held by one row is refused to another; "new class" any number
    // of times; giving a class up frees it.
    void wartosciWierszy()
    {
        PrzywiazaniaPol p(3, { u"A (a)"_s, u"B (b)"_s });
        QCOMPARE(p.Tekst(0), QString());
        QVERIFY(p.Ustaw(0, 1));
        QCOMPARE(p.Tekst(0), u"B (b)"_s);
        QVERIFY(p.Ustaw(0, 1)); // the row itself may hold it again
        // The refusal returns false, gives a notice and leaves row 1 without a class.
        QVERIFY(!p.Ustaw(1, 1));
        QCOMPARE(
            komunikaty->WezInformacje(), QStringList { u"Wskazane zajęcia już zostały przyporządkowane."_s });
        QCOMPARE(p.Tekst(1), QString());
        QVERIFY(p.Ustaw(1, NoweZajecia));
        QVERIFY(p.Ustaw(2, NoweZajecia));
        QCOMPARE(p.Tekst(2), u"Utwórz zajęcia na podstawie dokumentu"_s);
        QVERIFY(p.Ustaw(0, BezPrzeniesienia));
        // Row 2 moves from a new class to class 1, which is possible only because row 0 released
        // it just before.
        QVERIFY(p.Ustaw(2, 1));
        QCOMPARE(p.Wartosci(), (QList<int> { BezPrzeniesienia, NoweZajecia, 1 }));
    }

private:
    std::unique_ptr<KomunikatyTestowe> komunikaty;
};

TERVINA_TEST_MAIN(TestPolaKlas)
#include "tst_polaklas.moc"

/*
 * Whole report texts and the records that store them are compared with texts put together by the
 * helpers below. Each test builds its own KlasaTestowa, whose "stan" holds the group, the chosen
 * assessment and the open report. TworzTrescRaportu() makes the text of one pupil without storing
 * it. NowyRaportTekstowy() makes a record with the texts of the whole group and opens it, and the
 * SporzadzRaport functions make them again. WczytajRaport() loads a record afresh, so the texts
 * read after it are the stored ones.
 */
#include "../klasatestowa.h"
#include "testsrodowisko.h"

#include "core/xml/dtd.h"
#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/otwartyraport.h"
#include "group/raporty.h"

namespace {

// The texts below were worked out by hand from the fixture's templates.
const QString I = u"\r\n     "_s; // the indent of collective and intermediate reports
// The pupils stand in the order of their positions in the group, 0 to 2. This line opens each
// report, so birth date, place and region are part of the comparison.
const QString Jan = u"Jan Kowalski, ur. 2017-05-04 w Krakowie, woj. małopolskie"_s;
const QString Ala = u"Ala Nowak, ur. 2017-09-12 we Wrocławiu, woj. dolnośląskie"_s;
const QString Ola = u"Ola Wiśniewska, ur. 2017-01-30 w Krakowie, woj. małopolskie"_s;
// The fixture has two assessments: this one is at position 0 and the annual one at position 1.
const QString Srodroczna = u"Semestr I, śródroczna"_s;
const QString Roczna = u"Semestr I, roczna"_s;
// A fixed date goes into the type strings, so no expected value depends on the clock.
const QString Data = u"2009-01-20 10:00:00"_s;

// The frame shared by all reports. The content brings its own line breaks; with empty content only
// two empty lines separate the group from the teacher.
QString Tekst(const QString& ocena, const QString& osoba, const QString& tresc)
{
    return u"OCENA: "_s + ocena + u"\r\nOCENIANA OSOBA: "_s + osoba + u"\r\nGRUPA: Klasa 1a\r\n"_s + tresc
        + u"\r\n\r\nOCENIAJĄCY: Anna Nowak"_s;
}

// A section opens with an empty line. The indent is either empty, for detailed reports, or a line
// break with blanks, which puts the text on a line of its own under the heading.
QString Przedmiot(const QString& wciecie, const QString& nazwa)
{
    return u"\r\nPRZEDMIOT OCENY: "_s + wciecie + nazwa + u"\r\n"_s;
}
QString Oczekiwania(const QString& wciecie, const QString& tekst)
{
    // No separator is added here, because every gathered sentence ends with its own blank. That is
    // why the expected texts keep a blank before the line break.
    return u"OCZEKIWANIA: "_s + wciecie + tekst + u"\r\n"_s;
}
QString Wyrazenia(const QString& wciecie, const QString& tekst)
{
    return u"WYRAŻENIA OCENIAJĄCE/KOMENTARZE I UWAGI: "_s + wciecie + tekst + u"\r\n"_s;
}
// The points are given as text with a decimal comma, which holds only because initTestCase() sets
// that separator.
QString Ocena(const QString& stopien, const QString& punkty, const QString& przedzial)
{
    return u"OCENA WYPADKOWA: "_s + stopien + u" (punkty: "_s + punkty + u" z przedziału ["_s + przedzial
        + u"])\r\n"_s;
}
const QString BrakOceny = u"OCENA WYPADKOWA: brak (nie wybrano wyrażeń oceniających)\r\n"_s;
const QString Powyzej80 = Ocena(u"powyżej oczekiwań"_s, u"80,0"_s, u"0-100"_s);
const QString Powyzej90 = Ocena(u"powyżej oczekiwań"_s, u"90,0"_s, u"0-100"_s);
const QString Zgodnie70 = Ocena(u"zgodnie z oczekiwaniami"_s, u"70,0"_s, u"0-100"_s);

// Jan's texts in the first assessment, one per kind.
QString JanZbiorczy()
{
    // A collective report has one section, that of the root. The texts of each first-level branch
    // end with a new indented line, and the root's own comment comes last. The pupil is named at
    // the start and not again in the sentences that follow.
    return Przedmiot(I, u"Szkoła"_s)
        + Oczekiwania(I, u"Uczeń czyta sam krótkie teksty. Pisze w liniaturze. Liczy w zakresie 20. "_s)
        + Wyrazenia(I,
            u"Jan czyta płynnie. Pisał starannie. Powinien ćwiczyć litery. Lubi czytać na głos. "_s + I
                + u"Dodaje i odejmuje bez błędów. "_s + I + u"Praca Jana jest ceniona. "_s)
        + Powyzej80;
}

QString JanPosredniDo()
{
    // An intermediate report has one section for each first-level branch, and what was said in its
    // sub-branches is gathered there. The comment on the root has no section and goes to the
    // closing line. Addressed to the pupil, the sentences leave out the name.
    return Przedmiot(I, u"Edukacja polonistyczna"_s)
        + Oczekiwania(I, u"Uczeń czyta sam krótkie teksty. Pisze w liniaturze. "_s)
        + Wyrazenia(
            I, u"Czyta płynnie. Pisałeś starannie, brawo. Powinien ćwiczyć litery. Lubi czytać na głos. "_s)
        + Zgodnie70 + Przedmiot(I, u"Edukacja matematyczna"_s) + Oczekiwania(I, u"Liczy w zakresie 20. "_s)
        + Wyrazenia(I, u"Dodaje i odejmuje bez błędów. "_s) + Powyzej90 + u"\r\nKOMENTARZ / UWAGA: "_s + I
        + u"Praca jest doceniana. \r\n"_s;
}

QString JanSzczegolowy()
{
    // A detailed report gives each branch its own section, sub-branches before the branch above
    // them and the root last. Every section starts anew, so the pupil is named in each, and a
    // heading without text is left out.
    return Przedmiot(QString(), u"Czytanie"_s) + Oczekiwania(QString(), u"Uczeń czyta sam krótkie teksty. "_s)
        + Wyrazenia(QString(), u"Jan czyta płynnie. "_s) + Powyzej80 + Przedmiot(QString(), u"Pisanie"_s)
        + Oczekiwania(QString(), u"Uczeń pisze w liniaturze. "_s)
        + Wyrazenia(QString(), u"Jan pisał starannie. Powinien ćwiczyć litery. "_s)
        + Ocena(u"dobrze"_s, u"4,0"_s, u"1-6"_s) + Przedmiot(QString(), u"Edukacja polonistyczna"_s)
        + Wyrazenia(QString(), u"Jan lubi czytać na głos. "_s) + Zgodnie70
        + Przedmiot(QString(), u"Edukacja matematyczna"_s)
        + Oczekiwania(QString(), u"Liczy w zakresie 20. "_s)
        + Wyrazenia(QString(), u"Jan dodaje i odejmuje bez błędów. "_s) + Powyzej90
        + Przedmiot(QString(), u"Szkoła"_s) + Wyrazenia(QString(), u"Praca Jana jest ceniona. "_s)
        + Powyzej80;
}

// The detailed report addressed to the pupils without a report scale.
QString SzczegolowyDoBezSkali(int osoba)
{
    // Without a report scale, the branch for Polish and the root lose the result line they have in
    // JanSzczegolowy(). Reading, writing and mathematics keep theirs.
    const QString nieOceniono = Wyrazenia(QString(), u"Nie oceniono."_s);
    const QString matematyka = Przedmiot(QString(), u"Edukacja matematyczna"_s)
        + Oczekiwania(QString(), u"Liczy w zakresie 20. "_s)
        + Wyrazenia(QString(), u"Dodaje i odejmuje bez błędów. "_s) + Powyzej90;
    switch (osoba) {
    case 0:
        return Tekst(Srodroczna, Jan,
            Przedmiot(QString(), u"Czytanie"_s)
                + Oczekiwania(QString(), u"Uczeń czyta sam krótkie teksty. "_s)
                + Wyrazenia(QString(), u"Czyta płynnie. "_s) + Powyzej80 + Przedmiot(QString(), u"Pisanie"_s)
                + Oczekiwania(QString(), u"Uczeń pisze w liniaturze. "_s)
                + Wyrazenia(QString(), u"Pisałeś starannie, brawo. Powinien ćwiczyć litery. "_s)
                + Ocena(u"dobrze"_s, u"4,0"_s, u"1-6"_s) + Przedmiot(QString(), u"Edukacja polonistyczna"_s)
                + Wyrazenia(QString(), u"Lubi czytać na głos. "_s) + matematyka
                + Przedmiot(QString(), u"Szkoła"_s) + Wyrazenia(QString(), u"Praca jest doceniana. "_s));
    case 1:
        // The wording follows the pupil's gender. Writing, from which she is excluded, keeps a
        // section with "Nie oceniono." and an empty result. The branch above it and the root have
        // nothing to say and get no section.
        return Tekst(Srodroczna, Ala,
            Przedmiot(QString(), u"Czytanie"_s)
                + Oczekiwania(QString(), u"Uczennica czyta sama krótkie teksty. "_s)
                + Wyrazenia(QString(), u"Czyta wolno. Niech czyta codziennie. "_s)
                + Ocena(u"poniżej oczekiwań"_s, u"30,0"_s, u"0-100"_s) + Przedmiot(QString(), u"Pisanie"_s)
                + nieOceniono + BrakOceny + matematyka);
    default:
        // A pupil excluded from the whole gets the root's section alone.
        return Tekst(Srodroczna, Ola, Przedmiot(QString(), u"Szkoła"_s) + nieOceniono + BrakOceny);
    }
}

} // namespace

class TestBudowaRaportu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The separator belongs to program-wide state, so setting it once before the tests is enough
    // for all the expected points.
    void initTestCase() { Program().SeparatorDziesietny = u','; }
    void fikstura();
    void trescOsoby_data();
    void trescOsoby();
    void zdaniaNauczyciela_data();
    void zdaniaNauczyciela();
    void raportGrupy();
    void bezOcenyGrupy();
    void odNowaDlaGrupy();
    void odNowaDlaOsoby();
    void odNowaDlaJedynejOsoby();
    void odNowaWymagaRaportu();
    void odnowienieDaty();
};

// The fixture is a group the program opens, with the tree as described.
void TestBudowaRaportu::fikstura()
{
    KlasaTestowa g;
    bool przekonwertowany = false;
    // The check may convert an older group, and it reports that through the second argument.
    QVERIFY(SprawdzGrupe(g.stan.DokumentGrupy, przekonwertowany));
    QCOMPARE(PPoziomu(g.szkola, g.poziom).Atrybut(u"OST"_s), u"N"_s);
    QCOMPARE(PPoziomu(g.polonistyczna, g.poziom).Atrybut(u"OST"_s), u"N"_s);
    // Pupil ids count from 1 while positions count from 0, so id 3 belongs to the last pupil.
    QCOMPARE(g.Os(g.pisanie, 2, 1).Atrybut(u"ID"_s), u"3"_s);
}

void TestBudowaRaportu::trescOsoby_data()
{
    // A type string starts with the kind: 1 collective, 2 intermediate, 3 detailed. Then comes O
    // for a text about the pupil or D for one addressed to the pupil, and four T or N switches:
    // expectations, expressions, comments, result. With the result switched on, the scale follows
    // after a bar, and -1 means none. The date comes last. In 2OTNTN, for example, the sections
    // hold expectations only and the comment stands at the end.
    QTest::addColumn<int>("ocena");
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("tekst");

    QTest::newRow("zbiorczy") << 0 << 0 << u"1OTTTT|1||"_s + Data + u'|'
                              << Tekst(Srodroczna, Jan, JanZbiorczy());
    // The D changes more than the name: some sentences have a separate wording for the pupil, such
    // as "Pisałeś starannie, brawo."
    QTest::newRow("pośredni do ocenianego")
        << 0 << 0 << u"2DTTTT|1||"_s + Data + u'|' << Tekst(Srodroczna, Jan, JanPosredniDo());
    // Writing is still graded on its own scale from 1 to 6, although the report brings a scale of
    // 0 to 100. The report's scale serves the branches that have none.
    QTest::newRow("szczegółowy") << 0 << 0 << u"3OTTTT|1||"_s + Data + u'|'
                                 << Tekst(Srodroczna, Jan, JanSzczegolowy());
    // The comments are gathered, but only the closing line prints them.
    QTest::newRow("komentarze bez wyrażeń")
        << 0 << 0 << u"2OTNTN|"_s + Data + u'|'
        << Tekst(Srodroczna, Jan,
               Przedmiot(I, u"Edukacja polonistyczna"_s)
                   + Oczekiwania(I, u"Uczeń czyta sam krótkie teksty. Pisze w liniaturze. "_s)
                   + Przedmiot(I, u"Edukacja matematyczna"_s) + Oczekiwania(I, u"Liczy w zakresie 20. "_s)
                   + u"\r\nKOMENTARZ / UWAGA: "_s + I + u"Praca Jana jest ceniona. \r\n"_s);
    // An excluded sub-branch says so in its first-level section; a "#M"
    // inside a sentence is kept; the closing line stands without a comment.
    QTest::newRow("pośredni bez komentarza")
        << 0 << 1 << u"2OTTTN|"_s + Data + u'|'
        << Tekst(Srodroczna, Ala,
               Przedmiot(I, u"Edukacja polonistyczna"_s)
                   + Oczekiwania(I, u"Uczennica czyta sama krótkie teksty. "_s)
                   + Wyrazenia(I, u"Ala czyta wolno. Niech Ala czyta codziennie. Nie oceniono."_s)
                   + Przedmiot(I, u"Edukacja matematyczna"_s) + Oczekiwania(I, u"Liczy w zakresie 20. "_s)
                   + Wyrazenia(I, u"Ala dodaje i odejmuje bez błędów. "_s) + u"\r\nKOMENTARZ / UWAGA: "_s + I
                   + u"\r\n"_s);
    // With every switch off only the frame remains; no empty headings are written.
    QTest::newRow("nic do napisania")
        << 0 << 0 << u"3ONNNN|"_s + Data + u'|' << Tekst(Srodroczna, Jan, QString());
    // Excluded from the whole: only "Nie oceniono.", in the root's section
    // or on the closing line; no sub-branch is visited.
    QTest::newRow("wykluczona zbiorczy")
        << 0 << 2 << u"1OTTTT|1||"_s + Data + u'|'
        << Tekst(Srodroczna, Ola, Przedmiot(I, u"Szkoła"_s) + Wyrazenia(I, u"Nie oceniono."_s) + BrakOceny);
    // The result is switched on here as well, yet the closing line carries no result line.
    QTest::newRow("wykluczona pośredni")
        << 0 << 2 << u"2OTTTT|1||"_s + Data + u'|'
        << Tekst(Srodroczna, Ola, u"\r\nKOMENTARZ / UWAGA: "_s + I + u"Nie oceniono.\r\n"_s);
    // Nothing chosen: every first-level branch still ends its lines.
    QTest::newRow("pusta ocena zbiorczy") << 1 << 1 << u"1ONTNN|"_s + Data + u'|'
                                          << Tekst(Roczna, Ala, Przedmiot(I, u"Szkoła"_s) + Wyrazenia(I, I));
    // In this assessment the expectation on writing appears as well, because the pupil is not
    // excluded from that branch here. The comments are off, so there is no closing line.
    QTest::newRow("pusta ocena pośredni")
        << 1 << 1 << u"2OTNNN|"_s + Data + u'|'
        << Tekst(Roczna, Ala,
               Przedmiot(I, u"Edukacja polonistyczna"_s)
                   + Oczekiwania(I, u"Uczennica czyta sama krótkie teksty. Pisze czytelnie. "_s)
                   + Przedmiot(I, u"Edukacja matematyczna"_s) + Oczekiwania(I, u"Liczy w zakresie 20. "_s));
}

void TestBudowaRaportu::trescOsoby()
{
    QFETCH(int, ocena);
    QFETCH(int, osoba);
    QFETCH(QString, typ);
    QFETCH(QString, tekst);
    KlasaTestowa g;
    // The assessment is chosen before the context is built, since both the context and the text
    // are made from this state.
    g.stan.IndeksOceny = ocena;
    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    // The text is compared directly, without a record, so a failure here lies in the wording and
    // not in the storage.
    QCOMPARE(TworzTrescRaportu(g.stan, kontekst, typ, osoba), tekst);
}

void TestBudowaRaportu::zdaniaNauczyciela_data()
{
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("tekst");
    // The empty indent of the detailed reports, kept short for the rows below.
    const QString e;
    QTest::newRow("o Janie")
        << 0 << u"3ONTTN|"_s + Data + u'|'
        << Tekst(Srodroczna, Jan,
               Przedmiot(e, u"Czytanie"_s) + Wyrazenia(e, u"Czy Jan umie czytać? "_s)
                   + Przedmiot(e, u"Pisanie"_s) + Wyrazenia(e, u"Jan pisał starannie. "_s)
                   + Przedmiot(e, u"Edukacja polonistyczna"_s)
                   + Wyrazenia(e, u"Jan był chory w październiku. Jan nadrobił zaległości. "_s)
                   + Przedmiot(e, u"Edukacja matematyczna"_s) + Wyrazenia(e, u"Jan dodaje bez błędów! "_s)
                   + Przedmiot(e, u"Szkoła"_s) + Wyrazenia(e, u"Praca Jana jest ceniona. "_s));
    // "Ćwicz litery codziennie." and "Ćwicz dalej." stand only here: they are said to the pupil
    // and leave no trace in the row above.
    QTest::newRow("do Jana")
        << 0 << u"3DNTTN|"_s + Data + u'|'
        << Tekst(Srodroczna, Jan,
               Przedmiot(e, u"Czytanie"_s) + Wyrazenia(e, u"Czy umie czytać? "_s) + Przedmiot(e, u"Pisanie"_s)
                   + Wyrazenia(e, u"Pisałeś starannie, brawo. Ćwicz litery codziennie. "_s)
                   + Przedmiot(e, u"Edukacja polonistyczna"_s)
                   + Wyrazenia(e, u"Byłeś chory w październiku. Nadrobiłeś zaległości. "_s)
                   + Przedmiot(e, u"Edukacja matematyczna"_s)
                   + Wyrazenia(e, u"Ćwicz dalej. Dodajesz bez błędów! "_s) + Przedmiot(e, u"Szkoła"_s)
                   + Wyrazenia(e, u"Praca jest doceniana. "_s));
    // One section gathers the whole tree, the subject named once.
    QTest::newRow("zbiorczy o Janie")
        << 0 << u"1ONTNN|"_s + Data + u'|'
        << Tekst(Srodroczna, Jan,
               Przedmiot(I, u"Szkoła"_s)
                   + Wyrazenia(I,
                       u"Czy Jan umie czytać? Pisał starannie. "_s + I + u"Jan dodaje bez błędów! "_s + I));
    // The branch she is excluded from is a sentence of its own too.
    QTest::newRow("pośredni o Ali") << 1 << u"2ONTTN|"_s + Data + u'|'
                                    << Tekst(Srodroczna, Ala,
                                           Przedmiot(I, u"Edukacja polonistyczna"_s)
                                               + Wyrazenia(I, u"Nie oceniono. Ala pisała starannie. "_s)
                                               + Przedmiot(I, u"Edukacja matematyczna"_s)
                                               + Wyrazenia(I, u"Ala dodaje bez błędów! "_s)
                                               + u"\r\nKOMENTARZ / UWAGA: "_s + I + u"\r\n"_s);
}

// The texts a report gathers from several templates of a teacher's own: one
// blank between the sentences, no full stop after a question or an
// exclamation, none for a text said only to the pupil, a capital wherever a
// sentence begins.
void TestBudowaRaportu::zdaniaNauczyciela()
{
    QFETCH(int, osoba);
    QFETCH(QString, typ);
    QFETCH(QString, tekst);
    KlasaTestowa g;
    // The teacher's templates must be in place before the context is built from the group.
    g.ZdaniaNauczyciela();
    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    QCOMPARE(TworzTrescRaportu(g.stan, kontekst, typ, osoba), tekst);
}

// A new report has every pupil's text and is open and stored.
void TestBudowaRaportu::raportGrupy()
{
    KlasaTestowa g;
    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    // The -1 selects no report scale, which is what SzczegolowyDoBezSkali() expects.
    const QString typ = u"3DTTTT|-1||"_s + Data + u'|';
    QVERIFY(NowyRaportTekstowy(g.stan, kontekst, typ));
    QVERIFY(g.stan.Zmieniony());
    // The new report becomes the current one; the calls that make a report again work on this
    // position.
    QCOMPARE(g.stan.IndeksRaportu, 0);
    const XmlWezel rap = g.Rap(0, 0);
    QCOMPARE(rap.Atrybut(u"ID"_s), u"1"_s);
    QCOMPARE(rap.Atrybut(u"TYP"_s), typ);
    // One letter for each pupil, in their order; T marks a text that is up to date.
    QCOMPARE(rap.Atrybut(u"AKT"_s), u"TTT"_s);
    QCOMPARE(g.stan.WezelOCENY.Dziecko(0).Atrybut(u"MID"_s), u"1"_s);
    // What the record holds reads back as the texts made.
    WczytajRaport(g.stan, 0, 0);
    // The loaded report has one child for each pupil.
    QCOMPARE(g.stan.KorzenRaportu.LiczbaDzieci(), 3);
    for (int osoba = 0; osoba < 3; ++osoba) {
        const XmlWezel ra = TekstOsobyRaportu(g.stan, osoba);
        // The ids are compared too, so a text stored under the wrong pupil would be found even if
        // the order were right.
        QCOMPARE(ra.Atrybut(u"ID"_s), QString::number(osoba + 1));
        QCOMPARE(ra.Tekst(), SzczegolowyDoBezSkali(osoba));
    }
}

// A group without a current assessment gets no report.
void TestBudowaRaportu::bezOcenyGrupy()
{
    KlasaTestowa g;
    g.stan.IndeksOceny = -1;
    QVERIFY(!NowyRaportTekstowy(g.stan, KontekstRozwijaniaGrupy(g.stan, nullptr), u"1OTTTT|1||"_s));
    // An empty node means that no record was added, not even one without texts.
    QCOMPARE(g.Rap(0, 0), XmlWezel());
    QVERIFY(!g.stan.Zmieniony());
}

void TestBudowaRaportu::odNowaDlaGrupy()
{
    KlasaTestowa g;
    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    NowyRaportTekstowy(g.stan, kontekst, u"3DTTTT|-1||"_s + Data + u'|');
    XmlWezel rap = g.Rap(0, 0);
    // The marks and the texts are changed first, so that the checks below can tell a report made
    // again from one left alone.
    rap.UstawAtrybut(u"AKT"_s, u"NTN"_s);
    for (int osoba = 0; osoba < 3; ++osoba)
        TekstOsobyRaportu(g.stan, osoba).UstawTekst(u"poprawione ręcznie"_s);
    // The changed state is cleared here, so the later check proves that making the report again
    // sets it.
    g.stan.OznaczZapisany();

    // The time is passed in by the caller, which lets the test know the exact date that will be
    // stored.
    const QDateTime teraz(QDate(2010, 3, 4), QTime(12, 30, 15));
    QVERIFY(SporzadzRaportOdNowa(g.stan, kontekst, teraz));
    QVERIFY(g.stan.Zmieniony());
    // The id stays, so the existing record was rewritten and no second one was made.
    QCOMPARE(rap.Atrybut(u"ID"_s), u"1"_s);
    QCOMPARE(rap.Atrybut(u"AKT"_s), u"TTT"_s);
    // Only the date in the type string moves; the kind, the switches and the scale are kept.
    QCOMPARE(rap.Atrybut(u"TYP"_s), u"3DTTTT|-1||"_s + TekstDatyRaportu(teraz) + u'|');
    // Stored: the record reads back with the texts made again.
    WczytajRaport(g.stan, 0, 0);
    for (int osoba = 0; osoba < 3; ++osoba)
        QCOMPARE(TekstOsobyRaportu(g.stan, osoba).Tekst(), SzczegolowyDoBezSkali(osoba));
}

void TestBudowaRaportu::odNowaDlaOsoby()
{
    KlasaTestowa g;
    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    const QString typ = u"3DTTTT|-1||"_s + Data + u'|';
    NowyRaportTekstowy(g.stan, kontekst, typ);
    // All the marks are cleared, so the one that comes back shows which pupil was made again.
    g.Rap(0, 0).UstawAtrybut(u"AKT"_s, u"NNN"_s);
    for (int osoba = 0; osoba < 3; ++osoba)
        TekstOsobyRaportu(g.stan, osoba).UstawTekst(u"poprawione ręcznie"_s);

    QVERIFY(SporzadzRaportOsobyOdNowa(g.stan, kontekst, 1, QDateTime(QDate(2010, 3, 4), QTime(12, 0))));
    // The mark changes at the position of the second pupil alone.
    QCOMPARE(g.Rap(0, 0).Atrybut(u"AKT"_s), u"NTN"_s);
    QCOMPARE(g.Rap(0, 0).Atrybut(u"TYP"_s), typ); // several pupils: the date stays
    WczytajRaport(g.stan, 0, 0);
    // The hand-made texts of the other pupils also come back from the record, so making one text
    // again stores the whole open report and loses no corrections.
    QCOMPARE(TekstOsobyRaportu(g.stan, 0).Tekst(), u"poprawione ręcznie"_s);
    QCOMPARE(TekstOsobyRaportu(g.stan, 1).Tekst(), SzczegolowyDoBezSkali(1));
    QCOMPARE(TekstOsobyRaportu(g.stan, 2).Tekst(), u"poprawione ręcznie"_s);
    // Positions just past either end of the group are refused: 3 with three pupils, and -1.
    QVERIFY(!SporzadzRaportOsobyOdNowa(g.stan, kontekst, 3, QDateTime::currentDateTime()));
    QVERIFY(!SporzadzRaportOsobyOdNowa(g.stan, kontekst, -1, QDateTime::currentDateTime()));
}

void TestBudowaRaportu::odNowaDlaJedynejOsoby()
{
    // The argument makes a group of a single pupil. Making that one text again renews the whole
    // report, so here the date moves.
    KlasaTestowa g(1);
    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    NowyRaportTekstowy(g.stan, kontekst, u"1OTTTT|1||"_s + Data + u'|');
    const QDateTime teraz(QDate(2010, 3, 4), QTime(12, 0, 1));
    QVERIFY(SporzadzRaportOsobyOdNowa(g.stan, kontekst, 0, teraz));
    QCOMPARE(g.Rap(0, 0).Atrybut(u"TYP"_s), u"1OTTTT|1||"_s + TekstDatyRaportu(teraz) + u'|');
    QCOMPARE(TekstOsobyRaportu(g.stan, 0).Tekst(), Tekst(Srodroczna, Jan, JanZbiorczy()));
}

// Making again needs an open text report that could be read.
void TestBudowaRaportu::odNowaWymagaRaportu()
{
    KlasaTestowa g;
    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    const QDateTime teraz = QDateTime::currentDateTime();
    // No report has been made yet, so there is nothing open to make again.
    QVERIFY(!SporzadzRaportOdNowa(g.stan, kontekst, teraz));
    NowyRaportTekstowy(g.stan, kontekst, u"1OTTTT|1||"_s + Data + u'|');
    XmlWezel rap = g.Rap(0, 0);
    // This text cannot be read as a report, so loading the record leaves no report open.
    rap.UstawTekst(u"uszkodzony"_s);
    // The bytes are taken after the damage: the refused calls must leave even an unreadable record
    // as it was.
    const QByteArray przed = rap.Xml();
    WczytajRaport(g.stan, 0, 0);
    // Making the report marked the group as changed, so the mark is cleared to show that the
    // refused calls do not set it.
    g.stan.OznaczZapisany();
    QVERIFY(!SporzadzRaportOdNowa(g.stan, kontekst, teraz));
    QVERIFY(!SporzadzRaportOsobyOdNowa(g.stan, kontekst, 0, teraz));
    QCOMPARE(rap.Xml(), przed);
    QVERIFY(!g.stan.Zmieniony());

    // Nor is a report the window has left made again.
    NowyRaportTekstowy(g.stan, kontekst, u"2OTTTT|1||"_s + Data + u'|');
    // The position says that no report is current, although the one just made is still stored.
    // Both calls have to go by the position.
    g.stan.IndeksRaportu = -1;
    // The damaged record is still at position 0, so the new one is at position 1.
    const QByteArray opuszczony = g.Rap(0, 1).Xml();
    QVERIFY(!SporzadzRaportOdNowa(g.stan, kontekst, teraz));
    QVERIFY(!SporzadzRaportOsobyOdNowa(g.stan, kontekst, 0, teraz));
    QCOMPARE(g.Rap(0, 1).Xml(), opuszczony);
}

void TestBudowaRaportu::odnowienieDaty()
{
    KlasaTestowa g;
    XmlWezel oce = g.stan.WezelOCENY.Dziecko(0);
    // The records are added directly, as the date stands in the type string and no texts are
    // needed for it.
    DodajRekordRaportu(g.stan.DokumentGrupy, oce, u"2OTTTN|"_s + Data + u'|');
    DodajRekordRaportu(g.stan.DokumentGrupy, oce, u"4|Świadectwo|"_s + Data + u'|');
    const QDateTime teraz(QDate(2011, 5, 6), QTime(7, 8, 9));
    OdnowDateRaportu(g.stan, 0, 0, teraz);
    OdnowDateRaportu(g.stan, 0, 1, teraz);
    OdnowDateRaportu(g.stan, 0, 2, teraz); // no such report
    QCOMPARE(g.Rap(0, 0).Atrybut(u"TYP"_s), u"2OTTTN|"_s + TekstDatyRaportu(teraz) + u'|');
    // A record of kind 4 is not a text report and keeps its date, while the text report above gets
    // the new one.
    QCOMPARE(g.Rap(0, 1).Atrybut(u"TYP"_s), u"4|Świadectwo|"_s + Data + u'|');
}

// The moc output is included after this line because the class with Q_OBJECT is defined in a
// source file and not in a header.
TERVINA_TEST_MAIN(TestBudowaRaportu)
#include "tst_budowaraportu.moc"

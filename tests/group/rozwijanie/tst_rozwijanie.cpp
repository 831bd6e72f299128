/*
 * Tests the expansion of text templates: "#" with a case letter becomes a designation of the
 * pupil, and a bracket group yields the variant that fits the sex and whether the text is about
 * the pupil or addressed to them. RozwinWyrazenie works for one pupil, RozwinWyrazenieOgolne for a
 * general word in one of two windows. Grupa supplies the document, the dictionary and a prompter
 * that records questions about missing forms. The flag pominiecie passes from call to call, so
 * that a repeated subject can be dropped. Expected results are exact, down to the blank at the
 * end.
 */
#include "testsrodowisko.h"

#include "../formytestowe.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QList>
#include <QStringList>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Each list holds seven forms in one order: nominative, genitive, dative, accusative,
// instrumental, locative, vocative. The index is the case number used in all the tests below.
const QStringList NazwiskoJan = { u"Kowalski"_s, u"Kowalskiego"_s, u"Kowalskiemu"_s, u"Kowalskiego"_s,
    u"Kowalskim"_s, u"Kowalskim"_s, u"Kowalski"_s };
const QStringList NazwiskoAla
    = { u"Nowak"_s, u"Nowak"_s, u"Nowak"_s, u"Nowak"_s, u"Nowak"_s, u"Nowak"_s, u"Nowak"_s };
// The titles are written out here because the document holds none; the expander has to supply them
// itself.
const QStringList PanowieMeski
    = { u"Pan"_s, u"Pana"_s, u"Panu"_s, u"Pana"_s, u"Panem"_s, u"Panu"_s, u"Panie"_s };
const QStringList PanowieZenski
    = { u"Pani"_s, u"Pani"_s, u"Pani"_s, u"Panią"_s, u"Panią"_s, u"Pani"_s, u"Pani"_s };

// The pupils: 0 Jan Kowalski (entry 0), 1 Ala Nowak (entry 1), 2 a boy with
// no first-name entry and no surname forms beyond the nominative, 3 a girl
// whose entry has no forms at all.
const char* const DokumentGrupy
    = "<DOKUMENT><LISTY><OCENIANI>"
      "<ON NM=\"uczeń\" ND=\"ucznia\" NC=\"uczniowi\" NB=\"ucznia\" NN=\"uczniem\" NS=\"uczniu\" "
      "NW=\"uczniu\"/>"
      "<ONA NM=\"uczennica\" ND=\"uczennicy\" NC=\"uczennicy\" NB=\"uczennicę\" NN=\"uczennicą\" "
      "NS=\"uczennicy\""
      " NW=\"uczennico\"/>"
      "</OCENIANI></LISTY><GRUPA><OSOBY MID=\"4\">"
      "<OSO ID=\"1\" I1=\"0\" I2=\"-1\" NA=\"Kowalski\" ND=\"Kowalskiego\" NC=\"Kowalskiemu\" "
      "NB=\"Kowalskiego\""
      " NN=\"Kowalskim\" NS=\"Kowalskim\" NW=\"Kowalski\" PL=\"M\" DU=\"\" MU=\"-1\" NR=\" \" PE=\"\" DW=\"\""
      " UZ=\"\" ZR=\"\" OD=\"\" SP=\"\"/>"
      "<OSO ID=\"2\" I1=\"1\" I2=\"-1\" NA=\"Nowak\" ND=\"Nowak\" NC=\"Nowak\" NB=\"Nowak\" NN=\"Nowak\""
      " NS=\"Nowak\" NW=\"Nowak\" PL=\"K\" DU=\"\" MU=\"-1\" NR=\" \" PE=\"\" DW=\"\" UZ=\"\" ZR=\"\" OD=\"\""
      " SP=\"\"/>"
      "<OSO ID=\"3\" I1=\"-1\" I2=\"-1\" NA=\"Wiśniewski\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\""
      " PL=\"M\" DU=\"\" MU=\"-1\" NR=\" \" PE=\"\" DW=\"\" UZ=\"\" ZR=\"\" OD=\"\" SP=\"\"/>"
      "<OSO ID=\"4\" I1=\"2\" I2=\"-1\" NA=\"Zielińska\" ND=\"Zielińskiej\" NC=\"Zielińskiej\""
      " NB=\"Zielińską\" NN=\"Zielińską\" NS=\"Zielińskiej\" NW=\"Zielińska\" PL=\"K\" DU=\"\" MU=\"-1\""
      " NR=\" \" PE=\"\" DW=\"\" UZ=\"\" ZR=\"\" OD=\"\" SP=\"\"/>"
      "</OSOBY></GRUPA></DOKUMENT>";

// One group document with its dictionary and a recording prompter.
struct Grupa {
    XmlDokument dokument;
    SlownikTestowy slownik;
    // slownik must stay declared above this member: members are built in the order of declaration,
    // and pytania is constructed from it.
    PytaniaTestowe pytania { slownik };
    // The context points at slownik and pytania of this same object, so a copied Grupa would go on
    // using the dictionary and prompter of the first.
    KontekstRozwijania kontekst;

    explicit Grupa(int formaOkreslenia = 0)
    {
        dokument.WczytajBajty(DokumentGrupy);
        // Each entry joins seven forms of the first name and seven of the diminutive, so the
        // diminutive's dative is form 7 + 2 = 9. The third entry exists but all its forms are
        // empty. That is not the same as the -1 of pupil 2: an empty form leads to a question, a
        // missing entry does not.
        slownik.wpisy = { ImieJan + ZdrobnienieJan, ImieAla + ZdrobnienieAla, QStringList(14, QString()) };
        // Nodes are taken by position: DOKUMENT holds LISTY and then GRUPA, and OSOBY and OCENIANI
        // are the first children of their parents. Reordering the document text would break both
        // lines.
        kontekst.osoby = dokument.Korzen().Dziecko(1).Dziecko(0);
        kontekst.oceniani = dokument.Korzen().Dziecko(0).Dziecko(0);
        kontekst.formaOkreslenia = formaOkreslenia;
        kontekst.imiona = &slownik;
        kontekst.uzupelnianie = &pytania;
    }
    XmlWezel Osoba(int i) const { return kontekst.osoby.Dziecko(i); }
    XmlWezel On() const { return kontekst.oceniani.Dziecko(0); }
    XmlWezel Ona() const { return kontekst.oceniani.Dziecko(1); }

    // The flag starts false in each call, so a template expands like the first sentence of a text;
    // a test of the omission across sentences has to call RozwinWyrazenie with a flag of its own.
    // The dictionary entry comes from the pupil's I1, where -1 means none.
    QString Uczen(const QString& szablon, int osoba = 0, bool doOsoby = false)
    {
        bool pominiecie = false;
        return RozwinWyrazenie(
            kontekst, szablon, pominiecie, osoba, Osoba(osoba).Atrybut(u"I1"_s).toInt(), doOsoby);
    }
    // The defaults give the group window, a boy, a text about him and a plain result. With zwykly
    // false the designation is enclosed in "~" marks.
    QString Ogolne(const QString& szablon, OknoRozwijania okno = OknoRozwijania::Grupy, bool meski = true,
        bool doOsoby = false, bool zwykly = true)
    {
        bool pominiecie = false;
        return RozwinWyrazenieOgolne(kontekst, okno, szablon, meski, doOsoby, zwykly, pominiecie);
    }
};

// How a test row expands.
enum class Wywolanie { Uczen, OgolneGrupy, OgolneSchematu };

// A result a table row does not compare.
const QString NieDotyczy = u"-"_s;

} // namespace

// Lets Wywolanie serve as a column type in the test tables. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Wywolanie)

class TestRozwijanie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okreslenieOsoby_data();
    void okreslenieOsoby();
    void formaOkresleniaWRozwinieciu_data();
    void formaOkresleniaWRozwinieciu();
    void przypadkiSzczegolne_data();
    void przypadkiSzczegolne();
    void pominieciePodmiotuWTekscie_data();
    void pominieciePodmiotuWTekscie();
    void grupyWariantow_data();
    void grupyWariantow();
    void zdaniaNauczyciela_data();
    void zdaniaNauczyciela();
    void wielkaLitera_data();
    void wielkaLitera();
    void wielkaLiteraPozaTekstem_data();
    void wielkaLiteraPozaTekstem();
    void wielkaLiteraWRozwinieciu_data();
    void wielkaLiteraWRozwinieciu();
    void porzadkowanie_data();
    void porzadkowanie();
    void skladnia_data();
    void skladnia();
    void podzielWarianty_data();
    void podzielWarianty();
    void brakImieniaPyta();
    void brakWpisuImieniaNiePyta();
    void brakNazwiskaPyta();
    void formyPytaneTakzeDoOsoby();
    void brakOkresleniaOgolnego();
    void brakOkresleniaOgolnegoAnulowany();
    void brakOkresleniaJakoFormyOsoby();
    void pustaCzescNieDodajeOdstepu();
    void bezFormyOkresleniaZnacznikZostaje();
    void okreslenieZeZnakamiSkladni();
    void znacznikWWariancie();
    void slownikProgramu();
    void znakSpozaPlaszczyznyPodstawowej_data();
    void znakSpozaPlaszczyznyPodstawowej();
};

void TestRozwijanie::okreslenieOsoby_data()
{
    QTest::addColumn<int>("osoba");
    QTest::addColumn<int>("forma");
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QString>("wynik");

    // The courtesy titles, spelled out.
    const char* const meskie[7] = { "Pan Kowalski ", "Pana Kowalskiego ", "Panu Kowalskiemu ",
        "Pana Kowalskiego ", "Panem Kowalskim ", "Panu Kowalskim ", "Panie Kowalski " };
    const char* const zenskie[7] = { "Pani Nowak ", "Pani Nowak ", "Pani Nowak ", "Panią Nowak ",
        "Panią Nowak ", "Pani Nowak ", "Pani Nowak " };
    // These rows bypass the joining of parts done further down, so a mistake in that joining
    // cannot hide in the expected texts.
    for (int k = 0; k < 7; ++k) {
        QTest::addRow("Pan, przypadek %d", k) << 0 << 4 << k << QString::fromUtf8(meskie[k]);
        QTest::addRow("Pani, przypadek %d", k) << 1 << 4 << k << QString::fromUtf8(zenskie[k]);
    }
    QTest::newRow("Pana Jana Kowalskiego") << 0 << 5 << 1 << u"Pana Jana Kowalskiego "_s;

    // Every form of address in every case, for a boy and a girl.
    const QStringList* imiona[2] = { &ImieJan, &ImieAla };
    const QStringList* zdrobnienia[2] = { &ZdrobnienieJan, &ZdrobnienieAla };
    const QStringList* nazwiska[2] = { &NazwiskoJan, &NazwiskoAla };
    const QStringList* tytuly[2] = { &PanowieMeski, &PanowieZenski };
    const char* const ogolne[2][7]
        = { { "uczeń", "ucznia", "uczniowi", "ucznia", "uczniem", "uczniu", "uczniu" },
              { "uczennica", "uczennicy", "uczennicy", "uczennicę", "uczennicą", "uczennicy", "uczennico" } };
    // Two pupils, seven cases and seven forms of address make 98 rows.
    for (int o = 0; o < 2; ++o) {
        for (int k = 0; k < 7; ++k) {
            const QString i = imiona[o]->at(k) + u' ';
            const QString z = zdrobnienia[o]->at(k) + u' ';
            const QString n = nazwiska[o]->at(k) + u' ';
            const QString t = tytuly[o]->at(k) + u' ';
            // The order of this array is the meaning of the form number: 0 first name, 1
            // diminutive, 2 and 3 the same with the surname, 4 title and surname, 5 title, first
            // name and surname, 6 the general word. Each part carries its own blank at the end, so
            // parts are simply joined: form 5 in case 2 for pupil 0 is "Panu " + "Janowi " +
            // "Kowalskiemu ".
            const QString wyniki[7]
                = { i, z, i + n, z + n, t + n, t + i + n, QString::fromUtf8(ogolne[o][k]) + u' ' };
            for (int f = 0; f < 7; ++f)
                QTest::addRow("osoba %d, forma %d, przypadek %d", o, f, k) << o << f << k << wyniki[f];
        }
    }
    // Forms and cases run from 0 to 6; a number outside that range gives an empty text.
    QTest::newRow("bez formy określenia") << 0 << -1 << 0 << QString();
    QTest::newRow("forma poza zakresem") << 0 << 7 << 0 << QString();
    QTest::newRow("przypadek poza zakresem") << 0 << 0 << 7 << QString();
}

void TestRozwijanie::okreslenieOsoby()
{
    QFETCH(int, osoba);
    QFETCH(int, forma);
    QFETCH(int, przypadek);
    QFETCH(QString, wynik);
    Grupa g;
    // Pupils 0 and 1 use entries 0 and 1, so one number serves both as the pupil and as the
    // dictionary entry.
    QCOMPARE(OkreslenieOsoby(g.kontekst, forma, przypadek, osoba, osoba, false), wynik);
    // Neither a full set of forms nor a number out of range may lead to a question.
    QCOMPARE(g.pytania.pytania, QStringList());
}

void TestRozwijanie::formaOkresleniaWRozwinieciu_data()
{
    QTest::addColumn<int>("forma");
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("wynik");

    // The letters M, D, C, B, N, S and W name cases 0 to 6 in that order, so "#D" with form 0
    // takes form 1 of the entry, "Jana".
    QTest::newRow("0") << 0 << 0 << u"#M czyta, a #D chwalą"_s << u"Jan czyta, a Jana chwalą. "_s;
    QTest::newRow("1") << 1 << 0 << u"#M czyta, a #D chwalą"_s << u"Jaś czyta, a Jasia chwalą. "_s;
    QTest::newRow("2") << 2 << 0 << u"Dajemy #C nagrodę"_s << u"Dajemy Janowi Kowalskiemu nagrodę. "_s;
    QTest::newRow("3") << 3 << 0 << u"Rozmawiamy z #N"_s << u"Rozmawiamy z Jasiem Kowalskim. "_s;
    QTest::newRow("4") << 4 << 1 << u"Widzimy #B"_s << u"Widzimy Panią Nowak. "_s;
    QTest::newRow("5") << 5 << 0 << u"Mówimy o #S"_s << u"Mówimy o Panu Janie Kowalskim. "_s;
    // The designation ends in a blank, which has to disappear before the comma that follows "#W"
    // in the template.
    QTest::newRow("5 wołacz") << 5 << 1 << u"#W, pracuj"_s << u"Pani Alu Nowak, pracuj. "_s;
    QTest::newRow("6") << 6 << 1 << u"#M [zdolny/zdolna]"_s << u"Uczennica zdolna. "_s;
    // The template's own "!" closes the sentence, so just the blank is added after it.
    QTest::newRow("6 wołacz") << 6 << 0 << u"#W!"_s << u"Uczniu! "_s;
}

void TestRozwijanie::formaOkresleniaWRozwinieciu()
{
    QFETCH(int, forma);
    QFETCH(int, osoba);
    QFETCH(QString, szablon);
    QFETCH(QString, wynik);
    Grupa g(forma);
    QCOMPARE(g.Uczen(szablon, osoba), wynik);
}

void TestRozwijanie::przypadkiSzczegolne_data()
{
    QTest::addColumn<Wywolanie>("wywolanie");
    QTest::addColumn<int>("osoba");
    QTest::addColumn<bool>("doOsoby");
    QTest::addColumn<bool>("zwykly");
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("wynik");

    const Wywolanie u = Wywolanie::Uczen;
    const Wywolanie og = Wywolanie::OgolneGrupy;
    const Wywolanie os = Wywolanie::OgolneSchematu;
    QTest::newRow("czyta płynnie") << u << 0 << false << true << u"#M czyta płynnie"_s
                                   << u"Jan czyta płynnie. "_s;
    // In a text addressed to the pupil the placeholder vanishes with the blank after it, and the
    // next word takes the capital: "#D nie ma" gives "Nie ma. ".
    QTest::newRow("do osoby #D") << u << 0 << true << true << u"#D nie ma"_s << u"Nie ma. "_s;
    QTest::newRow("zdolna") << u << 1 << false << true << u"[zdolny/zdolna]"_s << u"Zdolna. "_s;
    QTest::newRow("klamra o osobie") << u << 0 << false << true << u"Pracujesz {dobrze}"_s
                                     << u"Pracujesz. "_s;
    QTest::newRow("klamra do osoby") << u << 0 << true << true << u"Pracujesz {dobrze}"_s
                                     << u"Pracujesz dobrze. "_s;
    // Nothing is left of it: no sentence, so no stray full stop either.
    QTest::newRow("tylko do ucznia") << u << 0 << false << true << u"{tylko do ucznia}"_s << QString();
    // These templates must come out alike whichever function expands them. The number in the row
    // name, 0 to 2, keeps the names distinct.
    for (const Wywolanie w : { u, og, os }) {
        const int n = int(w);
        QTest::addRow("[a/b/c] %d", n) << w << 0 << false << true << u"[a/b/c]"_s << u"(błąd składni)"_s;
        QTest::addRow("{a/b/c} %d", n) << w << 0 << true << true << u"{a/b/c}"_s << u"(błąd składni)"_s;
        QTest::addRow("[a[b]/c] %d", n) << w << 0 << false << false << u"[a[b]/c]"_s << u"(błąd składni)"_s;
        // "X" is no case letter and the last "#" has nothing after it, so both stay as text. A
        // template that is nothing but "#" gives an empty result instead.
        QTest::addRow("#X i 5 # %d", n) << w << 0 << false << true << u"#X i 5 #"_s << u"#X i 5 #. "_s;
        QTest::addRow("pusty %d", n) << w << 0 << false << true << QString() << QString();
        QTest::addRow("sam krzyżyk %d", n) << w << 0 << false << true << u"#"_s << QString();
        QTest::addRow("krzyżyk do osoby %d", n) << w << 0 << true << true << u"#"_s << QString();
    }
    // Addressed to the pupil, "#" is removed together with the character after it, whether that is
    // a case letter or not, and a lone "#" at the end goes too.
    QTest::newRow("#X do osoby") << u << 0 << true << true << u"#X i 5 #"_s << u"I 5. "_s;
    QTest::newRow("pytanie") << u << 0 << false << true << u"Czy #M umie czytać?"_s
                             << u"Czy Jan umie czytać? "_s;
    // The marks enclose the designation, and the capital at the start of the text goes to the
    // letter behind the first "~".
    QTest::newRow("tyldy") << og << 0 << false << false << u"#M czyta"_s << u"~Uczeń~ czyta. "_s;
    QTest::newRow("tyldy w schemacie")
        << os << 0 << false << false << u"Chwalimy #B"_s << u"Chwalimy ~ucznia~. "_s;
    // The schema window does not replace "#W" and leaves it as typed. In the addressed mode the
    // removal of "#" with its character takes it all the same, which leaves ", pracuj. ".
    QTest::newRow("wołacz w schemacie") << os << 0 << false << true << u"#W, pracuj"_s << u"#W, pracuj. "_s;
    QTest::newRow("wołacz w schemacie do osoby")
        << os << 0 << true << true << u"#W, pracuj"_s << u", pracuj. "_s;
    QTest::newRow("wołacz w grupie") << og << 0 << false << true << u"#W, pracuj"_s << u"Uczniu, pracuj. "_s;
    // The pair "$@" typed in a template comes out as "#"; a change in how the expander treats "#"
    // in the text shows up here.
    QTest::newRow("$@ w szablonie") << u << 0 << false << true << u"Znak $@ zostaje"_s
                                    << u"Znak # zostaje. "_s;
    // The first "#" is followed by another "#", which is no case letter, so it stays; the second
    // one with "M" is the placeholder.
    QTest::newRow("podwójny krzyżyk") << u << 0 << false << true << u"##M czyta"_s << u"#Jan czyta. "_s;
}

void TestRozwijanie::przypadkiSzczegolne()
{
    QFETCH(Wywolanie, wywolanie);
    QFETCH(int, osoba);
    QFETCH(bool, doOsoby);
    QFETCH(bool, zwykly);
    QFETCH(QString, szablon);
    QFETCH(QString, wynik);
    Grupa g;
    switch (wywolanie) {
    case Wywolanie::Uczen:
        QCOMPARE(g.Uczen(szablon, osoba, doOsoby), wynik);
        break;
    // The general expansions know no pupil, so osoba is not passed on, and these rows are expanded
    // for the masculine word.
    case Wywolanie::OgolneGrupy:
        QCOMPARE(g.Ogolne(szablon, OknoRozwijania::Grupy, true, doOsoby, zwykly), wynik);
        break;
    case Wywolanie::OgolneSchematu:
        QCOMPARE(g.Ogolne(szablon, OknoRozwijania::Schematu, true, doOsoby, zwykly), wynik);
        break;
    }
}

void TestRozwijanie::pominieciePodmiotuWTekscie_data()
{
    QTest::addColumn<Wywolanie>("wywolanie");
    QTest::addColumn<bool>("doOsoby");
    QTest::addColumn<QStringList>("szablony");
    QTest::addColumn<QStringList>("wyniki");

    const Wywolanie u = Wywolanie::Uczen;
    const Wywolanie og = Wywolanie::OgolneGrupy;
    const Wywolanie os = Wywolanie::OgolneSchematu;
    // Here "#M" opens the second template, while in wSrodku it follows a word. The pupil's
    // expansion drops a repeated subject only where it opens the template; the general ones drop
    // it in both places.
    const QStringList dwaZdania = { u"#M czyta płynnie"_s, u"#M pisze starannie"_s };
    const QStringList wSrodku = { u"#M czyta"_s, u"Potem #M liczy"_s };
    QTest::newRow("uczeń, na początku")
        << u << false << dwaZdania << QStringList { u"Jan czyta płynnie. "_s, u"Pisze starannie. "_s };
    QTest::newRow("uczeń, w środku") << u << false << wSrodku
                                     << QStringList { u"Jan czyta. "_s, u"Potem Jan liczy. "_s };
    QTest::newRow("grupa, na początku")
        << og << false << dwaZdania << QStringList { u"Uczeń czyta płynnie. "_s, u"Pisze starannie. "_s };
    // The dropped "#M" leaves the blanks from both its sides. The group window keeps the two, the
    // schema window below reduces them to one.
    QTest::newRow("grupa, w środku") << og << false << wSrodku
                                     << QStringList { u"Uczeń czyta. "_s, u"Potem  liczy. "_s };
    QTest::newRow("schemat, na początku")
        << os << false << dwaZdania << QStringList { u"Uczeń czyta płynnie. "_s, u"Pisze starannie. "_s };
    QTest::newRow("schemat, w środku")
        << os << false << wSrodku << QStringList { u"Uczeń czyta. "_s, u"Potem liczy. "_s };
    // Any other case clears the flag, so the subject comes back.
    const QStringList przerwane = { u"#M czyta"_s, u"Chwalimy #B"_s, u"#M liczy"_s };
    QTest::newRow("uczeń, przerwane")
        << u << false << przerwane
        << QStringList { u"Jan czyta. "_s, u"Chwalimy Jana. "_s, u"Jan liczy. "_s };
    QTest::newRow("grupa, przerwane")
        << og << false << przerwane
        << QStringList { u"Uczeń czyta. "_s, u"Chwalimy ucznia. "_s, u"Uczeń liczy. "_s };
    QTest::newRow("schemat, przerwane")
        << os << false << przerwane
        << QStringList { u"Uczeń czyta. "_s, u"Chwalimy ucznia. "_s, u"Uczeń liczy. "_s };
    // A text that names no case leaves the flag as it was.
    const QStringList bezPrzypadku = { u"#M czyta"_s, u"Ładnie"_s, u"#M liczy"_s };
    QTest::newRow("uczeń, bez przypadku")
        << u << false << bezPrzypadku << QStringList { u"Jan czyta. "_s, u"Ładnie. "_s, u"Liczy. "_s };
    QTest::newRow("grupa, bez przypadku")
        << og << false << bezPrzypadku << QStringList { u"Uczeń czyta. "_s, u"Ładnie. "_s, u"Liczy. "_s };
    // Within one template, the second "#M" is dropped by the general
    // expansions and kept by the pupil's (it is not at the start).
    const QStringList jeden = { u"#M czyta, #M liczy"_s };
    QTest::newRow("uczeń, jeden szablon")
        << u << false << jeden << QStringList { u"Jan czyta, Jan liczy. "_s };
    QTest::newRow("grupa, jeden szablon")
        << og << false << jeden << QStringList { u"Uczeń czyta,  liczy. "_s };
    // The addressed-to mode updates the flag too.
    QTest::newRow("uczeń, do osoby") << u << true << dwaZdania
                                     << QStringList { u"Czyta płynnie. "_s, u"Pisze starannie. "_s };
}

void TestRozwijanie::pominieciePodmiotuWTekscie()
{
    QFETCH(Wywolanie, wywolanie);
    QFETCH(bool, doOsoby);
    QFETCH(QStringList, szablony);
    QFETCH(QStringList, wyniki);
    Grupa g;
    // One flag lives through the whole row, as through the sentences of one text: "#M czyta
    // płynnie" sets it, and the next template that opens with "#M" loses its subject and becomes
    // "Pisze starannie. ". A row is thus a sequence, and its templates cannot be reordered without
    // changing the results.
    bool pominiecie = false;
    QStringList otrzymane;
    for (const QString& s : std::as_const(szablony)) {
        switch (wywolanie) {
        case Wywolanie::Uczen:
            otrzymane << RozwinWyrazenie(g.kontekst, s, pominiecie, 0, 0, doOsoby);
            break;
        case Wywolanie::OgolneGrupy:
            otrzymane << RozwinWyrazenieOgolne(
                g.kontekst, OknoRozwijania::Grupy, s, true, doOsoby, true, pominiecie);
            break;
        case Wywolanie::OgolneSchematu:
            otrzymane << RozwinWyrazenieOgolne(
                g.kontekst, OknoRozwijania::Schematu, s, true, doOsoby, true, pominiecie);
            break;
        }
    }
    QCOMPARE(otrzymane, wyniki);
}

void TestRozwijanie::grupyWariantow_data()
{
    QTest::addColumn<QString>("szablon");
    // Results for: pupil Jan about, Ala about, Jan addressed, Ala addressed;
    // then general male and female, about and addressed.
    QTest::addColumn<QStringList>("wyniki");

    // Two parts in square brackets mean him/her in both modes, so the addressed results repeat the
    // first two.
    QTest::newRow("dwie części") << u"Jest [zdolny/zdolna]"_s
                                 << QStringList { u"Jest zdolny. "_s, u"Jest zdolna. "_s, u"Jest zdolny. "_s,
                                        u"Jest zdolna. "_s };
    // Four parts mean about him, about her, to him, to her, which is also the order of the
    // results.
    QTest::newRow("cztery części") << u"[Pracował/Pracowała/Pracowałeś/Pracowałaś] dobrze"_s
                                   << QStringList { u"Pracował dobrze. "_s, u"Pracowała dobrze. "_s,
                                          u"Pracowałeś dobrze. "_s, u"Pracowałaś dobrze. "_s };
    // A single part in braces serves both sexes and appears in the addressed mode alone.
    QTest::newRow("klamra jednej części") << u"Czyta{sz} chętnie"_s
                                          << QStringList { u"Czyta chętnie. "_s, u"Czyta chętnie. "_s,
                                                 u"Czytasz chętnie. "_s, u"Czytasz chętnie. "_s };
    // About the pupil the group vanishes, and the blank before it must go too, or it would stand
    // in front of the full stop.
    QTest::newRow("klamra dwóch części")
        << u"Jesteś {gotów/gotowa}"_s
        << QStringList { u"Jesteś. "_s, u"Jesteś. "_s, u"Jesteś gotów. "_s, u"Jesteś gotowa. "_s };
    // A part that is just "_" inserts nothing, the same as the empty parts in the next row.
    QTest::newRow("podkreślnik pusty") << u"Pisał[_/a/eś/aś] ładnie"_s
                                       << QStringList { u"Pisał ładnie. "_s, u"Pisała ładnie. "_s,
                                              u"Pisałeś ładnie. "_s, u"Pisałaś ładnie. "_s };
    QTest::newRow("część pusta") << u"Był[//eś/aś] dzielny"_s
                                 << QStringList { u"Był dzielny. "_s, u"Był dzielny. "_s,
                                        u"Byłeś dzielny. "_s, u"Byłaś dzielny. "_s };
    // A closing bracket with no group open is plain text and not a syntax error.
    QTest::newRow("nawias zamykający jako tekst") << u"Wynik 5] i 6}"_s
                                                  << QStringList { u"Wynik 5] i 6}. "_s, u"Wynik 5] i 6}. "_s,
                                                         u"Wynik 5] i 6}. "_s, u"Wynik 5] i 6}. "_s };
}

void TestRozwijanie::grupyWariantow()
{
    QFETCH(QString, szablon);
    QFETCH(QStringList, wyniki);
    Grupa g;
    // Ala is pupil 1 with entry 1.
    QCOMPARE(g.Uczen(szablon, 0, false), wyniki.at(0));
    QCOMPARE(g.Uczen(szablon, 1, false), wyniki.at(1));
    QCOMPARE(g.Uczen(szablon, 0, true), wyniki.at(2));
    QCOMPARE(g.Uczen(szablon, 1, true), wyniki.at(3));
    // The general designation picks its variants by the sex it is given, in
    // both windows, the same way as the pupil's; only the designation differs.
    for (const OknoRozwijania okno : { OknoRozwijania::Grupy, OknoRozwijania::Schematu }) {
        QString oM = g.Ogolne(szablon, okno, true, false);
        QString oZ = g.Ogolne(szablon, okno, false, false);
        // In the addressed mode no designation is left in the text, so these results have to equal
        // the pupil's as they stand.
        QCOMPARE(g.Ogolne(szablon, okno, true, true), wyniki.at(2));
        QCOMPARE(g.Ogolne(szablon, okno, false, true), wyniki.at(3));
        oM.replace(u"Uczeń"_s, u"Jan"_s);
        oZ.replace(u"Uczennica"_s, u"Ala"_s);
        QCOMPARE(oM, wyniki.at(0));
        QCOMPARE(oZ, wyniki.at(1));
    }
}

void TestRozwijanie::zdaniaNauczyciela_data()
{
    QTest::addColumn<QString>("szablon");
    // Results for: pupil Jan about, Ala about, Jan addressed, Ala addressed;
    // the group window's general designation about him and her; the schema
    // window's about him and her.
    QTest::addColumn<QStringList>("wyniki");

    QTest::newRow("pytanie") << u"Czy #M umie czytać?"_s
                             << QStringList { u"Czy Jan umie czytać? "_s, u"Czy Ala umie czytać? "_s,
                                    u"Czy umie czytać? "_s, u"Czy umie czytać? "_s,
                                    u"Czy uczeń umie czytać? "_s, u"Czy uczennica umie czytać? "_s,
                                    u"Czy uczeń umie czytać? "_s, u"Czy uczennica umie czytać? "_s };
    // The blank typed before "?" is removed, and the "?" closes the sentence without a full stop
    // after it.
    QTest::newRow("odstęp przed pytajnikiem")
        << u"Czy #M liczy ?"_s
        << QStringList { u"Czy Jan liczy? "_s, u"Czy Ala liczy? "_s, u"Czy liczy? "_s, u"Czy liczy? "_s,
               u"Czy uczeń liczy? "_s, u"Czy uczennica liczy? "_s, u"Czy uczeń liczy? "_s,
               u"Czy uczennica liczy? "_s };
    // Addressed to the pupil the vocative goes as every placeholder does;
    // the schema window knows no vocative.
    QTest::newRow("wołacz z wykrzyknikiem")
        << u"Brawo, #W!"_s
        << QStringList { u"Brawo, Janie! "_s, u"Brawo, Alu! "_s, NieDotyczy, NieDotyczy, u"Brawo, uczniu! "_s,
               u"Brawo, uczennico! "_s, u"Brawo, #W! "_s, u"Brawo, #W! "_s };
    // The comma and its blank are part of the variant, so about the pupil ", brawo" goes as a
    // whole and "!" joins "pilnie" directly.
    QTest::newRow("wykrzyknik po wariancie")
        << u"[Pracował/Pracowała/Pracowałeś/Pracowałaś] pilnie{, brawo}!"_s
        << QStringList { u"Pracował pilnie! "_s, u"Pracowała pilnie! "_s, u"Pracowałeś pilnie, brawo! "_s,
               u"Pracowałaś pilnie, brawo! "_s, u"Pracował pilnie! "_s, u"Pracowała pilnie! "_s,
               u"Pracował pilnie! "_s, u"Pracowała pilnie! "_s };
    // The general expansions drop the second "#M" as a repeated subject inside the template, while
    // the pupil's keeps it. Whatever word is then first after the full stop takes the capital, as
    // in "Nadrobił zaległości".
    QTest::newRow("zdanie od znikającego podmiotu")
        << u"#M [był/była/byłeś/byłaś] [chory/chora] w październiku. #M "
           "[nadrobił/nadrobiła/nadrobiłeś/nadrobiłaś] zaległości."_s
        << QStringList { u"Jan był chory w październiku. Jan nadrobił zaległości. "_s,
               u"Ala była chora w październiku. Ala nadrobiła zaległości. "_s,
               u"Byłeś chory w październiku. Nadrobiłeś zaległości. "_s,
               u"Byłaś chora w październiku. Nadrobiłaś zaległości. "_s,
               u"Uczeń był chory w październiku. Nadrobił zaległości. "_s,
               u"Uczennica była chora w październiku. Nadrobiła zaległości. "_s,
               u"Uczeń był chory w październiku. Nadrobił zaległości. "_s,
               u"Uczennica była chora w październiku. Nadrobiła zaległości. "_s };
    // The group itself opens the sentence, so the chosen variant "pisze" has to be raised to
    // "Pisze".
    QTest::newRow("zdanie od wariantu")
        << u"Czyta płynnie. [pisze/pisze/piszesz/piszesz] starannie"_s
        << QStringList { u"Czyta płynnie. Pisze starannie. "_s, u"Czyta płynnie. Pisze starannie. "_s,
               u"Czyta płynnie. Piszesz starannie. "_s, u"Czyta płynnie. Piszesz starannie. "_s,
               u"Czyta płynnie. Pisze starannie. "_s, u"Czyta płynnie. Pisze starannie. "_s,
               u"Czyta płynnie. Pisze starannie. "_s, u"Czyta płynnie. Pisze starannie. "_s };
    QTest::newRow("zdanie od znikającej klamry")
        << u"Czyta płynnie. {brawo, }pisze starannie."_s
        << QStringList { u"Czyta płynnie. Pisze starannie. "_s, u"Czyta płynnie. Pisze starannie. "_s,
               u"Czyta płynnie. Brawo, pisze starannie. "_s, u"Czyta płynnie. Brawo, pisze starannie. "_s,
               u"Czyta płynnie. Pisze starannie. "_s, u"Czyta płynnie. Pisze starannie. "_s,
               u"Czyta płynnie. Pisze starannie. "_s, u"Czyta płynnie. Pisze starannie. "_s };
    // "!" ends a sentence just as a full stop does; with "#C" gone, "gratulujemy" becomes the
    // first word and takes the capital.
    QTest::newRow("zdanie od znikającego celownika")
        << u"Czyta płynnie! #C gratulujemy"_s
        << QStringList { u"Czyta płynnie! Janowi gratulujemy. "_s, u"Czyta płynnie! Ali gratulujemy. "_s,
               u"Czyta płynnie! Gratulujemy. "_s, u"Czyta płynnie! Gratulujemy. "_s,
               u"Czyta płynnie! Uczniowi gratulujemy. "_s, u"Czyta płynnie! Uczennicy gratulujemy. "_s,
               u"Czyta płynnie! Uczniowi gratulujemy. "_s, u"Czyta płynnie! Uczennicy gratulujemy. "_s };
    // Only where a placeholder or a group stood: a word that the template
    // writes after an abbreviation keeps its small letter.
    QTest::newRow("skróty") << u"#M ćwiczy, np. czyta i m.in. liczy"_s
                            << QStringList { u"Jan ćwiczy, np. czyta i m.in. liczy. "_s,
                                   u"Ala ćwiczy, np. czyta i m.in. liczy. "_s,
                                   u"Ćwiczy, np. czyta i m.in. liczy. "_s,
                                   u"Ćwiczy, np. czyta i m.in. liczy. "_s,
                                   u"Uczeń ćwiczy, np. czyta i m.in. liczy. "_s,
                                   u"Uczennica ćwiczy, np. czyta i m.in. liczy. "_s,
                                   u"Uczeń ćwiczy, np. czyta i m.in. liczy. "_s,
                                   u"Uczennica ćwiczy, np. czyta i m.in. liczy. "_s };
    const QString e;
    // The group is the whole template. About the pupil nothing is left and no full stop is added;
    // addressed, the full stop inside the group is not doubled.
    QTest::newRow("tylko do ucznia") << u"{Ćwicz codziennie.}"_s
                                     << QStringList { e, e, u"Ćwicz codziennie. "_s, u"Ćwicz codziennie. "_s,
                                            e, e, e, e };
}

// Sentences a teacher writes: a question or an exclamation gets no full
// stop after it, and a sentence that begins with a variant group or with a
// placeholder that vanished begins with a capital, one blank after the
// sentence before it, whoever the text is about or for.
void TestRozwijanie::zdaniaNauczyciela()
{
    QFETCH(QString, szablon);
    QFETCH(QStringList, wyniki);
    Grupa g;
    // QCOMPARE returns from the lambda alone, so after a mismatch the remaining results are still
    // compared. NieDotyczy skips a result that the row does not state.
    const auto porownaj = [&wyniki](int i, const QString& tekst) {
        if (wyniki.at(i) != NieDotyczy)
            QCOMPARE(tekst, wyniki.at(i));
    };
    porownaj(0, g.Uczen(szablon, 0, false));
    porownaj(1, g.Uczen(szablon, 1, false));
    porownaj(2, g.Uczen(szablon, 0, true));
    porownaj(3, g.Uczen(szablon, 1, true));
    porownaj(4, g.Ogolne(szablon, OknoRozwijania::Grupy, true));
    porownaj(5, g.Ogolne(szablon, OknoRozwijania::Grupy, false));
    porownaj(6, g.Ogolne(szablon, OknoRozwijania::Schematu, true));
    porownaj(7, g.Ogolne(szablon, OknoRozwijania::Schematu, false));
    // Results 2 and 3 serve twice: addressed to the pupil, the schema window's general text must
    // read the same as the pupil's own.
    porownaj(2, g.Ogolne(szablon, OknoRozwijania::Schematu, true, true));
    porownaj(3, g.Ogolne(szablon, OknoRozwijania::Schematu, false, true));
    // The document has every form these templates use, so a question here would mean that a wrong
    // form was looked up.
    QCOMPARE(g.pytania.pytania, QStringList());
}

void TestRozwijanie::wielkaLitera_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QString>("wynik");

    // Position 7 is the "ł", the first character after ". ". The letter is raised only if ".", "!"
    // or "?" is found before it, blanks aside.
    QTest::newRow("po kropce") << u"Czyta. ładnie"_s << 7 << u"Czyta. Ładnie"_s;
    QTest::newRow("po wykrzykniku") << u"Brawo! pisze"_s << 7 << u"Brawo! Pisze"_s;
    QTest::newRow("po pytajniku") << u"Czy? ćwiczy"_s << 5 << u"Czy? Ćwiczy"_s;
    // The character at the position is "~", so the next one, at 8, is raised. One step is the
    // limit: in the "~~" row below the letter stays small.
    QTest::newRow("po tyldzie") << u"Czyta. ~uczeń~"_s << 7 << u"Czyta. ~Uczeń~"_s;
    QTest::newRow("odstęp w miejscu") << u"Czyta.  pisze"_s << 7 << u"Czyta.  Pisze"_s;
    // Three blanks lie between the full stop at 5 and position 9, and the search back for the end
    // of a sentence has to pass over them.
    QTest::newRow("odstępy przed") << u"Czyta.   żyje"_s << 9 << u"Czyta.   Żyje"_s;
    QTest::newRow("bez końca zdania") << u"Czyta, pisze"_s << 7 << u"Czyta, pisze"_s;
    // Position 0 has no sentence before it. Raising the first letter of a whole text is not done
    // by this function.
    QTest::newRow("początek tekstu") << u"pisze"_s << 0 << u"pisze"_s;
    // The function passes over "ń" as it does over a digit or "é" further down and tries the next
    // character, so "ńa" at 5 gives "ńA".
    QTest::newRow("ń nie jest literą") << u"Tak. ńa"_s << 5 << u"Tak. ńA"_s;
    QTest::newRow("Ń nie jest literą po") << u"Tak. ~ńa"_s << 5 << u"Tak. ~ńa"_s;
    QTest::newRow("dwa znaki dalej nic") << u"Tak. ~~a"_s << 5 << u"Tak. ~~a"_s;
    // Position 4 equals the length of the text, so there is no character to change.
    QTest::newRow("koniec tekstu") << u"Tak."_s << 4 << u"Tak."_s;
    QTest::newRow("cyfra") << u"Tak. 5a"_s << 5 << u"Tak. 5A"_s;
    QTest::newRow("ą ę ł ó ś ź") << u"Tak. ąa"_s << 5 << u"Tak. Ąa"_s;
    QTest::newRow("obca litera") << u"Tak. éa"_s << 5 << u"Tak. éA"_s;
}

void TestRozwijanie::wielkaLitera()
{
    QFETCH(QString, tekst);
    QFETCH(int, pozycja);
    QFETCH(QString, wynik);
    QCOMPARE(WielkaLiteraPoKropce(tekst, pozycja), wynik);
}

// A position outside the text changes nothing and reads nothing outside it.
void TestRozwijanie::wielkaLiteraPozaTekstem_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::newRow("-1") << -1;
    QTest::newRow("-7") << -7;
    // One above the smallest int, so that pozycja - 1 still fits in the type.
    QTest::newRow("najmniejsza") << std::numeric_limits<int>::min() + 1;
    // The text has 13 characters, so 13 is the first position past its end. The row after it uses
    // the largest int, which would overflow in a check that adds 1 to the position before
    // comparing.
    QTest::newRow("za koncem") << 13;
    QTest::newRow("daleko za koncem") << std::numeric_limits<int>::max();
}

void TestRozwijanie::wielkaLiteraPozaTekstem()
{
    QFETCH(int, pozycja);
    const QString tekst = u"Czyta. ładnie"_s;
    QCOMPARE(WielkaLiteraPoKropce(tekst, pozycja), tekst);
}

void TestRozwijanie::wielkaLiteraWRozwinieciu_data()
{
    QTest::addColumn<bool>("zwykly");
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("wynik");

    QTest::newRow("po kropce") << true << u"Ładnie czyta. #M pisze też"_s
                               << u"Ładnie czyta. Uczeń pisze też. "_s;
    QTest::newRow("po wykrzykniku") << true << u"Brawo! #C dziękujemy"_s << u"Brawo! Uczniowi dziękujemy. "_s;
    QTest::newRow("po pytajniku") << true << u"Czy wie? #M wie"_s << u"Czy wie? Uczeń wie. "_s;
    // The capital belongs to the word and not to the mark: "~" stays first and "uczeń" behind it
    // becomes "Uczeń".
    QTest::newRow("po tyldzie") << false << u"Czyta. #M pisze"_s << u"Czyta. ~Uczeń~ pisze. "_s;
    QTest::newRow("na początku tyldy") << false << u"#D nie ma"_s << u"~Ucznia~ nie ma. "_s;
    // A comma ends no sentence, so the designation keeps its small letter.
    QTest::newRow("bez końca zdania") << true << u"Czyta, #M pisze"_s << u"Czyta, uczeń pisze. "_s;
    // The first "#M" sets the flag, the second is dropped within the same template, and "pisze" is
    // raised because a placeholder stood at the start of its sentence.
    QTest::newRow("znacznik zniknął") << true << u"#M czyta. #M pisze"_s << u"Uczeń czyta. Pisze. "_s;
}

void TestRozwijanie::wielkaLiteraWRozwinieciu()
{
    QFETCH(bool, zwykly);
    QFETCH(QString, szablon);
    QFETCH(QString, wynik);
    Grupa g;
    QCOMPARE(g.Ogolne(szablon, OknoRozwijania::Schematu, true, false, zwykly), wynik);
}

void TestRozwijanie::porzadkowanie_data()
{
    QTest::addColumn<Wywolanie>("wywolanie");
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("wynik");

    const Wywolanie u = Wywolanie::Uczen;
    const Wywolanie og = Wywolanie::OgolneGrupy;
    const Wywolanie os = Wywolanie::OgolneSchematu;
    QTest::newRow("podwójne odstępy") << og << u"Ala   ma    kota"_s << u"Ala ma kota. "_s;
    QTest::newRow("odstęp przed kropką i przecinkiem")
        << og << u"Czyta  , pisze  . Liczy"_s << u"Czyta, pisze. Liczy. "_s;
    // Full stops and blanks at the end are cut together before one ". " is added, so "Czyta. . .
    // " ends like a template with no full stop.
    QTest::newRow("kropki i odstępy na końcu") << og << u"Czyta. . .  "_s << u"Czyta. "_s;
    QTest::newRow("odstępy na początku") << og << u"   czyta"_s << u"Czyta. "_s;
    // With nothing left there is no sentence and so no full stop, whereas the lone "~" two rows
    // down counts as text and gets one.
    QTest::newRow("sam odstęp") << og << u"  "_s << QString();
    QTest::newRow("tylda na początku") << og << u"~ala~ czyta"_s << u"~Ala~ czyta. "_s;
    QTest::newRow("sama tylda") << og << u"~"_s << u"~. "_s;
    // Double blanks left by a vanished variant: removed again by the
    // pupil's and the schema's expansions, kept by the group's general one.
    QTest::newRow("uczeń, po wariancie") << u << u"Czyta {sz} dobrze"_s << u"Czyta dobrze. "_s;
    QTest::newRow("schemat, po wariancie") << os << u"Czyta {sz} dobrze"_s << u"Czyta dobrze. "_s;
    QTest::newRow("grupa, po wariancie") << og << u"Czyta {sz} dobrze"_s << u"Czyta  dobrze. "_s;
    // Two blanks meet before the comma, the designation's own and the one typed in the template,
    // and both have to go.
    QTest::newRow("uczeń, odstęp po imieniu") << u << u"#M , a potem #D."_s << u"Jan, a potem Jana. "_s;
    QTest::newRow("wykrzyknik zamyka zdanie") << og << u"Brawo!"_s << u"Brawo! "_s;
    // With the last full stop cut, "?" is at the end; it closes the sentence, so no full stop is
    // put back.
    QTest::newRow("pytajnik zamyka zdanie") << og << u"Czy czyta?."_s << u"Czy czyta? "_s;
    QTest::newRow("odstęp przed wykrzyknikiem i pytajnikiem")
        << og << u"Czyta ! Czy liczy ?"_s << u"Czyta! Czy liczy? "_s;
    // The line break is kept as it is, not turned into a blank. "pisze" is written by the template
    // itself, so it keeps its small letter even after a full stop.
    QTest::newRow("wiersze") << og << u"Czyta.\npisze"_s << u"Czyta.\npisze. "_s;
}

void TestRozwijanie::porzadkowanie()
{
    QFETCH(Wywolanie, wywolanie);
    QFETCH(QString, szablon);
    QFETCH(QString, wynik);
    Grupa g;
    if (wywolanie == Wywolanie::Uczen)
        QCOMPARE(g.Uczen(szablon), wynik);
    else
        QCOMPARE(g.Ogolne(szablon,
                     wywolanie == Wywolanie::OgolneGrupy ? OknoRozwijania::Grupy : OknoRozwijania::Schematu),
            wynik);
}

void TestRozwijanie::skladnia_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("poprawna");
    QTest::addColumn<int>("pozycja");

    // When the syntax is right, the position is that of the last group's closing bracket, or -1
    // without a group: in "[a/b]" it is 4. On an error it is the opening bracket of the first
    // group that breaks the rules: "ab[c/d]e{f/g/h}" fails at 8, the "{", though the group at 2 is
    // correct.
    QTest::newRow("bez grup") << u"Ala ma kota"_s << true << -1;
    QTest::newRow("dwie części") << u"[a/b]"_s << true << 4;
    QTest::newRow("cztery części") << u"x[a/b/c/d] i {e} oraz {f/g}"_s << true << 26;
    QTest::newRow("puste części") << u"[/]{}[///]"_s << true << 9;
    QTest::newRow("zamykający poza grupą") << u"a]b}c"_s << true << -1;
    // Square brackets take two or four parts, braces one or two; any other number is an error.
    QTest::newRow("trzy części") << u"[a/b/c]"_s << false << 0;
    QTest::newRow("jedna część w kwadratowym") << u"Ala [ma] kota"_s << false << 4;
    QTest::newRow("trzy części w klamrze") << u"{a/b/c}"_s << false << 0;
    QTest::newRow("zagnieżdżenie") << u"[a[b]/c]"_s << false << 0;
    QTest::newRow("klamra w kwadratowym") << u"[a{b/c]"_s << false << 0;
    QTest::newRow("obcy zamykający") << u"[a}b/c]"_s << false << 0;
    QTest::newRow("niezamknięty") << u"Ala [ma/kota"_s << false << 4;
    QTest::newRow("druga grupa błędna") << u"ab[c/d]e{f/g/h}"_s << false << 8;
    QTest::newRow("trzecia grupa niezamknięta") << u"{x} [a/b] {y"_s << false << 10;
    QTest::newRow("klamra przed kwadratowym") << u"{a}[b/c/d]"_s << false << 3;
    QTest::newRow("zamykający innego rodzaju po") << u"[a/b}"_s << false << 0;
}

void TestRozwijanie::skladnia()
{
    QFETCH(QString, tekst);
    QFETCH(bool, poprawna);
    QFETCH(int, pozycja);
    // A value that no row expects, so a check that returns without setting the position is
    // noticed.
    int p = 12345;
    QCOMPARE(SprawdzSkladnieNawiasow(tekst, p), poprawna);
    QCOMPARE(p, pozycja);
    if (!poprawna) {
        // On an error the position has to be a valid index of an opening bracket. The same text
        // given to a whole expansion must yield the error result and nothing of the template.
        QVERIFY(tekst.at(p) == u'[' || tekst.at(p) == u'{');
        Grupa g;
        QCOMPARE(g.Uczen(tekst), WynikBleduSkladni());
    }
    QCOMPARE(KomunikatBleduSkladni(),
        u"Błąd składni! Dopuszczalna składnia nawiasów to: \r\n[_/_/_/_], [_/_], {_/_}, {_} (bez zagnieżdżenia)."_s);
}

void TestRozwijanie::podzielWarianty_data()
{
    QTest::addColumn<QString>("grupa");
    QTest::addColumn<QStringList>("warianty");

    // The group is passed with its opening bracket and without the closing one. The bracket
    // decides how the parts are spread: with two in square brackets, the pair is repeated for the
    // addressed mode.
    QTest::newRow("[ dwie") << u"[on/ona"_s << QStringList { u"on"_s, u"ona"_s, u"on"_s, u"ona"_s };
    QTest::newRow("[ cztery") << u"[a/b/c/d"_s << QStringList { u"a"_s, u"b"_s, u"c"_s, u"d"_s };
    // Braces leave both variants about the pupil empty, and a single part then fills both
    // addressed ones.
    QTest::newRow("{ jedna") << u"{x"_s << QStringList { QString(), QString(), u"x"_s, u"x"_s };
    QTest::newRow("{ dwie") << u"{m/f"_s << QStringList { QString(), QString(), u"m"_s, u"f"_s };
    // A part becomes empty only if it is "_" and nothing else; the last one, with a blank in
    // front, stays as typed.
    QTest::newRow("podkreślniki") << u"[_/b/_/ _"_s << QStringList { QString(), u"b"_s, QString(), u" _"_s };
    QTest::newRow("{ podkreślnik") << u"{_"_s << QStringList { QString(), QString(), QString(), QString() };
}

void TestRozwijanie::podzielWarianty()
{
    QFETCH(QString, grupa);
    QFETCH(QStringList, warianty);
    const Warianty w = PodzielWarianty(grupa);
    QCOMPARE((QStringList { w.oMeskim, w.oZenskim, w.doMeskiego, w.doZenskiego }), warianty);
}

void TestRozwijanie::brakImieniaPyta()
{
    Grupa g;
    g.slownik.wpisy[0][2] = QString(); // no dative of "Jan"
    // Answers are used up in order; a question asked when none is left counts as cancelled, which
    // the second half of this test relies on.
    g.pytania.odpowiedzi = { u"Janowi"_s };
    QCOMPARE(g.Uczen(u"Dajemy #C"_s), u"Dajemy Janowi. "_s);
    // The record gives the entry and the form, here entry 0 and form 2. The answer must also reach
    // the text of the same expansion that asked for it.
    QCOMPARE(g.pytania.pytania, QStringList { u"imię 0/2"_s });
    QCOMPARE(g.pytania.zmiany, 1);

    // Cancelled: the window is marked all the same and the placeholder stays.
    g.slownik.wpisy[0][9] = QString(); // no dative of the diminutive
    // Form of address 1 is the diminutive, whose forms start at 7 in the entry, so "#C" now asks
    // for form 9 and not 2.
    g.kontekst.formaOkreslenia = 1;
    QCOMPARE(g.Uczen(u"Dajemy #C"_s), u"Dajemy #C. "_s);
    QCOMPARE(g.pytania.pytania.last(), u"imię 0/9"_s);
    QCOMPARE(g.pytania.zmiany, 2);
}

void TestRozwijanie::brakWpisuImieniaNiePyta()
{
    // Pupil 2 has no first-name entry: the first name is simply left out.
    Grupa g(2);
    QCOMPARE(g.Uczen(u"#M czyta"_s, 2), u"Wiśniewski czyta. "_s);
    Grupa g0(0);
    // Form 0 consists of the first name alone, so without an entry nothing is left and the
    // placeholder stays in the text. An entry number past the dictionary, 99 with three entries,
    // is treated in the same way.
    QCOMPARE(g0.Uczen(u"#M czyta"_s, 2), u"#M czyta. "_s);
    bool pominiecie = false;
    QCOMPARE(RozwinWyrazenie(g0.kontekst, u"#M czyta"_s, pominiecie, 0, 99, false), u"#M czyta. "_s);
    QCOMPARE(g.pytania.pytania + g0.pytania.pytania, QStringList());
}

void TestRozwijanie::brakNazwiskaPyta()
{
    Grupa g(2);
    g.pytania.odpowiedzi = { u"Wiśniewskiego"_s };
    QCOMPARE(g.Uczen(u"Chwalimy #B"_s, 2), u"Chwalimy Wiśniewskiego. "_s);
    // The pupil is recorded by ID: child 2 has ID 3. The second 3 is the accusative.
    QCOMPARE(g.pytania.pytania, QStringList { u"nazwisko 3/3"_s });
    // The answer is written into the pupil's element, so a later expansion finds the form there.
    QCOMPARE(g.Osoba(2).Atrybut(u"NB"_s), u"Wiśniewskiego"_s);
    QCOMPARE(g.pytania.zmiany, 1);
    // Cancelled: marked, and only the parts that exist remain.
    QCOMPARE(g.Uczen(u"Daję #C"_s, 2), u"Daję #C. "_s);
    QCOMPARE(g.pytania.zmiany, 2);
    // Form 4 adds a title, so the designation is no longer empty when the surname is missing, and
    // the placeholder is replaced by the title alone.
    g.kontekst.formaOkreslenia = 4;
    QCOMPARE(g.Uczen(u"Daję #C"_s, 2), u"Daję Panu. "_s);
}

void TestRozwijanie::formyPytaneTakzeDoOsoby()
{
    // The first name and the surname are asked for in the addressed-to mode
    // too, though the designation is then dropped.
    Grupa g(2);
    g.slownik.wpisy[1][1] = QString();
    QCOMPARE(g.Uczen(u"#D nie ma"_s, 1, true), u"Nie ma. "_s);
    QCOMPARE(g.pytania.pytania, QStringList { u"imię 1/1"_s });
    // The question was cancelled, since no answer was set, and still counts as a change.
    QCOMPARE(g.pytania.zmiany, 1);
}

void TestRozwijanie::brakOkresleniaOgolnego()
{
    Grupa g;
    g.On().UstawAtrybut(u"NM"_s, QString());
    g.On().UstawAtrybut(u"NC"_s, QString());
    // The answers follow the order of the calls below: the nominative first, then the dative.
    g.pytania.odpowiedzi = { u"dziecko"_s, u"dziecku"_s };
    for (const OknoRozwijania okno : { OknoRozwijania::Grupy, OknoRozwijania::Schematu }) {
        // Not asked in the addressed-to mode.
        QCOMPARE(g.Ogolne(u"#M czyta"_s, okno, true, true), u"Czyta. "_s);
        QCOMPARE(g.pytania.pytania, QStringList());
    }
    QCOMPARE(g.Ogolne(u"#M czyta"_s), u"Dziecko czyta. "_s);
    QCOMPARE(g.Ogolne(u"Daję #C"_s, OknoRozwijania::Schematu), u"Daję dziecku. "_s);
    // For the general word the record names the element and the case. The window plays no part in
    // it: the second question comes from the schema window.
    QCOMPARE(g.pytania.pytania, (QStringList { u"ON/0"_s, u"ON/2"_s }));
    QCOMPARE(g.pytania.zmiany, 2);
    // Only a new nominative is shown in the window's field.
    QCOMPARE(g.pytania.pokazane, QStringList { u"on: dziecko"_s });
}

void TestRozwijanie::brakOkresleniaOgolnegoAnulowany()
{
    Grupa g;
    g.Ona().UstawAtrybut(u"ND"_s, QString());
    QCOMPARE(g.Ogolne(u"Nie ma #D"_s, OknoRozwijania::Grupy, false), u"Nie ma #D. "_s);
    QCOMPARE(g.pytania.pytania, QStringList { u"ONA/1"_s });
    // In the general expansion a cancelled question leaves zmiany at 0. The pupil's expansion
    // counts a cancelled question, even when it asks for the same general word, as the next test
    // shows.
    QCOMPARE(g.pytania.zmiany, 0);
    QCOMPARE(g.pytania.pokazane, QStringList());
    // Without a prompter nothing is asked at all.
    g.kontekst.uzupelnianie = nullptr;
    QCOMPARE(g.Ogolne(u"Nie ma #D"_s, OknoRozwijania::Grupy, false), u"Nie ma #D. "_s);
}

void TestRozwijanie::brakOkresleniaJakoFormyOsoby()
{
    Grupa g(6);
    g.On().UstawAtrybut(u"NB"_s, QString());
    g.On().UstawAtrybut(u"NN"_s, QString());
    // There is one answer for two missing forms: the accusative gets it, and the question for the
    // instrumental is cancelled.
    g.pytania.odpowiedzi = { u"chłopca"_s };
    // The form read again after the dialog comes without its blank.
    QCOMPARE(g.Uczen(u"Chwalimy #B."_s), u"Chwalimy chłopca. "_s);
    QCOMPARE(g.pytania.pytania, QStringList { u"ON/3"_s });
    QCOMPARE(g.pytania.zmiany, 1);
    // Cancelled: marked all the same, the placeholder stays.
    QCOMPARE(g.Uczen(u"Z #N"_s), u"Z #N. "_s);
    QCOMPARE(g.pytania.zmiany, 2);
    // Not asked in the addressed-to mode.
    QCOMPARE(g.Uczen(u"Z #N"_s, 0, true), u"Z. "_s);
    QCOMPARE(g.pytania.pytania.size(), 2);
}

void TestRozwijanie::pustaCzescNieDodajeOdstepu()
{
    // Pupil 3's entry has no forms; the prompts are cancelled.
    Grupa g(5);
    // The arguments after the context are form 5, case 0, pupil 3 and entry 2. The empty first
    // name adds no blank of its own, so the result is "Pani " + "Zielińska " with a single blank
    // between.
    QCOMPARE(OkreslenieOsoby(g.kontekst, 5, 0, 3, 2, false), u"Pani Zielińska "_s);
    QCOMPARE(OkreslenieOsoby(g.kontekst, 3, 1, 3, 2, false), u"Zielińskiej "_s);
    // Form 1 is the diminutive alone, so nothing is left, not even a blank.
    QCOMPARE(OkreslenieOsoby(g.kontekst, 1, 1, 3, 2, false), QString());
    QCOMPARE(g.Uczen(u"Pytamy #B"_s, 3), u"Pytamy Panią Zielińską. "_s);
}

void TestRozwijanie::bezFormyOkresleniaZnacznikZostaje()
{
    Grupa g(-1);
    // With no form of address chosen, a text about the pupil shows its placeholders as typed.
    // Addressed to the pupil they are removed all the same, because that mode needs no
    // designation.
    QCOMPARE(g.Uczen(u"#M czyta, #D chwalimy"_s), u"#M czyta, #D chwalimy. "_s);
    QCOMPARE(g.Uczen(u"#M czyta, #D chwalimy"_s, 0, true), u"Czyta, chwalimy. "_s);
    QCOMPARE(g.pytania.pytania, QStringList());
}

void TestRozwijanie::okreslenieZeZnakamiSkladni()
{
    // Characters of the markup inside a designation are taken as they are.
    Grupa g(2);
    g.Osoba(0).UstawAtrybut(u"NA"_s, u"#M [x"_s);
    // The "#M" in the surname is not expanded again and its "[" opens no group; if it did, the
    // unclosed bracket would turn the result into the syntax error text.
    QCOMPARE(g.Uczen(u"#M czyta"_s), u"Jan #M [x czyta. "_s);
    g.On().UstawAtrybut(u"NM"_s, u"#M"_s);
    QCOMPARE(g.Ogolne(u"#M czyta"_s), u"#M czyta. "_s);
}

void TestRozwijanie::znacznikWWariancie()
{
    // Placeholders are replaced before the variants are chosen, so both parts
    // of a group count for the subject omission: the general expansions drop
    // the second "#M", the pupil's keeps it (it is not at the start).
    const QString szablon = u"[#M był/#M była/Byłeś/Byłaś] punktualny"_s;
    Grupa g;
    QCOMPARE(g.Uczen(szablon, 0), u"Jan był punktualny. "_s);
    QCOMPARE(g.Uczen(szablon, 1), u"Ala była punktualny. "_s);
    QCOMPARE(g.Uczen(szablon, 1, true), u"Byłaś punktualny. "_s);
    QCOMPARE(g.Ogolne(szablon, OknoRozwijania::Grupy, true), u"Uczeń był punktualny. "_s);
    // The first "#M" stands in his variant and is the one kept. The second, in hers, is dropped as
    // a repeated subject, so the chosen part starts with "była" and is raised to "Była".
    QCOMPARE(g.Ogolne(szablon, OknoRozwijania::Grupy, false), u"Była punktualny. "_s);
}

void TestRozwijanie::slownikProgramu()
{
    // Without a dictionary of its own the expander reads the program's.
    QVERIFY(WczytajSlowniki(Program().KatalogUzytkownika));
    // The third argument, the dative, is left empty; the question about form 2 for "#C" below
    // depends on it.
    const int jan = ZnajdzLubDodajImie(u"Jan"_s, u"Jana"_s, QString(), u"Jana"_s, u"Janem"_s, u"Janie"_s,
        u"Janie"_s, u"Jaś"_s, QString(), QString(), QString(), QString(), QString(), QString(), u"M"_s);
    QVERIFY(jan >= 0);
    Grupa g;
    // A null dictionary in the context selects the program's own, so jan is an entry number there
    // and not in g.slownik.
    g.kontekst.imiona = nullptr;
    // All the calls below share this flag. The "#C" expansion before the last call leaves it
    // clear, so "#M" there is not dropped as a repeated subject.
    bool pominiecie = false;
    QCOMPARE(RozwinWyrazenie(g.kontekst, u"#M czyta, a #B chwalimy"_s, pominiecie, 0, jan, false),
        u"Jan czyta, a Jana chwalimy. "_s);
    QCOMPARE(g.pytania.pytania, QStringList());
    QCOMPARE(RozwinWyrazenie(g.kontekst, u"Dajemy #C"_s, pominiecie, 0, jan, false), u"Dajemy #C. "_s);
    QCOMPARE(g.pytania.pytania, QStringList { QStringLiteral("imię %1/2").arg(jan) });
    // A form set in the dictionary is seen by the next expansion, with no reload or refresh in
    // between.
    UstawFormeImienia(jan, 2, u"Janowi"_s);
    QCOMPARE(RozwinWyrazenie(g.kontekst, u"Dajemy #C"_s, pominiecie, 0, jan, false), u"Dajemy Janowi. "_s);
    // LiczbaImion() is one past the last entry, so there is no first name to put in and the
    // placeholder stays.
    QCOMPARE(
        RozwinWyrazenie(g.kontekst, u"#M czyta"_s, pominiecie, 0, LiczbaImion(), false), u"#M czyta. "_s);
}

// A character outside the basic plane after "#" is two code units: the mode
// that removes "#" with its character removes both, the other keeps both.
void TestRozwijanie::znakSpozaPlaszczyznyPodstawowej_data()
{
    QTest::addColumn<bool>("doOsoby");
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<QString>("wynik");
    // U+1F600 lies above U+FFFF, so a QString stores it as two units, a high and a low surrogate.
    const QString emotka = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("do osoby") << true << u"Brawo #"_s + emotka + u" i #X"_s << u"Brawo i. "_s;
    QTest::newRow("do osoby na końcu") << true << u"Brawo #"_s + emotka << u"Brawo. "_s;
    QTest::newRow("o osobie") << false << u"Brawo #"_s + emotka << u"Brawo #"_s + emotka + u". "_s;
    // One character goes with the "#", here a whole pair; the second emoji is ordinary text and
    // has to stay.
    QTest::newRow("do osoby, dwie emotki")
        << true << u"A #"_s + emotka + emotka + u" b"_s << u"A "_s + emotka + u" b. "_s;
    // The high surrogate is followed by "b" and so forms no pair: a single unit is removed, and
    // "b" must survive.
    QTest::newRow("do osoby, samotny wysoki surogat")
        << true << u"A #"_s + emotka.front() + u"b"_s << u"A b. "_s;
}

void TestRozwijanie::znakSpozaPlaszczyznyPodstawowej()
{
    QFETCH(bool, doOsoby);
    QFETCH(QString, szablon);
    QFETCH(QString, wynik);
    Grupa g;
    const QString rozwiniety = g.Uczen(szablon, 0, doOsoby);
    QCOMPARE(rozwiniety, wynik);
    // Removing one unit of a pair would leave a text that is not valid UTF-16, which this check
    // catches on its own.
    QVERIFY(rozwiniety.isValidUtf16());
}

TERVINA_TEST_MAIN(TestRozwijanie)
#include "tst_rozwijanie.moc"

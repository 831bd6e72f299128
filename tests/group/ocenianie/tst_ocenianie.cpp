/*
 * Checks what the assessing routines leave in the XML tree and in the group's state. The usual
 * path creates assessments, chooses an assessment, a pupil and a branch, lists the phrases of that
 * branch, and writes the chosen list positions back, which also recalculates the branches above.
 * The state holds the choice as indexes together with the current OS, so the tests look at both,
 * including the -1 and the empty OS left when a choice falls away. The summary and classification
 * icons and the degree colour are plain mappings, tested without a group.
 */
#include "../grupatestowa.h"
#include "../uslugitestowe.h"
#include "ocenytestowe.h"
#include "testsrodowisko.h"

#include "core/xml/dokument.h"
#include "group/ocenianie/ocenianie.h"

using namespace Qt::StringLiterals;

namespace {

// The number of OC in each branch, depth first.
QList<int> LiczbyOcen(const GrupaTestowa& grupa)
{
    // The fixture has five branches, the root included, so a comparison with QList<int>(5, n) says
    // that each of them holds exactly n assessments, whatever level it belongs to.
    QList<int> liczby;
    for (const XmlWezel& galaz : Galezie(grupa.stan.WezelKorzenia))
        liczby << WezelOCY(galaz).LiczbaDzieci();
    return liczby;
}

// The ids a list of phrases carries, in order.
QList<int> Identyfikatory(const ListaTekstow& lista)
{
    QList<int> id;
    for (int i = 0; i < lista.Liczba(); ++i)
        id << lista.Info(i)->Id;
    return id;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and "_data". As the class
// has Q_OBJECT and lives in a .cpp file, the generated .moc has to be included at the end.
class TestOcenianie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nowaOcena();
    void opisOceny();
    void usuniecieOceny_data();
    void usuniecieOceny();
    void wyborOcenyIPoziomu();
    void wyborOsoby();
    void ikonaGalezi_data();
    void ikonaGalezi();
    void ikonaPodsumowania_data();
    void ikonaPodsumowania();
    void ikonaKlasyfikacji_data();
    void ikonaKlasyfikacji();
    void wypelnienieWyrazen();
    void wypelnienieBezOS();
    void zapisWyboru_data();
    void zapisWyboru();
    void zapisPrzeliczaPrzodkow();
    void zapisOznaczaRaporty();
    void zapisBezOS();
    void kolorStopnia_data();
    void kolorStopnia();
};

void TestOcenianie::nowaOcena()
{
    GrupaTestowa grupa;
    UslugiTestowe uslugi;
    // The new id comes from the MID counter and not from the number of assessments: with 7 stored
    // and no assessment present, the new one gets 8 and the counter moves to 8.
    grupa.stan.WezelOCENY.UstawAtrybut(u"MID"_s, u"7"_s);
    grupa.stan.IndeksOceny = 3;
    grupa.stan.IndeksRaportu = 2;
    QCOMPARE(NowaOcena(grupa.stan, &uslugi, 2, u"koniec roku"_s), 8);
    // The service still sees the old positions 3/2, so the save has to happen before the report
    // index is reset to -1.
    QCOMPARE(uslugi.wywolania, QStringList { u"zapisz 3/2"_s });
    QCOMPARE(grupa.stan.IndeksRaportu, -1);
    QVERIFY(grupa.stan.Zmieniony());
    const XmlWezel oce = grupa.stan.WezelOCENY.Dziecko(0);
    QCOMPARE(oce.Atrybut(u"ID"_s), u"8"_s);
    QCOMPARE(oce.Atrybut(u"PT"_s), u"2"_s);
    QCOMPARE(grupa.stan.WezelOCENY.Atrybut(u"MID"_s), u"8"_s);
    QCOMPARE(ListaOcenGrupy(grupa.stan).Teksty(), QStringList { u"Semestr II, koniec roku"_s });
    QCOMPARE(LiczbyOcen(grupa), QList<int>(5, 1));
    const XmlWezel os = grupa.Os(Matematyka, 0, 1);
    // A new OS starts as not assessed (-1) and not excluded.
    QCOMPARE(os.Atrybut(u"PTS"_s), u"-1"_s);
    QCOMPARE(os.Atrybut(u"NO"_s), u"N"_s);
}

void TestOcenianie::opisOceny()
{
    GrupaTestowa grupa;
    NowaOcena(grupa.stan, nullptr, 1, u"wrzesień"_s);
    grupa.stan.OznaczZapisany();
    // Creating an assessment does not choose it, so there is nothing to describe yet: the call
    // returns false and the group stays unmodified.
    QVERIFY(!ZmienOpisOceny(grupa.stan, u"październik"_s));
    QVERIFY(!grupa.stan.Zmieniony());
    WybierzOcene(grupa.stan, nullptr, 1);
    QVERIFY(ZmienOpisOceny(grupa.stan, u"październik"_s));
    QVERIFY(grupa.stan.Zmieniony());
    QCOMPARE(ListaOcenGrupy(grupa.stan).Teksty(), QStringList { u"Semestr I, październik"_s });
}

void TestOcenianie::usuniecieOceny_data()
{
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("usuwana");
    // The position returned by the removal, counted after it: removing 1 of 0, 1, 2 gives 1, where
    // the former 2 now stands; removing the last one steps back to 1; removing the only one gives
    // -1.
    QTest::addColumn<int>("nastepna");
    QTest::addColumn<QString>("poziom");

    QTest::newRow("ze środka") << 3 << 1 << 1 << u"1"_s;
    QTest::newRow("ostatnia z kilku") << 3 << 2 << 1 << u"1"_s;
    // With no assessment left, the current level becomes "x".
    QTest::newRow("jedyna") << 1 << 0 << -1 << u"x"_s;
}

void TestOcenianie::usuniecieOceny()
{
    QFETCH(int, liczba);
    QFETCH(int, usuwana);
    QFETCH(int, nastepna);
    QFETCH(QString, poziom);

    GrupaTestowa grupa;
    Przygotuj(grupa, QList<int>(liczba, 1), 0, Czytanie);
    // WybierzOcene takes a number one higher than the zero-based index it sets.
    WybierzOcene(grupa.stan, nullptr, usuwana + 1);
    grupa.stan.IndeksRaportu = 0;
    QVERIFY(grupa.stan.BiezaceOS);
    grupa.stan.OznaczZapisany();

    // The removal only suggests the next position. The state itself is left with nothing chosen,
    // so choosing again is up to the caller.
    QCOMPARE(UsunBiezacaOcene(grupa.stan), nastepna);
    QCOMPARE(grupa.stan.BiezacyPoziom, poziom);
    QCOMPARE(grupa.stan.IndeksOceny, -1);
    QCOMPARE(grupa.stan.IndeksRaportu, -1);
    QVERIFY(!grupa.stan.BiezaceOS);
    QVERIFY(grupa.stan.Zmieniony());
    QCOMPARE(LiczbyOcen(grupa), QList<int>(5, liczba - 1));
    // MID does not go down on removal, so the id of a removed assessment is not given out again.
    QCOMPARE(grupa.stan.WezelOCENY.Atrybut(u"MID"_s), QString::number(liczba));
    QVERIFY(!IdDzieci(grupa.stan.WezelOCENY).contains(QString::number(usuwana + 1)));
    // Nothing chosen any more: nothing is read through the old positions.
    QCOMPARE(IkonaGalezi(grupa.stan, grupa.Galaz(Czytanie)), 4);
    QCOMPARE(UsunBiezacaOcene(grupa.stan), -1);
}

void TestOcenianie::wyborOcenyIPoziomu()
{
    GrupaTestowa grupa;
    UslugiTestowe uslugi;
    // No service is passed here, so that only the saves made by the choices below are recorded.
    for (int poziom : { 1, 1, 2 })
        NowaOcena(grupa.stan, nullptr, poziom, u"opis"_s);
    grupa.stan.IndeksRaportu = 4;
    // The result says whether the level changed, not whether the choice succeeded: going from the
    // first assessment to the second, both at level 1, gives false, and going on to the third, at
    // level 2, gives true.
    QVERIFY(WybierzOcene(grupa.stan, &uslugi, 1));
    QCOMPARE(grupa.stan.IndeksOceny, 0);
    QCOMPARE(grupa.stan.BiezacyPoziom, u"1"_s);
    QVERIFY(!WybierzOcene(grupa.stan, &uslugi, 2));
    QCOMPARE(grupa.stan.IndeksOceny, 1);
    QVERIFY(WybierzOcene(grupa.stan, &uslugi, 3));
    QCOMPARE(grupa.stan.BiezacyPoziom, u"2"_s);
    // Each save carries the positions from before the switch. The first shows report 4, the later
    // ones -1, because a choice of assessment drops the chosen report.
    QCOMPARE(uslugi.wywolania, (QStringList { u"zapisz -1/4"_s, u"zapisz 0/-1"_s, u"zapisz 1/-1"_s }));
    QCOMPARE(BiezacaOcena(grupa.stan), grupa.stan.WezelOCENY.Dziecko(2));
}

void TestOcenianie::wyborOsoby()
{
    GrupaTestowa grupa;
    Przygotuj(grupa, { 1 }, -1, Matematyka);
    QVERIFY(!grupa.stan.BiezaceOS);
    // Pupils are chosen by id, while the state keeps the position: id "2" becomes index 1, and the
    // current OS follows.
    WybierzOsobe(grupa.stan, u"2"_s);
    QCOMPARE(grupa.stan.IndeksOsoby, 1);
    QCOMPARE(grupa.stan.BiezaceOS, grupa.Os(Matematyka, 0, 1));
    QVERIFY(!OsobaMeska(grupa.stan));
    // An I1 that is not a number reads as entry 0.
    BiezacaOsoba(grupa.stan).UstawAtrybut(u"I1"_s, u"x"_s);
    QCOMPARE(WpisImieniaOsoby(grupa.stan), 0);
    WybierzOsobe(grupa.stan, u"1"_s);
    QVERIFY(OsobaMeska(grupa.stan));
    // An unknown id clears the choice instead of keeping the previous pupil.
    WybierzOsobe(grupa.stan, u"99"_s);
    QCOMPARE(grupa.stan.IndeksOsoby, -1);
    QVERIFY(!grupa.stan.BiezaceOS);
    QVERIFY(!BiezacaOsoba(grupa.stan));
}

void TestOcenianie::ikonaGalezi_data()
{
    QTest::addColumn<QString>("galaz");
    QTest::addColumn<int>("poziom");
    QTest::addColumn<int>("osoba");
    // One letter for each pupil by position, "T" for excluded: "TN" excludes only the first.
    QTest::addColumn<QString>("wykluczeni"); // "NO" of the two pupils
    QTest::addColumn<QString>("wybor");
    // 0 is a phrase chosen, 1 nothing chosen yet, 2 a summing branch, 3 this pupil excluded but
    // not the other, 4 nothing to assess.
    QTest::addColumn<int>("ikona");

    QTest::newRow("wybrane wyrażenie") << Czytanie << 1 << 0 << u"NN"_s << u"1|"_s << 0;
    QTest::newRow("nic nie wybrane") << Czytanie << 1 << 0 << u"NN"_s << QString() << 1;
    QTest::newRow("podsumowująca") << Polski << 1 << 0 << u"NN"_s << QString() << 2;
    // Exclusion outweighs the choice: the stored "1|" would otherwise give 0.
    QTest::newRow("wykluczony, drugi nie") << Czytanie << 1 << 0 << u"TN"_s << u"1|"_s << 3;
    QTest::newRow("wszyscy wykluczeni") << Czytanie << 1 << 0 << u"TT"_s << QString() << 4;
    QTest::newRow("poza poziomem") << Czytanie << 2 << 0 << u"NN"_s << QString() << 4;
    QTest::newRow("bez osoby") << Czytanie << 1 << -1 << u"NN"_s << u"1|"_s << 4;
    // The group has two pupils, so position 2 is just past the end and must count as no pupil.
    QTest::newRow("osoba poza listą") << Czytanie << 1 << 2 << u"NN"_s << u"1|"_s << 4;
}

void TestOcenianie::ikonaGalezi()
{
    QFETCH(QString, galaz);
    QFETCH(int, poziom);
    QFETCH(int, osoba);
    QFETCH(QString, wykluczeni);
    QFETCH(QString, wybor);
    QFETCH(int, ikona);

    GrupaTestowa grupa;
    Przygotuj(grupa, { poziom }, osoba, galaz);
    // The attributes are set after the choice has been made, so the icon has to come from the tree
    // as it is at the time of the call.
    for (int i = 0; i < 2; ++i)
        grupa.Os(galaz, 0, i).UstawAtrybut(u"NO"_s, wykluczeni.at(i));
    grupa.Os(galaz, 0, 0).UstawAtrybut(u"WYR"_s, wybor);
    QCOMPARE(IkonaGalezi(grupa.stan, grupa.Galaz(galaz)), ikona);
}

void TestOcenianie::ikonaPodsumowania_data()
{
    QTest::addColumn<int>("ikona");
    QTest::addColumn<int>("podsumowania");

    // Only 2 and 4 keep their own icon in the summary; 0, 1 and 3 all become 0.
    for (const auto& [ikona, podsumowania] : { std::pair { 0, 0 }, { 1, 0 }, { 2, 2 }, { 3, 0 }, { 4, 4 } })
        QTest::addRow("%d", ikona) << ikona << podsumowania;
}

void TestOcenianie::ikonaPodsumowania()
{
    QFETCH(int, ikona);
    QFETCH(int, podsumowania);
    QCOMPARE(IkonaPodsumowania(ikona), podsumowania);
}

void TestOcenianie::ikonaKlasyfikacji_data()
{
    QTest::addColumn<int>("ikona");
    QTest::addColumn<bool>("bezPodgalezi");
    QTest::addColumn<int>("klasyfikacji");
    QTest::newRow("wybrano") << 0 << true << IkonaSkali;
    QTest::newRow("do oceny") << 1 << true << IkonaSkali;
    QTest::newRow("podsumowujaca") << 2 << false << 0;
    // An excluded pupil leaves a last branch its scale, a parent none.
    QTest::newRow("wykluczony, bez podgalezi") << 3 << true << IkonaSkali;
    QTest::newRow("wykluczony, z podgaleziami") << 3 << false << 0;
    QTest::newRow("nic do oceny") << 4 << true << 1;
}

void TestOcenianie::ikonaKlasyfikacji()
{
    QFETCH(int, ikona);
    QFETCH(bool, bezPodgalezi);
    QFETCH(int, klasyfikacji);
    QCOMPARE(IkonaKlasyfikacji(ikona, bezPodgalezi), klasyfikacji);
}

void TestOcenianie::wypelnienieWyrazen()
{
    GrupaTestowa grupa;
    Przygotuj(grupa, { 2 }, 1, Polski);
    // 33 is the id of no phrase and must be skipped. The minus in -2 marks phrase 2 taken with its
    // recommendation.
    grupa.Os(Polski, 0, 1).UstawAtrybut(u"WYR"_s, u"-2|1|33|"_s);
    const WyrazeniaOceny wyrazenia = WypelnijWyrazenia(grupa.stan, KontekstGrupy(grupa.stan, nullptr));
    QCOMPARE(wyrazenia.pozycje.Teksty(),
        (QStringList { u"Czyta płynnie i ze zrozumieniem. "_s,
            u"Czyta wolno.  < Ćwiczyć codziennie głośne czytanie.  >"_s, u"Czyta wolno. "_s }));
    // A phrase with a recommendation takes two entries, the one with the recommendation (-2)
    // before the plain one (2).
    QCOMPARE(Identyfikatory(wyrazenia.pozycje), (QList<int> { 1, -2, 2 }));
    QCOMPARE(wyrazenia.pozycje.Info(2)->Wartosc, 30);
    // These are positions in the list, in list order, although WYR names -2 before 1.
    QCOMPARE(wyrazenia.wybrane, (QList<int> { 0, 1 }));
    // Filling the list also loads the branch's scale into the state.
    QCOMPARE(grupa.stan.Skala.LiczbaStopni, 3);
}

void TestOcenianie::wypelnienieBezOS()
{
    GrupaTestowa grupa;
    // Position 5 is beyond the two pupils, so there is no OS and the list stays empty, although
    // the branch has phrases at this level.
    Przygotuj(grupa, { 2 }, 5, Polski);
    const WyrazeniaOceny wyrazenia = WypelnijWyrazenia(grupa.stan, KontekstGrupy(grupa.stan, nullptr));
    QVERIFY(wyrazenia.pozycje.Pusta());
    QVERIFY(wyrazenia.wybrane.isEmpty());
}

void TestOcenianie::zapisWyboru_data()
{
    QTest::addColumn<bool>("jedenStopien");
    QTest::addColumn<QString>("wyrazenia");
    QTest::addColumn<QList<int>>("wybrane"); // phrase ids, negative with the recommendation
    QTest::addColumn<QString>("wyr");
    QTest::addColumn<QString>("py");
    QTest::addColumn<QString>("pts");

    QTest::newRow("nic, kilka stopni")
        << false << u"1:70,2:80"_s << QList<int> {} << QString() << QString() << u"-1"_s;
    // WYR and PY run in parallel with the higher points first, hence "2|1|" beside "80|70|". On a
    // scale of several degrees PTS is the mean, (80 + 70) / 2 = 75.
    QTest::newRow("średnia") << false << u"1:70,2:80"_s << QList<int> { 1, 2 } << u"2|1|"_s << u"80|70|"_s
                             << u"75"_s;
    // (70 + 75) / 2 = 72.5 is rounded to the even 72, not up to 73.
    QTest::newRow("połowa do parzystej")
        << false << u"1:70,2:75"_s << QList<int> { 1, 2 } << u"2|1|"_s << u"75|70|"_s << u"72"_s;
    QTest::newRow("z zaleceniem") << false << u"7:50T,3:90"_s << QList<int> { -7 } << u"-7|"_s << u"50|"_s
                                  << u"50"_s;
    QTest::newRow("oba wpisy wyrażenia")
        << false << u"7:50T"_s << QList<int> { 7, -7 } << u"-7|7|"_s << u"50|50|"_s << u"50"_s;
    // On a scale of one degree PTS is the chosen points as a percentage of all those on the list:
    // 60 of 40 + 60 gives 60.
    QTest::newRow("jeden stopień") << true << u"1:40,2:60"_s << QList<int> { 2 } << u"2|"_s << u"60|"_s
                                   << u"60"_s;
    // Nothing chosen is a real result of 0 here, while on several degrees it means not assessed,
    // -1.
    QTest::newRow("jeden stopień, nic")
        << true << u"1:40,2:60"_s << QList<int> {} << QString() << QString() << u"0"_s;
    // With a total of 0 there is no percentage to take, so the result is -1 even though a phrase
    // is chosen.
    QTest::newRow("jeden stopień, same zera")
        << true << u"1:0,2:0"_s << QList<int> { 1 } << u"1|"_s << u"0|"_s << u"-1"_s;
    // Phrase 1 is on the list twice, with and without its recommendation, so the total is 50 + 50
    // + 50 = 150, and 50 of it rounds to 33.
    QTest::newRow("jeden stopień, zalecenie liczone dwa razy")
        << true << u"1:50T,2:50"_s << QList<int> { 1 } << u"1|"_s << u"50|"_s << u"33"_s;
}

void TestOcenianie::zapisWyboru()
{
    QFETCH(bool, jedenStopien);
    QFETCH(QString, wyrazenia);
    QFETCH(QList<int>, wybrane);
    QFETCH(QString, wyr);
    QFETCH(QString, py);
    QFETCH(QString, pts);

    GrupaTestowa grupa;
    UstawWyrazenia(grupa, Matematyka, wyrazenia, jedenStopien);
    Przygotuj(grupa, { 1 }, 0, Matematyka);
    grupa.stan.OznaczZapisany();
    const KontekstRozwijania kontekst = KontekstGrupy(grupa.stan, nullptr);
    const WyrazeniaOceny lista = WypelnijWyrazenia(grupa.stan, kontekst);
    // The rows give phrase ids but the routine takes list positions, so they are translated
    // against the very list that is written back.
    QVERIFY(ZapiszWybor(grupa.stan, lista.pozycje, Pozycje(lista.pozycje, wybrane)));

    QCOMPARE(grupa.Atrybut(Matematyka, 0, 0, u"WYR"_s), wyr);
    QCOMPARE(grupa.Atrybut(Matematyka, 0, 0, u"PY"_s), py);
    QCOMPARE(grupa.Atrybut(Matematyka, 0, 0, u"PTS"_s), pts);
    QVERIFY(grupa.stan.Zmieniony());
    // The choice is found again by the next filling, item for item.
    const WyrazeniaOceny ponownie = WypelnijWyrazenia(grupa.stan, kontekst);
    QCOMPARE(ponownie.wybrane, Pozycje(ponownie.pozycje, wybrane));
    // The other pupil keeps what he had.
    QCOMPARE(grupa.Atrybut(Matematyka, 0, 1, u"PTS"_s), u"-1"_s);
}

void TestOcenianie::zapisPrzeliczaPrzodkow()
{
    GrupaTestowa grupa;
    Przygotuj(grupa, { 1 }, 1, Czytanie);
    const KontekstRozwijania kontekst = KontekstGrupy(grupa.stan, nullptr);
    const auto wybierz = [&](const QString& galaz, const QList<int>& id) {
        // Positions mean something only within the list of the current branch, so the list is
        // filled again after each change of branch.
        WybierzGalaz(grupa.stan, grupa.Galaz(galaz));
        const WyrazeniaOceny lista = WypelnijWyrazenia(grupa.stan, kontekst);
        ZapiszWybor(grupa.stan, lista.pozycje, Pozycje(lista.pozycje, id));
    };
    wybierz(Czytanie, { 1 });
    // Branches not yet assessed stay out of the mean: with Pisanie and Matematyka at -1, both
    // Polski and the root simply take over 90.
    QCOMPARE(grupa.Atrybut(Polski, 0, 1, u"PTS"_s), u"90"_s);
    QCOMPARE(grupa.Atrybut(QString(), 0, 1, u"PTS"_s), u"90"_s);
    wybierz(Pisanie, { 1 });
    QCOMPARE(grupa.Atrybut(Polski, 0, 1, u"PTS"_s), u"85"_s);
    wybierz(Matematyka, { 1 });
    // (85 + 100) / 2 = 92.5 goes to the even neighbour.
    QCOMPARE(grupa.Atrybut(QString(), 0, 1, u"PTS"_s), u"92"_s);
    QCOMPARE(grupa.Atrybut(QString(), 0, 0, u"PTS"_s), u"-1"_s);
}

void TestOcenianie::zapisOznaczaRaporty()
{
    GrupaTestowa grupa;
    Przygotuj(grupa, { 1, 1 }, 1, Matematyka);
    for (int ocena : { 0, 1 }) {
        // Two reports of different types in each assessment, both up to date for both pupils, show
        // which flags a save touches.
        for (const QString& typ : { u"1OTTTF|1|"_s, u"4|szablon|"_s }) {
            XmlWezel rap = grupa.stan.WezelOCENY.Dziecko(ocena).NoweDziecko(u"RAP"_s);
            rap.UstawAtrybut(u"ID"_s, u"1"_s);
            rap.UstawAtrybut(u"TYP"_s, typ);
            rap.UstawAtrybut(u"AKT"_s, u"TT"_s);
        }
    }
    const WyrazeniaOceny lista = WypelnijWyrazenia(grupa.stan, KontekstGrupy(grupa.stan, nullptr));
    ZapiszWybor(grupa.stan, lista.pozycje, { 0 });
    const auto akt = [&](int ocena, int raport) {
        return grupa.stan.WezelOCENY.Dziecko(ocena).Dziecko(raport).Atrybut(u"AKT"_s);
    };
    // Only the flag of the pupil at position 1 drops to "N", and only in the first type of report
    // of the current assessment.
    QCOMPARE(akt(0, 0), u"TN"_s);
    QCOMPARE(akt(0, 1), u"TT"_s);
    QCOMPARE(akt(1, 0), u"TT"_s);
}

void TestOcenianie::zapisBezOS()
{
    GrupaTestowa grupa;
    Przygotuj(grupa, { 1 }, -1, Matematyka);
    grupa.stan.OznaczZapisany();
    ListaTekstow lista;
    // The list is filled by hand so that the refusal can come only from the missing pupil and not
    // from an empty list.
    lista.Dodaj(u"coś"_s, TInfo(1, 50));
    QVERIFY(!ZapiszWybor(grupa.stan, lista, { 0 }));
    QVERIFY(!grupa.stan.Zmieniony());
    for (int osoba : { 0, 1 })
        QCOMPARE(grupa.Atrybut(Matematyka, 0, osoba, u"WYR"_s), QString());
}

void TestOcenianie::kolorStopnia_data()
{
    QTest::addColumn<int>("stopien");
    QTest::addColumn<int>("liczba");
    // The degree's place between the lowest (0) and the highest (100): 1 of 4 is 1 / 3, rounded to
    // 33.
    QTest::addColumn<int>("procent"); // -1: the window's colour

    QTest::newRow("najniższy") << 0 << 3 << 0;
    QTest::newRow("środkowy") << 1 << 3 << 50;
    QTest::newRow("najwyższy") << 2 << 3 << 100;
    QTest::newRow("trzeci z pięciu") << 2 << 5 << 50;
    QTest::newRow("zaokrąglony") << 1 << 4 << 33;
    QTest::newRow("poniżej skali") << -1 << 3 << -1;
    QTest::newRow("powyżej skali") << 3 << 3 << -1;
    // Degree 0 lies outside a scale with no degrees, so it too gets no colour of its own.
    QTest::newRow("pusta skala") << 0 << 0 << -1;
}

void TestOcenianie::kolorStopnia()
{
    QFETCH(int, stopien);
    QFETCH(int, liczba);
    QFETCH(int, procent);

    const std::optional<QColor> kolor = KolorStopnia(stopien, liczba);
    // No value is a result in its own right, standing for a degree outside the scale, so it is
    // checked before the colour is read.
    QCOMPARE(kolor.has_value(), procent >= 0);
    if (kolor)
        QCOMPARE(*kolor, KolorProcentu(procent));
}

TERVINA_TEST_MAIN(TestOcenianie)
#include "tst_ocenianie.moc"

/*
 * Holds the text of the example schema as constant data: nine areas split into assessing
 * sub-branches, three levels, two scales and the word lists. One function per area returns its
 * branch, and TrescPrzykladowegoSchematu collects them in a single object. A sub-branch carries
 * one expectation per level and its phrases from the best to the weakest, with points in percent.
 * The schema builder adds the phrases in that order, and the group builder picks the first, the
 * middle or the last of a list. Scales are referred to by position, so the scale constants must
 * match the scale table.
 */
#include "trescprzykladow.h"

// Points on the natural three-degree scale (bounds 43 and 76) and on the
// five-degree one (bounds 33, 57, 76 and 90), one value inside each degree.
namespace {

// Below the bound of 43, so in the lowest of the three degrees. These three constants are for the
// natural scale only: 90 would lie exactly on a bound of the five-degree scale instead of inside a
// degree.
constexpr int Ponizej = 25;
// Inside 43 to 76. Two phrases of one branch may share it, as in Czytanie and Pisanie, when they
// describe different sides of the same degree.
constexpr int Zgodnie = 60;
constexpr int Powyzej = 90;

// Below 33, the lowest degree. The numbers are percent of the scale even though the five-degree
// scale itself runs from 1 to 5, so 20 here is not a grade.
constexpr int Pomocy = 20;
// Between 33 and 57. In Muzykowanie and Sprawność ruchowa it is the weakest phrase there is.
constexpr int Czesciowo = 45;
// Between 57 and 76. It is the middle phrase of each five-degree sub-branch, the one Wybor takes
// for a pupil at 1, whether there are three, four or five phrases.
constexpr int Dobrze = 66;
// Between 76 and 90. If the bounds move, all five constants have to be checked against them again,
// since the compiler sees no link.
constexpr int BardzoDobrze = 82;
constexpr int Wspaniale = 95;

// Position of the scale in TrescSchematu::skale, not its id. The builder turns 0 into the id of
// the scale a new schema already has.
constexpr int Naturalna = 0;
// The first scale that the builder adds itself. A third scale would need a constant 2 and a row
// after this one's in the table; the number must stay below the count of rows, because the builder
// uses it directly as an index.
constexpr int Pieciostopniowa = 1;

// The braces choose the constructor. A name, a scale and one list make a summary branch; a name, a
// scale and two lists make an assessing one, with its expectations and phrases. The area has no
// texts of its own, and WpiszPoziomyGalezi leaves it as soon as it sees sub-branches.
GalazTresci Polonistyczna()
{
    // Three of these four sub-branches have four phrases with Zgodnie twice, so the middle one, at
    // position 4 / 2 = 2, is the second Zgodnie; Kształcenie językowe has three and gives position
    // 1. Neighbouring literals join with nothing between them: a piece that ends inside a variant,
    // such as "zostaniesz ", has to keep its closing space. A comma lost between two expectations
    // would join them too and leave two texts for three levels, and the builder's at() would
    // throw.
    return { "Edukacja polonistyczna", Naturalna,
        {
            { "Słuchanie i mówienie", Naturalna,
                { "#M słucha wypowiedzi nauczyciela i kolegów, odpowiada na pytania i wypowiada się kilkoma "
                  "zdaniami na tematy bliskie dziecku.",
                    "#M słucha z uwagą dłuższych wypowiedzi, zadaje pytania i opowiada o swoich przeżyciach "
                    "w logicznej kolejności.",
                    "#M uczestniczy w rozmowie, uzasadnia swoje zdanie i wypowiada się kilkoma zdaniami, "
                    "poprawnie pod względem językowym." },
                {
                    { Powyzej,
                        "#M [wypowiada/wypowiada/wypowiadasz/wypowiadasz] się chętnie, pełnymi zdaniami, "
                        "bogatym słownictwem i z dbałością o poprawność" },
                    { Zgodnie,
                        "#M [słucha/słucha/słuchasz/słuchasz] uważnie poleceń i "
                        "[odpowiada/odpowiada/odpowiadasz/odpowiadasz] na pytania krótkimi zdaniami" },
                    { Zgodnie,
                        "Podczas rozmów w kręgu #M [dzieli/dzieli/dzielisz/dzielisz] się swoimi przeżyciami, "
                        "gdy [zostanie zachęcony/zostanie zachęcona/zostaniesz zachęcony/zostaniesz "
                        "zachęcona]" },
                    { Ponizej,
                        "#M rzadko [zabiera/zabiera/zabierasz/zabierasz] głos i "
                        "[wypowiada/wypowiada/wypowiadasz/wypowiadasz] się pojedynczymi słowami",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] częściej opowiadać o tym, co "
                        "[przeżył/przeżyła/przeżyłeś/przeżyłaś]" },
                } },
            { "Czytanie", Naturalna,
                { "#M czyta głośno krótkie, proste teksty i rozumie ich treść.",
                    "#M czyta płynnie teksty przeznaczone dla dzieci i wyszukuje w nich potrzebne "
                    "informacje.",
                    "#M czyta płynnie i wyraziście, ze zrozumieniem, także lektury i teksty informacyjne." },
                {
                    { Powyzej,
                        "#M [czyta/czyta/czytasz/czytasz] płynnie, wyraziście i ze zrozumieniem, także "
                        "dłuższe teksty" },
                    { Zgodnie,
                        "#M [czyta/czyta/czytasz/czytasz] poprawnie krótkie teksty i "
                        "[rozumie/rozumie/rozumiesz/rozumiesz] ich treść" },
                    { Zgodnie, "#M chętnie [sięga/sięga/sięgasz/sięgasz] po książki z biblioteki klasowej" },
                    { Ponizej, "#M [czyta/czyta/czytasz/czytasz] wolno, głoskując trudniejsze wyrazy",
                        "Codzienne głośne czytanie krótkich tekstów pomoże #C {ci} czytać płynniej" },
                } },
            { "Pisanie", Naturalna,
                { "#M pisze czytelnie litery i wyrazy, przepisuje krótkie zdania.",
                    "#M pisze z pamięci i ze słuchu krótkie zdania, układa kilkuzdaniową wypowiedź.",
                    "#M pisze poprawnie pod względem ortograficznym, redaguje opowiadanie, opis, list i "
                    "życzenia." },
                {
                    { Powyzej,
                        "#M [pisze/pisze/piszesz/piszesz] starannie i bezbłędnie, samodzielnie "
                        "[układa/układa/układasz/układasz] kilkuzdaniowe wypowiedzi" },
                    { Zgodnie,
                        "#M [przepisuje/przepisuje/przepisujesz/przepisujesz] tekst bez pomyłek i "
                        "[pisze/pisze/piszesz/piszesz] z pamięci krótkie zdania" },
                    { Zgodnie,
                        "[_/_/Twoje /Twoje ]pismo #D jest czytelne, choć litery nie zawsze mieszczą się w "
                        "liniaturze" },
                    { Ponizej,
                        "#M [popełnia/popełnia/popełniasz/popełniasz] wiele błędów przy przepisywaniu i "
                        "[potrzebuje/potrzebuje/potrzebujesz/potrzebujesz] więcej czasu na pisanie",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] codziennie ćwiczyć kształtne pisanie liter" },
                } },
            { "Kształcenie językowe", Naturalna,
                { "#M rozróżnia zdania, wyrazy, sylaby i głoski, stosuje wielką literę na początku zdania.",
                    "#M rozpoznaje rodzaje zdań i porządkuje wyrazy w kolejności alfabetycznej.",
                    "#M rozpoznaje rzeczowniki, czasowniki i przymiotniki, stosuje poznane zasady "
                    "ortografii." },
                {
                    { Powyzej,
                        "#M bezbłędnie [rozpoznaje/rozpoznaje/rozpoznajesz/rozpoznajesz] zdania, wyrazy, "
                        "sylaby i głoski oraz [zna/zna/znasz/znasz] kolejność liter w alfabecie" },
                    { Zgodnie,
                        "#M [dzieli/dzieli/dzielisz/dzielisz] wyrazy na sylaby i "
                        "[stosuje/stosuje/stosujesz/stosujesz] wielką literę na początku zdania" },
                    { Ponizej, "#M [myli/myli/mylisz/mylisz] jeszcze głoski i litery",
                        "[Warto, aby ćwiczył/Warto, aby ćwiczyła/Warto, abyś ćwiczył/Warto, abyś ćwiczyła] w "
                        "domu rozpoznawanie głosek w wyrazach" },
                } },
        } };
}

// Keep the three expectations in the order of the levels, here counting up to 20, then 100, then
// 1000. The builder picks them by the level's position alone, so swapped texts would give the
// first class the goals of the third. They are written without the "T:" that WpiszPoziomyGalezi
// puts in front.
GalazTresci Matematyczna()
{
    // Where the pupil is not the subject, the verb needs no variants: "Zadania tekstowe sprawiają
    // #C {ci}" keeps one verb form, with the placeholder where the sentence needs a dative and the
    // second-person pronoun in braces beside it. A recommendation may change its whole wording
    // between the persons, as "Niech w domu szuka" and "Poszukaj w domu" do, and still has to give
    // four variants in the usual order.
    return { "Edukacja matematyczna", Naturalna,
        {
            { "Liczby i działania", Naturalna,
                { "#M liczy w zakresie 20, dodaje i odejmuje, rozumie sens tych działań.",
                    "#M dodaje i odejmuje w zakresie 100, mnoży i dzieli w zakresie 30.",
                    "#M liczy w zakresie 1000, sprawnie mnoży i dzieli w zakresie tabliczki mnożenia." },
                {
                    { Powyzej,
                        "#M [liczy/liczy/liczysz/liczysz] sprawnie w pamięci i "
                        "[rozumie/rozumie/rozumiesz/rozumiesz] sens dodawania i odejmowania" },
                    { Zgodnie,
                        "#M [dodaje/dodaje/dodajesz/dodajesz] i [odejmuje/odejmuje/odejmujesz/odejmujesz] w "
                        "poznanym zakresie, czasem na konkretach" },
                    { Ponizej,
                        "#M [liczy/liczy/liczysz/liczysz] głównie na palcach i często się "
                        "[myli/myli/mylisz/mylisz]",
                        "Zabawy w liczenie przedmiotów w domu pomogą #C {ci} liczyć sprawniej" },
                } },
            { "Zadania tekstowe", Naturalna,
                { "#M rozwiązuje proste zadania tekstowe z pomocą konkretów i rysunku.",
                    "#M rozwiązuje zadania tekstowe i zapisuje ich rozwiązanie działaniem.",
                    "#M rozwiązuje zadania złożone, układa zadania do działań i sprawdza wynik." },
                {
                    { Powyzej,
                        "#M samodzielnie [rozwiązuje/rozwiązuje/rozwiązujesz/rozwiązujesz] zadania "
                        "tekstowe, także złożone, i [układa/układa/układasz/układasz] własne" },
                    { Zgodnie,
                        "#M [rozwiązuje/rozwiązuje/rozwiązujesz/rozwiązujesz] proste zadania tekstowe po "
                        "wspólnym omówieniu" },
                    { Ponizej, "Zadania tekstowe sprawiają #C {ci} jeszcze trudność",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] uważnie czytać treść zadania i rysować, o "
                        "czym ono mówi" },
                } },
            { "Geometria i miary", Naturalna,
                { "#M rozpoznaje koło, trójkąt, kwadrat i prostokąt, porównuje długości przedmiotów.",
                    "#M mierzy długość linijką, odczytuje pełne godziny na zegarze i waży przedmioty.",
                    "#M oblicza obwody figur, odczytuje godziny i minuty, posługuje się kalendarzem i "
                    "pieniędzmi." },
                {
                    { Powyzej,
                        "#M [rozpoznaje/rozpoznaje/rozpoznajesz/rozpoznajesz] figury geometryczne, "
                        "[mierzy/mierzy/mierzysz/mierzysz] długość linijką i "
                        "[odczytuje/odczytuje/odczytujesz/odczytujesz] godziny na zegarze" },
                    { Zgodnie,
                        "#M [rozpoznaje/rozpoznaje/rozpoznajesz/rozpoznajesz] podstawowe figury i z pomocą "
                        "[mierzy/mierzy/mierzysz/mierzysz] długość" },
                    { Ponizej,
                        "#M [myli/myli/mylisz/mylisz] nazwy figur i nie "
                        "[posługuje/posługuje/posługujesz/posługujesz] się jeszcze linijką",
                        "[Niech w domu szuka/Niech w domu szuka/Poszukaj w domu/Poszukaj w domu] kół, "
                        "trójkątów i prostokątów wśród codziennych przedmiotów" },
                } },
        } };
}

// A recommendation stands with the weakest phrase of each sub-branch here, as in the other areas.
// Wybor takes it in place of the phrase for a pupil who copes worst, so a new weakest row without
// one would give those pupils the bare phrase.
GalazTresci Spoleczna()
{
    // Adjectives take two variants, masculine and feminine, because they are the same for he and
    // you: [koleżeński/koleżeńska]. Verbs take four, [jest/jest/jesteś/jesteś], in the order he,
    // she, you to a boy, you to a girl. When he and she share a form it is still written twice, or
    // the second-person forms would slip into the wrong places.
    return { "Edukacja społeczna", Naturalna,
        {
            { "Relacje z innymi", Naturalna,
                { "#M bawi się i uczy zgodnie z innymi, zwraca się do kolegów i dorosłych z szacunkiem.",
                    "#M współpracuje w grupie, pomaga innym i rozwiązuje spory bez przemocy.",
                    "#M szanuje odmienność innych, potrafi przyjąć krytykę i przeprosić." },
                {
                    { Powyzej,
                        "#M [jest/jest/jesteś/jesteś] [koleżeński/koleżeńska] i [uczynny/uczynna], chętnie "
                        "[pomaga/pomaga/pomagasz/pomagasz] innym" },
                    { Zgodnie,
                        "#M zgodnie [współpracuje/współpracuje/współpracujesz/współpracujesz] z kolegami w "
                        "parze i w grupie" },
                    { Ponizej,
                        "#M [ma/ma/masz/masz] trudność z przyjęciem przegranej i "
                        "[bywa/bywa/bywasz/bywasz] [niecierpliwy/niecierpliwa] wobec innych",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] spokojnie czekać na swoją kolej i słuchać "
                        "zdania innych" },
                } },
            { "Zasady i obowiązki", Naturalna,
                { "#M przestrzega zasad ustalonych w klasie i wywiązuje się z drobnych obowiązków.",
                    "#M zna swoje prawa i obowiązki ucznia, pełni dyżury w klasie.",
                    "#M odpowiedzialnie wywiązuje się z zadań, dba o mienie szkoły i wspólne dobro." },
                {
                    { Powyzej,
                        "#M zawsze [przestrzega/przestrzega/przestrzegasz/przestrzegasz] ustalonych zasad i "
                        "sumiennie [wywiązuje/wywiązuje/wywiązujesz/wywiązujesz] się z obowiązków "
                        "dyżurnego" },
                    { Zgodnie,
                        "#M zwykle [pamięta/pamięta/pamiętasz/pamiętasz] o zasadach zachowania w klasie" },
                    { Ponizej,
                        "#M często [zapomina/zapomina/zapominasz/zapominasz] o ustalonych zasadach i "
                        "[wymaga/wymaga/wymagasz/wymagasz] przypominania",
                        "Pochwała za każdy dzień bez upomnienia pomoże #C {ci} pamiętać o zasadach" },
                } },
        } };
}

GalazTresci Przyrodnicza()
{
    // In the recommendation that begins with Zachęcamy the pronoun differs for he and she, while
    // present-tense verbs repeat one form there; past forms such as przeżył differ in all four.
    // The slash parts the variants, so a text inside brackets has to do without it otherwise. A
    // comma shared by all the variants stands outside, as after [wie/wie/wiesz/wiesz].
    return { "Edukacja przyrodnicza", Naturalna,
        {
            { "Środowisko przyrodnicze", Naturalna,
                { "#M rozpoznaje rośliny i zwierzęta najbliższej okolicy, obserwuje zmiany pór roku.",
                    "#M opisuje życie roślin i zwierząt w lesie, w parku i na łące, prowadzi proste "
                    "obserwacje.",
                    "#M wyjaśnia zależności w przyrodzie, rozpoznaje krajobrazy Polski i posługuje się "
                    "mapą." },
                {
                    { Powyzej,
                        "#M z zaciekawieniem [obserwuje/obserwuje/obserwujesz/obserwujesz] przyrodę, "
                        "[zna/zna/znasz/znasz] wiele roślin i zwierząt i "
                        "[wyjaśnia/wyjaśnia/wyjaśniasz/wyjaśniasz] zmiany pór roku" },
                    { Zgodnie,
                        "#M [rozpoznaje/rozpoznaje/rozpoznajesz/rozpoznajesz] pospolite rośliny i zwierzęta "
                        "najbliższej okolicy" },
                    { Ponizej, "#M [ma/ma/masz/masz] jeszcze niewielką wiedzę o otaczającej przyrodzie",
                        "[Zachęcamy go/Zachęcamy ją/Zachęcamy cię/Zachęcamy cię] do prowadzenia kalendarza "
                        "pogody" },
                } },
            { "Zdrowie i bezpieczeństwo", Naturalna,
                { "#M dba o higienę, zna numery alarmowe i zasady bezpiecznego przechodzenia przez jezdnię.",
                    "#M zdrowo się odżywia i bezpiecznie bawi się w domu, w szkole i na podwórku.",
                    "#M zna zasady udzielania pierwszej pomocy i bezpiecznie porusza się po drogach jako "
                    "pieszy." },
                {
                    { Powyzej,
                        "#M [wie/wie/wiesz/wiesz], jak dbać o zdrowie, i [zna/zna/znasz/znasz] numery "
                        "alarmowe oraz zasady bezpiecznego poruszania się po drodze" },
                    { Zgodnie,
                        "#M [zna/zna/znasz/znasz] podstawowe zasady bezpieczeństwa w szkole i na drodze" },
                    { Ponizej,
                        "#M nie zawsze [pamięta/pamięta/pamiętasz/pamiętasz] o bezpiecznym zachowaniu w "
                        "czasie "
                        "przerw",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] spokojnie poruszać się po korytarzu" },
                } },
        } };
}

// The area and both sub-branches name the five-degree scale separately, because DodajGalezie makes
// a context from each branch's own number. Changing the area to another scale means changing the
// rows below it too, and the points constants with them.
GalazTresci Plastyczna()
{
    // Działalność plastyczna has a phrase for each degree and Odbiór sztuki for three of the five:
    // 95, 66 and 20. The middle position depends on the count: with a Czesciowo row added before
    // Pomocy the second list would have four rows, 4 / 2 = 2 would point at 45 instead of 66, and
    // average pupils would drop a degree. In [_/_/Twoje /Twoje ]prace the space belongs to the
    // variant, since the next word touches the bracket.
    return { "Edukacja plastyczna", Pieciostopniowa,
        {
            { "Działalność plastyczna", Pieciostopniowa,
                { "#M wykonuje prace plastyczne na zadany temat, stosując poznane techniki.",
                    "#M wykonuje prace plastyczne różnymi technikami, dba o kompozycję i kolor.",
                    "#M projektuje i wykonuje prace plastyczne, samodzielnie dobiera technikę i materiały." },
                {
                    { Wspaniale,
                        "[_/_/Twoje /Twoje ]prace plastyczne #D są pomysłowe, staranne i bogate w "
                        "szczegóły" },
                    { BardzoDobrze,
                        "#M chętnie [rysuje/rysuje/rysujesz/rysujesz] i [maluje/maluje/malujesz/malujesz], "
                        "[stosuje/stosuje/stosujesz/stosujesz] różne techniki plastyczne" },
                    { Dobrze,
                        "#M [wykonuje/wykonuje/wykonujesz/wykonujesz] prace plastyczne zgodnie z tematem" },
                    { Czesciowo,
                        "#M [kończy/kończy/kończysz/kończysz] prace plastyczne z pomocą nauczyciela" },
                    { Pomocy,
                        "#M niechętnie [podejmuje/podejmuje/podejmujesz/podejmujesz] działania plastyczne i "
                        "[zostawia/zostawia/zostawiasz/zostawiasz] prace niedokończone",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] spokojnie doprowadzać każdą pracę do końca" },
                } },
            { "Odbiór sztuki", Pieciostopniowa,
                { "#M ogląda ilustracje i obrazy i mówi, co przedstawiają.",
                    "#M rozróżnia malarstwo, rzeźbę i architekturę, wypowiada się o oglądanych dziełach.",
                    "#M rozpoznaje wybrane dzieła polskich artystów i wie, czym zajmują się muzea." },
                {
                    { Wspaniale,
                        "#M z zainteresowaniem [ogląda/ogląda/oglądasz/oglądasz] dzieła sztuki i "
                        "[potrafi/potrafi/potrafisz/potrafisz] ciekawie o nich opowiedzieć" },
                    { Dobrze,
                        "#M [rozpoznaje/rozpoznaje/rozpoznajesz/rozpoznajesz] niektóre dziedziny sztuki: "
                        "malarstwo, rzeźbę i architekturę" },
                    { Pomocy,
                        "#M nie [interesuje/interesuje/interesujesz/interesujesz] się jeszcze oglądaniem "
                        "dzieł sztuki",
                        "Wspólna wizyta w muzeum może #B {cię} zaciekawić sztuką" },
                } },
        } };
}

// Phrases end without a full stop, while the expectations are whole sentences that have one. New
// rows should keep that split: the word lists hold joining pieces such as ", choć", which could
// not follow a stop.
GalazTresci Techniczna()
{
    // With five phrases Wybor reaches positions 0, 2 and 4, so the example pupils get the phrase
    // at 95, the one at 66 or the recommendation that goes with 20. The rows at 82 and 45 enrich
    // the schema but are not picked for the example group. In the second sub-branch, with three
    // phrases, no row is passed over.
    return { "Edukacja techniczna", Pieciostopniowa,
        {
            { "Prace techniczne", Pieciostopniowa,
                { "#M wykonuje proste prace z papieru i materiałów przyrodniczych według wzoru.",
                    "#M odmierza, tnie i łączy materiały, wykonuje model według instrukcji.",
                    "#M planuje kolejne etapy pracy, wykonuje działające modele i makiety." },
                {
                    { Wspaniale,
                        "#M [konstruuje/konstruuje/konstruujesz/konstruujesz] pomysłowe modele z różnych "
                        "materiałów i starannie [łączy/łączy/łączysz/łączysz] ich części" },
                    { BardzoDobrze,
                        "#M samodzielnie [wykonuje/wykonuje/wykonujesz/wykonujesz] pracę techniczną według "
                        "instrukcji" },
                    { Dobrze,
                        "#M [wykonuje/wykonuje/wykonujesz/wykonujesz] proste prace techniczne z niewielką "
                        "pomocą" },
                    { Czesciowo,
                        "#M [potrzebuje/potrzebuje/potrzebujesz/potrzebujesz] pomocy przy odmierzaniu i "
                        "cięciu materiałów" },
                    { Pomocy,
                        "#M nie [kończy/kończy/kończysz/kończysz] prac technicznych bez pomocy dorosłego",
                        "Wspólne majsterkowanie w domu pomoże #C {ci} nabrać wprawy" },
                } },
            { "Bezpieczna praca z narzędziami", Pieciostopniowa,
                { "#M utrzymuje porządek w miejscu pracy i bezpiecznie używa nożyczek.",
                    "#M bezpiecznie posługuje się prostymi narzędziami i sprząta po pracy.",
                    "#M zna zasady bezpiecznego używania narzędzi i urządzeń domowych." },
                {
                    { Wspaniale,
                        "#M zawsze [utrzymuje/utrzymuje/utrzymujesz/utrzymujesz] porządek w miejscu pracy i "
                        "bezpiecznie [posługuje/posługuje/posługujesz/posługujesz] się narzędziami" },
                    { Dobrze,
                        "#M zwykle [dba/dba/dbasz/dbasz] o porządek i bezpiecznie "
                        "[używa/używa/używasz/używasz] "
                        "nożyczek" },
                    { Pomocy,
                        "#M nie [przestrzega/przestrzega/przestrzegasz/przestrzegasz] zasad bezpiecznej "
                        "pracy z narzędziami",
                        "[Musi/Musi/Musisz/Musisz] pamiętać o zasadach bezpiecznego używania nożyczek i "
                        "kleju" },
                } },
        } };
}

// This area returns to the natural scale although its neighbours in the schema, Techniczna and
// Muzyczna, use the five-degree one. The points have to match: Dobrze, 66, would still fall in the
// middle degree here, but BardzoDobrze and Wspaniale would both land in the highest one and could
// not be told apart by degree.
GalazTresci Informatyczna()
{
    // Each level asks for more on the same subject, so a changed expectation should be read
    // against the other two. The phrases are not split by level: the same three are added to all
    // of them, and so they must not name a class or a range that fits one level alone.
    return { "Edukacja informatyczna", Naturalna,
        {
            { "Posługiwanie się komputerem", Naturalna,
                { "#M uruchamia wskazane programy, posługuje się myszką i klawiaturą.",
                    "#M tworzy proste rysunki i teksty w programach, zapisuje swoje prace.",
                    "#M korzysta z poznanych programów i bezpiecznie z internetu, przestrzegając ustalonych "
                    "zasad." },
                {
                    { Powyzej,
                        "#M sprawnie [obsługuje/obsługuje/obsługujesz/obsługujesz] komputer i tablet, "
                        "samodzielnie [uruchamia/uruchamia/uruchamiasz/uruchamiasz] programy i "
                        "[zapisuje/zapisuje/zapisujesz/zapisujesz] swoje prace" },
                    { Zgodnie,
                        "#M z niewielką pomocą [korzysta/korzysta/korzystasz/korzystasz] z komputera i "
                        "poznanych programów" },
                    { Ponizej,
                        "#M [potrzebuje/potrzebuje/potrzebujesz/potrzebujesz] stałej pomocy przy obsłudze "
                        "komputera",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] ćwiczyć posługiwanie się myszką i "
                        "klawiaturą" },
                } },
            { "Programowanie", Naturalna,
                { "#M układa w kolejności obrazki i polecenia w prostych grach.",
                    "#M programuje ruch postaci na ekranie za pomocą sekwencji poleceń.",
                    "#M tworzy proste programy z powtórzeniami i znajduje w nich błędy." },
                {
                    { Powyzej,
                        "#M samodzielnie [układa/układa/układasz/układasz] polecenia dla robota lub postaci "
                        "na ekranie i [znajduje/znajduje/znajdujesz/znajdujesz] błędy w swoich programach" },
                    { Zgodnie,
                        "#M [układa/układa/układasz/układasz] proste sekwencje poleceń w grach "
                        "edukacyjnych" },
                    { Ponizej, "#M [ma/ma/masz/masz] trudność z ułożeniem poleceń w odpowiedniej kolejności",
                        "Gry planszowe z układaniem drogi pomogą #C {ci} planować kolejne kroki" },
                } },
        } };
}

// Śpiew has four phrases, without a Czesciowo row, and position 4 / 2 = 2 is Dobrze; Muzykowanie
// has three, and position 3 / 2 = 1 is Dobrze as well. Average pupils therefore stay in the same
// degree in both.
GalazTresci Muzyczna()
{
    // The weakest row is found by its place, not by its points. In Muzykowanie it is worth 45, so
    // a pupil who copes worst gets the recommendation attached to that row, one degree higher than
    // in Śpiew, where the last row is worth 20.
    return { "Edukacja muzyczna", Pieciostopniowa,
        {
            { "Śpiew", Pieciostopniowa,
                { "#M śpiewa z pamięci piosenki z repertuaru klasy.",
                    "#M śpiewa piosenki z pamięci, z właściwą intonacją i dykcją.",
                    "#M śpiewa piosenki i hymn państwowy, zachowując właściwą postawę." },
                {
                    { Wspaniale,
                        "#M pięknie [śpiewa/śpiewa/śpiewasz/śpiewasz] piosenki z repertuaru klasy, czysto "
                        "i z pamięci" },
                    { BardzoDobrze,
                        "#M chętnie [śpiewa/śpiewa/śpiewasz/śpiewasz] w zespole i [zna/zna/znasz/znasz] "
                        "słowa "
                        "poznanych piosenek" },
                    { Dobrze, "#M [śpiewa/śpiewa/śpiewasz/śpiewasz] poznane piosenki razem z grupą" },
                    { Pomocy, "#M niechętnie [śpiewa/śpiewa/śpiewasz/śpiewasz] przy całej klasie",
                        "Śpiewanie w małej grupie doda #C {ci} odwagi" },
                } },
            { "Muzykowanie", Pieciostopniowa,
                { "#M odtwarza proste rytmy ruchem, klaskaniem i na instrumentach perkusyjnych.",
                    "#M gra na instrumentach perkusyjnych proste akompaniamenty.",
                    "#M gra proste melodie na instrumencie melodycznym i rozpoznaje znaki notacji "
                    "muzycznej." },
                {
                    { Wspaniale,
                        "#M [gra/gra/grasz/grasz] na instrumentach perkusyjnych proste rytmy i melodie" },
                    { Dobrze,
                        "#M [odtwarza/odtwarza/odtwarzasz/odtwarzasz] proste rytmy, klaszcząc i tupiąc" },
                    { Czesciowo, "#M [myli/myli/mylisz/mylisz] się przy powtarzaniu rytmów",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] uważnie słuchać i powtarzać rytmy za "
                        "nauczycielem" },
                } },
        } };
}

// The last area in the schema, so its sub-branches come last in the branch numbers used by
// RadzenieWGalezi. Adding, moving or removing a sub-branch in an earlier area shifts the numbers
// after it, and the example group's choices change with them even though its own table stays the
// same.
GalazTresci WychowanieFizyczne()
{
    // Sprawność ruchowa stops at 45, while Gry i zabawy zespołowe goes down to 20 and has no row
    // at 82 or 45. One sentence may hold several variant groups, as with biega, skacze and rzuca;
    // they all have to keep the same order, or the sentence would mix he and you. Forms such as
    // przestrzegając do not change with the person and need no brackets.
    return { "Wychowanie fizyczne", Pieciostopniowa,
        {
            { "Sprawność ruchowa", Pieciostopniowa,
                { "#M wykonuje ćwiczenia kształtujące sprawność: biegi, skoki, rzuty i ćwiczenia równowagi.",
                    "#M pokonuje tor przeszkód, wykonuje przewrót w przód i ćwiczenia z przyborami.",
                    "#M wykonuje ćwiczenia gimnastyczne i lekkoatletyczne, dba o prawidłową postawę." },
                {
                    { Wspaniale,
                        "#M [jest/jest/jesteś/jesteś] [sprawny/sprawna] ruchowo, szybko "
                        "[biega/biega/biegasz/biegasz], zwinnie [skacze/skacze/skaczesz/skaczesz] i celnie "
                        "[rzuca/rzuca/rzucasz/rzucasz]" },
                    { BardzoDobrze,
                        "#M chętnie i dokładnie [wykonuje/wykonuje/wykonujesz/wykonujesz] ćwiczenia "
                        "gimnastyczne" },
                    { Dobrze, "#M poprawnie [wykonuje/wykonuje/wykonujesz/wykonujesz] większość ćwiczeń" },
                    { Czesciowo,
                        "#M szybko się [męczy/męczy/męczysz/męczysz] i "
                        "[wykonuje/wykonuje/wykonujesz/wykonujesz] ćwiczenia niedokładnie",
                        "[Powinien/Powinna/Powinieneś/Powinnaś] codziennie bawić się ruchowo na świeżym "
                        "powietrzu" },
                } },
            { "Gry i zabawy zespołowe", Pieciostopniowa,
                { "#M uczestniczy w zabawach ruchowych, przestrzegając ich reguł.",
                    "#M uczestniczy w grach zespołowych i współpracuje z drużyną.",
                    "#M przestrzega zasad fair play, potrafi przyjąć zwycięstwo i porażkę." },
                {
                    { Wspaniale,
                        "#M [przestrzega/przestrzega/przestrzegasz/przestrzegasz] reguł gier zespołowych i "
                        "z godnością [przyjmuje/przyjmuje/przyjmujesz/przyjmujesz] porażkę" },
                    { Dobrze,
                        "#M chętnie [uczestniczy/uczestniczy/uczestniczysz/uczestniczysz] w grach i zabawach "
                        "ruchowych" },
                    { Pomocy,
                        "#M nie zawsze [akceptuje/akceptuje/akceptujesz/akceptujesz] zasady gry i "
                        "[wycofuje/wycofuje/wycofujesz/wycofujesz] się z zabaw zespołowych",
                        "Wspólne ustalanie reguł przed grą pomoże #C {ci} czuć się pewniej w drużynie" },
                } },
        } };
}

} // namespace

const TrescSchematu& TrescPrzykladowegoSchematu()
{
    // The values follow the field order of TrescSchematu. The degree list of the first scale is
    // empty because the builder takes that scale from the new schema; the second lists its degrees
    // lowest first, the opposite of the phrases. Three level names answer three expectations in
    // each sub-branch, so a fourth level needs a fourth text in all 21 of them. The four word
    // lists stay in the order of their kinds. The description names the number of levels and the
    // scale of each area, so it has to be changed together with them.
    static const TrescSchematu tresc {
        "Ocena opisowa w klasach I-III SP (Wrocław).schemat2",
        "Ocena opisowa w klasach I-III",
        "Zespół nauczycieli edukacji wczesnoszkolnej (przykład dołączony do programu)",
        "Przykładowy schemat oceny opisowej dla klas I-III szkoły podstawowej. Obejmuje wszystkie "
        "obszary edukacji wczesnoszkolnej, każdy z kilkoma działami, i trzy poziomy odniesienia: koniec "
        "klasy I, II i III. Działy edukacji polonistycznej, matematycznej, społecznej, przyrodniczej i "
        "informatycznej ocenia się w trójstopniowej skali naturalnej, pozostałe w skali "
        "pięciostopniowej. Schemat można dowolnie zmieniać i uzupełniać.",
        QDate(2025, 8, 28),
        { "Koniec klasy I", "Koniec klasy II", "Koniec klasy III" },
        {
            { "Trójstopniowa skala naturalna", {}, 0, 100 },
            { "Pięciostopniowa skala wspierająca",
                { "potrzebuje pomocy", "radzi sobie częściowo", "radzi sobie dobrze",
                    "radzi sobie bardzo dobrze", "radzi sobie wspaniale" },
                1, 5 },
        },
        { "uczeń", "ucznia", "uczniowi", "ucznia", "uczniem", "uczniu", "uczniu" },
        { "uczennica", "uczennicy", "uczennicy", "uczennicę", "uczennicą", "uczennicy", "uczennico" },
        {
            { ", a przy tym" },
            { ", choć" },
            { "z wyraźnym postępem", "równie dobrze jak dotąd" },
            { "jako jeden z pierwszych w klasie" },
        },
        { Polonistyczna(), Matematyczna(), Spoleczna(), Przyrodnicza(), Plastyczna(), Techniczna(),
            Informatyczna(), Muzyczna(), WychowanieFizyczne() },
    };
    // The object is static, so the reference stays valid after the call and later calls build
    // nothing.
    return tresc;
}

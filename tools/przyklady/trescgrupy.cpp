/*
 * Holds the example class as constant data: 22 first names with their cases, three birthplaces, 20
 * pupils and two assessments. TrescPrzykladowejGrupy assembles the tables once and returns a
 * reference to them. The pupils refer to names and places by position through the two enums, so an
 * enum and its table must change together. The order of the pupils matters as well, since the
 * builder takes the register number and the pattern of small ups and downs from it.
 */
#include "trescprzykladow.h"

namespace {

// Positions in the first-name table below.
enum Imie {
    // Zero-based: Jan is row 0 of Imiona(), Piotr 10 and Maria 21. A name put in the middle must
    // go to the same place in both lists, or the names after it take another row's forms without a
    // compile error. The enum is unscoped so that its values convert to the int fields of
    // UczenTresci; an enum class would need a cast in each row.
    Jan,
    Antoni,
    Szymon,
    Franciszek,
    Jakub,
    Aleksander,
    Filip,
    Mikolaj,
    Wojciech,
    Kacper,
    // Used only as a second name, like Maria below. Its row still needs all the forms, because a
    // second name gets a dictionary entry too.
    Piotr,
    // The feminine names begin here. The sex comes from the flag at the end of the name's row, not
    // from this position, and it sets the sex digit of the PESEL: even for these names, odd for
    // those above.
    Zuzanna,
    Julia,
    Maja,
    Hanna,
    Zofia,
    Laura,
    Oliwia,
    Alicja,
    Lena,
    Amelia,
    Maria
};
// Positions in the list of places written out in TrescPrzykladowejGrupy: 0 Wrocław, 1 Oleśnica, 2
// Trzebnica. The builder's at() throws for a number past the end, but a swapped order would go
// unnoticed.
enum Miejsce { Wroclaw, Olesnica, Trzebnica };

// Each row gives seven forms of the name, seven of its diminutive and true for a male name. The
// cases run nominative, genitive, dative, accusative, instrumental, locative, vocative, so Julia
// is followed by Julii, Julii, Julię, Julią, Julii, Julio. Equal forms are written out again,
// because the array is read by index: a row with six strings would compile and leave a null
// pointer in the vocative, and a form left out in the middle would move the later ones one case
// up.
std::vector<ImieTresci> Imiona()
{
    return {
        { { "Jan", "Jana", "Janowi", "Jana", "Janem", "Janie", "Janie" },
            { "Janek", "Janka", "Jankowi", "Janka", "Jankiem", "Janku", "Janku" }, true },
        { { "Antoni", "Antoniego", "Antoniemu", "Antoniego", "Antonim", "Antonim", "Antoni" },
            { "Antek", "Antka", "Antkowi", "Antka", "Antkiem", "Antku", "Antku" }, true },
        { { "Szymon", "Szymona", "Szymonowi", "Szymona", "Szymonem", "Szymonie", "Szymonie" },
            { "Szymek", "Szymka", "Szymkowi", "Szymka", "Szymkiem", "Szymku", "Szymku" }, true },
        { { "Franciszek", "Franciszka", "Franciszkowi", "Franciszka", "Franciszkiem", "Franciszku",
              "Franciszku" },
            { "Franek", "Franka", "Frankowi", "Franka", "Frankiem", "Franku", "Franku" }, true },
        { { "Jakub", "Jakuba", "Jakubowi", "Jakuba", "Jakubem", "Jakubie", "Jakubie" },
            { "Kuba", "Kuby", "Kubie", "Kubę", "Kubą", "Kubie", "Kubo" }, true },
        { { "Aleksander", "Aleksandra", "Aleksandrowi", "Aleksandra", "Aleksandrem", "Aleksandrze",
              "Aleksandrze" },
            { "Olek", "Olka", "Olkowi", "Olka", "Olkiem", "Olku", "Olku" }, true },
        { { "Filip", "Filipa", "Filipowi", "Filipa", "Filipem", "Filipie", "Filipie" },
            { "Filipek", "Filipka", "Filipkowi", "Filipka", "Filipkiem", "Filipku", "Filipku" }, true },
        { { "Mikołaj", "Mikołaja", "Mikołajowi", "Mikołaja", "Mikołajem", "Mikołaju", "Mikołaju" },
            { "Mikołajek", "Mikołajka", "Mikołajkowi", "Mikołajka", "Mikołajkiem", "Mikołajku", "Mikołajku" },
            true },
        { { "Wojciech", "Wojciecha", "Wojciechowi", "Wojciecha", "Wojciechem", "Wojciechu", "Wojciechu" },
            { "Wojtek", "Wojtka", "Wojtkowi", "Wojtka", "Wojtkiem", "Wojtku", "Wojtku" }, true },
        { { "Kacper", "Kacpra", "Kacprowi", "Kacpra", "Kacprem", "Kacprze", "Kacprze" },
            { "Kacperek", "Kacperka", "Kacperkowi", "Kacperka", "Kacperkiem", "Kacperku", "Kacperku" },
            true },
        { { "Piotr", "Piotra", "Piotrowi", "Piotra", "Piotrem", "Piotrze", "Piotrze" },
            { "Piotruś", "Piotrusia", "Piotrusiowi", "Piotrusia", "Piotrusiem", "Piotrusiu", "Piotrusiu" },
            true },
        { { "Zuzanna", "Zuzanny", "Zuzannie", "Zuzannę", "Zuzanną", "Zuzannie", "Zuzanno" },
            { "Zuzia", "Zuzi", "Zuzi", "Zuzię", "Zuzią", "Zuzi", "Zuziu" }, false },
        { { "Julia", "Julii", "Julii", "Julię", "Julią", "Julii", "Julio" },
            { "Julka", "Julki", "Julce", "Julkę", "Julką", "Julce", "Julko" }, false },
        { { "Maja", "Mai", "Mai", "Maję", "Mają", "Mai", "Maju" },
            { "Majka", "Majki", "Majce", "Majkę", "Majką", "Majce", "Majko" }, false },
        { { "Hanna", "Hanny", "Hannie", "Hannę", "Hanną", "Hannie", "Hanno" },
            { "Hania", "Hani", "Hani", "Hanię", "Hanią", "Hani", "Haniu" }, false },
        { { "Zofia", "Zofii", "Zofii", "Zofię", "Zofią", "Zofii", "Zofio" },
            { "Zosia", "Zosi", "Zosi", "Zosię", "Zosią", "Zosi", "Zosiu" }, false },
        { { "Laura", "Laury", "Laurze", "Laurę", "Laurą", "Laurze", "Lauro" },
            { "Laurka", "Laurki", "Laurce", "Laurkę", "Laurką", "Laurce", "Laurko" }, false },
        { { "Oliwia", "Oliwii", "Oliwii", "Oliwię", "Oliwią", "Oliwii", "Oliwio" },
            { "Oliwka", "Oliwki", "Oliwce", "Oliwkę", "Oliwką", "Oliwce", "Oliwko" }, false },
        { { "Alicja", "Alicji", "Alicji", "Alicję", "Alicją", "Alicji", "Alicjo" },
            { "Ala", "Ali", "Ali", "Alę", "Alą", "Ali", "Alu" }, false },
        { { "Lena", "Leny", "Lenie", "Lenę", "Leną", "Lenie", "Leno" },
            { "Lenka", "Lenki", "Lence", "Lenkę", "Lenką", "Lence", "Lenko" }, false },
        { { "Amelia", "Amelii", "Amelii", "Amelię", "Amelią", "Amelii", "Amelio" },
            { "Amelka", "Amelki", "Amelce", "Amelkę", "Amelką", "Amelce", "Amelko" }, false },
        { { "Maria", "Marii", "Marii", "Marię", "Marią", "Marii", "Mario" },
            { "Marysia", "Marysi", "Marysi", "Marysię", "Marysią", "Marysi", "Marysiu" }, false },
    };
}

// The pupils are made up: no name, date or number belongs to a real child.
std::vector<UczenTresci> Uczniowie()
{
    // A row reads: first name, second name or -1, seven cases of the surname, birth date, place,
    // series, coping, note, comment. The last two may be left off and are then empty; a comment
    // without a note needs "" before it. Women's surnames such as Nowak do not decline, so the
    // same form stands seven times. A series of 82 becomes 082 in the PESEL. In the comments a
    // group of two variants chooses by sex, and one of four gives he, she, then the masculine and
    // feminine you.
    return {
        { Jan, Piotr,
            { "Borowski", "Borowskiego", "Borowskiemu", "Borowskiego", "Borowskim", "Borowskim", "Borowski" },
            QDate(2018, 3, 14), Wroclaw, 123, 0, "",
            "#M [jest/jest/jesteś/jesteś] [ciekawy/ciekawa] świata i chętnie "
            "[dzieli/dzieli/dzielisz/dzielisz] się swoją wiedzą z kolegami" },
        { Zuzanna, -1,
            { "Czarnecka", "Czarneckiej", "Czarneckiej", "Czarnecką", "Czarnecką", "Czarneckiej",
                "Czarnecka" },
            QDate(2018, 7, 2), Wroclaw, 456, 1, "",
            "#M [jest/jest/jesteś/jesteś] [pogodny/pogodna] i [lubiany/lubiana] w klasie, a na zajęciach "
            "[pracuje/pracuje/pracujesz/pracujesz] coraz bardziej samodzielnie" },
        { Antoni, -1, { "Dąbek", "Dąbka", "Dąbkowi", "Dąbka", "Dąbkiem", "Dąbku", "Dąbku" },
            QDate(2018, 1, 25), Olesnica, 82, 2, "Korzysta z zajęć korekcyjno-kompensacyjnych we wtorki.",
            "#M [robi/robi/robisz/robisz] postępy dzięki systematycznej pracy w domu i w szkole. W klasie "
            "drugiej warto nadal codziennie czytać i ćwiczyć liczenie" },
        { Julia, Maria,
            { "Gajewska", "Gajewskiej", "Gajewskiej", "Gajewską", "Gajewską", "Gajewskiej", "Gajewska" },
            QDate(2018, 11, 9), Wroclaw, 317, 0 },
        { Szymon, -1,
            { "Jasiński", "Jasińskiego", "Jasińskiemu", "Jasińskiego", "Jasińskim", "Jasińskim", "Jasiński" },
            QDate(2018, 5, 30), Trzebnica, 905, 1 },
        { Maja, -1,
            { "Kalinowska", "Kalinowskiej", "Kalinowskiej", "Kalinowską", "Kalinowską", "Kalinowskiej",
                "Kalinowska" },
            QDate(2018, 2, 17), Wroclaw, 240, 1 },
        { Franciszek, -1,
            { "Kowalczyk", "Kowalczyka", "Kowalczykowi", "Kowalczyka", "Kowalczykiem", "Kowalczyku",
                "Kowalczyku" },
            QDate(2018, 9, 21), Wroclaw, 671, 1 },
        { Hanna, -1,
            { "Krajewska", "Krajewskiej", "Krajewskiej", "Krajewską", "Krajewską", "Krajewskiej",
                "Krajewska" },
            QDate(2018, 4, 3), Olesnica, 58, 0, "Reprezentuje klasę w szkolnym konkursie recytatorskim.",
            "#M wzorowo [reprezentował/reprezentowała/reprezentowałeś/reprezentowałaś] klasę w szkolnym "
            "konkursie recytatorskim" },
        { Jakub, -1, { "Lis", "Lisa", "Lisowi", "Lisa", "Lisem", "Lisie", "Lisie" }, QDate(2018, 12, 12),
            Wroclaw, 733, 2 },
        { Zofia, -1,
            { "Majewska", "Majewskiej", "Majewskiej", "Majewską", "Majewską", "Majewskiej", "Majewska" },
            QDate(2018, 6, 8), Wroclaw, 412, 1 },
        { Aleksander, -1,
            { "Nowicki", "Nowickiego", "Nowickiemu", "Nowickiego", "Nowickim", "Nowickim", "Nowicki" },
            QDate(2018, 8, 19), Trzebnica, 298, 0 },
        { Laura, -1, { "Nowak", "Nowak", "Nowak", "Nowak", "Nowak", "Nowak", "Nowak" }, QDate(2018, 10, 27),
            Wroclaw, 567, 1 },
        { Filip, -1,
            { "Olszewski", "Olszewskiego", "Olszewskiemu", "Olszewskiego", "Olszewskim", "Olszewskim",
                "Olszewski" },
            QDate(2018, 3, 1), Wroclaw, 149, 1 },
        { Oliwia, -1, { "Pawlak", "Pawlak", "Pawlak", "Pawlak", "Pawlak", "Pawlak", "Pawlak" },
            QDate(2018, 1, 6), Olesnica, 880, 2, "",
            "#M [czyta/czyta/czytasz/czytasz] coraz chętniej; w wakacje warto codziennie czytać krótkie "
            "książeczki" },
        { Mikolaj, -1, { "Sikora", "Sikory", "Sikorze", "Sikorę", "Sikorą", "Sikorze", "Sikoro" },
            QDate(2018, 7, 23), Wroclaw, 36, 1 },
        { Alicja, -1, { "Sobczak", "Sobczak", "Sobczak", "Sobczak", "Sobczak", "Sobczak", "Sobczak" },
            QDate(2018, 5, 11), Wroclaw, 704, 0 },
        { Wojciech, -1, { "Urban", "Urbana", "Urbanowi", "Urbana", "Urbanem", "Urbanie", "Urbanie" },
            QDate(2018, 11, 29), Trzebnica, 351, 1 },
        { Lena, -1,
            { "Wróblewska", "Wróblewskiej", "Wróblewskiej", "Wróblewską", "Wróblewską", "Wróblewskiej",
                "Wróblewska" },
            QDate(2018, 2, 4), Wroclaw, 622, 1 },
        { Kacper, -1, { "Zając", "Zająca", "Zającowi", "Zająca", "Zającem", "Zającu", "Zającu" },
            QDate(2018, 9, 15), Wroclaw, 187, 2, "",
            "#M [potrzebuje/potrzebuje/potrzebujesz/potrzebujesz] jeszcze wsparcia w czytaniu i pisaniu, ale "
            "[pracuje/pracuje/pracujesz/pracujesz] z coraz większym zaangażowaniem" },
        { Amelia, -1,
            { "Zielińska", "Zielińskiej", "Zielińskiej", "Zielińską", "Zielińską", "Zielińskiej",
                "Zielińska" },
            QDate(2018, 12, 31), Olesnica, 945, 0 },
    };
}

} // namespace

const TrescGrupy& TrescPrzykladowejGrupy()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values follow the field order of TrescGrupy, and the three places follow enum
    // Miejsce. Both assessments are at level 0. The first adds 1 to each pupil's coping and the
    // last adds 0: pupils at 0, 1 and 2 enter the first as 1, 2 and 3, and the 3 is cut back to 2.
    // The last row also receives the year's comments, so an assessment put after it would take
    // them over.
    static const TrescGrupy tresc {
        "Klasa 1a (przykład).grupa2",
        "Klasa 1a",
        "Anna Przykładowa",
        0, // the first name
        QDate(2025, 9, 1),
        "Karta zapisu dziecka do szkoły",
        "Zebranie z rodzicami: 14 stycznia i 10 czerwca.\n"
        "Wycieczka do ogrodu botanicznego w maju; zgody rodziców zebrane.\n"
        "Dyżury w klasie zmieniają się co tydzień, w kolejności listy.",
        Imiona(),
        { { "Wrocław", "Wrocławiu", "dolnośląskie" }, { "Oleśnica", "Oleśnicy", "dolnośląskie" },
            { "Trzebnica", "Trzebnicy", "dolnośląskie" } },
        Uczniowie(),
        {
            { 0, "Ocena śródroczna, styczeń 2026", 1 },
            { 0, "Ocena roczna, czerwiec 2026", 0 },
        },
        QDate(2026, 6, 19),
    };
    return tresc;
}

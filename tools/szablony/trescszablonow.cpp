/*
 * Lays out two forms of two A4 pages each as plain data: fixed texts, one-line fields, paragraphs
 * and frames at millimetre positions. Helpers return or append the blocks that both forms share,
 * and the two form functions place them and add what differs. Heights are fixed numbers chosen
 * block by block, so a block that grows needs the ones below it moved by hand. The tables keep
 * bare character pointers, so every text must outlive them, as string literals do.
 */
#include "trescszablonow.h"

#include "documents/szablony/typypol.h"

namespace {

using TypyPol::AdresSzkoly;
using TypyPol::DataWydania;
using TypyPol::Klasa;
using TypyPol::Miejscowosc;
using TypyPol::NazwaSzkoly;
using TypyPol::NumerSzkoly;
using TypyPol::RokSzkolny;
// Typed for each pupil.
constexpr int DecyzjaRady = 3;
// Only the sheet uses this code and the one above; the certificate has neither field.
constexpr int Uwagi = 6;

constexpr double Lewo = 20; // the left margin of the texts
constexpr double Szerokosc = 170; // between the margins
constexpr double Polowa = 80; // one of two fields side by side
// The left field ends at 20 + 80 = 100, which leaves a gap of 10, and the right one ends at 110 +
// 80 = 190, level with a full-width field (20 + 170).
constexpr double Prawa = 110; // where the right one starts

// Ends at 200 across and 287 down, so it stays 10 mm from each edge of an A4 page. The last number
// is in pixels, not millimetres.
const RamkaTresci Obramowanie { 10, 10, 190, 277, 2 };

// The letters of printed school forms in the metrics of Arial, in a font
// the install brings (scripts/pakiety.sh): the field properties show it and
// a text measures on screen as it prints.
constexpr const char* CzcionkaDrukow = "Liberation Sans";

void Dolacz(std::vector<WierszTresci>& cel, const std::vector<WierszTresci>& wiersze)
{
    // The source must not be the target itself, since inserting a vector's own range into it is
    // undefined.
    cel.insert(cel.end(), wiersze.begin(), wiersze.end());
}

// The school: its name and number, then its address.
std::vector<WierszTresci> WierszeSzkoly(double t)
{
    // The name ends at 150 and the number runs from 155 to 190, the right margin.
    return {
        { NazwaSzkoly, "nazwa szkoły", Lewo, t, 130, 12, "B" },
        { NumerSzkoly, "numer szkoły", 155, t, 35, 12, "B" },
        { AdresSzkoly, "adres szkoły", Lewo, t + 14, Szerokosc },
    };
}

// The pupil: names, birth date and place, province, PESEL.
std::vector<WierszTresci> WierszeUcznia(double t)
{
    using namespace TypyPol;
    // Three rows 14 mm apart; both forms put their next row at t + 42, keeping the same step.
    return {
        { ImionaNazwisko, "imię (imiona) i nazwisko", Lewo, t, Szerokosc, 14, "B" },
        { DataUrodzenia, "data urodzenia", Lewo, t + 14, Polowa },
        { MiejsceUrodzenia, "miejsce urodzenia", Prawa, t + 14, Polowa },
        { Wojewodztwo, "województwo", Lewo, t + 28, Polowa },
        { Pesel, "numer PESEL", Prawa, t + 28, Polowa },
    };
}

// Place and date of issue, then the signatures with the stamp between them.
void Zakonczenie(StronaTresci& strona, double t)
{
    Dolacz(strona.wiersze,
        { { Miejscowosc, "miejscowość", Lewo, t, Polowa }, { DataWydania, "data", Prawa, t, Polowa } });
    // With t = 240 the signature lines lie at 272 and their captions at 275.5, inside the page
    // border that ends at 287.
    const double podpisy = t + 32;
    // Spans 85 to 125, between the signature lines that end at 75 and start at 135.
    strona.ramki.push_back({ 85, t + 10, 40, 25 });
    strona.ramki.push_back({ Lewo, podpisy, 55, WysokoscKreski });
    strona.ramki.push_back({ 135, podpisy, 55, WysokoscKreski });
    strona.napisy.push_back({ "pieczęć szkoły", 85, t + 33, 40, 7, "I", "center" });
    strona.napisy.push_back({ "podpis wychowawcy klasy", Lewo, podpisy + 3.5, 55, 7, "I", "center" });
    strona.napisy.push_back({ "podpis dyrektora szkoły", 135, podpisy + 3.5, 55, 7, "I", "center" });
}

// The descriptive assessment of the compulsory classes, religion or ethics
// and the additional classes, from the page's top.
void OcenyZajec(StronaTresci& strona, double wysokoscObowiazkowych)
{
    using namespace TypyPol;
    const double t = 25;
    strona.akapity.push_back({ ZajeciaObowiazkowe, "Ocena klasyfikacyjna z obowiązkowych zajęć edukacyjnych",
        Lewo, t, Szerokosc, wysokoscObowiazkowych });
    // For a height of 130 this gives 25 + 130 + 14 = 169. The 14 must also cover the drop from the
    // heading's baseline to the top of its field.
    const double religia = t + wysokoscObowiazkowych + 14;
    strona.napisy.push_back({ "Religia / etyka:", Lewo, religia, 40, 10, "B" });
    // Starts where the label's box ends, 20 + 40, and shares its baseline, so both read as one
    // line.
    strona.wiersze.push_back({ PierwszyPrzedmiot + 1, "ocena z religii lub etyki", 60, religia, 60 });
    strona.akapity.push_back({ ZajeciaDodatkowe, "Zajęcia dodatkowe", Lewo, religia + 14, Szerokosc, 30 });
}

TrescSzablonu Swiadectwo()
{
    using namespace TypyPol;
    // The empty braces stand for texts, rows and paragraphs, so that the border lands in the
    // frames, the last member.
    StronaTresci pierwsza { "Strona 1", {}, {}, {}, { Obramowanie } };
    pierwsza.napisy = {
        { "Rzeczpospolita Polska", Lewo, 24, Szerokosc, 12, "B", "center" },
        { "ŚWIADECTWO", Lewo, 86, Szerokosc, 26, "B", "center" },
        { "ukończenia klasy", Lewo, 97, 95, 14, "", "right" },
        { "szkoły podstawowej", Lewo, 109, Szerokosc, 14, "", "center" },
    };
    // Assignment replaces the whole list, so it has to come before the appends below.
    pierwsza.wiersze = WierszeSzkoly(40);
    // Continues the title line: the text before it is right-aligned to end at 115, and the class
    // follows at 117 on the same baseline.
    pierwsza.wiersze.push_back({ Klasa, "klasa", 117, 97, 25, 14, "B" });
    Dolacz(pierwsza.wiersze, WierszeUcznia(124));
    Dolacz(pierwsza.wiersze,
        { { NumerSwiadectwa, "numer w księdze uczniów", Lewo, 166, Polowa },
            { RokSzkolny, "rok szkolny", Prawa, 166, Polowa } });
    pierwsza.akapity = {
        { Zachowanie, "Ocena klasyfikacyjna zachowania", Lewo, 185, Szerokosc, 40 },
        { Osiagniecia, "Szczególne osiągnięcia", Lewo, 240, Szerokosc, 30 },
    };
    StronaTresci druga { "Strona 2", {}, {}, {}, { Obramowanie } };
    OcenyZajec(druga, 130);
    Zakonczenie(druga, 240);
    // The symbol's slash becomes a hyphen in the file name, where a slash would separate folders.
    return { "Szablony", "MENiS-I-1-2.szablon", "MENiS-I/1-2",
        { "ośmioletnia szkoła podstawowa", "szkoła podstawowa", "ogólna", "świadectwo ukończenia klasy",
            "I-III" },
        "Wydruk na czystym papierze", CzcionkaDrukow, { pierwsza, druga } };
}

TrescSzablonu Arkusz()
{
    using namespace TypyPol;
    StronaTresci pierwsza { "Strona 1", {}, {}, {}, { Obramowanie } };
    pierwsza.napisy = {
        { "ARKUSZ OCEN", Lewo, 28, Szerokosc, 22, "B", "center" },
        { "ucznia klas I-III szkoły podstawowej", Lewo, 37, Szerokosc, 12, "", "center" },
        { "Dane ucznia", Lewo, 92, Szerokosc, 11, "B" },
    };
    pierwsza.wiersze = WierszeSzkoly(52);
    Dolacz(pierwsza.wiersze,
        { { NumerSwiadectwa, "numer w księdze uczniów", Lewo, 80, Polowa },
            { RokSzkolny, "rok szkolny", Prawa, 80, Polowa } });
    Dolacz(pierwsza.wiersze, WierszeUcznia(104));
    pierwsza.wiersze.push_back({ Klasa, "klasa", Lewo, 146, Polowa });
    pierwsza.akapity = {
        { Zachowanie, "Ocena klasyfikacyjna zachowania", Lewo, 162, Szerokosc, 40 },
        { Osiagniecia, "Szczególne osiągnięcia", Lewo, 216, Szerokosc, 22 },
        { Uwagi, "Uwagi", Lewo, 252, Szerokosc, 22 },
    };
    StronaTresci druga { "Strona 2", {}, {}, {}, { Obramowanie } };
    OcenyZajec(druga, 120);
    // Sits between the additional classes, whose heading is at 173 here, and the closing block at
    // 240; the shorter paragraph of 120 makes room for it.
    druga.wiersze.push_back({ DecyzjaRady, "decyzja rady pedagogicznej", Lewo, 226, Szerokosc });
    Zakonczenie(druga, 240);
    return { "SzablonyA", "Arkusz-I-1-3.szablon", "Arkusz-I/1-3",
        { "ośmioletnia szkoła podstawowa", "szkoła podstawowa", "ogólna", "arkusz ocen", "I-III" },
        "Wydruk na czystym papierze", CzcionkaDrukow, { pierwsza, druga } };
}

} // namespace

const std::vector<TrescSzablonu>& TresciSzablonow()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<TrescSzablonu> tresci { Swiadectwo(), Arkusz() };
    return tresci;
}

#pragma once
// What the example schema and the example group say, kept apart from the
// code that builds them, so that a teacher can read and correct the texts
// without reading the building. Texts are UTF-8; phrase templates use the
// expander's markup (case placeholders, variant groups, "_").

#include <QDate>
#include <utility>
#include <vector>

struct WyrazenieTresci {
    int punkty; // percent of the branch's scale
    const char* szablon;
    const char* zalecenie = ""; // for the assessed (T1)
};

// A branch: with sub-branches it sums them up at every level, without them
// it assesses on its scale with its expectations and phrases.
struct GalazTresci {
    // An assessing branch, with its expectations at each level.
    GalazTresci(const char* nazwa, int skala, std::vector<const char*> oczekiwania,
        std::vector<WyrazenieTresci> wyrazenia)
        : nazwa(nazwa)
        , skala(skala)
        , oczekiwania(std::move(oczekiwania))
        , wyrazenia(std::move(wyrazenia))
    {
    }
    // A summary branch.
    GalazTresci(const char* nazwa, int skala, std::vector<GalazTresci> podgalezie)
        : nazwa(nazwa)
        , skala(skala)
        , podgalezie(std::move(podgalezie))
    {
    }

    const char* nazwa;
    int skala; // position among TrescSchematu::skale
    std::vector<const char*> oczekiwania; // one per level, in the order of the levels
    std::vector<WyrazenieTresci> wyrazenia;
    std::vector<GalazTresci> podgalezie;
};

struct SkalaTresci {
    const char* nazwa;
    std::vector<const char*> stopnie; // lowest first
    int pdol;
    int pgora;
};

struct TrescSchematu {
    const char* nazwaPliku; // with its extension
    const char* nazwaKorzenia;
    const char* autorzy;
    const char* opis;
    QDate data; // of creation and of the last save
    std::vector<const char*> poziomy;
    // The first scale is the one a new schema has; the others are added.
    std::vector<SkalaTresci> skale;
    const char* on[7]; // the general designation, nominative to vocative
    const char* ona[7];
    // Entries added to the word lists, in the order of their kinds.
    std::vector<const char*> slowa[4];
    std::vector<GalazTresci> galezie;
};

struct ImieTresci {
    const char* formy[7];
    const char* zdrobnienia[7];
    bool meskie;
};

struct UczenTresci {
    int imie; // position among TrescGrupy::imiona
    int drugieImie; // -1 none
    const char* nazwisko[7];
    QDate urodzony;
    int miejsce; // position among TrescGrupy::miejsca
    int seria; // the three digits of a PESEL after the date
    // How the pupil copes, 0 best to 2 weakest; the choices follow it.
    int radzenie;
    const char* notatka = "";
    // The teacher's comment on the whole year, in the last assessment.
    const char* uwagi = "";
};

struct MiejsceTresci {
    const char* mianownik; // what a certificate's birthplace field shows
    const char* miejscownik;
    const char* wojewodztwo;
};

struct OcenaTresci {
    int poziom; // position among TrescSchematu::poziomy
    const char* opis;
    // Added to every pupil's way of coping: the first assessment finds the
    // pupils a little less sure than the last.
    int przesuniecie;
};

struct TrescGrupy {
    const char* nazwaPliku;
    const char* nazwa;
    const char* oceniajacy;
    int formaOkreslenia;
    QDate dataWpisu; // when the pupils were entered
    const char* zrodlo; // where their personal data came from
    const char* notatki;
    std::vector<ImieTresci> imiona;
    std::vector<MiejsceTresci> miejsca;
    std::vector<UczenTresci> uczniowie;
    std::vector<OcenaTresci> oceny;
    QDate dataRaportu;
};

const TrescSchematu& TrescPrzykladowegoSchematu();
const TrescGrupy& TrescPrzykladowejGrupy();

#pragma once
// The templates a certificate or sheet can be made from: the program's two
// template folders, the descriptive attributes every template carries on
// its DOCUMENT (school system, school type, pupils' category, kind, grades),
// the rows of the template list and their order, and the one-line
// description the new report dialog shows of a template.

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

inline constexpr int LiczbaAtrybutowSzablonu = 5;
using AtrybutySzablonu = std::array<QString, LiczbaAtrybutowSzablonu>;

// The folder of certificate templates ("Szablony") or of sheet templates
// ("SzablonyA") in the program's common data folder, with a trailing "/".
QString KatalogSzablonow(bool swiadectwa);

// p1 to p5 of the template file's DOCUMENT, when the file opens as a
// template container, is valid as a template and its DOCUMENT has all nine
// attributes; nothing otherwise. Shows no message.
std::optional<AtrybutySzablonu> CzytajAtrybutySzablonu(const QString& sciezka);

// A template's name: its file name without ".szablon" when the file
// exists, else empty.
QString NazwaSzablonu(const QString& sciezka);
// The name followed by the attributes in brackets, or the name alone when
// they can't be read; empty for an empty path.
QString OpisSzablonu(const QString& sciezka);

struct WierszSzablonu {
    QString symbol; // the file name without ".szablon"
    AtrybutySzablonu atrybuty; // empty when the file can't be read
};
// One row for every "*.szablon" file of the folder, in no order;
// `postep` (may be empty) hears the percentage before each file.
QList<WierszSzablonu> WierszeSzablonow(const QString& katalog, const std::function<void(int)>& postep);

// Column 0 is the symbol, columns 1 to 5 the attributes.
inline constexpr int KolumnaSymbolu = 0;
struct PorzadekSzablonow {
    int kolumna = KolumnaSymbolu;
    bool rosnaco = true;
    // A click on a column header: the same column turns the direction
    // round, another one keeps it.
    void Wybierz(int nowa);
};
// Polish rules, letter case counted; on a column other than the symbol, the
// symbol decides between equal texts, in the same direction.
int PorownajSzablony(const WierszSzablonu& a, const WierszSzablonu& b, const PorzadekSzablonow& porzadek);
void SortujSzablony(QList<WierszSzablonu>& wiersze, const PorzadekSzablonow& porzadek);

// The type string of a certificate (kind 4) or a sheet (kind 5) made from
// the template: the kind, the template's file name without folder and
// extension ("|" in it becoming "_"), and the moment, each followed by "|".
QString TypRaportuDokumentu(bool swiadectwo, const QString& sciezkaSzablonu, const QString& dataICzas);

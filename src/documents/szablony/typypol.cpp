/*
 * Holds the rules tied to the type codes of data fields and converts the branch assignment between
 * its stored text and a list of codes. The predicates and the pairing work on the bare number, so
 * a new type has to be entered in each rule that should cover it. The assignment takes two steps:
 * a field type becomes a small code, and the codes become a text with bars; reading goes the
 * opposite way.
 */
#include "documents/szablony/typypol.h"

#include "core/wspolne/liczby.h"

#include <QHash>
#include <QStringList>

namespace {

const QHash<int, QString>& Nazwy()
{
    // Built once, at the first call, and then shared by reference; the lambda lets the subjects be
    // added before the table becomes const.
    static const QHash<int, QString> nazwy = [] {
        QHash<int, QString> n {
            { 10, QStringLiteral("Imiona i nazwisko") },
            { 11, QStringLiteral("Końcówka rodzajowa (y/a)") },
            { 12, QStringLiteral("Dzień i miesiąc urodzenia") },
            { 13, QStringLiteral("Rok urodzenia (rrrr)") },
            { 14, QStringLiteral("Urodzon[a/y] w[e]") },
            { 15, QStringLiteral("Woj. urodzenia") },
            { 16, QStringLiteral("Końcówka rodzajowa (-/a)") },
            { 17, QStringLiteral("Numer świadectwa") },
            { 18, QStringLiteral("Promocja (-/nie)") },
            { 19, QStringLiteral("Promocja (ę/i)") },
            { 61, QStringLiteral("Adn. o upośl.") },
            { 70, QStringLiteral("PESEL") },
            { 71, QStringLiteral("Miejsce urodzenia") },
            { 73, QStringLiteral("Data urodzenia (d miesiąca rrrr r.)") },
            { 90, QStringLiteral("Ocena opisowa zachowania") },
            { 91, QStringLiteral("Ocena opisowa z zajęć obowiązkowych") },
            { 92, QStringLiteral("Szczególne osiągnięcia ucznia") },
            { 93, QStringLiteral("Ocena opisowa z zajęć dodatkowych") },
            { 94, QStringLiteral("Indywidualny program lub tok nauki") },
        };
        // The place in this list is the type code less 100, so "matematyka" at index 3 is type
        // 103. An entry put in the middle would rename every subject after it; the 25 entries
        // reach exactly to 124.
        const QStringList przedmioty { QStringLiteral("zachowanie"), QStringLiteral("religia/etyka"),
            QStringLiteral("język polski"), QStringLiteral("matematyka"),
            QStringLiteral("wiedza o społeczeństwie"), QStringLiteral("historia"),
            QStringLiteral("geografia"), QStringLiteral("biologia (lub przyroda)"),
            QStringLiteral("ochrona i kszt. środowiska"), QStringLiteral("fizyka (z astronomią)"),
            QStringLiteral("chemia"), QStringLiteral("technika"), QStringLiteral("informatyka"),
            QStringLiteral("plastyka"), QStringLiteral("muzyka"), QStringLiteral("przysposobienie obronne"),
            QStringLiteral("wychowanie fizyczne"), QStringLiteral("komputeryzacja"),
            QStringLiteral("przedsiębiorczość"), QStringLiteral("zajęcia praktyczne"),
            QStringLiteral("praktyka zawodowa"), QStringLiteral("metodyka zajęć praktycznych"),
            QStringLiteral("wiedza o kulturze"), QStringLiteral("podstawy przedsiębiorczości"),
            QStringLiteral("przysposobienie do życia w rodzinie") };
        for (int i = 0; i < przedmioty.size(); ++i)
            n.insert(TypyPol::PierwszyPrzedmiot + i, przedmioty.at(i));
        return n;
    }();
    return nazwy;
}

// Negative codes fail the test, so -29, the per-person variant of 29, is not shared.
bool Wspolny2i20do31(int typ) { return typ == 2 || (typ >= 20 && typ <= 31); }

} // namespace

QString NazwaPolaDokumentu(int typ) { return Nazwy().value(typ); }

bool TypWspolny(int typ) { return typ == 5 || Wspolny2i20do31(typ); }

bool TypPrzejmowanyOdPierwszej(int typ) { return Wspolny2i20do31(typ); }

int TypPary(int typ)
{
    // Applying the function twice gives the starting type again: 2 gives 3 and 3 gives 2, while 29
    // gives -29 and back. The other shared types, 20 to 28, have no partner and give 0.
    switch (typ) {
    case 2:
    case 5:
    case 8:
        return typ + 1;
    case 3:
    case 6:
    case 9:
        return typ - 1;
    case 29:
    case 30:
    case 31:
    case -29:
    case -30:
    case -31:
        return -typ;
    default:
        return 0;
    }
}

bool TypDopisku(int typ) { return typ == 5 || typ == TypyPol::Dopisek; }

bool TypDrukowanyWprost(int typ)
{
    return typ == 5 || typ == 6 || typ == 8 || typ == 9 || typ == TypyPol::AdnotacjaUposledzenia;
}

int KodPrzydzialu(int typPola)
{
    // The inverse of TypPolaKodu for these three types, so both switches must change together.
    // Types 92 and 94 also hold descriptive texts but have no code here and give 0.
    switch (typPola) {
    case TypyPol::Zachowanie:
        return 1;
    case TypyPol::ZajeciaObowiazkowe:
        return 2;
    case TypyPol::ZajeciaDodatkowe:
        return 4;
    default:
        return 0;
    }
}

int TypPolaKodu(int kod)
{
    switch (kod) {
    case 1:
        return TypyPol::Zachowanie;
    case 2:
        return TypyPol::ZajeciaObowiazkowe;
    case 4:
        return TypyPol::ZajeciaDodatkowe;
    default:
        return 0;
    }
}

QString TekstPrzydzialu(const QList<int>& kody)
{
    QString tekst;
    // The last code gets its bar too, because KodyPrzydzialu accepts a code only when a bar
    // follows it: 1, 0, 4 becomes "1|0|4|".
    for (int kod : kody)
        tekst += QString::number(kod) + QLatin1Char('|');
    return tekst;
}

QList<int> KodyPrzydzialu(const QString& tekst, int liczbaWezlow)
{
    QList<int> kody;
    QString reszta = tekst;
    // The result has exactly one code per node, so callers can index it by branch position. For
    // four nodes "1|4|" gives 1, 4, 0, 0; for one node it gives 1 and the rest is ignored.
    for (int i = 0; i < liczbaWezlow; ++i) {
        const qsizetype kreska = reszta.indexOf(QLatin1Char('|'));
        if (kreska < 0) {
            kody.append(0);
            continue;
        }
        kody.append(TekstNaLiczbe(reszta.left(kreska), 0));
        // The bar goes with its code, so an empty entry such as the middle one in "1||4|" reads as
        // 0 and still keeps its place.
        reszta.remove(0, kreska + 1);
    }
    return kody;
}

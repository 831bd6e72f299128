/*
 * Pairs the rows of one list with the entries of another by moving positions, not the people
 * themselves: a position in osoby is at any moment either in pula or in one element of pary. The
 * constructor puts every position in the pool, Polacz takes one out, Rozlacz gives it back and
 * Przenies shifts it between rows. Each of the three refuses before it changes anything, and the
 * automatic pass goes through Polacz, so it keeps the same rule.
 */
#include "exchange/dopasowanieosob.h"

#include "core/slowniki/slowniki.h"
#include "core/wspolne/liczby.h"
#include "exchange/sou.h"

#include <algorithm>
#include <utility>

QString EtykietaOsoby(const OsobaDopasowania& osoba)
{
    return osoba.nazwisko + u' ' + osoba.imie + u' ' + osoba.imie2;
}

OsobaDopasowania OsobaUcznia(const TXMLUCZEN& uczen)
{
    const XmlWezel w = uczen.Wezel();
    return { w.Atrybut(QStringLiteral("nazwisko")), w.Atrybut(QStringLiteral("imie")),
        w.Atrybut(QStringLiteral("imie2")), w.Atrybut(QStringLiteral("data_ur")) };
}

OsobaDopasowania OsobaGrupy(const XmlWezel& osoba)
{
    // An entry that does not exist ("-1") gives the empty text.
    const auto imie
        = [&](const QString& nazwa) { return FormaImienia(TekstNaLiczbe(osoba.Atrybut(nazwa), -1), 0); };
    return { osoba.Atrybut(QStringLiteral("NA")), imie(QStringLiteral("I1")), imie(QStringLiteral("I2")),
        osoba.Atrybut(QStringLiteral("DU")) };
}

// The parameters hide the members and are moved from, hence this->; pary takes its size from
// uczniowie, which must stay declared before it.
DopasowanieOsob::DopasowanieOsob(QList<OsobaDopasowania> uczniowie, QList<OsobaDopasowania> osoby)
    : uczniowie(std::move(uczniowie))
    , osoby(std::move(osoby))
    , pary(int(this->uczniowie.size()), -1)
{
    for (int osoba = 0; osoba < this->osoby.size(); ++osoba)
        pula << osoba;
}

void DopasowanieOsob::DopasujAutomatycznie()
{
    for (int wiersz = 0; wiersz < pary.size(); ++wiersz) {
        if (pary.at(wiersz) >= 0)
            continue;
        const QString etykieta = EtykietaWiersza(wiersz);
        const QString& data = uczniowie.at(wiersz).dataUr;
        // With positions 0, 1, 2 in the pool and both 0 and 2 matching, this row takes 2 and a
        // later equal row takes 0. Polacz shortens the pool, so the scan must stop right after it.
        for (int indeks = int(pula.size()) - 1; indeks >= 0; --indeks) {
            const OsobaDopasowania& osoba = osoby.at(pula.at(indeks));
            if (EtykietaOsoby(osoba) == etykieta && osoba.dataUr == data) {
                Polacz(wiersz, indeks);
                break;
            }
        }
    }
}

bool DopasowanieOsob::JestPara() const
{
    return std::any_of(pary.cbegin(), pary.cend(), [](int para) { return para >= 0; });
}

QString DopasowanieOsob::EtykietaWiersza(int wiersz) const { return EtykietaOsoby(uczniowie.at(wiersz)); }

QString DopasowanieOsob::EtykietaPary(int wiersz) const
{
    const int para = pary.at(wiersz);
    return para < 0 ? QString() : EtykietaOsoby(osoby.at(para));
}

QStringList DopasowanieOsob::EtykietyPuli() const
{
    QStringList etykiety;
    for (int osoba : pula)
        etykiety << EtykietaOsoby(osoby.at(osoba));
    return etykiety;
}

bool DopasowanieOsob::Polacz(int wiersz, int indeksPuli)
{
    if (!Wiersz(wiersz) || pary.at(wiersz) >= 0 || indeksPuli < 0 || indeksPuli >= pula.size())
        return false;
    pary[wiersz] = pula.takeAt(indeksPuli);
    return true;
}

bool DopasowanieOsob::Rozlacz(int wiersz)
{
    if (!Wiersz(wiersz) || pary.at(wiersz) < 0)
        return false;
    // The position goes to the end, where the next automatic pass looks first.
    pula << std::exchange(pary[wiersz], -1);
    return true;
}

bool DopasowanieOsob::Przenies(int z, int doWiersza)
{
    // Moving a row onto itself is refused too, as it cannot be both paired and unpaired.
    if (!Wiersz(z) || !Wiersz(doWiersza) || pary.at(z) < 0 || pary.at(doWiersza) >= 0)
        return false;
    pary[doWiersza] = std::exchange(pary[z], -1);
    return true;
}

#include "exchange/dopasowanieosob.h"

#include <algorithm>
#include <utility>

QString EtykietaOsoby(const OsobaDopasowania& osoba)
{
    return osoba.nazwisko + u' ' + osoba.imie + u' ' + osoba.imie2;
}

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
    pula << std::exchange(pary[wiersz], -1);
    return true;
}

bool DopasowanieOsob::Przenies(int z, int doWiersza)
{
    if (!Wiersz(z) || !Wiersz(doWiersza) || pary.at(z) < 0 || pary.at(doWiersza) >= 0)
        return false;
    pary[doWiersza] = std::exchange(pary[z], -1);
    return true;
}

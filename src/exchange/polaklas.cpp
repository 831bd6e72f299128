/*
 * Decides which class of an SOU file receives the texts of each descriptive-grade field, and packs
 * those texts into the class list. PrzyporzadkujZajecia obtains the bindings, either one new class
 * per field or the caller's choice, and ZastosujPrzywiazania carries them out on the list in
 * place. PrzywiazaniaPol holds the same kind of values while they are being chosen. Fields match
 * bindings by position, and texts match grade entries by position, so both sides must keep the
 * same order of pupils.
 */
#include "exchange/polaklas.h"

#include "core/pliki/pakowanie.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/teksty.h"

#include <utility>

const QString NapisNoweZajecia = QStringLiteral("Utwórz zajęcia na podstawie dokumentu");

const QList<int>& TypyPolOpisowych()
{
    static const QList<int> typy { 90, 91, 93 };
    return typy;
}

QString OpisZajec(const ZajeciaSOU& zajecia)
{
    return zajecia.nazwa + QStringLiteral(" (") + zajecia.kategoria + u')';
}

QString NazwaPolaOpisowego(int typ)
{
    switch (typ) {
    case 90:
        return QStringLiteral("Ocena opisowa zachowania");
    case 91:
        return QStringLiteral("Ocena opisowa z zajęć obowiązkowych");
    default:
        return QStringLiteral("Ocena opisowa z zajęć dodatkowych");
    }
}

ZajeciaSOU ZajeciaZPola(const PoleOpisowe& pole)
{
    ZajeciaSOU zajecia { NazwaPolaOpisowego(pole.typ),
        pole.typ == 90 ? QStringLiteral("zachowanie") : QStringLiteral("przedmiot ogólnokształcący"), {} };
    // An empty text is packed too: its entry must differ from an empty one, which means no grade.
    for (const QString& tekst : pole.teksty)
        zajecia.oceny << SpakujTekst(tekst);
    return zajecia;
}

QString TekstPolaBezZnacznikow(const QString& wartosc)
{
    // The page keeps what is typed escaped; the file gets it as typed.
    const QString tekst = ZnakiZHtml(ZamienBrNaCrLf(UsunAkapity(wartosc)));
    // Blanks and control characters alike, as the page may leave either.
    qsizetype poczatek = 0;
    // One past the last character kept; a value of blanks alone lets both ends meet and gives an
    // empty string.
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && tekst.at(poczatek).unicode() <= u' ')
        ++poczatek;
    while (koniec > poczatek && tekst.at(koniec - 1).unicode() <= u' ')
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

namespace {

// The class a row bound to the class at that position fills: the last of
// the classes the user chose from that has its label. Classes made from
// fields in the same pass are not among them, so binding a field to a
// class of the file never sends its texts into another field's new class.
int ZajeciaOEtykiecie(const QList<ZajeciaSOU>& zajecia, int liczbaWyboru, int wartosc)
{
    const QString etykieta = OpisZajec(zajecia.at(wartosc));
    // Searched from the end, so labels A, B, A with wartosc 0 give 2.
    for (int ostatnie = liczbaWyboru - 1; ostatnie > wartosc; --ostatnie)
        if (OpisZajec(zajecia.at(ostatnie)) == etykieta)
            return ostatnie;
    return wartosc;
}

} // namespace

void ZastosujPrzywiazania(
    QList<ZajeciaSOU>& zajecia, const QList<PoleOpisowe>& pola, const QList<int>& przywiazania)
{
    // Taken before the loop appends anything: with 3 classes and the bindings -1, 3, the first
    // adds a class at position 3, yet the second is still out of range and ignored.
    const int liczbaWyboru = int(zajecia.size());
    for (int i = 0; i < pola.size() && i < przywiazania.size(); ++i) {
        const int wartosc = przywiazania.at(i);
        if (wartosc == NoweZajecia) {
            zajecia << ZajeciaZPola(pola.at(i));
        } else if (wartosc >= 0 && wartosc < liczbaWyboru) {
            QStringList& oceny = zajecia[ZajeciaOEtykiecie(zajecia, liczbaWyboru, wartosc)].oceny;
            const QStringList& teksty = pola.at(i).teksty;
            // Only existing entries are replaced, so the caller must size oceny to the paired
            // pupils beforehand.
            for (int uczen = 0; uczen < oceny.size() && uczen < teksty.size(); ++uczen)
                oceny[uczen] = SpakujTekst(teksty.at(uczen));
        }
    }
}

bool PrzyporzadkujZajecia(bool nowyEksport, const QList<PoleOpisowe>& pola, QList<ZajeciaSOU>& zajecia,
    const WyborPrzywiazan& wybor)
{
    if (pola.isEmpty()) {
        zajecia.clear();
        return true;
    }
    if (nowyEksport) {
        ZastosujPrzywiazania(zajecia, pola, QList<int>(pola.size(), NoweZajecia));
        return true;
    }
    // The choice is made before the list changes, so its values are positions in the list it was
    // shown, and a cancel leaves zajecia untouched.
    const std::optional<QList<int>> przywiazania = wybor(pola, zajecia);
    if (!przywiazania)
        return false;
    ZastosujPrzywiazania(zajecia, pola, *przywiazania);
    return true;
}

PrzywiazaniaPol::PrzywiazaniaPol(int liczbaPol, QStringList opisyZajec)
    : wartosci(liczbaPol, BezPrzeniesienia)
    , opisy(std::move(opisyZajec))
{
}

QString PrzywiazaniaPol::Tekst(int wiersz) const
{
    const int wartosc = wartosci.at(wiersz);
    if (wartosc == NoweZajecia)
        return NapisNoweZajecia;
    return wartosc >= 0 ? opisy.at(wartosc) : QString();
}

bool PrzywiazaniaPol::ZajeciaJuzPrzypisane(int wiersz, int zajecia) const
{
    // Labels are compared, not positions: ZajeciaOEtykiecie sends equal labels to one class, where
    // the later field would overwrite the earlier one's texts.
    for (int inny = 0; inny < wartosci.size(); ++inny)
        if (inny != wiersz && wartosci.at(inny) >= 0 && opisy.at(wartosci.at(inny)) == opisy.at(zajecia))
            return true;
    return false;
}

bool PrzywiazaniaPol::Ustaw(int wiersz, int wartosc)
{
    if (wiersz < 0 || wiersz >= wartosci.size() || wartosc >= opisy.size())
        return false;
    // Negative values skip this check, so several rows may each ask for a new class.
    if (wartosc >= 0 && ZajeciaJuzPrzypisane(wiersz, wartosc)) {
        PokazInformacje(QStringLiteral("Wskazane zajęcia już zostały przyporządkowane."));
        return false;
    }
    wartosci[wiersz] = wartosc;
    return true;
}

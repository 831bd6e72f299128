/*
 * Looks nodes up by ID or place, works out scale degrees and mean weights, fills lists from nodes
 * and sorts the children in a pupil file. The branch functions combine two tools: the positional
 * getters, which rely on the fixed order of a branch's children, and ZnajdzWezelWgId, which picks
 * a child of the node they return. A null handle is passed on along such a chain rather than
 * tested at each step. The list fillers and the sorting change what they are given; the others
 * only read.
 */
#include "core/xml/dokument.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/rampakolorow.h"

#include <algorithm>

namespace {

// Every element looked up by id carries it under this name.
const QString atrybutId = QStringLiteral("ID");

// Stable order of the children by their names' places in the list; a name
// the list lacks comes after all of it. Nothing moves when the order holds.
void UporzadkujDzieci(XmlWezel element, const QStringList& kolejnosc)
{
    // A name missing from the list ranks as the list's size, one past the last known place: with
    // eight names the known ones rank 0 to 7 and all others 8, so the stable sort keeps those in
    // their old order.
    const auto ranga = [&kolejnosc](const XmlWezel& w) {
        const qsizetype r = kolejnosc.indexOf(w.Nazwa());
        return r < 0 ? kolejnosc.size() : r;
    };
    const QList<XmlWezel> dzieci = element.Dzieci();
    QList<XmlWezel> uporzadkowane = dzieci;
    std::stable_sort(uporzadkowane.begin(), uporzadkowane.end(),
        [&ranga](const XmlWezel& a, const XmlWezel& b) { return ranga(a) < ranga(b); });
    if (uporzadkowane == dzieci)
        return;
    // Adding every child again in sorted order relies on DodajDziecko moving a child that is
    // already in the tree to the end. The loop runs over a separate list, so the moves do not
    // disturb it.
    for (const XmlWezel& w : uporzadkowane)
        element.DodajDziecko(w);
}

} // namespace

int PozycjaWezla(const XmlWezel& wezel) { return wezel.Pozycja(); }

XmlWezel ZnajdzWezelWgId(const XmlWezel& rodzic, const QString& id)
{
    return rodzic.DzieckoZAtrybutem(atrybutId, id);
}

WezlyWgId::WezlyWgId(const XmlWezel& rodzic)
{
    for (XmlWezel dziecko = rodzic.PierwszeDziecko(); dziecko; dziecko = dziecko.Nastepny()) {
        const QString id = dziecko.Atrybut(atrybutId);
        // The first of an id wins; a child without one is found by none.
        if (!wezly.contains(id) && (!id.isEmpty() || dziecko.MaAtrybut(atrybutId)))
            wezly.insert(id, dziecko);
    }
}

// An unknown id gives a default-constructed XmlWezel, which callers must test before relying on
// it.
XmlWezel WezlyWgId::Znajdz(const QString& id) const { return wezly.value(id); }

int IndeksWezlaWgId(const XmlWezel& rodzic, const QString& id)
{
    const XmlWezel znaleziony = ZnajdzWezelWgId(rodzic, id);
    return znaleziony ? znaleziony.Pozycja() : -1;
}

int IndeksWezlaWgIdWezla(const XmlWezel& rodzic, const XmlWezel& wezel)
{
    // Without the attribute test, an element that has no ID could be looked up by an empty text
    // and match a child whose ID is present but empty.
    if (!rodzic || !wezel || !wezel.MaAtrybut(atrybutId))
        return -1;
    return IndeksWezlaWgId(rodzic, wezel.Atrybut(atrybutId));
}

bool GalazOceniajaca(const XmlWezel& galaz, const QString& idPoziomu)
{
    const XmlWezel p = ZnajdzWezelWgId(WezelPTY(galaz), idPoziomu);
    return p && p.Atrybut(QStringLiteral("OST")) != QLatin1String("N");
}

// This getter and the two below go by position alone and do not check the element's name, so the
// children of a branch must never be reordered.
XmlWezel WezelPTY(const XmlWezel& galaz) { return galaz.Dziecko(0); }

XmlWezel WezelGL(const XmlWezel& galaz) { return galaz.Dziecko(1); }

XmlWezel WezelOCY(const XmlWezel& galaz) { return galaz.Dziecko(2); }

QList<XmlWezel> WezlyPTY(const XmlWezel& galaz) { return WezelPTY(galaz).Dzieci(); }

QList<XmlWezel> WezlyGL(const XmlWezel& galaz) { return WezelGL(galaz).Dzieci(); }

QList<XmlWezel> WezlyOCY(const XmlWezel& galaz) { return WezelOCY(galaz).Dzieci(); }

int StopienSkali(int procent, const ListaTekstow& stopnie)
{
    if (procent < 0 || procent > 100)
        return -1;
    // The bound itself belongs to the next degree: with bounds 20, 50 and 100, 20 falls in degree
    // 1, while 100 exceeds no bound and takes the last degree, 2. An entry without a TInfo is
    // passed over.
    for (int i = 0; i < stopnie.Liczba(); ++i) {
        const TInfo* info = stopnie.Info(i);
        if (info && info->Wartosc > procent)
            return i;
    }
    return stopnie.Liczba() - 1;
}

int ProcentStopnia(int stopien, int liczbaStopni)
{
    if (stopien < 0 || stopien >= liczbaStopni)
        return -1;
    // This also covers a scale of one degree, where the division below would be by zero.
    if (stopien == 0)
        return 0;
    // Degree 1 of 4 gives 33.3, so 33; degree 1 of 9 gives 12.5, which goes to the even 12.
    return ZaokraglijDoParzystej(double(stopien) * 100.0 / double(liczbaStopni - 1));
}

QString SredniaWaga(const XmlWezel& galaz, const QString& idPoziomu)
{
    qint64 suma = 0;
    int liczba = 0;
    for (const XmlWezel& podgalaz : WezlyGL(galaz)) {
        if (const XmlWezel p = ZnajdzWezelWgId(WezelPTY(podgalaz), idPoziomu)) {
            // A WAGA that is not a number adds 0 yet still counts in the mean.
            suma += TekstNaLiczbe(p.Atrybut(QStringLiteral("WAGA")), 0);
            ++liczba;
        }
    }
    // The division drops the fraction: weights 50 and 25 give 75 / 2 = 37.
    return liczba == 0 ? QStringLiteral("50") : QString::number(suma / liczba);
}

QColor KolorProcentu(int procent) { return KolorRampy(std::clamp(procent, 0, 100), 0.2); }

void WypelnijListeZWezla(const XmlWezel& element, ListaTekstow& lista)
{
    ZwolnijInfo(lista);
    for (const XmlWezel& dziecko : element.Dzieci())
        lista.Dodaj(dziecko.Tekst(), TInfo(TekstNaLiczbe(dziecko.Atrybut(atrybutId), 0), 0));
}

void WypelnijListeOcen(const XmlWezel& oceny, const XmlWezel& punkty, ListaTekstow& lista)
{
    ZwolnijInfo(lista);
    for (const XmlWezel& oce : oceny.Dzieci()) {
        // Going through a number evens out the text before the exact lookup, so a PT of "07" finds
        // the point with ID "7"; a PT that is no number is looked up as "-1".
        const QString pt = QString::number(TekstNaLiczbe(oce.Atrybut(QStringLiteral("PT")), -1));
        // An assessment whose control point is gone still gets its entry.
        const QString punkt = ZnajdzWezelWgId(punkty, pt).Tekst();
        lista.Dodaj(punkt + QStringLiteral(", ") + oce.Atrybut(QStringLiteral("OPIS")),
            TInfo(TekstNaLiczbe(oce.Atrybut(atrybutId), -1), 0));
    }
}

bool OdswiezacDrzewoOcen(int wybranaOcena, int wybranaOsoba)
{
    return wybranaOcena >= 0 && wybranaOsoba >= 0;
}

// The two lists below are the order itself: a new element name must be put in at its place, or it
// is sorted behind all the listed ones.
void UporzadkujUczniowSOU(const XmlWezel& dane)
{
    static const QStringList kolejnoscUcznia = { QStringLiteral("ADRES_U"), QStringLiteral("SRODOWISKO"),
        QStringLiteral("SZKOLA"), QStringLiteral("OBWOD"), QStringLiteral("SZKOLA_DO"),
        QStringLiteral("EGZAMIN_ZEWN"), QStringLiteral("OSIAGNIECIE"), QStringLiteral("ORZECZENIE") };
    static const QStringList kolejnoscSzkoly
        = { QStringLiteral("ADRES_S"), QStringLiteral("MIEJSCE"), QStringLiteral("ARKUSZ_OCEN") };
    for (const XmlWezel& uczen : dane.Dzieci(QStringLiteral("UCZEN"))) {
        UporzadkujDzieci(uczen, kolejnoscUcznia);
        if (const XmlWezel szkola = uczen.Dziecko(QStringLiteral("SZKOLA")))
            UporzadkujDzieci(szkola, kolejnoscSzkoly);
    }
}

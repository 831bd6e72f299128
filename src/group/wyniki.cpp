/*
 * Computes the points of a branch from those of its sub-branches and assembles the expectation and
 * assessment texts of a branch for one pupil. Child 0 of a branch holds its levels, child 1 its
 * sub-branches and child 2 the assessments with their pupils' entries, the last two picked by
 * position. Points flow upwards as weighted means until the root is reached, while texts are
 * gathered by recursion down the sub-branches. Weights are read and written as a list in
 * sub-branch order; writing them recalculates nothing, so PrzeliczPoNowychWagach has to follow.
 */
#include "group/wyniki.h"

#include "group/raporty.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A number read from a document: leading blanks, a sign and digits, nothing
// after them; anything else (a trailing blank too) gives the default.
int Liczba(const QString& tekst, int domyslna)
{
    int i = 0;
    while (i < tekst.size() && tekst.at(i) == QLatin1Char(' '))
        ++i;
    bool ujemna = false;
    if (i < tekst.size() && (tekst.at(i) == QLatin1Char('-') || tekst.at(i) == QLatin1Char('+')))
        ujemna = tekst.at(i++) == QLatin1Char('-');
    // Empty text, blanks alone and a sign with no digit after it end here.
    if (i == tekst.size())
        return domyslna;
    qint64 wartosc = 0;
    for (; i < tekst.size(); ++i) {
        const char16_t z = tekst.at(i).unicode();
        if (z < u'0' || z > u'9')
            return domyslna;
        wartosc = wartosc * 10 + (z - u'0');
        // The bound is one above the int maximum so that -2147483648 can still be read; its
        // positive twin is refused once the sign is applied. Testing after each digit also keeps
        // the qint64 from overflowing, however long the text is.
        if (wartosc > qint64(std::numeric_limits<int>::max()) + 1)
            return domyslna;
    }
    if (ujemna)
        wartosc = -wartosc;
    if (wartosc > std::numeric_limits<int>::max())
        return domyslna;
    return int(wartosc);
}

// The first child whose first attribute is the id.
XmlWezel DzieckoWgId(const XmlWezel& rodzic, const QString& id)
{
    // The id is attribute 0 by position, whatever its name, and is compared as text, so "03" does
    // not find "3".
    for (const XmlWezel& dziecko : rodzic.Dzieci()) {
        if (dziecko.LiczbaAtrybutow() > 0 && dziecko.AtrybutNr(0) == id)
            return dziecko;
    }
    return XmlWezel();
}

// An expectation or comment text without its "T:".
QString BezPrefiksu(const QString& tekst) { return tekst.mid(2); }

// The marker "N" stands in OST for no expectation, in NO for an assessed entry and as an entry's
// text for no text of its own.
const QString Nie = QStringLiteral("N");

XmlWezel PoziomGalezi(const XmlWezel& galaz, const QString& poziom)
{
    return DzieckoWgId(galaz.Dziecko(0), poziom);
}
QList<XmlWezel> Podgalezie(const XmlWezel& galaz) { return galaz.Dziecko(1).Dzieci(); }
XmlWezel OcenaOsoby(const XmlWezel& galaz, int ocena, int osoba)
{
    return galaz.Dziecko(2).Dziecko(ocena).Dziecko(osoba);
}
// A level with "N" in OST has no expectation template, so its branch is treated as a summary of
// its sub-branches.
bool Podsumowujaca(const XmlWezel& p) { return p.Atrybut(QStringLiteral("OST")) == Nie; }
bool Oceniana(const XmlWezel& os) { return os.Atrybut(QStringLiteral("NO")) == Nie; }

// The branch that holds `galaz` among its sub-branches; null for the root.
XmlWezel GalazNadrzedna(const XmlWezel& galaz)
{
    // A sub-branch hangs in child 1 of its branch, so the branch is two steps up. The root stands
    // directly under BAZA, where the climb ends.
    const XmlWezel rodzic = galaz.Rodzic();
    if (rodzic.isNull() || rodzic.Nazwa() == QLatin1String("BAZA"))
        return XmlWezel();
    return rodzic.Rodzic();
}

// Writes the weighted mean of the sub-branches' points into the branch's own entry. Points 80 with
// weight 2 and 50 with weight 1 give 210 / 3 = 70.
void PrzeliczWynikGalezi(const XmlWezel& galaz, int ocena, int osoba, const QString& poziom)
{
    qint64 suma = 0;
    qint64 sumaWag = 0;
    for (const XmlWezel& podgalaz : Podgalezie(galaz)) {
        const XmlWezel os = OcenaOsoby(podgalaz, ocena, osoba);
        // Such a sub-branch adds neither points nor weight, so it does not pull the mean down as a
        // 0 would.
        if (os.isNull() || os.Atrybut(QStringLiteral("NO")) == QLatin1String("T")
            || os.Atrybut(QStringLiteral("PTS")) == QLatin1String("-1"))
            continue;
        const XmlWezel p = PoziomGalezi(podgalaz, poziom);
        if (p.isNull())
            continue;
        const qint64 waga = Liczba(p.Atrybut(QStringLiteral("WAGA")), 0);
        suma += Liczba(os.Atrybut(QStringLiteral("PTS")), 0) * waga;
        sumaWag += waga;
    }
    XmlWezel wlasna = OcenaOsoby(galaz, ocena, osoba);
    if (wlasna.isNull())
        return;
    // With nothing counted, or only zero weights, the result is "-1", which the branch above then
    // skips in its turn. In the default rounding mode halves go to the even number: 72.5 becomes
    // 72.
    const QString wynik = sumaWag == 0
        ? QStringLiteral("-1")
        : QString::number(qint64(std::nearbyint(double(suma) / double(sumaWag))));
    wlasna.UstawAtrybut(QStringLiteral("PTS"), wynik);
}

// Adds up the expectations below the branch in tree order. A summary branch gives only what its
// sub-branches give, and an assessing one its own template, if the pupil's entry is assessed. A
// branch without the level ends the descent, so its sub-branches are not visited.
QString OczekiwaniaGalezi(const KontekstRozwijania& kontekst, const XmlWezel& galaz, const QString& poziom,
    int ocena, int osoba, bool meski, bool& pominiecie)
{
    const XmlWezel p = PoziomGalezi(galaz, poziom);
    if (p.isNull())
        return QString();
    if (Podsumowujaca(p)) {
        QString tekst;
        for (const XmlWezel& podgalaz : Podgalezie(galaz))
            tekst += OczekiwaniaGalezi(kontekst, podgalaz, poziom, ocena, osoba, meski, pominiecie);
        return tekst;
    }
    const XmlWezel os = OcenaOsoby(galaz, ocena, osoba);
    if (!Oceniana(os))
        return QString();
    // The pupil's individual expectation, when there is one, takes the place of the scheme's
    // template.
    const QString indywidualne = os.Tekst();
    const QString szablon
        = BezPrefiksu(indywidualne != Nie ? indywidualne : p.Atrybut(QStringLiteral("OST")));
    return RozwinWyrazenieOgolne(kontekst, OknoRozwijania::Grupy, szablon, meski, false, true, pominiecie);
}

// `korzen` stays the branch the call started from through the whole recursion: only there does an
// unassessed summary turn into "Nie oceniono.", while an unassessed summary further down still
// passes on its sub-branches' texts.
QString WyrazeniaGalezi(const KontekstRozwijania& kontekst, const XmlWezel& galaz, const XmlWezel& korzen,
    const QString& poziom, int ocena, int osoba, int wpisImienia, bool& pominiecie)
{
    const XmlWezel p = PoziomGalezi(galaz, poziom);
    if (p.isNull())
        return QString();
    const XmlWezel os = OcenaOsoby(galaz, ocena, osoba);
    if (!Podsumowujaca(p)) {
        if (!Oceniana(os))
            return QString();
        return TekstWybranychWyrazen(
            kontekst, p, os.Atrybut(QStringLiteral("WYR")), pominiecie, osoba, wpisImienia, false);
    }
    // Nothing is expanded for a text that is replaced anyway, so no form is
    // asked for in vain.
    if (galaz == korzen && !Oceniana(os))
        return QStringLiteral("Nie oceniono.");
    QString tekst;
    for (const XmlWezel& podgalaz : Podgalezie(galaz))
        tekst += WyrazeniaGalezi(kontekst, podgalaz, korzen, poziom, ocena, osoba, wpisImienia, pominiecie);
    // The comment on the summary itself comes after the texts of its sub-branches.
    const QString komentarz = os.Tekst();
    if (komentarz != Nie)
        tekst += RozwinWyrazenie(kontekst, BezPrefiksu(komentarz), pominiecie, osoba, wpisImienia, false);
    return tekst;
}

} // namespace

// The order matters: each branch has to be finished before the one above reads its points. The
// starting branch is recalculated too, so one without countable sub-branches has its points
// replaced by "-1".
void PrzeliczOcenyWypadkowe(XmlWezel galaz, int ocena, int osoba, const QString& poziom)
{
    for (XmlWezel g = galaz; !g.isNull(); g = GalazNadrzedna(g))
        PrzeliczWynikGalezi(g, ocena, osoba, poziom);
}

// Resets `skala` before the search, so an unknown id leaves it at its defaults, with nothing left
// from an earlier scale, and gives an empty name.
QString WczytajSkale(WczytanaSkala& skala, XmlWezel skale, const QString& id)
{
    skala = WczytanaSkala();
    const XmlWezel so = DzieckoWgId(skale, id);
    if (so.isNull())
        return QString();
    skala.BiezacaSkala = so;
    skala.IdSkali = Liczba(id, 0);
    skala.LiczbaStopni = so.LiczbaDzieci();
    skala.DyskwSkali = Liczba(so.Atrybut(QStringLiteral("DYSKW")), 0);
    skala.MinPozSkali = Liczba(so.Atrybut(QStringLiteral("MINPOZ")), 0);
    skala.PDolSkali = Liczba(so.Atrybut(QStringLiteral("PDOL")), 0);
    skala.PGoraSkali = Liczba(so.Atrybut(QStringLiteral("PGORA")), 100);
    const QList<XmlWezel> stopnie = so.Dzieci();
    // Each degree goes in with its position and its GORA, in document order.
    for (int i = 0; i < stopnie.size(); ++i)
        skala.StopnieSkali.Dodaj(
            stopnie.at(i).Tekst(), TInfo(i, Liczba(stopnie.at(i).Atrybut(QStringLiteral("GORA")), 0)));
    return so.Atrybut(QStringLiteral("NAZWA"));
}

// `wybor` lists expression ids, each closed by "|", and the texts follow in that order. "3|-5|"
// gives the text of 3, then the text of 5 with its T1 after it; an id the level does not have is
// passed over.
QString TekstWybranychWyrazen(const KontekstRozwijania& kontekst, XmlWezel p, const QString& wybor,
    bool& pominiecie, int osoba, int wpisImienia, bool doOsoby)
{
    QStringList pozycje = wybor.split(QLatin1Char('|'));
    pozycje.removeLast(); // only what stands before a "|" is an item
    QString tekst;
    for (const QString& pozycja : std::as_const(pozycje)) {
        const int n = Liczba(pozycja, 0);
        // The widening to 64 bits matters for the lowest int, whose absolute value does not fit in
        // an int.
        const XmlWezel wyrazenie = DzieckoWgId(p, QString::number(std::llabs(qint64(n))));
        if (wyrazenie.isNull())
            continue;
        tekst += RozwinWyrazenie(kontekst, wyrazenie.Tekst(), pominiecie, osoba, wpisImienia, doOsoby);
        // Zero has no sign to carry the choice and counts as negative here, so item "0" brings T1
        // as well.
        if (n <= 0)
            tekst += RozwinWyrazenie(
                kontekst, wyrazenie.Atrybut(QStringLiteral("T1")), pominiecie, osoba, wpisImienia, doOsoby);
    }
    return tekst;
}

// `osoba` is a position, used both in the list of pupils and among the entries of the assessment,
// so the two must keep the same order.
QString TekstOczekiwanGalezi(
    const KontekstRozwijania& kontekst, XmlWezel galaz, const QString& poziom, int ocena, int osoba)
{
    const bool meski = kontekst.osoby.Dziecko(osoba).Atrybut(QStringLiteral("PL")) == QLatin1String("M");
    bool pominiecie = false;
    return OczekiwaniaGalezi(kontekst, galaz, poziom, ocena, osoba, meski, pominiecie);
}

// One `pominiecie` flag, cleared here, is shared by all expansions of the call.
QString TekstOcenyGalezi(const KontekstRozwijania& kontekst, XmlWezel galaz, const QString& poziom, int ocena,
    int osoba, int wpisImienia)
{
    bool pominiecie = false;
    return WyrazeniaGalezi(kontekst, galaz, galaz, poziom, ocena, osoba, wpisImienia, pominiecie);
}

// Sub-branches without the level are left out, so a position in the list is not a position among
// the sub-branches. ZapiszWagiPodgalezi counts the same way.
QList<WagaPodgalezi> WagiPodgalezi(XmlWezel galaz, const QString& poziom)
{
    QList<WagaPodgalezi> wagi;
    for (const XmlWezel& podgalaz : Podgalezie(galaz)) {
        const XmlWezel p = PoziomGalezi(podgalaz, poziom);
        if (!p.isNull())
            wagi.append({ podgalaz.Atrybut(QStringLiteral("NAZWA")), p.Atrybut(QStringLiteral("WAGA")) });
    }
    return wagi;
}

void ZapiszWagiPodgalezi(XmlWezel galaz, const QString& poziom, const QStringList& wagi)
{
    int i = 0;
    for (const XmlWezel& podgalaz : Podgalezie(galaz)) {
        XmlWezel p = PoziomGalezi(podgalaz, poziom);
        if (p.isNull())
            continue;
        // A list that is too short leaves the remaining weights as they were.
        if (i < wagi.size())
            p.UstawAtrybut(QStringLiteral("WAGA"), wagi.at(i));
        // Only sub-branches with the level use up a weight: if the second of three lacks it, the
        // weights "2" and "3" go to the first and the third.
        ++i;
    }
}

// `galaz` is the branch whose sub-branches got new weights; from there every pupil's points are
// recalculated up to the root, in the assessments made at this level. The index of an assessment
// in `oceny` also picks its entries in the branches, so both must be in the same order.
void PrzeliczPoNowychWagach(XmlWezel galaz, const QString& poziom, XmlWezel oceny, int liczbaOsob)
{
    const QList<XmlWezel> wszystkie = oceny.Dzieci();
    for (int i = 0; i < wszystkie.size(); ++i) {
        const XmlWezel oce = wszystkie.at(i);
        if (oce.Atrybut(QStringLiteral("PT")) == poziom) {
            for (int p = 0; p < liczbaOsob; ++p)
                PrzeliczOcenyWypadkowe(galaz, i, p, poziom);
        }
        // This runs for assessments of every level, and reports whose type lacks OcenyWypadkowe
        // keep their mark.
        const QList<XmlWezel> raporty = oce.Dzieci();
        for (int j = 0; j < raporty.size(); ++j) {
            if (!ParsujTypRaportu(raporty.at(j).Atrybut(QStringLiteral("TYP"))).OcenyWypadkowe)
                continue;
            for (int p = 0; p < liczbaOsob; ++p)
                UstawAktualnoscRaportu(oceny, i, j, QStringLiteral("N"), p);
        }
    }
}

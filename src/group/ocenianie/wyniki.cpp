/*
 * Computes resultant scores from the leaves towards the root and assembles the texts of a branch
 * by walking its subtree. Scores are stored in the document, and each step reads only the stored
 * scores of the direct sub-branches, so the order must be bottom-up. The text functions recurse
 * through summary branches, passing one omission flag along so that the phrases read as continuous
 * text. The weight functions list, store and apply the weights of sub-branches, and the new
 * weights must be stored before PrzeliczPoNowychWagach is called.
 */
#include "group/ocenianie/wyniki.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "group/grupa.h"
#include "group/raporty.h"

#include <QStringList>

#include <cstdlib>

namespace {

const QString Nie = QStringLiteral("N");

// Null means that the branch does not belong to the level; callers then leave it out.
XmlWezel PoziomGalezi(const XmlWezel& galaz, const QString& poziom)
{
    return ZnajdzWezelWgId(WezelPTY(galaz), poziom);
}
// In a summary branch OST holds the bare "N"; an assessing branch keeps its common expectations
// there, prefixed with "T:".
bool Podsumowujaca(const XmlWezel& p) { return p.Atrybut(QStringLiteral("OST")) == Nie; }
bool Oceniana(const XmlWezel& os) { return os.Atrybut(QStringLiteral("NO")) == Nie; }

// The branch that holds `galaz` among its sub-branches; null for the root.
XmlWezel GalazNadrzedna(const XmlWezel& galaz)
{
    const XmlWezel rodzic = galaz.Rodzic();
    // A branch directly under BAZA is the root, and the null returned for it ends the loops that
    // climb the tree. Otherwise the parent is only the element holding the sub-branches, and the
    // branch itself is one step further up.
    if (rodzic.isNull() || rodzic.Nazwa() == QLatin1String("BAZA"))
        return XmlWezel();
    return rodzic.Rodzic();
}

// One step of the climb: takes the mean of the stored scores of the direct sub-branches and writes
// it to the pupil's OS in `galaz`. Deeper branches are not looked at.
void PrzeliczWynikGalezi(const XmlWezel& galaz, int ocena, int osoba, const QString& poziom)
{
    qint64 suma = 0;
    qint64 sumaWag = 0;
    for (const XmlWezel& podgalaz : WezlyGL(galaz)) {
        const XmlWezel os = OcenaOsoby(podgalaz, ocena, osoba);
        // "-1" has to be skipped and not summed: it would pull the mean down and its weight would
        // enlarge the divisor.
        if (os.isNull() || os.Atrybut(QStringLiteral("NO")) == QLatin1String("T")
            || os.Atrybut(QStringLiteral("PTS")) == QLatin1String("-1"))
            continue;
        const XmlWezel p = PoziomGalezi(podgalaz, poziom);
        if (p.isNull())
            continue;
        const qint64 waga = TekstNaLiczbe(p.Atrybut(QStringLiteral("WAGA")), 0);
        suma += TekstNaLiczbe(os.Atrybut(QStringLiteral("PTS")), 0) * waga;
        sumaWag += waga;
    }
    // Without an OS there is nowhere to store the mean; the branch above then skips this one as
    // well.
    XmlWezel wlasna = OcenaOsoby(galaz, ocena, osoba);
    if (wlasna.isNull())
        return;
    // Scores 80 and 50 with weights 2 and 1 give 210 / 3 = 70; 75 and 50 with equal weights give
    // 62.5, stored as 62. The test for zero also prevents a division by zero when no sub-branch
    // counted.
    const QString wynik = sumaWag == 0
        ? QStringLiteral("-1")
        : QString::number(ZaokraglijDoParzystej<qint64>(double(suma) / double(sumaWag)));
    wlasna.UstawAtrybut(QStringLiteral("PTS"), wynik);
}

QString OczekiwaniaGalezi(const KontekstRozwijania& kontekst, const XmlWezel& galaz, const QString& poziom,
    int ocena, int osoba, bool meski, bool& pominiecie)
{
    const XmlWezel p = PoziomGalezi(galaz, poziom);
    if (p.isNull())
        return QString();
    // A summary branch has no expectations of its own, so the texts of its sub-branches are joined
    // in document order.
    if (Podsumowujaca(p)) {
        QString tekst;
        for (const XmlWezel& podgalaz : WezlyGL(galaz))
            tekst += OczekiwaniaGalezi(kontekst, podgalaz, poziom, ocena, osoba, meski, pominiecie);
        return tekst;
    }
    const XmlWezel os = OcenaOsoby(galaz, ocena, osoba);
    if (!Oceniana(os))
        return QString();
    const QString indywidualne = os.Tekst();
    // Only the exact "N" leads to the common text. An individual text stored as "T:" is used as it
    // is and gives an empty template.
    const QString szablon
        = UsunPrefiks(indywidualne != Nie ? indywidualne : p.Atrybut(QStringLiteral("OST")));
    return RozwinWyrazenieOgolne(kontekst, OknoRozwijania::Grupy, szablon, meski, false, true, pominiecie);
}

// `korzen` stays the branch first asked about throughout the recursion, which lets the "Nie
// oceniono." text appear only for that branch.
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
    // An excluded summary branch below `korzen` is still walked through; each assessing branch
    // under it decides by its own flag.
    QString tekst;
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        tekst += WyrazeniaGalezi(kontekst, podgalaz, korzen, poziom, ocena, osoba, wpisImienia, pominiecie);
    // The comment follows the phrases of the sub-branches, so the omission flag reaches it as they
    // left it.
    const QString komentarz = os.Tekst();
    if (komentarz != Nie)
        tekst += RozwinWyrazenie(kontekst, UsunPrefiks(komentarz), pominiecie, osoba, wpisImienia, false);
    return tekst;
}

} // namespace

void PrzeliczOcenyWypadkowe(XmlWezel galaz, int ocena, int osoba, const QString& poziom)
{
    // Each score must be written before the parent reads it. Start from a branch that has
    // sub-branches: for a leaf the sum of weights is 0 and its own score would be overwritten with
    // "-1".
    for (XmlWezel g = galaz; !g.isNull(); g = GalazNadrzedna(g))
        PrzeliczWynikGalezi(g, ocena, osoba, poziom);
}

QString WczytajSkale(WczytanaSkala& skala, XmlWezel skale, const QString& id)
{
    // Clearing first makes the early return below leave "no scale" behind.
    skala = WczytanaSkala();
    const XmlWezel so = ZnajdzWezelWgId(skale, id);
    if (so.isNull())
        return QString();
    skala.BiezacaSkala = so;
    skala.IdSkali = TekstNaLiczbe(id, 0);
    skala.LiczbaStopni = so.LiczbaDzieci();
    skala.DyskwSkali = TekstNaLiczbe(so.Atrybut(QStringLiteral("DYSKW")), 0);
    skala.MinPozSkali = TekstNaLiczbe(so.Atrybut(QStringLiteral("MINPOZ")), 0);
    skala.PDolSkali = TekstNaLiczbe(so.Atrybut(QStringLiteral("PDOL")), 0);
    // The fallback of 100 matches the default of the structure; the other bounds fall back to 0.
    skala.PGoraSkali = TekstNaLiczbe(so.Atrybut(QStringLiteral("PGORA")), 100);
    const QList<XmlWezel> stopnie = so.Dzieci();
    // The position among the children is kept with the bound, so an entry can be traced back to
    // its degree.
    for (int i = 0; i < stopnie.size(); ++i)
        skala.StopnieSkali.Dodaj(
            stopnie.at(i).Tekst(), TInfo(i, TekstNaLiczbe(stopnie.at(i).Atrybut(QStringLiteral("GORA")), 0)));
    return so.Atrybut(QStringLiteral("NAZWA"));
}

QString TekstWybranychWyrazen(const KontekstRozwijania& kontekst, XmlWezel p, const QString& wybor,
    bool& pominiecie, int osoba, int wpisImienia, bool doOsoby)
{
    QStringList pozycje = wybor.split(QLatin1Char('|'));
    // "12|-7|" splits into "12", "-7" and an empty last part. An empty choice splits into one
    // empty part, so removing it leaves no items and the call is valid.
    pozycje.removeLast(); // only what stands before a "|" is an item
    QString tekst;
    for (const QString& pozycja : std::as_const(pozycje)) {
        const int n = TekstNaLiczbe(pozycja, 0);
        // The sign is only a marker, so the phrase is looked up by absolute value; widening to 64
        // bits first keeps the smallest int from overflowing. An id no longer in P is skipped.
        const XmlWezel wyrazenie = ZnajdzWezelWgId(p, QString::number(std::llabs(qint64(n))));
        if (wyrazenie.isNull())
            continue;
        // For "-7" the text of phrase 7 comes first and its T1 directly after it, both sharing the
        // flag.
        tekst += RozwinWyrazenie(kontekst, wyrazenie.Tekst(), pominiecie, osoba, wpisImienia, doOsoby);
        if (n <= 0)
            tekst += RozwinWyrazenie(
                kontekst, wyrazenie.Atrybut(QStringLiteral("T1")), pominiecie, osoba, wpisImienia, doOsoby);
    }
    return tekst;
}

QString TekstOczekiwanGalezi(
    const KontekstRozwijania& kontekst, XmlWezel galaz, const QString& poziom, int ocena, int osoba)
{
    // Any value of PL other than "M" selects the feminine form.
    const bool meski = kontekst.osoby.Dziecko(osoba).Atrybut(QStringLiteral("PL")) == QLatin1String("M");
    bool pominiecie = false;
    return OczekiwaniaGalezi(kontekst, galaz, poziom, ocena, osoba, meski, pominiecie);
}

QString TekstOcenyGalezi(const KontekstRozwijania& kontekst, XmlWezel galaz, const QString& poziom, int ocena,
    int osoba, int wpisImienia)
{
    bool pominiecie = false;
    return WyrazeniaGalezi(kontekst, galaz, galaz, poziom, ocena, osoba, wpisImienia, pominiecie);
}

QList<WagaPodgalezi> WagiPodgalezi(XmlWezel galaz, const QString& poziom)
{
    QList<WagaPodgalezi> wagi;
    for (const XmlWezel& podgalaz : WezlyGL(galaz)) {
        const XmlWezel p = PoziomGalezi(podgalaz, poziom);
        // This test must match the one in ZapiszWagiPodgalezi, which assigns the weights by
        // position alone.
        if (!p.isNull())
            wagi.append({ podgalaz.Atrybut(QStringLiteral("NAZWA")), p.Atrybut(QStringLiteral("WAGA")) });
    }
    return wagi;
}

void ZapiszWagiPodgalezi(XmlWezel galaz, const QString& poziom, const QStringList& wagi)
{
    int i = 0;
    for (const XmlWezel& podgalaz : WezlyGL(galaz)) {
        XmlWezel p = PoziomGalezi(podgalaz, poziom);
        if (p.isNull())
            continue;
        if (i < wagi.size())
            p.UstawAtrybut(QStringLiteral("WAGA"), wagi.at(i));
        // Advances only for sub-branches in the level. With A, B and C where B is not in the
        // level, the weights "2", "3" go to A and C.
        ++i;
    }
}

void PrzeliczPoNowychWagach(XmlWezel galaz, const QString& poziom, XmlWezel oceny, int liczbaOsob)
{
    const QList<XmlWezel> wszystkie = oceny.Dzieci();
    for (int i = 0; i < wszystkie.size(); ++i) {
        const XmlWezel oce = wszystkie.at(i);
        // The position of the assessment in OCENY is also its position in each branch's scores, so
        // `i` is passed on unchanged.
        if (oce.Atrybut(QStringLiteral("PT")) == poziom) {
            for (int p = 0; p < liczbaOsob; ++p)
                PrzeliczOcenyWypadkowe(galaz, i, p, poziom);
        }
        // Outside the level test on purpose: reports of assessments at other levels are marked as
        // well when their type includes resultant grades.
        const QList<XmlWezel> raporty = oce.Dzieci();
        for (int j = 0; j < raporty.size(); ++j) {
            if (!ParsujTypRaportu(raporty.at(j).Atrybut(QStringLiteral("TYP"))).OcenyWypadkowe)
                continue;
            for (int p = 0; p < liczbaOsob; ++p)
                UstawAktualnoscRaportu(oceny, i, j, QStringLiteral("N"), p);
        }
    }
}

/*
 * Reads grading scales and assessing phrases from the schema's XML, turns a phrase's percentage
 * into a line of text and a colour position, writes new, edited and pasted phrases back, and
 * gathers the expectations of a branch. WczytajSkale fills the SkalaSchematu that the display
 * functions work from. DaneZWyrazenia and ZapiszDaneWyrazenia are a pair over the same attributes,
 * so a field added to one belongs in the other. An XmlWezel is a handle: functions that take one
 * by value still change the document.
 */
#include "schema/wyrazenia.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/rozwijanieogolne.h"
#include "schema/schemat.h"

SkalaSchematu WczytajSkale(const XmlWezel& skale, const QString& id)
{
    SkalaSchematu skala;
    skala.id = id;
    skala.element = ZnajdzWezelWgId(skale, id);
    if (!skala.element)
        return skala;
    skala.pdol = TekstNaLiczbe(skala.element.Atrybut(QStringLiteral("PDOL")), 0);
    skala.pgora = TekstNaLiczbe(skala.element.Atrybut(QStringLiteral("PGORA")), 100);
    const QList<XmlWezel> stopnie = skala.element.Dzieci();
    // The position in the element becomes the degree's index, so the order of the children in the
    // XML is the order of the degrees.
    for (int i = 0; i < stopnie.size(); ++i)
        skala.stopnie.Dodaj(
            stopnie.at(i).Tekst(), TInfo(i, TekstNaLiczbe(stopnie.at(i).Atrybut(QStringLiteral("GORA")), 0)));
    return skala;
}

QString NazwaStopnia(int procent, const SkalaSchematu& skala)
{
    const int stopien = StopienSkali(procent, skala.stopnie);
    // Tekst() of a position out of range is empty, so a scale without
    // degrees names none.
    return skala.stopnie.Tekst(stopien < 0 ? 0 : stopien);
}

QString LiniaWyrazenia(const QString& rozwiniety, int procent, const SkalaSchematu& skala)
{
    return rozwiniety + QStringLiteral(" (") + PunktyWyrazenia(procent, skala.pdol, skala.pgora)
        + QStringLiteral(" - ") + NazwaStopnia(procent, skala) + QLatin1Char(')');
}

int ProcentKoloruWyrazenia(int procent, const SkalaSchematu& skala)
{
    const int n = skala.stopnie.Liczba();
    // Scales of fewer than two degrees are turned away first because the ramp divides by n - 1.
    // With five degrees, the second one (index 1) lies at 1 * 100 / 4 = 25.
    return n < 2 ? -1 : ProcentStopnia(StopienSkali(procent, skala.stopnie), n);
}

DaneWyrazenia DaneZWyrazenia(const XmlWezel& wyrazenie)
{
    DaneWyrazenia dane;
    dane.szablon = wyrazenie.Tekst();
    dane.zalecenieOcenianego = wyrazenie.Atrybut(QStringLiteral("T1"));
    dane.zalecenieOceniajacego = wyrazenie.Atrybut(QStringLiteral("T2"));
    dane.punkty = PunktyWyrazeniaWezla(wyrazenie);
    return dane;
}

void ZapiszDaneWyrazenia(XmlWezel wyrazenie, const DaneWyrazenia& dane)
{
    wyrazenie.UstawAtrybut(QStringLiteral("PTS"), QString::number(dane.punkty));
    wyrazenie.UstawAtrybut(QStringLiteral("T1"), dane.zalecenieOcenianego);
    wyrazenie.UstawAtrybut(QStringLiteral("T2"), dane.zalecenieOceniajacego);
    wyrazenie.UstawTekst(dane.szablon);
}

int PunktyWyrazeniaWezla(const XmlWezel& wyrazenie)
{
    return TekstNaLiczbe(wyrazenie.Atrybut(QStringLiteral("PTS")), 0);
}

QString DodajWyrazenie(XmlDokument& schemat, XmlWezel p, const DaneWyrazenia& dane)
{
    XmlWezel wyrazenie = KopiaPrototypu(schemat, Prototyp::WYR);
    const QString id = NoweId(p);
    wyrazenie.UstawAtrybut(QStringLiteral("ID"), id);
    ZapiszDaneWyrazenia(wyrazenie, dane);
    p.DodajDziecko(wyrazenie);
    return id;
}

QStringList WklejWyrazenia(XmlDokument& schemat, XmlWezel p, const QList<XmlWezel>& wyrazenia)
{
    QStringList id;
    for (const XmlWezel& wzor : wyrazenia) {
        // The import gives the target document its own copy, which is why the phrases may come
        // from another file. The copy still carries its old ID, which is replaced below; otherwise
        // pasting into the same P would leave two phrases with one ID.
        XmlWezel kopia = schemat.Importuj(wzor);
        id << NoweId(p);
        kopia.UstawAtrybut(QStringLiteral("ID"), id.constLast());
        p.DodajDziecko(kopia);
    }
    return id;
}

QString RozwinOgolnie(const RozwijanieOgolne* rozwijanie, const XmlWezel& oceniani, const QString& szablon,
    bool meski, bool oznaczony, bool& pominiecie)
{
    return rozwijanie ? rozwijanie->Rozwin(oceniani, szablon, meski, oznaczony, pominiecie) : szablon;
}

namespace {

// Walks down depth first. A node with no P at the level ends its path with an empty string; an OST
// of exactly "N" sends the walk on to the sub-branches, and any other value is text to expand. The
// flag is passed by reference so that what one sub-branch leaves in it reaches the next.
QString OczekiwaniaPoddrzewa(const XmlWezel& galaz, const QString& idPoziomu, const XmlWezel& oceniani,
    const RozwijanieOgolne* rozwijanie, bool& pominiecie)
{
    const XmlWezel p = PPoziomu(galaz, idPoziomu);
    if (!p)
        return {};
    if (p.Atrybut(QStringLiteral("OST")) != QLatin1String("N"))
        return RozwinOgolnie(
            rozwijanie, oceniani, UsunPrefiks(p.Atrybut(QStringLiteral("OST"))), true, false, pominiecie);
    QString wynik;
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        wynik += OczekiwaniaPoddrzewa(podgalaz, idPoziomu, oceniani, rozwijanie, pominiecie);
    return wynik;
}

} // namespace

QString OczekiwaniaGalezi(const XmlWezel& galaz, const QString& idPoziomu, const XmlWezel& oceniani,
    const RozwijanieOgolne* rozwijanie)
{
    bool pominiecie = false;
    return OczekiwaniaPoddrzewa(galaz, idPoziomu, oceniani, rozwijanie, pominiecie);
}

/*
 * Sets the NO flag of one or all pupils on a set of branches and brings the scores above them up
 * to date. ZmienWykluczenie fills a Wykluczenie with the assessment, the pupils and the level,
 * which then walks down the subtree to exclude or up to the root to include. Flags have to be
 * written before the scores are recomputed, since the weighted means skip excluded branches. The
 * branches visited are gathered on the way and returned to the caller.
 */
#include "group/ocenianie/wykluczenia.h"

#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/dokument.h"
#include "group/grupa.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/wyniki.h"
#include "group/raporty.h"
#include "group/stangrupy.h"
#include "schema/schemat.h"

namespace {

const QString Tak = QStringLiteral("T");
const QString Nie = QStringLiteral("N");

struct Wykluczenie {
    int ocena;
    QList<int> osoby;
    QString poziom;
    // Branches in the order they were flagged; the current one appears twice when including also
    // goes down the subtree.
    QList<XmlWezel> zmienione;

    void Ustaw(const XmlWezel& galaz, const QString& flaga)
    {
        // A pupil without an OS in this branch is passed over, but the branch is still reported as
        // changed.
        for (int osoba : std::as_const(osoby))
            if (XmlWezel os = OcenaOsoby(galaz, ocena, osoba))
                os.UstawAtrybut(QStringLiteral("NO"), flaga);
        zmienione.append(galaz);
    }
    void PrzeliczOd(const XmlWezel& galaz) const
    {
        for (int osoba : osoby)
            PrzeliczOcenyWypadkowe(galaz, ocena, osoba, poziom);
    }
    // The branch and its subtree; the scores follow from each leaf up.
    void UstawWPoddrzewie(const XmlWezel& galaz, const QString& flaga)
    {
        Ustaw(galaz, flaga);
        const QList<XmlWezel> podgalezie = WezlyGL(galaz);
        for (const XmlWezel& podgalaz : podgalezie)
            UstawWPoddrzewie(podgalaz, flaga);
        // The recompute starts at the leaf's parent, as a leaf has no sub-branches to take a mean
        // of. With several leaves under one parent the earlier results are provisional; the pass
        // after the last leaf sees all the flags set.
        if (podgalezie.isEmpty())
            if (const XmlWezel rodzic = GalazNadrzedna(galaz))
                PrzeliczOd(rodzic);
    }
    // The branch and every branch above it; the scores from its parent up.
    void WlaczWGore(const XmlWezel& galaz)
    {
        // All the flags up to the root are cleared before any score is computed; an ancestor still
        // excluded would be left out of the mean of the branch above it.
        for (XmlWezel g = galaz; g; g = GalazNadrzedna(g))
            Ustaw(g, Nie);
        if (const XmlWezel rodzic = GalazNadrzedna(galaz))
            PrzeliczOd(rodzic);
    }
};

QList<int> OsobyWykluczenia(const TStanGrupy& stan, ZakresWykluczenia zakres)
{
    // The pupil's position, as in the loop below, which counts the children of OSOBY.
    if (zakres == ZakresWykluczenia::Osoba)
        return { stan.IndeksOsoby };
    QList<int> osoby;
    for (int i = 0; i < stan.WezelOSOBY.LiczbaDzieci(); ++i)
        osoby.append(i);
    return osoby;
}

} // namespace

QList<XmlWezel> ZmienWykluczenie(TStanGrupy& stan, bool wylacz, ZakresWykluczenia zakres)
{
    const XmlWezel p = BiezacyP(stan);
    if (!stan.BiezaceOS || !p)
        return {};
    // The current indices are copied here, so the whole change applies to one assessment and
    // level.
    Wykluczenie wykluczenie { stan.IndeksOceny, OsobyWykluczenia(stan, zakres), stan.BiezacyPoziom, {} };
    if (wylacz) {
        wykluczenie.UstawWPoddrzewie(stan.BiezacaGalaz, Tak);
    } else {
        wykluczenie.WlaczWGore(stan.BiezacaGalaz);
        // An OST of "N" marks a summary branch. The question comes after the upward pass, so
        // answering no still leaves the branch itself and its ancestors included.
        if (p.Atrybut(QStringLiteral("OST")) == Nie
            && ZadajPytanie(QStringLiteral("Czy oceniać także kategorie podrzędne?"), Pytanie::TakNie)
                == Odpowiedz::Tak) {
            KursorKlepsydry();
            wykluczenie.UstawWPoddrzewie(stan.BiezacaGalaz, Nie);
        }
    }
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
    for (int osoba : std::as_const(wykluczenie.osoby))
        OznaczRaportyOsobyNieaktualne(stan.WezelOCENY, stan.IndeksOceny, osoba);
    return wykluczenie.zmienione;
}

/*
 * Turns the assessment, pupil and branch chosen in TStanGrupy into elements of the document and
 * writes the phrases chosen for the pupil back. WybierzOcene and WybierzGalaz end in
 * OdswiezBiezaceOS, which sets the OS that the phrase functions work on. WypelnijWyrazenia loads
 * the scale and builds the sorted phrase list; ZapiszWybor relies on that scale and on positions
 * in that same list, so it has to follow for the same branch. A written choice goes from the OS up
 * to the ancestors' scores and then marks the document and the reports.
 */
#include "group/ocenianie/ocenianie.h"

#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"
#include "group/grupa.h"
#include "group/ocenianie/wyniki.h"
#include "group/raporty.h"
#include "group/stangrupy.h"
#include "group/uslugiraportow.h"
#include "schema/schemat.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString atrybutId = QStringLiteral("ID");

// The open report goes back into its assessment before the assessment
// changes under it.
void ZamknijRaport(TStanGrupy& stan, UslugiRaportow* uslugi)
{
    // The report is stored under the positions still in the state, so this has to run before
    // either index changes.
    if (uslugi)
        uslugi->ZapiszBiezacyRaport(stan.IndeksOceny, stan.IndeksRaportu);
    stan.IndeksRaportu = -1;
}

// Only "T" excludes; a missing NO or another value counts as assessed.
bool Wykluczony(const XmlWezel& os) { return os.Atrybut(QStringLiteral("NO")) == QLatin1String("T"); }

// Whether anybody is assessed in the OC of the pupil's OS.
bool CzyKtosPodlegaOcenie(const XmlWezel& os)
{
    // The siblings under one OC are the whole group in one branch and assessment, the pupil
    // included.
    const QList<XmlWezel> wszyscy = os.Rodzic().Dzieci();
    return std::any_of(
        wszyscy.cbegin(), wszyscy.cend(), [](const XmlWezel& inny) { return !Wykluczony(inny); });
}

// The score is the mean of the chosen points, or with one degree their percentage of all points
// offered. Phrases of 80 and 60 give 140 / 2 = 70; with one degree, 3 points chosen out of 12 give
// 100 * 3 / 12 = 25.
QString Wynik(double suma, int dzielnik, bool jedenStopien)
{
    // No phrase chosen on a scale of several degrees means no score. With one degree the divisor
    // is the total on offer, so an empty choice from a list with points gives 0, not "-1".
    if (dzielnik <= 0)
        return QStringLiteral("-1");
    const double iloraz = jedenStopien ? 100.0 * suma / dzielnik : suma / dzielnik;
    return QString::number(ZaokraglijDoParzystej<qint64>(iloraz));
}

} // namespace

// Assessments -----------------------------------------------------------------

ListaTekstow ListaOcenGrupy(const TStanGrupy& stan)
{
    ListaTekstow lista;
    WypelnijListeOcen(stan.WezelOCENY, stan.WezelPUNKTY, lista);
    return lista;
}

XmlWezel BiezacaOcena(const TStanGrupy& stan)
{
    // A negative index means none chosen and must not reach Dziecko as a position.
    return stan.IndeksOceny < 0 ? XmlWezel() : stan.WezelOCENY.Dziecko(stan.IndeksOceny);
}

qint32 NowaOcena(TStanGrupy& stan, UslugiRaportow* uslugi, int idPoziomu, const QString& opis)
{
    ZamknijRaport(stan, uslugi);
    // The new assessment does not become the current one here; the id returned is what
    // WybierzOcene takes to choose it.
    const XmlWezel ocena = DodajOcene(stan.DokumentGrupy, idPoziomu, opis);
    stan.OznaczZmiane(ZmianaGrupy::Oceny);
    return TekstNaLiczbe(ocena.Atrybut(atrybutId), 0);
}

bool ZmienOpisOceny(TStanGrupy& stan, const QString& opis)
{
    XmlWezel ocena = BiezacaOcena(stan);
    if (!ocena)
        return false;
    ocena.UstawAtrybut(QStringLiteral("OPIS"), opis);
    stan.OznaczZmiane(ZmianaGrupy::Oceny);
    return true;
}

int UsunBiezacaOcene(TStanGrupy& stan)
{
    // Kept aside because the index in the state is reset before the next position is worked out.
    const int pozycja = stan.IndeksOceny;
    // The pupil's OS dies with the OC of the assessment.
    stan.BiezaceOS = {};
    if (!UsunOcene(stan.DokumentGrupy, pozycja))
        return -1;
    stan.IndeksOceny = -1;
    // The report is not stored first, since the assessment it belonged to has just been removed.
    stan.IndeksRaportu = -1;
    stan.OznaczZmiane(ZmianaGrupy::Oceny);
    const int zostalo = stan.WezelOCENY.LiczbaDzieci();
    if (zostalo == 0) {
        stan.BiezacyPoziom = QStringLiteral("x");
        return -1;
    }
    // The count is taken after the removal. Deleting position 1 of three gives min(1, 1) = 1, the
    // former third; deleting position 2 gives min(2, 1) = 1, the new last.
    return std::min(pozycja, zostalo - 1);
}

// Choice ------------------------------------------------------------------------

bool WybierzOcene(TStanGrupy& stan, UslugiRaportow* uslugi, qint32 idOceny)
{
    ZamknijRaport(stan, uslugi);
    const QString poprzedni = stan.BiezacyPoziom;
    // The caller names an id because positions shift when an assessment is deleted.
    stan.IndeksOceny = IndeksWezlaWgId(stan.WezelOCENY, QString::number(idOceny));
    // When no assessment has the id, the level stays as it was, so the result is false and the
    // branch tree need not be rebuilt.
    if (const XmlWezel ocena = BiezacaOcena(stan))
        stan.BiezacyPoziom = ocena.Atrybut(QStringLiteral("PT"));
    OdswiezBiezaceOS(stan);
    return stan.BiezacyPoziom != poprzedni;
}

XmlWezel BiezacaOsoba(const TStanGrupy& stan)
{
    return stan.IndeksOsoby < 0 ? XmlWezel() : stan.WezelOSOBY.Dziecko(stan.IndeksOsoby);
}

int WpisImieniaOsoby(const TStanGrupy& stan)
{
    return TekstNaLiczbe(BiezacaOsoba(stan).Atrybut(QStringLiteral("I1")), 0);
}

bool OsobaMeska(const TStanGrupy& stan)
{
    // Any other PL, and no pupil at all, reads as not male.
    return BiezacaOsoba(stan).Atrybut(QStringLiteral("PL")) == QLatin1String("M");
}

void WybierzGalaz(TStanGrupy& stan, const XmlWezel& galaz)
{
    // The branch is set first because the refresh looks the OS up in it.
    stan.BiezacaGalaz = galaz;
    OdswiezBiezaceOS(stan);
}

// The state keeps the OS itself, not just its position, so a change of any index or the branch has
// to be followed by this call or the next write goes to the earlier OS.
void OdswiezBiezaceOS(TStanGrupy& stan)
{
    // A negative position reads as none here, not as the last child.
    const bool wybrane = stan.IndeksOceny >= 0 && stan.IndeksOsoby >= 0;
    stan.BiezaceOS = wybrane ? OcenaOsoby(stan.BiezacaGalaz, stan.IndeksOceny, stan.IndeksOsoby) : XmlWezel();
}

XmlWezel BiezacyP(const TStanGrupy& stan) { return PPoziomu(stan.BiezacaGalaz, stan.BiezacyPoziom); }

KontekstRozwijania KontekstGrupy(const TStanGrupy& stan, UzupelnianieForm* uzupelnianie)
{
    KontekstRozwijania kontekst;
    kontekst.osoby = stan.WezelOSOBY;
    kontekst.oceniani = stan.WezelLISTY.Dziecko(5);
    // A missing or unreadable DOMOKRO falls back to form 0.
    kontekst.formaOkreslenia = TekstNaLiczbe(stan.WezelGRUPA.Atrybut(QStringLiteral("DOMOKRO")), 0);
    kontekst.uzupelnianie = uzupelnianie;
    return kontekst;
}

// The page and the icon of a branch -------------------------------------------

StronaGalezi StronaBiezacejGalezi(const TStanGrupy& stan)
{
    return GalazOceniajaca(stan.BiezacaGalaz, stan.BiezacyPoziom) ? StronaGalezi::Oceniajaca
                                                                  : StronaGalezi::Podsumowujaca;
}

int IkonaGalezi(const TStanGrupy& stan, const XmlWezel& galaz)
{
    const XmlWezel p = PPoziomu(galaz, stan.BiezacyPoziom);
    const bool wybrane = stan.IndeksOceny >= 0 && stan.IndeksOsoby >= 0;
    // The OS is looked up in the branch given, since BiezaceOS belongs to the current branch and
    // the tree asks about others too.
    const XmlWezel os = wybrane ? OcenaOsoby(galaz, stan.IndeksOceny, stan.IndeksOsoby) : XmlWezel();
    if (!p || !os)
        return 4;
    // Exclusion is tested before the kind of branch, so an excluded pupil gets 3 or 4 on a summary
    // branch as well.
    if (Wykluczony(os))
        return CzyKtosPodlegaOcenie(os) ? 3 : 4;
    if (p.Atrybut(QStringLiteral("OST")) == QLatin1String("N"))
        return 2;
    // The choice itself decides, not the score, because on a scale of one degree an empty choice
    // can have the score 0.
    return os.Atrybut(QStringLiteral("WYR")).isEmpty() ? 1 : 0;
}

int IkonaPodsumowania(int ikona) { return ikona == 1 || ikona == 3 ? 0 : ikona; }

int IkonaKlasyfikacji(int ikona, bool bezPodgalezi)
{
    switch (ikona) {
    case 0:
    case 1:
        return IkonaSkali;
    case 3:
        return bezPodgalezi ? IkonaSkali : 0;
    case 4:
        return 1;
    // The summary branch, icon 2, ends here.
    default:
        return 0;
    }
}

// Phrases -------------------------------------------------------------------------

ListaTekstow WyrazeniaPoziomu(
    const KontekstRozwijania& kontekst, const XmlWezel& p, int osoba, int wpisImienia)
{
    ListaTekstow pozycje;
    for (const XmlWezel& wyrazenie : p.Dzieci()) {
        const int punkty = TekstNaLiczbe(wyrazenie.Atrybut(QStringLiteral("PTS")), 0);
        const int id = TekstNaLiczbe(wyrazenie.Atrybut(atrybutId), 0);
        bool pominiecie = false;
        const QString tekst
            = RozwinWyrazenie(kontekst, wyrazenie.Tekst(), pominiecie, osoba, wpisImienia, false);
        pozycje.Dodaj(tekst, TInfo(id, punkty));
        const QString zalecenie = wyrazenie.Atrybut(QStringLiteral("T1"));
        if (zalecenie.isEmpty())
            continue;
        // The recommendation goes on from the flag the phrase left.
        const QString rozwiniete
            = RozwinWyrazenie(kontekst, zalecenie, pominiecie, osoba, wpisImienia, false);
        // The negative id tells the two entries of one phrase apart. Phrase 7 worth 80 gives (7,
        // 80) and (-7, 80), and choosing the second stores "-7|" in WYR.
        pozycje.Dodaj(tekst + QStringLiteral(" < ") + rozwiniete + QStringLiteral(" >"), TInfo(-id, punkty));
    }
    // Sorting settles the positions, so a stored choice can be matched against the list only after
    // this.
    int sledzony = -1;
    SortujWgWartosci(pozycje, sledzony);
    return pozycje;
}

QList<int> PozycjeWyboru(const ListaTekstow& pozycje, const QString& wybor)
{
    QList<int> wybrane;
    // Skipping empty parts drops the piece after the closing "|": "3|-7|" gives just 3 and -7.
    for (const QString& czesc : wybor.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int pozycja = IndeksWgId(pozycje, TekstNaLiczbe(czesc, 0));
        // An id stored twice selects its entry once.
        if (pozycja >= 0 && !wybrane.contains(pozycja))
            wybrane.append(pozycja);
    }
    std::sort(wybrane.begin(), wybrane.end());
    return wybrane;
}

WyrazeniaOceny WypelnijWyrazenia(TStanGrupy& stan, const KontekstRozwijania& kontekst)
{
    WyrazeniaOceny wynik;
    const XmlWezel p = BiezacyP(stan);
    // Loaded before the check below, so the state's scale is renewed even when no phrases are
    // listed.
    WczytajSkale(stan.Skala, stan.WezelSKALE, p.Atrybut(QStringLiteral("SO")));
    if (!p || !stan.BiezaceOS)
        return wynik;
    wynik.pozycje = WyrazeniaPoziomu(kontekst, p, stan.IndeksOsoby, WpisImieniaOsoby(stan));
    wynik.wybrane = PozycjeWyboru(wynik.pozycje, stan.BiezaceOS.Atrybut(QStringLiteral("WYR")));
    return wynik;
}

void ZapiszWyborOS(XmlWezel os, const ListaTekstow& pozycje, const QList<int>& wybrane, bool jedenStopien)
{
    // WYR and PY grow in the same pass, so the nth points belong to the nth id. From (7, 80), (4,
    // 60), (-4, 60) on a scale of several degrees, positions 0 and 2 give WYR "7|-4|", PY "80|60|"
    // and PTS 70.
    QString wyr;
    QString py;
    double suma = 0;
    int dzielnik = 0;
    for (int i = 0; i < pozycje.Liczba(); ++i) {
        // An entry without a TInfo has no id or points to store and counts towards neither sum nor
        // divisor.
        const TInfo* info = pozycje.Info(i);
        if (!info)
            continue;
        // With one degree the score is a share of everything the list offers.
        if (jedenStopien)
            dzielnik += info->Wartosc;
        if (!wybrane.contains(i))
            continue;
        wyr += QString::number(info->Id) + QLatin1Char('|');
        py += QString::number(info->Wartosc) + QLatin1Char('|');
        suma += info->Wartosc;
        // With several degrees the divisor is the number of phrases chosen.
        if (!jedenStopien)
            ++dzielnik;
    }
    os.UstawAtrybut(QStringLiteral("WYR"), wyr);
    os.UstawAtrybut(QStringLiteral("PY"), py);
    os.UstawAtrybut(QStringLiteral("PTS"), Wynik(suma, dzielnik, jedenStopien));
}

bool ZapiszWybor(TStanGrupy& stan, const ListaTekstow& pozycje, const QList<int>& wybrane)
{
    if (!stan.BiezaceOS)
        return false;
    ZapiszWyborOS(stan.BiezaceOS, pozycje, wybrane, stan.Skala.LiczbaStopni == 1);
    // Recomputing starts at the parent, after this branch's own PTS is written, because the
    // ancestors' scores build on it. A branch without a parent has nothing above it to update.
    if (const XmlWezel rodzic = GalazNadrzedna(stan.BiezacaGalaz))
        PrzeliczOcenyWypadkowe(rodzic, stan.IndeksOceny, stan.IndeksOsoby, stan.BiezacyPoziom);
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
    OznaczRaportyNieaktualne(stan);
    return true;
}

void OznaczRaportyNieaktualne(TStanGrupy& stan)
{
    OznaczRaportyOsobyNieaktualne(stan.WezelOCENY, stan.IndeksOceny, stan.IndeksOsoby);
}

std::optional<QColor> KolorStopnia(int stopien, int liczbaStopni)
{
    const int procent = ProcentStopnia(stopien, liczbaStopni);
    // The empty result is kept apart from a real colour, so the caller can leave the window's
    // background in place.
    if (procent < 0)
        return std::nullopt;
    return KolorProcentu(procent);
}

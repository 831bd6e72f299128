/*
 * Edits the schema document in place. A branch's part in a level is its P element: the level
 * operations look it up with PPoziomu, rewrite its OST, SO and WAGA, and tell the window through
 * the context's callback. Joining a level climbs from the branch to its nearest ancestor already
 * there and may take that ancestor's data down; leaving a level walks down the subtree and may
 * hand its data up to the parent. Both need the branch to hang in the tree, so a new branch is
 * placed before it gets its levels, and a deleted one loses its levels before it is detached.
 */
#include "schema/schemat.h"

#include "core/wspolne/daty.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"

#include <QFile>

// Answering no here does not cancel the operation: it still goes on, and the data is dropped
// instead of moved.
const QString PytaniePrzeniesieniaDanych = QStringLiteral(
    "W wyniku zmiany typu gałęzi oceniającej utracone zostaną niektóre związane z nią dane.\r\n"
    "Czy przenieść dane do nowej gałęzi oceniającej, aby temu zapobiec?");
// Answering no here stops the removal before anything has been written.
const QString PytanieUtratyDanych = QStringLiteral(
    "W wyniku zmiany typu gałęzi oceniającej utracone zostaną wszystkie związane z nią dane.\r\n"
    "Czy kontynuować?");

namespace {

// Compared with the whole of OST, so expectations that happen to read "N" are stored as "T:N" and
// do not turn the branch into a summary one.
const QString Podsumowujaca = QStringLiteral("N");
const QString PrefiksOczekiwan = QStringLiteral("T:");

void Odswiez(const KontekstSchematu& kontekst, const XmlWezel& galaz)
{
    // A context without a callback is allowed; calling an empty std::function would throw.
    if (kontekst.OdswiezIkone && galaz)
        kontekst.OdswiezIkone(galaz);
}

QString Oczekiwania(const XmlWezel& p) { return UsunPrefiks(p.Atrybut(QStringLiteral("OST"))); }

bool JestPodsumowujacy(const XmlWezel& p) { return p.Atrybut(QStringLiteral("OST")) == Podsumowujaca; }

bool PotwierdzonoPytanie(const QString& pytanie)
{
    return ZadajPytanie(pytanie, Pytanie::TakNie) == Odpowiedz::Tak;
}

// A new P of the level for the branch, not yet placed.
XmlWezel NowyP(XmlDokument& schemat, const QString& idPoziomu)
{
    XmlWezel p = KopiaPrototypu(schemat, Prototyp::P);
    p.UstawAtrybut(QStringLiteral("ID"), idPoziomu);
    return p;
}

// A copy of the phrase appended to the P under the P's next id.
void DopiszKopieWyrazenia(const XmlWezel& wyrazenie, XmlWezel p)
{
    // The clone still carries the id issued by its old P, which may already be taken here, so it
    // is replaced at once: with MID 4 in the receiving P the copy becomes 5.
    XmlWezel kopia = p.DodajDziecko(wyrazenie.Klonuj());
    kopia.UstawAtrybut(QStringLiteral("ID"), NoweId(p));
}

// Counts direct sub-branches only. A branch about to leave the level is still counted, so 1 means
// it is the last one there.
int LiczbaPodgaleziWPoziomie(const XmlWezel& galaz, const QString& idPoziomu)
{
    int liczba = 0;
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        if (PPoziomu(podgalaz, idPoziomu))
            ++liczba;
    return liczba;
}

// The expectations of the removed branch join those of the receiving P.
void DolaczOczekiwania(XmlWezel odbiorca, const XmlWezel& p)
{
    const QString t = Oczekiwania(odbiorca);
    const QString s = Oczekiwania(p);
    if (s.isEmpty())
        return;
    // "Reads" joined by "Writes" gives "T:Reads. Writes"; a receiver with no expectations takes
    // the new text without the separator.
    const QString polaczone = t.isEmpty() ? s : t + QStringLiteral(". ") + s;
    odbiorca.UstawAtrybut(QStringLiteral("OST"), PrefiksOczekiwan + polaczone);
}

} // namespace

// Sections ------------------------------------------------------------------

XmlWezel WezelInfo(const XmlDokument& dokument) { return dokument.Korzen().Dziecko(0); }
// Sections are found by position, not by name, so their order in the document must not change.
XmlWezel WezelKorzenia(const XmlDokument& dokument) { return dokument.Korzen().Dziecko(1).Dziecko(0); }
XmlWezel WezelListy(const XmlDokument& dokument) { return dokument.Korzen().Dziecko(2); }
XmlWezel WezelSkale(const XmlDokument& dokument) { return WezelListy(dokument).Dziecko(0); }
XmlWezel WezelPunkty(const XmlDokument& dokument) { return WezelListy(dokument).Dziecko(1); }

XmlDokument NowySchemat(const QDate& dzis)
{
    XmlDokument schemat;
    QFile plik(QStringLiteral(":/xml/nowy_schemat.xml"));
    if (plik.open(QIODevice::ReadOnly))
        schemat.WczytajBajty(plik.readAll());
    const XmlWezel info = WezelInfo(schemat);
    info.Dziecko(QStringLiteral("DATAU")).UstawTekst(TekstDatySchematu(dzis));
    info.Dziecko(QStringLiteral("DATAM")).UstawTekst(TekstDatySchematu(dzis));
    return schemat;
}

QString TekstDatySchematu(const QDate& data) { return TekstDatyInfo(data); }

QDate DataSchematu(const QString& tekst) { return DataInfo(tekst); }

void PrzygotujZapisSchematu(
    XmlDokument& schemat, const QDate& dzis, const QString& biezacyPoziom, const QString& sciezkaGalezi)
{
    const XmlWezel info = WezelInfo(schemat);
    // Only DATAM is touched; DATAU keeps the date set by NowySchemat.
    info.Dziecko(QStringLiteral("DATAM")).UstawTekst(TekstDatySchematu(dzis));
    XmlWezel zapis = info.Dziecko(QStringLiteral("ZAPSCHEM"));
    zapis.UstawAtrybut(QStringLiteral("PT"), biezacyPoziom);
    zapis.UstawAtrybut(QStringLiteral("GZ"), sciezkaGalezi);
}

// Ids -----------------------------------------------------------------------

QString NoweId(XmlWezel lista)
{
    const QString id = QString::number(TekstNaLiczbe(lista.Atrybut(QStringLiteral("MID")), 0) + 1);
    lista.UstawAtrybut(QStringLiteral("MID"), id);
    return id;
}

// Branches ------------------------------------------------------------------

bool JestKorzeniem(const XmlWezel& galaz)
{
    // A sub-branch sits in a GL element, so any other parent marks the root. A branch with no
    // parent at all also counts as root, and a null one does not.
    const XmlWezel rodzic = galaz.Rodzic();
    return galaz && (!rodzic || rodzic.Nazwa() != QLatin1String("GL"));
}

XmlWezel GalazNadrzedna(const XmlWezel& galaz)
{
    // Two steps up: the first parent is the GL list, the second the branch that owns it.
    return JestKorzeniem(galaz) ? XmlWezel() : galaz.Rodzic().Rodzic();
}

XmlWezel PPoziomu(const XmlWezel& galaz, const QString& idPoziomu)
{
    return galaz ? ZnajdzWezelWgId(WezelPTY(galaz), idPoziomu) : XmlWezel();
}

// Phrases count even in a summary branch, where they stay hidden, so such a P can still have data
// to lose.
bool MaDanePoziomu(const XmlWezel& p) { return !Oczekiwania(p).isEmpty() || p.LiczbaDzieci() > 0; }

int StanGalezi(const XmlWezel& galaz, const QString& idPoziomu)
{
    const XmlWezel p = PPoziomu(galaz, idPoziomu);
    if (!p)
        return 2;
    // Tested before the phrases, so a summary branch with hidden phrases still gives 0.
    if (JestPodsumowujacy(p))
        return 0;
    return p.LiczbaDzieci() > 0 && !Oczekiwania(p).isEmpty() ? 1 : -1;
}

XmlWezel DodajPodgalaz(XmlDokument& schemat, XmlWezel rodzic, const KontekstSchematu& kontekst)
{
    XmlWezel lista = WezelGL(rodzic);
    if (!lista)
        return {};
    XmlWezel galaz = KopiaPrototypu(schemat, Prototyp::G);
    galaz.UstawAtrybut(QStringLiteral("ID"), NoweId(lista));
    // From here on the handle must be the placed node, because the next call finds the parent
    // branch through it.
    galaz = lista.DodajDziecko(galaz);
    DodajPoziomyNowejGalezi(schemat, galaz, kontekst);
    return galaz;
}

void DodajPoziomyNowejGalezi(XmlDokument& schemat, XmlWezel galaz, const KontekstSchematu& kontekst)
{
    const XmlWezel rodzic = GalazNadrzedna(galaz);
    XmlWezel poziomy = WezelPTY(galaz);
    if (!rodzic || !poziomy)
        return;
    // For a parent with level 1 as "N", level 2 as "T:Reads" and level 3 as "T:", the new branch
    // joins 1 and 3, and the parent turns to "N" in 3.
    for (XmlWezel pRodzica : WezlyPTY(rodzic)) {
        // An assessing parent with expectations keeps the level to itself.
        if (!JestPodsumowujacy(pRodzica) && !Oczekiwania(pRodzica).isEmpty())
            continue;
        pRodzica.UstawAtrybut(QStringLiteral("OST"), Podsumowujaca);
        const QString idPoziomu = pRodzica.Atrybut(QStringLiteral("ID"));
        XmlWezel p = NowyP(schemat, idPoziomu);
        // The average is taken before the new P is placed, so the new branch's own weight does not
        // enter it.
        p.UstawAtrybut(QStringLiteral("WAGA"), SredniaWaga(rodzic, idPoziomu));
        p.UstawAtrybut(QStringLiteral("OST"), QStringLiteral("T"));
        p.UstawAtrybut(QStringLiteral("SO"), kontekst.IdSkali);
        poziomy.DodajDziecko(p);
    }
    Odswiez(kontekst, rodzic);
    Odswiez(kontekst, galaz);
}

bool UsunGalaz(XmlDokument& schemat, XmlWezel galaz, const KontekstSchematu& kontekst)
{
    if (!galaz || JestKorzeniem(galaz))
        return false;
    // Must run while the branch is still attached: leaving a level is what turns a parent losing
    // its last sub-branch there back into an assessing one. Hidden phrases the parent kept then
    // count again, while those of the deleted branch are lost.
    const int liczbaPoziomow = WezelPunkty(schemat).LiczbaDzieci();
    for (int i = 0; i < liczbaPoziomow; ++i)
        ZmienPoziomGalezi(schemat, galaz, i, false, false, kontekst);
    galaz.Usun();
    return true;
}

bool PrzesunGalaz(XmlWezel galaz, bool wGore)
{
    XmlWezel rodzic = galaz.Rodzic();
    const XmlWezel sasiad = wGore ? galaz.Poprzedni() : galaz.Nastepny();
    if (!rodzic || !sasiad)
        return false;
    // Moving down is done by moving the neighbour up: in A, B, C, moving B down puts C before B
    // and gives A, C, B.
    if (wGore)
        rodzic.WstawPrzed(galaz, sasiad);
    else
        rodzic.WstawPrzed(sasiad, galaz);
    return true;
}

// Reference levels ----------------------------------------------------------

QString DodajPoziom(XmlDokument& schemat, const QString& nazwa, const KontekstSchematu& kontekst)
{
    XmlWezel punkty = WezelPunkty(schemat);
    XmlWezel poziom = KopiaPrototypu(schemat, Prototyp::TI);
    const QString id = NoweId(punkty);
    poziom.UstawAtrybut(QStringLiteral("ID"), id);
    poziom.UstawTekst(nazwa);
    punkty.DodajDziecko(poziom);
    DodajPoziomDoGalezi(schemat, WezelKorzenia(schemat), id, kontekst);
    return id;
}

void DodajPoziomDoGalezi(
    XmlDokument& schemat, XmlWezel galaz, const QString& idPoziomu, const KontekstSchematu& kontekst)
{
    XmlWezel poziomy = WezelPTY(galaz);
    if (!poziomy)
        return;
    // There is no check for an existing P, so the level must be new to the whole subtree, as the
    // id freshly issued in DodajPoziom is.
    XmlWezel p = NowyP(schemat, idPoziomu);
    const QList<XmlWezel> podgalezie = WezlyGL(galaz);
    if (!podgalezie.isEmpty()) {
        p.UstawAtrybut(QStringLiteral("OST"), Podsumowujaca);
        const XmlWezel rodzic = GalazNadrzedna(galaz);
        p.UstawAtrybut(QStringLiteral("WAGA"), rodzic ? SredniaWaga(rodzic, idPoziomu) : QStringLiteral("1"));
        // Placed before the recursion, because the sub-branches average their weights over this
        // branch's children at the level.
        poziomy.DodajDziecko(p);
        for (const XmlWezel& podgalaz : podgalezie)
            DodajPoziomDoGalezi(schemat, podgalaz, idPoziomu, kontekst);
    } else {
        p.UstawAtrybut(QStringLiteral("SO"), kontekst.IdSkali);
        p.UstawAtrybut(QStringLiteral("OST"), PrefiksOczekiwan);
        poziomy.DodajDziecko(p);
    }
    Odswiez(kontekst, galaz);
}

QString ZmienPoziomGalezi(XmlDokument& schemat, XmlWezel galaz, int indeksPoziomu, bool dodaj,
    bool interaktywnie, const KontekstSchematu& kontekst)
{
    const XmlWezel poziom = WezelPunkty(schemat).Dziecko(indeksPoziomu);
    if (!poziom)
        return {};
    const QString idPoziomu = poziom.Atrybut(QStringLiteral("ID"));
    if (dodaj)
        DodajGalazDoPoziomu(schemat, galaz, idPoziomu, interaktywnie, interaktywnie, kontekst);
    else
        UsunGalazZPoziomu(galaz, idPoziomu, interaktywnie, interaktywnie, kontekst);
    // The id says only that the position exists; it is returned even when the branch already was,
    // or was not, in the level and nothing changed.
    return idPoziomu;
}

void DodajGalazDoPoziomu(XmlDokument& schemat, XmlWezel galaz, const QString& idPoziomu, bool pytaj,
    bool przenies, const KontekstSchematu& kontekst)
{
    if (!galaz || PPoziomu(galaz, idPoziomu))
        return;
    XmlWezel pGalezi;
    XmlWezel przodek;
    // If only the root is in the level and a grandchild joins, the grandchild gets "T:", the
    // branch between them "N", and the root becomes the ancestor that may give up its data.
    for (XmlWezel b = galaz; b; b = GalazNadrzedna(b)) {
        if (PPoziomu(b, idPoziomu)) {
            przodek = b;
            break;
        }
        XmlWezel p = NowyP(schemat, idPoziomu);
        p.UstawAtrybut(QStringLiteral("WAGA"), SredniaWaga(GalazNadrzedna(b), idPoziomu));
        p.UstawAtrybut(QStringLiteral("OST"), b == galaz ? PrefiksOczekiwan : Podsumowujaca);
        p.UstawAtrybut(QStringLiteral("SO"), kontekst.IdSkali);
        p = WezelPTY(b).DodajDziecko(p);
        if (b == galaz)
            pGalezi = p;
        Odswiez(kontekst, b);
    }
    if (!przodek)
        return; // the climb passed the root
    XmlWezel pPrzodka = PPoziomu(przodek, idPoziomu);
    if (pytaj && MaDanePoziomu(pPrzodka))
        przenies = PotwierdzonoPytanie(PytaniePrzeniesieniaDanych);
    // A summary ancestor's scale is only that of the phrases it keeps
    // hidden (a level added over sub-branches leaves it empty); with none
    // to move, the new branch takes the window's scale.
    if (JestPodsumowujacy(pPrzodka) && !MaDanePoziomu(pPrzodka))
        przenies = false;
    // The ancestor's expectations and scale have to be read here, before its OST is overwritten
    // with "N" below.
    if (przenies) {
        pGalezi.UstawAtrybut(QStringLiteral("OST"), PrefiksOczekiwan + Oczekiwania(pPrzodka));
        pGalezi.UstawAtrybut(QStringLiteral("SO"), pPrzodka.Atrybut(QStringLiteral("SO")));
    } else {
        pGalezi.UstawAtrybut(QStringLiteral("OST"), PrefiksOczekiwan);
        pGalezi.UstawAtrybut(QStringLiteral("SO"), kontekst.IdSkali);
    }
    const QList<XmlWezel> wyrazenia = pPrzodka.Dzieci();
    // Goes from last to first, so moved phrases arrive in reverse order: a, b, c become c, b, a,
    // with c given the lowest new id. The list was fetched beforehand, so removing phrases does
    // not disturb the loop.
    for (auto it = wyrazenia.crbegin(); it != wyrazenia.crend(); ++it) {
        XmlWezel wyrazenie = *it;
        if (przenies)
            DopiszKopieWyrazenia(wyrazenie, pGalezi);
        wyrazenie.Usun();
    }
    pPrzodka.UstawAtrybut(QStringLiteral("OST"), Podsumowujaca);
    Odswiez(kontekst, przodek);
}

bool UsunGalazZPoziomu(
    XmlWezel galaz, const QString& idPoziomu, bool pytaj, bool przenies, const KontekstSchematu& kontekst)
{
    if (!PPoziomu(galaz, idPoziomu) || JestKorzeniem(galaz))
        return false;
    const XmlWezel rodzic = GalazNadrzedna(galaz);
    XmlWezel odbiorca = PPoziomu(rodzic, idPoziomu);
    if (!odbiorca) {
        // A parent outside the level (a file that broke the rules) has
        // nothing to receive.
        pytaj = false;
        przenies = false;
    } else if (LiczbaPodgaleziWPoziomie(rodzic, idPoziomu) == 1) {
        // Cleared before the walk, since the walk appends to whatever expectations it finds here.
        // The scale is a default that a moved P may replace.
        odbiorca.UstawAtrybut(QStringLiteral("OST"), PrefiksOczekiwan);
        odbiorca.UstawAtrybut(QStringLiteral("SO"), kontekst.IdSkali);
        Odswiez(kontekst, rodzic);
    } else {
        // Siblings remain in the level, so the parent stays a summary branch and cannot take the
        // data. The question comes even when the branch holds none.
        if (pytaj && !PotwierdzonoPytanie(PytanieUtratyDanych))
            return false;
        pytaj = false;
        przenies = false;
    }
    UsunPoziomZPoddrzewa(galaz, idPoziomu, pytaj, przenies, odbiorca, kontekst);
    return true;
}

void UsunPoziomZPoddrzewa(XmlWezel galaz, const QString& idPoziomu, bool& pytaj, bool& przenies,
    XmlWezel odbiorca, const KontekstSchematu& kontekst)
{
    XmlWezel p = PPoziomu(galaz, idPoziomu);
    // Stopping here skips the descendants too, which relies on none of them being in a level their
    // ancestor is not in.
    if (!p)
        return;
    if (pytaj && MaDanePoziomu(p)) {
        przenies = PotwierdzonoPytanie(PytaniePrzeniesieniaDanych);
        // The flags are references, so this answer also holds for the branches still to be
        // visited.
        pytaj = false;
    }
    if (przenies && odbiorca) {
        for (const XmlWezel& wyrazenie : p.Dzieci())
            DopiszKopieWyrazenia(wyrazenie, odbiorca);
        DolaczOczekiwania(odbiorca, p);
        // A summary branch that never had a scale leaves the receiver's own.
        const QString skala = p.Atrybut(QStringLiteral("SO"));
        // The last P visited that has a scale wins: with scales 2 and then 5 the receiver ends on
        // 5, though it keeps the phrases of both.
        if (!skala.isEmpty())
            odbiorca.UstawAtrybut(QStringLiteral("SO"), skala);
    }
    p.Usun();
    Odswiez(kontekst, galaz);
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        UsunPoziomZPoddrzewa(podgalaz, idPoziomu, pytaj, przenies, odbiorca, kontekst);
}

// Phrases -------------------------------------------------------------------

QString PunktyWyrazenia(int procent, int pdol, int pgora)
{
    // Computed in double so that no fraction is cut off: 33 % of 2..6 is 2 + 33 * 4 / 100 = 3.32,
    // shown with one decimal. The percentage is not clamped, so 150 % of 0..6 gives 9.
    const double punkty = pdol + double(procent) * (double(pgora) - double(pdol)) / 100.0;
    return FormatJednegoMiejsca(punkty) + QStringLiteral(" pkt.");
}

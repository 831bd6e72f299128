/*
 * Reads and edits the scales, reference levels and word lists as child elements of the schema's
 * XML tree. Scales and levels are reached by their position in the list, word-list entries by
 * their ID. New scales and entries get their ID before they join the list, and the editing
 * functions that return bool report false without touching the tree when the target is not found.
 * No name or text is checked here on writing: NazwaUzyta and TekstDozwolony are there for the
 * caller to ask first.
 */
#include "schema/dodatkischematu.h"

#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/schemat.h"

#include <functional>

namespace {

const QString AtrybutId = QStringLiteral("ID");
const QString AtrybutNazwa = QStringLiteral("NAZWA");

QStringList Teksty(const QList<XmlWezel>& wezly, const std::function<QString(const XmlWezel&)>& tekst)
{
    QStringList teksty;
    for (const XmlWezel& wezel : wezly)
        teksty << tekst(wezel);
    return teksty;
}

} // namespace

bool NazwaUzyta(const QStringList& nazwy, const QString& nazwa, int pomijany)
{
    for (int i = 0; i < nazwy.size(); ++i)
        if (i != pomijany && nazwy.at(i).compare(nazwa, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList NazwySkal(const XmlDokument& schemat)
{
    return Teksty(WezelSkale(schemat).Dzieci(), [](const XmlWezel& w) { return w.Atrybut(AtrybutNazwa); });
}

QStringList NazwyPoziomow(const XmlDokument& schemat)
{
    return Teksty(WezelPunkty(schemat).Dzieci(), [](const XmlWezel& w) { return w.Tekst(); });
}

QString DodajSkale(const XmlDokument& schemat, XmlWezel skala)
{
    XmlWezel skale = WezelSkale(schemat);
    const QString id = NoweId(skale);
    // Overwrites an ID the scale brought along, such as that of a copy imported from another
    // schema.
    skala.UstawAtrybut(AtrybutId, id);
    skale.DodajDziecko(skala);
    return id;
}

bool ZastapSkale(const XmlDokument& schemat, int pozycja, XmlWezel skala)
{
    XmlWezel stara = WezelSkale(schemat).Dziecko(pozycja);
    if (!stara)
        return false;
    // P elements name their scale by ID in SO, so the replacement must carry the old ID before it
    // takes the place.
    skala.UstawAtrybut(AtrybutId, stara.Atrybut(AtrybutId));
    stara.Zastap(skala);
    return true;
}

bool ZmienNazwePoziomu(const XmlDokument& schemat, int pozycja, const QString& nazwa)
{
    XmlWezel poziom = WezelPunkty(schemat).Dziecko(pozycja);
    if (!poziom)
        return false;
    poziom.UstawTekst(nazwa);
    return true;
}

bool PrzesunPoziom(const XmlDokument& schemat, int pozycja, bool wGore)
{
    XmlWezel punkty = WezelPunkty(schemat);
    XmlWezel poziom = punkty.Dziecko(pozycja);
    const XmlWezel sasiad = !poziom ? XmlWezel() : wGore ? poziom.Poprzedni() : poziom.Nastepny();
    if (!sasiad)
        return false;
    // The level goes in before this node. In A, B, C, moving B up inserts it before A; moving A
    // down inserts it before C. When the neighbour below is the last one, the node is null.
    const XmlWezel przed = wGore ? sasiad : sasiad.Nastepny();
    punkty.WstawPrzed(poziom.Odlacz(), przed);
    return true;
}

XmlWezel ListaPomocnicza(const XmlDokument& schemat, int rodzaj)
{
    return ListaPomocnicza(WezelListy(schemat), rodzaj);
}

XmlWezel ListaPomocnicza(const XmlWezel& listy, int rodzaj)
{
    // Paths of child positions from LISTY.
    static const QList<QList<int>> sciezki { { 3, 0 }, { 3, 1 }, { 2 }, { 4 } };
    // The kind indexes the table, so 0 to 3 pass.
    if (rodzaj < 0 || rodzaj >= sciezki.size())
        return {};
    // Kind 1 goes to child 3 of LISTY and then to that child's child 1; kind 2 stops at child 2.
    XmlWezel wezel = listy;
    for (int pozycja : sciezki.at(rodzaj))
        wezel = wezel.Dziecko(pozycja);
    return wezel;
}

QString DodajWpis(XmlDokument& schemat, XmlWezel lista, const QString& tekst)
{
    const QString id = NoweId(lista);
    XmlWezel wpis = KopiaPrototypu(schemat, Prototyp::TI);
    wpis.UstawAtrybut(AtrybutId, id);
    wpis.UstawTekst(tekst);
    lista.DodajDziecko(wpis);
    return id;
}

bool ZmienWpis(const XmlWezel& lista, const QString& id, const QString& tekst)
{
    XmlWezel wpis = ZnajdzWezelWgId(lista, id);
    if (!wpis)
        return false;
    wpis.UstawTekst(tekst);
    return true;
}

bool UsunWpis(const XmlWezel& lista, const QString& id)
{
    XmlWezel wpis = ZnajdzWezelWgId(lista, id);
    if (!wpis)
        return false;
    wpis.Usun();
    return true;
}

// Trims for the test alone: " a " passes and keeps its blanks, "  " does not.
bool TekstDozwolony(const QString& tekst) { return !tekst.trimmed().isEmpty(); }

/*
 * Keeps the parallel parts of a group document in step: the pupils and assessments listed in
 * GRUPA, and the OC and OS elements that repeat them in the branches. The branch functions collect
 * the branches first and then edit each one's OCY by the order of OSOBY and OCENY. DodajOcene and
 * UsunOcene change the list and the branches together, while for pupils the caller changes OSOBY
 * itself. The dictionary functions turn the pupils' references from file ids into global positions
 * after a load and fill the file's lists before a save.
 */
#include "group/grupa.h"

#include "core/slowniki/slowniki.h"
#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/schemat.h"

#include <QHash>
#include <QSet>
#include <functional>

namespace {

// The branch and every branch below it, a branch before its sub-branches.
void DlaKazdejGalezi(const XmlWezel& galaz, const std::function<void(XmlWezel)>& dzialanie)
{
    if (!galaz)
        return;
    // The action runs before the sub-branches are listed, so it may append a child to the branch
    // itself, as DodajOcyDoGalezi does.
    dzialanie(galaz);
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        DlaKazdejGalezi(podgalaz, dzialanie);
}

// Gathers the handles before anything is edited, so callers can add or remove elements under the
// branches without disturbing a walk in progress.
QList<XmlWezel> WszystkieGalezie(const XmlDokument& dokument)
{
    QList<XmlWezel> galezie;
    DlaKazdejGalezi(WezelKorzenia(dokument), [&](XmlWezel galaz) { galezie << galaz; });
    return galezie;
}

// A new OS for the pupil: assessed, no score, no phrases, no text.
XmlWezel NowaOcenaOsoby(XmlDokument& grupa, const QString& idOsoby)
{
    // Only ID, NO and PTS are set here; the phrases, their points and the text stay as the OS
    // prototype has them.
    XmlWezel os = KopiaPrototypu(grupa, Prototyp::OS);
    os.UstawAtrybut(QStringLiteral("ID"), idOsoby);
    os.UstawAtrybut(QStringLiteral("NO"), QStringLiteral("N"));
    os.UstawAtrybut(QStringLiteral("PTS"), QStringLiteral("-1"));
    return os;
}

// The global position of each file entry's id; the first entry of an id
// decides. Every entry is found in or added to the dictionary all the same,
// and leaves the file.
QHash<QString, int> ScalWpisy(const XmlWezel& lista, int (*znajdzLubDodaj)(const XmlWezel& wpis))
{
    QHash<QString, int> pozycje;
    for (XmlWezel wpis : lista.Dzieci()) {
        const int pozycja = znajdzLubDodaj(wpis);
        const QString id = wpis.Atrybut(QStringLiteral("ID"));
        // With two entries of id 7 placed at 12 and 30, references to 7 go to 12; a plain insert
        // would replace that with 30.
        if (!pozycje.contains(id))
            pozycje.insert(id, pozycja);
        wpis.Usun();
    }
    return pozycje;
}

// A reference to a file entry's id now refers to its global position.
void PrzeniesOdwolanie(XmlWezel osoba, const QString& atrybut, const QHash<QString, int>& pozycje)
{
    // Each reference is translated once. With 3 mapped to 8 and 8 mapped to 2, a reference "3"
    // ends as "8" and is not carried on to "2".
    const auto miejsce = pozycje.constFind(osoba.Atrybut(atrybut));
    if (miejsce != pozycje.constEnd())
        osoba.UstawAtrybut(atrybut, QString::number(*miejsce));
}

int ZnajdzLubDodajMiejsceWpisu(const XmlWezel& wpis)
{
    return ZnajdzLubDodajMiejsce(wpis.Atrybut(QStringLiteral("MSC")), wpis.Atrybut(QStringLiteral("WOJ")));
}

int ZnajdzLubDodajImieWpisu(const XmlWezel& wpis)
{
    // The order here is the parameter order of the call below, from IM as f[0] to PL as f[14]. All
    // are strings, so a swapped pair would still compile.
    QStringList f;
    for (const char* nazwa :
        { "IM", "IP", "IC", "IB", "IN", "IS", "IW", "ZM", "ZD", "ZC", "ZB", "ZN", "ZS", "ZW", "PL" })
        f << wpis.Atrybut(QLatin1String(nazwa));
    return ZnajdzLubDodajImie(
        f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14]);
}

// One of the file's dictionary lists being filled, with the positions
// already copied into it.
struct ListaPliku {
    XmlWezel lista;
    XmlWezel (*kopia)(int indeks, XmlDokument& dokument);
    // Shared by I1 and I2 of the whole group, so a name used by several pupils is copied once.
    QSet<int> skopiowane;
};

// The global entry a pupil's reference names, copied into the file's list
// once under the id of its position.
void SkopiujWpis(XmlDokument& grupa, const QString& odwolanie, ListaPliku& cel)
{
    // Text that is no number reads as -1, the same as a stored "-1": no entry.
    const int pozycja = TekstNaLiczbe(odwolanie, -1);
    if (pozycja == -1 || cel.skopiowane.contains(pozycja))
        return;
    XmlWezel wpis = cel.kopia(pozycja, grupa);
    if (!wpis)
        return;
    // The pupil's reference is left alone and the copy takes its number instead: I1 "12" finds the
    // IMIE with ID "12" in the file. ScalSlowniki matches on these ids at the next load.
    wpis.UstawAtrybut(QStringLiteral("ID"), QString::number(pozycja));
    cel.lista.DodajDziecko(wpis);
    cel.skopiowane.insert(pozycja);
}

} // namespace

// Sections ------------------------------------------------------------------

XmlWezel WezelGrupy(const XmlDokument& grupa) { return grupa.Korzen().Dziecko(3); }
// Sections are found by position alone, so the order of the children in the GRUPA prototype must
// not change.
XmlWezel WezelOsob(const XmlDokument& grupa) { return WezelGrupy(grupa).Dziecko(0); }
XmlWezel WezelOcen(const XmlDokument& grupa) { return WezelGrupy(grupa).Dziecko(1); }
XmlWezel WezelImionPliku(const XmlDokument& grupa) { return WezelGrupy(grupa).Dziecko(2).Dziecko(0); }
XmlWezel WezelMiejscowosciPliku(const XmlDokument& grupa) { return WezelGrupy(grupa).Dziecko(2).Dziecko(1); }

XmlWezel OcenaOsoby(const XmlWezel& galaz, int ocena, int osoba)
{
    return WezelOCY(galaz).Dziecko(ocena).Dziecko(osoba);
}

// Making a group --------------------------------------------------------------

void PrzeksztalcWGrupe(XmlDokument& dokument)
{
    XmlWezel korzen = dokument.Korzen();
    // A bare schema has three children. A document that already has GRUPA has four and is left as
    // it is, so a second call adds nothing.
    if (!korzen || korzen.LiczbaDzieci() != 3)
        return;
    korzen.DodajDziecko(KopiaPrototypu(dokument, Prototyp::GRUPA));
    DodajOcyDoGalezi(dokument, WezelKorzenia(dokument));
}

void DodajOcyDoGalezi(XmlDokument& dokument, XmlWezel galaz)
{
    DlaKazdejGalezi(galaz, [&](XmlWezel g) {
        // Two children mean that OCY is still missing, and appending makes it the third. A branch
        // that has one is passed over and keeps its assessments.
        if (g.LiczbaDzieci() == 2)
            g.DodajDziecko(KopiaPrototypu(dokument, Prototyp::OCY));
    });
}

XmlDokument SchematGrupy(const XmlDokument& grupa)
{
    XmlDokument schemat = grupa.Kopia();
    if (!WezelKorzenia(schemat))
        return {};
    if (XmlWezel sekcja = WezelGrupy(schemat))
        sekcja.Usun();
    // The branches are taken from the copy, so the removals leave the group itself whole.
    for (const XmlWezel& galaz : WszystkieGalezie(schemat))
        if (XmlWezel ocy = WezelOCY(galaz))
            ocy.Usun();
    return schemat;
}

// Assessments and pupils in the branches --------------------------------------

void DodajOceneDoGalezi(XmlDokument& grupa, const QString& idOceny)
{
    // Every OC repeats this one order, which makes child p the same pupil everywhere. Without
    // pupils the OC is added empty.
    const QList<XmlWezel> osoby = WezelOsob(grupa).Dzieci();
    for (const XmlWezel& galaz : WszystkieGalezie(grupa)) {
        XmlWezel ocy = WezelOCY(galaz);
        if (!ocy)
            continue;
        XmlWezel oc = KopiaPrototypu(grupa, Prototyp::OC);
        oc.UstawAtrybut(QStringLiteral("ID"), idOceny);
        for (const XmlWezel& osoba : osoby)
            oc.DodajDziecko(NowaOcenaOsoby(grupa, osoba.Atrybut(QStringLiteral("ID"))));
        ocy.DodajDziecko(oc);
    }
}

void DodajOsobeDoGalezi(XmlDokument& grupa, const QString& idOsoby)
{
    // Nothing looks for an OS already there, so this is to be called once for each pupil.
    for (const XmlWezel& galaz : WszystkieGalezie(grupa))
        for (XmlWezel oc : WezlyOCY(galaz))
            oc.DodajDziecko(NowaOcenaOsoby(grupa, idOsoby));
}

void UsunOsobeZGalezi(XmlDokument& grupa, const QString& idOsoby)
{
    // The OS is found by id, and those after it move up. When pupil 2 of 0 to 4 goes, 3 and 4
    // become 2 and 3, which matches OSOBY once the caller removes the OSO.
    for (const XmlWezel& galaz : WszystkieGalezie(grupa))
        for (const XmlWezel& oc : WezlyOCY(galaz))
            if (XmlWezel os = ZnajdzWezelWgId(oc, idOsoby))
                os.Usun();
}

void UsunOceneZGalezi(XmlDokument& grupa, int pozycja)
{
    for (const XmlWezel& galaz : WszystkieGalezie(grupa))
        if (XmlWezel oc = WezelOCY(galaz).Dziecko(pozycja))
            oc.Usun();
}

XmlWezel DodajOcene(XmlDokument& grupa, int idPoziomu, const QString& opis)
{
    XmlWezel oceny = WezelOcen(grupa);
    if (!oceny)
        return {};
    XmlWezel ocena = KopiaPrototypu(grupa, Prototyp::OCE);
    // The id is taken while OCENY holds only the earlier assessments.
    const QString id = NoweId(oceny);
    ocena.UstawAtrybut(QStringLiteral("ID"), id);
    ocena.UstawAtrybut(QStringLiteral("PT"), QString::number(idPoziomu));
    ocena.UstawAtrybut(QStringLiteral("OPIS"), opis);
    ocena = oceny.DodajDziecko(ocena);
    // The OCE went in last and so does each OC, so both get the same position: after two
    // assessments the new one is child 2 in OCENY and in each OCY.
    DodajOceneDoGalezi(grupa, id);
    return ocena;
}

bool UsunOcene(XmlDokument& grupa, int pozycja)
{
    XmlWezel ocena = WezelOcen(grupa).Dziecko(pozycja);
    if (!ocena)
        return false;
    // The position serves both sides, so later assessments move up together: when 1 of 0, 1 and 2
    // goes, 2 becomes 1 in OCENY and in the branches.
    UsunOceneZGalezi(grupa, pozycja);
    ocena.Usun();
    return true;
}

// Dictionaries ------------------------------------------------------------------

void ScalSlowniki(XmlDokument& grupa)
{
    // Both maps are complete before a pupil is changed. A second call would find the lists empty
    // and change no reference.
    const QHash<QString, int> imiona = ScalWpisy(WezelImionPliku(grupa), &ZnajdzLubDodajImieWpisu);
    const QHash<QString, int> miejsca = ScalWpisy(WezelMiejscowosciPliku(grupa), &ZnajdzLubDodajMiejsceWpisu);
    for (const XmlWezel& osoba : WezelOsob(grupa).Dzieci()) {
        PrzeniesOdwolanie(osoba, QStringLiteral("I1"), imiona);
        PrzeniesOdwolanie(osoba, QStringLiteral("I2"), imiona);
        PrzeniesOdwolanie(osoba, QStringLiteral("MU"), miejsca);
    }
}

void UzupelnijSlownikiPliku(XmlDokument& grupa)
{
    // The sets below start empty, so copies left in the lists would end up beside new ones with
    // the same ID.
    OproznijSlownikiPliku(grupa);
    ListaPliku imiona { WezelImionPliku(grupa), &KopiaImienia, {} };
    ListaPliku miejsca { WezelMiejscowosciPliku(grupa), &KopiaMiejsca, {} };
    for (const XmlWezel& osoba : WezelOsob(grupa).Dzieci()) {
        SkopiujWpis(grupa, osoba.Atrybut(QStringLiteral("I1")), imiona);
        SkopiujWpis(grupa, osoba.Atrybut(QStringLiteral("I2")), imiona);
        SkopiujWpis(grupa, osoba.Atrybut(QStringLiteral("MU")), miejsca);
    }
}

void OproznijSlownikiPliku(XmlDokument& grupa)
{
    // Only the entries go; the two list elements stay, because they are found by position.
    WezelImionPliku(grupa).UsunDzieci();
    WezelMiejscowosciPliku(grupa).UsunDzieci();
}

// View state --------------------------------------------------------------------

WidokGrupy OdczytajWidokGrupy(const XmlDokument& grupa)
{
    const XmlWezel zapis = WezelInfo(grupa).Dziecko(6);
    WidokGrupy widok;
    // A missing position falls back to 0, the first assessment, while a stored "-1" converts and
    // still means none.
    widok.Ocena = TekstNaLiczbe(zapis.Atrybut(QStringLiteral("OC")), 0);
    widok.Osoba = TekstNaLiczbe(zapis.Atrybut(QStringLiteral("OS")), 0);
    widok.Galaz = zapis.Atrybut(QStringLiteral("GZ"));
    return widok;
}

void ZapiszWidokGrupy(XmlDokument& grupa, const WidokGrupy& widok)
{
    XmlWezel zapis = WezelInfo(grupa).Dziecko(6);
    zapis.UstawAtrybut(QStringLiteral("OC"), QString::number(widok.Ocena));
    zapis.UstawAtrybut(QStringLiteral("OS"), QString::number(widok.Osoba));
    zapis.UstawAtrybut(QStringLiteral("GZ"), widok.Galaz);
}

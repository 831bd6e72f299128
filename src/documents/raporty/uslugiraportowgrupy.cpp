/*
 * Carries added and removed pupils into the readable report records of every assessment. Each
 * entry function builds a ZmianaRaportow, and PrzejdzRaporty stores the open report, rewrites the
 * records one by one through ZmienRekord and reads the open report again. Texts, flags and person
 * entries belong to pupils by position, so they have to change in the same walk. The class methods
 * call odczytStrony, when it is set, before they touch the state.
 */
#include "documents/raporty/uslugiraportowgrupy.h"

#include "documents/raporty/otwartyraport.h"
#include "group/raporty.h"
#include "group/stangrupy.h"

#include <functional>

namespace {

// What a walk does to one text report and to one certificate or sheet.
struct ZmianaRaportow {
    std::function<void(XmlDokument& raporty, XmlWezel rap)> tekstu;
    std::function<void(XmlDokument& dokument)> dokumentu; // empty: those records stay
};

void ZmienRekord(XmlWezel rap, const ZmianaRaportow& zmiana)
{
    const bool tekstowy = CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP")));
    XmlDokument dokument;
    // Returning before the callback also keeps the AKT flags of an unreadable record, because the
    // callback is what changes them.
    if ((!tekstowy && !zmiana.dokumentu) || !CzytajDokumentRekordu(rap, dokument))
        return;
    if (tekstowy)
        zmiana.tekstu(dokument, rap);
    else
        zmiana.dokumentu(dokument);
    ZapiszDokumentRekordu(rap, dokument.Korzen());
}

void PrzejdzRaporty(TStanGrupy& stan, const ZmianaRaportow& zmiana)
{
    const int otwarty = stan.IndeksRaportu;
    // The walk works from the packed text of the records, so changes still only in the open
    // document must be stored first; otherwise the reading at the end would replace them.
    ZapiszBiezacyRaport(stan, stan.IndeksOceny, otwarty);
    const bool dokumentOtwarty = OtwartyDokument(stan);
    for (const XmlWezel& oce : stan.WezelOCENY.Dzieci())
        for (const XmlWezel& rap : oce.Dzieci())
            ZmienRekord(rap, zmiana);
    // An open one is read again from its record below.
    if (!dokumentOtwarty && zmiana.dokumentu && !stan.DokumentSwiadectwa.Pusty())
        zmiana.dokumentu(stan.DokumentSwiadectwa);
    WczytajRaport(stan, stan.IndeksOceny, otwarty);
}

std::function<void(XmlDokument&)> ZmianaDokumentu(
    OsobyDokumentowRaportu* dokumenty, std::function<void(XmlDokument&)> zmiana)
{
    // Without the service the function is empty, which ZmienRekord and PrzejdzRaporty test, so the
    // callbacks can use dokumenty without a null check.
    return dokumenty ? std::move(zmiana) : nullptr;
}

// The pupils at the positions from `od` to the last, each under the id.
void DodajOsoby(TStanGrupy& stan, OsobyDokumentowRaportu* dokumenty, int od,
    const std::function<QString(int osoba)>& idOsoby)
{
    const int liczba = stan.WezelOSOBY.LiczbaDzieci();
    // An empty OSOBY ends here too: DodajOsobeDoRaportow then passes 0 - 1 = -1.
    if (od < 0 || od >= liczba)
        return;
    ZmianaRaportow zmiana;
    zmiana.tekstu = [&](XmlDokument& raporty, XmlWezel rap) {
        // With od = 3 and liczba = 5, texts are appended for pupils 3 and 4 and "N" is set at the
        // same flag positions. A text lands at position i only if the report held i texts before
        // it.
        for (int i = od; i < liczba; ++i) {
            DodajTekstOsoby(raporty, idOsoby(i));
            UstawZnakAktualnosci(rap, i, QLatin1Char('N'));
        }
    };
    zmiana.dokumentu = ZmianaDokumentu(dokumenty, [&](XmlDokument& dokument) {
        for (int i = od; i < liczba; ++i)
            dokumenty->DodajOsobe(dokument, stan, i);
    });
    PrzejdzRaporty(stan, zmiana);
}

} // namespace

void DodajOsobeDoRaportow(TStanGrupy& stan, OsobyDokumentowRaportu* dokumenty, const QString& idOsoby)
{
    DodajOsoby(stan, dokumenty, stan.WezelOSOBY.LiczbaDzieci() - 1, [&](int) { return idOsoby; });
}

void DodajOsobyDoRaportow(TStanGrupy& stan, OsobyDokumentowRaportu* dokumenty, int odOsoby)
{
    DodajOsoby(stan, dokumenty, odOsoby,
        [&](int osoba) { return stan.WezelOSOBY.Dziecko(osoba).Atrybut(QStringLiteral("ID")); });
}

void UsunOsobeZRaportow(TStanGrupy& stan, OsobyDokumentowRaportu* dokumenty, int osoba)
{
    // A negative position would pass the size test on AKT below, so it is turned away before the
    // walk.
    if (osoba < 0)
        return;
    ZmianaRaportow zmiana;
    zmiana.tekstu = [osoba](XmlDokument& raporty, XmlWezel rap) {
        if (XmlWezel ra = raporty.Korzen().Dziecko(osoba))
            ra.Usun();
        const QString akt = rap.Atrybut(QStringLiteral("AKT"));
        // Later flags move down with their pupils: taking position 1 out of "NxN" leaves "NN".
        if (osoba < akt.size())
            rap.UstawAtrybut(QStringLiteral("AKT"), QString(akt).remove(osoba, 1));
    };
    zmiana.dokumentu
        = ZmianaDokumentu(dokumenty, [&](XmlDokument& dokument) { dokumenty->UsunOsobe(dokument, osoba); });
    PrzejdzRaporty(stan, zmiana);
}

void UslugiRaportowGrupy::OdczytajStrone()
{
    if (odczytStrony)
        odczytStrony();
}

void UslugiRaportowGrupy::ZapiszBiezacyRaport(int ocena, int raport)
{
    // Read first, so that a change this makes to the document counts in the version check of the
    // store.
    OdczytajStrone();
    ::ZapiszBiezacyRaport(stan, ocena, raport);
}

void UslugiRaportowGrupy::DodajOsobeDoRaportow(const QString& idOsoby)
{
    OdczytajStrone();
    ::DodajOsobeDoRaportow(stan, dokumenty, idOsoby);
}

void UslugiRaportowGrupy::UsunOsobeZRaportow(int pozycjaOsoby)
{
    OdczytajStrone();
    ::UsunOsobeZRaportow(stan, dokumenty, pozycjaOsoby);
}

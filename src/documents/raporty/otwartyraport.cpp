/*
 * Moves one report record between its packed text in OCENY and the parsed document held in
 * TStanGrupy. WczytajRaport remembers the position, both ids and the document's version;
 * ZapiszBiezacyRaport checks ids and version before it writes back, so a position that now names
 * another record, or a document without changes, costs no write. The queries at the end look the
 * record up afresh through RekordZrodlowy, because a held document alone does not prove that its
 * report is open.
 */
#include "documents/raporty/otwartyraport.h"

#include "core/pliki/pakowanie.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "group/raporty.h"
#include "group/stangrupy.h"

namespace {

QString KorzenRodzaju(const XmlWezel& rap)
{
    return CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP"))) ? QStringLiteral("RAPORTY")
                                                                 : QStringLiteral("XML");
}

// The record at the positions when it is the one the open report came from.
XmlWezel RekordZrodlowy(const TStanGrupy& stan, int ocena, int raport)
{
    const XmlWezel oce = stan.WezelOCENY.Dziecko(ocena);
    const XmlWezel rap = oce.Dziecko(raport);
    // ZamknijRaport leaves the kept id empty, and without the isEmpty test a record lacking an ID
    // would match it. The assessment's ID is compared too, as the same positions can name a report
    // with an equal ID in another assessment.
    const bool zrodlowy = rap && !stan.IdRaportu.isEmpty()
        && rap.Atrybut(QStringLiteral("ID")) == stan.IdRaportu
        && oce.Atrybut(QStringLiteral("ID")) == stan.IdOcenyRaportu;
    return zrodlowy ? rap : XmlWezel();
}

} // namespace

bool CzytajDokumentRekordu(const XmlWezel& rap, XmlDokument& dokument)
{
    dokument = XmlDokument();
    if (!rap)
        return false;
    const QString tekst = RozpakujTekst(rap.Tekst());
    // The root's name is compared only after a successful parse. A document with the wrong root
    // has already been filled by then, so it is emptied before false is returned.
    if (tekst.isEmpty() || !dokument.WczytajTekst(tekst) || dokument.Korzen().Nazwa() != KorzenRodzaju(rap)) {
        dokument = XmlDokument();
        return false;
    }
    return true;
}

void ZapiszDokumentRekordu(XmlWezel rap, const XmlWezel& korzen)
{
    rap.UstawTekst(SpakujTekst(QString::fromUtf8(korzen.Xml())));
}

XmlDokument NowyDokumentRaportow()
{
    XmlDokument dokument;
    dokument.WczytajTekst(QStringLiteral("<RAPORTY/>"));
    return dokument;
}

// The RA goes to the end, while TekstOsobyRaportu reads by position, so calls for several pupils
// must follow the order of OSOBY.
XmlWezel DodajTekstOsoby(XmlDokument& dokument, const QString& idOsoby)
{
    XmlWezel ra = KopiaPrototypu(dokument, Prototyp::RA);
    ra.UstawAtrybut(QStringLiteral("ID"), idOsoby);
    return dokument.Korzen().DodajDziecko(ra);
}

void ZamknijRaport(TStanGrupy& stan)
{
    stan.IndeksRaportu = -1;
    stan.IdOcenyRaportu.clear();
    stan.IdRaportu.clear();
    // KorzenRaportu is a node of DokumentRaportu, so the two are dropped together.
    stan.KorzenRaportu = {};
    stan.DokumentRaportu = XmlDokument();
    stan.WersjaZapisanegoRaportu = 0;
}

void WczytajRaport(TStanGrupy& stan, int ocena, int raport)
{
    // Closing first leaves IndeksRaportu at -1 when there is no record, and KorzenRaportu null
    // when a text record cannot be read, which is what RaportNieczytelny tests.
    ZamknijRaport(stan);
    const XmlWezel rap = stan.WezelOCENY.Dziecko(ocena).Dziecko(raport);
    if (!rap)
        return;
    stan.IndeksRaportu = raport;
    stan.IdOcenyRaportu = stan.WezelOCENY.Dziecko(ocena).Atrybut(QStringLiteral("ID"));
    stan.IdRaportu = rap.Atrybut(QStringLiteral("ID"));
    if (!CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP")))) {
        // The page, the print and the designer take its elements by
        // position: a document that breaks its grammar is not opened, and
        // one that does not open leaves no document behind either.
        if (CzytajDokumentRekordu(rap, stan.DokumentSwiadectwa)
            && !SprawdzDtd(stan.DokumentSwiadectwa, RodzajSzablonu::Dokument, true))
            stan.DokumentSwiadectwa = XmlDokument();
        // Taken after the reading and the possible emptying, so a document nobody has touched
        // compares equal in ZapiszBiezacyRaport and is not packed again.
        stan.WersjaZapisanegoRaportu = stan.DokumentSwiadectwa.Wersja();
        return;
    }
    if (CzytajDokumentRekordu(rap, stan.DokumentRaportu))
        stan.KorzenRaportu = stan.DokumentRaportu.Korzen();
    stan.WersjaZapisanegoRaportu = stan.DokumentRaportu.Wersja();
}

void ZapiszBiezacyRaport(TStanGrupy& stan, int ocena, int raport)
{
    const XmlWezel rap = RekordZrodlowy(stan, ocena, raport);
    if (!rap)
        return;
    const bool tekstowy = CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP")));
    const XmlDokument& dokument = tekstowy ? stan.DokumentRaportu : stan.DokumentSwiadectwa;
    // The record holds the document already: a certificate of a large class
    // is not written out again at every change of pupil.
    if (dokument.Wersja() == stan.WersjaZapisanegoRaportu)
        return;
    const XmlWezel korzen = tekstowy ? stan.KorzenRaportu : dokument.Korzen();
    if (!korzen)
        return;
    ZapiszDokumentRekordu(rap, korzen);
    stan.WersjaZapisanegoRaportu = dokument.Wersja();
}

XmlWezel RekordOtwartegoRaportu(const TStanGrupy& stan)
{
    return RekordZrodlowy(stan, stan.IndeksOceny, stan.IndeksRaportu);
}

bool RaportNieczytelny(const TStanGrupy& stan)
{
    const XmlWezel rap = RekordOtwartegoRaportu(stan);
    if (!rap)
        return false;
    return CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP"))) ? !stan.KorzenRaportu
                                                                 : stan.DokumentSwiadectwa.Pusty();
}

bool OtwartyRaportTekstowy(const TStanGrupy& stan)
{
    // WczytajRaport sets KorzenRaportu for text records alone, so TYP needs no test here;
    // OtwartyDokument does test it, since DokumentSwiadectwa outlives its report.
    return RekordOtwartegoRaportu(stan) && stan.KorzenRaportu;
}

bool OtwartyDokument(const TStanGrupy& stan)
{
    const XmlWezel rap = RekordOtwartegoRaportu(stan);
    return rap && !CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP"))) && !stan.DokumentSwiadectwa.Pusty();
}

XmlWezel TekstOsobyRaportu(const TStanGrupy& stan, int osoba) { return stan.KorzenRaportu.Dziecko(osoba); }

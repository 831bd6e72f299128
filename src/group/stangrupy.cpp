/*
 * Carries an open group between its document in memory and its file. Taking in a document drops
 * what pointed into the old one, binds the main nodes, clears the selection and only then calls
 * the observer. Saving completes the document first and then writes it, plainly or through the
 * protected container.
 */
#include "group/stangrupy.h"

#include "core/pliki/kontenery.h"
#include "core/wspolne/teksty.h"
#include "schema/schemat.h"

#include <algorithm>

void TStanGrupy::PodepnijWezly(XmlDokument dokument)
{
    // Handles into the previous document die with it.
    BiezacaGalaz = {};
    BiezaceOS = {};
    Skala = WczytanaSkala();
    KorzenRaportu = {};
    DokumentGrupy = std::move(dokument);

    WezelINFO = WezelInfo(DokumentGrupy);
    // The field of the same name hides the free function inside this class, so the call needs the
    // global qualifier.
    WezelKorzenia = ::WezelKorzenia(DokumentGrupy);
    WezelLISTY = WezelListy(DokumentGrupy);
    WezelSKALE = WezelSkale(DokumentGrupy);
    WezelPUNKTY = WezelPunkty(DokumentGrupy);
    WezelGRUPA = WezelGrupy(DokumentGrupy);
    WezelOSOBY = WezelOsob(DokumentGrupy);
    WezelOCENY = WezelOcen(DokumentGrupy);
    WezelIMIONA = WezelImionPliku(DokumentGrupy);
    WezelMIEJSCOWOSCI = WezelMiejscowosciPliku(DokumentGrupy);

    BiezacyPoziom.clear();
    IndeksOsoby = -1;
    IndeksOceny = -1;
    IndeksRaportu = -1;
    IdOcenyRaportu.clear();
    IdRaportu.clear();
    StronaDokumentu = 0;
    DokumentRaportu = XmlDokument();
    DokumentSwiadectwa = XmlDokument();
    WersjaZapisanegoRaportu = 0;

    if (PoPodpieciuWezlow)
        PoPodpieciuWezlow();
}

void TStanGrupy::UstalNazwePliku()
{
    // Without a slash the index is -1, so the folder comes out empty and the whole text is the
    // name. "/a/Klasa.Grupa2" gives "/a/" and "Klasa", since the extension is compared in upper
    // case.
    const int ukosnik = SciezkaPliku.lastIndexOf(QLatin1Char('/'));
    KatalogPliku = SciezkaPliku.left(ukosnik + 1);
    NazwaPliku = SciezkaPliku.mid(ukosnik + 1);
    if (NazwaPliku.right(7).toUpper() == QLatin1String(".GRUPA2"))
        NazwaPliku.chop(7);
}

bool ZapiszPlikGrupy(TStanGrupy& stan, const QString& sciezka, const WidokGrupy& widok)
{
    UzupelnijSlownikiPliku(stan.DokumentGrupy);
    ZapiszWidokGrupy(stan.DokumentGrupy, widok);
    const bool zapisany = stan.Szyfrowany
        ? ZapiszDokumentChroniony(stan.DokumentGrupy, sciezka, stan.EmailOdzyskiwania, stan.KluczPliku)
        : ZapiszDokument(stan.DokumentGrupy, sciezka);
    if (zapisany)
        stan.OznaczZapisany();
    else
        OproznijSlownikiPliku(stan.DokumentGrupy);
    return zapisany;
}

QString ProponowanaNazwaPliku(const QString& nazwaGrupy)
{
    const QString nazwa = NazwaPlikuZTekstu(nazwaGrupy);
    return nazwa.isEmpty() ? QString() : nazwa + QStringLiteral(".grupa2");
}

std::optional<int> PozycjaDoPrzywrocenia(int zapisana, int liczba)
{
    if (zapisana >= liczba)
        return std::nullopt;
    return std::max(zapisana, -1);
}

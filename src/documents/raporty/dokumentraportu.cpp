#include "documents/raporty/dokumentraportu.h"

#include "core/pliki/kontenery.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"
#include "documents/szablony/wypelnianiepol.h"
#include "group/raporty.h"
#include "group/stangrupy.h"

namespace {

constexpr int NajwiecejStron = 4;

bool OdrzucSzablon(XmlDokument& dokument, const QString& komunikat)
{
    dokument = XmlDokument();
    if (!komunikat.isEmpty())
        PokazBlad(komunikat);
    return false;
}

void DodajOsobyINotatki(XmlDokument& dokument)
{
    XmlDokument puste;
    puste.WczytajTekst(QStringLiteral("<XML><PEOPLE/><NOTES/></XML>"));
    XmlWezel korzen = dokument.Korzen();
    for (const XmlWezel& element : puste.Korzen().Dzieci())
        korzen.DodajDziecko(dokument.Importuj(element));
}

// The pupil's new values of the types taken over come from the first person.
void DodajWartosci(XmlDokument& dokument, XmlWezel pg, const XmlWezel& page, int strona)
{
    const XmlWezel pierwsza = Wezly(dokument).Osoby.Dziecko(0);
    const bool przejmuje = Wezly(dokument).Osoby.LiczbaDzieci() > 1;
    const QList<XmlWezel> pola = PolaDanych(page).Dzieci();
    for (int j = 0; j < pola.size(); ++j) {
        XmlWezel fieldv = pg.DodajDziecko(KopiaPrototypu(dokument, PrototypSzablonu::FIELDV));
        if (przejmuje && TypPrzejmowanyOdPierwszej(TypPola(pola.at(j))))
            fieldv.UstawTekst(pierwsza.Dziecko(strona).Dziecko(j).Tekst());
    }
}

XmlWezel RekordNowegoDokumentu(TStanGrupy& stan, int ocena, const QString& typ, XmlDokument dokument)
{
    const XmlWezel oce = stan.WezelOCENY.Dziecko(ocena);
    const XmlWezel rap = DodajRekordRaportu(stan.DokumentGrupy, oce, typ);
    stan.IndeksRaportu = rap.Pozycja();
    stan.IdOcenyRaportu = oce.Atrybut(QStringLiteral("ID"));
    stan.IdRaportu = rap.Atrybut(QStringLiteral("ID"));
    stan.DokumentSwiadectwa = std::move(dokument);
    return rap;
}

} // namespace

bool WczytajSzablon(XmlDokument& dokument, const QString& sciezka)
{
    // A text declaring entities is a template damaged, as one that breaks
    // the grammar; a file that is no template says nothing.
    if (!WczytajKontenerSzablonu(dokument, sciezka))
        return OdrzucSzablon(
            dokument, dokument.OdrzuconeEncje() ? QStringLiteral("Błędna zawartość pliku!") : QString());
    if (!SprawdzDtd(dokument, RodzajSzablonu::Szablon, false))
        return OdrzucSzablon(dokument, QString());
    // Printing-house layouts alone place nothing: a person is shown and
    // printed in a complete layout.
    if (UkladyPelne(dokument).isEmpty())
        return OdrzucSzablon(dokument, QStringLiteral("Szablon jest pusty!"));
    if (Wezly(dokument).Strony.LiczbaDzieci() > NajwiecejStron)
        return OdrzucSzablon(
            dokument, QStringLiteral("Program nie obsługuje szablonów o tej liczbie stron!"));
    // Every reader takes a field's place in a layout by position, so a
    // field short of a layout would go missing from it.
    if (!UkladyElementowPelne(dokument))
        return OdrzucSzablon(dokument, QStringLiteral("Błędna zawartość pliku!"));
    DodajOsobyINotatki(dokument);
    return true;
}

bool UtworzUkladyOsob(XmlDokument& dokument)
{
    const QList<XmlWezel> pelne = UkladyPelne(dokument);
    XmlWezel osoby = Wezly(dokument).Osoby;
    if (pelne.isEmpty() || !osoby)
        return false;
    XmlWezel person = osoby.DodajDziecko(KopiaPrototypu(dokument, PrototypSzablonu::PERSON));
    person.UstawAtrybut(QStringLiteral("desc"), QStringLiteral("Osoba %1").arg(osoby.LiczbaDzieci()));
    person.UstawAtrybut(QStringLiteral("id"), pelne.constFirst().Atrybut(QStringLiteral("id")));
    person.UstawAtrybut(QStringLiteral("prom"), QStringLiteral("tak"));
    const QList<XmlWezel> strony = Wezly(dokument).Strony.Dzieci();
    for (int k = 0; k < strony.size(); ++k) {
        XmlWezel pg = person.DodajDziecko(KopiaPrototypu(dokument, PrototypSzablonu::PG));
        pg.UstawAtrybut(QStringLiteral("number"), QString::number(k + 1));
        DodajWartosci(dokument, pg, strony.at(k), k);
    }
    return true;
}

bool SprawdzMianownikiMiejsc(const XmlWezel& osoby, const QList<int>& pozycje, MianownikiMiejsc* pytanie)
{
    QStringList brakujace;
    for (int pozycja : pozycje) {
        const QString miejscownik
            = MiejscownikMiejsca(TekstNaLiczbe(osoby.Dziecko(pozycja).Atrybut(QStringLiteral("MU")), -1));
        // Each place once: the answer is stored by the place, so a class
        // born in one town is asked for its name once, not once a pupil.
        if (!miejscownik.isEmpty() && NazwaMiejscownika(miejscownik).isEmpty()
            && !brakujace.contains(miejscownik))
            brakujace.append(miejscownik);
    }
    return brakujace.isEmpty() || !pytanie || pytanie->UzupelnijMianowniki(brakujace);
}

QList<int> WszystkieOsoby(const TStanGrupy& stan)
{
    QList<int> pozycje;
    for (int i = 0; i < stan.WezelOSOBY.LiczbaDzieci(); ++i)
        pozycje.append(i);
    return pozycje;
}

bool NowyRaportDokument(
    TStanGrupy& stan, int ocena, const QString& typ, const QString& sciezka, MianownikiMiejsc* pytanie)
{
    if (!stan.WezelOCENY.Dziecko(ocena))
        return false;
    // From here on no report is open, whatever the template turns out to be.
    ZapiszBiezacyRaport(stan, stan.IndeksOceny, stan.IndeksRaportu);
    ZamknijRaport(stan);
    XmlDokument dokument;
    if (!WczytajSzablon(dokument, sciezka))
        return false;
    // The group's certificate or sheet so far stays its own unless this one is made.
    XmlDokument poprzedni = std::move(stan.DokumentSwiadectwa);
    XmlWezel rap = RekordNowegoDokumentu(stan, ocena, typ, std::move(dokument));
    PokazCzekajTekst(QStringLiteral("Tworzenie raportu ..."));
    if (MaPoleTypu(stan.DokumentSwiadectwa, TypyPol::MiejsceUrodzenia)
        && !SprawdzMianownikiMiejsc(stan.WezelOSOBY, WszystkieOsoby(stan), pytanie)) {
        rap.Usun();
        ZamknijRaport(stan);
        stan.DokumentSwiadectwa = std::move(poprzedni);
        return false;
    }
    const int liczba = stan.WezelOSOBY.LiczbaDzieci();
    for (int j = 0; j < liczba; ++j) {
        UtworzUkladyOsob(stan.DokumentSwiadectwa);
        WypelnijDokumentOsoby(stan.DokumentSwiadectwa, stan.WezelOSOBY, j);
        UstawPostep(j * 100 / liczba);
    }
    ZapiszBiezacyRaport(stan, ocena, stan.IndeksRaportu);
    stan.OznaczZmiane(ZmianaGrupy::Raporty);
    return true;
}

void OsobyDokumentow::DodajOsobe(XmlDokument& dokument, const TStanGrupy& stan, int osoba)
{
    if (!UtworzUkladyOsob(dokument))
        return;
    const DaneOsobyDokumentu dane
        = DaneOsoby(stan.WezelOSOBY.Dziecko(osoba), MaPoleTypu(dokument, TypyPol::MiejsceUrodzenia));
    WypelnijPolaOsoby(dokument, Wezly(dokument).Osoby.LiczbaDzieci() - 1, dane);
}

void OsobyDokumentow::UsunOsobe(XmlDokument& dokument, int osoba)
{
    if (XmlWezel person = Wezly(dokument).Osoby.Dziecko(osoba))
        person.Usun();
}

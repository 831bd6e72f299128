/*
 * Holds the naming and description rules for publishing schemas in the library and reading it
 * back. A folder listing is turned into schema names, against which a new name is tested after
 * SprawdzNazwePliku has filtered it. Descriptions travel as OpisBiblioteki between the INFO node
 * of a schema, where fields are found by name, and the OPIS document, where they are found by
 * position. The declaration text is built separately, as HTML.
 */
#include "schema/bibliotekaschematow.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/polaczenieftp.h"
#include "core/wspolne/teksty.h"
#include "schema/schemat.h"

#include <algorithm>

namespace {

// The order of these elements is the format: DokumentOpisu fills them and CzytajOpis reads them by
// index, so reordering them would swap the fields.
const QString pustyOpis = QStringLiteral("<OPIS><AUTORZY/><DATAU/><DATAM/><KOMENTARZ/></OPIS>");
const QString autorzyInfo = QStringLiteral("AUTORZY");
const QString komentarzInfo = QStringLiteral("KOMENTARZ");

// Ranges are spelled out because QChar::isLetter would also let in letters of other alphabets.
bool DozwolonyWNazwie(QChar z)
{
    static const QString inne = QStringLiteral(" ()-._ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    const char16_t k = z.unicode();
    return (k >= u'0' && k <= u'9') || (k >= u'A' && k <= u'Z') || (k >= u'a' && k <= u'z')
        || inne.contains(z);
}

} // namespace

QStringList PlikiBiblioteki(const QByteArray& lista, KodowanieNazw kodowanie)
{
    QStringList pliki;
    for (QByteArray wiersz : lista.split('\n')) {
        if (wiersz.endsWith('\r'))
            wiersz.chop(1);
        // Bytes that mean no character in the encoding are dropped with
        // their name.
        const QString nazwa = NazwaZBajtow(wiersz, kodowanie);
        // The empty piece after the last LF drops out here too, as does a schema file that has no
        // description beside it.
        if (!BezpiecznaNazwaPliku(nazwa) || !nazwa.endsWith(RozszerzenieOpisu))
            continue;
        const QString schemat = nazwa.chopped(RozszerzenieOpisu.size());
        // The cut makes a new name that needs its own check: a line of just ".opis" leaves an
        // empty one.
        if (BezpiecznaNazwaPliku(schemat))
            pliki << schemat;
    }
    return pliki;
}

// The second test guards the description file. If "a.opis" is itself a listed schema, publishing
// "a" would put its description under that schema's file name.
bool NazwaZajeta(const QStringList& pliki, const QString& nazwa)
{
    return pliki.contains(nazwa, Qt::CaseInsensitive)
        || pliki.contains(nazwa + RozszerzenieOpisu, Qt::CaseInsensitive);
}

SprawdzonaNazwa SprawdzNazwePliku(const QString& nazwa)
{
    SprawdzonaNazwa wynik;
    // The characters go first, because removing one can bring dots together: "a.*.b" becomes
    // "a..b" and only then "a.b".
    std::copy_if(nazwa.cbegin(), nazwa.cend(), std::back_inserter(wynik.nazwa), DozwolonyWNazwie);
    // A name with ".." is never sent: one dot of each run is kept.
    while (wynik.nazwa.contains(QLatin1String("..")))
        wynik.nazwa.replace(QLatin1String(".."), QLatin1String("."));
    // Both steps can only shorten the name, so an equal length proves that nothing was changed.
    wynik.poprawna = !wynik.nazwa.isEmpty() && wynik.nazwa.size() == nazwa.size();
    return wynik;
}

bool MaRozszerzenieSchematu(const QString& nazwa)
{
    return nazwa.endsWith(QStringLiteral(".schemat2"), Qt::CaseInsensitive);
}

XmlDokument DokumentOpisu(const OpisBiblioteki& opis)
{
    XmlDokument dokument;
    dokument.WczytajTekst(pustyOpis);
    const XmlWezel korzen = dokument.Korzen();
    const QString teksty[] = { opis.autorzy, opis.dataU, opis.dataM, opis.komentarz };
    for (int i = 0; i < 4; ++i)
        korzen.Dziecko(i).UstawTekst(teksty[i]);
    return dokument;
}

// Only the root's name and the number of children are checked. Further children are ignored, and
// the names of the first four do not matter.
std::optional<OpisBiblioteki> CzytajOpis(const XmlDokument& dokument)
{
    const XmlWezel korzen = dokument.Korzen();
    if (!korzen || korzen.Nazwa() != QStringLiteral("OPIS") || korzen.LiczbaDzieci() < 4)
        return std::nullopt;
    return OpisBiblioteki { korzen.Dziecko(0).Tekst(), korzen.Dziecko(1).Tekst(), korzen.Dziecko(2).Tekst(),
        korzen.Dziecko(3).Tekst() };
}

namespace {

// A text of exactly the limit comes back whole; one of 4001 characters gives its first 4000 and
// the dots.
QString PoczatekTekstu(const QString& tekst)
{
    if (tekst.size() <= NajwiecejZnakowOpisu)
        return tekst;
    qsizetype dlugosc = NajwiecejZnakowOpisu;
    // A character of two halves stays whole or goes whole.
    if (tekst.at(dlugosc - 1).isHighSurrogate())
        --dlugosc;
    return tekst.left(dlugosc) + QStringLiteral("...");
}

} // namespace

// The result is for display only: passed on to PrzygotujPublikacje, a shortened text would replace
// the full one in INFO.
OpisBiblioteki OpisDoPokazania(const OpisBiblioteki& opis)
{
    return { PoczatekTekstu(opis.autorzy), PoczatekTekstu(opis.dataU), PoczatekTekstu(opis.dataM),
        PoczatekTekstu(opis.komentarz) };
}

OpisBiblioteki OpisDoPublikacji(const XmlDokument& schemat)
{
    const XmlWezel info = WezelInfo(schemat);
    return { info.Dziecko(autorzyInfo).Tekst(), info.Dziecko(QStringLiteral("DATAU")).Tekst(),
        info.Dziecko(QStringLiteral("DATAM")).Tekst(), info.Dziecko(komentarzInfo).Tekst() };
}

// Changes `schemat` in place, but only its authors and comment. The dates in the description come
// from `opis`, so they agree with INFO as long as the caller keeps those OpisDoPublikacji gave.
XmlDokument PrzygotujPublikacje(XmlDokument& schemat, const OpisBiblioteki& opis)
{
    const XmlWezel info = WezelInfo(schemat);
    info.Dziecko(autorzyInfo).UstawTekst(opis.autorzy);
    info.Dziecko(komentarzInfo).UstawTekst(opis.komentarz);
    return DokumentOpisu(opis);
}

// Only the inserted values pass through ZnakiHtml; the literals carry the markup and must stay
// outside it.
QString TekstOswiadczenia(
    const QString& nazwa, const QString& opis, const QString& autorzy, const QStringList& adresPocztowy)
{
    // The dotted line separates the signature space from the postal address.
    const QString kropki(65, u'.');
    return QStringLiteral("\r\n<center><B>OŚWIADCZENIE</B></center>\r\n\r\n\r\n<p>Oświadczam, że jestem "
                          "(współ)autorem schematu oceniania o nazwie:\r\n\r\n<B>")
        + ZnakiHtml(nazwa) + QStringLiteral("</B>\r\n\r\nopisanego jako:\r\n\r\n<B>") + ZnakiHtml(opis)
        + QStringLiteral("\r\n") + ZnakiHtml(autorzy)
        + QStringLiteral(
            "</B>\r\n\r\n\r\nWyrażam zgodę na:\r\n\r\n"
            "1. opublikowanie powyższego schematu oceniania w internetowej bibliotece schematów "
            "oceniania firmy KORVEL Spółka z o.o.;\r\n\r\n"
            "2. nieograniczone, nieodpłatne udostępnianie opublikowanego schematu wszystkim "
            "użytkownikom programu Tervina Stelvar i jego starszej wersji (Tervina 2000+) w celu "
            "oceniania za pomocą tych programów;\r\n\r\n"
            "3. przetwarzanie (zmienianie i rozszerzanie) opublikowanego schematu za pomocą tych "
            "programów w zakresie, jakiego wymaga jego przeznaczenie i potrzeby każdego "
            "użytkownika.\r\n\r\n\r\nImię i nazwisko: \r\n")
        + QStringLiteral("\r\n\r\nAdres (e-mail, telefon):\r\n\r\n\r\n\r\n")
        + QStringLiteral("Podpis\r\n\r\n\r\n\r\n") + kropki + QStringLiteral("\r\nWysłać na adres:\r\n\r\n")
        + ZnakiHtml(adresPocztowy.join(QStringLiteral("\r\n")))
        + QStringLiteral("\r\n\r\nz dopiskiem \"Tervina Stelvar\"</p>");
}

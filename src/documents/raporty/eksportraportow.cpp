/*
 * Writes the open text report to disk as one UTF-8 .txt file per chosen pupil, and builds the
 * names used for it. Assessment names and pupil names become path parts in separate ways: the
 * first has its characters replaced, the second may be refused, which skips the pupil. Finished
 * paths are then checked to lie within their base directory before they are used. Directories are
 * joined by plain concatenation, so those passed in must end with a slash.
 */
#include "documents/raporty/eksportraportow.h"

#include "core/pliki/zapis.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "documents/raporty/otwartyraport.h"
#include "group/stangrupy.h"

#include <QRegularExpression>
#include <QSet>

namespace {

bool ZnakBezpieczny(QChar znak)
{
    static const QString dozwolone = QStringLiteral(" ()-._ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    const char16_t kod = znak.unicode();
    return (kod >= u'0' && kod <= u'9') || (kod >= u'A' && kod <= u'Z') || (kod >= u'a' && kod <= u'z')
        || dozwolone.contains(znak);
}

bool NazwaSpecjalna(const QString& nazwa)
{
    // Both names consist of permitted characters but mean a directory, so they need a test of
    // their own.
    return nazwa == QLatin1String(".") || nazwa == QLatin1String("..");
}

// "Kowalski Jan.txt", then "Kowalski Jan (2).txt" for the second one.
QString WolnaNazwa(const QString& nazwa, QSet<QString>& uzyte)
{
    QString plik = nazwa + QStringLiteral(".txt");
    // Names are compared within one export; files already on disk are not looked at.
    for (int n = 2; uzyte.contains(plik); ++n)
        plik = nazwa + QStringLiteral(" (%1).txt").arg(n);
    uzyte.insert(plik);
    return plik;
}

QString NazwaOsoby(const TStanGrupy& stan, const KontekstRozwijania& kontekst, int osoba)
{
    const XmlWezel oso = stan.WezelOSOBY.Dziecko(osoba);
    return FormaNazwiskaOsoby(kontekst, osoba, 0) + QLatin1Char(' ')
        + FormaImienia(TekstNaLiczbe(oso.Atrybut(QStringLiteral("I1")), -1), 0);
}

} // namespace

QString BezpiecznaNazwaOceny(const QString& tekst)
{
    QString wynik = tekst;
    // One character is replaced by one: "Ocena 1/2" becomes "Ocena 1_2".
    for (QChar& znak : wynik)
        if (!ZnakBezpieczny(znak))
            znak = QLatin1Char('_');
    return NazwaSpecjalna(wynik) ? QStringLiteral("_") : wynik;
}

QString NazwaPlikuZNazwy(const QString& nazwa)
{
    // Trimmed first, so that " .. " is recognised too. An empty result tells the caller that there
    // is no usable name.
    const QString przyciete = nazwa.trimmed();
    return NazwaSpecjalna(przyciete) ? QString() : NazwaPlikuZTekstu(przyciete);
}

bool ZapiszTekstRaportu(const QString& sciezka, const QString& tekst)
{
    // CR LF stands first in the pattern; otherwise it would match as two breaks and add a blank
    // line.
    static const QRegularExpression koniecWiersza(QStringLiteral("\r\n|\r|\n"));
    QString wiersze;
    // An empty text gives an empty file; any other gets a final break, so "a", LF, "b" ends up as
    // two CR LF lines.
    if (!tekst.isEmpty())
        wiersze = tekst.split(koniecWiersza).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return ZapiszAtomowo(sciezka, wiersze.toUtf8());
}

QString NumerRaportu(const XmlWezel& rap)
{
    // Without a numeric ID the 1-based position is used: the third record gives 3.
    return QString::number(TekstNaLiczbe(rap.Atrybut(QStringLiteral("ID")), rap.Pozycja() + 1));
}

QString KatalogEksportuRaportu(const TStanGrupy& stan, const QString& katalogOcen, const QString& nazwaOceny)
{
    const QString eksporty = katalogOcen + QStringLiteral("Eksportowane raporty/");
    const QString katalog = eksporty + stan.NazwaPliku + QLatin1Char('/') + BezpiecznaNazwaOceny(nazwaOceny)
        + QStringLiteral("/Raport ") + NumerRaportu(RekordOtwartegoRaportu(stan)) + QLatin1Char('/');
    // The group's file name goes in unchanged, so the whole path is checked; an empty result means
    // there is no directory to export to.
    return SciezkaWKatalogu(katalog, eksporty) ? katalog : QString();
}

WynikEksportu EksportujRaportGrupy(const TStanGrupy& stan, const KontekstRozwijania& kontekst,
    const QStringList& idOsob, const QStringList& podpisy, const QString& katalog)
{
    WynikEksportu wynik;
    QSet<QString> uzyte;
    for (qsizetype i = 0; i < idOsob.size(); ++i) {
        const int osoba = IndeksWezlaWgId(stan.WezelOSOBY, idOsob.at(i));
        const XmlWezel ra = osoba < 0 ? XmlWezel() : TekstOsobyRaportu(stan, osoba);
        // The name is formed only when a text was found, so a position of -1 does not reach
        // NazwaOsoby.
        const QString nazwa = ra ? NazwaPlikuZNazwy(NazwaOsoby(stan, kontekst, osoba)) : QString();
        if (!ra || nazwa.isEmpty()) {
            // Labels run parallel to the ids; value() gives an empty label if the list is shorter.
            // A failure here costs this pupil alone.
            PokazBlad(QStringLiteral("Błąd eksportu raportu dla osoby: ") + podpisy.value(i));
            continue;
        }
        const QString plik = WolnaNazwa(nazwa, uzyte);
        if (!SciezkaWKatalogu(katalog + plik, katalog)) {
            PokazBlad(QStringLiteral("Błąd eksportu raportu dla osoby: ") + podpisy.value(i));
            continue;
        }
        if (!ZapiszTekstRaportu(katalog + plik, ra.Tekst())) {
            PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
            // A failed write ends the export, and the result still lists the files written before
            // it.
            wynik.przerwany = true;
            return wynik;
        }
        wynik.pliki.append(plik);
    }
    return wynik;
}

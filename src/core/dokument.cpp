/*
 * Reads values out of the XML documents by position and turns them into list entries, scale
 * degrees, points, colours, texts and dates. A lookup by id gives an empty node when nothing fits;
 * the callers here test that node or read it as empty text, so a missing element ends in a
 * default. Numbers go through TekstNaLiczbe with a default chosen at the call.
 */
#include "core/dokument.h"

#include "core/rampakolorow.h"
#include "core/srodowisko.h"
#include "core/start.h" // NazwyMiesiecyDopelniacz

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

int DniMiesiaca(int rok, int miesiac)
{
    switch (miesiac) {
    case 2:
        return (rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

} // namespace

// With upper bounds 30, 50 and 100, a percentage of 30 gives index 1, because a bound itself
// belongs to the next degree, and 100 gives index 2 as the last. Entries without TInfo are passed
// over.
int StopienSkali(int procent, const ListaTekstow& stopnie)
{
    if (procent < 0 || procent > 100)
        return -1;
    for (int i = 0; i < stopnie.Liczba(); ++i) {
        const TInfo* info = stopnie.Info(i);
        if (info && info->Wartosc > procent)
            return i;
    }
    return stopnie.Liczba() - 1;
}

// The range 10..60 with "25" gives 10 + 50 * 25 / 100 = 22.5; the range 0..250 with "33" gives
// 82.5, cut to 82. A text that is no number counts as 0 and gives dol.
QString WartoscPunktowa(const QString& procent, int dol, int gora)
{
    const int zakres = gora - dol;
    const int p = TekstNaLiczbe(procent, 0);
    if (zakres <= 100)
        return FormatStaly(dol + double(zakres) * p / 100.0, 1);
    // The product is formed in 64 bits, since a wide range times the percentage may pass the int
    // limit.
    return QString::number(dol + qint64(zakres) * p / 100);
}

QString FormatJednegoMiejsca(double wartosc) { return FormatStaly(wartosc, 1); }

// A sub-branch without a P for the level enters neither the sum nor the divisor, while a weight
// that is no number enters as 0. Weights 50, 50 and 33 give 133 / 3 = 44.
QString SredniaWaga(const XmlWezel& galaz, const QString& idPoziomu)
{
    qint64 suma = 0;
    int liczba = 0;
    for (const XmlWezel& podgalaz : WezlyGL(galaz)) {
        if (const XmlWezel p = ZnajdzWezelWgId(WezelPTY(podgalaz), idPoziomu)) {
            suma += TekstNaLiczbe(p.AtrybutNr(2), 0);
            ++liczba;
        }
    }
    return liczba == 0 ? QStringLiteral("50") : QString::number(suma / liczba);
}

QColor KolorProcentu(int procent) { return KolorRampy(std::clamp(procent, 0, 100), 0.2); }

// The id is compared as text, so "07" does not find "7".
XmlWezel ZnajdzWezelWgId(const XmlWezel& rodzic, const QString& id)
{
    for (const XmlWezel& dziecko : rodzic.Dzieci())
        if (dziecko.LiczbaAtrybutow() > 0 && dziecko.AtrybutNr(0) == id)
            return dziecko;
    return {};
}

int IndeksWezlaWgId(const XmlWezel& rodzic, const QString& id)
{
    const XmlWezel znaleziony = ZnajdzWezelWgId(rodzic, id);
    return znaleziony ? znaleziony.Pozycja() : -1;
}

int IndeksWezlaWgIdWezla(const XmlWezel& rodzic, const XmlWezel& wezel)
{
    if (!rodzic || !wezel || wezel.LiczbaAtrybutow() == 0)
        return -1;
    return IndeksWezlaWgId(rodzic, wezel.AtrybutNr(0));
}

bool GalazOceniajaca(const XmlWezel& galaz, const QString& idPoziomu)
{
    const XmlWezel p = ZnajdzWezelWgId(WezelPTY(galaz), idPoziomu);
    return p && p.AtrybutNr(3) != QLatin1String("N");
}

XmlWezel WezelPTY(const XmlWezel& galaz) { return galaz.Dziecko(0); }
XmlWezel WezelGL(const XmlWezel& galaz) { return galaz.Dziecko(1); }
XmlWezel WezelOCY(const XmlWezel& galaz) { return galaz.Dziecko(2); }
QList<XmlWezel> WezlyPTY(const XmlWezel& galaz) { return WezelPTY(galaz).Dzieci(); }
QList<XmlWezel> WezlyGL(const XmlWezel& galaz) { return WezelGL(galaz).Dzieci(); }
QList<XmlWezel> WezlyOCY(const XmlWezel& galaz) { return WezelOCY(galaz).Dzieci(); }

void WypelnijListeZWezla(const XmlWezel& element, ListaTekstow& lista)
{
    ZwolnijInfo(lista);
    for (const XmlWezel& dziecko : element.Dzieci())
        lista.Dodaj(dziecko.Tekst(), TInfo(TekstNaLiczbe(dziecko.AtrybutNr(0), 0), 0));
}

void WypelnijListeOcen(const XmlWezel& oceny, const XmlWezel& punkty, ListaTekstow& lista)
{
    ZwolnijInfo(lista);
    for (const XmlWezel& oce : oceny.Dzieci()) {
        // PT is brought to plain decimal form first, because the lookup compares texts; a PT that
        // is no number searches for "-1".
        const QString pt = QString::number(TekstNaLiczbe(oce.AtrybutNr(1), -1));
        // An assessment whose control point is gone still gets its entry.
        const QString punkt = ZnajdzWezelWgId(punkty, pt).Tekst();
        lista.Dodaj(
            punkt + QStringLiteral(", ") + oce.AtrybutNr(2), TInfo(TekstNaLiczbe(oce.AtrybutNr(0), -1), 0));
    }
}

bool OdswiezacDrzewoOcen(int wybranaOcena, int wybranaOsoba)
{
    return wybranaOcena >= 0 && wybranaOsoba >= 0;
}

// tekst changes only on a match; otherwise the caller keeps what was typed.
int DopasujTekstCombo(QString& tekst, const QStringList& pozycje)
{
    const QString szukany = tekst.toUpper();
    for (const QString& pozycja : pozycje) {
        if (pozycja.toUpper() == szukany) {
            tekst = pozycja;
            return 1;
        }
    }
    return 0;
}

QString ZamienNaBr(const QString& tekst)
{
    QString wynik = tekst;
    // CR LF must go first: otherwise "a\r\nb" would get two breaks, one for each character.
    wynik.replace(QLatin1String("\r\n"), QLatin1String("<BR/>"));
    wynik.replace(QLatin1Char('\r'), QLatin1String("<br/>"));
    wynik.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return wynik;
}

QString ZamienBrNaCrLf(const QString& tekst)
{
    QString wynik = tekst;
    wynik.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // The replacement is case-sensitive, so each spelling is listed; none contains another, so
    // their order is free.
    for (const char* znacznik : { "<br/>", "<br>", "<BR>", "<BR/>" })
        wynik.replace(QLatin1String(znacznik), QLatin1String("\r\n"));
    return wynik;
}

QString ZamienLfNaCrLf(const QString& tekst)
{
    QString wynik = tekst;
    wynik.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return wynik;
}

QString UsunPrefiks(const QString& tekst) { return tekst.size() <= 2 ? QString() : tekst.mid(2); }

QStringList PodzielWgUkosnika(const QString& tekst) { return tekst.split(QLatin1Char('/')); }

QString DataSlownie(const QDate& data)
{
    // The names are fetched once, at the first call; the list must hold all twelve, January first.
    static const QStringList miesiace = NazwyMiesiecyDopelniacz();
    if (!data.isValid())
        return {};
    return QString::number(data.day()) + QLatin1Char(' ') + miesiace.at(data.month() - 1) + QLatin1Char(' ')
        + QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'));
}

// The parts are cut by position: "2005-03-07" gives 2005, 3 and 7.
void RozbierzDate(const QString& tekst, int& rok, int& miesiac, int& dzien)
{
    rok = TekstNaLiczbe(tekst.left(4), 1000);
    miesiac = TekstNaLiczbe(tekst.mid(5, 2), 1);
    dzien = TekstNaLiczbe(tekst.right(2), 1);
}

QString TekstDatyInfo(const QDate& data)
{
    return data.isValid() ? FormatujDate(data.year(), data.month(), data.day()) : QString();
}

QDate DataInfo(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // The fixed form is tried first, so a stored text reads the same whatever the system's short
    // form is.
    QDate data = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!data.isValid())
        data = QLocale::system().toDate(t, QLocale::ShortFormat);
    return data;
}

bool PoprawnaData(const QString& tekst)
{
    int rok, miesiac, dzien;
    RozbierzDate(tekst, rok, miesiac, dzien);
    // A year that is no number arrives as 1000 and fails the range. "2023-02-29" fails at the end,
    // as 29 > 28.
    return rok >= 1900 && rok <= 2050 && miesiac >= 1 && miesiac <= 12 && dzien >= 1
        && dzien <= DniMiesiaca(rok, miesiac);
}

/*
 * Parses UTF-8 text into a list of sections, each a list of lines, and turns that list back into
 * text. Loading a file and setting a text both go through WierszeTekstu and UstawWiersze, which
 * replace the whole contents. Section 0 has no header and is skipped by the section search.
 * Lookups and changes take the first match, so a later duplicate stays in the file but has no
 * effect.
 */
#include "core/program/plikini.h"

#include "core/pliki/zapis.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

bool RowneNazwy(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool WCudzyslowie(const QString& tekst)
{
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    return tekst.size() >= 2 && tekst.front() == tekst.back()
        && (tekst.front() == QLatin1Char('"') || tekst.front() == QLatin1Char('\''));
}

// A value is read trimmed and without one pair of surrounding quotes, as the
// system's own profile files are; a value that would lose something by that
// is written in double quotes.
QString WartoscZPliku(const QString& tekst)
{
    const QString wartosc = tekst.trimmed();
    return WCudzyslowie(wartosc) ? wartosc.mid(1, wartosc.size() - 2) : wartosc;
}

bool NaglowekSekcji(const QString& przyciety)
{
    return przyciety.startsWith(QLatin1Char('[')) && przyciety.endsWith(QLatin1Char(']'));
}

// The key is trimmed and holds no "=" and no leading ";", as read.
QString WierszKlucza(const QString& klucz, QString wartosc)
{
    // A line break would end the line: it becomes a blank.
    static const QRegularExpression koniecWiersza(QStringLiteral("\r\n|\r|\n"));
    wartosc.replace(koniecWiersza, QStringLiteral(" "));
    // Quoted also when the line would read back as a section header.
    const QString wiersz = klucz + QLatin1Char('=') + wartosc;
    // Reading strips outer blanks and one pair of quotes, so the pair added here is the one that
    // goes and the value comes back whole. Key "[a" with value "b]" would make the header "[a=b]";
    // quoted, the line ends in a quote and stays a key.
    if (wartosc != wartosc.trimmed() || WCudzyslowie(wartosc) || NaglowekSekcji(wiersz))
        return klucz + QStringLiteral("=\"") + wartosc + QLatin1Char('"');
    return wiersz;
}

constexpr char znacznikKolejnosci[] = "\xEF\xBB\xBF";

} // namespace

QByteArray BajtyTekstu(const QString& tekst)
{
    const QByteArray bajty = tekst.toUtf8();
    return tekst.startsWith(QChar(0xFEFF)) ? QByteArray(znacznikKolejnosci) + bajty : bajty;
}

QStringList WierszeTekstu(const QByteArray& bajty)
{
    // One mark is dropped; a second one is part of the text.
    const QByteArrayView znacznik(znacznikKolejnosci);
    // By default the decoder would swallow a leading mark itself; the flag makes it keep a second
    // one as text.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString tekst = utf8.decode(bajty.startsWith(znacznik) ? bajty.sliced(znacznik.size()) : bajty);
    static const QRegularExpression koniecWiersza(QStringLiteral("\r\n|\r|\n"));
    QStringList wiersze = tekst.split(koniecWiersza);
    // "a\r\n" splits into "a" and an empty part, which goes; "a\r\n\r\n" keeps one blank line.
    if (!wiersze.isEmpty() && wiersze.last().isEmpty())
        wiersze.removeLast();
    return wiersze;
}

bool PlikIni::Wczytaj(const QString& sciezka)
{
    sekcje.clear();
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return false;
    UstawWiersze(WierszeTekstu(plik.readAll()));
    return true;
}

bool PlikIni::Zapisz(const QString& sciezka) const { return ZapiszAtomowo(sciezka, BajtyTekstu(Tekst())); }

void PlikIni::UstawTekst(const QString& tekst) { UstawWiersze(WierszeTekstu(tekst.toUtf8())); }

void PlikIni::UstawWiersze(const QStringList& wiersze)
{
    sekcje.clear();
    sekcje.append(Sekcja {});
    for (const QString& wiersz : wiersze) {
        const QString przyciety = wiersz.trimmed();
        // Tested before the "=" is looked for, so "[a=b]" is a section named "a=b".
        if (NaglowekSekcji(przyciety)) {
            sekcje.append(Sekcja { przyciety.mid(1, przyciety.size() - 2).trimmed(), {} });
            continue;
        }
        // The first "=" divides the line: "a=b=c" gives key "a" and value "b=c".
        const qsizetype rownasie = wiersz.indexOf(QLatin1Char('='));
        const QString klucz = rownasie < 0 ? QString() : wiersz.left(rownasie).trimmed();
        // A line such as "=5" has no key either and is kept whole.
        if (klucz.isEmpty() || przyciety.startsWith(QLatin1Char(';')))
            sekcje.last().wiersze.append(Wiersz { {}, wiersz });
        else
            sekcje.last().wiersze.append(Wiersz { klucz, WartoscZPliku(wiersz.mid(rownasie + 1)) });
    }
}

QString PlikIni::Tekst() const
{
    QString tekst;
    const QLatin1StringView crlf("\r\n");
    for (qsizetype i = 0; i < sekcje.size(); ++i) {
        const Sekcja& sekcja = sekcje.at(i);
        if (i > 0)
            tekst += QLatin1Char('[') + sekcja.nazwa + QLatin1Char(']') + crlf;
        for (const Wiersz& wiersz : sekcja.wiersze)
            tekst += (wiersz.klucz.isEmpty() ? wiersz.wartosc : WierszKlucza(wiersz.klucz, wiersz.wartosc))
                + crlf;
    }
    return tekst;
}

qsizetype PlikIni::IndeksSekcji(const QString& sekcja) const
{
    // Starts at 1, as section 0 has an empty name and would otherwise answer a search for "[]".
    for (qsizetype i = 1; i < sekcje.size(); ++i)
        if (RowneNazwy(sekcje.at(i).nazwa, sekcja))
            return i;
    return -1;
}

qsizetype PlikIni::IndeksKlucza(const Sekcja& sekcja, const QString& klucz)
{
    // Kept lines have an empty key and are passed over, so a search for an empty key finds
    // nothing.
    for (qsizetype i = 0; i < sekcja.wiersze.size(); ++i)
        if (!sekcja.wiersze.at(i).klucz.isEmpty() && RowneNazwy(sekcja.wiersze.at(i).klucz, klucz))
            return i;
    return -1;
}

bool PlikIni::Zawiera(const QString& sekcja, const QString& klucz) const
{
    const qsizetype s = IndeksSekcji(sekcja);
    return s >= 0 && IndeksKlucza(sekcje.at(s), klucz) >= 0;
}

QString PlikIni::Wartosc(const QString& sekcja, const QString& klucz, const QString& domyslna) const
{
    const qsizetype s = IndeksSekcji(sekcja);
    const qsizetype k = s < 0 ? -1 : IndeksKlucza(sekcje.at(s), klucz);
    return k < 0 ? domyslna : sekcje.at(s).wiersze.at(k).wartosc;
}

void PlikIni::Ustaw(const QString& sekcja, const QString& klucz, const QString& wartosc)
{
    // A new object or a failed load has no sections at all. The headerless one must come first, or
    // the named section would land at index 0, where it is neither found nor written with its
    // header.
    if (sekcje.isEmpty())
        sekcje.append(Sekcja {});
    qsizetype s = IndeksSekcji(sekcja);
    if (s < 0) {
        sekcje.append(Sekcja { sekcja, {} });
        s = sekcje.size() - 1;
    }
    // Taken only after the append, which may move the sections in memory.
    Sekcja& cel = sekcje[s];
    if (const qsizetype k = IndeksKlucza(cel, klucz); k >= 0) {
        cel.wiersze[k].wartosc = wartosc;
        return;
    }
    // After the section's last key, so blank lines between sections stay put.
    qsizetype gdzie = cel.wiersze.size();
    // Only blank lines are stepped over; a comment line stops the search. After "a=1" and one
    // blank line the new key goes in at index 1.
    while (gdzie > 0 && cel.wiersze.at(gdzie - 1).klucz.isEmpty()
        && cel.wiersze.at(gdzie - 1).wartosc.trimmed().isEmpty())
        --gdzie;
    cel.wiersze.insert(gdzie, Wiersz { klucz, wartosc });
}

/*
 * Converts texts between plain, HTML and line-break forms, and matches, sorts or cleans texts that
 * serve as list entries and file paths. The functions keep no state between calls. Most return a
 * changed copy, but DopasujTekstCombo and SortujDwieListy alter their arguments in place.
 */
#include "core/wspolne/teksty.h"

#include "core/wspolne/sortowanie.h"

#include <QDir>
#include <QFileInfo>

// One pass over the source, so the "&" of a reference just written is not escaped again. Quotes
// stay as they are, which suits text between tags.
QString ZnakiHtml(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar z : tekst) {
        if (z == QLatin1Char('&'))
            wynik += QLatin1String("&amp;");
        else if (z == QLatin1Char('<'))
            wynik += QLatin1String("&lt;");
        else if (z == QLatin1Char('>'))
            wynik += QLatin1String("&gt;");
        else
            wynik += z;
    }
    return wynik;
}

namespace {

// What the reference's name (the text between "&" and ";") stands for;
// empty for a name that is none.
QString ZnakOdwolania(QStringView nazwa)
{
    static const std::pair<const char*, char16_t> nazwane[] = { { "amp", u'&' }, { "lt", u'<' },
        { "gt", u'>' }, { "quot", u'"' }, { "apos", u'\'' }, { "nbsp", u'\u00A0' } };
    for (const auto& [n, z] : nazwane)
        if (nazwa == QLatin1String(n))
            return QString(QChar(z));
    // A numeric reference needs "#" and at least one more character: "#65" and "#x41" both give
    // "A".
    if (nazwa.size() < 2 || nazwa.front() != u'#')
        return {};
    const bool szesnastkowo = nazwa.at(1) == u'x' || nazwa.at(1) == u'X';
    bool ok = false;
    const char32_t kod = nazwa.mid(szesnastkowo ? 2 : 1).toUInt(&ok, szesnastkowo ? 16 : 10);
    // Zero, surrogates and codes past the end of Unicode are no characters, so such a reference
    // stays in the text as written.
    if (!ok || kod == 0 || kod > 0x10FFFF || QChar::isSurrogate(kod))
        return {};
    return QString::fromUcs4(&kod, 1);
}

} // namespace

QString ZnakiZHtml(const QString& tekst)
{
    // The distance counts the "&" too, so a name has at most nine characters.
    constexpr qsizetype NajdluzszaNazwa = 10;
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const qsizetype koniec = tekst.at(i) == u'&' ? tekst.indexOf(u';', i + 1) : -1;
        const QString znak = koniec > i && koniec - i <= NajdluzszaNazwa
            ? ZnakOdwolania(QStringView(tekst).mid(i + 1, koniec - i - 1))
            : QString();
        // Only the "&" is copied and the scan goes on right after it, so a reference further on is
        // still found: "&x&lt;" gives "&x<".
        if (znak.isEmpty()) {
            wynik += tekst.at(i);
            continue;
        }
        wynik += znak;
        // The loop's own step then passes the ";", and a decoded "&" is not read again: "&amp;lt;"
        // gives "&lt;".
        i = koniec;
    }
    return wynik;
}

QString ZamienNaBr(const QString& tekst)
{
    QString wynik = tekst;
    // The pair must go first, or its two characters would each become a break.
    wynik.replace(QLatin1String("\r\n"), QLatin1String("<BR/>"));
    wynik.replace(QLatin1Char('\r'), QLatin1String("<br/>"));
    wynik.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return wynik;
}

QString ZamienBrNaCrLf(const QString& tekst)
{
    QString wynik = tekst;
    wynik.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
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

QString UsunAkapity(const QString& tekst)
{
    QString wynik = tekst;
    for (const char* znacznik : { "<p>", "</p>", "<P>", "</P>" })
        wynik.remove(QLatin1String(znacznik));
    return wynik;
}

QString UsunPrefiks(const QString& tekst) { return tekst.size() <= 2 ? QString() : tekst.mid(2); }

QStringList PodzielWgUkosnika(const QString& tekst) { return tekst.split(QLatin1Char('/')); }

// The first entry equal without regard to letter case wins, and tekst takes over its spelling.
// Without a match tekst is unchanged and the result is 0.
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

void SortujDwieListy(QStringList& klucze, QStringList& wartosci)
{
    // Both lists are exchanged at the same positions, so wartosci must be at least as long as
    // klucze. Empty lists give the range 0..-1, which SortujSzybko leaves at once.
    SortujSzybko(
        0, int(klucze.size()) - 1, [&](int i, int j) { return PorownajTeksty(klucze.at(i), klucze.at(j)); },
        [&](int i, int j) {
            klucze.swapItemsAt(i, j);
            wartosci.swapItemsAt(i, j);
        });
}

bool SciezkaWKatalogu(const QString& sciezka, const QString& katalog)
{
    QString baza = QDir::cleanPath(QFileInfo(katalog).absoluteFilePath());
    // The closing "/" keeps "/dane2/x" from counting as inside "/dane".
    if (!baza.endsWith(QLatin1Char('/')))
        baza += QLatin1Char('/'); // the root keeps its single "/"
    const QString pelna = QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
    // The length test excludes the root itself, which equals baza.
    return pelna.size() > baza.size() && pelna.startsWith(baza);
}

bool TenSamPlik(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo pierwszy(a);
    const QFileInfo drugi(b);
    if (QDir::cleanPath(pierwszy.absoluteFilePath()) == QDir::cleanPath(drugi.absoluteFilePath()))
        return true;
    // The canonical path resolves symbolic links, but is empty for a file that does not exist;
    // without the test two missing files would count as the same.
    const QString kanoniczna = pierwszy.canonicalFilePath();
    return !kanoniczna.isEmpty() && kanoniczna == drugi.canonicalFilePath();
}

QString NazwaPlikuZTekstu(const QString& tekst)
{
    QString nazwa = tekst.trimmed();
    for (QChar& znak : nazwa)
        if (znak == QLatin1Char('/') || znak == QLatin1Char('\\') || znak.category() == QChar::Other_Control)
            znak = QLatin1Char('_');
    // Only the leading dots are replaced, so "..a.txt" becomes "__a.txt" and the names "." and
    // ".." cannot result.
    for (QChar& znak : nazwa) {
        if (znak != QLatin1Char('.'))
            break;
        znak = QLatin1Char('_');
    }
    return nazwa;
}

#include "core/wydruk/stronahtml.h"

#include "core/pliki/kodowanie.h"
#include "core/wspolne/teksty.h"

#include <QRegularExpression>

namespace {

const QString konieclinii = QStringLiteral("\r\n");

QString RegulaStylu(const QString& znacznik, const QString& czcionka)
{
    return znacznik + QStringLiteral(" { font-family: ") + czcionka
        + QStringLiteral("; margin-top: 0; margin-bottom: 0 }");
}

QString TytulJakoTekst(const NaglowekStrony& n)
{
    const QString tytul = n.tytul2.isEmpty() ? n.tytul1 : n.tytul1 + QStringLiteral(" – ") + n.tytul2;
    return ZnakiHtml(tytul);
}

// One pass: a line break becomes "<BR/>" whichever form it has, and a run of
// blanks starts a paragraph for every whole five of it. Appended where the
// page is built, so a long text is not copied once more.
bool Zwykly(QChar z) { return z != QLatin1Char(' ') && z != QLatin1Char('\r') && z != QLatin1Char('\n'); }

void DopiszHtml(QString& wynik, QStringView tekst)
{
    const QLatin1String br("<BR/>");
    const QLatin1String akapit("</P><P align=\"justify\" style=\"text-indent: 10 mm\">");
    wynik.reserve(wynik.size() + tekst.size() + tekst.size() / 8);
    const QChar* z = tekst.constData();
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i;
        while (j < n && Zwykly(z[j]))
            ++j;
        wynik.append(QStringView(z + i, j - i));
        if (j == n)
            break;
        if (z[j] == QLatin1Char(' ')) {
            qsizetype k = j;
            while (k < n && z[k] == QLatin1Char(' '))
                ++k;
            for (qsizetype piatki = (k - j) / 5; piatki > 0; --piatki)
                wynik += akapit;
            wynik += QLatin1String("    ", (k - j) % 5);
            i = k;
        } else {
            const bool crlf = z[j] == QLatin1Char('\r') && j + 1 < n && z[j + 1] == QLatin1Char('\n');
            wynik += br;
            i = j + (crlf ? 2 : 1);
        }
    }
}

// The text's HTML as windows-1250 bytes, made a slice at a time, so that a
// long text never stands whole as HTML in memory. A slice ends on an
// ordinary character with no low surrogate after it: no run of blanks, line
// break or character is cut.
void DopiszHtmlCp1250(QByteArray& bajty, const QString& tekst)
{
    constexpr qsizetype plaster = 1 << 16;
    const QChar* z = tekst.constData();
    const qsizetype n = tekst.size();
    QString html;
    for (qsizetype od = 0; od < n;) {
        qsizetype koniec = qMin(n, od + plaster);
        while (koniec < n && (!Zwykly(z[koniec - 1]) || z[koniec].isLowSurrogate()))
            ++koniec;
        html.resize(0);
        DopiszHtml(html, QStringView(z + od, koniec - od));
        bajty += NaCp1250Html(html);
        od = koniec;
    }
}

} // namespace

QString TekstDoHtml(const QString& tekst)
{
    QString wynik;
    DopiszHtml(wynik, tekst);
    return wynik;
}

QByteArray StronaTekstu(const NaglowekStrony& n, const QString& tekst)
{
    const QString f = n.czcionka + QStringLiteral("; font-size: ") + QString::number(n.rozmiar);
    QString strona
        = QStringLiteral("<html><head><meta http-equiv=\"Content-Language\" content=\"pl\">"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
                         "<META HTTP-EQUIV=\"LOCATION\" CONTENT=\"\"><title>");
    // A title is plain text wherever it is shown (a browser's tab, a list
    // of pages); the printout's footer gets its two lines apart.
    strona += TytulJakoTekst(n);
    strona += QStringLiteral("</title><style><!--");
    strona += RegulaStylu(QStringLiteral("p"), f) + QLatin1Char(' ');
    strona += RegulaStylu(QStringLiteral("center"), f);
    if (n.regulaLi)
        strona += RegulaStylu(QStringLiteral("li"), f);
    strona += RegulaStylu(QStringLiteral("blockquote"), f);
    strona += QStringLiteral("--></style></head><body><p>");
    QByteArray bajty = NaCp1250Html(strona);
    bajty.reserve(bajty.size() + tekst.size() + tekst.size() / 8);
    DopiszHtmlCp1250(bajty, tekst);
    bajty += BajtyStrony(QStringLiteral("</p></body></html>"));
    return bajty;
}

QByteArray BajtyStrony(const QString& html) { return NaCp1250(html + konieclinii); }

QString TytulStrony(const QString& html)
{
    static const QRegularExpression tytul(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto dopasowanie = tytul.match(html);
    return dopasowanie.hasMatch() ? dopasowanie.captured(1) : QString();
}

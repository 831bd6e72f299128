#include "core/wydruk/stronahtml.h"

#include "core/pliki/kodowanie.h"

#include <QRegularExpression>

namespace {

const QString konieclinii = QStringLiteral("\r\n");

QString RegulaStylu(const QString& znacznik, const QString& czcionka)
{
    return znacznik + QStringLiteral(" { font-family: ") + czcionka
        + QStringLiteral("; margin-top: 0; margin-bottom: 0 }");
}

} // namespace

QString TekstDoHtml(const QString& tekst)
{
    // One pass: a line break becomes "<BR/>" whichever form it has, and a
    // run of blanks starts a paragraph for every whole five of it.
    const QLatin1String br("<BR/>");
    const QLatin1String akapit("</P><P align=\"justify\" style=\"text-indent: 10 mm\">");
    QString wynik;
    wynik.reserve(tekst.size() + tekst.size() / 8);
    int odstepy = 0;
    const auto zamknijOdstepy = [&] {
        for (; odstepy >= 5; odstepy -= 5)
            wynik += akapit;
        wynik.append(QString(odstepy, QLatin1Char(' ')));
        odstepy = 0;
    };
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst.at(i);
        if (z == QLatin1Char(' ')) {
            ++odstepy;
            continue;
        }
        zamknijOdstepy();
        if (z == QLatin1Char('\r') || z == QLatin1Char('\n')) {
            if (z == QLatin1Char('\r') && i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('\n'))
                ++i;
            wynik += br;
        } else {
            wynik += z;
        }
    }
    zamknijOdstepy();
    return wynik;
}

QByteArray StronaTekstu(const NaglowekStrony& n, const QString& tekst)
{
    const QString f = n.czcionka + QStringLiteral("; font-size: ") + QString::number(n.rozmiar);
    QString strona
        = QStringLiteral("<html><head><meta http-equiv=\"Content-Language\" content=\"pl\">"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
                         "<META HTTP-EQUIV=\"LOCATION\" CONTENT=\"\"><title>");
    strona += n.tytul1 + QStringLiteral("<br>") + n.tytul2;
    strona += QStringLiteral("</title><style><!--");
    strona += RegulaStylu(QStringLiteral("p"), f) + QLatin1Char(' ');
    strona += RegulaStylu(QStringLiteral("center"), f);
    if (n.regulaLi)
        strona += RegulaStylu(QStringLiteral("li"), f);
    strona += RegulaStylu(QStringLiteral("blockquote"), f);
    strona += QStringLiteral("--></style></head><body><p>");
    strona += TekstDoHtml(tekst);
    strona += QStringLiteral("</p></body></html>");
    return BajtyStrony(strona);
}

QByteArray BajtyStrony(const QString& html) { return NaCp1250(html + konieclinii); }

QString TytulStrony(const QString& html)
{
    static const QRegularExpression tytul(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto dopasowanie = tytul.match(html);
    return dopasowanie.hasMatch() ? dopasowanie.captured(1) : QString();
}

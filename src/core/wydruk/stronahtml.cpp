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
    const QString br = QStringLiteral("<BR/>");
    QString wynik = tekst;
    wynik.replace(QStringLiteral("\r\n"), br);
    wynik.replace(QLatin1Char('\r'), br);
    wynik.replace(QLatin1Char('\n'), br);
    wynik.replace(
        QStringLiteral("     "), QStringLiteral("</P><P align=\"justify\" style=\"text-indent: 10 mm\">"));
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

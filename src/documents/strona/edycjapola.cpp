/*
 * Converts a field between its stored HTML, a paragraph with break tags, and the editor's plain
 * text with line feeds, in both directions and for the preview.
 */
#include "documents/strona/edycjapola.h"

#include "core/wspolne/teksty.h"
#include "documents/strona/polastrony.h"

namespace {

// The editor's lines end in line feeds; the field's breaks are CR LF.
QString LinieCrLf(QString tekst) { return tekst.replace(u'\n', QStringLiteral("\r\n")); }

QString Akapit(const QString& tresc) { return QStringLiteral("<p>") + tresc + QStringLiteral("</p>"); }

} // namespace

QString TekstDoEdytoraPola(const QString& html)
{
    QString tekst = ZamienBrNaCrLf(UsunAkapity(html)).trimmed();
    tekst.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "), Qt::CaseInsensitive);
    return ZnakiZHtml(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString HtmlPodgladuPola(const QString& tekst, const QStringList& slowa)
{
    return Akapit(WstawTwardeSpacje(ZamienNaBr(LinieCrLf(ZnakiHtml(tekst))), slowa));
}

QString HtmlWynikuPola(const QString& tekst)
{
    QString linie = tekst.trimmed();
    linie.replace(QChar(0xA0), u' ');
    // The order matters: ZnakiHtml works on the bare text first, so the break and paragraph tags
    // added afterwards stay markup instead of being escaped.
    return Akapit(ZamienNaBr(LinieCrLf(ZnakiHtml(linie))));
}

QString HtmlAkapitu(const QString& html) { return Akapit(ZamienNaBr(html)); }

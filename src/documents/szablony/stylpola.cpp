#include "documents/szablony/stylpola.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

bool ZnakJakJest(char32_t znak)
{
    return QChar::isLetterOrNumber(znak) || znak == U' ' || znak == U'-' || znak == U'_';
}

} // namespace

QString RodzinaCss(const QString& rodzina)
{
    QString css = u"'"_s;
    for (const char32_t znak : rodzina.toUcs4()) {
        if (ZnakJakJest(znak))
            css += QString::fromUcs4(&znak, 1);
        else if (QChar::category(znak) == QChar::Other_Control)
            css += u' ';
        else // the blank after the digits ends the escape and is no part of the name
            css += u"\\%1 "_s.arg(static_cast<uint>(znak), 0, 16);
    }
    return css + u"'"_s;
}

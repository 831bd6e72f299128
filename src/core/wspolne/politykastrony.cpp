/*
 * Supplies fixed head markup whose policy names base-uri and form-action on their own, because
 * default-src does not cover them.
 */
#include "core/wspolne/politykastrony.h"

QString NaglowekBezpieczenstwa()
{
    return QStringLiteral("<meta charset=\"utf-8\">\r\n"
                          "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                          "script-src 'none'; object-src 'none'; frame-src 'none'; form-action 'none'; "
                          "base-uri 'none'; style-src 'unsafe-inline'; img-src file: data:; "
                          "font-src file: data:\">\r\n");
}

#include "core/wspolne/sortowanie.h"

#include <QCollator>
#include <QLocale>

namespace {

// Polish rules whatever the system's locale: under the C or POSIX locale,
// common on Linux, "Łódź" would sort after "Zakopane".
QCollator PolskieZasady(Qt::CaseSensitivity wielkosc)
{
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(wielkosc);
    return collator;
}

} // namespace

int PorownajTeksty(const QString& a, const QString& b)
{
    static const QCollator collator = PolskieZasady(Qt::CaseSensitive);
    return collator.compare(a, b);
}

int PorownajTekstyBezWielkosciLiter(const QString& a, const QString& b)
{
    static const QCollator collator = PolskieZasady(Qt::CaseInsensitive);
    return collator.compare(a, b);
}

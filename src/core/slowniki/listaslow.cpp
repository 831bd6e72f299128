/*
 * Adds a trimmed word to a list, refusing blanks and, without regard to letter case, repeats.
 */
#include "core/slowniki/listaslow.h"

DodanieSlowa DodajSlowo(QStringList& slowa, const QString& slowo)
{
    const QString s = slowo.trimmed();
    if (s.isEmpty())
        return DodanieSlowa::Puste;
    if (slowa.contains(s, Qt::CaseInsensitive))
        return DodanieSlowa::Powtorzone;
    slowa.append(s);
    return DodanieSlowa::Dodane;
}

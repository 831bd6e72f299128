#include "core/wspolne/sortowanie.h"

#include <QCollator>
#include <QLocale>

namespace {

// One collator of each kind for the run, made anew only when the default
// locale changes.
class Porownywacz {
public:
    explicit Porownywacz(Qt::CaseSensitivity wielkosc)
        : wielkosc(wielkosc)
    {
    }

    int operator()(const QString& a, const QString& b)
    {
        if (!gotowy || jezyk != QLocale()) {
            jezyk = QLocale();
            collator = QCollator(jezyk);
            collator.setCaseSensitivity(wielkosc);
            gotowy = true;
        }
        return collator.compare(a, b);
    }

private:
    Qt::CaseSensitivity wielkosc;
    QCollator collator;
    QLocale jezyk { QLocale::C };
    bool gotowy = false;
};

} // namespace

int PorownajTeksty(const QString& a, const QString& b)
{
    static Porownywacz porownaj(Qt::CaseSensitive);
    return porownaj(a, b);
}

int PorownajTekstyBezWielkosciLiter(const QString& a, const QString& b)
{
    static Porownywacz porownaj(Qt::CaseInsensitive);
    return porownaj(a, b);
}

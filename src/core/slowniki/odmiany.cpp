/*
 * Supplies the labels and attribute names of the seven grammatical cases and checks typed name
 * forms. The lists share one order, so a case number picks matching items from them: 1 gives "ND"
 * and "dopełniaczu (kogo?):". Both checks trim the caller's texts even when they then refuse them.
 */
#include "core/slowniki/odmiany.h"

#include "core/wspolne/komunikaty.h"

const QStringList& AtrybutyNazwiska()
{
    static const QStringList atrybuty { "NA", "ND", "NC", "NB", "NN", "NS", "NW" };
    return atrybuty;
}

const QStringList& AtrybutyOkreslenia()
{
    // Differs from the surname attributes only at position 0, "NM" instead of "NA".
    static const QStringList atrybuty { "NM", "ND", "NC", "NB", "NN", "NS", "NW" };
    return atrybuty;
}

QString EtykietaPrzypadku(int przypadek)
{
    static const QStringList etykiety {
        QStringLiteral("mianowniku (kto?):"),
        QStringLiteral("dopełniaczu (kogo?):"),
        QStringLiteral("celowniku (komu?):"),
        QStringLiteral("bierniku (kogo?):"),
        QStringLiteral("narzędniku (z kim?):"),
        QStringLiteral("miejscowniku (o kim?):"),
        QStringLiteral("wołaczu:"),
    };
    // value() gives an empty text for a number outside the list, where [] would be an invalid
    // access.
    return etykiety.value(przypadek);
}

QString EtykietaWierszaPrzypadku(int przypadek)
{
    static const QStringList etykiety {
        QStringLiteral("Mianownik:"),
        QStringLiteral("Dopełniacz:"),
        QStringLiteral("Celownik:"),
        QStringLiteral("Biernik:"),
        QStringLiteral("Narzędnik:"),
        QStringLiteral("Miejscownik:"),
        QStringLiteral("Wołacz:"),
    };
    return etykiety.value(przypadek);
}

bool SprawdzOdmiane(QStringList& formy)
{
    for (QString& forma : formy)
        forma = forma.trimmed();
    // value(0) also covers a list without any form, which is refused like an empty first one.
    if (formy.value(0).isEmpty()) {
        PokazBlad(QStringLiteral("Przynajmniej pierwsze pole musi zostać wypełnione!"));
        return false;
    }
    return true;
}

bool SprawdzNoweImie(QString& imie, QString& zdrobnienie)
{
    imie = imie.trimmed();
    zdrobnienie = zdrobnienie.trimmed();
    if (imie.isEmpty()) {
        PokazBlad(QStringLiteral("Należy podać imię!"));
        return false;
    }
    return true;
}

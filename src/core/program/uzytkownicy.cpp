/*
 * Loads the names once, when constructed; each new one goes first and the whole file is rewritten.
 */
#include "core/program/uzytkownicy.h"

#include "core/program/ustawienia.h"

ListaUzytkownikow::ListaUzytkownikow(const QString& sciezka)
    : sciezka(sciezka)
    , nazwy(WczytajListe(sciezka))
{
}

bool ListaUzytkownikow::PoprawnaNazwa(QString& nazwa)
{
    // Trimmed first, so a blank still found lies between words: "Anna " fails.
    nazwa = nazwa.trimmed();
    return nazwa.contains(QLatin1Char(' '));
}

bool ListaUzytkownikow::Przyjmij(const QString& nazwa)
{
    if (nazwy.contains(nazwa, Qt::CaseInsensitive))
        return false;
    nazwy.prepend(nazwa);
    ZapiszListe(sciezka, nazwy);
    return true;
}

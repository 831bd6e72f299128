#pragma once
// The remembered user names of the start prompt ("Uzytkownicy.txt" in the
// user data folder), the most recently added first.

#include <QString>
#include <QStringList>

class ListaUzytkownikow {
public:
    // Reads the file when it exists.
    explicit ListaUzytkownikow(const QString& sciezka);

    const QStringList& Nazwy() const { return nazwy; }

    // The prompt's rule: the name is trimmed in place and must hold a blank
    // (a first name and a surname).
    static bool PoprawnaNazwa(QString& nazwa);
    // An accepted name not yet on the list (letter case not counting) goes to
    // the top and the file is written at once.
    bool Przyjmij(const QString& nazwa); // true when it was new
    // Empties the list; the file follows with the next accepted name.
    void Wyczysc() { nazwy.clear(); }

private:
    QString sciezka;
    QStringList nazwy;
};

#pragma once
// A small initialisation file of our own: "[section]" lines and "key=value"
// lines, section and key names compared without regard to letter case,
// values taken as they stand (commas, backslashes and "=" included). Lines
// that are neither, and keys the program does not know, are kept and written
// back, so a file edited by hand loses nothing. The text is UTF-8; lines end
// in CR LF when written and in CR, LF or CR LF when read.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The lines of a UTF-8 text file's bytes (one leading byte-order mark dropped),
// ended by CR, LF or CR LF; a final line break does not make an empty line.
QStringList WierszeTekstu(const QByteArray& bajty);
// The UTF-8 bytes WierszeTekstu reads the text's lines back from: a text
// that begins with the byte-order mark character gets one more in front.
QByteArray BajtyTekstu(const QString& tekst);

class PlikIni {
public:
    // False when the file is missing or unreadable; the contents are then empty.
    bool Wczytaj(const QString& sciezka);
    // Replaces the file atomically; false when it could not be written.
    bool Zapisz(const QString& sciezka) const;

    void UstawTekst(const QString& tekst);
    QString Tekst() const;

    bool Zawiera(const QString& sekcja, const QString& klucz) const;
    // The value of the first such key, or the default when there is none.
    QString Wartosc(const QString& sekcja, const QString& klucz, const QString& domyslna = {}) const;
    // Sets the first such key, adding the section and the key when missing.
    void Ustaw(const QString& sekcja, const QString& klucz, const QString& wartosc);

private:
    struct Wiersz {
        QString klucz; // empty for a line kept as it stands
        QString wartosc; // the value, or the whole line kept as it stands
    };
    // The first holds the lines before the first section header; the name
    // of any other may be empty ("[]") and is written back.
    struct Sekcja {
        QString nazwa;
        QList<Wiersz> wiersze;
    };

    void UstawWiersze(const QStringList& wiersze);
    // Positions of the named section and key, -1 when missing.
    qsizetype IndeksSekcji(const QString& sekcja) const;
    static qsizetype IndeksKlucza(const Sekcja& sekcja, const QString& klucz);

    QList<Sekcja> sekcje;
};

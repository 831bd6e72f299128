#pragma once
// The program's settings, "Ustawienia.ini" in the user data folder, and the
// remembered lists kept beside it. Only this module reads or writes them.
// Flags are written "TAK" or "NIE"; only the exact text "TAK" reads as on.

#include "core/pliki/polaczenieftp.h"
#include "core/program/plikini.h"

#include <QString>
#include <QStringList>

struct Srodowisko;

inline const QString PlikUstawien = QStringLiteral("Ustawienia.ini");
inline const QString PlikSlow = QStringLiteral("Slowa.txt");
inline const QString PlikUzytkownikow = QStringLiteral("Uzytkownicy.txt");
inline const QString PlikZrodelDanych = QStringLiteral("Zrodla_danych.txt");
inline const QString PlikOdbiorcowDanych = QStringLiteral("Odbiorcy_danych.txt");
inline const QString PlikSprzeciwow = QStringLiteral("Sprzeciwy.txt");

// Typed view of the settings file; a missing file or key reads as its default.
class Ustawienia {
public:
    // The folders give the file's place and the defaults that depend on them.
    Ustawienia(const QString& katalogUzytkownika, const QString& katalogWspolny);

    // False when there is no file to read (every value is then its default).
    bool Wczytaj();
    // Replaces the file atomically, keeping what it held beside our keys.
    bool Zapisz() const;

    QString NazwaCzcionki() const;
    void UstawNazweCzcionki(const QString& nazwa);
    int RozmiarCzcionki() const;
    void UstawRozmiarCzcionki(int rozmiar);

    bool PasekNarzedzi() const;
    void UstawPasekNarzedzi(bool wlaczony);
    bool EtykietyTekstowe() const;
    void UstawEtykietyTekstowe(bool wlaczone);
    bool HintyWyrazen() const;
    void UstawHintyWyrazen(bool wlaczone);
    bool KolorujWyrazenia() const;
    void UstawKolorujWyrazenia(bool wlaczone);

    QString DomyslnySchemat() const;
    void UstawDomyslnySchemat(const QString& sciezka);
    QString DomyslnySzablon() const;
    void UstawDomyslnySzablon(const QString& sciezka);
    QString DomyslnySzablonA() const;
    void UstawDomyslnySzablonA(const QString& sciezka);

    bool PierwszeUruchomienie() const;
    void UstawPierwszeUruchomienie(bool pierwsze);
    // Written only, never read back into the program.
    void UstawKatalogOdczytywany(const QString& katalog);

    // The recent files, non-empty values of Plik1 to Plik4 in order.
    QStringList OstatniePliki() const;
    void UstawOstatniePliki(const QStringList& pliki);

    // The RSA public key (Base64) the recovery block of protected files is
    // made under, for the recovery service that holds its private half;
    // missing or empty gives the built-in one. The e-mail block never
    // follows it.
    QString KluczPubliczny() const;
    void UstawKluczPubliczny(const QString& klucz);
    // The password-recovery service; empty means the built-in address.
    QString AdresOdzyskiwania() const;
    void UstawAdresOdzyskiwania(const QString& adres);

    // The two web pages of "Pomoc w Internecie"; missing or empty gives the
    // built-in address. Only read: the program never writes them.
    QString AdresAktualizacji() const;
    QString AdresPorad() const;

    // The internet schema library, section "Biblioteka". Only read: the
    // program never writes them, and ships with none. The server comes from
    // "Serwer" (a host name or IPv4 address, ":port" optional); missing or
    // malformed it is one with no host, which no call reaches. FTPS unless
    // "ZwykleFtp" is "TAK"; "Certyfikaty" may name a PEM file of the
    // authorities to trust in place of the system's.
    SerwerFtp SerwerBiblioteki() const;
    KontoFtp KontoPobierania() const;
    KontoFtp KontoPublikacji() const;
    // "AdresPocztowy": the lines of the maker's postal address, "|" between
    // them, for the declaration of a publication.
    QStringList AdresPocztowy() const;

    QString Sciezka() const { return sciezka; }

private:
    bool Flaga(const QString& sekcja, const QString& klucz, bool domyslna) const;
    void UstawFlage(const QString& sekcja, const QString& klucz, bool wlaczona);

    QString sciezka;
    QString katalogWspolny;
    PlikIni plik;
};

// Set-up: the settings file of the program's user folder into the program
// state (the public key into the cipher layer, which keeps it). Gives the
// first-run flag (the examples are then to be copied).
bool WczytajUstawienia(Srodowisko& s);
// Exit: the program state into the settings file; false when writing failed.
bool ZapiszUstawienia(const Srodowisko& s);

// Remembered lists: one entry a line, UTF-8. A missing file gives an empty
// list; a final line break does not make an empty entry.
QStringList WczytajListe(const QString& sciezka);
// Every entry followed by CR LF; the file is replaced atomically.
bool ZapiszListe(const QString& sciezka, const QStringList& lista);
// The words never left at the end of a line: the user's "Slowa.txt", or the
// common folder's when the user has none; every entry trimmed, empty lines
// passed over.
QStringList WczytajSlowa(const QString& katalogUzytkownika, const QString& katalogWspolny);

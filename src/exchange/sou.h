#pragma once
// The pupil-description file (".sou"): pupils' personal data, their school
// and class placement and their grades, as school-records programs exchange
// them. Every value is an attribute; nothing carries text.
//
// Each element kind has a light handle class with one accessor per
// attribute and per child, all made from the tables below. The accessors
// never fail: reading an attribute the element lacks creates it empty,
// reading a missing single child appends a new empty one as the element's
// last child, and only the presence tests (Zawiera...) create nothing.
// Elements the tables do not name (EXTENDEDPROPERTIES and its ITEMs) are
// never touched. Because a missing child is appended at the end, a writer
// that creates single children out of schema order puts them back
// (UporzadkujUczniowSOU) before it saves.

#include "core/xml/xml.h"

#include <QString>

// The element a handle binds and the generic node behaviour behind every
// typed accessor.
class WezelSOU {
public:
    WezelSOU() = default;
    explicit WezelSOU(XmlWezel wezel)
        : w(wezel)
    {
    }
    XmlWezel Wezel() const { return w; }
    bool isNull() const { return w.isNull(); }

protected:
    QString Atrybut(const char* nazwa) const;
    void UstawAtrybut(const char* nazwa, const QString& wartosc) const;
    XmlWezel Dziecko(const char* nazwa) const;
    bool Zawiera(const char* nazwa) const;

private:
    XmlWezel w;
};

// The children of one name of a parent element, bound to their class.
class ListaWezlowSOU {
public:
    ListaWezlowSOU(XmlWezel rodzic, const char* nazwa)
        : rodzic(rodzic)
        , nazwa(QString::fromLatin1(nazwa))
    {
    }
    int Liczba() const;
    // Like the collection of the class library: every such child dropped,
    // the one at the position, or the given node when it is one of them.
    void Wyczysc() const;
    void Usun(int indeks) const;
    void Usun(const XmlWezel& wezel) const;

protected:
    XmlWezel DodajWezel() const;
    // Before the parent's child node at that position among all its
    // children; appended past the last.
    XmlWezel WstawWezel(int indeks) const;
    XmlWezel WezelNr(int indeks) const; // null outside the list

private:
    XmlWezel rodzic;
    QString nazwa;
};

template <class Klasa> class ListaSOU : public ListaWezlowSOU {
public:
    using ListaWezlowSOU::ListaWezlowSOU;
    Klasa Dodaj() const { return Klasa(DodajWezel()); }
    Klasa Wstaw(int indeks) const { return Klasa(WstawWezel(indeks)); }
    Klasa Element(int indeks) const { return Klasa(WezelNr(indeks)); }
};

// The tables. An attribute is (accessor name, attribute name); a child is
// (element name, class), single (D) or repeated (L); both in schema order.

// clang-format off
#define SOU_ATRYBUTY_ADRESU(A) \
    A(Ktg, ktg) A(Miejscowosc, miejscowosc) A(Msc_m, msc_m) A(Ulica, ulica) A(Nr_domu, nr_domu) \
    A(Nr_lok, nr_lok) A(Kod, kod) A(Poczta, poczta) A(Gmina, gmina) A(Powiat, powiat) A(Woj, woj) \
    A(Kraj, kraj) A(Tel, tel) A(E_mail, e_mail)
#define SOU_ATRYBUTY_MIEJSCA(A) \
    A(Poziom, poziom) A(Symbol, symbol) A(Rok_szk_o, rok_szk_o) A(Nr_dz, nr_dz) A(Profil, profil) \
    A(Nr_ku, nr_ku) A(Status, status)
#define SOU_ATRYBUTY_OPIEKUNA(A) \
    A(Imie, imie) A(Nazwisko, nazwisko) A(Stopien_pokrew, stopien_pokrew) A(Op_prawny, op_prawny) \
    A(Plec, plec) A(Wykszt, wykszt) A(Zawod, zawod)
#define SOU_ATRYBUTY_SRODOWISKA(A) \
    A(Ktg_m_zam, ktg_m_zam) A(Sierota, sierota) A(Rodzina_zastepcza, rodzina_zastepcza)
#define SOU_ATRYBUTY_OCENY(A) \
    A(Nazwa_zajec, nazwa_zajec) A(Ktg_zaj, ktg_zaj) A(Obowiazkowe, obowiazkowe) \
    A(Sposob_klas, sposob_klas) A(Wartosc, wartosc) A(Nazwa_oceny, nazwa_oceny) \
    A(Indyw_prog, indyw_prog)
#define SOU_ATRYBUTY_ARKUSZA(A) \
    A(Rok_szk, rok_szk) A(Data_rady, data_rady) A(Klasa, klasa) A(Wskaznik_prom, wskaznik_prom) \
    A(Indyw_tok, indyw_tok)
#define SOU_ATRYBUTY_SZKOLY(A) \
    A(Skrot, skrot) A(Typ, typ) A(Nazwa, nazwa) A(Numer, numer) A(Patron, patron) A(Regon, regon) \
    A(Id_osw, id_osw) A(Ktg_uczniow, ktg_uczniow) A(Uprawnienia, uprawnienia)
#define SOU_ATRYBUTY_EGZAMINU(A) \
    A(Typ_egzaminu, typ_egzaminu) A(Data, data) A(Wynik, wynik) A(Numer_zaswiad, numer_zaswiad) \
    A(Zwolniono, zwolniono)
#define SOU_ATRYBUTY_OSIAGNIECIA(A) \
    A(Data, data) A(Rodzaj, rodzaj) A(Opis, opis)
#define SOU_ATRYBUTY_ORZECZENIA(A) \
    A(Data, data) A(Rodzaj, rodzaj) A(Podstawa, podstawa)
#define SOU_ATRYBUTY_UCZNIA(A) \
    A(Nazwisko, nazwisko) A(Nazwisko_rodowe, nazwisko_rodowe) A(Imie, imie) A(Imie2, imie2) \
    A(Plec, plec) A(Data_ur, data_ur) A(Msc_ur, msc_ur) A(Msc_ur_m, msc_ur_m) A(Woj_ur, woj_ur) \
    A(Kraj_ur, kraj_ur) A(Pesel, pesel) A(Id_osw, id_osw) A(Ob_polskie, ob_polskie) A(Ob_ue, ob_ue)
#define SOU_ATRYBUTY_ZRODLA(A) \
    A(Ktg, ktg) A(Data, data) A(Czas, czas) A(Wersja_xsd, wersja_xsd)
#define SOU_BEZ_ATRYBUTOW(A)

#define SOU_BEZ_DZIECI(D, L)
#define SOU_DZIECI_OPIEKUNA(D, L) D(ADRES_O, TXMLT_ADRES)
#define SOU_DZIECI_SRODOWISKA(D, L) L(OPIEKUN, TXMLOPIEKUN)
#define SOU_DZIECI_ARKUSZA(D, L) L(OCENA, TXMLOCENA)
#define SOU_DZIECI_SZKOLY(D, L) \
    D(ADRES_S, TXMLT_ADRES) D(MIEJSCE, TXMLT_MIEJSCE) D(ARKUSZ_OCEN, TXMLARKUSZ_OCEN)
#define SOU_DZIECI_OBWODU(D, L) D(ADRES_OB, TXMLT_ADRES)
#define SOU_DZIECI_SZKOLY_DO(D, L) \
    D(ADRES_DO, TXMLT_ADRES) L(MIEJSCE_DO, TXMLT_MIEJSCE)
#define SOU_DZIECI_UCZNIA(D, L) \
    L(ADRES_U, TXMLT_ADRES) D(SRODOWISKO, TXMLSRODOWISKO) D(SZKOLA, TXMLSZKOLA) D(OBWOD, TXMLOBWOD) \
    L(SZKOLA_DO, TXMLSZKOLA_DO) L(EGZAMIN_ZEWN, TXMLEGZAMIN_ZEWN) L(OSIAGNIECIE, TXMLOSIAGNIECIE) \
    L(ORZECZENIE, TXMLORZECZENIE)
#define SOU_DZIECI_DANYCH(D, L) \
    D(ZRODLO_DANYCH, TXMLZRODLO_DANYCH) L(UCZEN, TXMLUCZEN)
// clang-format on

// The accessors a table line makes.
#define SOU_POBIERZ(Nazwa, nazwa)                                                                            \
    QString Pobierz##Nazwa() const { return Atrybut(#nazwa); }
#define SOU_USTAW(Nazwa, nazwa)                                                                              \
    void Ustaw##Nazwa(const QString& wartosc) const { UstawAtrybut(#nazwa, wartosc); }
#define SOU_DZIECKO(Element, Klasa)                                                                          \
    Klasa Pobierz##Element() const { return Klasa(Dziecko(#Element)); }                                      \
    bool Zawiera##Element() const { return Zawiera(#Element); }
#define SOU_LISTA(Element, Klasa)                                                                            \
    ListaSOU<Klasa> Pobierz##Element() const { return ListaSOU<Klasa>(Wezel(), #Element); }

#define SOU_KLASA(Klasa, Atrybuty, Dzieci)                                                                   \
    class Klasa : public WezelSOU {                                                                          \
    public:                                                                                                  \
        using WezelSOU::WezelSOU;                                                                            \
        Atrybuty(SOU_POBIERZ) Dzieci(SOU_DZIECKO, SOU_LISTA) Atrybuty(SOU_USTAW)                             \
    };

// Leaves first, so every class a child accessor returns is complete.
SOU_KLASA(TXMLT_ADRES, SOU_ATRYBUTY_ADRESU, SOU_BEZ_DZIECI)
SOU_KLASA(TXMLT_MIEJSCE, SOU_ATRYBUTY_MIEJSCA, SOU_BEZ_DZIECI)
SOU_KLASA(TXMLOPIEKUN, SOU_ATRYBUTY_OPIEKUNA, SOU_DZIECI_OPIEKUNA)
SOU_KLASA(TXMLSRODOWISKO, SOU_ATRYBUTY_SRODOWISKA, SOU_DZIECI_SRODOWISKA)
SOU_KLASA(TXMLOCENA, SOU_ATRYBUTY_OCENY, SOU_BEZ_DZIECI)
SOU_KLASA(TXMLARKUSZ_OCEN, SOU_ATRYBUTY_ARKUSZA, SOU_DZIECI_ARKUSZA)
SOU_KLASA(TXMLSZKOLA, SOU_ATRYBUTY_SZKOLY, SOU_DZIECI_SZKOLY)
SOU_KLASA(TXMLOBWOD, SOU_ATRYBUTY_SZKOLY, SOU_DZIECI_OBWODU)
SOU_KLASA(TXMLSZKOLA_DO, SOU_ATRYBUTY_SZKOLY, SOU_DZIECI_SZKOLY_DO)
SOU_KLASA(TXMLEGZAMIN_ZEWN, SOU_ATRYBUTY_EGZAMINU, SOU_BEZ_DZIECI)
SOU_KLASA(TXMLOSIAGNIECIE, SOU_ATRYBUTY_OSIAGNIECIA, SOU_BEZ_DZIECI)
SOU_KLASA(TXMLORZECZENIE, SOU_ATRYBUTY_ORZECZENIA, SOU_BEZ_DZIECI)
SOU_KLASA(TXMLUCZEN, SOU_ATRYBUTY_UCZNIA, SOU_DZIECI_UCZNIA)
SOU_KLASA(TXMLZRODLO_DANYCH, SOU_ATRYBUTY_ZRODLA, SOU_BEZ_DZIECI)
SOU_KLASA(TXMLDANE, SOU_BEZ_ATRYBUTOW, SOU_DZIECI_DANYCH)

using TXMLUCZENLista = ListaSOU<TXMLUCZEN>;

// A pupil-description document with its root bound.
class DokumentSOU {
public:
    XmlDokument dokument;
    TXMLDANE Korzen() const { return TXMLDANE(dokument.Korzen()); }
    // The whole document as UTF-8 text after the declaration of version
    // "1.0" alone, replacing the file atomically. False when it could not
    // be written; the previous file is then whole.
    bool Zapisz(const QString& sciezka) const;
};

// The file parsed (whitespace-only text dropped, nothing outside it
// loaded); a root-less document when it can't be read. Callers validate
// the file with WalidujSOU first.
DokumentSOU WczytajDANE(const QString& sciezka);
// A new document whose root is an empty DANE.
DokumentSOU NowyDANE();

// The file checked against the program's own schema of the format (the
// schema a file names is never used). The validator's first reason; empty
// when the file is valid. A file that is not well-formed is validated as
// an empty document.
QString PrzyczynaNiezgodnosciSOU(const QString& sciezka);
// The same with "Błąd walidacji" and the reason shown as an error; true
// when valid.
bool WalidujSOU(const QString& sciezka);

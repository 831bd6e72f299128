#pragma once
// The small objects kept beside the entries of the program's lists, and the
// list that holds them. An entry's object says which element it shows (an id
// and a second value), so lookups go by the object, never by the text.
// Objects are values: the list owns them and nothing is freed by hand.

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

struct TNr {
    explicit TNr(qint32 nr = 0)
        : Nr(nr)
    {
    }
    qint32 Nr;
    bool operator==(const TNr&) const = default;
};

struct TInfo {
    explicit TInfo(qint32 id = 0, qint32 wartosc = 0)
        : Id(id)
        , Wartosc(wartosc)
    {
    }
    qint32 Id; // the id of the element the entry shows
    qint32 Wartosc; // a degree's upper bound, a phrase's points, a sort key; else 0
    bool operator==(const TInfo&) const = default;
};

struct TInfoOsoby {
    explicit TInfoOsoby(const QString& tekst = {}, int wpis = 0)
        : Tekst(tekst)
        , Wpis(wpis)
    {
    }
    QString Tekst;
    int Wpis; // position of the entry in its global dictionary
    bool operator==(const TInfoOsoby&) const = default;
};

// What an entry carries: nothing, or one of the three objects.
using ObiektListy = std::variant<std::monostate, TNr, TInfo, TInfoOsoby>;

// A list of texts, each with its object. Positions out of range read as an
// empty text and no object; writes to them are ignored.
class ListaTekstow {
public:
    ListaTekstow() = default;

    int Liczba() const { return int(wpisy.size()); }
    bool Pusta() const { return wpisy.isEmpty(); }

    QString Tekst(int i) const;
    void UstawTekst(int i, const QString& tekst);
    ObiektListy Obiekt(int i) const;
    void UstawObiekt(int i, const ObiektListy& obiekt);

    // The entry's object of that kind; null when it carries another or none.
    TInfo* Info(int i) { return Wskaz<TInfo>(i); }
    const TInfo* Info(int i) const { return Wskaz<TInfo>(i); }
    TNr* Nr(int i) { return Wskaz<TNr>(i); }
    const TNr* Nr(int i) const { return Wskaz<TNr>(i); }
    TInfoOsoby* InfoOsoby(int i) { return Wskaz<TInfoOsoby>(i); }
    const TInfoOsoby* InfoOsoby(int i) const { return Wskaz<TInfoOsoby>(i); }

    int Dodaj(const QString& tekst, const ObiektListy& obiekt = {}); // gives the new position
    void Wstaw(int i, const QString& tekst, const ObiektListy& obiekt = {});
    void Usun(int i);
    void Zamien(int i, int j);
    void Wyczysc() { wpisy.clear(); }

    QStringList Teksty() const;
    int IndeksTekstu(const QString& tekst) const; // first entry with exactly that text, -1 if none

    bool operator==(const ListaTekstow&) const = default;

private:
    struct Wpis {
        QString tekst;
        ObiektListy obiekt;
        bool operator==(const Wpis&) const = default;
    };

    bool Jest(int i) const { return i >= 0 && i < wpisy.size(); }

    template <class T> T* Wskaz(int i) { return Jest(i) ? std::get_if<T>(&wpisy[i].obiekt) : nullptr; }
    template <class T> const T* Wskaz(int i) const
    {
        return Jest(i) ? std::get_if<T>(&wpisy.at(i).obiekt) : nullptr;
    }

    QList<Wpis> wpisy;
};

// Releases the objects of every entry and empties the list.
void ZwolnijInfo(ListaTekstow& lista);
void ZwolnijNr(ListaTekstow& lista);

// The position of the last entry whose TInfo has that id; -1 when none has.
int IndeksWgId(const ListaTekstow& lista, qint32 id);

// Sorts of lists, all by one quicksort (core/wspolne/sortowanie.h) whose scheme
// decides where equal keys end and where a tracked entry goes; texts
// compare with the locale's case-sensitive comparison. The tracked position
// names one entry (the selected one) and follows it through every exchange.
// An entry without a TInfo counts as Wartosc 0.

// Text ascending.
void SortujTeksty(ListaTekstow& lista, int& sledzony);
void SortujListe(ListaTekstow& lista);
// Wartosc descending, equal values by text descending.
void SortujWgWartosci(ListaTekstow& lista, int& sledzony);
// Wartosc ascending, equal values by text ascending.
void SortujWgWartosciRosnaco(ListaTekstow& lista);
// Three parallel lists by the texts of the second, then of the first; the
// third list's length is the range, and lists shorter than it are left alone.
void SortujTrzyListy(ListaTekstow& pierwsza, ListaTekstow& druga, ListaTekstow& trzecia);

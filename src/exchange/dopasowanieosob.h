#pragma once
// The pairing of an SOU file's pupils with the pupils of a group: each row
// (a pupil of the file) takes at most one group pupil, and the group pupils
// that no row holds form the pool, in the order they came back to it.

#include <QList>
#include <QString>
#include <QStringList>

class TXMLUCZEN;
class XmlWezel;

// A pupil as the pairing sees it: of the file, nazwisko, imie, imie2 and
// data_ur of its UCZEN; of the group, NA, the nominative forms of the first
// names (empty for a name the dictionary lacks) and DU.
struct OsobaDopasowania {
    QString nazwisko;
    QString imie;
    QString imie2;
    QString dataUr;
};

// "nazwisko imie imie2": a label ends with a blank when there is no second
// name, so a group pupil without one pairs with a file pupil whose imie2 is
// empty.
QString EtykietaOsoby(const OsobaDopasowania& osoba);

// A pupil of the file, read without changing it.
OsobaDopasowania OsobaUcznia(const TXMLUCZEN& uczen);
// A pupil of the group's OSOBY, its names looked up in the first-name
// dictionary.
OsobaDopasowania OsobaGrupy(const XmlWezel& osoba);

class DopasowanieOsob {
public:
    // Every row unpaired, every group pupil in the pool in group order.
    DopasowanieOsob(QList<OsobaDopasowania> uczniowie, QList<OsobaDopasowania> osoby);

    // Each row in order takes the pupil the latest in the pool whose label
    // and birth date equal its own (exactly, case included).
    void DopasujAutomatycznie();

    int LiczbaWierszy() const { return int(uczniowie.size()); }
    // The group position paired with the row, -1 when none.
    int Para(int wiersz) const { return pary.at(wiersz); }
    const QList<int>& Pary() const { return pary; }
    bool JestPara() const;
    QString EtykietaWiersza(int wiersz) const;
    QString EtykietaPary(int wiersz) const; // empty when unpaired

    // The group positions in the pool, in pool order.
    const QList<int>& Pula() const { return pula; }
    QStringList EtykietyPuli() const;

    // The pool pupil at the pool index goes to the unpaired row; false (and
    // nothing changes) for an index or row out of range or a paired row.
    bool Polacz(int wiersz, int indeksPuli);
    // The row's pupil goes back to the end of the pool; false when the row
    // has none.
    bool Rozlacz(int wiersz);
    // The pair of one row moves to another, unpaired row.
    bool Przenies(int z, int doWiersza);

private:
    bool Wiersz(int wiersz) const { return wiersz >= 0 && wiersz < pary.size(); }

    QList<OsobaDopasowania> uczniowie; // of the file, one per row
    QList<OsobaDopasowania> osoby; // of the group
    QList<int> pary;
    QList<int> pula;
};

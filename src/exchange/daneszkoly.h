#pragma once
// The school and class that every paired pupil of an SOU file receives:
// the values typed or chosen, their checks, and the distinct schools of a
// file to choose from.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TXMLDANE;
class TXMLUCZEN;

// The values of the school and class, all text, as the file's attributes of
// the same names hold them.
struct DaneSzkoly {
    QString nazwa;
    QString skrot;
    QString numer;
    QString typ;
    QString uprawnienia;
    QString ktgUczniow;
    QString poziom;
    QString symbol;
    QString rokSzkO; // the first calendar year of the school year
    QString dataRady; // rrrr-mm-dd

    bool operator==(const DaneSzkoly&) const = default;
};

// The values the file's schema allows for typ, uprawnienia and ktg_uczniow.
const QStringList& TypySzkol();
const QStringList& UprawnieniaSzkol();
const QStringList& KategorieUczniow();

// The class level the level edit shows: a whole number from 1 to 8, 1 for a
// text that is none.
int PoziomKlasy(const QString& poziom);

// "/ " and the year after, for a year of four digits from 1901 to 2099;
// "/" otherwise.
QString EtykietaRokuSzkolnego(const QString& rok);

// The controls of the dialogs whose values are checked, in the order OK
// checks them.
enum class PoleSzkoly { Zadne, Nazwa, Skrot, Typ, Uprawnienia, KtgUczniow, RokSzkO, DataRady };

// One value checked as leaving its control checks it; the message is shown
// and false returned when it fails. A combo's text that equals one of its
// items without regard to case takes the item's spelling; one that equals
// none, and a school year out of 1900..2100, is cleared; a wrong date
// stays.
bool SprawdzPoleSzkoly(PoleSzkoly pole, QString& wartosc);

// The checks of OK in their order, stopping at the first that fails; the
// school's values only when they were typed. Combo texts come back in their
// items' spelling, failed ones cleared.
PoleSzkoly SprawdzDaneSzkoly(DaneSzkoly& dane, bool szkolaWpisana);

// A school of a pupil in the file: the nine SZKOLA attributes in the file's
// order, and the fourteen of its ADRES_S when it has one.
struct SzkolaPliku {
    QString skrot;
    QString typ;
    QString nazwa;
    QString numer;
    QString patron;
    QString regon;
    QString idOsw;
    QString ktgUczniow;
    QString uprawnienia;
    std::optional<QStringList> adres;

    // Every value compared exactly, case included.
    bool operator==(const SzkolaPliku&) const = default;
};

// The school of a pupil of the file, none without SZKOLA. Reading changes
// nothing in the file: no attribute or child it lacks is made.
std::optional<SzkolaPliku> SzkolaUcznia(const TXMLUCZEN& uczen);
// Those of all the file's pupils, in document order.
QList<std::optional<SzkolaPliku>> SzkolyUczniow(const TXMLDANE& korzen);

// An entry of the school picker: "skrot: nazwa" and the file position of
// the first UCZEN that has the school.
struct SzkolaDoWyboru {
    QString tekst;
    int pozycja;
    SzkolaPliku szkola;
};

// The file's pupils in document order, with their schools (none for a pupil
// without SZKOLA), become one entry per distinct school, sorted by text.
QList<SzkolaDoWyboru> ListaSzkol(const QList<std::optional<SzkolaPliku>>& szkolyUczniow);

// What the school picker gives: the file position of the pupil whose school
// was picked, or -1 for a typed school, which the values then hold; the
// class values in both cases.
struct WyborSzkoly {
    int wybranaSzkola;
    DaneSzkoly dane;
};

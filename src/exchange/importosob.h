#pragma once
// What every pupil import shares: the group it appends to, the day and the
// user it stamps new pupils with, the questions it may ask, and appending
// one pupil with what follows in the assessments and reports. Imports
// always append new pupils with new ids; they never look for a pupil the
// group has already.

#include "core/xml/xml.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TStanGrupy;
class UslugiRaportow;

// A birthplace as the birthplace dialog gives it back: the locative and
// the province number ("0" to "16").
struct PoprawioneMiejsce {
    QString miejscownik;
    QString wojewodztwo;
};

// The questions an import or export asks, which the windows answer with
// their dialogs; an empty function answers as a cancel would.
struct PytaniaWymiany {
    // The birthplace dialog under the caption, showing the name and the
    // province number; nothing when cancelled.
    std::function<std::optional<PoprawioneMiejsce>(
        const QString& tytul, const QString& nazwa, const QString& wojewodztwo)>
        poprawMiejsce;
    // The missing forms of the place names: their locatives when
    // `mianowniki`, else their nominatives, the button "Dalej" (every row
    // answered) or "Ok"; stores the answered pairs and gives true, false
    // when cancelled.
    std::function<bool(const QStringList& nazwy, bool mianowniki, bool dalej)> uzupelnijFormy;
};

struct ImportOsob {
    TStanGrupy& stan;
    UslugiRaportow* uslugi = nullptr; // null without reports
    QDate dzien; // DW of the new pupils
    QString uzytkownik; // UZ
    PytaniaWymiany pytania;
};

// The wait texts of the imports.
inline const QString CzekajOdczytOsob = QStringLiteral("Odczyt danych osobowych ...");
inline const QString CzekajZapisOsob = QStringLiteral("Zapis danych osobowych ...");

// The progress of pupil i of n: i * 100 / (n - 1), nothing for one pupil.
void PostepImportu(int i, int n);

// Appends the pupil made in the group's document (a copy of a prototype or
// of a file's element): it gets the next id of OSOBY's MID, and is carried
// into every assessment and report. Its id. The import marks the group
// changed once, when it ends, also when it brought no pupil.
QString DolaczOsobe(ImportOsob& import, XmlWezel osoba);

// A reference renumbered by the import ("$" and the global position) as the
// position; anything else names no entry the file resolved, so "-1".
QString OdwolanieGlobalne(const QString& wartosc);

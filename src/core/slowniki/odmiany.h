#pragma once
// The rules behind the name-form dialogs: the case labels they show and the
// checks of their OK buttons, apart from the dialogs so that they are
// tested without a display. Cases are numbered 0 nominative, 1 genitive,
// 2 dative, 3 accusative, 4 instrumental, 5 locative, 6 vocative.

#include <QString>
#include <QStringList>

// The case's label of the one-form dialogs, "mianowniku (kto?):" for 0;
// empty outside 0-6.
QString EtykietaPrzypadku(int przypadek);

// The row label of the full declensions, "Mianownik:" for 0; empty
// outside 0-6.
QString EtykietaWierszaPrzypadku(int przypadek);

// The attributes that hold the seven cases, read and written by name: a
// pupil's surname (OSO, "NA" to "NW") and a designation of the assessed
// (ON, ONA, "NM" to "NW").
const QStringList& AtrybutyNazwiska();
const QStringList& AtrybutyOkreslenia();

// The full declension's OK check: trims every form in place and refuses,
// with "Przynajmniej pierwsze pole musi zostać wypełnione!", an empty first
// one (the nominative). True when the dialog may close.
bool SprawdzOdmiane(QStringList& formy);

// The new pupil's name check: trims both in place and refuses an empty
// first name with "Należy podać imię!"; the diminutive may stay empty.
bool SprawdzNoweImie(QString& imie, QString& zdrobnienie);

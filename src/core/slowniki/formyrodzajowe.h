#pragma once
// The gender-variant markup of a word that phrases write in four forms:
// about a man, about a woman, addressed to a man, addressed to a woman.
// The markup is the stem all four share, then "[male/female]" for the
// beginning that each sex's about- and addressed-form share, then the
// tails: "[a/b/c/d]" while an about-form has anything left, else
// "{to a man/to a woman}" or "{both}" for what only the addressed-forms
// add ("_" stands for an empty part). The phrase expander reads it back.
//
// The three steps work on the forms in place, each on what the step before
// left, so they are kept apart for their tests.

#include <QString>

struct FormyRodzajowe {
    QString Meska; // about a man
    QString Zenska; // about a woman
    QString MeskaDo; // addressed to a man
    QString ZenskaDo; // addressed to a woman
};

enum class PoleFormy { Zadne, Meska, Zenska, MeskaDo, ZenskaDo };

// The dialog's OK check. Trims the four forms, then, in the order Meska,
// Zenska, MeskaDo, ZenskaDo, removes every "[", "]" and "/" from the first
// form that holds one and names it (the user sees what was taken out
// before the dialog closes); the later forms are left as they are. Zadne
// when no form holds one of those characters.
PoleFormy UsunZnakiWariantow(FormyRodzajowe& formy);

// The longest beginning of at least two characters that all four forms
// share, cut off all four; empty (nothing cut) when there is none.
QString RdzenWspolny(FormyRodzajowe& formy);
// "[m/f]" of the beginnings that each sex's about- and addressed-form share
// (at least one character; "_" for a sex without one), cut off those forms;
// empty, and nothing cut, when neither sex has one.
QString CzescRodzajowa(FormyRodzajowe& formy);
// What remains: "{m/f}" or "{x}" when only the addressed-forms hold
// anything, else "[a/b/c/d]"; an empty form becomes "_" there. Empty when
// all four are empty.
QString Koncowki(FormyRodzajowe& formy);

// The whole markup: stem, gender part and tails, in that order.
QString ZbudujFormyRodzajowe(FormyRodzajowe formy);

#pragma once
// The group box of the notes and personal-data printout options: the whole
// group (selected at first) or the pupil chosen in the list below, which
// serves only that choice.

#include <QString>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;

struct WyborOsobyWydruku {
    QGroupBox* ramka = nullptr;
    QRadioButton* grupa = nullptr;
    QRadioButton* osoba = nullptr;
    QComboBox* osoby = nullptr;

    // -1 for the group, else the list's position (-1 too with none chosen).
    int Wybor() const;
};

WyborOsobyWydruku UtworzWyborOsobyWydruku(
    QWidget* rodzic, const QString& tytul, const QString& grupa, const QString& osoba);

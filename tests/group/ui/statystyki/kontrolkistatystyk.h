#pragma once
// The controls of the group window's statistics tabs that the tests drive,
// one helper a tab. They are the tabs' own; the tests find them by the names
// the tabs give them, on the tab alone or on the whole window.

#include "kontrolkitestowe.h"

#include "controls/ui/tscalegrid.h"
#include "controls/ui/tstatgrid2.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

// "Profil": the tree beside the profile grid, the pupil and the choice of
// the scale for mixed branches.
struct KontrolkiProfilu {
    const QObject* okno = nullptr;

    QComboBox* Oceny_ProfilCB() const { return Kontrolka<QComboBox>(okno, "Oceny_ProfilCB"); }
    QTreeWidget* Schemat_ProfilTV() const { return Kontrolka<QTreeWidget>(okno, "Schemat_ProfilTV"); }
    WyborOsoby* Osoby_ProfilCB() const { return Kontrolka<WyborOsoby>(okno, "Osoby_ProfilCB"); }
    QPushButton* WstawDoOCB() const { return Kontrolka<QPushButton>(okno, "WstawDoOCB"); }
    QMenu* SkalePM() const { return Kontrolka<QMenu>(okno, "SkalePM"); }
    TScaleGrid* Prawa_ProfilSG() const { return Kontrolka<TScaleGrid>(okno, "Prawa_ProfilSG"); }
};

// "Klasyfikacja": the tree with its four steps and the two spreads.
struct KontrolkiKlasyfikacji {
    const QObject* okno = nullptr;

    QComboBox* Klasyfikacja_OcenyCB() const { return Kontrolka<QComboBox>(okno, "Klasyfikacja_OcenyCB"); }
    QTreeWidget* Klasyfikacja_SchematTV() const
    {
        return Kontrolka<QTreeWidget>(okno, "Klasyfikacja_SchematTV");
    }
    QToolButton* SpeedButton15() const { return Kontrolka<QToolButton>(okno, "SpeedButton15"); }
    QToolButton* SpeedButton10() const { return Kontrolka<QToolButton>(okno, "SpeedButton10"); }
    QToolButton* SpeedButton13() const { return Kontrolka<QToolButton>(okno, "SpeedButton13"); }
    QToolButton* SpeedButton19() const { return Kontrolka<QToolButton>(okno, "SpeedButton19"); }
    TStatGrid2* RozkladDlaOsobSG() const { return Kontrolka<TStatGrid2>(okno, "RozkladDlaOsobSG"); }
    TStatGrid2* RozkladLacznySG() const { return Kontrolka<TStatGrid2>(okno, "RozkladLacznySG"); }
};

// "Podsumowanie": the tree with its four steps, the expectations and the
// spreads of the phrases and the degrees.
struct KontrolkiPodsumowania {
    const QObject* okno = nullptr;

    QComboBox* Podsumowanie_OcenyCB() const { return Kontrolka<QComboBox>(okno, "Podsumowanie_OcenyCB"); }
    QTreeWidget* Podsumowanie_SchematTV() const
    {
        return Kontrolka<QTreeWidget>(okno, "Podsumowanie_SchematTV");
    }
    QToolButton* SpeedButton11() const { return Kontrolka<QToolButton>(okno, "SpeedButton11"); }
    QToolButton* SpeedButton8() const { return Kontrolka<QToolButton>(okno, "SpeedButton8"); }
    QToolButton* SpeedButton9() const { return Kontrolka<QToolButton>(okno, "SpeedButton9"); }
    QToolButton* SpeedButton12() const { return Kontrolka<QToolButton>(okno, "SpeedButton12"); }
    QTextEdit* Podsumowanie_OczekiwaniaM() const
    {
        return Kontrolka<QTextEdit>(okno, "Podsumowanie_OczekiwaniaM");
    }
    TStatGrid2* RozkladWyrazenSG() const { return Kontrolka<TStatGrid2>(okno, "RozkladWyrazenSG"); }
    TStatGrid2* RozkladStopniSG() const { return Kontrolka<TStatGrid2>(okno, "RozkladStopniSG"); }
};

// "Notatki": the group's notes, the pupil, the pupil's notes and the
// recommendations.
struct KontrolkiNotatek {
    const QObject* okno = nullptr;

    QPlainTextEdit* Notatki_GrupaM() const { return Kontrolka<QPlainTextEdit>(okno, "Notatki_GrupaM"); }
    WyborOsoby* Notatki_OsobyCB() const { return Kontrolka<WyborOsoby>(okno, "Notatki_OsobyCB"); }
    QPlainTextEdit* Notatki_OcenianyM() const { return Kontrolka<QPlainTextEdit>(okno, "Notatki_OcenianyM"); }
    QTextEdit* ZaleceniaNotM() const { return Kontrolka<QTextEdit>(okno, "ZaleceniaNotM"); }
};

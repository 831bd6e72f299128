#pragma once
// TWlasciwosciFORM, "Właściwości": the properties of the data fields
// selected on the designer's page. A value the fields do not share shows
// as undetermined and stays so unless the user sets it. One for the run;
// its font list is filled once.

#include "documents/projektant/wlasciwoscipol.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TWlasciwosciFORM final : public QDialog {
    Q_OBJECT
public:
    explicit TWlasciwosciFORM(QWidget* rodzic);

    enum class Wynik { Anuluj, Ok, UsunPole };
    // The choice between a common and a per-person value is offered for a
    // single field of a paired type, deletion for a single free text.
    struct Pokaz {
        bool wspolna = false;
        bool naOsobe = true;
        bool usun = false;
    };
    struct Edycja {
        Wynik wynik = Wynik::Anuluj;
        WlasciwosciPol w; // after "Ok" only
        bool naOsobe = true;
    };
    Edycja EdytujWlasciwosciPol(const WlasciwosciPol& w, const Pokaz& pokaz);

    void OdswiezPodglad();

private:
    void Wypelnij(const WlasciwosciPol& w, const Pokaz& pokaz);
    WlasciwosciPol Odczytaj() const;
    void OkBBClick(Wynik wynik);
    bool Sprawdz();
    QListWidgetItem* WybranaCzcionka() const;
    void RozmiarEChange();
    void IndentEChange();
    void LHEChange();
    void UtworzKontrolki();
    QLayout* UtworzCzcionke();
    QLayout* UtworzAkapit();
    QLayout* UtworzPrzyciski();

    WlasciwosciPol kopia; // the values received, and the flags the user set
    Wynik wynik = Wynik::Anuluj;

    QListWidget* CzcionkiLB = nullptr;
    QLineEdit* RozmiarE = nullptr;
    QCheckBox* BoldCB = nullptr;
    QCheckBox* ItalicCB = nullptr;
    QCheckBox* UnderlineCB = nullptr;
    QLabel* PodgladL = nullptr;
    QLineEdit* IndentE = nullptr;
    QLineEdit* LHE = nullptr;
    QLineEdit* ZTE = nullptr;
    QCheckBox* WspolnaCB = nullptr;
    QPushButton* UsunPoleB = nullptr;
};

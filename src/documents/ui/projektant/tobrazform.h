#pragma once
// TObrazFORM, "Tło dokumentu": the picture under a page of a printing
// house's layout, its file and its size in millimetres. One for the run.

#include "documents/projektant/projektantpolecenia.h"

#include <QDialog>

class QFileDialog;
class QLineEdit;

class TObrazFORM final : public QDialog {
    Q_OBJECT
public:
    explicit TObrazFORM(QWidget* rodzic);

    enum class Wynik { Ok, UsunTlo, Anuluj };
    struct Edycja {
        Wynik wynik = Wynik::Anuluj;
        TloStrony tlo; // as typed, after "Ok"
    };
    Edycja EdytujTlo(const TloStrony& tlo);

private:
    void ModyfikujAdresSBClick();
    void OkBBClick(Wynik wynik);

    QLineEdit* PlikE = nullptr;
    QLineEdit* SzerokoscE = nullptr;
    QLineEdit* WysokoscE = nullptr;
    QFileDialog* OPD = nullptr;
    Wynik wynik = Wynik::Anuluj;
};

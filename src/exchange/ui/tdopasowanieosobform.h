#pragma once
// TDopasowanieOsobFORM, "Uzgadnianie danych osobowych": the pupils of an SOU
// file paired with the group's, first automatically, then by the user with
// double clicks and drag and drop between the pairs and the pool of group
// pupils left over.

#include "exchange/dopasowanieosob.h"

#include <QDialog>
#include <QPoint>
#include <optional>

class QPushButton;
class QTableWidget;

class TDopasowanieOsobFORM : public QDialog {
    Q_OBJECT
public:
    explicit TDopasowanieOsobFORM(QWidget* rodzic = nullptr);

    // The group position paired with every file pupil, -1 for none. A new
    // export takes the automatic pairs without showing the dialog; a
    // completion shows them to the user. Nothing when the user cancelled.
    std::optional<QList<int>> DopasujOsoby(
        const QList<OsobaDopasowania>& uczniowie, bool nowyEksport, const QList<OsobaDopasowania>& osoby);

    enum class Zrodlo { Osoby, Pula };

    QTableWidget* OsobySG;
    QTableWidget* PulaSG; // one blank row while the pool is empty
    QPushButton* DalejB;
    QPushButton* AnulujB;

    // The pool's current pupil to the current unpaired row; `dalej` (a
    // double click in the pool) moves on to the next row.
    void DodajBClick(bool dalej = false);
    // The current row's pupil back to the pool's end.
    void UsunBClick();
    void OsobySGDblClick() { UsunBClick(); }
    void PulaSGDblClick() { DodajBClick(true); }
    // Whether a drag may start from the cell; from the pairs it makes the
    // row current.
    bool MoznaPrzeciagnac(Zrodlo zrodlo, int wiersz, int kolumna);
    // A drop is taken only over the pair of an unpaired row.
    bool OsobySGDragOver(int wiersz, int kolumna) const;
    void OsobySGDragDrop(Zrodlo zrodlo, int wiersz);
    void PulaSGDragDrop() { UsunBClick(); }
    void OkBBClick();

protected:
    void reject() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Pokaz();
    void PokazPule();
    QTableWidget* Siatka(Zrodlo zrodlo) const { return zrodlo == Zrodlo::Osoby ? OsobySG : PulaSG; }
    bool FiltrujMysz(Zrodlo zrodlo, QEvent* zdarzenie);
    bool FiltrujUpuszczenie(Zrodlo zrodlo, QEvent* zdarzenie);
    void Przeciagnij(Zrodlo zrodlo);

    std::optional<DopasowanieOsob> dopasowanie; // during one call
    QPoint poczatekPrzeciagania;
};

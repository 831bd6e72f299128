#pragma once
// TDaneSzkolyFORM, "Dane szkoły i oddziału": the school and class that the
// paired pupils of a new SOU file receive, typed by the user. A value with a
// check that the user changed is checked when its control is left (for any
// control but "Anuluj"); on OK the field left for it first, then all.

#include "exchange/daneszkoly.h"

#include <QDialog>
#include <optional>

class DialogiProgramu;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TWheelSpinEdit;

class TDaneSzkolyFORM : public QDialog {
    Q_OBJECT
public:
    TDaneSzkolyFORM(DialogiProgramu& dialogi, QWidget* rodzic = nullptr);
    ~TDaneSzkolyFORM() override;

    // The values as the user confirmed them; nothing when cancelled.
    std::optional<DaneSzkoly> EdytujDaneSzkoly(const DaneSzkoly& dane);

    QGroupBox* SzkolaRG;
    QLineEdit* NazwaE;
    QLineEdit* SkrotE;
    QLineEdit* NumerE;
    QComboBox* TypCB;
    QComboBox* UprawnieniaCB;
    QComboBox* KtgUczniowCB;
    QGroupBox* OddzialRG;
    TWheelSpinEdit* KlasaSE;
    QLineEdit* OddzialE;
    QLineEdit* RokSzkOE;
    QLabel* RokSzkOL;
    QLineEdit* DataRadyE;
    QToolButton* SpeedButton6;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

    void RokSzkOEChange();
    void SpeedButton6Click();
    void OkBBClick();

protected:
    void reject() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    // The school section: typed unless a derived dialog picks it.
    virtual bool SzkolaWpisana() const { return true; }
    // A check of OK before the others; false keeps the dialog open.
    virtual bool SprawdzWybor() { return true; }
    // The grid of the school section; its first two rows are left for a
    // derived dialog's own.
    QGridLayout* SiatkaSzkoly() const { return siatkaSzkoly; }

    void PokazSzkole(const DaneSzkoly& dane);
    void PokazOddzial(const DaneSzkoly& dane);
    DaneSzkoly Zbierz() const;

private:
    void UtworzUklad();
    QWidget* Kontrolka(PoleSzkoly pole) const;
    // The checked control that is or holds the widget; Zadne for another.
    PoleSzkoly PoleKontrolki(const QWidget* kontrolka) const;
    void PoleOpuszczone(QWidget* bylo, QWidget* nowe);
    // The check of leaving the control, when the teacher changed its text;
    // false when it failed (the focus is then back in the control).
    bool SprawdzZmienione(PoleSzkoly pole);

    DialogiProgramu& dialogi;
    QGridLayout* siatkaSzkoly;
    bool sprawdzanie = false; // a check moves the focus itself
};

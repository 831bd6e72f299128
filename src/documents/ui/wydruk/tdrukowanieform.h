#pragma once
// "Drukowanie dokumentów": what of the open certificate or sheet is
// printed. One instance serves the whole run, so the corrections, format,
// order and range stay as the user left them (within the next document's
// pages); a range left covering every page, as it does at the first
// opening, covers every page of the next document too. The lists are
// filled anew at every opening, with the first layout and all its pupils
// chosen and the duplicate box clear.

#include "documents/wydruk/wydrukdokumentu.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TDrukowanieFORM : public QDialog {
    Q_OBJECT
public:
    explicit TDrukowanieFORM(QWidget* rodzic = nullptr);

    // Fills the dialog from the document and shows it: the choices on
    // "Drukuj", empty when cancelled.
    std::optional<WyborWydrukuDokumentu> PokazDrukowanie(const XmlDokument& dokument);

    void WypelnijOsobyDoDruku();
    void A4RBClick();
    void StronyPosortowaneCBClick();
    void StrDoSEChange();

    QListWidget* DrukiLB;
    QListWidget* UczniowieLB;
    QRadioButton* A4RB;
    QRadioButton* A3RB;
    QLabel* FormatI; // the format's picture
    QSpinBox* MLSE; // to the right
    QSpinBox* MTSE; // down
    QLabel* MML;
    QSpinBox* MMSE; // between the pages of an A3 sheet
    QRadioButton* StronRB;
    QRadioButton* SwiadectwRB;
    QLabel* SortowanieI; // the order's picture
    QSpinBox* StrOdSE;
    QSpinBox* StrDoSE;
    QCheckBox* DuplikatyCB;
    QPushButton* PodpowiedzBB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    WyborWydrukuDokumentu Wybor() const;
    QWidget* UtworzKorekte();
    QWidget* UtworzZakres();

    void UstawZakres();

    const XmlDokument* dokument = nullptr; // while it is shown
    bool calyZakres = true; // the range was left from the first page to the last
    QList<OsobaDoDruku> osoby; // the rows of UczniowieLB
};

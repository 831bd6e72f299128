#pragma once
// TNowyRaportFORM, "Nowy raport, świadectwo lub arkusz": what the new
// report is, a text report's kind, contents, form of address and grading
// scale, or a certificate or sheet. The dialog is one for the run, so its
// choices stay as the user left them. Certificates and sheets are made from
// templates, which this version cannot load yet: choosing one is refused
// with an error box and the dialog stays open.

#include "group/raporty.h"

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TNowyRaportFORM : public QDialog {
    Q_OBJECT
public:
    explicit TNowyRaportFORM(QWidget* rodzic = nullptr);

    // The scales of SKALE offered for heterogeneous branches after
    // "(nie oceniaj)", the position chosen last kept when the list still
    // has it. The type string on OK (dated now), empty on cancel.
    std::optional<QString> WybierzNowyRaport(const XmlWezel& skale);

    // The type of the text report the controls describe.
    TTypRaportu Typ() const;

    QRadioButton* Typ1;
    QRadioButton* Typ2;
    QRadioButton* Typ3;
    QRadioButton* Typ4;
    QRadioButton* Typ5;
    QCheckBox* OczekiwaniaCB;
    QCheckBox* WyrazeniaCB;
    QCheckBox* KomentarzeCB;
    QCheckBox* OcenyWypadkoweCB;
    QLabel* OcenyWypadkoweL;
    QComboBox* SkaleCB;
    QLabel* FormaL;
    QRadioButton* OOcenianymRB;
    QRadioButton* DoOcenianegoRB;
    QGroupBox* SzabSwiadArkGB;
    QLineEdit* SzablonE;
    QPushButton* ZmienSzablonB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void UstawWidocznosc();
    void WyrazeniaCBClick();
    void OcenyWypadkoweCBClick();
    void OkBBClick();
    bool TekstowyWybrany() const;
};

#pragma once
// TNowyRaportFORM, "Nowy raport, świadectwo lub arkusz": what the new
// report is, a text report's kind, contents, form of address and grading
// scale, or a certificate or sheet and the template it is made from. The
// dialog is one for the run, so its choices stay as the user left them.

#include "group/raporty.h"

#include <QDialog>
#include <QString>
#include <optional>

class DialogiProgramu;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The last chosen templates of a certificate and of a sheet.
struct SzablonyRaportow {
    QString swiadectwa;
    QString arkusza;
};

struct WyborNowegoRaportu {
    QString typ; // dated now
    // As they came in for a text report; for a certificate or a sheet the
    // ones the user left in the dialog, which the caller keeps as the last
    // chosen.
    SzablonyRaportow szablony;
};

class TNowyRaportFORM : public QDialog {
    Q_OBJECT
public:
    TNowyRaportFORM(DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // The scales of SKALE offered for heterogeneous branches after
    // "(nie oceniaj)", the position chosen last kept when the list still
    // has it. Nothing on cancel. The dialog checks none of the choices: a
    // certificate without a template gets an empty template name, which the
    // making of the document then refuses.
    std::optional<WyborNowegoRaportu> WybierzNowyRaport(
        const XmlWezel& skale, const SzablonyRaportow& szablony);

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

    // The template of the kind whose button is down.
    const QString& SzablonRodzaju() const;

private:
    void UstawWidocznosc();
    void WyrazeniaCBClick();
    void OcenyWypadkoweCBClick();
    void ZmienSzablonBClick();
    bool TekstowyWybrany() const;
    void PokazSzablon(const QString& sciezka);

    DialogiProgramu& dialogi;
    SzablonyRaportow szablony;
};

#pragma once
// "Skala ocen": one grading scale, its name, its one to ten degrees with
// their names and upper bounds, its disqualifying and lowest positive
// degree and its point range. A change of the number of degrees lays the
// bounds out anew.

#include "core/xml/xml.h"
#include "schema/skalaocen.h"

#include <QDialog>

class DialogiProgramu;
class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class TColorSlide;

class TSkalaOcenFORM : public QDialog {
    Q_OBJECT
public:
    TSkalaOcenFORM(DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // Shows the scale; on OK writes what the dialog holds into it and gives
    // true. A cancelled run leaves it as it was.
    bool EdytujSkale(XmlWezel so);

    QLineEdit* NazwaSkaliE;
    QListWidget* NazwyOcenLB; // the highest degree on top
    QToolButton* DodajOceneSB;
    QToolButton* OdejmijOceneSB;
    QComboBox* StDyskwCB;
    QComboBox* StMinPozCB;
    TColorSlide* SkalaCS;
    QPushButton* OkBB;
    QPushButton* AnulujBB;
    QMenu* NazwaPM;
    QAction* ModyfikujMI;

    void DodajStopien();
    void OdejmijStopien();
    // Renames the degree of the selected row.
    void UstawNazweBClick();

private:
    void Pokaz(const DaneSkali& dane);
    void UstawDostepnosc();
    void UlozGraniceOdNowa();
    void KolorujWiersze();
    void OkBBClick();
    DaneSkali Dane() const;

    DialogiProgramu& dialogi;
    QStringList nazwy; // lowest first
};

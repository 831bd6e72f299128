#pragma once
// What the two mapping dialogs of a branch paste share ("Kopiowanie"): one
// row per source level or scale the paste could not map by itself, a popup
// on a row with what may become of it, "Dalej" to go on and "Anuluj" to end
// the paste. The dialog changes only the rows' decisions; the paste does
// the rest with them (schema/schowekgalezi.h).

#include "core/xml/xml.h"
#include "schema/mapowanieschematu.h"

#include <QDialog>
#include <optional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

class OknoMapowania : public QDialog {
    Q_OBJECT
public:
    QLabel* Etykieta;
    QListWidget* Lista;
    QPushButton* OkBB;
    QPushButton* AdvGlowButton1;
    QMenu* CoZrobicPM;

    // The popup for the row as the right button opens it; false when no row
    // is there.
    bool PrzygotujMenu(int wiersz);
    // What the popup's item sets for the selected row.
    void CoZrobicClick(QAction* polecenie);

protected:
    OknoMapowania(const QString& etykieta, QWidget* rodzic);
    // The rows shown and edited until "Dalej"; nothing on "Anuluj".
    std::optional<MapowanieSchematu> Mapuj(
        const MapowanieSchematu& mapowanie, const XmlWezel& zrodlowe, const XmlWezel& docelowe);
    // An item of the popup setting the decision.
    QAction* DodajPolecenie(const QString& podpis, const QString& decyzja);

    virtual QString TekstWiersza(const WierszMapowania& wiersz) const = 0;
    // The items after the fixed ones, for the row.
    virtual void UzupelnijMenu(const WierszMapowania& wiersz) = 0;

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

    MapowanieSchematu mapowanie;
    XmlWezel zrodlowe;
    XmlWezel docelowe;
    int stalePolecenia = 0; // the popup's fixed items, separator included
};

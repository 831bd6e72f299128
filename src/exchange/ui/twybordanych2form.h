#pragma once
// TWyborDanych2FORM, "Przyporządkuj zajęcia polom dokumentu": the user binds
// each descriptive-grade field of the document to a class of the SOU file,
// to a new class made from the field, or to nothing, through the popup menu
// of the field's row.

#include "exchange/polaklas.h"

#include <QDialog>

class QMenu;
class QPushButton;
class QTableWidget;

class TWyborDanych2FORM : public QDialog {
    Q_OBJECT
public:
    explicit TWyborDanych2FORM(QWidget* rodzic = nullptr);

    // The fields bound to the classes, asking the user only when an existing
    // file is completed; false only when the user cancelled.
    bool PrzyporzadkujZajecia(bool nowyEksport, const QList<PoleOpisowe>& pola, QList<ZajeciaSOU>& zajecia);

    QTableWidget* Edytor; // the field's caption, then its binding
    QMenu* ZajeciaPM; // one item per class, then the fixed items; tags as data
    QPushButton* OkB;
    QPushButton* AnulujB;

    // At a point of the grid's viewport, as a right click there does.
    void EdytorMouseDown(const QPoint& punkt);
    void UstawPrzywiazanie(int znacznik);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    std::optional<QList<int>> WybierzPrzywiazania(
        const QList<PoleOpisowe>& pola, const QList<ZajeciaSOU>& zajecia);
    void PrzebudujMenu(const QStringList& opisy);
    QAction* Pozycja(const QString& tekst, int znacznik);

    PrzywiazaniaPol przywiazania; // during one call
    QAction* separator;
};

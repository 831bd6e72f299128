#pragma once
// TPrzydzialFORM, "Przyporządkuj gałęzie do pól dokumentu": which schema
// branches feed the descriptive fields of a new certificate or sheet. A
// right click on a branch selects it with its sub-branches (or keeps a
// range it falls into) and opens the menu of the fields the document has.
// Each call starts from no assignment.

#include "documents/szablony/przydzialgalezi.h"

#include <QDialog>
#include <optional>

class QAction;
class QMenu;
class QTableWidget;
class QPushButton;

class TPrzydzialFORM : public QDialog {
    Q_OBJECT
public:
    explicit TPrzydzialFORM(QWidget* rodzic = nullptr);

    // The assignment string on OK; nothing, without showing the dialog,
    // when the document has no field of type 90, 91 or 93, and nothing on
    // cancel.
    std::optional<QString> PrzydzielGalezie(const XmlDokument& dokument, const XmlWezel& korzen);

    QTableWidget* Edytor;
    QMenu* PolaPM;
    QAction* P90MI;
    QAction* P91MI;
    QAction* P93MI;
    QAction* UsunPMI;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

    // The assignment the grid shows now.
    QString Przydzial() const;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Ustaw(int typ);
    void WybierzWiersz(int wiersz, bool wKolumniePola);
    void EdytorMouseDown(const QPoint& punkt);
    void EdytorMouseUp(const QPoint& punkt);

    QList<WierszPrzydzialu> wiersze;
};

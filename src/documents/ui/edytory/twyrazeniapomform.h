#pragma once
// TWyrazeniaPomFORM, "Dostosowywanie wyrażeń pomocniczych": the group's
// four lists of auxiliary phrases that the report editors offer in their
// popup menus. Every change goes into the group document at once; there is
// nothing to cancel.

#include "core/xml/xml.h"

#include <QDialog>
#include <QString>
#include <optional>

class DialogiProgramu;
class QComboBox;
class QListWidget;
class QMenu;
class QPushButton;

class TWyrazeniaPomFORM : public QDialog {
    Q_OBJECT
public:
    TWyrazeniaPomFORM(DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // The lists of the group document's LISTY, modally; true when a phrase
    // was added, changed or deleted, so the caller rebuilds its menus and
    // marks the group modified.
    bool EdytujWyrazeniaPomocnicze(XmlDokument& grupa);

    QComboBox* TypFrazyCB; // each kind's data: 1 while its list is empty, else 0
    QListWidget* FrazyPomocniczeLB;
    QMenu* FrazyPomocniczePM;
    QPushButton* DodajFrazePB;
    QPushButton* ZakonczB;

    void TypFrazyCBChange();
    void DodajFrazePBClick();
    void FrazyPomocniczeLBDblClick(); // "Modyfikuj"
    void Usu5Click(); // "Usuń"

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void FrazyPomocniczeLBMouseDown(const QPoint& punkt);
    // The phrase typed, refused with a message when it is blanks alone.
    std::optional<QString> Zapytaj(const QString& tekst);
    void OznaczRodzaj(int rodzaj);
    // The phrases of the kind shown, sorted, the one at the row chosen.
    void PokazFrazy(int wybrany);
    XmlWezel BiezacaLista() const;

    DialogiProgramu& dialogi;
    XmlDokument* grupa = nullptr; // while the dialog runs
    bool zmieniony = false;
};

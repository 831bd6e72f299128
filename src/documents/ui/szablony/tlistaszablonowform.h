#pragma once
// TListaSzablonowFORM, "Wybór szablonu:": the templates of the program's
// certificate or sheet folder with their descriptive attributes, sorted by
// the column the user clicked last (kept between uses), or any template
// file chosen through the open dialog.

#include "documents/szablony/listaszablonow.h"

#include <QDialog>
#include <QString>
#include <optional>

class QFileDialog;
class QPushButton;
class QTreeWidget;

class TListaSzablonowFORM : public QDialog {
    Q_OBJECT
public:
    explicit TListaSzablonowFORM(QWidget* rodzic = nullptr);

    // The path of the template chosen; nothing when the user cancelled.
    std::optional<QString> WybierzSzablon(bool swiadectwa);
    // The rows of the kind's folder, sorted, none chosen; a missing folder
    // is told of and leaves the list empty.
    void WypelnijListeSzablonow(bool swiadectwa);

    QTreeWidget* SzablonyLV;
    QPushButton* OkBB;
    QPushButton* AnulujBB;
    QPushButton* ZmienB; // "Wybierz plik szablonu ..."

    // The result when a file was chosen through the open dialog.
    static constexpr int WybranoPlik = 2;

private:
    void SzablonyLVClick();
    void SzablonyLVDblClick();
    void SzablonyLVColumnClick(int kolumna);
    void ZmienBClick();
    void PokazWiersze();
    QFileDialog* OtworzOD();

    QList<WierszSzablonu> wiersze; // in the order shown
    PorzadekSzablonow porzadek;
    QString katalog; // of the rows shown
    QString wybranyPlik; // through the open dialog
    QFileDialog* otworzOD = nullptr;
};

#pragma once
// Confirming the schema with which a new group will be assessed.

#include <QDialog>
#include <QString>
#include <optional>

class DialogiProgramu;
class QLineEdit;
class QPushButton;
class TWyborSchematuFORM;

class TNowyPlikFORM : public QDialog {
    Q_OBJECT
public:
    // wybor: the schema chooser that "Zmień ..." runs.
    explicit TNowyPlikFORM(TWyborSchematuFORM& wybor, QWidget* rodzic = nullptr);
    // With the program's schema chooser.
    TNowyPlikFORM(DialogiProgramu& dialogi, QWidget* rodzic);

    // Shows the schema of the path (none when no file is there) and lets
    // the user change it. OK gives the chosen schema's path; cancel gives
    // nothing.
    std::optional<QString> WybierzSchematGrupy(const QString& sciezka);

    // The chosen schema's name without folder and extension, and its folder
    // with the final "/". The path itself is kept as the file is named, so a
    // schema is never looked for under a name rebuilt from these two.
    QString NazwaSchematu;
    QString KatalogSchematu;

    QLineEdit* NazwaSchematuE;
    QPushButton* ZmienB;
    QPushButton* OkB;
    QPushButton* AnulujB;

private:
    void UstawSchemat(const QString& sciezka);
    void ZmienBClick();

    TWyborSchematuFORM& wybor;
    QString sciezkaSchematu;
};

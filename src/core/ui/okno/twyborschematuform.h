#pragma once
// Choosing a schema file: the schemas of the initial folder with the
// description of the one selected, or any schema file picked in the open
// dialog.

#include <QDialog>
#include <QString>
#include <optional>

class DialogiProgramu;
class QFileDialog;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

class TWyborSchematuFORM : public QDialog {
    Q_OBJECT
public:
    // otworzSchOD: the main window's schema open dialog, for "Wskaż plik".
    explicit TWyborSchematuFORM(QFileDialog* otworzSchOD, QWidget* rodzic = nullptr);
    // With the program's schema open dialog.
    TWyborSchematuFORM(DialogiProgramu& dialogi, QWidget* rodzic);

    // Lists the schemas of KatalogPoczatkowy, selecting the given one when
    // it lies there, and shows the dialog modally. The path of the chosen
    // schema: the selected entry ("Ok") or the file picked with "Wskaż
    // plik"; nothing otherwise.
    std::optional<QString> WybierzSchemat(const QString& sciezka);

    QListWidget* SchematyLB;
    QPlainTextEdit* OpisM;
    QPlainTextEdit* AutorzyM;
    QLineEdit* DataU;
    QLineEdit* DataM;
    QPushButton* WskazPlikB;
    QPushButton* OkB;
    QPushButton* AnulujB;

private:
    void WypelnijListe(const QString& sciezka);
    void WyczyscOpis();
    QListWidgetItem* Wybrany() const;
    void SchematyLBClick();
    void WskazPlikBClick();

    QFileDialog* otworzSchOD;
    QString wskazanyPlik; // the file "Wskaż plik" picked; empty otherwise
};

#pragma once
// "Informacje o schemacie oceniania": the authors, dates and description of
// the schema a group is assessed with, read-only.

#include "core/xml/xml.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TInformacjeFORM : public QDialog {
    Q_OBJECT
public:
    explicit TInformacjeFORM(QWidget* rodzic = nullptr);

    // Shows what the INFO element holds until OK closes the dialog.
    void PokazInformacjeOSchemacie(const XmlWezel& info);

    QPlainTextEdit* OpisM;
    QPlainTextEdit* AutorzyM;
    QLineEdit* DataUE;
    QLineEdit* DataME;
    QPushButton* OkBB;
};

#pragma once
// The full declension of a surname or of the schema's general designation
// of the assessed person, kept in seven consecutive attributes of an element.

#include "core/xml/xml.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

class TOdmianaNazwiskaFORM : public QDialog {
    Q_OBJECT
public:
    explicit TOdmianaNazwiskaFORM(QWidget* rodzic = nullptr);

    // Shows the element's attributes at positions `pierwszy` to
    // `pierwszy` + 6 (the nominative first, editable only when `edytowalny`)
    // under the caption; the focus goes to the first empty form that can be
    // typed in, else to the genitive. OK, allowed once the nominative is
    // given, writes all seven back, trimmed, into the element at once and
    // gives true; cancel writes nothing. A pupil's surname starts at 3
    // ("Odmiana nazwiska"), a designation at 0.
    bool EdytujOdmiane(XmlWezel element, const QString& tytul, int pierwszy, bool edytowalny);

    // SI_IM ... SI_IW: the index is the case.
    QList<QLineEdit*> Formy;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
};

#pragma once
// The full declension of a surname or of the schema's general designation
// of the assessed person, kept in seven consecutive attributes of an element.

#include "core/xml/xml.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;

class TOdmianaNazwiskaFORM : public QDialog {
    Q_OBJECT
public:
    explicit TOdmianaNazwiskaFORM(QWidget* rodzic = nullptr);

    // Shows the element's seven case attributes named in `atrybuty` (the
    // nominative first, editable only when `edytowalny`) under the caption;
    // the focus goes to the first empty form that can be typed in, else to
    // the genitive. OK, allowed once the nominative is given, writes all
    // seven back, trimmed, into the element at once and gives true; cancel
    // writes nothing. A pupil's surname takes AtrybutyNazwiska() ("Odmiana
    // nazwiska"), a designation AtrybutyOkreslenia(); another number of
    // names than seven gives false at once.
    bool EdytujOdmiane(XmlWezel element, const QString& tytul, const QStringList& atrybuty, bool edytowalny);

    // SI_IM ... SI_IW: the index is the case.
    QList<QLineEdit*> Formy;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
};

/*
 * Shows the program's messages and questions as modal message boxes. The public methods pick an
 * icon and a set of buttons and go through Pokaz, which blocks until the user answers. Zapytaj
 * also translates the program's question kinds into Qt's buttons and the pressed button back into
 * an answer.
 */
#include "core/ui/wspolne/komunikatyokna.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Asked anew for each box, so the box belongs to the window active at that moment; with none
// active it has no parent.
QWidget* Rodzic() { return QApplication::activeWindow(); }

const QString tytul = QStringLiteral("Tervina Stelvar");

// The program's messages carry names from files (a pupil's surname, a
// printing house), which are never markup: every box shows plain text.
QMessageBox::StandardButton Pokaz(
    QMessageBox::Icon ikona, const QString& tekst, QMessageBox::StandardButtons przyciski)
{
    QMessageBox okno(ikona, tytul, tekst, przyciski, Rodzic());
    okno.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(okno.exec());
}

} // namespace

void KomunikatyOkna::Blad(const QString& tekst) { Pokaz(QMessageBox::Critical, tekst, QMessageBox::Ok); }

void KomunikatyOkna::Informacja(const QString& tekst)
{
    Pokaz(QMessageBox::Information, tekst, QMessageBox::Ok);
}

Odpowiedz KomunikatyOkna::Zapytaj(const QString& tekst, Pytanie przyciski)
{
    QMessageBox::StandardButtons b;
    switch (przyciski) {
    case Pytanie::TakNie:
        b = QMessageBox::Yes | QMessageBox::No;
        break;
    case Pytanie::TakNieAnuluj:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Pytanie::OkAnuluj:
        b = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    }
    switch (Pokaz(QMessageBox::Question, tekst, b)) {
    case QMessageBox::Yes:
        return Odpowiedz::Tak;
    case QMessageBox::No:
        return Odpowiedz::Nie;
    case QMessageBox::Ok:
        return Odpowiedz::Ok;
    // Cancel lands here, as does any result not listed above.
    default:
        return Odpowiedz::Anuluj;
    }
}

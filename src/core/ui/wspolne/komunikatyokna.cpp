#include "core/ui/wspolne/komunikatyokna.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QWidget* Rodzic() { return QApplication::activeWindow(); }

const QString tytul = QStringLiteral("Tervina Stelvar");

} // namespace

void KomunikatyOkna::Blad(const QString& tekst)
{
    QMessageBox::critical(Rodzic(), tytul, tekst);
}

void KomunikatyOkna::Informacja(const QString& tekst)
{
    QMessageBox::information(Rodzic(), tytul, tekst);
}

Odpowiedz KomunikatyOkna::Zapytaj(const QString& tekst, Pytanie przyciski)
{
    QMessageBox::StandardButtons b;
    switch (przyciski) {
    case Pytanie::TakNie: b = QMessageBox::Yes | QMessageBox::No; break;
    case Pytanie::TakNieAnuluj: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Pytanie::OkAnuluj: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    }
    switch (QMessageBox::question(Rodzic(), tytul, tekst, b)) {
    case QMessageBox::Yes: return Odpowiedz::Tak;
    case QMessageBox::No: return Odpowiedz::Nie;
    case QMessageBox::Ok: return Odpowiedz::Ok;
    default: return Odpowiedz::Anuluj;
    }
}

#pragma once
// What the documents' two text editors share, the report editor of the
// reports tab and the field editor: their tool buttons and the steps of
// their font, Arial from 8 to 20 points.

#include <QString>

class QTextEdit;
class QToolButton;

QToolButton* PrzyciskEdytora(const QString& tekst, const QString& podpowiedz);
// Arial at the smallest size.
void UstawCzcionkeEdytora(QTextEdit* edytor);
// One point up or down; nothing beyond the smallest or the largest size.
void ZmienRozmiarEdytora(QTextEdit* edytor, int krok);

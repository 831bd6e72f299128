#pragma once
// The pictures of the two sexes and the gender box that shows them: items
// "M" and "K", each with its picture (0 male, 1 female).

#include <QPixmap>

class QComboBox;
class QWidget;

// A small figure, 16 points square: in trousers for a man, in a dress for
// a woman. Drawn once and kept.
QPixmap ObrazekPlci(bool meski);

QComboBox* UtworzPolePlci(QWidget* rodzic);
// Shows "M" for a man, "K" for a woman.
void UstawPlec(QComboBox* pole, bool meski);
bool WybranyMeski(const QComboBox* pole);

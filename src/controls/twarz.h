#pragma once
// The small face of the statistics grid: a 16 x 16 picture whose colour
// and mouth follow a percentage, from a frown at 0 through a straight mouth
// around 40 to a smile at 100. It is drawn at double size and reduced, so
// its rim and mouth come out smooth.

#include <QColor>
#include <QImage>
#include <QPoint>

// Grey level of rim segment i (1..18), from 50 to 200: the lit and the
// shaded side of the rim.
int CienObrzeza(int i);
// Rim points i (1..18) at radius 13 and 14 round the centre (16, 16) of
// the double-size picture.
QPoint PunktObrzeza(int i, int promien);

// Height offset of the mouth's middle: (v - 40) div 12, from -3 at 0 to 5
// at 100; positive smiles.
int WygiecieUst(int v);

// The face at double size (32 x 32) and as drawn (16 x 16), on the window
// colour tlo.
QImage TwarzPodwojna(int v, const QColor& kolor, const QColor& tlo);
QImage Twarz(int v, const QColor& kolor, const QColor& tlo);

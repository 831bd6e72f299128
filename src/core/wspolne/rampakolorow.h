#pragma once
// The red-yellow-green-cyan ramp of percentages behind every coloured
// scale of the program: 0 % is red, 100 % cyan, the steps spread by the
// square root so that the low end changes fastest. The lists tint it 20 %
// on white, the grids and the colour slide 30 %.

#include <QColor>

// a in 0..100 (outside it the ramp is not defined; callers clamp); the pure
// ramp colour mixed on white with udzialBarwy (0..1) of the colour.
QColor KolorRampy(int a, double udzialBarwy);

#pragma once
// A colour slide with its list of degrees, as the phrase dialogs show the
// points of a phrase on a branch's scale: choosing a degree puts the thumb
// in the middle of its band, and moving the thumb chooses its degree.

#include "schema/wyrazenia.h"

class QComboBox;
class TColorSlide;

// Makes the list the slide's degree list and binds the choice of a degree.
void PolaczSuwakZeStopniami(TColorSlide* suwak, QComboBox* stopnie);

// The scale's range, bounds and degree names, the thumb on the points and
// the list on their degree (none for points in no degree).
void PokazSkale(TColorSlide* suwak, QComboBox* stopnie, const SkalaSchematu& skala, int punkty);

#pragma once
// A combo box's typed text matched to one of its items.

class QComboBox;

// When the text equals an item without regard to letter case, the text takes
// the item's own spelling and the result is 1; otherwise 0 and nothing changes.
int DopasujTekstCombo(QComboBox* combo);

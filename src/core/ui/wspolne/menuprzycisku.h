#pragma once
// The menus that the "Wykonaj" buttons open below themselves.

class QMenu;
class QWidget;

// Opens the menu at the button's lower left corner, or at its lower right
// corner when less than 100 pixels would be left of the screen's width
// right of the button.
void OtworzMenuPrzycisku(QWidget* przycisk, QMenu* menu);

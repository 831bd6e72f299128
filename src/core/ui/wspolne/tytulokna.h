#pragma once
// A small dialog sized to its controls may be narrower than its title, and
// the window manager then cuts the title short ("Określ... ranicy"). The
// dialogs whose titles are longer than their controls call this after
// setting the title.

class QWidget;

// At least as wide as the title needs in a bold title font, with room for
// the frame's icon and buttons; never narrower than its layout asks.
void ZmiescTytul(QWidget* okno);

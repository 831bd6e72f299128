#pragma once
// The menu bar while a document window is active: its own menus join the
// main window's by their group indexes. A window's menu goes after every
// main menu of its group index or a lower one and before the first of a
// higher index; the window's menus among themselves follow their indexes,
// those of one index in the order the window gives them.

#include <QList>

struct MiejsceMenu {
    bool zOkna = false; // false: the main window's menu
    int pozycja = 0; // in its own list
    bool operator==(const MiejsceMenu&) const = default;
};

// The merged bar from the group indexes of the main window's menus (in
// their order, which is the order of their indexes) and of the window's.
QList<MiejsceMenu> ScalMenu(const QList<int>& grupyGlowne, const QList<int>& grupyOkna);

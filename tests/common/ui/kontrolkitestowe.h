#pragma once
// What window tests read off the controls of a dialog, and type into them.

#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

// The texts of the list's entries, in order.
QStringList TekstyListy(const QListWidget* lista);
// The text of the label whose buddy is the field; empty when none is.
QString EtykietaPola(const QWidget* okno, const QWidget* pole);

// Types the text into the control key by key, each key carrying its text,
// as Polish letters have no key code of their own.
void WpiszZnaki(QWidget* pole, const QString& tekst);
// The window is wide enough for its title in a bold title font, with room
// left for the frame's icon and buttons, so no window manager cuts it.
bool TytulSieMiesci(const QWidget* okno);
// Which of the controls (their object names, else their class names) the
// window stands over on the screen.
QStringList Zakryte(const QWidget* okno, const QList<const QWidget*>& kontrolki);

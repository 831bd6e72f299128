#pragma once
// What window tests read off the controls of a dialog, and type into them.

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

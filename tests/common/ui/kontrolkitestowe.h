#pragma once
// What window tests read off the controls of a dialog, and type into them.

#include <QAction>
#include <QAnyStringView>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

// Stops the test program with the reason: the window holds `liczba`
// controls of that name and class, not the one a test asked for.
[[noreturn]] void BrakKontrolki(
    const QObject* okno, const QString& nazwa, const char* klasa, qsizetype liczba);

// The one way a test reaches the controls of a window, its panels and
// menus: by the object name the window gives each control a test drives,
// of the class the test expects. None, or more than one, stops the test
// program, so a control renamed or moved away cannot pass unnoticed.
template <class T> T* Kontrolka(const QObject* okno, QAnyStringView nazwa)
{
    const QList<T*> znalezione = okno->findChildren<T*>(nazwa.toString());
    if (znalezione.size() != 1)
        BrakKontrolki(okno, nazwa.toString(), T::staticMetaObject.className(), znalezione.size());
    return znalezione.constFirst();
}

// Chooses the window's menu or tool bar item of that name, as a user would:
// an item switched off does nothing.
inline void WybierzPolecenie(const QObject& okno, QAnyStringView nazwa)
{
    Kontrolka<QAction>(&okno, nazwa)->trigger();
}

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

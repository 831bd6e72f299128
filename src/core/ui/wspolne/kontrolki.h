#pragma once
// Small things the windows and their panels share about their controls.

#include <QString>
#include <initializer_list>
#include <utility>

class QObject;
class QToolButton;

// A tool button showing the text, with the tool tip.
QToolButton* PrzyciskNarzedzia(const QString& tekst, const QString& podpowiedz);

// Gives each control the name of the member that holds it. A window keeps
// its controls to itself; its tests find the ones they drive by these names.
void NazwijKontrolki(std::initializer_list<std::pair<QObject*, const char*>> nazwy);

#pragma once
// The menu "Wstaw" of the editors of templates: the disabled heading
// "Określenie osoby w ...", the seven cases, each inserting its marker
// ("#M " .. "#W ", the item's data its tag 1..7), and "&Formę rodzajową".

#include <QString>
#include <functional>

class QMenu;
class QToolButton;
class QWidget;

QMenu* UtworzMenuWstawiania(
    QWidget* rodzic, std::function<void(const QString& znacznik)> wstaw, std::function<void()> wstawForme);

// "Wstaw" beside the editor it inserts into, disabled until an edit
// starts. A click on it leaves the focus in the editor: passed on to the
// window around, as a click on a button that takes no focus is, it would
// end the edit the menu inserts into.
QToolButton* PrzyciskWstawiania(QWidget* edytor);

#pragma once
// The menu "Wstaw" of the editors of templates: the disabled heading
// "Określenie osoby w ...", the seven cases, each inserting its marker
// ("#M " .. "#W ", the item's data its tag 1..7), and "&Formę rodzajową".

#include <QString>
#include <functional>

class QMenu;
class QWidget;

QMenu* UtworzMenuWstawiania(
    QWidget* rodzic, std::function<void(const QString& znacznik)> wstaw, std::function<void()> wstawForme);

/*
 * Builds the insertion menu and the button that goes with it. The menu knows nothing of the
 * editor: choosing a case calls wstaw with its marker, choosing the last item calls wstawForme,
 * and the caller does the inserting. The menu is the context of the connections, so they end when
 * it is deleted.
 */
#include "core/ui/wspolne/menuwstawiania.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <utility>

QMenu* UtworzMenuWstawiania(
    QWidget* rodzic, std::function<void(const QString& znacznik)> wstaw, std::function<void()> wstawForme)
{
    auto* menu = new QMenu(rodzic);
    menu->setObjectName(QStringLiteral("WstawPM"));
    menu->addAction(QStringLiteral("Określenie osoby w ..."))->setEnabled(false);
    const std::pair<QString, QString> przypadki[]
        = { { QStringLiteral("&mianowniku"), QStringLiteral("#M ") },
              { QStringLiteral("&dopełniaczu"), QStringLiteral("#D ") },
              { QStringLiteral("&celowniku"), QStringLiteral("#C ") },
              { QStringLiteral("&bierniku"), QStringLiteral("#B ") },
              { QStringLiteral("&narzędniku"), QStringLiteral("#N ") },
              { QStringLiteral("miej&scowniku"), QStringLiteral("#S ") },
              { QStringLiteral("&wołaczu"), QStringLiteral("#W ") } };
    // Tags follow the order of the table, 1 for "#M " up to 7 for "#W ", so moving a row changes
    // the items' data.
    int tag = 0;
    for (const auto& [podpis, znacznik] : przypadki) {
        QAction* element = menu->addAction(podpis);
        element->setData(++tag);
        // Captured by value, because the table and the parameter are gone by the time an item is
        // triggered.
        QObject::connect(element, &QAction::triggered, menu, [wstaw, znacznik] { wstaw(znacznik); });
    }
    menu->addSeparator();
    QObject::connect(menu->addAction(QStringLiteral("&Formę rodzajową")), &QAction::triggered, menu,
        std::move(wstawForme));
    return menu;
}

QToolButton* PrzyciskWstawiania(QWidget* edytor)
{
    auto* przycisk = new QToolButton;
    przycisk->setText(QStringLiteral("Wstaw"));
    przycisk->setEnabled(false);
    przycisk->setFocusPolicy(Qt::ClickFocus);
    przycisk->setFocusProxy(edytor);
    return przycisk;
}

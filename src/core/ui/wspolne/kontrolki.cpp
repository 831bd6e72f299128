/*
 * Creates tool buttons without a parent, which the caller or a layout has to take over, and sets
 * object names on a list of controls.
 */
#include "core/ui/wspolne/kontrolki.h"

#include <QToolButton>

QToolButton* PrzyciskNarzedzia(const QString& tekst, const QString& podpowiedz)
{
    auto* przycisk = new QToolButton;
    przycisk->setText(tekst);
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}

void NazwijKontrolki(std::initializer_list<std::pair<QObject*, const char*>> nazwy)
{
    for (const auto& [kontrolka, nazwa] : nazwy)
        kontrolka->setObjectName(QLatin1String(nazwa));
}

/*
 * Gathers a combo box's items, lets the text overload of DopasujTekstCombo match the current text
 * against them and puts the matched spelling back; a null combo gives 0.
 */
#include "core/ui/wspolne/dopasowaniecombo.h"

#include "core/wspolne/teksty.h"

#include <QComboBox>

int DopasujTekstCombo(QComboBox* combo)
{
    if (!combo)
        return 0;
    QStringList pozycje;
    for (int i = 0; i < combo->count(); ++i)
        pozycje << combo->itemText(i);
    QString tekst = combo->currentText();
    if (!DopasujTekstCombo(tekst, pozycje))
        return 0;
    if (combo->isEditable())
        combo->setEditText(tekst);
    else
        combo->setCurrentText(tekst);
    return 1;
}

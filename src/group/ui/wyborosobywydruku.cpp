/*
 * Builds the box with the group and pupil choices and reads it back as a position, -1 standing for
 * the group. The widgets are owned through the parent chain from `rodzic`; the struct carries
 * plain pointers to them.
 */
#include "group/ui/wyborosobywydruku.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

int WyborOsobyWydruku::Wybor() const { return grupa->isChecked() ? -1 : osoby->currentIndex(); }

WyborOsobyWydruku UtworzWyborOsobyWydruku(
    QWidget* rodzic, const QString& tytul, const QString& grupa, const QString& osoba)
{
    WyborOsobyWydruku w;
    w.ramka = new QGroupBox(tytul, rodzic);
    w.grupa = new QRadioButton(grupa, w.ramka);
    w.grupa->setChecked(true);
    w.osoba = new QRadioButton(osoba, w.ramka);
    w.osoby = new QComboBox(w.ramka);
    // Set by hand because toggled is emitted on a change alone, and the pupil button starts
    // unchecked.
    w.osoby->setEnabled(false);
    auto* uklad = new QVBoxLayout(w.ramka);
    uklad->addWidget(w.grupa);
    uklad->addWidget(w.osoba);
    uklad->addWidget(w.osoby);
    QObject::connect(w.osoba, &QRadioButton::toggled, w.osoby, &QComboBox::setEnabled);
    return w;
}

/*
 * Runs a modal dialog in which a slider and a degree box, tied together in the constructor, pick a
 * number of points. Each call to WybierzPunkty passes the scale and the starting points to both
 * controls before the window opens, and the answer is read from the slider alone.
 */
#include "schema/ui/tustawpunktyform.h"

#include "controls/ui/tcolorslide.h"
#include "schema/ui/suwakskali.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TUstawPunktyFORM::TUstawPunktyFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Wartość punktowa:"));
    PunktyCS = new TColorSlide(this);
    PunktyCS->setObjectName(QStringLiteral("PunktyCS"));
    StopnieCB = new QComboBox(this);
    StopnieCB->setObjectName(QStringLiteral("StopnieCB"));
    PolaczSuwakZeStopniami(PunktyCS, StopnieCB);
    OkBB = new QPushButton(QStringLiteral("Ok"), this);
    OkBB->setObjectName(QStringLiteral("OkBB"));
    OkBB->setToolTip(QStringLiteral("Ustaw"));
    OkBB->setDefault(true);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);

    auto* dol = new QHBoxLayout;
    dol->addWidget(StopnieCB, 1);
    dol->addWidget(OkBB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(PunktyCS, 1);
    uklad->addLayout(dol);
}

std::optional<int> TUstawPunktyFORM::WybierzPunkty(int punkty, const SkalaSchematu& skala)
{
    PokazSkale(PunktyCS, StopnieCB, skala, punkty);
    // Cancelling gives nullopt rather than a number, so the caller can tell it from a chosen 0.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return PunktyCS->Position();
}

/*
 * Shows the print preview: a bar of commands over a scrolled column of sheets. The zoom buttons
 * and the typed zoom all pass through UstawZoom, which keeps the number, the field and the sheets
 * in step. Laying out again and printing are left to the caller's callbacks in polecenia. The
 * pages and the printer are used by reference, so both must outlive the dialog.
 */
#include "core/ui/wydruk/tpodgladform.h"

#include "core/ui/wydruk/arkuszepodgladu.h"
#include "core/ui/wydruk/stronywydruku.h"
#include "core/wydruk/wydruk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int wysokoscPaska = 45;

QToolButton* Przycisk(const QString& tekst, int szerokosc, QWidget* rodzic)
{
    auto* b = new QToolButton(rodzic);
    b->setText(tekst);
    b->setFixedSize(szerokosc, 30);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TPodgladFORM::TPodgladFORM(
    const StronyWydruku& strony, QPrinter& drukarka, Polecenia polecenia, QWidget* parent)
    // A dialog, not a plain window, so the window manager keeps it over the
    // window it was asked from instead of placing it behind.
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint)
    , drukarka(drukarka)
    , polecenia(std::move(polecenia))
{
    setWindowTitle(QStringLiteral("Tervina Stelvar"));

    auto* pasek = new QWidget(this);
    pasek->setFixedHeight(wysokoscPaska);
    pasek->setAutoFillBackground(true);
    QPalette kolory = pasek->palette();
    // The background is a fixed light colour, so the text colours are fixed too; a dark system
    // theme could otherwise put light text on it.
    kolory.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
    kolory.setColor(QPalette::WindowText, Qt::black);
    kolory.setColor(QPalette::ButtonText, Qt::black);
    pasek->setPalette(kolory);
    UstawieniaB = Przycisk(QStringLiteral("Ustawienia"), 103, pasek);
    PowiekszB = Przycisk(QStringLiteral("Powieksz"), 84, pasek);
    ZoomE = new QLineEdit(QStringLiteral("100"), pasek);
    // Four characters to type; the buttons may still reach 10000.
    ZoomE->setMaxLength(5);
    ZoomE->setFixedWidth(ZoomE->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    ZoomE->setAlignment(Qt::AlignRight);
    auto* procentL = new QLabel(QStringLiteral("%"), pasek);
    PomniejszB = Przycisk(QStringLiteral("Pomniejsz"), 86, pasek);
    DrukujB = Przycisk(QStringLiteral("Drukuj"), 82, pasek);
    auto* ukladPaska = new QHBoxLayout(pasek);
    ukladPaska->setContentsMargins(6, 0, 6, 0);
    ukladPaska->setSpacing(4);
    ukladPaska->addWidget(UstawieniaB);
    ukladPaska->addWidget(PowiekszB);
    ukladPaska->addWidget(ZoomE);
    ukladPaska->addWidget(procentL);
    ukladPaska->addWidget(PomniejszB);
    ukladPaska->addWidget(DrukujB);
    ukladPaska->addStretch(1);

    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
    Arkusze = new ArkuszePodgladu(strony);
    przewijanie = new QScrollArea(this);
    przewijanie->setBackgroundRole(QPalette::Dark);
    przewijanie->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    przewijanie->setWidget(Arkusze);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pasek);
    uklad->addWidget(przewijanie, 1);

    connect(UstawieniaB, &QToolButton::clicked, this, &TPodgladFORM::UstawieniaClick);
    connect(PowiekszB, &QToolButton::clicked, this, &TPodgladFORM::PowiekszClick);
    connect(PomniejszB, &QToolButton::clicked, this, &TPodgladFORM::PomniejszClick);
    connect(DrukujB, &QToolButton::clicked, this, &TPodgladFORM::DrukujClick);
    // The bar has tool buttons, which a QDialog never makes its default button, so Enter in the
    // field changes the zoom and presses nothing.
    connect(ZoomE, &QLineEdit::returnPressed, this, &TPodgladFORM::ZoomEnter);
}

void TPodgladFORM::UstawZoom(int procent)
{
    zoom = procent;
    ZoomE->setText(QString::number(zoom));
    Arkusze->UstawZoom(zoom);
}

void TPodgladFORM::OdswiezStrony() { Arkusze->Odswiez(); }

void TPodgladFORM::UstawieniaClick()
{
    // The dialog writes accepted settings into drukarka itself, so the callback needs no
    // arguments.
    QPageSetupDialog ustawienia(&drukarka, this);
    if (ustawienia.exec() != QDialog::Accepted)
        return;
    if (polecenia.ulozPonownie)
        polecenia.ulozPonownie();
    // Comes after the new layout, because the sheets' places are computed from the page count and
    // sizes it leaves.
    OdswiezStrony();
}

// Steps from the zoom in use, not from the field: a number typed without Enter is ignored and
// overwritten.
void TPodgladFORM::PowiekszClick() { UstawZoom(ZoomPowieksz(zoom)); }

void TPodgladFORM::PomniejszClick() { UstawZoom(ZoomPomniejsz(zoom)); }

void TPodgladFORM::ZoomEnter()
{
    // When ZoomZPola gives no value, the zoom stays and the typed text is left in the field.
    if (const auto nowy = ZoomZPola(ZoomE->text()))
        UstawZoom(*nowy);
}

// The callback gets this dialog as its argument; a false answer, or no callback set, leaves the
// preview open.
void TPodgladFORM::DrukujClick()
{
    // After the last page the job ends and the preview has done its work.
    if (polecenia.drukuj && polecenia.drukuj(this))
        accept();
}

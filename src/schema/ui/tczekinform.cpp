/*
 * Shows a frameless wait box during a transfer: PokazCzekIn opens it with a text and no bar,
 * PostepCzekIn brings the bar in with the first percentage, and UkryjCzekIn closes it. The button
 * and Esc both raise Anulowano and leave the hiding to the owner.
 */
#include "schema/ui/tczekinform.h"

#include "core/ui/wspolne/tczekajform.h"
#include "core/wspolne/czekaj.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TCzekInFORM::TCzekInFORM(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , TekstL(new QLabel(this))
    , PostepPB(new QProgressBar(this))
    , Button1(new QPushButton(QStringLiteral("Anuluj"), this))
{
    setModal(false);
    setFixedSize(281, 141);
    TekstL->setAlignment(Qt::AlignCenter);
    TekstL->setWordWrap(true);
    PostepPB->setRange(0, 100);
    PostepPB->setTextVisible(false);
    PostepPB->hide();
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(18, 14, 18, 16);
    uklad->addWidget(TekstL, 1);
    uklad->addWidget(PostepPB);
    uklad->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &TCzekInFORM::Anulowano);
}

void TCzekInFORM::PokazCzekIn(const QString& tekst)
{
    TekstL->setText(tekst);
    PostepPB->hide();
    KursorKlepsydry();
    show();
    raise();
    // Painted at once, without waiting for the event loop to get to it.
    repaint();
}

void TCzekInFORM::PostepCzekIn(int procent)
{
    // A value outside the range is pulled in, so 130 shows as 100.
    PostepPB->setValue(std::clamp(procent, 0, 100));
    PostepPB->show();
    PostepPB->repaint();
}

void TCzekInFORM::UkryjCzekIn()
{
    // When the box is already hidden the cursor is left alone, so a second call does nothing.
    if (!isVisible())
        return;
    KursorDomyslny();
    hide();
}

void TCzekInFORM::reject() { Q_EMIT Anulowano(); }

void TCzekInFORM::paintEvent(QPaintEvent*) { NamalujRamkeCzekania(*this); }

void TCzekInFORM::showEvent(QShowEvent* zdarzenie)
{
    WysrodkujNaEkranie(*this);
    QDialog::showEvent(zdarzenie);
}

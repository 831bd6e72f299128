/*
 * Shows positioned hints in a label of its own, driven by an event filter on the application. A
 * tooltip event leads to Pokaz, which parses the tooltip, lays out the label, notes the owner and
 * starts a one-shot timer. The timer, a press, a key, the wheel, deactivation or the mouse leaving
 * the owner leads to Ukryj, which undoes all of that together. The application object must exist
 * before the handler is made.
 */
#include "core/ui/wspolne/podpowiedziokna.h"

#include "core/wspolne/podpowiedzi.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace {
PodpowiedziOkna* biezace = nullptr;
}

PodpowiedziOkna::PodpowiedziOkna(QObject* rodzic)
    : QObject(rodzic)
{
    // A top-level window without a parent, so the destructor has to delete it.
    okno = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    okno->setTextFormat(Qt::PlainText);
    okno->setFrameStyle(QFrame::Box | QFrame::Plain);
    okno->setMargin(1);
    okno->setPalette(QToolTip::palette());
    okno->setFont(QToolTip::font());
    okno->setWordWrap(false);
    czas = new QTimer(this);
    czas->setSingleShot(true);
    connect(czas, &QTimer::timeout, this, &PodpowiedziOkna::Ukryj);
    qApp->installEventFilter(this);
    biezace = this;
}

PodpowiedziOkna::~PodpowiedziOkna()
{
    // A handler made later may have taken the place; it stays current when an older one goes.
    if (biezace == this)
        biezace = nullptr;
    delete okno;
}

PodpowiedziOkna* PodpowiedziOkna::Biezace() { return biezace; }

bool PodpowiedziOkna::Pokaz(QWidget* widget, const QString& podpowiedz)
{
    QPoint punkt;
    QString tekst;
    if (!ParsujPodpowiedzPozycyjna(podpowiedz, punkt, tekst) || tekst.isEmpty()) {
        Ukryj();
        return false;
    }
    const QScreen* ekran = QGuiApplication::screenAt(punkt);
    if (!ekran)
        ekran = widget ? widget->screen() : QGuiApplication::primaryScreen();
    const QRect obszar = ekran->availableGeometry();
    const UlozeniePodpowiedzi u = UlozPodpowiedz(punkt, obszar.left(), obszar.width());
    // A text wider than the room right of the point wraps there.
    const int szerokosc = qMax(1, u.maksymalnaSzerokosc);
    okno->setText(tekst);
    // The label is reused, so the wrapping and the fixed size left by an earlier long hint must go
    // before the new text is measured.
    okno->setWordWrap(false);
    okno->setMinimumSize(0, 0);
    okno->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    okno->resize(okno->sizeHint());
    // With 300 of room, a text 420 wide is fixed at 300 and gets the height of its wrapped lines;
    // one 200 wide stays on its natural size.
    if (okno->width() > szerokosc) {
        okno->setWordWrap(true);
        okno->setFixedSize(szerokosc, okno->heightForWidth(szerokosc));
    }
    okno->move(u.rogOkna);
    okno->show();
    okno->raise();
    wlasciciel = widget;
    czas->start(u.czasMs);
    return true;
}

void PodpowiedziOkna::Ukryj()
{
    czas->stop();
    okno->hide();
    wlasciciel = nullptr;
}

bool PodpowiedziOkna::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::ToolTip:
        if (auto* widget = qobject_cast<QWidget*>(obiekt)) {
            // Returning true consumes the event, so Qt shows no tooltip of its own beside the
            // label; a plain tooltip gives false and passes on.
            if (Pokaz(widget, widget->toolTip()))
                return true;
        }
        break;
    case QEvent::Leave:
        if (obiekt == wlasciciel)
            Ukryj();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        if (okno->isVisible())
            Ukryj();
        break;
    default:
        break;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

void PokazPodpowiedzTeraz(QWidget* widget)
{
    if (PodpowiedziOkna* p = PodpowiedziOkna::Biezace())
        p->Pokaz(widget, widget->toolTip());
}

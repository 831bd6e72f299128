#include "core/ui/wspolne/oknopodpowiedzi.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
QPointer<QWidget> okno;
}

QWidget* OknoPodpowiedzi() { return okno; }

void UstawOknoPodpowiedzi(QWidget* nowe) { okno = nowe; }

void UkryjOknoPodpowiedzi()
{
    if (okno)
        okno->hide();
}

void PokazPodpowiedzPrzy(QWidget* edytor, const QString& tekst)
{
    auto* etykieta = qobject_cast<QLabel*>(OknoPodpowiedzi());
    if (!etykieta)
        return;
    // The texts are the user's, never markup.
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    etykieta->setWordWrap(true);
    constexpr int odstep = 4;
    const QPoint rog = edytor->mapToGlobal(QPoint(0, 0));
    const QScreen* ekran = edytor->screen();
    const int lewa = ekran ? ekran->availableGeometry().left() : 0;
    etykieta->setMaximumWidth(qMax(rog.x() - odstep - lewa, 200));
    etykieta->adjustSize();
    etykieta->move(qMax(lewa, rog.x() - odstep - etykieta->width()), rog.y() - 28);
    etykieta->show();
}

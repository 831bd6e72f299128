#include "core/ui/wspolne/oknopodpowiedzi.h"

#include <QLabel>
#include <QPointer>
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

void PokazPodpowiedzPrzy(QWidget* edytor, const QString& tekst, MiejscePodpowiedzi miejsce)
{
    auto* etykieta = qobject_cast<QLabel*>(OknoPodpowiedzi());
    if (!etykieta)
        return;
    // The texts are the user's, never markup.
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    etykieta->setWordWrap(true);
    const QPoint rog = edytor->mapToGlobal(QPoint(0, 0));
    etykieta->setMaximumWidth(qMax(rog.x(), 300));
    etykieta->adjustSize();
    if (miejsce == MiejscePodpowiedzi::Pod)
        etykieta->move(rog + QPoint(0, edytor->height()));
    else
        etykieta->move(rog - QPoint(etykieta->width() + 4, 28));
    etykieta->show();
}

#include "core/ui/wspolne/oknopodpowiedzi.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> okno;
}

QWidget* OknoPodpowiedzi() { return okno; }

void UstawOknoPodpowiedzi(QWidget* nowe) { okno = nowe; }

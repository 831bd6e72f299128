/*
 * Passes the wait text, percentage and hiding on to whatever functions were installed for them,
 * and switches the program's busy cursor.
 */
#include "core/wspolne/czekaj.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// There is one static sink for each function type, so the three signatures below keep three
// separate sinks; two sinks of the same signature would share one.
template <typename Funkcja> Funkcja& Sink()
{
    static Funkcja sink;
    return sink;
}

using SinkTekstu = std::function<void(const QString&)>;
using SinkPostepu = std::function<void(int)>;
using SinkUkrycia = std::function<void()>;

bool JestGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

bool KlepsydraNaWierzchu()
{
    const QCursor* kursor = QGuiApplication::overrideCursor();
    return kursor && kursor->shape() == Qt::WaitCursor;
}

} // namespace

void UstawPokazCzekaj(std::function<void(const QString&)> sink) { Sink<SinkTekstu>() = std::move(sink); }

void PokazCzekajTekst(const QString& tekst)
{
    if (Sink<SinkTekstu>())
        Sink<SinkTekstu>()(tekst);
}

void UstawPostepCzekaj(std::function<void(int)> sink) { Sink<SinkPostepu>() = std::move(sink); }

void UstawPostep(int procent)
{
    if (Sink<SinkPostepu>())
        Sink<SinkPostepu>()(procent);
}

void UstawUkryjCzekaj(std::function<void()> sink) { Sink<SinkUkrycia>() = std::move(sink); }

void UkryjCzekaj()
{
    if (Sink<SinkUkrycia>())
        Sink<SinkUkrycia>()();
}

void KursorKlepsydry()
{
    if (JestGui() && !KlepsydraNaWierzchu())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void KursorDomyslny()
{
    if (!JestGui())
        return;
    // Takes busy cursors off the top of the override stack until it is empty or another shape is
    // on top.
    while (KlepsydraNaWierzchu())
        QGuiApplication::restoreOverrideCursor();
}

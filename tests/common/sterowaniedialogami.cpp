/*
 * Polls with a short timer, which keeps firing inside a dialog's nested event loop, and gives the
 * active modal dialog its queued step or closes it.
 */
#include "sterowaniedialogami.h"

#include <QApplication>

SterowanieDialogami::SterowanieDialogami()
{
    connect(&zegar, &QTimer::timeout, this, &SterowanieDialogami::Tik);
    zegar.start(5);
}

void SterowanieDialogami::Dodaj(QDialog* okno, std::function<void()> krok)
{
    kroki.append({ okno, std::move(krok) });
}

void SterowanieDialogami::Tik()
{
    QWidget* modalny = QApplication::activeModalWidget();
    if (oczekujacy || !modalny || !modalny->isVisible())
        return;
    if (kroki.isEmpty() || kroki.first().okno != modalny) {
        ++nieoczekiwane;
        if (auto* okno = qobject_cast<QDialog*>(modalny))
            okno->done(QDialog::Rejected);
        return;
    }
    // Holds off the ticks until the step starts; the step has left the queue, so they would take
    // its dialog for an unexpected one.
    oczekujacy = true;
    QTimer::singleShot(0, this, [this, dzialanie = kroki.takeFirst().dzialanie] {
        // Cleared before the step runs, so that ticks can serve a dialog the step opens.
        oczekujacy = false;
        dzialanie();
    });
}

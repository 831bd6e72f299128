#pragma once
// Drives the modal dialogs that the code under test opens. Each step waits
// until its dialog is the active modal window and then runs from the event
// loop, outside the tick that found it, so a step may itself open a nested
// modal dialog. A modal dialog that no step expects is closed as rejected
// (without its own reject, which may ask a question) and counted, so a test
// never hangs on one.

#include <QDialog>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

class SterowanieDialogami : public QObject {
public:
    SterowanieDialogami();

    void Dodaj(QDialog* okno, std::function<void()> krok);
    // Every step has run.
    bool Wykonane() const { return kroki.isEmpty() && !oczekujacy; }
    int nieoczekiwane = 0;

private:
    struct Krok {
        QDialog* okno;
        std::function<void()> dzialanie;
    };

    void Tik();

    QList<Krok> kroki;
    QTimer zegar;
    bool oczekujacy = false;
};

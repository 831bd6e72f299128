#pragma once
// The system's request to end (SIGTERM, as a logout or a shutdown sends
// it) handed to the event loop, so that the program ends through its exit
// rather than at once, with what it holds unwritten.

#include <QObject>
#include <functional>

class QSocketNotifier;

class SygnalZakonczenia : public QObject {
public:
    // One at a time; while it lives, SIGTERM calls przyZakonczeniu in the
    // event loop, as often as it comes. The default action comes back with
    // its end.
    explicit SygnalZakonczenia(std::function<void()> przyZakonczeniu);
    ~SygnalZakonczenia() override;

private:
    void Odbierz();

    std::function<void()> przyZakonczeniu;
    QSocketNotifier* powiadomienie = nullptr;
};

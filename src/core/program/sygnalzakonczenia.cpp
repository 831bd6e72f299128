/*
 * Turns SIGTERM into a call in the event loop: the handler writes a byte to a pipe, the notifier
 * on its read end wakes Odbierz, and that empties the pipe and runs the callback.
 */
#include "core/program/sygnalzakonczenia.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A handler may only write: the byte wakes the event loop.
int kanal[2] = { -1, -1 };

void Obsluga(int)
{
    const char bajt = 1;
    [[maybe_unused]] const ssize_t zapisane = ::write(kanal[1], &bajt, 1);
}

} // namespace

SygnalZakonczenia::SygnalZakonczenia(std::function<void()> przyZakonczeniu)
    : przyZakonczeniu(std::move(przyZakonczeniu))
{
    // Non-blocking, so a full pipe can't hang the handler and the drain loop in Odbierz ends once
    // the pipe is empty.
    if (::pipe2(kanal, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    powiadomienie = new QSocketNotifier(kanal[0], QSocketNotifier::Read, this);
    connect(powiadomienie, &QSocketNotifier::activated, this, &SygnalZakonczenia::Odbierz);
    struct sigaction akcja { };
    akcja.sa_handler = &Obsluga;
    sigemptyset(&akcja.sa_mask);
    akcja.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &akcja, nullptr);
}

SygnalZakonczenia::~SygnalZakonczenia()
{
    if (!powiadomienie)
        return;
    ::signal(SIGTERM, SIG_DFL);
    // The notifier goes before the descriptor it watches is closed.
    delete powiadomienie;
    for (int& koniec : kanal) {
        ::close(koniec);
        koniec = -1;
    }
}

void SygnalZakonczenia::Odbierz()
{
    char bajty[16];
    while (::read(kanal[0], bajty, sizeof bajty) > 0) { }
    przyZakonczeniu();
}

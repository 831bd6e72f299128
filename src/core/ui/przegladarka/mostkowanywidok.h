#pragma once
// A web view for the program's own interactive pages, built from other
// people's templates and documents (the document page, the template
// designer). The page's content runs no script of its own: scripts are off
// in the content's world, and the page's head carries
// NaglowekBezpieczenstwa() (core/wspolne/politykastrony.h), whose
// Content-Security-Policy allows no script, frame, form or remote address
// should they ever be on. What the page does is the
// program's script, which runs in an isolated world of its own: it sees the
// page's elements but none of the content's globals, binds its handlers
// with listeners, and reaches the program through the objects registered
// here, over a QWebChannel open to that world only. Navigation other than
// the program's own load, new windows and every request leaving the machine
// are refused, and the view keeps an off-the-record profile of its own.
//
//   auto* widok = new MostkowanyWidok(rodzic);
//   widok->Zarejestruj(QStringLiteral("program"), obiekt); // Q_INVOKABLE methods and signals
//   widok->UstawSkrypt(skrypt); // run at every load once the document is parsed
//   widok->Wczytaj(QUrl::fromLocalFile(plikStrony));
//   const QVariant v = widok->WykonajIZaczekaj(QStringLiteral("Odczytaj()"));
//
// In the script, the registered objects are reached as
// `obiekty.program` once the function `Polaczono(obiekty)`, when the script
// defines one, has been called; the channel connects shortly after the
// document is parsed. Code handed to Wykonaj and WykonajIZaczekaj runs in
// the same world and sees the script's globals.

#include "core/wspolne/politykastrony.h"

#include <QPointer>
#include <QVariant>
#include <QWebEngineView>
#include <functional>

class QWebChannel;

class MostkowanyWidok : public QWebEngineView {
    Q_OBJECT
public:
    explicit MostkowanyWidok(QWidget* parent = nullptr);

    // Before the load whose script uses it.
    void Zarejestruj(const QString& nazwa, QObject* obiekt);
    void UstawSkrypt(const QString& skrypt);
    // The only address the page may show until the next call.
    void Wczytaj(const QUrl& adres);

    // Runs code in the script's world; the answer, if asked for, comes
    // later, and never after the view is gone.
    void Wykonaj(const QString& kod, std::function<void(const QVariant&)> wynik = {});
    // Runs code in the script's world and waits for its value, letting no
    // user input through meanwhile (the page's own events and timers go on).
    // The engine takes keys and scripts by different ways, so the code runs
    // only once the page has seen every key typed into it so far: what it
    // reads holds the last key typed. An invalid value when no answer came
    // within the time.
    QVariant WykonajIZaczekaj(const QString& kod, int limitMs = 10000);

protected:
    bool event(QEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void CzekajNaKlawisze();
    QVariant Odpowiedz(const QString& kod, int limitMs);

    QWebChannel* kanal;
    QPointer<QWidget> odbiorcaKlawiszy;
    int wyslaneKlawisze = 0; // released in the page's document, as the page counts them
};

/*
 * Shows a page, runs the program's JavaScript in a world apart from the content's, and lets C++
 * wait for its values. The constructor installs the channel and two fixed scripts; UstawSkrypt
 * puts the program's script between them, and Wczytaj names the permitted address and loads it.
 * Key releases are counted twice, by eventFilter on the way to the engine and by an injected
 * listener on arrival. WykonajIZaczekaj lets the page's count catch up, within a limit, then runs
 * the code through Odpowiedz, which waits in a nested event loop.
 */
#include "core/ui/przegladarka/mostkowanywidok.h"

#include "core/ui/wydruk/bezpiecznywidok.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <memory>

namespace {

constexpr auto Swiat = QWebEngineScript::ApplicationWorld;
// A key the page has not seen within this time is lost to it.
constexpr int LimitKlawiszy = 1000;
// Milliseconds between two looks at the page's count, spent in an event loop so that work still
// pending can go on.
constexpr int OdstepKlawiszy = 10;

// Shows only the address the program asked for, in the main frame.
class StronaProgramu final : public QWebEnginePage {
public:
    StronaProgramu(QWebEngineProfile* profil, QObject* rodzic)
        : QWebEnginePage(profil, rodzic)
    {
    }
    QUrl dozwolony;

protected:
    bool acceptNavigationRequest(const QUrl& adres, NavigationType typ, bool glowna) override
    {
        // load() arrives as a typed navigation, so a link to the very same address is still
        // refused for its type. Before the first Wczytaj, dozwolony is an empty address.
        return glowna && typ == NavigationTypeTyped && adres == dozwolony;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    // What the content's page would log (refused scripts and loads) is no message of the program's.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override
    {
    }
};

QString TekstZasobu(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

// Each script of the view is made here, so they share one world and see each other's globals, such
// as liczbaKlawiszy and Polaczono.
QWebEngineScript Skrypt(const char* nazwa, const QString& kod, QWebEngineScript::InjectionPoint kiedy)
{
    QWebEngineScript skrypt;
    skrypt.setName(QString::fromLatin1(nazwa));
    skrypt.setWorldId(Swiat);
    skrypt.setInjectionPoint(kiedy);
    skrypt.setRunsOnSubFrames(false);
    skrypt.setSourceCode(kod);
    return skrypt;
}

const char* const nazwaSkryptu = "skrypt programu";

} // namespace

MostkowanyWidok::MostkowanyWidok(QWidget* parent)
    : QWebEngineView(parent)
{
    // The profile belongs to the page, so it is released after the page.
    auto* profil = new QWebEngineProfile;
    auto* strona = new StronaProgramu(profil, this);
    profil->setParent(strona);
    ZabezpieczStrone(strona);
    // Off for the content's own world; the program's world runs all the same.
    strona->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    kanal = new QWebChannel(strona);
    strona->setWebChannel(kanal, Swiat);
    QWebEngineScriptCollection& skrypty = strona->scripts();
    // Injected at document creation, so the counter exists before the content can take keys. The
    // listener uses the capture phase: a handler further down that stops the event can't hide it
    // from the count.
    skrypty.insert(Skrypt("kanał",
        TekstZasobu(QStringLiteral(":/qtwebchannel/qwebchannel.js"))
            + QStringLiteral(
                "\nvar liczbaKlawiszy = 0;"
                "\ndocument.addEventListener('keyup', function () { liczbaKlawiszy++; }, true);"),
        QWebEngineScript::DocumentCreation));
    // After the program's script, which is inserted before this one.
    skrypty.insert(Skrypt("połączenie",
        QStringLiteral("new QWebChannel(qt.webChannelTransport, function (k) {"
                       " if (typeof Polaczono === 'function') Polaczono(k.objects); });"),
        QWebEngineScript::DocumentReady));
    setPage(strona);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void MostkowanyWidok::Zarejestruj(const QString& nazwa, QObject* obiekt)
{
    kanal->registerObject(nazwa, obiekt);
}

void MostkowanyWidok::UstawSkrypt(const QString& skrypt)
{
    QWebEngineScriptCollection& skrypty = page()->scripts();
    for (const QWebEngineScript& s : skrypty.find(QString::fromLatin1(nazwaSkryptu)))
        skrypty.remove(s);
    // Both scripts run at DocumentReady, in the order of insertion. The connecting one is taken
    // out and put back last, so that Polaczono is already defined when it tests for it.
    const QList<QWebEngineScript> polaczenie = skrypty.find(QStringLiteral("połączenie"));
    for (const QWebEngineScript& s : polaczenie)
        skrypty.remove(s);
    skrypty.insert(Skrypt(nazwaSkryptu, skrypt, QWebEngineScript::DocumentReady));
    skrypty.insert(polaczenie);
}

void MostkowanyWidok::Wczytaj(const QUrl& adres)
{
    // Set before load(), whose navigation request is compared with it. The cast relies on the page
    // still being the one the constructor set.
    static_cast<StronaProgramu*>(page())->dozwolony = adres;
    // The new document counts its keys from nought.
    wyslaneKlawisze = 0;
    load(adres);
}

bool MostkowanyWidok::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // A held key sends repeated releases marked as auto-repeat, while the page gets one keyup at
    // the end; counting the repeats would leave the page's count behind. The event is passed on,
    // not consumed.
    if (zdarzenie->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(zdarzenie)->isAutoRepeat())
        ++wyslaneKlawisze;
    return QWebEngineView::eventFilter(obiekt, zdarzenie);
}

bool MostkowanyWidok::event(QEvent* zdarzenie)
{
    // The engine's own widget takes the keys; it comes and goes with the page's renderer.
    if (zdarzenie->type() == QEvent::ChildPolished && focusProxy() && focusProxy() != odbiorcaKlawiszy) {
        odbiorcaKlawiszy = focusProxy();
        odbiorcaKlawiszy->installEventFilter(this);
    }
    return QWebEngineView::event(zdarzenie);
}

void MostkowanyWidok::CzekajNaKlawisze()
{
    QElapsedTimer czas;
    czas.start();
    // A document without the counter passes at once instead of using up the limit. With 3 releases
    // sent and 2 seen the answer is false, and the loop asks again after a pause. An unanswered
    // question also counts as false; when the time is up the caller goes on regardless.
    const QString warunek = QStringLiteral("typeof liczbaKlawiszy === 'undefined' || liczbaKlawiszy >= %1")
                                .arg(wyslaneKlawisze);
    while (!Odpowiedz(warunek, LimitKlawiszy).toBool() && czas.elapsed() < LimitKlawiszy) {
        QEventLoop petla;
        QTimer::singleShot(OdstepKlawiszy, &petla, &QEventLoop::quit);
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void MostkowanyWidok::Wykonaj(const QString& kod, std::function<void(const QVariant&)> wynik)
{
    if (!wynik) {
        page()->runJavaScript(kod, Swiat);
        return;
    }
    QPointer<MostkowanyWidok> widok(this);
    page()->runJavaScript(kod, Swiat, [widok, wynik = std::move(wynik)](const QVariant& v) {
        if (widok)
            wynik(v);
    });
}

// limitMs covers the code alone; the wait for the keys comes on top of it.
QVariant MostkowanyWidok::WykonajIZaczekaj(const QString& kod, int limitMs)
{
    CzekajNaKlawisze();
    return Odpowiedz(kod, limitMs);
}

QVariant MostkowanyWidok::Odpowiedz(const QString& kod, int limitMs)
{
    struct Odpowiedz {
        QVariant wartosc;
        bool jest = false;
        QEventLoop* petla = nullptr;
    };
    // The answer may come after the wait gave up, or never.
    auto odpowiedz = std::make_shared<Odpowiedz>();
    QEventLoop petla;
    odpowiedz->petla = &petla;
    page()->runJavaScript(kod, Swiat, [odpowiedz](const QVariant& v) {
        odpowiedz->wartosc = v;
        odpowiedz->jest = true;
        if (odpowiedz->petla)
            odpowiedz->petla->quit();
    });
    // If the answer is already here, its quit() came before exec() and would have no effect: the
    // loop would then run for the whole limit.
    if (!odpowiedz->jest) {
        QTimer::singleShot(limitMs, &petla, &QEventLoop::quit);
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The loop dies with this call, so a late callback must find no pointer to it.
    odpowiedz->petla = nullptr;
    return odpowiedz->jest ? odpowiedz->wartosc : QVariant();
}

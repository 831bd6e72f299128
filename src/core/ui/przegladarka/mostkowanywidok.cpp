#include "core/ui/przegladarka/mostkowanywidok.h"

#include "core/ui/wydruk/bezpiecznywidok.h"

#include <QEventLoop>
#include <QFile>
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
    QWebEngineSettings* s = strona->settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Off for the content's own world; the program's world runs all the same.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    kanal = new QWebChannel(strona);
    strona->setWebChannel(kanal, Swiat);
    QWebEngineScriptCollection& skrypty = strona->scripts();
    skrypty.insert(Skrypt("kanał", TekstZasobu(QStringLiteral(":/qtwebchannel/qwebchannel.js")),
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
    const QList<QWebEngineScript> polaczenie = skrypty.find(QStringLiteral("połączenie"));
    for (const QWebEngineScript& s : polaczenie)
        skrypty.remove(s);
    skrypty.insert(Skrypt(nazwaSkryptu, skrypt, QWebEngineScript::DocumentReady));
    skrypty.insert(polaczenie);
}

void MostkowanyWidok::Wczytaj(const QUrl& adres)
{
    static_cast<StronaProgramu*>(page())->dozwolony = adres;
    load(adres);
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

QVariant MostkowanyWidok::WykonajIZaczekaj(const QString& kod, int limitMs)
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
    if (!odpowiedz->jest) {
        QTimer::singleShot(limitMs, &petla, &QEventLoop::quit);
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    }
    odpowiedz->petla = nullptr;
    return odpowiedz->jest ? odpowiedz->wartosc : QVariant();
}

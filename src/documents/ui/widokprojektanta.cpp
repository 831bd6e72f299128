/*
 * Hosts the designer's web page in a widget and makes its asynchronous calls look synchronous. The
 * page script is handed to the view in the constructor, before a file is loaded; after that the
 * state and scrolling go through Wykonaj, which waits a limited time for the answer. Callers
 * therefore have to reckon with a failed load or an empty state.
 */
#include "documents/ui/widokprojektanta.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

namespace {

// The page answers within a moment on the same machine; a page that hangs
// must not hold the designer for ever.
constexpr int CzasOdpowiedziMs = 10000;

QString SkryptStrony()
{
    QFile plik(u":/projektant/stronaprojektanta.js"_s);
    // A resource that cannot be opened gives an empty script, not an error.
    return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

} // namespace

WidokProjektanta::WidokProjektanta(QWidget* parent)
    : QWidget(parent)
    , widok(new MostkowanyWidok(this))
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(widok);
    setFocusProxy(widok);
    widok->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widok, &QWidget::customContextMenuRequested, this, &WidokProjektanta::MenuKontekstowe);
    widok->UstawSkrypt(SkryptStrony());
}

bool WidokProjektanta::Wczytaj(const QString& plik)
{
    QEventLoop petla;
    bool wynik = false;
    const auto polaczenie = connect(widok, &QWebEngineView::loadFinished, &petla, [&](bool ok) {
        wynik = ok;
        petla.quit();
    });
    // Loading gets three times the answer limit, 30 seconds; on timeout `wynik` is still false.
    // The timer is tied to `petla`, so it cannot fire after the loop is gone.
    QTimer::singleShot(CzasOdpowiedziMs * 3, &petla, &QEventLoop::quit);
    widok->Wczytaj(QUrl::fromLocalFile(plik));
    // User input is held back while waiting, so a click cannot start another action in the middle
    // of a load.
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(polaczenie);
    return wynik;
}

QVariant WidokProjektanta::Wykonaj(const QString& skrypt)
{
    return widok->WykonajIZaczekaj(skrypt, CzasOdpowiedziMs);
}

std::optional<StanStronyProjektanta> WidokProjektanta::Stan()
{
    const QVariant odpowiedz = Wykonaj(u"window.projektant ? window.projektant.stan() : null"_s);
    // A page without window.projektant answers null, which is not a string and so ends here.
    if (odpowiedz.typeId() != QMetaType::QString)
        return std::nullopt;
    const QJsonDocument json = QJsonDocument::fromJson(odpowiedz.toString().toUtf8());
    if (!json.isArray())
        return std::nullopt;
    return StanStronyZJson(json.array());
}

QPoint WidokProjektanta::Przewiniecie() const { return page()->scrollPosition().toPoint(); }

void WidokProjektanta::Przewin(const QPoint& pozycja)
{
    Wykonaj(u"window.scrollTo(%1, %2)"_s.arg(pozycja.x()).arg(pozycja.y()));
}

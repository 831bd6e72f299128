/*
 * Hosts the designer's page in a bridged web view and turns calls on it into script expressions
 * for the page script. Wczytaj puts a file into the view and waits for the load; after that Stan,
 * Zaznaczone, Blok and UstawBlok ask the script by way of Wykonaj, which waits for the value
 * within a time limit. State and block come back as JSON text, so an answer of another type counts
 * as no answer. The expressions test for window.projektant first, so a page without the script
 * yields null or an empty list instead of a script error.
 */
#include "documents/ui/projektant/widokprojektanta.h"

#include "core/wspolne/liczby.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
    // A resource that does not open gives an empty text, with no message.
    return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

// The arguments of a call into the page script, as JSON: whatever the
// texts hold, they stay values.
QString Argumenty(const QJsonArray& argumenty)
{
    const QString json = QString::fromUtf8(QJsonDocument(argumenty).toJson(QJsonDocument::Compact));
    // Drops the outer brackets: the array ["a1",{"x":1}] becomes "a1",{"x":1}, ready to stand
    // between the parentheses of a call.
    return json.mid(1, json.size() - 2);
}

QString WywolanieSkryptu(const QString& funkcja, const QJsonArray& argumenty)
{
    // Both places are filled by one call of arg, so a %1 or %2 inside an argument's text is not
    // replaced in its turn.
    return u"window.projektant ? window.projektant.%1(%2) : null"_s.arg(funkcja, Argumenty(argumenty));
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
    // Queued: the engine asks for the menu in the middle of the right press,
    // and the page cannot answer any question about it before that returns.
    connect(widok, &QWidget::customContextMenuRequested, this, &WidokProjektanta::MenuKontekstowe,
        Qt::QueuedConnection);
    widok->UstawSkrypt(SkryptStrony());
}

bool WidokProjektanta::Wczytaj(const QString& plik)
{
    QEventLoop petla;
    bool wynik = false;
    // Connected before the load starts, so its end cannot be missed.
    const auto polaczenie = connect(widok, &QWebEngineView::loadFinished, &petla, [&](bool ok) {
        wynik = ok;
        petla.quit();
    });
    // Thirty seconds (10000 ms * 3), after which wynik is still false. The timer is tied to the
    // loop and dies with it when the page loads sooner.
    QTimer::singleShot(CzasOdpowiedziMs * 3, &petla, &QEventLoop::quit);
    widok->Wczytaj(QUrl::fromLocalFile(plik));
    // The loop leaves user input out, so no click or key can start another action on a page half
    // loaded.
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
    // The null of the guard and a missing value both end here.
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

QStringList WidokProjektanta::Zaznaczone()
{
    // A missing answer converts to an empty list, the same as no selection.
    return Wykonaj(u"window.projektant ? window.projektant.zaznaczone() : []"_s).toStringList();
}

std::optional<BlokPola> WidokProjektanta::Blok(const QString& id, const PoleStronyProjektanta& styl)
{
    const QVariant odpowiedz = Wykonaj(WywolanieSkryptu(u"blok"_s, { id }));
    if (odpowiedz.typeId() != QMetaType::QString)
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(odpowiedz.toString().toUtf8()).object();
    // The page supplies three values here; the style is the one the caller passed in.
    return BlokPola { styl, json.value("marginTop"_L1).toString(), json.value("clip"_L1).toString(),
        json.value("he"_L1).toString() };
}

void WidokProjektanta::UstawBlok(const QString& id, const BlokPola& blok)
{
    const PoleStronyProjektanta& s = blok.styl;
    const QJsonObject styl { { "fontFamily"_L1, s.rodzina }, { "fontSize"_L1, s.rozmiar },
        { "letterSpacing"_L1, s.odstepLiter }, { "fontWeight"_L1, s.grubosc }, { "fontStyle"_L1, s.kroj },
        { "textDecoration"_L1, s.dekoracja }, { "textIndent"_L1, s.wciecie },
        { "lineHeight"_L1, s.interlinia }, { "marginTop"_L1, blok.marginesGorny }, { "top"_L1, s.gora },
        { "height"_L1, s.wysokosc }, { "clip"_L1, blok.przyciecie } };
    // The top goes out twice, as the style's top and, through ObetnijOdMm, as the attribute wy, so
    // both come from one value.
    const QJsonObject atrybuty { { "wy"_L1, ObetnijOdMm(s.gora) }, { "he"_L1, blok.wysokoscZaznaczenia } };
    Wykonaj(WywolanieSkryptu(u"ustaw"_s, { id, styl, atrybuty }));
}

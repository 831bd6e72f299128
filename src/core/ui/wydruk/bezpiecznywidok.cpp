#include "core/ui/wydruk/bezpiecznywidok.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

class BlokadaSieci final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& zadanie) override
    {
        if (!AdresDozwolony(zadanie.requestUrl()))
            zadanie.block(true);
    }
};

// The view shows the page the program loads and nothing else: a link, a
// form, a refresh or a redirect in a document's text never takes it to
// another file, nor does a frame bring one in.
class ZamknietaStrona final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl&, NavigationType rodzaj, bool glownaRamka) override
    {
        return glownaRamka && rodzaj == NavigationTypeTyped;
    }
};

bool AdresDozwolony(const QUrl& adres)
{
    const QString schemat = adres.scheme().toLower();
    return schemat == QLatin1String("file") || schemat == QLatin1String("data")
        || schemat == QLatin1String("qrc");
}

void ZabezpieczStrone(QWebEnginePage* strona)
{
    strona->setUrlRequestInterceptor(new BlokadaSieci(strona));
    QWebEngineSettings* s = strona->settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
}

BezpiecznyWidok::BezpiecznyWidok(QWidget* parent)
    : QWebEngineView(parent)
{
    // The profile belongs to the page, so it is released after the page.
    auto* profil = new QWebEngineProfile;
    auto* strona = new ZamknietaStrona(profil, this);
    profil->setParent(strona);
    ZabezpieczStrone(strona);
    strona->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    setPage(strona);
    setContextMenuPolicy(Qt::NoContextMenu);
}

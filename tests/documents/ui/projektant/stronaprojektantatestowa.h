#pragma once
// Input for the designer's page in a test. The events are dispatched from
// a world of their own, neither the page's nor its script's, as the browser
// delivers the user's, and each is handled before the next call returns.

#include "documents/ui/projektant/widokprojektanta.h"

#include <QString>
#include <QWebEnginePage>
#include <QWebEngineScript>

inline QString PoleStrony(const QString& id)
{
    return QStringLiteral("document.getElementById('%1')").arg(id);
}

inline void ZdarzenieStrony(WidokProjektanta& widok, const QString& cel, const QString& rodzaj,
    const QString& opcje = QStringLiteral("{}"))
{
    const QString skrypt = QStringLiteral(R"((function () {
            const opcje = Object.assign({ bubbles: true, cancelable: true, view: window }, %3);
            const e = "%2".startsWith("key") ? new KeyboardEvent("%2", opcje) : new MouseEvent("%2", opcje);
            %1.dispatchEvent(e);
        })())")
                               .arg(cel, rodzaj, opcje);
    widok.page()->runJavaScript(skrypt, QWebEngineScript::UserWorld);
    widok.Wykonaj(QStringLiteral("0"));
}

inline void KlikPola(WidokProjektanta& widok, const QString& id, const QString& opcje = QStringLiteral("{}"))
{
    for (const char* rodzaj : { "mousedown", "mouseup", "click" })
        ZdarzenieStrony(widok, PoleStrony(id), QString::fromLatin1(rodzaj), opcje);
}

// The key by its code, modifiers as ", ctrlKey: true".
inline void KlawiszPola(WidokProjektanta& widok, const QString& id, int kod, const QString& modyfikatory = {})
{
    ZdarzenieStrony(widok, PoleStrony(id), QStringLiteral("keydown"),
        QStringLiteral("{ keyCode: %1 %2 }").arg(kod).arg(modyfikatory));
}

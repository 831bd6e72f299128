/*
 * Turns a help topic into a page on disk and hands it, or a web address, to whatever opens pages.
 * PokazPomoc asks StronaPomocy for a page in the current help folder, reports an empty answer as
 * missing help, and otherwise passes the page to Otworz, which OtworzStroneInternetowa uses as
 * well. The folder and the opener are process-wide settings that the two Ustaw functions replace,
 * and an empty value of either brings its default back.
 */
#include "core/ui/okno/pomoc.h"

#include "core/wspolne/komunikaty.h"
#include "core/wspolne/teksty.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString& KatalogPomocy()
{
    static QString katalog;
    return katalog;
}

std::function<bool(const QUrl&)>& Otwieranie()
{
    static std::function<bool(const QUrl&)> otworz;
    return otworz;
}

QString BiezacyKatalog()
{
    if (!KatalogPomocy().isEmpty())
        return KatalogPomocy();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pomoc/");
}

// The topic's path inside the folder, or empty when it would leave it. No
// folder contains nothing: an empty one would let any absolute topic in.
QString SciezkaTematu(const QString& katalog, QString temat)
{
    if (katalog.isEmpty())
        return QString();
    if (temat.startsWith(QLatin1String("::")))
        temat.remove(0, 2);
    // The cleaning comes before the containment test: it folds "..", so "::/../x.htm" is judged by
    // where it leads. It also folds the doubled slashes left when "pomoc/", the added "/" and
    // "/a.htm" meet.
    const QString sciezka = QDir::cleanPath(katalog + QLatin1Char('/') + temat);
    return SciezkaWKatalogu(sciezka, katalog) ? sciezka : QString();
}

bool JestPlikiem(const QString& sciezka) { return !sciezka.isEmpty() && QFileInfo(sciezka).isFile(); }

bool Otworz(const QUrl& adres)
{
    return Otwieranie() ? Otwieranie()(adres) : QDesktopServices::openUrl(adres);
}

// Where the page lies, so that it can be opened by hand.
QString BrakPrzegladarkiPomocy(const QString& strona)
{
    return QStringLiteral("Nie można otworzyć pomocy programu.\r\n"
                          "Żadna przeglądarka internetowa nie otworzyła strony:\r\n")
        + QDir::toNativeSeparators(strona)
        + QStringLiteral("\r\nStronę można otworzyć w przeglądarce samodzielnie.");
}

} // namespace

QString StronaPomocy(const QString& katalog, const QString& temat)
{
    if (!temat.isEmpty()) {
        const QString strona = SciezkaTematu(katalog, temat);
        // An empty path means that the topic leaves the folder, which ends the search here; a
        // topic that merely has no page goes on to the start page below.
        if (strona.isEmpty())
            return QString();
        if (JestPlikiem(strona))
            return strona;
    }
    const QString start = SciezkaTematu(katalog, QStringLiteral("index.html"));
    return JestPlikiem(start) ? start : QString();
}

void PokazPomoc(const QString& temat)
{
    const QString strona = StronaPomocy(BiezacyKatalog(), temat);
    if (strona.isEmpty()) {
        PokazInformacje(QStringLiteral("Pomoc programu nie jest zainstalowana."));
        return;
    }
    if (!Otworz(QUrl::fromLocalFile(strona)))
        PokazBlad(BrakPrzegladarkiPomocy(strona));
}

bool OtworzStroneInternetowa(const QString& adres)
{
    const QUrl url(adres, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    if (Otworz(url))
        return true;
    PokazBlad(QStringLiteral("Nie można otworzyć strony internetowej: brak przeglądarki."));
    return false;
}

void UstawKatalogPomocy(const QString& katalog) { KatalogPomocy() = katalog; }

void UstawOtwieraniePomocy(std::function<bool(const QUrl&)> otworz) { Otwieranie() = std::move(otworz); }

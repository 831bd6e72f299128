/*
 * Finds the schema files of a folder, sorted by name, and reads a schema's description for
 * display, with its dates put into words.
 */
#include "core/program/wyborschematu.h"

#include "core/wspolne/daty.h"
#include "core/wspolne/sortowanie.h"
#include "core/wspolne/teksty.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

QString DataSlowna(const XmlWezel& wezel)
{
    const QDate data = DataInfo(wezel.Tekst());
    return data.isValid() ? DataSlownie(data) : QString();
}

} // namespace

QStringList PlikiSchematow(const QString& katalog)
{
    if (katalog.isEmpty())
        return {};
    // QDir matches name filters without regard to letter case.
    const QFileInfoList pliki = QDir(katalog).entryInfoList(
        { QStringLiteral("*.schemat2") }, QDir::Files | QDir::Readable | QDir::Hidden, QDir::NoSort);
    QStringList sciezki;
    QStringList nazwy;
    for (const QFileInfo& plik : pliki) {
        sciezki << plik.absoluteFilePath();
        nazwy << plik.completeBaseName();
    }
    // The sort works on indexes, and each swap moves both lists, so that a name stays beside its
    // path. An empty folder gives the bounds 0 and -1.
    SortujSzybko(
        0, int(nazwy.size()) - 1,
        [&nazwy](int a, int b) { return PorownajTekstyBezWielkosciLiter(nazwy.at(a), nazwy.at(b)); },
        [&](int a, int b) {
            nazwy.swapItemsAt(a, b);
            sciezki.swapItemsAt(a, b);
        });
    return sciezki;
}

// Only the last extension goes: "a.b.schemat2" gives "a.b".
QString NazwaBezRozszerzenia(const QString& sciezka) { return QFileInfo(sciezka).completeBaseName(); }

QString KatalogPliku(const QString& sciezka)
{
    if (sciezka.isEmpty())
        return {};
    // A bare file name gives "./"; a file in the root gives "/", with no second slash added.
    QString katalog = QFileInfo(sciezka).path();
    if (!katalog.endsWith(QLatin1Char('/')))
        katalog += QLatin1Char('/');
    return katalog;
}

OpisSchematu OpisZInfo(const XmlDokument& schemat)
{
    // The fields are found by position, not by element name, so their order in the schema file
    // matters.
    const XmlWezel info = schemat.Korzen().Dziecko(0);
    OpisSchematu opis;
    opis.Autorzy = ZamienLfNaCrLf(info.Dziecko(1).Tekst());
    opis.Utworzono = DataSlowna(info.Dziecko(2));
    opis.Zmodyfikowano = DataSlowna(info.Dziecko(3));
    opis.Opis = ZamienLfNaCrLf(info.Dziecko(4).Tekst());
    return opis;
}

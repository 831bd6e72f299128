/*
 * Finds the template files of a folder, reads their descriptive attributes and orders them for a
 * list. WierszeSzablonow makes the rows with the help of CzytajAtrybutySzablonu, and
 * SortujSzablony sorts them by the column and direction kept in PorzadekSzablonow. OpisSzablonu
 * and TypRaportuDokumentu work from a single path. A file that can't be read as a template isn't
 * an error here: it keeps its name and lacks only the attributes.
 */
#include "documents/szablony/listaszablonow.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/wspolne/sortowanie.h"
#include "core/xml/dtd.h"
#include "core/xml/xml.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString Rozszerzenie = QStringLiteral(".szablon");

// type, numpages, width and height come before the descriptive five.
constexpr int LiczbaAtrybutowDokumentu = 9;

// Cuts eight characters without looking at them, so the name must end with the extension.
QString BezRozszerzenia(const QString& nazwaPliku) { return nazwaPliku.chopped(Rozszerzenie.size()); }

} // namespace

QString KatalogSzablonow(bool swiadectwa)
{
    // The folder name is appended directly, so the common folder must end with "/".
    return Program().KatalogWspolny
        + (swiadectwa ? QStringLiteral("Szablony/") : QStringLiteral("SzablonyA/"));
}

std::optional<AtrybutySzablonu> CzytajAtrybutySzablonu(const QString& sciezka)
{
    XmlDokument szablon;
    // The check against the DTD runs only on a container that was loaded.
    if (!WczytajKontenerSzablonu(szablon, sciezka) || !SprawdzDtd(szablon, RodzajSzablonu::Szablon, true))
        return std::nullopt;
    const XmlWezel dokument = szablon.Korzen().PierwszeDziecko();
    if (dokument.LiczbaAtrybutow() != LiczbaAtrybutowDokumentu)
        return std::nullopt;
    AtrybutySzablonu atrybuty;
    // Index 0 reads "p1" and index 4 reads "p5".
    for (int i = 0; i < LiczbaAtrybutowSzablonu; ++i)
        atrybuty.at(i) = dokument.Atrybut(u'p' + QString::number(i + 1));
    return atrybuty;
}

QString NazwaSzablonu(const QString& sciezka)
{
    const QFileInfo plik(sciezka);
    // `isFile` also turns away a folder of that name.
    return !sciezka.isEmpty() && plik.isFile() ? BezRozszerzenia(plik.fileName()) : QString();
}

QString OpisSzablonu(const QString& sciezka)
{
    if (sciezka.isEmpty())
        return {};
    const QString nazwa = NazwaSzablonu(sciezka);
    const std::optional<AtrybutySzablonu> a = CzytajAtrybutySzablonu(sciezka);
    if (!a)
        return nazwa;
    return nazwa + QStringLiteral(" (system szkół: ") + a->at(0) + QStringLiteral(", typ szkoły: ") + a->at(1)
        + QStringLiteral(", ") + a->at(2) + QStringLiteral(", ") + a->at(3) + QStringLiteral(", ") + a->at(4)
        + u')';
}

QList<WierszSzablonu> WierszeSzablonow(const QString& katalog, const std::function<void(int)>& postep)
{
    const QDir folder(katalog);
    const QStringList pliki = folder.entryList({ u'*' + Rozszerzenie }, QDir::Files | QDir::Readable);
    QList<WierszSzablonu> wiersze;
    for (int i = 0; i < pliki.size(); ++i) {
        // Counts the files already done: three files report 0, 33 and 66, never 100. In an empty
        // folder the loop doesn't run, so nothing is divided by zero.
        if (postep)
            postep(i * 100 / int(pliki.size()));
        const QString& plik = pliki.at(i);
        // An unreadable file still gets its row, with five empty attributes.
        wiersze.append({ BezRozszerzenia(plik),
            CzytajAtrybutySzablonu(folder.filePath(plik)).value_or(AtrybutySzablonu {}) });
    }
    return wiersze;
}

void PorzadekSzablonow::Wybierz(int nowa)
{
    if (nowa == kolumna)
        rosnaco = !rosnaco;
    kolumna = nowa;
}

int PorownajSzablony(const WierszSzablonu& a, const WierszSzablonu& b, const PorzadekSzablonow& porzadek)
{
    const auto tekst = [&](const WierszSzablonu& w) {
        // Column 1 is index 0 of the attributes, so `kolumna` must lie between 0 and 5.
        return porzadek.kolumna == KolumnaSymbolu ? w.symbol : w.atrybuty.at(porzadek.kolumna - 1);
    };
    int wynik = PorownajTeksty(tekst(a), tekst(b));
    if (wynik == 0 && porzadek.kolumna != KolumnaSymbolu)
        wynik = PorownajTeksty(a.symbol, b.symbol);
    // The sign turns after the tie has been settled, so the symbols run backwards too.
    return porzadek.rosnaco ? wynik : -wynik;
}

void SortujSzablony(QList<WierszSzablonu>& wiersze, const PorzadekSzablonow& porzadek)
{
    // Rows that compare as equal keep their earlier order. The test must stay a strict "less
    // than", as the sort requires.
    std::stable_sort(wiersze.begin(), wiersze.end(), [&](const WierszSzablonu& a, const WierszSzablonu& b) {
        return PorownajSzablony(a, b, porzadek) < 0;
    });
}

QString TypRaportuDokumentu(bool swiadectwo, const QString& sciezkaSzablonu, const QString& dataICzas)
{
    // The fields of a type string end at "|", so a file name holding one
    // must not move the date.
    const QString nazwa = QFileInfo(sciezkaSzablonu).completeBaseName().replace(u'|', u'_');
    // Only the last extension is cut: a sheet from "a|b.c.szablon" gives "5|a_b.c|", then the
    // moment and "|".
    return (swiadectwo ? QStringLiteral("4|") : QStringLiteral("5|")) + nazwa + u'|' + dataICzas + u'|';
}

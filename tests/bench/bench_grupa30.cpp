// How long the everyday work on a class of 30 pupils takes: saving the group
// file, opening it again (container, parse, validation, dictionary merge),
// expanding every phrase of the schema for every pupil and building one text
// printout page for the whole class. Prints the figures; asserts nothing.

#include "testsrodowisko.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/wydruk/stronahtml.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "core/xml/xml.h"
#include "group/grupa.h"
#include "group/rozwijanie.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int liczbaOsob = 30;
// Runs behind each printed figure; Sredni divides by it.
constexpr int powtorzen = 20;
constexpr int kopiiWyrazen = 20; // a real schema has a few hundred phrases

// Every level element's phrases repeated under fresh ids.
void PowielWyrazenia(XmlDokument& grupa)
{
    // MID holds the last ID used in the P and has to move on with the copies, or a later phrase
    // could get an ID already taken. With MID 3 and two phrases, the 38 copies get 4 to 41 and MID
    // ends at 41.
    for (XmlWezel p : grupa.Korzen().Wybierz(QStringLiteral("//P"))) {
        int mid = p.Atrybut(QStringLiteral("MID")).toInt();
        // Counting starts at 1 because the original is the first of the 20, so each phrase gains
        // 19 copies.
        for (const XmlWezel& wyr : p.Dzieci(QStringLiteral("WYR")))
            for (int i = 1; i < kopiiWyrazen; ++i)
                p.DodajDziecko(wyr.Klonuj()).UstawAtrybut(QStringLiteral("ID"), QString::number(++mid));
        p.UstawAtrybut(QStringLiteral("MID"), QString::number(mid));
    }
}

// The group fixture grown to 30 pupils, each carried into every branch.
XmlDokument KlasaTrzydziestu()
{
    XmlDokument grupa;
    if (!grupa.WczytajPlik(DaneTestowe(QStringLiteral("grupa.xml"))))
        qFatal("no group fixture");
    PowielWyrazenia(grupa);
    XmlWezel osoby = WezelOsob(grupa);
    // Added pupils are clones of the first one and differ from it only in ID and NR, so they share
    // its dictionary entries.
    const XmlWezel wzor = osoby.Dziecko(0);
    // New IDs follow on from the number of pupils present, which relies on the fixture numbering
    // them from 1 without gaps. Four pupils would be followed by 5 to 30; with 30 or more none is
    // added.
    for (int id = osoby.LiczbaDzieci() + 1; id <= liczbaOsob; ++id) {
        XmlWezel nowa = osoby.DodajDziecko(wzor.Klonuj());
        nowa.UstawAtrybut(QStringLiteral("ID"), QString::number(id));
        nowa.UstawAtrybut(QStringLiteral("NR"), QString::number(id));
        osoby.UstawAtrybut(QStringLiteral("MID"), QString::number(id));
        DodajOsobeDoGalezi(grupa, QString::number(id));
    }
    return grupa;
}

// Mean wall time of one run in milliseconds, the first run included: 60,000,000 ns over 20 runs is
// 60 ms in all, so 3 ms.
template <typename F> double Sredni(F&& praca)
{
    QElapsedTimer zegar;
    zegar.start();
    for (int i = 0; i < powtorzen; ++i)
        praca();
    return double(zegar.nsecsElapsed()) / 1e6 / powtorzen;
}

} // namespace

// The stages feed one another and must keep their order: the saved file is what gets opened, the
// opened document supplies the phrases and pupils to expand, and the expanded text fills the page.
int main(int argc, char* argv[])
{
    PrzygotujSrodowiskoTestu();
    QApplication app(argc, argv);
    PrzygotujFolderyTestu();
    KomunikatyTestowe komunikaty;
    UtworzPrototypyWezlow();
    WczytajSlowniki(Program().KatalogUzytkownika);

    XmlDokument grupa = KlasaTrzydziestu();
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("klasa.grupa2"));

    const double zapis = Sredni([&] { ZapiszDokument(grupa, plik); });

    // Kept outside the timed work because the document left by the last run is used by the
    // expansion below.
    XmlDokument wczytana;
    const double odczyt = Sredni([&] {
        bool przekonwertowany = false;
        if (!WczytajGrupe(plik, wczytana, przekonwertowany))
            qFatal("the saved group does not load");
        ScalSlowniki(wczytana);
    });

    const QList<XmlWezel> wyrazenia = wczytana.Korzen().Wybierz(QStringLiteral("//WYR"));
    KontekstRozwijania kontekst;
    kontekst.osoby = WezelOsob(wczytana);
    kontekst.oceniani = wczytana.Korzen().WybierzJeden(QStringLiteral("//OCENIANI"));
    kontekst.formaOkreslenia = 0;
    QString tekstKlasy;
    const double rozwiniecie = Sredni([&] {
        // Emptied at the start of each run, so the page stage gets the text of one class and not
        // of 20.
        tekstKlasy.clear();
        for (int osoba = 0; osoba < liczbaOsob; ++osoba) {
            const int wpis = kontekst.osoby.Dziecko(osoba).Atrybut(QStringLiteral("I1")).toInt();
            // One flag serves all the phrases of a pupil in turn and starts afresh for the next,
            // so nothing carries over between pupils.
            bool pominiecie = false;
            for (const XmlWezel& w : wyrazenia)
                tekstKlasy += RozwinWyrazenie(kontekst, w.Tekst(), pominiecie, osoba, wpis, false);
            tekstKlasy += QStringLiteral("\r\n");
        }
    });

    const double strona = Sredni([&] {
        NaglowekStrony naglowek { QStringLiteral("Tervina Stelvar"), QString(), QStringLiteral("Arial"), 10,
            true };
        StronaTekstu(naglowek, tekstKlasy);
    });

    std::printf("class of %d pupils, %lld phrases, file of %lld bytes; mean of %d runs:\n", liczbaOsob,
        static_cast<long long>(wyrazenia.size()), static_cast<long long>(QFileInfo(plik).size()), powtorzen);
    std::printf("  save group file          %8.2f ms\n", zapis);
    std::printf("  open group file          %8.2f ms\n", odczyt);
    std::printf("  expand every phrase      %8.2f ms\n", rozwiniecie);
    std::printf("  build the printout page  %8.2f ms\n", strona);
    return 0;
}

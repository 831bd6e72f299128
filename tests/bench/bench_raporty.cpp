// How long making a text report takes for a class of 30: every kind, about
// and addressed to the pupils, with everything in it, over a schema of some
// forty branches (the test group's two first-level branches repeated, each
// copy with the pupils' choices of the original). Building a report walks
// the whole tree once per pupil and expands every chosen template; it
// should stay well under a second. Prints the figures; asserts nothing.

#include "../documents/klasatestowa.h"
#include "najlepszyczas.h"
#include "oknatestowe.h"

#include "core/xml/dokument.h"
#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/otwartyraport.h"

#include <cstdio>

namespace {

constexpr int liczbaOsob = 30;
constexpr int kopii = 9; // copies of each first-level branch
constexpr int powtorzen = 20;

void PowielGalezie(KlasaTestowa& g)
{
    XmlWezel lista = WezelGL(g.szkola);
    const QList<XmlWezel> wzory = WezlyGL(g.szkola);
    for (int i = 0; i < kopii; ++i)
        for (const XmlWezel& wzor : wzory)
            lista.DodajDziecko(wzor.Klonuj()).UstawAtrybut(QStringLiteral("ID"), NoweId(lista));
}

// Milliseconds of the best run.
template <typename F> double Najlepszy(F&& praca) { return double(NajlepszyCzas(powtorzen, praca)) / 1e6; }

} // namespace

int main(int argc, char* argv[])
{
    PrzygotujSrodowiskoTestu();
    QApplication app(argc, argv);
    PrzygotujFolderyTestu();
    KomunikatyTestowe komunikaty;

    KlasaTestowa g(liczbaOsob);
    PowielGalezie(g);
    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    const int galezi = int(g.stan.WezelKorzenia.Wybierz(QStringLiteral(".//G")).size()) + 1;
    std::printf(
        "%d pupils, %d branches; milliseconds of the best of %d runs\n", liczbaOsob, galezi, powtorzen);
    std::printf("%-14s %12s %12s %12s\n", "type", "new report", "made again", "text chars");
    double najwolniej = 0;
    for (const char* poczatek : { "1OTTTT", "1DTTTT", "2OTTTT", "2DTTTT", "3OTTTT", "3DTTTT" }) {
        const QString typ = QString::fromLatin1(poczatek) + QStringLiteral("|1||2009-01-20 10:00:00|");
        const double nowy = Najlepszy([&] {
            if (!NowyRaportTekstowy(g.stan, kontekst, typ))
                qFatal("no report made");
            // Only the last one is kept, so every run starts alike.
            RekordOtwartegoRaportu(g.stan).Usun();
            ZamknijRaport(g.stan);
        });
        NowyRaportTekstowy(g.stan, kontekst, typ);
        const double odNowa
            = Najlepszy([&] { SporzadzRaportOdNowa(g.stan, kontekst, QDateTime::currentDateTime()); });
        const qsizetype znakow = TekstOsobyRaportu(g.stan, 0).Tekst().size();
        std::printf("%-14s %12.2f %12.2f %12lld\n", poczatek, nowy, odNowa, static_cast<long long>(znakow));
        najwolniej = qMax(najwolniej, qMax(nowy, odNowa));
    }
    std::printf("slowest report of the class: %.2f ms\n", najwolniej);
    return 0;
}

/*
 * Builds a schema document from its content table. ZbudujSchemat makes the prototypes and a new
 * schema, adds the scales and collects their ids, then adds the levels, the designations and the
 * words, and last the branch tree, whose scale numbers are turned into those ids. The document is
 * passed by reference through the helpers, each adding its part, and is finished by
 * PrzygotujZapisSchematu.
 */
#include "budowaprzykladow.h"

#include "core/slowniki/odmiany.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/dodatkischematu.h"
#include "schema/schemat.h"
#include "schema/skalaocen.h"
#include "schema/wyrazenia.h"

namespace {

QString Tekst(const char* utf8) { return QString::fromUtf8(utf8); }

void WpiszInformacje(XmlDokument& schemat, const TrescSchematu& tresc)
{
    const XmlWezel info = WezelInfo(schemat);
    info.Dziecko(QStringLiteral("AUTORZY")).UstawTekst(Tekst(tresc.autorzy));
    info.Dziecko(QStringLiteral("KOMENTARZ")).UstawTekst(Tekst(tresc.opis));
    WezelKorzenia(schemat).UstawAtrybut(QStringLiteral("NAZWA"), Tekst(tresc.nazwaKorzenia));
}

// The scales after the first, which a new schema already has; their ids in
// table order, the first one's included.
QStringList DodajSkaleTresci(XmlDokument& schemat, const TrescSchematu& tresc)
{
    QStringList id { WezelSkale(schemat).Dziecko(0).Atrybut(QStringLiteral("ID")) };
    for (size_t i = 1; i < tresc.skale.size(); ++i) {
        const SkalaTresci& s = tresc.skale[i];
        DaneSkali dane;
        dane.nazwa = Tekst(s.nazwa);
        for (const char* stopien : s.stopnie)
            dane.nazwy << Tekst(stopien);
        // The bounds are laid out for the number of degrees, so the names have to be in dane
        // first.
        dane.gory = UlozGranice(dane.Liczba());
        dane.dyskw = 1; // the lowest degree disqualifies, as on the natural scale
        dane.minpoz = 2;
        dane.pdol = s.pdol;
        dane.pgora = s.pgora;
        XmlWezel so = KopiaPrototypu(schemat, Prototyp::SO);
        ZapiszSkale(so, dane);
        id << DodajSkale(schemat, so);
    }
    return id;
}

void WpiszOkreslenie(XmlDokument& schemat, bool meski, const char* const (&formy)[7])
{
    XmlWezel okreslenie = WezelListy(schemat).Dziecko(QStringLiteral("OCENIANI")).Dziecko(meski ? 0 : 1);
    for (int przypadek = 0; przypadek < 7; ++przypadek)
        okreslenie.UstawAtrybut(AtrybutyOkreslenia().at(przypadek), Tekst(formy[przypadek]));
}

void DodajSlowa(XmlDokument& schemat, const TrescSchematu& tresc)
{
    // slowa has four lists, so LiczbaRodzajowWyrazen must not exceed four; an empty list adds
    // nothing.
    for (int rodzaj = 0; rodzaj < LiczbaRodzajowWyrazen; ++rodzaj)
        for (const char* slowo : tresc.slowa[rodzaj])
            DodajWpis(schemat, ListaPomocnicza(schemat, rodzaj), Tekst(slowo));
}

// An assessing branch is given, at every level, the expectations of that
// level and its phrases; a summary branch keeps what the levels gave it.
void WpiszPoziomyGalezi(XmlDokument& schemat, const XmlWezel& galaz, const GalazTresci& tresc)
{
    if (!tresc.podgalezie.empty())
        return;
    for (XmlWezel p : WezlyPTY(galaz)) {
        // The level is found by its id, and its position picks the expectation; at() throws when a
        // branch has too few texts for the levels.
        const int poziom = IndeksWezlaWgId(WezelPunkty(schemat), p.Atrybut(QStringLiteral("ID")));
        p.UstawAtrybut(QStringLiteral("OST"), QStringLiteral("T:") + Tekst(tresc.oczekiwania.at(poziom)));
        // The same phrases are added at each level; only the expectation differs.
        for (const WyrazenieTresci& w : tresc.wyrazenia)
            DodajWyrazenie(schemat, p, { Tekst(w.szablon), Tekst(w.zalecenie), QString(), w.punkty });
    }
}

void DodajGalezie(
    XmlDokument& schemat, XmlWezel rodzic, const std::vector<GalazTresci>& galezie, const QStringList& idSkal)
{
    for (const GalazTresci& tresc : galezie) {
        // The table's scale number is a position in idSkal: 1 gives the id of the first scale
        // added after the built-in one.
        const KontekstSchematu kontekst { idSkal.at(tresc.skala), {} };
        XmlWezel galaz = DodajPodgalaz(schemat, rodzic, kontekst);
        galaz.UstawAtrybut(QStringLiteral("NAZWA"), Tekst(tresc.nazwa));
        DodajGalezie(schemat, galaz, tresc.podgalezie, idSkal);
        WpiszPoziomyGalezi(schemat, galaz, tresc);
    }
}

} // namespace

XmlDokument ZbudujSchemat(const TrescSchematu& tresc)
{
    // Has to come before KopiaPrototypu, which DodajSkaleTresci uses for each added scale.
    UtworzPrototypyWezlow();
    XmlDokument schemat = NowySchemat(tresc.data);
    WpiszInformacje(schemat, tresc);
    const QStringList idSkal = DodajSkaleTresci(schemat, tresc);
    // The levels come first, so every branch added later joins all of them.
    const KontekstSchematu kontekst { idSkal.first(), {} };
    for (const char* poziom : tresc.poziomy)
        DodajPoziom(schemat, Tekst(poziom), kontekst);
    WpiszOkreslenie(schemat, true, tresc.on);
    WpiszOkreslenie(schemat, false, tresc.ona);
    DodajSlowa(schemat, tresc);
    DodajGalezie(schemat, WezelKorzenia(schemat), tresc.galezie, idSkal);
    // Run last, on the full tree, and with the table's date instead of today's, so that repeated
    // runs do not differ by the day.
    PrzygotujZapisSchematu(schemat, tresc.data, QString(), QString());
    return schemat;
}

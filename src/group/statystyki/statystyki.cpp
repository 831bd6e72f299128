/*
 * Counts how the choices stored in the assessments spread over phrases and scale degrees. The
 * summary makes one pass over a single branch, tallying phrases and degrees against a shared
 * total, and turns the tallies into percentages at the end. The classification walks a subtree and
 * adds each pupil's points to text counters in one column per scale, creating a column when its
 * scale is first met. Scale numbers are handed out in that same order of meeting, so the numbering
 * object passed in changes during the walk. The icon functions draw those numbers.
 */
#include "group/statystyki/statystyki.h"

#include "controls/kolorysiatki.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/drzewo.h"
#include "group/ocenianie/wyniki.h"
#include "group/stangrupy.h"
#include "group/statystyki/profil.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

const QString Nie = QStringLiteral("N");

// The "|"-terminated items of a text; what follows the last "|" is none.
QStringList Pozycje(const QString& tekst)
{
    // Splitting yields at least one item, so there is always a last one to drop: "3|5|" gives 3
    // and 5, "3|5" gives only 3, and an empty text gives no items.
    QStringList pozycje = tekst.split(QLatin1Char('|'));
    pozycje.removeLast();
    return pozycje;
}

QString Zlacz(const QList<qint64>& liczby)
{
    QString tekst;
    for (qint64 n : liczby)
        tekst += QString::number(n) + QLatin1Char('|');
    return tekst;
}

XmlWezel PDlaPoziomu(const XmlWezel& galaz, const QString& poziom)
{
    return ZnajdzWezelWgId(WezelPTY(galaz), poziom);
}

bool Podsumowujacy(const XmlWezel& p) { return p.Atrybut(QStringLiteral("OST")) == Nie; }

QString Rozwin(const KontekstRozwijania& kontekst, const QString& szablon)
{
    bool pominiecie = false;
    return RozwinWyrazenieOgolne(kontekst, OknoRozwijania::Grupy, szablon, true, false, false, pominiecie);
}

// Cells 0 and 1 of a summary row.
void UstawUdzial(QStringList& wiersz, qint64 liczba, qint64 razem)
{
    // Nothing was chosen, so both cells stay empty and the division by the total is never reached.
    if (razem == 0)
        return;
    const QString p = QString::number(ProcentObciety(liczba, razem));
    wiersz[0] = p + QLatin1Char('|');
    wiersz[1] = p;
}

} // namespace

// The product is taken before the division, in 64 bits: 2 of 3 gives 200 / 3, which is 66.
int ProcentObciety(qint64 liczba, qint64 razem) { return int(liczba * 100 / razem); }

int PozycjaStopnia(int indeks, int liczbaStopni)
{
    if (liczbaStopni < 2 || indeks < 0)
        return -1;
    // With four degrees the positions are 0, 33, 66 and 100.
    return indeks * 100 / (liczbaStopni - 1);
}

QString ZliczStopnie(const QString& licznik, const QString& punkty, const ListaTekstow& stopnie)
{
    // The number of degrees comes from the counter text and not from `stopnie`, so the counter
    // must already hold an item for every degree; an empty one stays empty. "1|0|2|" with one item
    // falling in degree 2 becomes "1|0|3|".
    QList<qint64> liczby;
    for (const QString& pozycja : Pozycje(licznik))
        liczby.append(TekstNaLiczbe(pozycja, 0));
    for (const QString& pozycja : Pozycje(punkty)) {
        const int stopien = StopienSkali(TekstNaLiczbe(pozycja, 0), stopnie);
        if (stopien >= 0 && stopien < liczby.size())
            ++liczby[stopien];
    }
    return Zlacz(liczby);
}

QString ZeraStopni(int liczbaStopni) { return QStringLiteral("0|").repeated(qMax(0, liczbaStopni)); }

bool SameZera(const QString& licznik)
{
    // The items are compared as text, so "00" is not a zero here, and a counter without items
    // passes as all zeros.
    const QStringList pozycje = Pozycje(licznik);
    return std::all_of(
        pozycje.begin(), pozycje.end(), [](const QString& p) { return p == QLatin1String("0"); });
}

ListaTekstow StopnieSkaliWgId(const XmlWezel& skale, const QString& id)
{
    // Loading into a local scale leaves the state's own loaded scale as it was.
    WczytanaSkala skala;
    WczytajSkale(skala, skale, id);
    return skala.StopnieSkali;
}

// The summary ----------------------------------------------------------------------

PodsumowanieGalezi Podsumuj(TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& sciezka)
{
    PodsumowanieGalezi wynik;
    const XmlWezel galaz = ZnajdzGalazWgSciezki(stan.WezelKorzenia, sciezka);
    const XmlWezel p = PDlaPoziomu(galaz, stan.BiezacyPoziom);
    if (p.isNull() || Podsumowujacy(p))
        return wynik;
    WczytajSkale(stan.Skala, stan.WezelSKALE, p.Atrybut(QStringLiteral("SO")));
    const int n = stan.Skala.LiczbaStopni;
    // This refers into the state's loaded scale, so no other scale may be loaded into the state
    // while the counting below runs.
    const ListaTekstow& stopnie = stan.Skala.StopnieSkali;

    const QList<XmlWezel> wyrazenia = p.Dzieci(QStringLiteral("WYR"));
    QStringList idWyrazen;
    for (const XmlWezel& w : wyrazenia) {
        const int stopien = StopienSkali(TekstNaLiczbe(w.Atrybut(QStringLiteral("PTS")), 0), stopnie);
        wynik.wyrazenia.append({ QString(), QString(), Rozwin(kontekst, w.Tekst()),
            QString::number(PozycjaStopnia(stopien, n)) });
        idWyrazen.append(w.Atrybut(QStringLiteral("ID")));
    }
    QList<qint64> uzyciaWyrazen(wyrazenia.size(), 0);
    QList<qint64> uzyciaStopni(stopnie.Liczba(), 0);
    qint64 razem = 0;
    for (const XmlWezel& os : WezlyOCY(galaz).value(stan.IndeksOceny).Dzieci()) {
        const QStringList wybrane = Pozycje(os.Atrybut(QStringLiteral("WYR")));
        const QStringList punkty = Pozycje(os.Atrybut(QStringLiteral("PY")));
        for (qsizetype i = 0; i < qMin(wybrane.size(), punkty.size()); ++i) {
            // The id is widened before its sign is dropped, so even the lowest int has a positive
            // counterpart. It is then written back as text to match the phrase ids, so "-12" finds
            // the phrase "12".
            const QString id = QString::number(std::llabs(qint64(TekstNaLiczbe(wybrane.at(i), 0))));
            if (const qsizetype w = idWyrazen.indexOf(id); w >= 0)
                ++uzyciaWyrazen[w];
            if (const int s = StopienSkali(TekstNaLiczbe(punkty.at(i), 0), stopnie); s >= 0)
                ++uzyciaStopni[s];
            // Each pair counts once, matched or not, so the percentages of the rows may add up to
            // less than 100: with four pairs, one of them matching a phrase, that phrase gets 25
            // and the others 0.
            ++razem;
        }
    }
    for (qsizetype w = 0; w < wynik.wyrazenia.size(); ++w)
        UstawUdzial(wynik.wyrazenia[w], uzyciaWyrazen.at(w), razem);
    for (int s = 0; s < stopnie.Liczba(); ++s) {
        QStringList wiersz { QString(), QString(), stopnie.Tekst(s), QString::number(PozycjaStopnia(s, n)) };
        UstawUdzial(wiersz, uzyciaStopni.at(s), razem);
        wynik.stopnie.append(wiersz);
    }
    wynik.oczekiwania = Rozwin(kontekst, UsunPrefiks(p.Atrybut(QStringLiteral("OST"))));
    return wynik;
}

// The numbering of the scales ----------------------------------------------------

int NumeracjaSkal::NumerSkali(const QString& id)
{
    qsizetype i = KolejnoscSkal.indexOf(id);
    if (i < 0) {
        // Appending never moves earlier ids, so a number once given stays with its scale.
        KolejnoscSkal.append(id);
        i = KolejnoscSkal.size() - 1;
    }
    return int(i) + 1;
}

QString NumeracjaSkal::Naglowek(const QString& id, const QString& nazwa)
{
    // Without numbering the scale is not registered at all; with it, asking for the header of a
    // scale met third both registers it and gives "(3) " before the name.
    if (!NumerujSkale)
        return nazwa;
    return QLatin1Char('(') + QString::number(NumerSkali(id)) + QStringLiteral(") ") + nazwa;
}

namespace {

// The first scale an assessing P names, kept in `pierwsza`; true as soon as
// another one is named.
bool InnaSkalaWPoddrzewie(const XmlWezel& galaz, QString& pierwsza, bool& jest)
{
    for (const XmlWezel& p : WezlyPTY(galaz)) {
        if (Podsumowujacy(p))
            continue;
        const QString so = p.Atrybut(QStringLiteral("SO"));
        // A separate flag marks that a scale has been seen, because an empty SO is compared like
        // any other value and could not serve as the mark for "none yet".
        if (!jest) {
            pierwsza = so;
            jest = true;
        } else if (so != pierwsza) {
            return true;
        }
    }
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        if (InnaSkalaWPoddrzewie(podgalaz, pierwsza, jest))
            return true;
    return false;
}

} // namespace

bool UzywaRoznychSkal(const XmlWezel& galaz)
{
    QString pierwsza;
    bool jest = false;
    return InnaSkalaWPoddrzewie(galaz, pierwsza, jest);
}

NumeracjaSkal NowaNumeracjaSkal(const XmlWezel& korzen, const XmlWezel& skale)
{
    NumeracjaSkal numeracja;
    // The count is tested first, so the tree is not walked when SKALE holds fewer than two scales.
    numeracja.NumerujSkale = skale.LiczbaDzieci() >= 2 && UzywaRoznychSkal(korzen);
    return numeracja;
}

int SzerokoscIkonSkal(int liczbaSkal, const QFont& font)
{
    // Text up to 10 pixels wide keeps the minimum of 16; text 14 wide gives 20.
    return qMax(16, QFontMetrics(font).horizontalAdvance(QString::number(liczbaSkal - 1)) + 6);
}

QImage IkonaNumeruSkali(int numer, int szerokosc, const QFont& font, const KoloryIkonSkal& kolory)
{
    QFont pogrubiona = font;
    pogrubiona.setBold(true);
    const QString tekst = QString::number(numer);
    const QFontMetrics fm(pogrubiona);
    // In a width of 16, text 8 pixels wide starts at 4, leaving 4 pixels on each side.
    const int lewa = (szerokosc - fm.horizontalAdvance(tekst) + 2) / 2 - 1;

    // The digits on a pure red scratch picture: every other pixel is ink.
    QImage brudnopis(szerokosc, 16, QImage::Format_RGB32);
    brudnopis.fill(Qt::red);
    {
        // The painter lives in its own block so that drawing has ended before the pixels are read
        // below.
        QPainter p(&brudnopis);
        p.setFont(pogrubiona);
        p.setPen(Qt::black);
        p.drawText(QPoint(lewa, 1 + fm.ascent()), tekst);
    }
    QImage ikona(szerokosc, 16, QImage::Format_RGB32);
    ikona.fill(kolory.okno);
    // The layers are painted in this order: the lighter copy one pixel up and left, the darker one
    // down and right, and the face colour last, so that it covers both where they overlap. Shifted
    // pixels can leave the picture, hence the bounds test before each write.
    const struct {
        int dx, dy;
        QColor kolor;
    } warstwy[] = { { -1, -1, JasniejszyKolor(kolory.przycisk) }, { 1, 1, CiemniejszyKolor(kolory.przycisk) },
        { 0, 0, kolory.przycisk } };
    // Smoothed edge pixels are not pure red either, so they count as ink and get the full layer
    // colour.
    const QRgb czerwony = QColor(Qt::red).rgb();
    for (const auto& w : warstwy)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < szerokosc; ++x)
                if (brudnopis.pixel(x, y) != czerwony && ikona.rect().contains(x + w.dx, y + w.dy))
                    ikona.setPixel(x + w.dx, y + w.dy, w.kolor.rgb());
    return ikona;
}

QImage IkonaNaSzerokosc(const QImage& ikona, int szerokosc, const QColor& okno)
{
    QImage obraz(szerokosc, 16, QImage::Format_RGB32);
    // The icon covers only its own area, so this fill colours the strip to its right.
    obraz.fill(okno);
    QPainter p(&obraz);
    p.drawImage(0, 0, ikona);
    return obraz;
}

// The classification ------------------------------------------------------------

XmlWezel OsOsoby(const XmlWezel& galaz, int ocena, const QString& idOsoby)
{
    return ZnajdzWezelWgId(WezelOCY(galaz).Dziecko(ocena), idOsoby);
}

WezlyWgId OsOsob(const XmlWezel& galaz, int ocena) { return WezlyWgId(WezelOCY(galaz).Dziecko(ocena)); }

bool OsLiczySie(const XmlWezel& os)
{
    // Only NO "T" excludes here, so any other value counts, and so does an empty PTS; the
    // profile's own test asks for NO "N" instead.
    return !os.isNull() && os.Atrybut(QStringLiteral("PTS")) != QLatin1String("-1")
        && os.Atrybut(QStringLiteral("NO")) != QLatin1String("T");
}

namespace {

class Klasyfikator {
public:
    Klasyfikator(const TStanGrupy& stan, const QStringList& idOsob, NumeracjaSkal& numeracja, Klasyfikacja& k)
        : stan(stan)
        , idOsob(idOsob)
        , numeracja(numeracja)
        , k(k)
    {
    }

    void Poddrzewo(const XmlWezel& galaz)
    {
        // The branch itself is counted before its children, which puts its scale ahead of theirs
        // in the columns. When no pupil counted in it, its children are skipped even if they hold
        // choices.
        if (!Galaz(galaz))
            return;
        for (const XmlWezel& podgalaz : WezlyGL(galaz))
            Poddrzewo(podgalaz);
    }

private:
    bool Galaz(const XmlWezel& galaz)
    {
        const XmlWezel p = PDlaPoziomu(galaz, stan.BiezacyPoziom);
        if (p.isNull())
            return false;
        // The column is created before any pupil is looked at, so a branch where nobody counts
        // still adds its scale, with zeros. A summary branch has no column but still decides
        // whether the walk goes on.
        KolumnaKlasyfikacji* kolumna = Podsumowujacy(p) ? nullptr : Kolumna(p.Atrybut(QStringLiteral("SO")));
        bool liczy = false;
        const WezlyWgId osoby = OsOsob(galaz, stan.IndeksOceny);
        for (qsizetype i = 0; i < idOsob.size(); ++i) {
            const XmlWezel os = osoby.Znajdz(idOsob.at(i));
            if (!OsLiczySie(os))
                continue;
            liczy = true;
            if (!kolumna)
                continue;
            const QString punkty = os.Atrybut(QStringLiteral("PY"));
            kolumna->osoby[i] = ZliczStopnie(kolumna->osoby.at(i), punkty, kolumna->stopnie);
            // The total row grows from the same points as the pupil's row, so it covers the listed
            // pupils only.
            kolumna->lacznie = ZliczStopnie(kolumna->lacznie, punkty, kolumna->stopnie);
        }
        return liczy;
    }

    KolumnaKlasyfikacji* Kolumna(const QString& idSkali)
    {
        for (KolumnaKlasyfikacji& kolumna : k.kolumny)
            if (kolumna.idSkali == idSkali)
                return &kolumna;
        KolumnaKlasyfikacji nowa;
        nowa.idSkali = idSkali;
        const XmlWezel so = ZnajdzWezelWgId(stan.WezelSKALE, idSkali);
        nowa.naglowek = numeracja.Naglowek(idSkali, so.Atrybut(QStringLiteral("NAZWA")));
        nowa.stopnie = StopnieSkaliWgId(stan.WezelSKALE, idSkali);
        nowa.nazwyStopni = nowa.stopnie.Teksty();
        nowa.lacznie = ZeraStopni(nowa.stopnie.Liczba());
        // Every pupil starts from a full row of zeros, such as "0|0|0|" for three degrees, because
        // counting cannot add degrees to an empty counter.
        nowa.osoby = QStringList(idOsob.size(), nowa.lacznie);
        k.kolumny.append(nowa);
        // The pointer is good only until the next column is appended; it is used within one branch
        // and dropped before the walk goes deeper.
        return &k.kolumny.last();
    }

    const TStanGrupy& stan;
    const QStringList& idOsob;
    NumeracjaSkal& numeracja;
    Klasyfikacja& k;
};

} // namespace

Klasyfikacja Klasyfikuj(
    const TStanGrupy& stan, const XmlWezel& galaz, const QStringList& idOsob, NumeracjaSkal& numeracja)
{
    Klasyfikacja k;
    const WezlyWgId osoby = OsOsob(galaz, stan.IndeksOceny);
    for (const QString& id : idOsob) {
        const XmlWezel os = osoby.Znajdz(id);
        k.wyniki.append(os.isNull() || os.Atrybut(QStringLiteral("NO")) == QLatin1String("T")
                ? QStringLiteral("-1")
                : os.Atrybut(QStringLiteral("PTS")));
    }
    // The check follows the loop, so `wyniki` has one entry per id even for a null branch, while
    // the average stays "-1" and there are no columns.
    if (galaz.isNull())
        return k;
    k.srednia = SredniWynikGrupy(galaz, stan.IndeksOceny);
    Klasyfikator(stan, idOsob, numeracja, k).Poddrzewo(galaz);
    return k;
}

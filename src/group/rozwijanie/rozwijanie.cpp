#include "group/rozwijanie/rozwijanie.h"

#include "core/slowniki/odmiany.h"
#include "core/slowniki/slowniki.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

// Stands for a "#" that has to stay in the result; turned back at the end.
// A "$@" written in a template therefore comes out as "#" as well.
const QString ZnacznikKrzyzyka = QStringLiteral("$@");

// How the three expansions differ.
struct Opcje {
    bool wolaczJestZnacznikiem; // "#W" is a placeholder
    bool pominiecieTylkoNaPoczatku; // a "#M" is dropped only as the text's first characters
    bool tyldy; // designations are written between "~"
    bool ponownieBezPodwojnychSpacji;
};

// The designation in a case; empty when it cannot be had.
using Okreslenie = std::function<QString(int przypadek)>;

bool JestOdstepem(QChar z) { return z.unicode() <= 0x20; }

// Letters that a sentence end capitalises: the code page 1250 letters of
// Polish without "Ń" and "ń", which never begin a word.
bool JestLitera(QChar z)
{
    const char16_t k = z.unicode();
    if ((k >= u'A' && k <= u'Z') || (k >= u'a' && k <= u'z'))
        return true;
    return QStringView(u"ĄĆĘŁÓŚŹŻąćęłóśźż").contains(z);
}

QString BezPodwojnychSpacji(QString tekst)
{
    int i;
    while ((i = tekst.indexOf(QLatin1String("  "))) >= 0)
        tekst.remove(i, 1);
    return tekst;
}

void UsunOdstepPrzed(QString& tekst, QChar znak)
{
    const QString para = QLatin1Char(' ') + znak;
    int i;
    while ((i = tekst.indexOf(para)) >= 0)
        tekst.remove(i, 1);
}

QString PierwszaWielka(const QString& tekst, int pozycja)
{
    if (pozycja >= tekst.size())
        return tekst;
    QString wynik = tekst;
    wynik[pozycja] = wynik[pozycja].toUpper();
    return wynik;
}

// The offset right after the sentence end that the text before `pozycja`
// closes with, blanks aside; -1 when it closes with none.
int KoniecZdaniaPrzed(const QString& tekst, int pozycja)
{
    int koniec = pozycja;
    while (koniec > 0 && JestOdstepem(tekst[koniec - 1]))
        --koniec;
    if (koniec == 0)
        return -1;
    const QChar ostatni = tekst[koniec - 1];
    if (ostatni != QLatin1Char('.') && ostatni != QLatin1Char('!') && ostatni != QLatin1Char('?'))
        return -1;
    return koniec;
}

// The text being expanded, with the places where a placeholder or a
// variant group stood. A sentence may begin at one of them only once the
// groups are filled in, so its capital waits for them.
struct Rozwijany {
    QString tekst;
    QList<int> miejsca;

    // `dlugosc` characters from `od` become `nowy`, which begins a place.
    // The places after them move along; those inside fall to `od`.
    void Zastap(int od, int dlugosc, const QString& nowy)
    {
        tekst.replace(od, dlugosc, nowy);
        for (int& m : miejsca) {
            if (m >= od + dlugosc)
                m += int(nowy.size()) - dlugosc;
            else if (m > od)
                m = od;
        }
        if (!miejsca.contains(od))
            miejsca.append(od);
    }
};

// Replaces every "#" with the character after it, left to right.
void ZastapZnaczniki(
    Rozwijany& r, bool& pominiecie, bool doOsoby, const Opcje& opcje, const Okreslenie& okreslenie)
{
    const QString& tekst = r.tekst;
    int od = 0;
    int p;
    while ((p = tekst.indexOf(QLatin1Char('#'), od)) >= 0) {
        const bool maZnak = p + 1 < tekst.size();
        const QChar x = maZnak ? tekst[p + 1] : QChar();
        // The character after "#" whole: a pair of surrogates goes together.
        const int dlugoscZnaku = !maZnak
            ? 0
            : (x.isHighSurrogate() && p + 2 < tekst.size() && tekst[p + 2].isLowSurrogate() ? 2 : 1);
        int przypadek = maZnak ? IndeksPrzypadku(x) : -1;
        if (przypadek == 6 && !opcje.wolaczJestZnacznikiem)
            przypadek = -1;

        bool pominiety = false;
        if (przypadek == 0) {
            pominiety = pominiecie && (!opcje.pominiecieTylkoNaPoczatku || p == 0);
            pominiecie = true;
        } else if (przypadek > 0) {
            pominiecie = false;
        }

        const QString forma = (przypadek >= 0 && !pominiety) ? okreslenie(przypadek) : QString();
        QString zamiana;
        bool zostaje = false;
        if (!doOsoby && !pominiety) {
            if (przypadek >= 0 && !forma.isEmpty()) {
                zamiana = opcje.tyldy ? QLatin1Char('~') + forma + QLatin1Char('~') : forma;
            } else {
                zamiana = ZnacznikKrzyzyka + tekst.mid(p + 1, dlugoscZnaku);
                zostaje = true;
            }
        }
        r.Zastap(p, 1 + dlugoscZnaku, zamiana);
        // A kept character after "#" is read again (it may be a "#" itself);
        // an inserted designation is never searched for placeholders.
        od = p + (zostaje ? ZnacznikKrzyzyka.size() : zamiana.size());
    }
}

// Replaces every variant group with its text for the mode and the sex.
void WybierzWarianty(Rozwijany& r, bool doOsoby, bool meski)
{
    const QString& tekst = r.tekst;
    int od = 0;
    int a;
    while ((a = PierwszyNawias(tekst, od)) >= 0) {
        const int z = tekst.indexOf(Zamykajacy(tekst[a]), a + 1);
        if (z < 0) { // only an inserted designation can hold such a bracket
            od = a + 1;
            continue;
        }
        const Warianty w = PodzielWarianty(tekst.mid(a, z - a));
        const QString& wybor
            = doOsoby ? (meski ? w.doMeskiego : w.doZenskiego) : (meski ? w.oMeskim : w.oZenskim);
        r.Zastap(a, z - a + 1, wybor);
        od = a + int(wybor.size());
    }
}

// A sentence that begins where a placeholder or a group stood begins with a
// capital, one blank after the sentence before it. A word the template
// itself wrote after a full stop (as after "np.") is left as written.
void PoczatkiZdan(Rozwijany& r)
{
    QString& tekst = r.tekst;
    // From the last, so removed blanks move no place still to be read.
    std::sort(r.miejsca.begin(), r.miejsca.end(), std::greater<>());
    for (const int m : std::as_const(r.miejsca)) {
        int poczatek = m;
        while (poczatek < tekst.size() && JestOdstepem(tekst[poczatek]))
            ++poczatek;
        const int koniec = KoniecZdaniaPrzed(tekst, poczatek);
        if (koniec < 0)
            continue;
        tekst = WielkaLiteraPoKropce(tekst, poczatek);
        for (int i = poczatek - 1; i > koniec; --i)
            if (tekst[i] == QLatin1Char(' ') && tekst[i - 1] == QLatin1Char(' '))
                tekst.remove(i, 1);
    }
}

// A question or an exclamation is closed already; any other text gets its
// full stop.
QString ZakonczenieZdania(const QString& tekst)
{
    return tekst.endsWith(QLatin1Char('?')) || tekst.endsWith(QLatin1Char('!')) ? QStringLiteral(" ")
                                                                                : QStringLiteral(". ");
}

QString Rozwin(const QString& szablon, bool& pominiecie, bool doOsoby, bool meski, const Opcje& opcje,
    const Okreslenie& okreslenie)
{
    Rozwijany r { BezPodwojnychSpacji(szablon), {} };
    int pozycjaBledu;
    if (!SprawdzSkladnieNawiasow(r.tekst, pozycjaBledu))
        return WynikBleduSkladni();
    if (r.tekst.isEmpty() || r.tekst == QLatin1String("#"))
        return QString();

    ZastapZnaczniki(r, pominiecie, doOsoby, opcje, okreslenie);
    WybierzWarianty(r, doOsoby, meski);
    PoczatkiZdan(r);
    QString tekst = std::move(r.tekst);
    if (opcje.ponownieBezPodwojnychSpacji)
        tekst = BezPodwojnychSpacji(tekst);
    for (const char znak : { '.', ',', '!', '?' })
        UsunOdstepPrzed(tekst, QLatin1Char(znak));
    while (!tekst.isEmpty() && (tekst.back() == QLatin1Char(' ') || tekst.back() == QLatin1Char('.')))
        tekst.chop(1);
    while (!tekst.isEmpty() && tekst.front() == QLatin1Char(' '))
        tekst.remove(0, 1);
    tekst.replace(ZnacznikKrzyzyka, QStringLiteral("#"));
    // Nothing left (a text said only to the pupil, read about him): no
    // sentence, so a text gathered from several templates gets no stray
    // full stop.
    if (tekst.isEmpty())
        return QString();

    tekst = PierwszaWielka(tekst, tekst.startsWith(QLatin1Char('~')) ? 1 : 0);
    return tekst + ZakonczenieZdania(tekst);
}

// The courtesy title for the pupil's sex and a case, without its blank.
QString Tytul(bool meski, int przypadek)
{
    static const char16_t* const pan[7] = { u"Pan", u"Pana", u"Panu", u"Pana", u"Panem", u"Panu", u"Panie" };
    static const char16_t* const pani[7]
        = { u"Pani", u"Pani", u"Pani", u"Panią", u"Panią", u"Pani", u"Pani" };
    return QString::fromUtf16(meski ? pan[przypadek] : pani[przypadek]);
}

XmlWezel ElementOkreslenia(const KontekstRozwijania& kontekst, bool meski)
{
    return kontekst.oceniani.Dziecko(meski ? 0 : 1);
}

QString FormaOkreslenia(const XmlWezel& okreslenie, int przypadek)
{
    return okreslenie.Atrybut(AtrybutyOkreslenia().at(przypadek));
}

// A case of the general designation for the general expansions: asked for
// when empty (not in the addressed-to mode, where it is dropped anyway).
QString OkreslenieOgolne(const KontekstRozwijania& kontekst, bool meski, int przypadek, bool doOsoby)
{
    const XmlWezel okreslenie = ElementOkreslenia(kontekst, meski);
    if (okreslenie.isNull())
        return QString();
    if (FormaOkreslenia(okreslenie, przypadek).isEmpty() && !doOsoby && kontekst.uzupelnianie) {
        if (kontekst.uzupelnianie->UzupelnijFormeOsoby(okreslenie, przypadek)) {
            kontekst.uzupelnianie->OznaczZmiane();
            if (przypadek == 0)
                kontekst.uzupelnianie->PokazOkreslenieOgolne(meski, FormaOkreslenia(okreslenie, 0));
        }
    }
    return FormaOkreslenia(okreslenie, przypadek);
}

// The general designation as the pupil's form of address "6": followed by a
// blank when the group has it, asked for when it has not.
QString OkreslenieOgolneOsoby(const KontekstRozwijania& kontekst, bool meski, int przypadek, bool doOsoby)
{
    const XmlWezel okreslenie = ElementOkreslenia(kontekst, meski);
    if (okreslenie.isNull())
        return QString();
    const QString forma = FormaOkreslenia(okreslenie, przypadek);
    if (!forma.isEmpty())
        return forma + QLatin1Char(' ');
    if (doOsoby || !kontekst.uzupelnianie)
        return QString();
    kontekst.uzupelnianie->UzupelnijFormeOsoby(okreslenie, przypadek);
    kontekst.uzupelnianie->OznaczZmiane();
    return FormaOkreslenia(okreslenie, przypadek);
}

bool PrzypadekPoprawny(int przypadek) { return przypadek >= 0 && przypadek < 7; }

class ImionaProgramu final : public FormyImion {
public:
    int LiczbaImion() const override { return ::LiczbaImion(); }
    QString FormaImienia(int wpis, int forma) const override { return ::FormaImienia(wpis, forma); }
};

const FormyImion& Imiona(const KontekstRozwijania& kontekst)
{
    return kontekst.imiona ? *kontekst.imiona : SlownikImionProgramu();
}

} // namespace

const FormyImion& SlownikImionProgramu()
{
    static const ImionaProgramu slownik;
    return slownik;
}

int IndeksPrzypadku(QChar litera) { return int(QStringView(u"MDCBNSW").indexOf(litera)); }

QString WynikBleduSkladni() { return QStringLiteral("(błąd składni)"); }

Warianty PodzielWarianty(const QString& grupa)
{
    Warianty w;
    if (grupa.isEmpty())
        return w;
    const QStringList czesci = grupa.mid(1).split(QLatin1Char('/'));
    const QString& pierwsza = czesci.at(0);
    const QString druga = czesci.size() > 1 ? czesci.at(1) : QString();
    if (grupa.front() == QLatin1Char('[')) {
        if (czesci.size() == 4) {
            w = { czesci.at(0), czesci.at(1), czesci.at(2), czesci.at(3) };
        } else {
            w = { pierwsza, druga, pierwsza, druga };
        }
    } else if (czesci.size() == 2) {
        w = { QString(), QString(), pierwsza, druga };
    } else {
        w = { QString(), QString(), pierwsza, pierwsza };
    }
    for (QString* t : { &w.oMeskim, &w.oZenskim, &w.doMeskiego, &w.doZenskiego }) {
        if (*t == QLatin1String("_"))
            t->clear();
    }
    return w;
}

QString WielkaLiteraPoKropce(const QString& tekst, int pozycja)
{
    if (pozycja < 0 || pozycja >= tekst.size() || KoniecZdaniaPrzed(tekst, pozycja) < 0)
        return tekst;
    if (JestLitera(tekst[pozycja]))
        return PierwszaWielka(tekst, pozycja);
    if (pozycja + 1 < tekst.size() && JestLitera(tekst[pozycja + 1]))
        return PierwszaWielka(tekst, pozycja + 1);
    return tekst;
}

QString FormaImieniaOsoby(const KontekstRozwijania& kontekst, int wpis, int forma)
{
    const FormyImion& imiona = Imiona(kontekst);
    if (wpis < 0 || wpis >= imiona.LiczbaImion() || forma < 0 || forma > 13)
        return QString();
    const QString tekst = imiona.FormaImienia(wpis, forma);
    if (!tekst.isEmpty() || !kontekst.uzupelnianie)
        return tekst;
    kontekst.uzupelnianie->UzupelnijFormeImienia(wpis, forma);
    kontekst.uzupelnianie->OznaczZmiane();
    return imiona.FormaImienia(wpis, forma);
}

QString FormaNazwiskaOsoby(const KontekstRozwijania& kontekst, int osoba, int przypadek)
{
    const XmlWezel oso = kontekst.osoby.Dziecko(osoba);
    if (oso.isNull() || !PrzypadekPoprawny(przypadek))
        return QString();
    const QString& atrybut = AtrybutyNazwiska().at(przypadek);
    const QString tekst = oso.Atrybut(atrybut);
    if (!tekst.isEmpty() || !kontekst.uzupelnianie)
        return tekst;
    kontekst.uzupelnianie->UzupelnijFormeNazwiska(oso, przypadek);
    kontekst.uzupelnianie->OznaczZmiane();
    return oso.Atrybut(atrybut);
}

QString OkreslenieOsoby(
    const KontekstRozwijania& kontekst, int forma, int przypadek, int osoba, int wpisImienia, bool doOsoby)
{
    if (!PrzypadekPoprawny(przypadek) || forma < 0 || forma > 6)
        return QString();
    const bool meski = kontekst.osoby.Dziecko(osoba).Atrybut(QStringLiteral("PL")) == QLatin1String("M");
    if (forma == 6)
        return OkreslenieOgolneOsoby(kontekst, meski, przypadek, doOsoby);

    QStringList czesci;
    if (forma == 4 || forma == 5)
        czesci << Tytul(meski, przypadek);
    if (forma == 0 || forma == 2 || forma == 5)
        czesci << FormaImieniaOsoby(kontekst, wpisImienia, przypadek);
    if (forma == 1 || forma == 3)
        czesci << FormaImieniaOsoby(kontekst, wpisImienia, przypadek + 7);
    if (forma >= 2 && forma <= 5)
        czesci << FormaNazwiskaOsoby(kontekst, osoba, przypadek);
    // An empty part adds no blank; the designation is empty only when all
    // its parts are.
    QString wynik;
    for (const QString& czesc : std::as_const(czesci)) {
        if (!czesc.isEmpty())
            wynik += czesc + QLatin1Char(' ');
    }
    return wynik;
}

QString RozwinWyrazenie(const KontekstRozwijania& kontekst, const QString& szablon, bool& pominiecie,
    int osoba, int wpisImienia, bool doOsoby)
{
    const bool meski = kontekst.osoby.Dziecko(osoba).Atrybut(QStringLiteral("PL")) == QLatin1String("M");
    const Opcje opcje { true, true, false, true };
    return Rozwin(szablon, pominiecie, doOsoby, meski, opcje, [&](int przypadek) {
        return OkreslenieOsoby(kontekst, kontekst.formaOkreslenia, przypadek, osoba, wpisImienia, doOsoby);
    });
}

QString RozwinWyrazenieOgolne(const KontekstRozwijania& kontekst, OknoRozwijania okno, const QString& szablon,
    bool meski, bool doOsoby, bool zwykly, bool& pominiecie)
{
    const bool schemat = okno == OknoRozwijania::Schematu;
    const Opcje opcje { !schemat, false, !zwykly, schemat };
    return Rozwin(szablon, pominiecie, doOsoby, meski, opcje,
        [&](int przypadek) { return OkreslenieOgolne(kontekst, meski, przypadek, doOsoby); });
}

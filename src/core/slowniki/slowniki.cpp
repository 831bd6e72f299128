/*
 * Keeps four dictionaries in memory as XML documents, loads them from a folder, writes them back,
 * and reads or changes their entries by position. They live in one static array: WczytajSlowniki
 * has to fill it before entries can be added, and ZapiszSlowniki writes and then empties it.
 * Look-ups by a dictionary's key attribute use a hash of positions built on first need. Marks for
 * changed and unreadable dictionaries decide whether a file that failed to load may be replaced.
 * Helpers for provinces, dates and text lists stand at the end.
 */
#include "core/slowniki/slowniki.h"

#include "core/pliki/kontenery.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/xml/listainfo.h"
#include "core/xml/prototypy.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <array>

namespace {

struct Slownik {
    Slownik(QString plik, QString korzen, QString kluczowy)
        : plik(std::move(plik))
        , korzen(std::move(korzen))
        , kluczowy(std::move(kluczowy))
    {
    }
    QString plik;
    QString korzen;
    // The attribute entries are looked up by. The positions of the entries
    // by its text are indexed at the first look-up, so a merge of a large
    // group does not scan the dictionary once for each of its entries; an
    // append keeps the index, a change of that attribute drops it.
    QString kluczowy;
    // From a key text to the positions of the entries that carry it, in ascending order. A
    // position is the entry's place among the root's children, so removing or reordering entries
    // must be followed by ZapomnijIndeks.
    QHash<QString, QList<int>> wgKlucza;
    bool zindeksowany = false;
    XmlDokument dokument;
    // The file was there but did not load: it must not be lost to the empty
    // dictionary that stands in for it.
    bool nieczytelny = false;
    // Matters for a dictionary whose file did not load: MoznaZapisac lets it replace that file
    // only when this is set.
    bool zmieniony = false;
};

// The values are indexes into the array of Slowniki(), so both must keep the same order.
enum RodzajSlownika { Imiona, Miejsca, Formy, Miejscowniki };

std::array<Slownik, 4>& Slowniki()
{
    // Being local to the function, the array is built at the first call and does not depend on the
    // order in which global objects are initialised.
    static std::array<Slownik, 4> slowniki { {
        { QStringLiteral("Imiona.slo"), QStringLiteral("IMIONA"), QStringLiteral("IM") },
        { QStringLiteral("Miejscowosci.slo"), QStringLiteral("MIEJSCOWOSCI"), QStringLiteral("MSC") },
        { QStringLiteral("FormyRodzajowe.slo"), QStringLiteral("FORMY"), QString() },
        { QStringLiteral("Miejscowniki.slo"), QStringLiteral("MIEJSCOWNIKI"), QStringLiteral("T1") },
    } };
    return slowniki;
}

Slownik& S(RodzajSlownika rodzaj) { return Slowniki()[rodzaj]; }

// The attributes of a first name in their order: the id, the fourteen forms
// (attribute 1 + form number), the gender.
const QString& AtrybutImienia(int indeksAtrybutu)
{
    static const QStringList atrybuty { "ID", "IM", "IP", "IC", "IB", "IN", "IS", "IW", "ZM", "ZD", "ZC",
        "ZB", "ZN", "ZS", "ZW", "PL" };
    // Only 0 to 15 are allowed, so callers test a form number first. Form f is at f + 1: form 0 is
    // "IM", form 13 is "ZW", and the gender follows at 15.
    return atrybuty[indeksAtrybutu];
}
const QString atrybutPlci = QStringLiteral("PL");
const QString atrybutMiejscownika = QStringLiteral("MSC");
const QString atrybutWojewodztwa = QStringLiteral("WOJ");
const QString atrybutT1 = QStringLiteral("T1");
const QString atrybutT2 = QStringLiteral("T2");

constexpr int liczbaForm = 14;

int Liczba(RodzajSlownika rodzaj) { return S(rodzaj).dokument.Korzen().LiczbaDzieci(); }

// The entry at the position; null outside the dictionary.
XmlWezel Wpis(RodzajSlownika rodzaj, int indeks)
{
    // The -1 of a failed look-up ends here as a null entry, so callers may pass a look-up's result
    // straight on.
    return indeks < 0 ? XmlWezel() : S(rodzaj).dokument.Korzen().Dziecko(indeks);
}

QString AtrybutWpisu(RodzajSlownika rodzaj, int indeks, const QString& atrybut)
{
    return Wpis(rodzaj, indeks).Atrybut(atrybut);
}

void ZapomnijIndeks(Slownik& s)
{
    s.wgKlucza.clear();
    s.zindeksowany = false;
}

// The positions of the entries whose key attribute is exactly the text, in
// order.
const QList<int>& PozycjeWgKlucza(RodzajSlownika rodzaj, const QString& wartosc)
{
    // The list returned is the one inside the hash or a shared empty one. Appending an entry or
    // dropping the index can invalidate it, so a caller must be done with it before changing the
    // dictionary.
    Slownik& s = S(rodzaj);
    if (!s.zindeksowany) {
        s.wgKlucza.clear();
        const QList<XmlWezel> wpisy = s.dokument.Korzen().Dzieci();
        for (int i = 0; i < wpisy.size(); ++i)
            s.wgKlucza[wpisy[i].Atrybut(s.kluczowy)] << i;
        s.zindeksowany = true;
    }
    static const QList<int> zadne;
    // constFind leaves the hash as it is for an unknown text, while [] would add an empty list for
    // each text asked about.
    const auto miejsce = s.wgKlucza.constFind(wartosc);
    return miejsce == s.wgKlucza.constEnd() ? zadne : *miejsce;
}

// The entry just appended, its attributes set, at its position.
int Zaindeksuj(RodzajSlownika rodzaj, const XmlWezel& wpis)
{
    Slownik& s = S(rodzaj);
    // The entry is taken to be the last child, so this has to run before anything else is
    // appended, and after the key attribute is set, because that text is what later look-ups will
    // find.
    const int pozycja = Liczba(rodzaj) - 1;
    // An index not built yet needs nothing: the first look-up scans all entries, this one
    // included.
    if (s.zindeksowany)
        s.wgKlucza[wpis.Atrybut(s.kluczowy)] << pozycja;
    return pozycja;
}

void Ustaw(RodzajSlownika rodzaj, XmlWezel wpis, const QString& atrybut, const QString& wartosc)
{
    // An absent attribute is written whatever the new value, even an empty one. A present one with
    // the same text is left alone, which spares the index and does not mark the dictionary as
    // changed.
    if (!wpis || (wpis.MaAtrybut(atrybut) && wpis.Atrybut(atrybut) == wartosc))
        return;
    wpis.UstawAtrybut(atrybut, wartosc);
    Slownik& s = S(rodzaj);
    s.zmieniony = true;
    if (atrybut == s.kluczowy)
        ZapomnijIndeks(s);
}

// The position of the first entry whose attribute is exactly the text.
int PierwszyWpis(RodzajSlownika rodzaj, const QString& atrybut, const QString& wartosc)
{
    // The key attribute is answered from the index; another one, such as T2 of the locatives,
    // costs a scan of the entries at every call. Both ways give the lowest position, as the index
    // lists are ascending.
    if (atrybut == S(rodzaj).kluczowy) {
        const QList<int>& pozycje = PozycjeWgKlucza(rodzaj, wartosc);
        return pozycje.isEmpty() ? -1 : pozycje.constFirst();
    }
    const QList<XmlWezel> wpisy = S(rodzaj).dokument.Korzen().Dzieci();
    for (int i = 0; i < wpisy.size(); ++i)
        if (wpisy[i].Atrybut(atrybut) == wartosc)
            return i;
    return -1;
}

// Appends a copy of the entry's prototype. Null when the dictionary is not
// loaded.
XmlWezel NowyWpis(RodzajSlownika rodzaj, Prototyp prototyp)
{
    Slownik& s = S(rodzaj);
    XmlWezel korzen = s.dokument.Korzen();
    if (!korzen)
        return {};
    const XmlWezel nowy = korzen.DodajDziecko(KopiaPrototypu(s.dokument, prototyp));
    // The mark set here also covers the attributes that callers then write straight into the new
    // entry without Ustaw. Until they call Zaindeksuj, an index already built does not know the
    // entry.
    s.zmieniony = s.zmieniony || nowy;
    return nowy;
}

XmlWezel Kopia(RodzajSlownika rodzaj, int indeks, XmlDokument& dokument)
{
    const XmlWezel wpis = Wpis(rodzaj, indeks);
    return wpis ? dokument.Importuj(wpis) : XmlWezel();
}

void UstawPusty(Slownik& s) { s.dokument.WczytajTekst(QLatin1Char('<') + s.korzen + QStringLiteral("/>")); }

// Loads one dictionary; false when its file is there but unusable.
bool WczytajSlownik(Slownik& s, const QString& katalog)
{
    const QString sciezka = katalog + s.plik;
    bool poprzedniaWersja = false;
    s.zmieniony = false;
    s.nieczytelny = false;
    ZapomnijIndeks(s);
    // A document that loads but has another root element counts as not loaded, so it cannot pass
    // for this dictionary.
    if (WczytajDokument(s.dokument, sciezka, poprzedniaWersja) && s.dokument.Korzen().Nazwa() == s.korzen)
        return true;
    UstawPusty(s);
    // Tells a missing file from an unusable one: both leave an empty dictionary, but the missing
    // file is a normal start and gives true.
    s.nieczytelny = QFileInfo::exists(sciezka);
    return !s.nieczytelny;
}

QString KomunikatNieczytelnych(const QStringList& sciezki)
{
    const QString naglowek = sciezki.size() == 1 ? QStringLiteral("Nie można odczytać słownika z pliku:")
                                                 : QStringLiteral("Nie można odczytać słowników z plików:");
    return naglowek + QLatin1Char('\n') + sciezki.join(QLatin1Char('\n'))
        + QStringLiteral("\n\nDo końca pracy programu słownik będzie pusty. Plik nie zostanie utracony: "
                         "jeśli słownik zostanie uzupełniony, dotychczasowy plik zostanie zachowany "
                         "z dodatkowym rozszerzeniem \".bak\".");
}

// A file that did not load is kept as it is while its dictionary is
// untouched, and copied aside before a changed dictionary replaces it.
bool MoznaZapisac(const Slownik& s, const QString& sciezka)
{
    if (!s.nieczytelny)
        return true;
    if (!s.zmieniony)
        return false;
    const QString kopia = sciezka + QStringLiteral(".bak");
    // QFile::copy does not overwrite, so an earlier backup has to go first. When the copy fails,
    // the result is false and the caller leaves the unreadable file in place.
    QFile::remove(kopia);
    if (QFile::copy(sciezka, kopia))
        return true;
    PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
    return false;
}

} // namespace

bool WczytajSlowniki(const QString& katalog)
{
    QStringList nieczytelne;
    for (Slownik& s : Slowniki())
        if (!WczytajSlownik(s, katalog))
            nieczytelne << katalog + s.plik;
    // The failures are collected over all dictionaries first, so the user sees one message with
    // every path instead of one for each file.
    if (!nieczytelne.isEmpty())
        PokazInformacje(KomunikatNieczytelnych(nieczytelne));
    return true;
}

void ZapiszSlowniki(const QString& katalog)
{
    for (Slownik& s : Slowniki()) {
        const QString sciezka = katalog + s.plik;
        // A dictionary without a root has nothing to write: it was not loaded, or an earlier call
        // has already emptied it.
        if (s.dokument.Korzen() && MoznaZapisac(s, sciezka))
            ZapiszDokument(s.dokument, sciezka);
        // From here until the next load NowyWpis has no root to append to, so additions are
        // refused. The index goes with the document, as its positions would point at entries that
        // are gone.
        s.dokument = XmlDokument();
        ZapomnijIndeks(s);
        s.zmieniony = false;
        s.nieczytelny = false;
    }
}

const XmlDokument& SlownikImion() { return S(Imiona).dokument; }
const XmlDokument& SlownikMiejsc() { return S(Miejsca).dokument; }
const XmlDokument& SlownikFormRodzajowych() { return S(Formy).dokument; }
const XmlDokument& SlownikMiejscownikow() { return S(Miejscowniki).dokument; }

// First names.

int LiczbaImion() { return Liczba(Imiona); }

QString FormaImienia(int indeks, int forma)
{
    if (forma < 0 || forma >= liczbaForm)
        return {};
    return AtrybutWpisu(Imiona, indeks, AtrybutImienia(forma + 1));
}

QString PlecImienia(int indeks) { return AtrybutWpisu(Imiona, indeks, atrybutPlci); }

void UstawPlecImienia(int indeks, const QString& plec)
{
    Ustaw(Imiona, Wpis(Imiona, indeks), atrybutPlci, plec);
}

void UstawFormeImienia(int indeks, int forma, const QString& tekst)
{
    if (forma >= 0 && forma < liczbaForm)
        Ustaw(Imiona, Wpis(Imiona, indeks), AtrybutImienia(forma + 1), tekst);
}

int ZnajdzLubDodajImie(const QString& IM, const QString& IP, const QString& IC, const QString& IB,
    const QString& IN, const QString& IS, const QString& IW, const QString& ZM, const QString& ZD,
    const QString& ZC, const QString& ZB, const QString& ZN, const QString& ZS, const QString& ZW,
    const QString& PL)
{
    // Attribute 1 + i of an entry holds teksty[i].
    const std::array<const QString*, 15> teksty { &IM, &IP, &IC, &IB, &IN, &IS, &IW, &ZM, &ZD, &ZC, &ZB, &ZN,
        &ZS, &ZW, &PL };
    for (int w : PozycjeWgKlucza(Imiona, IM)) {
        const XmlWezel wpis = Wpis(Imiona, w);
        bool zgodny = true;
        // An empty text agrees with anything, so a call with only the nominative gives the first
        // entry that has it. A filled text must equal the stored one, and a stored empty form does
        // not match it. Starts at 1 because the index has already matched IM.
        for (size_t i = 1; i < teksty.size() && zgodny; ++i)
            zgodny = teksty[i]->isEmpty() || wpis.Atrybut(AtrybutImienia(int(i) + 1)) == *teksty[i];
        if (zgodny)
            return w;
    }
    // Tested after the search, so an empty nominative may still find an entry but never creates
    // one.
    if (IM.isEmpty())
        return -1;
    XmlWezel nowy = NowyWpis(Imiona, Prototyp::IMIE);
    if (!nowy)
        return -1;
    // Writes the empty texts too, so nothing of the prototype remains in these fifteen attributes.
    // IM has to be there before Zaindeksuj reads it.
    for (size_t i = 0; i < teksty.size(); ++i)
        nowy.UstawAtrybut(AtrybutImienia(int(i) + 1), *teksty[i]);
    return Zaindeksuj(Imiona, nowy);
}

XmlWezel KopiaImienia(int indeks, XmlDokument& dokument) { return Kopia(Imiona, indeks, dokument); }

int IndeksImienia(const QString& mianownik) { return PierwszyWpis(Imiona, AtrybutImienia(1), mianownik); }

// Places of birth.

int LiczbaMiejsc() { return Liczba(Miejsca); }

QString MiejscownikMiejsca(int indeks) { return AtrybutWpisu(Miejsca, indeks, atrybutMiejscownika); }

QString NumerWojewodztwaMiejsca(int indeks) { return AtrybutWpisu(Miejsca, indeks, atrybutWojewodztwa); }

QString NazwaWojewodztwa(int indeks)
{
    const XmlWezel wpis = Wpis(Miejsca, indeks);
    if (!wpis)
        return {};
    const int numer = TekstNaLiczbe(wpis.Atrybut(atrybutWojewodztwa), 0);
    // Empty for a negative number, for 16, which is the list's empty last entry, and for anything
    // above it.
    return numer < 0 ? QString() : ListaWojewodztw().value(numer);
}

int IndeksWojewodztwa(const QString& nazwa)
{
    const QStringList& lista = ListaWojewodztw();
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].compare(nazwa, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void UstawMiejsce(int indeks, const QString& miejscownik, const QString& numerWojewodztwa)
{
    const XmlWezel wpis = Wpis(Miejsca, indeks);
    // The locative is this dictionary's key, so changing it drops the index, while a change of the
    // province alone keeps it.
    Ustaw(Miejsca, wpis, atrybutMiejscownika, miejscownik);
    Ustaw(Miejsca, wpis, atrybutWojewodztwa, numerWojewodztwa);
}

int ZnajdzLubDodajMiejsce(const QString& miejscownik, const QString& numerWojewodztwa)
{
    // One locative may stand in several entries with different provinces, so both must match. The
    // numbers are compared as texts: "1" and "01" are different.
    for (int i : PozycjeWgKlucza(Miejsca, miejscownik))
        if (AtrybutWpisu(Miejsca, i, atrybutWojewodztwa) == numerWojewodztwa)
            return i;
    XmlWezel nowy = NowyWpis(Miejsca, Prototyp::MIEJSCE);
    if (!nowy)
        return -1;
    nowy.UstawAtrybut(atrybutMiejscownika, miejscownik);
    nowy.UstawAtrybut(atrybutWojewodztwa, numerWojewodztwa);
    return Zaindeksuj(Miejsca, nowy);
}

XmlWezel KopiaMiejsca(int indeks, XmlDokument& dokument) { return Kopia(Miejsca, indeks, dokument); }

int IndeksMiejsca(const QString& miejscownik)
{
    return PierwszyWpis(Miejsca, atrybutMiejscownika, miejscownik);
}

// Locatives of place names.

int LiczbaMiejscownikow() { return Liczba(Miejscowniki); }

bool UstawMiejscownik(const QString& mianownik, const QString& miejscownik, int& indeks)
{
    // Overwrites the caller's value in every case: the position of the entry updated or added, or
    // -1 when the dictionary is not loaded. False covers both the update and that failure, and
    // `indeks` tells them apart.
    indeks = PierwszyWpis(Miejscowniki, atrybutT1, mianownik);
    if (indeks >= 0) {
        Ustaw(Miejscowniki, Wpis(Miejscowniki, indeks), atrybutT2, miejscownik);
        return false;
    }
    XmlWezel nowy = NowyWpis(Miejscowniki, Prototyp::M);
    if (!nowy)
        return false;
    nowy.UstawAtrybut(atrybutT1, mianownik);
    nowy.UstawAtrybut(atrybutT2, miejscownik);
    indeks = Zaindeksuj(Miejscowniki, nowy);
    return true;
}

QString MiejscownikNazwy(const QString& mianownik)
{
    return AtrybutWpisu(Miejscowniki, PierwszyWpis(Miejscowniki, atrybutT1, mianownik), atrybutT2);
}

QString NazwaMiejscownika(const QString& miejscownik)
{
    return AtrybutWpisu(Miejscowniki, PierwszyWpis(Miejscowniki, atrybutT2, miejscownik), atrybutT1);
}

QString MiejscownikWpisu(int indeks) { return AtrybutWpisu(Miejscowniki, indeks, atrybutT2); }

bool ZapiszMiejscowniki(const QString& katalog)
{
    return ZapiszDokument(S(Miejscowniki).dokument, katalog + S(Miejscowniki).plik);
}

bool DolaczMiejscowniki(const QString& katalog)
{
    const Slownik& s = S(Miejscowniki);
    const QString sciezka = katalog + s.plik;
    XmlDokument plik;
    bool poprzedniaWersja = false;
    // The file is read into a document of its own, so one that is missing, unreadable or of
    // another kind leaves the dictionary untouched.
    if (!QFileInfo::exists(sciezka) || !WczytajDokument(plik, sciezka, poprzedniaWersja)
        || plik.Korzen().Nazwa() != s.korzen)
        return false;
    for (const XmlWezel& wpis : plik.Korzen().Dzieci()) {
        const QString mianownik = wpis.Atrybut(atrybutT1);
        const QString miejscownik = wpis.Atrybut(atrybutT2);
        // Entries already present win, whether they share the nominative or the locative. Rows
        // added earlier in this loop count as present too, so of two rows with the same locative
        // the first is kept. A known nominative whose locative is empty passes the test and gets
        // filled in.
        if (mianownik.isEmpty() || miejscownik.isEmpty() || !NazwaMiejscownika(miejscownik).isEmpty()
            || !MiejscownikNazwy(mianownik).isEmpty())
            continue;
        int indeks = -1;
        UstawMiejscownik(mianownik, miejscownik, indeks);
    }
    return true;
}

QString MianownikWpisu(int indeks) { return AtrybutWpisu(Miejscowniki, indeks, atrybutT1); }

void WyczyscMiejscowniki()
{
    XmlWezel korzen = S(Miejscowniki).dokument.Korzen();
    // Clearing an empty dictionary is no change, so the mark stays as it was.
    if (korzen.LiczbaDzieci() == 0)
        return;
    while (XmlWezel ostatni = korzen.OstatnieDziecko())
        ostatni.Usun();
    // Without this, look-ups would still return the positions of the removed entries.
    ZapomnijIndeks(S(Miejscowniki));
    S(Miejscowniki).zmieniony = true;
}

// Other routines.

const QStringList& ListaWojewodztw()
{
    // An entry's WOJ holds a position in this list, so inserting or reordering names would change
    // the province of entries already saved. The empty last item, 16, means that no province is
    // given.
    static const QStringList lista {
        QStringLiteral("dolnośląskie"),
        QStringLiteral("kujawsko-pomorskie"),
        QStringLiteral("lubelskie"),
        QStringLiteral("lubuskie"),
        QStringLiteral("łódzkie"),
        QStringLiteral("małopolskie"),
        QStringLiteral("mazowieckie"),
        QStringLiteral("opolskie"),
        QStringLiteral("podkarpackie"),
        QStringLiteral("podlaskie"),
        QStringLiteral("pomorskie"),
        QStringLiteral("śląskie"),
        QStringLiteral("świętokrzyskie"),
        QStringLiteral("warmińsko-mazurskie"),
        QStringLiteral("wielkopolskie"),
        QStringLiteral("zachodniopomorskie"),
        QString(),
    };
    return lista;
}

QString PrzyimekW(const QString& nazwa)
{
    const QChar pierwsza = nazwa.isEmpty() ? QChar() : nazwa[0].toUpper();
    if (pierwsza != QLatin1Char('W') && pierwsza != QLatin1Char('F'))
        return QStringLiteral("w ");
    // A second letter from EUIOA keeps the short preposition: "Warszawa" gives "w ", "Wrocław"
    // gives "we ". A name of one letter has no second one and gets "we ".
    const QChar druga = nazwa.size() > 1 ? nazwa[1].toUpper() : QChar();
    return QStringLiteral("EUIOA").contains(druga) ? QStringLiteral("w ") : QStringLiteral("we ");
}

QString DopelnijZerami(int liczba, int szerokosc)
{
    if (szerokosc <= 0)
        return {};
    // Puts all the zeros in front and keeps the right end: 7 at width 2 goes through "007" to
    // "07". A number longer than the width keeps only its last digits, so 2005 at width 2 gives
    // "05".
    return (QString(szerokosc, QLatin1Char('0')) + QString::number(liczba)).right(szerokosc);
}

QString TekstDaty(const QDate& data)
{
    return DopelnijZerami(data.year(), 4) + QLatin1Char('-') + DopelnijZerami(data.month(), 2)
        + QLatin1Char('-') + DopelnijZerami(data.day(), 2);
}

int PierwszyIndeksWgId(const ListaTekstow& lista, qint32 id)
{
    for (int i = 0; i < lista.Liczba(); ++i)
        if (const TInfo* info = lista.Info(i); info && info->Id == id)
            return i;
    return -1;
}

int PozycjaWpisuSlownika(const ListaTekstow& lista, int wpis)
{
    for (int i = 0; i < lista.Liczba(); ++i)
        if (const TInfoOsoby* info = lista.InfoOsoby(i); info && info->Wpis == wpis)
            return i;
    return -1;
}

/*
 * Builds a new PDF from chosen pages of one PDF, drawing over each the page at the same place in a
 * second one, when there is one. ZlozPdf indexes both through PlikPdf, flattens their page trees
 * with Strony and lets Skladanie write the result. All objects of both inputs are copied first;
 * new page objects then point at them, and a new page tree and catalogue make only the chosen
 * pages reachable. Zakoncz has to come last, because its table needs the offset of each object
 * written. When a step reports failure, the result is an empty array, never a partial file.
 */
#include "core/wydruk/skladaniepdf.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <cstring>
#include <optional>

namespace {

// Reading ---------------------------------------------------------------------------

bool Bialy(char z) { return z == ' ' || z == '\n' || z == '\r' || z == '\t' || z == '\f' || z == '\0'; }

// The zero byte needs its own test, because strchr also finds the terminator of the list and would
// take it for a delimiter.
bool Ogranicznik(char z) { return z != '\0' && std::strchr("()<>[]{}/%", z) != nullptr; }

// One lexical unit of a PDF text: [od, doo).
struct Token {
    // Brak means the end of the text, an unclosed string or a byte that starts no unit. Its
    // positions are both 0, so scanning on from its doo starts over at the beginning; a loop has
    // to test the kind first.
    enum Rodzaj { Brak, Liczba, Nazwa, Tekst, Otwarcie, Zamkniecie, Slowo } rodzaj = Brak;
    qsizetype od = 0;
    qsizetype doo = 0;
};

// Steps over blanks and "%" comments, and may return the size of the text, so callers check the
// range before they read a byte.
qsizetype Pomin(const QByteArray& d, qsizetype p)
{
    while (p < d.size()) {
        if (Bialy(d[p]))
            ++p;
        else if (d[p] == '%')
            while (p < d.size() && d[p] != '\n' && d[p] != '\r')
                ++p;
        else
            break;
    }
    return p;
}

// Expects p at the opening "(". Nested pairs are counted and the character after a backslash is
// skipped: in "(a(b)\))" the depth goes 1, 2, 1, the escaped bracket is passed over, and the last
// one gives 8. An unclosed string gives -1.
qsizetype KoniecNapisu(const QByteArray& d, qsizetype p)
{
    int glebokosc = 0;
    for (qsizetype i = p; i < d.size(); ++i) {
        if (d[i] == '\\')
            ++i;
        else if (d[i] == '(')
            ++glebokosc;
        else if (d[i] == ')' && --glebokosc == 0)
            return i + 1;
    }
    return -1;
}

Token Nastepny(const QByteArray& d, qsizetype p)
{
    p = Pomin(d, p);
    if (p >= d.size())
        return {};
    const char z = d[p];
    // "<<" and ">>" have to be told apart before the single "<", which otherwise would start a
    // hexadecimal string.
    const bool podwojny = p + 1 < d.size() && d[p + 1] == z;
    if (z == '<' && podwojny)
        return { Token::Otwarcie, p, p + 2 };
    if (z == '>' && podwojny)
        return { Token::Zamkniecie, p, p + 2 };
    if (z == '[')
        return { Token::Otwarcie, p, p + 1 };
    if (z == ']')
        return { Token::Zamkniecie, p, p + 1 };
    if (z == '<') {
        const qsizetype koniec = d.indexOf('>', p);
        return koniec < 0 ? Token {} : Token { Token::Tekst, p, koniec + 1 };
    }
    if (z == '(') {
        const qsizetype koniec = KoniecNapisu(d, p);
        return koniec < 0 ? Token {} : Token { Token::Tekst, p, koniec };
    }
    if (z == '{' || z == '}')
        return { Token::Slowo, p, p + 1 };
    qsizetype i = p + (z == '/' ? 1 : 0);
    while (i < d.size() && !Bialy(d[i]) && !Ogranicznik(d[i]))
        ++i;
    if (z == '/')
        return { Token::Nazwa, p, i };
    // A stray ")" or ">" ends up here: it is a delimiter, so the loop has not moved, and returning
    // an empty word would leave callers scanning the same place forever.
    if (i == p)
        return {};
    const bool liczba = (z >= '0' && z <= '9') || z == '+' || z == '-' || z == '.';
    return { liczba ? Token::Liczba : Token::Slowo, p, i };
}

QByteArray Tekst(const QByteArray& d, const Token& t) { return d.mid(t.od, t.doo - t.od); }

bool JestSlowem(const QByteArray& d, const Token& t, const char* slowo)
{
    return t.rodzaj == Token::Slowo && Tekst(d, t) == slowo;
}

// Where the value that starts at p ends; -1 when none starts there.
qsizetype KoniecWartosci(const QByteArray& d, qsizetype p)
{
    const Token t = Nastepny(d, p);
    switch (t.rodzaj) {
    case Token::Otwarcie: {
        int glebokosc = 1;
        qsizetype q = t.doo;
        // Both kinds of bracket share one depth. For "<</A [1 2]>>" it goes 1, 2, 1, 0, and the
        // end is the position after the last ">>".
        while (glebokosc > 0) {
            const Token u = Nastepny(d, q);
            if (u.rodzaj == Token::Brak)
                return -1;
            glebokosc += u.rodzaj == Token::Otwarcie ? 1 : u.rodzaj == Token::Zamkniecie ? -1 : 0;
            q = u.doo;
        }
        return q;
    }
    case Token::Liczba: {
        const Token generacja = Nastepny(d, t.doo);
        // A number may begin a reference, which is one value: "12 0 R" is taken whole, while in "0
        // 0 595 842" the third unit is not "R", so the first 0 stands alone.
        if (generacja.rodzaj == Token::Liczba && JestSlowem(d, Nastepny(d, generacja.doo), "R"))
            return Nastepny(d, generacja.doo).doo;
        return t.doo;
    }
    case Token::Nazwa:
    case Token::Tekst:
    case Token::Slowo:
        return t.doo;
    // A closing bracket or the end of the text is no value, so a key without one makes its
    // dictionary unreadable instead of taking over what follows.
    default:
        return -1;
    }
}

QByteArray Przytnij(const QByteArray& d, qsizetype od, qsizetype doo)
{
    return d.mid(od, doo - od).trimmed();
}

// The value stays as raw PDF text, so it can be written out again unchanged or parsed further when
// it is needed.
struct Wpis {
    QByteArray klucz; // without its slash
    QByteArray wartosc;
};

// The entries of the dictionary at p, in their order.
std::optional<QList<Wpis>> Wpisy(const QByteArray& d, qsizetype p = 0)
{
    const Token t = Nastepny(d, p);
    if (t.rodzaj != Token::Otwarcie || Tekst(d, t) != "<<")
        return std::nullopt;
    QList<Wpis> wpisy;
    for (qsizetype q = t.doo;;) {
        const Token klucz = Nastepny(d, q);
        if (klucz.rodzaj == Token::Zamkniecie)
            return wpisy;
        if (klucz.rodzaj != Token::Nazwa)
            return std::nullopt;
        const qsizetype koniec = KoniecWartosci(d, klucz.doo);
        if (koniec < 0)
            return std::nullopt;
        // "<</Size 12 /Root 3 0 R>>" gives "Size" with "12" and "Root" with "3 0 R"; the mid(1)
        // drops the slash of the key.
        wpisy.append({ Tekst(d, klucz).mid(1), Przytnij(d, klucz.doo, koniec) });
        q = koniec;
    }
}

// The first entry wins when a key is repeated. A missing key gives an empty array, which is what
// callers test for.
QByteArray Wartosc(const QList<Wpis>& wpisy, const char* klucz)
{
    for (const Wpis& w : wpisy)
        if (w.klucz == klucz)
            return w.wartosc;
    return {};
}

// The elements of the array.
std::optional<QList<QByteArray>> Elementy(const QByteArray& d)
{
    const Token t = Nastepny(d, 0);
    if (t.rodzaj != Token::Otwarcie || Tekst(d, t) != "[")
        return std::nullopt;
    QList<QByteArray> elementy;
    for (qsizetype q = t.doo;;) {
        const Token u = Nastepny(d, q);
        if (u.rodzaj == Token::Zamkniecie)
            return elementy;
        const qsizetype koniec = KoniecWartosci(d, q);
        if (koniec < 0)
            return std::nullopt;
        elementy.append(Przytnij(d, q, koniec));
        q = koniec;
    }
}

// The object number of a reference "n g R".
std::optional<int> Odwolanie(const QByteArray& wartosc)
{
    // Blanks and line breaks between the parts are evened out first, so exactly three parts have
    // to remain. The generation is not compared with the object's own.
    const QList<QByteArray> czesci = wartosc.simplified().split(' ');
    bool ok = false;
    const int numer = czesci.value(0).toInt(&ok);
    if (czesci.size() != 3 || !ok || czesci[2] != "R")
        return std::nullopt;
    return numer;
}

struct Obiekt {
    qsizetype od = 0; // its "n g obj"
    int generacja = 0;
    QByteArray wartosc;
    qsizetype strumienOd = -1; // the stream's bytes, when it is one
    qsizetype strumienDo = -1;
    qsizetype koniec = 0; // after its "endobj"
};

// An index of one PDF held in memory: the constructor reads the tables, and objects are parsed
// only when asked for. Nothing else here is to be used while ok is false.
class PlikPdf {
public:
    explicit PlikPdf(const QByteArray& dane)
        : d(dane)
    {
        ok = CzytajTabele();
    }

    bool ok = false;
    // A reference, not a copy: the bytes have to outlive this object.
    const QByteArray& d;
    QMap<int, qsizetype> obiekty; // number -> offset
    int rozmiar = 0; // the numbers in use are below it
    QByteArray korzen;

    std::optional<Obiekt> Czytaj(int numer) const;
    // The value itself, or the value of the object it refers to.
    QByteArray Rozwiaz(const QByteArray& wartosc) const;

private:
    bool CzytajTabele();
    bool CzytajSekcje(qsizetype p, std::optional<qsizetype>& poprzednia);
};

bool PlikPdf::CzytajTabele()
{
    // A PDF saved by appending has several of these words, and the last one leads to the newest
    // table. The 9 below is the length of the word.
    const qsizetype start = d.lastIndexOf("startxref");
    if (start < 0)
        return false;
    const Token t = Nastepny(d, start + 9);
    std::optional<qsizetype> sekcja = Tekst(d, t).toLongLong();
    QSet<qsizetype> przeczytane;
    while (sekcja) {
        // Sections are chained by "Prev"; an offset seen before would make the chain endless, so
        // it fails the file, as does one outside the data.
        if (przeczytane.contains(*sekcja) || *sekcja < 0 || *sekcja >= d.size())
            return false;
        przeczytane.insert(*sekcja);
        std::optional<qsizetype> poprzednia;
        if (!CzytajSekcje(*sekcja, poprzednia))
            return false;
        sekcja = poprzednia;
    }
    // New objects are numbered from rozmiar, so it has to lie above every number in use even if
    // the trailer says less: with "Size" 10 and a highest object 12 it becomes 13.
    if (!obiekty.isEmpty())
        rozmiar = std::max(rozmiar, obiekty.lastKey() + 1);
    return !korzen.isEmpty();
}

// One cross-reference section and its trailer; the later sections, read
// first, hold the objects' last versions.
bool PlikPdf::CzytajSekcje(qsizetype p, std::optional<qsizetype>& poprzednia)
{
    Token t = Nastepny(d, p);
    // Only the classic text table is read. Where a file keeps its table in a cross-reference
    // stream, an object number stands here and the file is refused.
    if (!JestSlowem(d, t, "xref"))
        return false;
    for (qsizetype q = t.doo;;) {
        t = Nastepny(d, q);
        if (JestSlowem(d, t, "trailer"))
            break;
        const Token ile = Nastepny(d, t.doo);
        if (t.rodzaj != Token::Liczba || ile.rodzaj != Token::Liczba)
            return false;
        // A subsection starts with its first number and a count: after "5 2" come two rows, for
        // objects 5 and 6.
        const int pierwszy = Tekst(d, t).toInt();
        q = ile.doo;
        for (int i = 0; i < Tekst(d, ile).toInt(); ++i) {
            const Token miejsce = Nastepny(d, q);
            const Token generacja = Nastepny(d, miejsce.doo);
            const Token rodzaj = Nastepny(d, generacja.doo);
            if (miejsce.rodzaj != Token::Liczba || rodzaj.rodzaj != Token::Slowo)
                return false;
            // Newer sections come first, so an offset already held is the later version and must
            // not be overwritten by an older row.
            if (Tekst(d, rodzaj) == "n" && !obiekty.contains(pierwszy + i))
                obiekty.insert(pierwszy + i, Tekst(d, miejsce).toLongLong());
            q = rodzaj.doo;
        }
    }
    const std::optional<QList<Wpis>> zwiastun = Wpisy(d, t.doo);
    // An encrypted file is refused, since its strings and streams would be copied still encrypted
    // into a file that has no key.
    if (!zwiastun || !Wartosc(*zwiastun, "Encrypt").isEmpty())
        return false;
    // The root and size come from the newest trailer that names a root; older trailers reached
    // through "Prev" do not replace them.
    if (korzen.isEmpty()) {
        korzen = Wartosc(*zwiastun, "Root");
        rozmiar = Wartosc(*zwiastun, "Size").toInt();
    }
    const QByteArray wczesniejsza = Wartosc(*zwiastun, "Prev");
    if (!wczesniejsza.isEmpty())
        poprzednia = wczesniejsza.toLongLong();
    return true;
}

// Parses the object at its table offset and checks each mark around it, giving nothing when one is
// missing. The range from od to koniec is what Przepisz copies whole.
std::optional<Obiekt> PlikPdf::Czytaj(int numer) const
{
    const auto miejsce = obiekty.constFind(numer);
    if (miejsce == obiekty.cend())
        return std::nullopt;
    Obiekt o;
    o.od = Pomin(d, *miejsce);
    const Token n = Nastepny(d, o.od);
    const Token g = Nastepny(d, n.doo);
    const Token obj = Nastepny(d, g.doo);
    // The number written at the offset has to be the one asked for, which catches a table that
    // points at the wrong place.
    if (Tekst(d, n).toInt() != numer || g.rodzaj != Token::Liczba || !JestSlowem(d, obj, "obj"))
        return std::nullopt;
    o.generacja = Tekst(d, g).toInt();
    const qsizetype koniec = KoniecWartosci(d, obj.doo);
    if (koniec < 0)
        return std::nullopt;
    o.wartosc = Przytnij(d, obj.doo, koniec);
    Token dalej = Nastepny(d, koniec);
    if (JestSlowem(d, dalej, "stream")) {
        const std::optional<QList<Wpis>> wpisy = Wpisy(o.wartosc);
        if (!wpisy)
            return std::nullopt;
        bool ok = false;
        // The length may itself be a reference to another object, so it is resolved before use.
        // The stream's bytes cannot be scanned for their end, because binary data may contain any
        // word.
        const qsizetype dlugosc = Rozwiaz(Wartosc(*wpisy, "Length")).toLongLong(&ok);
        // The line end after "stream" is not part of the data: CR LF takes two bytes, a single
        // line end one.
        o.strumienOd = dalej.doo + (d.mid(dalej.doo, 2) == "\r\n" ? 2 : 1);
        o.strumienDo = o.strumienOd + dlugosc;
        if (!ok || dlugosc < 0 || o.strumienDo > d.size())
            return std::nullopt;
        dalej = Nastepny(d, o.strumienDo);
        // Finding "endstream" right after the counted bytes confirms the length.
        if (!JestSlowem(d, dalej, "endstream"))
            return std::nullopt;
        dalej = Nastepny(d, dalej.doo);
    }
    if (!JestSlowem(d, dalej, "endobj"))
        return std::nullopt;
    o.koniec = dalej.doo;
    return o;
}

// Follows one reference only. A value that is no reference comes back as it is, and an object that
// cannot be read gives an empty array.
QByteArray PlikPdf::Rozwiaz(const QByteArray& wartosc) const
{
    const std::optional<int> numer = Odwolanie(wartosc);
    if (!numer)
        return wartosc;
    const std::optional<Obiekt> o = Czytaj(*numer);
    return o ? o->wartosc : QByteArray();
}

// The references of a value, numbered anew by the shift.
QByteArray Przenumeruj(const QByteArray& d, int przesuniecie)
{
    QByteArray wynik;
    qsizetype skopiowane = 0;
    for (qsizetype q = 0;;) {
        const Token t = Nastepny(d, q);
        if (t.rodzaj == Token::Brak)
            break;
        q = t.doo;
        // Only a number that starts a reference has a value longer than itself. With a shift of
        // 100, "/F 12 0 R /W 40" becomes "/F 112 0 R /W 40"; digits inside strings stay, since a
        // string is one token.
        if (t.rodzaj != Token::Liczba || KoniecWartosci(d, t.od) == t.doo)
            continue;
        wynik
            += d.mid(skopiowane, t.od - skopiowane) + QByteArray::number(Tekst(d, t).toInt() + przesuniecie);
        skopiowane = t.doo;
        // Goes on after the "R", so the generation is not looked at as a number of its own.
        q = KoniecWartosci(d, t.od);
    }
    return wynik + d.mid(skopiowane);
}

// Pages ------------------------------------------------------------------------------

struct StronaPdf {
    QByteArray zasoby; // Resources
    QByteArray ramka; // MediaBox
    QByteArray kadr; // CropBox
    QByteArray obrot; // Rotate
    QByteArray tresc; // Contents
    QByteArray grupa; // Group: how its transparency blends
};

// Bounds the recursion, so a very deep page tree is refused before it can use up the stack.
constexpr int NajglebszeDrzewo = 64;

// The pages below the node, in their order, with what they inherit.
bool DodajStrony(const PlikPdf& plik, const QByteArray& wezel, StronaPdf dziedziczona,
    QList<StronaPdf>& strony, QSet<int>& odwiedzone, int glebokosc)
{
    const std::optional<int> numer = Odwolanie(wezel);
    // A node met twice means a loop or a shared branch, and either fails the whole document.
    if (!numer || odwiedzone.contains(*numer) || glebokosc > NajglebszeDrzewo)
        return false;
    odwiedzone.insert(*numer);
    const std::optional<QList<Wpis>> wpisy = Wpisy(plik.Rozwiaz(wezel));
    if (!wpisy)
        return false;
    for (const auto& [klucz, pole] :
        { std::pair { "Resources", &StronaPdf::zasoby }, std::pair { "MediaBox", &StronaPdf::ramka },
            std::pair { "CropBox", &StronaPdf::kadr }, std::pair { "Rotate", &StronaPdf::obrot } }) {
        // The node's own value replaces the inherited one for itself and what lies below. The
        // record is passed by value, so one branch never changes what its siblings inherit.
        const QByteArray w = Wartosc(*wpisy, klucz);
        if (!w.isEmpty())
            dziedziczona.*pole = plik.Rozwiaz(w);
    }
    const QByteArray typ = Wartosc(*wpisy, "Type");
    if (typ == "/Page") {
        dziedziczona.tresc = Wartosc(*wpisy, "Contents");
        dziedziczona.grupa = Wartosc(*wpisy, "Group");
        strony.append(dziedziczona);
        return true;
    }
    const std::optional<QList<QByteArray>> dzieci = Elementy(plik.Rozwiaz(Wartosc(*wpisy, "Kids")));
    if (typ != "/Pages" || !dzieci)
        return false;
    for (const QByteArray& dziecko : *dzieci)
        if (!DodajStrony(plik, dziecko, dziedziczona, strony, odwiedzone, glebokosc + 1))
            return false;
    return true;
}

std::optional<QList<StronaPdf>> Strony(const PlikPdf& plik)
{
    const std::optional<QList<Wpis>> katalog = Wpisy(plik.Rozwiaz(plik.korzen));
    if (!katalog)
        return std::nullopt;
    QList<StronaPdf> strony;
    QSet<int> odwiedzone;
    if (!DodajStrony(plik, Wartosc(*katalog, "Pages"), {}, strony, odwiedzone, 0))
        return std::nullopt;
    return strony;
}

// The corners of a page's box: left, bottom, right, top.
std::optional<QList<double>> Naroza(const QByteArray& ramka)
{
    const std::optional<QList<QByteArray>> liczby = Elementy(ramka);
    if (!liczby || liczby->size() != 4)
        return std::nullopt;
    QList<double> naroza;
    for (const QByteArray& l : *liczby) {
        bool ok = false;
        naroza.append(l.toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    return naroza;
}

// Writing -----------------------------------------------------------------------------

QByteArray Odwolaj(int numer) { return QByteArray::number(numer) + " 0 R"; }

// A text of the document's information, as UTF-16 with its byte order mark.
QByteArray TekstPdf(const QString& tekst)
{
    QByteArray szesnastkowo = "<FEFF";
    // Adding 0x10000 keeps the leading zeros: "A" is 0x41, becomes "10041" and, without its first
    // digit, "0041". The text "Aż" gives "<FEFF0041017C>".
    for (const QChar z : tekst)
        szesnastkowo += QByteArray::number(z.unicode() + 0x10000, 16).mid(1).toUpper();
    return szesnastkowo + ">";
}

// Writes the output as one growing array and notes where each object starts. Both input files are
// held by reference or pointer and have to outlive it.
class Skladanie {
public:
    Skladanie(const PlikPdf& tresc, const PlikPdf* nakladka)
        : tresc(tresc)
        , nakladka(nakladka)
        , przesuniecie(tresc.rozmiar)
        , nastepny(tresc.rozmiar + (nakladka ? nakladka->rozmiar : 0))
    {
        // The four bytes above 127 in the second line mark the file as binary for programs that
        // would otherwise treat it as text.
        wynik = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    }

    bool Przepisz();
    std::optional<int> Strona(const StronaPdf& strona, const StronaPdf* nad, int numerNakladki, int rodzic);
    QByteArray Zakoncz(const QList<int>& strony, int rodzic, const QString& tytul);
    // A number may be taken long before its object is written, as with the page tree's node, which
    // pages name as their parent.
    int Nowy() { return nastepny++; }

private:
    void Zapisz(int numer, int generacja, const QByteArray& obiekt);
    void ZapiszNowy(int numer, const QByteArray& wartosc, const QByteArray& strumien = {});
    std::optional<int> Forma(int numerStrony, const StronaPdf& nad);
    std::optional<QByteArray> ZasobyZForma(const QByteArray& zasoby, int forma);
    QByteArray Nakladanie(const StronaPdf& pod, const StronaPdf& nad);

    const PlikPdf& tresc;
    const PlikPdf* nakladka;
    // With 40 numbers in the content and 15 in the overlay, overlay object 3 becomes 43 and the
    // first new object is 55, so the three ranges never meet.
    const int przesuniecie; // of the footer's objects
    int nastepny;
    QByteArray wynik;
    QMap<int, std::pair<qsizetype, int>> tabela; // number -> offset, generation
    // A page chosen more than once draws the same form instead of carrying another copy of its
    // data.
    QHash<int, int> formy; // footer page -> its form
    // The drawing calls the form by a name that each page's resources bind to its own form, so
    // pages with the same shift can share one stream.
    QHash<QByteArray, int> nakladania; // drawing text -> its stream
    int otwarcie = -1; // the stream that opens a page's own drawing
};

void Skladanie::Zapisz(int numer, int generacja, const QByteArray& obiekt)
{
    // The offset is the size before the object is added, so this has to come before the append.
    tabela.insert(numer, { wynik.size(), generacja });
    wynik += obiekt + "\n";
}

void Skladanie::ZapiszNowy(int numer, const QByteArray& wartosc, const QByteArray& strumien)
{
    QByteArray obiekt = QByteArray::number(numer) + " 0 obj\n" + wartosc;
    // A null array means an object without a stream; an empty one that is not null still gets its
    // stream words.
    if (!strumien.isNull())
        obiekt += "\nstream\n" + strumien + "\nendstream";
    Zapisz(numer, 0, obiekt + "\nendobj");
}

// Every object of the content as it stands; the footer's numbered after
// them.
bool Skladanie::Przepisz()
{
    for (auto it = tresc.obiekty.cbegin(); it != tresc.obiekty.cend(); ++it) {
        const std::optional<Obiekt> o = tresc.Czytaj(it.key());
        if (!o)
            return false;
        // Copied byte for byte with its number and generation, so the references between the
        // content's objects stay valid. An object that cannot be read fails the whole job.
        Zapisz(it.key(), o->generacja, tresc.d.mid(o->od, o->koniec - o->od));
    }
    if (!nakladka)
        return true;
    for (auto it = nakladka->obiekty.cbegin(); it != nakladka->obiekty.cend(); ++it) {
        const std::optional<Obiekt> o = nakladka->Czytaj(it.key());
        if (!o)
            return false;
        // Only the value is renumbered; the stream's bytes are taken as they are, because they
        // name resources and not object numbers.
        QByteArray obiekt = QByteArray::number(it.key() + przesuniecie) + " "
            + QByteArray::number(o->generacja) + " obj\n" + Przenumeruj(o->wartosc, przesuniecie);
        if (o->strumienOd >= 0)
            obiekt += "\nstream\n" + nakladka->d.mid(o->strumienOd, o->strumienDo - o->strumienOd)
                + "\nendstream";
        Zapisz(it.key() + przesuniecie, o->generacja, obiekt + "\nendobj");
    }
    return true;
}

// The footer's page as a form to draw: its one content stream, its own
// resources, its box.
std::optional<int> Skladanie::Forma(int numerStrony, const StronaPdf& nad)
{
    if (formy.contains(numerStrony))
        return formy.value(numerStrony);
    QByteArray zrodlo = nad.tresc;
    const std::optional<QList<QByteArray>> lista = Elementy(zrodlo);
    // A form holds a single stream, so an array of contents is accepted only with one element: "[7
    // 0 R]" is treated as "7 0 R".
    if (lista) {
        if (lista->size() != 1)
            return std::nullopt;
        zrodlo = lista->constFirst();
    }
    const std::optional<int> numer = Odwolanie(zrodlo);
    const std::optional<Obiekt> strumien = numer ? nakladka->Czytaj(*numer) : std::nullopt;
    const std::optional<QList<Wpis>> wpisy = strumien ? Wpisy(strumien->wartosc) : std::nullopt;
    if (!wpisy || strumien->strumienOd < 0 || nad.ramka.isEmpty())
        return std::nullopt;
    QByteArray wartosc = "<</Type /XObject /Subtype /Form /BBox " + Przenumeruj(nad.ramka, przesuniecie);
    if (!nad.zasoby.isEmpty())
        wartosc += " /Resources " + Przenumeruj(nad.zasoby, przesuniecie);
    // The data is copied still encoded, so the form needs the filters that decode it.
    for (const char* klucz : { "Filter", "DecodeParms" }) {
        const QByteArray w = Wartosc(*wpisy, klucz);
        if (!w.isEmpty())
            wartosc += QByteArray(" /") + klucz + " " + Przenumeruj(nakladka->Rozwiaz(w), przesuniecie);
    }
    const QByteArray dane
        = nakladka->d.mid(strumien->strumienOd, strumien->strumienDo - strumien->strumienOd);
    const int forma = Nowy();
    ZapiszNowy(forma, wartosc + " /Length " + QByteArray::number(dane.size()) + ">>", dane);
    formy.insert(numerStrony, forma);
    return forma;
}

const QByteArray NazwaFormy = "TvNakladka";

// The page's resources with the form among its pictures.
std::optional<QByteArray> Skladanie::ZasobyZForma(const QByteArray& zasoby, int forma)
{
    // A page without resources starts from an empty dictionary, so the form can still be added.
    const std::optional<QList<Wpis>> wpisy = Wpisy(zasoby.isEmpty() ? QByteArray("<<>>") : zasoby);
    if (!wpisy)
        return std::nullopt;
    QByteArray wynikowe = "<<";
    QByteArray obrazy = "<<";
    for (const Wpis& w : *wpisy) {
        if (w.klucz != "XObject") {
            wynikowe += " /" + w.klucz + " " + w.wartosc;
            continue;
        }
        // The picture dictionary may be an object shared by several pages. Its entries are written
        // out in the new resources, so adding this page's form leaves the shared one untouched.
        const std::optional<QList<Wpis>> wlasne = Wpisy(tresc.Rozwiaz(w.wartosc));
        if (!wlasne)
            return std::nullopt;
        for (const Wpis& obraz : *wlasne)
            if (obraz.klucz != NazwaFormy)
                obrazy += " /" + obraz.klucz + " " + obraz.wartosc;
    }
    return wynikowe + " /XObject " + obrazy + " /" + NazwaFormy + " " + Odwolaj(forma) + ">>>>";
}

// What draws the footer's page over the content's, their top left corners
// on one another.
QByteArray Skladanie::Nakladanie(const StronaPdf& pod, const StronaPdf& nad)
{
    const std::optional<QList<double>> a = Naroza(tresc.Rozwiaz(pod.ramka));
    const std::optional<QList<double>> b = Naroza(nad.ramka);
    // For a content box "[0 0 595 842]" and an overlay box "[0 0 595 100]" the shift is 0 and 742,
    // which brings the overlay's top from 100 to 842. When either box cannot be read, nothing is
    // shifted.
    const double dx = a && b ? a->at(0) - b->at(0) : 0;
    const double dy = a && b ? a->at(3) - b->at(3) : 0;
    // The first "Q" closes the "q" of the opening stream and so undoes whatever scaling or
    // clipping the page's own drawing left behind.
    return "Q\nq 1 0 0 1 " + QByteArray::number(dx, 'f', 4) + " " + QByteArray::number(dy, 'f', 4) + " cm /"
        + NazwaFormy + " Do Q\n";
}

std::optional<int> Skladanie::Strona(
    const StronaPdf& strona, const StronaPdf* nad, int numerNakladki, int rodzic)
{
    // Without an overlay the page keeps its resources and contents as they were.
    QByteArray zasoby = strona.zasoby;
    QByteArray zawartosc = strona.tresc;
    if (nad) {
        const std::optional<int> forma = Forma(numerNakladki, *nad);
        const std::optional<QByteArray> zForma = forma ? ZasobyZForma(strona.zasoby, *forma) : std::nullopt;
        if (!zForma)
            return std::nullopt;
        zasoby = *zForma;
        // One opening stream serves all pages; it is made when the first page with an overlay
        // needs it.
        if (otwarcie < 0) {
            otwarcie = Nowy();
            ZapiszNowy(otwarcie, "<</Length 2>>", "q\n");
        }
        const QByteArray rysunek = Nakladanie(strona, *nad);
        if (!nakladania.contains(rysunek)) {
            nakladania.insert(rysunek, Nowy());
            ZapiszNowy(
                nakladania.value(rysunek), "<</Length " + QByteArray::number(rysunek.size()) + ">>", rysunek);
        }
        // Contents that are already an array are joined in element by element, since the new array
        // must list streams and not another array.
        const std::optional<QList<QByteArray>> lista = Elementy(strona.tresc);
        zawartosc = "[" + Odwolaj(otwarcie) + " " + (lista ? lista->join(' ') : strona.tresc) + " "
            + Odwolaj(nakladania.value(rysunek)) + "]";
    }
    // Only the entries named here pass to the new page; others, such as annotations, do not.
    QByteArray wartosc = "<</Type /Page /Parent " + Odwolaj(rodzic) + " /MediaBox " + strona.ramka;
    if (!strona.kadr.isEmpty())
        wartosc += " /CropBox " + strona.kadr;
    if (!strona.obrot.isEmpty())
        wartosc += " /Rotate " + strona.obrot;
    if (!strona.grupa.isEmpty())
        wartosc += " /Group " + strona.grupa;
    if (!zasoby.isEmpty())
        wartosc += " /Resources " + zasoby;
    if (!zawartosc.isEmpty())
        wartosc += " /Contents " + zawartosc;
    // Each call makes a separate page object, so a page chosen twice appears twice while sharing
    // its streams.
    const int numer = Nowy();
    ZapiszNowy(numer, wartosc + ">>");
    return numer;
}

// Takes the same parent number that Strona was given, since the pages already point at it.
QByteArray Skladanie::Zakoncz(const QList<int>& strony, int rodzic, const QString& tytul)
{
    QByteArray dzieci;
    for (const int s : strony)
        dzieci += (dzieci.isEmpty() ? "" : " ") + Odwolaj(s);
    ZapiszNowy(
        rodzic, "<</Type /Pages /Kids [" + dzieci + "] /Count " + QByteArray::number(strony.size()) + ">>");
    const int katalog = Nowy();
    ZapiszNowy(katalog, "<</Type /Catalog /Pages " + Odwolaj(rodzic) + ">>");
    const int informacje = Nowy();
    ZapiszNowy(informacje, "<</Title " + TekstPdf(tytul) + " /Creator " + TekstPdf(tytul) + ">>");

    const qsizetype poczatekTabeli = wynik.size();
    wynik += "xref\n0 " + QByteArray::number(nastepny) + "\n";
    // Unused numbers form a chain that starts and ends at 0. If 3 and 7 are free, row 0 points to
    // 3, row 3 to 7 and row 7 to 0; without gaps row 0 points to itself.
    QList<int> wolne;
    for (int n = 1; n < nastepny; ++n)
        if (!tabela.contains(n))
            wolne.append(n);
    wolne.append(0);
    // Each row has to be exactly 20 bytes, because readers reach a row by multiplying: ten digits,
    // a blank, five digits, a blank, the letter, then a blank and a line feed.
    const auto wiersz = [this](qsizetype miejsce, int generacja, char rodzaj) {
        wynik += QByteArray::number(miejsce).rightJustified(10, '0') + " "
            + QByteArray::number(generacja).rightJustified(5, '0') + " " + rodzaj + " \n";
    };
    wiersz(wolne.constFirst(), 65535, 'f');
    for (int n = 1; n < nastepny; ++n) {
        if (tabela.contains(n))
            wiersz(tabela.value(n).first, tabela.value(n).second, 'n');
        else
            wiersz(wolne.at(wolne.indexOf(n) + 1), 0, 'f');
    }
    wynik += "trailer\n<</Size " + QByteArray::number(nastepny) + " /Root " + Odwolaj(katalog) + " /Info "
        + Odwolaj(informacje) + ">>\nstartxref\n" + QByteArray::number(poczatekTabeli) + "\n%%EOF\n";
    return wynik;
}

} // namespace

QByteArray ZlozPdf(
    const QByteArray& tresc, const QList<int>& strony, const QByteArray& nakladka, const QString& tytul)
{
    const PlikPdf plik(tresc);
    const PlikPdf plikNakladki(nakladka);
    // An empty overlay means none was asked for, so its unreadable state counts only when there
    // are bytes.
    const bool zNakladka = !nakladka.isEmpty();
    if (!plik.ok || (zNakladka && !plikNakladki.ok))
        return {};
    const std::optional<QList<StronaPdf>> stronyTresci = Strony(plik);
    const std::optional<QList<StronaPdf>> stronyNakladki
        = zNakladka ? Strony(plikNakladki) : std::optional<QList<StronaPdf>>(QList<StronaPdf>());
    // Overlay pages are matched by position, so both documents need the same number of pages.
    if (!stronyTresci || !stronyNakladki || (zNakladka && stronyNakladki->size() != stronyTresci->size()))
        return {};
    Skladanie skladanie(plik, zNakladka ? &plikNakladki : nullptr);
    if (!skladanie.Przepisz())
        return {};
    // Taken before the pages are written, because each one names it as its parent.
    const int rodzic = skladanie.Nowy();
    QList<int> nowe;
    for (const int s : strony) {
        // Page numbers count from 1; they may repeat and come in any order, but one out of range
        // fails the whole job.
        if (s < 1 || s > stronyTresci->size())
            return {};
        const StronaPdf* nad = zNakladka ? &stronyNakladki->at(s - 1) : nullptr;
        const std::optional<int> numer = skladanie.Strona(stronyTresci->at(s - 1), nad, s - 1, rodzic);
        if (!numer)
            return {};
        nowe.append(*numer);
    }
    return skladanie.Zakoncz(nowe, rodzic, tytul);
}

/*
 * Turns the layouts of one printing house into a forms document, and adds such a document to
 * another template as a new printing house. Building writes one LAYE per complete layout, with the
 * fixed texts under PERM and the data fields under VAR. Importing reads the file, compares type
 * and counts, and only then changes the template, because the copying that follows indexes its
 * lists without checking bounds. Matching rests on order alone, so both directions gather the
 * fields through ElementyCzesci. The last function cuts a template out of a document.
 */
#include "documents/projektant/plikformularzy.h"

#include "core/pliki/kontenery.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "documents/projektant/projektantpolecenia.h"
#include "documents/szablony/szablon.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A field short of the layout gives no LAYF, so the file is refused on
// import rather than read with a hole.
void KopiujUklady(XmlDokument& cel, XmlWezel do_, const QList<XmlWezel>& pola, int pozycja)
{
    for (const XmlWezel& field : pola) {
        if (const XmlWezel layf = UkladElementu(field, pozycja))
            do_.DodajDziecko(cel.Importuj(layf));
    }
}

// The template type as the program has always put it into a file name.
QString NazwaPlikuBezZnakow(QString tekst)
{
    for (const QChar znak : { u'/', u'\\', u':' })
        tekst.replace(znak, u'-');
    return tekst;
}

// Pairs fields and LAYF by index, so z must hold at least as many LAYF as there are fields.
// UkladyKompletne has established this before an import gets here.
void DopiszUklady(XmlDokument& dokument, const QList<XmlWezel>& pola, const XmlWezel& z)
{
    const QList<XmlWezel> uklady = z.Dzieci(u"LAYF"_s);
    for (qsizetype j = 0; j < pola.size(); ++j) {
        XmlWezel field = pola[j];
        field.DodajDziecko(dokument.Importuj(uklady[j]));
    }
}

// Takes the field counts from the first LAYE and the number of complete layouts from the number of
// LAYE. With 2 complete layouts, 5 fixed texts and 8 data fields, the file needs 2 LAYE, the first
// holding 5 and 8 LAYF. The isEmpty test has to stand before laye[0] is read.
bool PasujeDoSzablonu(const XmlDokument& dokument, const XmlDokument& formularz)
{
    const XmlWezel plik = formularz.Korzen().Dziecko(0);
    const QList<XmlWezel> laye = plik.Dzieci(u"LAYE"_s);
    if (plik.Atrybut(u"type"_s) != Wezly(dokument).Dokument.Atrybut(u"type"_s) || laye.isEmpty())
        return false;
    const qsizetype stale = laye[0].Dziecko(u"PERM"_s).Dzieci(u"LAYF"_s).size();
    const qsizetype danych = laye[0].Dziecko(u"VAR"_s).Dzieci(u"LAYF"_s).size();
    return stale == ElementyCzesci(dokument, StalePola).size()
        && danych == ElementyCzesci(dokument, PolaDanych).size()
        && laye.size() == UkladyPelne(dokument).size();
}

// Every LAYE must match the template's field counts, not only the first
// one, so that a file made by hand cannot leave a field short of a layout.
bool UkladyKompletne(const XmlDokument& dokument, const XmlDokument& formularz)
{
    const qsizetype stale = ElementyCzesci(dokument, StalePola).size();
    const qsizetype danych = ElementyCzesci(dokument, PolaDanych).size();
    const QList<XmlWezel> laye = formularz.Korzen().Dziecko(0).Dzieci(u"LAYE"_s);
    return std::all_of(laye.begin(), laye.end(), [&](const XmlWezel& l) {
        return l.Dziecko(u"PERM"_s).Dzieci(u"LAYF"_s).size() == stale
            && l.Dziecko(u"VAR"_s).Dzieci(u"LAYF"_s).size() == danych;
    });
}

bool WczytajFormularz(XmlDokument& formularz, const QString& sciezka)
{
    if (!WczytajKontenerSzablonu(formularz, sciezka)) {
        if (formularz.OdrzuconeEncje())
            PokazBlad(u"Błędna zawartość pliku!"_s);
        return false;
    }
    return SprawdzDtd(formularz, RodzajSzablonu::Formularz, false);
}

void DodajUklady(XmlDokument& dokument, const XmlDokument& formularz)
{
    const XmlWezel plik = formularz.Korzen().Dziecko(0);
    const QList<XmlWezel> pelne = UkladyPelne(dokument);
    // Read once before the loop: the first LAYL added raises the result of NumerNowejDrukarni, so
    // asking again would spread one house over several numbers.
    const QString numer = QString::number(NumerNowejDrukarni(dokument));
    const QList<XmlWezel> stale = ElementyCzesci(dokument, StalePola);
    const QList<XmlWezel> danych = ElementyCzesci(dokument, PolaDanych);
    const QList<XmlWezel> grafiki = ElementyCzesci(dokument, GrafikiNaStronie);
    const QList<XmlWezel> laye = plik.Dzieci(u"LAYE"_s);
    for (qsizetype i = 0; i < laye.size(); ++i) {
        DodajUkladDrukarni(dokument, numer, pelne[i], plik.Atrybut(u"lname"_s));
        DopiszUklady(dokument, stale, laye[i].Dziecko(u"PERM"_s));
        // The forms file carries no graphics, so they get one hidden LAYG per round to stay
        // parallel to the layout list.
        DodajUkryte(dokument, grafiki, PrototypSzablonu::LAYG, 1);
        DopiszUklady(dokument, danych, laye[i].Dziecko(u"VAR"_s));
    }
}

// Relies on the complete layouts standing first in the layout list, at positions 0 to
// liczbaPelnych - 1.
bool WidocznaWPelnych(const XmlWezel& graph, int liczbaPelnych)
{
    for (int p = 0; p < liczbaPelnych; ++p) {
        if (UkladElementu(graph, p).Atrybut(u"vis"_s) == "1"_L1)
            return true;
    }
    return false;
}

} // namespace

XmlDokument ZbudujFormularz(const XmlDokument& dokument, int pozycja)
{
    // Layout i of the house answers complete layout i. With 3 complete layouts and pozycja 7, g is
    // 6 and the three LAYE are filled from positions 6, 7 and 8.
    const int g = PoczatekDrukarni(dokument, pozycja);
    XmlDokument formularz;
    formularz.UstawKorzen(formularz.UtworzElement(u"XML"_s));
    XmlWezel plik = formularz.Korzen().DodajDziecko(formularz.UtworzElement(u"DOCUMENT"_s));
    plik.UstawAtrybut(u"type"_s, Wezly(dokument).Dokument.Atrybut(u"type"_s));
    plik.UstawAtrybut(u"lname"_s, Wezly(dokument).Uklady.Dziecko(g).Tekst());
    const QList<XmlWezel> stale = ElementyCzesci(dokument, StalePola);
    const QList<XmlWezel> danych = ElementyCzesci(dokument, PolaDanych);
    const qsizetype n = UkladyPelne(dokument).size();
    for (int i = 0; i < n; ++i) {
        XmlWezel laye = plik.DodajDziecko(KopiaPrototypu(formularz, PrototypSzablonu::LAYE));
        KopiujUklady(formularz, laye.Dziecko(u"PERM"_s), stale, g + i);
        KopiujUklady(formularz, laye.Dziecko(u"VAR"_s), danych, g + i);
    }
    return formularz;
}

QString NazwaPlikuFormularza(const XmlDokument& dokument, int pozycja)
{
    const WezlySzablonu wezly = Wezly(dokument);
    const QString nazwa = wezly.Uklady.Dziecko(PoczatekDrukarni(dokument, pozycja)).Tekst();
    // The characters are replaced in the type only; the house's name goes to NazwaPlikuZTekstu as
    // it stands. Type "A/B" and house "X" make "A-B - X" before that call.
    return NazwaPlikuZTekstu(NazwaPlikuBezZnakow(wezly.Dokument.Atrybut(u"type"_s)) + u" - "_s + nazwa);
}

bool ImportujPlikFormularzy(XmlDokument& dokument, const QString& sciezka)
{
    XmlDokument formularz;
    if (!WczytajFormularz(formularz, sciezka))
        return false;
    // Both tests come before the first change, so a refused file leaves the template as it was.
    if (!PasujeDoSzablonu(dokument, formularz) || !UkladyKompletne(dokument, formularz)) {
        PokazBlad(u"Import z wybranego źródła nie był możliwy!"_s);
        return false;
    }
    DodajUklady(dokument, formularz);
    return true;
}

XmlDokument SzablonZDokumentu(const XmlDokument& dokument)
{
    XmlDokument szablon;
    szablon.UstawKorzen(szablon.UtworzElement(u"XML"_s));
    for (int c = 0; c < 2; ++c)
        szablon.Korzen().DodajDziecko(szablon.Importuj(dokument.Korzen().Dziecko(c)));
    const int n = static_cast<int>(UkladyPelne(dokument).size());
    for (const XmlWezel& page : Wezly(szablon).Strony.Dzieci()) {
        // Dzieci() gives a list made before the loop starts, so removing a picture does not
        // disturb the iteration.
        for (XmlWezel graph : GrafikiNaStronie(page).Dzieci()) {
            if (!WidocznaWPelnych(graph, n))
                graph.Usun();
        }
    }
    return szablon;
}

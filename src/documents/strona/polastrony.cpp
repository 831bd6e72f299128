/*
 * Turns the text read from a page element into its stored form and writes it into the document.
 * PolePoId gives the field's position, WartoscZTekstu the value, and ZapiszPoleStrony checks it,
 * compares it with the stored one and writes it if it differs. Przenies then chooses by type
 * number which other fields must follow, and Przeniesienie writes them. What the shown page must
 * refresh is gathered in the one WynikZapisuPola that is passed along by reference.
 */
#include "documents/strona/polastrony.h"

#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "documents/strona/obrazstrony.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"

#include <optional>

namespace {

const QString NieKoncowka = QStringLiteral("Niepoprawna końcówka rodzajowa.");
const QString NiePromocja = QStringLiteral("Niepoprawny wskaźnik promocji.");
const QString Twarda = QStringLiteral("&nbsp;");

// The engine gives lone line feeds; the stored form has CR LF.
QString LinieCrLf(QString tekst)
{
    // The pairs go first: were a lone CR turned into a line feed before them, each CR LF would
    // become two line breaks.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return tekst.replace(u'\n', QStringLiteral("\r\n"));
}

// Only shows a message; the caller goes on with the value. Type 16 accepts an empty text, type 11
// doesn't.
void Sprawdz(int typ, const QString& wartosc)
{
    // The allowed texts are read as UTF-8 because "ę" takes two bytes there and would not match if
    // read as Latin-1.
    const auto jedna = [&](std::initializer_list<const char*> dozwolone) {
        for (const char* d : dozwolone)
            if (wartosc == QString::fromUtf8(d))
                return true;
        return false;
    };
    if ((typ == 11 && !jedna({ "y", "a" })) || (typ == 16 && !jedna({ "", "-", "a" })))
        PokazBlad(NieKoncowka);
    if ((typ == 18 && !jedna({ "", "-", "nie" })) || (typ == 19 && !jedna({ "i", "ę" })))
        PokazBlad(NiePromocja);
}

// Texts that fields of two types and one attribute of the person get together.
struct Para {
    int typ1, typ2;
    QString tekst1, tekst2, atrybut, wartoscAtrybutu;
};

// Either field of the pair decides both: "-" or nothing in type 16 gives "y", "-" and "M", while
// "a" in either gives "a", "a" and "K". Any other value leaves both texts and the attribute empty,
// and UstawPare writes them so.
Para ParaKoncowki(int typ, const QString& w)
{
    Para p { 11, 16, {}, {}, QStringLiteral("sex"), {} };
    const bool meska = typ == 11 ? w == QLatin1String("y") : (w.isEmpty() || w == QLatin1String("-"));
    if (meska)
        p = { 11, 16, QStringLiteral("y"), QStringLiteral("-"), QStringLiteral("sex"), QStringLiteral("M") };
    else if (w == QLatin1String("a"))
        p = { 11, 16, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("sex"), QStringLiteral("K") };
    return p;
}

// Type 18 "nie" goes with type 19 "i", and "-" or nothing in type 18 with "ę". As with the
// endings, a value that fits neither empties the pair and the attribute.
Para ParaPromocji(int typ, const QString& w)
{
    Para p { 18, 19, {}, {}, QStringLiteral("prom"), {} };
    const bool nie = typ == 18 ? w == QLatin1String("nie") : w == QLatin1String("i");
    const bool tak = typ == 18 ? (w.isEmpty() || w == QLatin1String("-")) : w == QStringLiteral("ę");
    if (nie)
        p = { 18, 19, QStringLiteral("nie"), QStringLiteral("i"), QStringLiteral("prom"),
            QStringLiteral("nie") };
    else if (tak)
        p = { 18, 19, QStringLiteral("-"), QStringLiteral("ę"), QStringLiteral("prom"),
            QStringLiteral("tak") };
    return p;
}

// The value of the data field at that position of the page for the person.
XmlWezel Wartosc(const XmlWezel& osoba, int strona, int pole) { return osoba.Dziecko(strona).Dziecko(pole); }

// Carries one changed value through the document. It keeps references to the nodes, the place and
// the result, so it must not outlive them; Przenies creates it as a local.
class Przeniesienie {
public:
    Przeniesienie(const WezlySzablonu& w, const MiejsceObrazu& m, WynikZapisuPola& wynik)
        : w(w)
        , m(m)
        , wynik(wynik)
        , osoba(w.Osoby.Dziecko(m.osoba))
    {
    }

    // The value into every field of the person whose type `wybor` gives a
    // text for; the shown page's ones shown.
    template <typename Wybor> void WszystkieStrony(Wybor wybor)
    {
        // The person's values mirror the template, so page `s` and field `j` found here also
        // address the value.
        for (int s = 0; s < w.Strony.LiczbaDzieci(); ++s) {
            const QList<XmlWezel> pola = PolaDanych(w.Strony.Dziecko(s)).Dzieci();
            for (int j = 0; j < pola.size(); ++j) {
                // No text leaves the field untouched, while an empty text is a value and is
                // written; hence the optional.
                const std::optional<QString> tekst = wybor(TypPola(pola[j]));
                if (tekst)
                    Ustaw(s, j, pola[j], *tekst);
            }
        }
    }

    // Goes by page and position, not by type, and reaches every person. It adds nothing to the
    // list of fields to show again.
    void Wspolne(int pole, const QString& wartosc)
    {
        for (const XmlWezel& inna : w.Osoby.Dzieci())
            Wartosc(inna, m.strona, pole).UstawTekst(wartosc);
    }

    // The edited field is among those written, so it may come back changed: nothing typed into a
    // type 16 field is stored and shown as "-".
    void UstawPare(const Para& p)
    {
        osoba.UstawAtrybut(p.atrybut, p.wartoscAtrybutu);
        WszystkieStrony([&](int typ) -> std::optional<QString> {
            if (typ == p.typ1)
                return p.tekst1;
            if (typ == p.typ2)
                return p.tekst2;
            return std::nullopt;
        });
    }

    // `desc` is never left empty: without a name, a person whose `nr` is 3 becomes "Osoba 3".
    void Nazwisko(const QString& wartosc)
    {
        osoba.UstawAtrybut(QStringLiteral("desc"),
            wartosc.isEmpty() ? QStringLiteral("Osoba ") + osoba.Atrybut(QStringLiteral("nr")) : wartosc);
    }

private:
    void Ustaw(int strona, int pole, const XmlWezel& field, const QString& tekst)
    {
        Wartosc(osoba, strona, pole).UstawTekst(tekst);
        // The result lists positions on the shown page only, so a field of another page is written
        // but not reported.
        if (strona != m.strona)
            return;
        const XmlWezel layf = UkladElementu(field, m.uklad);
        wynik.naStronie.append({ pole, HtmlWartosci(layf, tekst), KlasaPola(tekst, false) });
    }

    const WezlySzablonu& w;
    const MiejsceObrazu& m;
    WynikZapisuPola& wynik;
    XmlWezel osoba;
};

void Przenies(const WezlySzablonu& w, const MiejsceObrazu& m, int pole, int typ, const QString& wartosc,
    WynikZapisuPola& wynik)
{
    Przeniesienie p(w, m, wynik);
    // The common types are tested first, so a common value goes to all persons whatever its
    // number. A type that no branch names needs no carrying.
    if (TypWspolny(typ)) {
        p.Wspolne(pole, wartosc);
    } else if (typ == 10 || (typ >= 12 && typ <= 15)) {
        p.WszystkieStrony(
            [&](int inny) { return inny == typ ? std::optional<QString>(wartosc) : std::nullopt; });
        if (typ == 10) {
            p.Nazwisko(wartosc);
            wynik.nazwisko = true;
        }
    } else if (typ == 11 || typ == 16) {
        p.UstawPare(ParaKoncowki(typ, wartosc));
    } else if (typ == 18 || typ == 19) {
        p.UstawPare(ParaPromocji(typ, wartosc));
    }
}

} // namespace

int PolePoId(const QString& id)
{
    if (!id.startsWith(QLatin1String("itemv")))
        return -1;
    // The id counts from 1, the position from 0. The lower bound makes "itemv0" and an unreadable
    // number alike come out as -1.
    return std::max(-1, TekstNaLiczbe(id.mid(5), -1) - 1);
}

QString WstawTwardeSpacje(const QString& tekst, const QStringList& slowa)
{
    QString wynik = tekst;
    for (const QString& slowo : slowa) {
        if (slowo.isEmpty())
            continue;
        const QString poSlowie = slowo + u' ';
        // A word at the very start has no blank before it, so the search below would miss it.
        if (wynik.startsWith(poSlowie, Qt::CaseInsensitive))
            wynik.replace(slowo.size(), 1, Twarda);
        // After a bound word too, so a run of listed words is bound whatever the list's order.
        for (const QString& przed : { QStringLiteral(" "), Twarda }) {
            qsizetype i;
            // Each replacement uses up one ordinary blank, so the loop ends. With "i" listed
            // before "w", "i w domu" first becomes "i&nbsp;w domu"; then "w" is found behind the
            // "&nbsp;" and bound as well.
            while ((i = wynik.indexOf(przed + poSlowie, 0, Qt::CaseInsensitive)) >= 0)
                wynik.replace(i + przed.size() + slowo.size(), 1, Twarda);
        }
    }
    return wynik;
}

// For a paragraph the order matters: escaping comes before the breaks and the binding, or the
// "<BR/>" and "&nbsp;" added here would be escaped themselves.
QString WartoscZTekstu(const QString& tekst, bool akapitowe, const QStringList& slowa)
{
    QString t = LinieCrLf(tekst);
    // Every break is CR LF by now, so turning CR into a blank and dropping LF leaves one blank for
    // each break.
    if (!akapitowe)
        return t.trimmed().replace(u'\r', u' ').remove(u'\n');
    // A bound blank of the page is bound again where the words call for it.
    t = WstawTwardeSpacje(ZamienNaBr(ZnakiHtml(t.replace(QChar(0xA0), u' ').trimmed())), slowa);
    // Blanks alone give no "<p></p>", so KlasaPola sees the field as empty.
    return t.isEmpty() ? QString() : QStringLiteral("<p>") + t + QStringLiteral("</p>");
}

WynikZapisuPola ZapiszPoleStrony(
    const XmlDokument& dokument, const MiejsceObrazu& miejsce, int pole, const QString& wartosc)
{
    WynikZapisuPola wynik;
    const WezlySzablonu w = Wezly(dokument);
    const XmlWezel field = PolaDanych(w.Strony.Dziecko(miejsce.strona)).Dziecko(pole);
    XmlWezel fieldv = Wartosc(w.Osoby.Dziecko(miejsce.osoba), miejsce.strona, pole);
    if (!field || !fieldv)
        return wynik;
    const int typ = TypPola(field);
    // Stands before the comparison, so the message appears even when the value hasn't changed.
    Sprawdz(typ, wartosc);
    if (fieldv.Tekst() == wartosc)
        return wynik;
    wynik.zmieniony = true;
    // Written before the carrying, since for many types this is the only write and for a paired
    // type UstawPare may replace it.
    fieldv.UstawTekst(wartosc);
    Przenies(w, miejsce, pole, typ, wartosc, wynik);
    return wynik;
}

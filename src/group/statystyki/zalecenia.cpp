/*
 * Walks the branch tree for one pupil, gathers the recommendations of the chosen phrases into one
 * text per assessment, and turns notes and recommendations into HTML for the printout.
 * ZbierzZalecenia makes a Zbieranie, runs its walk from the root and only then takes the result,
 * since the walk is what fills the texts. The texts stay plain until DrukujZalecenia escapes them
 * and puts the tags round them. HtmlNotatek stands on top and joins the memos with these blocks,
 * for one pupil or for the group and every row.
 */
#include "group/statystyki/zalecenia.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "group/stangrupy.h"
#include "group/statystyki/statystyki.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// One object serves one pupil and one walk: the texts only grow, so a second walk would add
// everything twice. It keeps references to the state and the context, which must outlive it.
class Zbieranie {
public:
    Zbieranie(const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& idOsoby)
        : stan(stan)
        , kontekst(kontekst)
        , idOsoby(idOsoby)
        , osoba(IndeksWezlaWgId(stan.WezelOSOBY, idOsoby))
        , wpisImienia(TekstNaLiczbe(stan.WezelOSOBY.Dziecko(osoba).Atrybut(QStringLiteral("I1")), 0))
        , oceny(stan.WezelOCENY.Dzieci())
        , teksty(oceny.size())
    {
    }

    // Depth first, a branch before its sub-branches, so the entries of an assessment follow the
    // order of the tree. The root comes in with an empty path, its child A with " / A" and a child
    // B of that with " / A / B".
    void Galaz(const XmlWezel& galaz, const QString& sciezka)
    {
        for (qsizetype a = 0; a < oceny.size(); ++a)
            Ocena(galaz, sciezka, int(a));
        for (const XmlWezel& podgalaz : WezlyGL(galaz))
            Galaz(podgalaz, sciezka + QStringLiteral(" / ") + podgalaz.Atrybut(QStringLiteral("NAZWA")));
    }

    QList<ZaleceniaOceny> Wynik() const
    {
        QList<ZaleceniaOceny> wynik;
        // The signed index lets the loop end at -1; an empty list starts there and gives an empty
        // result.
        for (qsizetype a = oceny.size() - 1; a >= 0; --a) {
            if (teksty.at(a).isEmpty())
                continue;
            const XmlWezel oce = oceny.at(a);
            const QString poziom
                = ZnajdzWezelWgId(stan.WezelPUNKTY, oce.Atrybut(QStringLiteral("PT"))).Tekst();
            wynik.append(
                { poziom + QStringLiteral(", ") + oce.Atrybut(QStringLiteral("OPIS")), teksty.at(a) });
        }
        return wynik;
    }

private:
    void Ocena(const XmlWezel& galaz, const QString& sciezka, int a)
    {
        // An assessment whose PT finds no node in this branch adds nothing from it, though it may
        // from others.
        const XmlWezel p = ZnajdzWezelWgId(WezelPTY(galaz), oceny.at(a).Atrybut(QStringLiteral("PT")));
        if (p.isNull())
            return;
        // The items are compared whole. From "3|-12" come "3" and "-12", so the ids 3 and 12 count
        // as chosen while 1 and 2 do not, as they would in a search of the unsplit string.
        const QStringList wybrane
            = OsOsoby(galaz, a, idOsoby).Atrybut(QStringLiteral("WYR")).split(QLatin1Char('|'));
        for (const XmlWezel& w : p.Dzieci(QStringLiteral("WYR"))) {
            const QString t2 = w.Atrybut(QStringLiteral("T2"));
            const QString id = w.Atrybut(QStringLiteral("ID"));
            if (t2.isEmpty() || !(wybrane.contains(id) || wybrane.contains(QLatin1Char('-') + id)))
                continue;
            // mid(3) drops the leading " / ", so " / A / B" prints as "A / B"; the root's empty
            // path stays empty. Each entry opens and closes with a line break, which leaves a
            // blank line between two of them.
            teksty[a] += CrLf + sciezka.mid(3) + QStringLiteral(": (") + Rozwin(w.Tekst()) + QLatin1Char(')')
                + CrLf + Rozwin(t2) + CrLf;
        }
    }

    QString Rozwin(const QString& szablon) const
    {
        bool pominiecie = false;
        return RozwinWyrazenie(kontekst, szablon, pominiecie, osoba, wpisImienia, false);
    }

    // Fields are initialised in the order they stand here, and some need earlier ones: `osoba`
    // reads `stan`, `wpisImienia` reads `osoba`, and `teksty` takes its size from `oceny`.
    // `teksty` runs parallel to `oceny`, one text per position.
    const TStanGrupy& stan;
    const KontekstRozwijania& kontekst;
    const QString idOsoby;
    const int osoba;
    const int wpisImienia;
    const QList<XmlWezel> oceny;
    QStringList teksty;
};

} // namespace

QList<ZaleceniaOceny> ZbierzZalecenia(
    const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& idOsoby)
{
    Zbieranie z(stan, kontekst, idOsoby);
    z.Galaz(stan.WezelKorzenia, QString());
    return z.Wynik();
}

QString DrukujZalecenia(const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& idOsoby)
{
    QString html = QStringLiteral("<p><i>Zalecenia dla oceniającego: </i></p>");
    if (idOsoby.isEmpty())
        return html;
    // Only the document's texts go through ZnakiHtml, before the tags are joined on; escaping the
    // finished string would print the tags themselves.
    for (const ZaleceniaOceny& z : ZbierzZalecenia(stan, kontekst, idOsoby))
        html += QStringLiteral("<p><b>") + ZnakiHtml(z.naglowek) + QStringLiteral("</b></p><p>")
            + ZnakiHtml(z.tekst) + QStringLiteral("</p><p><br/></p>");
    return html;
}

namespace {

// A memo's text as the printout shows it: escaped, each line feed a line end.
QString TekstNotatek(const XmlWezel& wezel) { return ZamienLfNaCrLf(ZnakiHtml(wezel.Tekst())); }

// Five blanks open the justified, indented paragraph of a text printout.
QString NotatkiOsobyHtml(
    const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& idOsoby, bool zZaleceniami)
{
    QString html = QStringLiteral("     ") + TekstNotatek(ZnajdzWezelWgId(stan.WezelOSOBY, idOsoby));
    // The block is HTML already, so it is added after the memo has been escaped.
    if (zZaleceniami)
        html += CrLf + CrLf + DrukujZalecenia(stan, kontekst, idOsoby);
    return html;
}

QString NotatkiWierszaHtml(
    const TStanGrupy& stan, const KontekstRozwijania& kontekst, const WierszOsoby& osoba, bool zZaleceniami)
{
    return QStringLiteral("<p><i>Notatki dotyczące osoby:</i> <b>")
        + ZnakiHtml(osoba.imiona + QLatin1Char(' ') + osoba.nazwisko) + QStringLiteral("</b><br/>")
        + NotatkiOsobyHtml(stan, kontekst, osoba.id, zZaleceniami) + QStringLiteral("</p><p><br/></p>");
}

} // namespace

QString HtmlNotatek(const TStanGrupy& stan, const KontekstRozwijania& kontekst,
    const QList<WierszOsoby>& osoby, const WyborWydrukuNotatek& wybor)
{
    // An index outside the rows, not just -1, leads to the group printout: with three rows, 0 to 2
    // print one pupil and 3 prints them all.
    if (wybor.osoba >= 0 && wybor.osoba < osoby.size())
        return NotatkiWierszaHtml(stan, kontekst, osoby.at(wybor.osoba), wybor.zZaleceniami);
    QString html = QStringLiteral("<i>Zalecenia dla całej grupy:</i><br/>")
        + TekstNotatek(stan.WezelGRUPA.Dziecko(QStringLiteral("NOTATKI"))) + CrLf + CrLf;
    for (qsizetype i = 0; i < osoby.size(); ++i)
        html += (i > 0 ? QStringLiteral("<hr/>") : QString())
            + NotatkiWierszaHtml(stan, kontekst, osoby.at(i), wybor.zZaleceniami);
    return html;
}

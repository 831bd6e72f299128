/*
 * Writes two HTML texts: the printout of a schema and the list of what a branch lacks.
 * HtmlSchematu puts together a heading, the tree as walked by BudowaRaportu, and the scales; the
 * walk fills the details and the outline side by side. Phrases are read on the state's current
 * scale, which the walk and the scale list both change, so HtmlSchematu saves it at the start and
 * puts it back at the end. HtmlBrakow stands apart: it takes the state as const and reports on the
 * P elements of one branch.
 */
#include "schema/raportschematu.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/listainfo.h"
#include "schema/schemat.h"
#include "schema/stanschematu.h"

// Given as the level id, it makes the report cover all levels; Galaz and Naglowek compare against
// it.
const QString WszystkiePoziomy = QStringLiteral("-1");

namespace {

QString Nazwa(const XmlWezel& wezel) { return ZnakiHtml(wezel.Atrybut(QStringLiteral("NAZWA"))); }

QString NazwaPoziomu(const StanSchematu& stan, const QString& idPoziomu)
{
    return ZnakiHtml(ZnajdzWezelWgId(WezelPunkty(stan.DokumentSchematu), idPoziomu).Tekst());
}

// OST serves two ends: exactly "N" marks a summarising P, and any other value, even a missing one,
// makes it an assessing P whose expectations follow a prefix in the same attribute.
bool Podsumowujacy(const XmlWezel& p) { return p.Atrybut(QStringLiteral("OST")) == QLatin1String("N"); }

QString Oczekiwania(const XmlWezel& p) { return UsunPrefiks(p.Atrybut(QStringLiteral("OST"))); }

// The message goes into the markup as it is, so callers pass fixed texts or numbers, not text from
// the document.
QString Czerwony(const QString& komunikat)
{
    return QStringLiteral("<P><B><font color=\"#ff0000\">") + komunikat + QStringLiteral("</font></B></P>");
}

// Builds the details D and the outline O in one walk over the tree.
class BudowaRaportu {
public:
    BudowaRaportu(StanSchematu& stan, const QString& idPoziomu, const std::function<void(int)>& postep)
        : stan(stan)
        , idPoziomu(idPoziomu)
        , postep(postep)
    {
    }

    // The prefix is the branch's number, such as "1.2."; it is empty for the root, and that also
    // selects the root's tags in the outline.
    void Galaz(const XmlWezel& g, const QString& prefiks);
    QString szczegoly; // D
    QString zarys; // O

private:
    // Expansion comes first, so that the finished text goes through ZnakiHtml, variants included.
    QString Rozwin(const QString& szablon, bool meski) const
    {
        return ZnakiHtml(stan.RozwinOznaczony(szablon, meski));
    }
    void Oceniajaca(const XmlWezel& p);
    void Wagi(const XmlWezel& g, const QString& poziom, const QString& prefiks);
    QString LiniaWyrazenia(const XmlWezel& wyrazenie, int punkty) const;
    // Must close the tag that Galaz opened for the same prefix. Galaz calls it after the
    // sub-branches, which nests their blockquotes inside the parent's, and also before its early
    // return.
    void ZamknijZarys(const QString& prefiks)
    {
        zarys += prefiks.isEmpty() ? QStringLiteral("</p>") : QStringLiteral("</blockquote>");
    }

    // Not const, because Oceniajaca switches the current scale in it.
    StanSchematu& stan;
    const QString idPoziomu;
    // Held by reference, so the function passed in must outlive this object.
    const std::function<void(int)>& postep;
};

// Appends the branch to both texts and then calls itself for the sub-branches. With one level
// chosen, the walk goes down until it meets an assessing P; with all levels it visits the whole
// tree.
void BudowaRaportu::Galaz(const XmlWezel& g, const QString& prefiks)
{
    szczegoly += QStringLiteral("<p><br/></p><p><b>") + prefiks + QLatin1Char(' ') + Nazwa(g)
        + QStringLiteral("</b>");
    zarys += (prefiks.isEmpty() ? QStringLiteral("<p>") : QStringLiteral("<blockquote>")) + prefiks
        + QLatin1Char(' ') + Nazwa(g);
    if (idPoziomu != WszystkiePoziomy) {
        // Null when the branch has no P for the level. It then shows its heading alone, and the
        // walk still goes on below it.
        const XmlWezel p = PPoziomu(g, idPoziomu);
        if (p && !Podsumowujacy(p)) {
            szczegoly += QStringLiteral(" - <i>gałąź oceniająca:</i></p><p>");
            Oceniajaca(p);
            // Closes a blockquote it never opened; kept, as the printout has always had it.
            szczegoly += QStringLiteral("</blockquote>");
            ZamknijZarys(prefiks);
            // The sub-branches of a branch that is assessing at the chosen level are left out of
            // the details and the outline alike.
            return;
        }
        if (p) {
            szczegoly += QStringLiteral(" - <i>gałąź podsumowująca:</i></p><p>");
            Wagi(g, idPoziomu, prefiks);
        }
        // Closes the heading's paragraph, or the one opened after the summarising label.
        szczegoly += QStringLiteral("</p>");
    } else {
        szczegoly += QStringLiteral("</p><blockquote>");
        // Goes by the schema's list of levels, so the levels come in the same order in each
        // branch, however its P elements are arranged.
        for (const XmlWezel& poziom : WezelPunkty(stan.DokumentSchematu).Dzieci()) {
            const QString id = poziom.Atrybut(QStringLiteral("ID"));
            const XmlWezel p = PPoziomu(g, id);
            if (!p)
                continue;
            szczegoly
                += QStringLiteral("<p><b>") + ZnakiHtml(poziom.Tekst()) + QStringLiteral("</b> - <i>gałąź ");
            if (Podsumowujacy(p)) {
                szczegoly += QStringLiteral("podsumowująca</i></p>");
                Wagi(g, id, prefiks);
            } else {
                szczegoly += QStringLiteral("oceniająca</i></p>");
                Oceniajaca(p);
            }
        }
        szczegoly += QStringLiteral("</blockquote>");
    }
    const QList<XmlWezel> podgalezie = WezlyGL(g);
    // Progress is reported from the top call alone, where the parent element is BAZA; deeper calls
    // would make the percentage jump back.
    const bool korzen = g.Rodzic().Nazwa() == QLatin1String("BAZA");
    for (int a = 0; a < podgalezie.size(); ++a) {
        // Reported before each top branch is written: four branches give 0, 25, 50 and 75, so 100
        // does not come from here.
        if (korzen && postep)
            postep(a * 100 / int(podgalezie.size()));
        // The root's empty prefix gives "1.", "2." and so on; the second sub-branch of "1." gets
        // "1.2.".
        Galaz(podgalezie.at(a), prefiks + QString::number(a + 1) + QLatin1Char('.'));
    }
    ZamknijZarys(prefiks);
}

// Lists the sub-branches that have a P for the level, with their weights and their shares of the
// total. The total must be complete before the first share is written, hence the two passes.
void BudowaRaportu::Wagi(const XmlWezel& g, const QString& poziom, const QString& prefiks)
{
    const QList<XmlWezel> podgalezie = WezlyGL(g);
    int suma = 0;
    for (const XmlWezel& podgalaz : podgalezie)
        if (const XmlWezel p = PPoziomu(podgalaz, poziom))
            suma += TekstNaLiczbe(p.Atrybut(QStringLiteral("WAGA")), 0);
    QString linie;
    for (int a = 0; a < podgalezie.size(); ++a) {
        const XmlWezel p = PPoziomu(podgalezie.at(a), poziom);
        // A skipped sub-branch still uses up its number, so the numbers agree with the headings
        // Galaz gives the same branches.
        if (!p)
            continue;
        const QString waga = p.Atrybut(QStringLiteral("WAGA"));
        linie += QStringLiteral("<p>") + prefiks + QString::number(a + 1) + QStringLiteral(". ")
            + Nazwa(podgalezie.at(a)) + QStringLiteral("=> waga ") + ZnakiHtml(waga);
        // The total is 0 when the weights are zero or cancel out, and no share can be worked out
        // then. The cast keeps the fraction: weights 1 and 2 give 100 / 3, about 33.3, and 200 /
        // 3, about 66.7.
        if (suma != 0)
            linie += QStringLiteral(" (") + FormatJednegoMiejsca(double(TekstNaLiczbe(waga, 0) * 100) / suma)
                + QStringLiteral("%)");
        linie += QStringLiteral("</p>");
    }
    // Without this test a branch with nothing to list would leave an empty blockquote.
    if (!linie.isEmpty())
        szczegoly += QStringLiteral("<blockquote>") + linie + QStringLiteral("</blockquote>");
}

QString BudowaRaportu::LiniaWyrazenia(const XmlWezel& wyrazenie, int punkty) const
{
    // The phrase itself is expanded with the male form, unlike the recommendations below.
    QString q = QStringLiteral("<p>") + Rozwin(wyrazenie.Tekst(), true);
    const SkalaSchematu& skala = stan.BiezacaSkala;
    // A negative result means no degree for these points; the bracket with points and degree name
    // is then left out.
    const int stopien = StopienSkali(punkty, skala.stopnie);
    // The points read as the window shows them, on the scale's own range.
    if (stopien >= 0)
        q += QStringLiteral(" (") + PunktyWyrazenia(punkty, skala.pdol, skala.pgora) + QStringLiteral(" - ")
            + ZnakiHtml(skala.stopnie.Tekst(stopien)) + QLatin1Char(')');
    // Both recommendations read in the female form, as they always have.
    const QString t1 = wyrazenie.Atrybut(QStringLiteral("T1"));
    if (!t1.isEmpty())
        q += QStringLiteral("<blockquote><i>Zalecenie dla ocenianego:</i> ") + Rozwin(t1, false)
            + QStringLiteral("</blockquote>");
    const QString t2 = wyrazenie.Atrybut(QStringLiteral("T2"));
    if (!t2.isEmpty())
        q += QStringLiteral("<blockquote><i>Zalecenie dla oceniającego:</i> ") + Rozwin(t2, false)
            + QStringLiteral("</blockquote>");
    return q + QStringLiteral("</p>");
}

void BudowaRaportu::Oceniajaca(const XmlWezel& p)
{
    // A branch whose scale is gone left the earlier id current without its
    // scale; the next branch on that id takes its scale back.
    const QString skala = p.Atrybut(QStringLiteral("SO"));
    if (skala != stan.BiezacaSkala.id || !stan.BiezacaSkala.element)
        stan.WybierzSkale(skala);
    // Comes after the scale is chosen, since LiniaWyrazenia reads the points on the current scale.
    const QList<XmlWezel> wyrazenia = p.Dzieci(QStringLiteral("WYR"));
    ListaTekstow kolejnosc;
    // The info keeps the phrase's index beside its points, so sorting leaves the node list alone.
    // Points 5, 2 and 8 sort to indexes 1, 0, 2, and those fetch the phrases.
    for (int i = 0; i < wyrazenia.size(); ++i)
        kolejnosc.Dodaj(wyrazenia.at(i).Tekst(), TInfo(i, PunktyWyrazeniaWezla(wyrazenia.at(i))));
    SortujWgWartosciRosnaco(kolejnosc);
    QString linie;
    for (int i = 0; i < kolejnosc.Liczba(); ++i)
        linie += LiniaWyrazenia(wyrazenia.at(kolejnosc.Info(i)->Id), kolejnosc.Info(i)->Wartosc);
    // The scale the phrases were read on: none for a branch whose scale is
    // gone, rather than the one before it.
    if (const XmlWezel so = stan.BiezacaSkala.element)
        szczegoly += QStringLiteral("<blockquote><i>Skala ocen: </i>") + Nazwa(so)
            + QStringLiteral("</blockquote>");
    // Written even when the expectations are empty, unlike the phrases below, whose block needs at
    // least one line.
    szczegoly += QStringLiteral("<blockquote><i>Oczekiwania: </i>") + Rozwin(Oczekiwania(p), true)
        + QStringLiteral("</blockquote>");
    if (!linie.isEmpty())
        szczegoly += QStringLiteral("<blockquote><i>Wyrażenia oceniające:</i> <blockquote>") + linie
            + QStringLiteral("</blockquote></blockquote>");
}

QString TekstInfo(const StanSchematu& stan, const QString& element)
{
    // The line breaks go in after ZnakiHtml; the other way round their tags would be treated as
    // text.
    return ZamienNaBr(ZnakiHtml(WezelInfo(stan.DokumentSchematu).Dziecko(element).Tekst()));
}

QString Naglowek(const StanSchematu& stan, const QString& idPoziomu)
{
    QString h = QStringLiteral("<center><B>") + Nazwa(WezelKorzenia(stan.DokumentSchematu))
        + QStringLiteral("</B></center><br/>");
    h += QStringLiteral("<br><center><B>Opis / przeznaczenie</B></center>");
    h += QStringLiteral("<center>") + TekstInfo(stan, QStringLiteral("KOMENTARZ"))
        + QStringLiteral("</center>");
    h += QStringLiteral("<br><center><B>Autorzy:</B></center>");
    h += QStringLiteral("<center>") + TekstInfo(stan, QStringLiteral("AUTORZY"))
        + QStringLiteral("</center><br>");
    // The level is named when the report is limited to one.
    if (idPoziomu != WszystkiePoziomy)
        h += QStringLiteral("<center>Dane dla poziomu odniesienia: <b>") + NazwaPoziomu(stan, idPoziomu)
            + QStringLiteral("</b></center>");
    return h + QStringLiteral("<p><br/></p>");
}

QString Skale(StanSchematu& stan)
{
    QString s = QStringLiteral("\r\n<p><b>Skale ocen:</b></p>");
    for (const XmlWezel& so : WezelSkale(stan.DokumentSchematu).Dzieci()) {
        // Choosing the scale loads its range and degrees into the state. This moves the current
        // scale on with each pass, and the caller has to restore it.
        stan.WybierzSkale(so.Atrybut(QStringLiteral("ID")));
        const SkalaSchematu& skala = stan.BiezacaSkala;
        s += QStringLiteral("<p>") + Nazwa(so) + QStringLiteral(": od ") + QString::number(skala.pdol)
            + QStringLiteral(" do ") + QString::number(skala.pgora) + QStringLiteral(" pkt.");
        // The degree's stored value is its upper bound, shown after "do" in the same point
        // notation as the phrases.
        for (int k = 0; k < skala.stopnie.Liczba(); ++k)
            s += QStringLiteral("     ") + QString::number(k + 1) + QStringLiteral(". ")
                + ZnakiHtml(skala.stopnie.Tekst(k)) + QStringLiteral(" (do ")
                + PunktyWyrazenia(skala.stopnie.Info(k)->Wartosc, skala.pdol, skala.pgora) + QLatin1Char(')');
        s += QStringLiteral("</p><p><br/></p>");
    }
    return s;
}

} // namespace

QString HtmlSchematu(
    StanSchematu& stan, const QString& idPoziomu, bool struktura, const std::function<void(int)>& postep)
{
    // Kept whole: an id the schema has no scale for could not be chosen again.
    const SkalaSchematu pamietanaSkala = stan.BiezacaSkala;
    // The builder writes nothing yet; it changes the current scale once Galaz runs, by which time
    // the copy above has been taken.
    BudowaRaportu budowa(stan, idPoziomu, postep);
    const QString h = Naglowek(stan, idPoziomu);
    // The root is walked with an empty prefix. The outline is built in any case and simply not
    // used when the structure is not wanted.
    budowa.Galaz(WezelKorzenia(stan.DokumentSchematu), QString());
    const QString s = Skale(stan);
    // Has to follow both the walk and Skale, as each of them may leave another scale current.
    stan.BiezacaSkala = pamietanaSkala;
    if (!struktura)
        return h + budowa.szczegoly + s;
    return h + QStringLiteral("<p><b>Struktura schematu:</b></p>") + budowa.zarys
        + QStringLiteral("<p><br/><br/></p>") + budowa.szczegoly + s;
}

// Goes through the P elements of the given branch itself and does not visit its sub-branches for
// their own gaps.
QString HtmlBrakow(const StanSchematu& stan, const XmlWezel& galaz)
{
    QString r = QStringLiteral("<P><B>") + Nazwa(galaz) + QStringLiteral("</B></P>");
    int braki = 0;
    // Message and count go together here, so the total at the end agrees with the red lines above
    // it.
    const auto brak = [&](const QString& komunikat) {
        r += Czerwony(komunikat);
        ++braki;
    };
    for (const XmlWezel& p : WezlyPTY(galaz)) {
        const QString id = p.Atrybut(QStringLiteral("ID"));
        const QString oczekiwania = ZnakiHtml(OczekiwaniaGalezi(galaz, id, stan.Oceniani(), stan.Rozwijanie));
        r += QStringLiteral("<P><BR/></P><P><B>") + NazwaPoziomu(stan, id) + QStringLiteral("</B>");
        // A summarising P is judged by the expectations OczekiwaniaGalezi gives for it; it has no
        // text of its own in OST, and its phrases are not asked for.
        if (Podsumowujacy(p)) {
            r += QStringLiteral(" (gałąź podsumowująca)</P>");
            if (!oczekiwania.isEmpty())
                r += QStringLiteral("<P>") + oczekiwania + QStringLiteral("</P>");
            else
                brak(QStringLiteral("Nie określono oczekiwań w żadnej gałęzi podrzędnej!"));
            continue;
        }
        r += QStringLiteral("</P>");
        // The P's own text decides whether something is missing, while the text from
        // OczekiwaniaGalezi is what gets shown.
        if (!Oczekiwania(p).isEmpty())
            r += QStringLiteral("<P>") + oczekiwania + QStringLiteral("</P>");
        else
            brak(QStringLiteral("Nie określono oczekiwań!"));
        // Checked apart from the expectations, so one assessing P can add two gaps: with neither
        // expectations nor phrases the count goes from 0 to 2.
        if (p.Dzieci(QStringLiteral("WYR")).isEmpty())
            brak(QStringLiteral("Brak wyrażeń oceniających!"));
    }
    r += QStringLiteral("<P><BR/></P>");
    // The total is red when there are gaps and plain when there are none; a branch without P
    // elements reports 0.
    if (braki > 0)
        return r + Czerwony(QStringLiteral("Liczba braków: ") + QString::number(braki));
    return r + QStringLiteral("<P>Liczba braków: 0</P>");
}

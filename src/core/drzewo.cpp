#include "core/drzewo.h"

namespace {

const QString bazaNazwa = QStringLiteral("BAZA");

// Until the shared conversions are at hand: a whole signed 32-bit decimal
// number after optional leading blanks, else the default.
int LiczbaLubDomyslna(const QString& tekst, int domyslna)
{
    QStringView liczba(tekst);
    while (!liczba.isEmpty() && liczba.front().isSpace())
        liczba = liczba.mid(1);
    bool ok = false;
    const int wynik = liczba.isEmpty() || liczba.back().isSpace() ? 0 : liczba.toInt(&ok, 10);
    return ok ? wynik : domyslna;
}

// The first child whose id (first attribute) is exactly the text.
XmlWezel DzieckoWgId(const XmlWezel& rodzic, const QString& id)
{
    for (const XmlWezel& dziecko : rodzic.Dzieci())
        if (dziecko.LiczbaAtrybutow() > 0 && dziecko.AtrybutNr(0) == id)
            return dziecko;
    return {};
}

XmlWezel Pty(const XmlWezel& galaz) { return galaz.Dziecko(0); }
XmlWezel Gl(const XmlWezel& galaz) { return galaz.Dziecko(1); }

} // namespace

QString SciezkaElementu(const XmlWezel& galaz)
{
    QString sciezka;
    XmlWezel g = galaz;
    // Each step goes from a branch to its parent's parent, over the GL.
    for (XmlWezel rodzic = g.Rodzic(); g && rodzic && rodzic.Nazwa() != bazaNazwa; rodzic = g.Rodzic()) {
        sciezka.prepend(g.Atrybut(QStringLiteral("ID")) + QLatin1Char('|'));
        g = rodzic.Rodzic();
    }
    return sciezka;
}

int IdGalezi(const XmlWezel& galaz) { return LiczbaLubDomyslna(galaz.Atrybut(QStringLiteral("ID")), -1); }

QList<int> IdentyfikatorySciezki(const QString& sciezka)
{
    QList<int> wynik;
    const QStringList czesci = sciezka.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < czesci.size(); ++i)
        wynik << LiczbaLubDomyslna(czesci[i], -1);
    return wynik;
}

XmlWezel ZnajdzGalazWgSciezki(const XmlWezel& galaz, const QString& sciezka)
{
    XmlWezel g = galaz;
    for (int id : IdentyfikatorySciezki(sciezka)) {
        if (!g)
            break;
        g = DzieckoWgId(Gl(g), QString::number(id));
    }
    return g;
}

bool GalazNalezyDoPoziomu(const XmlWezel& galaz, const QString& idPoziomu)
{
    return galaz && DzieckoWgId(Pty(galaz), idPoziomu);
}

/*
 * Parses two resource templates, each at most once, and gives out copies of their top-level
 * elements. An enum value is the element's position in its template, so the enums and the
 * resources must keep the same order. The handles in the list point into the parsed document held
 * beside them, which has to live as long as they do.
 */
#include "core/xml/prototypy.h"

#include <QFile>

namespace {

// One parsed template and its top-level children, by position.
struct Wzorce {
    XmlDokument dokument;
    QList<XmlWezel> wezly;
    bool gotowe = false;

    void Wczytaj(const QString& zasob)
    {
        if (gotowe)
            return;
        // Set before the attempt, so a failed load is not repeated; the list then stays empty and
        // each copy is a null handle.
        gotowe = true;
        QFile plik(zasob);
        if (plik.open(QIODevice::ReadOnly) && dokument.WczytajBajty(plik.readAll()))
            wezly = dokument.Korzen().Dzieci();
    }

    XmlWezel Kopia(XmlDokument& cel, int pozycja, const QString& zasob)
    {
        Wczytaj(zasob);
        const XmlWezel wzor = wezly.value(pozycja);
        return wzor ? cel.Importuj(wzor) : XmlWezel();
    }
};

const QString zasobWezlow = QStringLiteral(":/xml/prototypy.xml");
const QString zasobSzablonu = QStringLiteral(":/xml/prototypy_szablonu.xml");

Wzorce& WzorceWezlow()
{
    static Wzorce w;
    return w;
}

Wzorce& WzorceSzablonu()
{
    static Wzorce w;
    return w;
}

} // namespace

void UtworzPrototypyWezlow() { WzorceWezlow().Wczytaj(zasobWezlow); }

void ZbudujPrototypyDokumentu() { WzorceSzablonu().Wczytaj(zasobSzablonu); }

void ZwolnijPrototypGalezi()
{
    Wzorce& w = WzorceWezlow();
    // Loading first matters: otherwise a later copy would parse the template and bring the branch
    // back.
    w.Wczytaj(zasobWezlow);
    const int g = int(Prototyp::G);
    if (g < w.wezly.size() && w.wezly.at(g)) {
        w.wezly[g].Usun();
        // The slot stays, empty, so the later prototypes keep their positions: P is still 1.
        w.wezly[g] = XmlWezel();
    }
}

XmlWezel KopiaPrototypu(XmlDokument& cel, Prototyp prototyp)
{
    return WzorceWezlow().Kopia(cel, int(prototyp), zasobWezlow);
}

XmlWezel KopiaPrototypu(XmlDokument& cel, PrototypSzablonu prototyp)
{
    return WzorceSzablonu().Kopia(cel, int(prototyp), zasobSzablonu);
}

#include "schema/schowekwyrazen.h"

#include "core/xml/prototypy.h"

namespace {

// The clipboard's own document: a copy of the TI prototype as its root,
// holding the copied phrases.
XmlDokument& Schowek()
{
    static XmlDokument schowek;
    return schowek;
}

} // namespace

void KopiujDoSchowkaWyrazen(const QList<XmlWezel>& wyrazenia)
{
    XmlDokument& schowek = Schowek();
    schowek.UstawKorzen(KopiaPrototypu(schowek, Prototyp::TI));
    XmlWezel korzen = schowek.Korzen();
    for (const XmlWezel& wyrazenie : wyrazenia)
        korzen.DodajDziecko(schowek.Importuj(wyrazenie));
}

bool SchowekWyrazenPelny() { return !Schowek().Pusty(); }

QList<XmlWezel> WyrazeniaWSchowku()
{
    return SchowekWyrazenPelny() ? Schowek().Korzen().Dzieci() : QList<XmlWezel>();
}

void OproznijSchowekWyrazen() { Schowek() = XmlDokument(); }

// The branch clipboard of the page "Struktura": "Kopiuj" and "Wklej" of the
// tree's popup and Ctrl+C and Ctrl+V in the tree.

#include "schema/ui/panelstruktury.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/xml/drzewo.h"
#include "schema/schowekgalezi.h"
#include "schema/ui/tkopiujpunktyform.h"
#include "schema/ui/tkopiujskaleform.h"

#include <QAction>
#include <QKeyEvent>

void PanelStruktury::PolaczSchowekGalezi()
{
    connect(GalazKopiujMI, &QAction::triggered, this, &PanelStruktury::GalazKopiujMIClick);
    connect(GalazWklejMI, &QAction::triggered, this, &PanelStruktury::GalazWklejMIClick);
}

void PanelStruktury::WlaczSchowekGalezi()
{
    GalazKopiujMI->setEnabled(true);
    GalazWklejMI->setEnabled(SchowekGaleziPelny());
}

bool PanelStruktury::KlawiszSchowkaGalezi(const QKeyEvent* klawisz)
{
    // The modifiers must equal Ctrl exactly, so Ctrl+Shift+C gives false. So do a missing current
    // branch and Ctrl+V on an empty clipboard; true means that a command was called.
    if (klawisz->modifiers() != Qt::ControlModifier || !stan.BiezacaGalaz)
        return false;
    if (klawisz->key() == Qt::Key_C) {
        GalazKopiujMIClick();
        return true;
    }
    if (klawisz->key() == Qt::Key_V && SchowekGaleziPelny()) {
        GalazWklejMIClick();
        return true;
    }
    return false;
}

void PanelStruktury::GalazKopiujMIClick()
{
    if (stan.BiezacaGalaz)
        KopiujDoSchowkaGalezi(stan.DokumentSchematu, stan.BiezacaGalaz);
}

void PanelStruktury::GalazWklejMIClick()
{
    if (!stan.BiezacaGalaz || !SchowekGaleziPelny())
        return;
    // The path is taken before the paste and kept as text, because OdswiezPoWklejeniu builds the
    // tree again and must find the target branch among the new nodes.
    const QString sciezka = SciezkaElementu(stan.BiezacaGalaz);
    // Each dialog is fetched inside its lambda, so it is asked for only when WklejGalaz calls that
    // mapping.
    const DialogiWklejania mapowanie {
        [this](const MapowanieSchematu& m, const XmlWezel& zrodlowe, const XmlWezel& docelowe) {
            return dialogi.Dialog<TKopiujPunktyFORM>().MapujPoziomy(m, zrodlowe, docelowe);
        },
        [this](const MapowanieSchematu& m, const XmlWezel& zrodlowe, const XmlWezel& docelowe) {
            return dialogi.Dialog<TKopiujSkaleFORM>().MapujSkale(m, zrodlowe, docelowe);
        },
    };
    const WynikWklejania wynik
        = WklejGalaz(stan.DokumentSchematu, stan.BiezacaGalaz, SchowekGalezi(), mapowanie, Kontekst());
    // Levels and scales the mapping created stay also when the branch does
    // not come, and the window shows them.
    if (!wynik.Zmieniono())
        return;
    stan.OznaczZmiane(ZmianaSchematu::Drzewo);
    OdswiezPoWklejeniu(sciezka);
}

void PanelStruktury::OdswiezPoWklejeniu(const QString& sciezka)
{
    // The signal goes first and stan.BiezacyPoziom is read after it, so a level set by a directly
    // connected slot is the one the tree is built at. WybierzWezel comes last, as it searches the
    // finished tree.
    emit WklejonoGalaz();
    ZbudujDrzewo(stan.BiezacyPoziom);
    WybierzWezel(sciezka);
}

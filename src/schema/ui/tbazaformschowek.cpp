// The schema window's branch clipboard: "Kopiuj" and "Wklej" of the tree's
// popup and Ctrl+C and Ctrl+V in the tree.

#include "schema/ui/tbazaform.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tmainform.h"
#include "core/xml/drzewo.h"
#include "schema/schowekgalezi.h"
#include "schema/ui/panelgalezi.h"
#include "schema/ui/stronadodatki.h"
#include "schema/ui/tkopiujpunktyform.h"
#include "schema/ui/tkopiujskaleform.h"

#include <QAction>
#include <QKeyEvent>
#include <QTreeWidget>

void TBazaFORM::PolaczSchowekGalezi()
{
    connect(GalazKopiujMI, &QAction::triggered, this, &TBazaFORM::GalazKopiujMIClick);
    connect(GalazWklejMI, &QAction::triggered, this, &TBazaFORM::GalazWklejMIClick);
}

void TBazaFORM::WlaczSchowekGalezi()
{
    GalazKopiujMI->setEnabled(true);
    // Pasting is offered only while the clipboard holds a branch.
    GalazWklejMI->setEnabled(SchowekGaleziPelny());
}

// Returns true when the key was used up here. The modifiers must equal Ctrl exactly, so
// Ctrl+Shift+V falls through, and so does Ctrl+V while the clipboard is empty.
bool TBazaFORM::KlawiszSchowkaGalezi(const QKeyEvent* klawisz)
{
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

void TBazaFORM::GalazKopiujMIClick()
{
    if (stan.BiezacaGalaz)
        KopiujDoSchowkaGalezi(stan.DokumentSchematu, stan.BiezacaGalaz);
}

// Pastes the clipboard's branch at the current one; the two callbacks let WklejGalaz open the
// dialogs that map levels and scales from the source to the target.
void TBazaFORM::GalazWklejMIClick()
{
    if (!stan.BiezacaGalaz || !SchowekGaleziPelny())
        return;
    // Both are read before the paste: the refresh refills the lists and builds the tree again, so
    // the level and the branch are found by these values, not by list row or tree item.
    const QString poziom = Dodatki->WybranyPoziom();
    const QString sciezka = SciezkaElementu(stan.BiezacaGalaz);
    DialogiProgramu& dialogiProgramu = glowne.Dialogi();
    const DialogiWklejania dialogi {
        [&dialogiProgramu](const MapowanieSchematu& m, const XmlWezel& zrodlowe, const XmlWezel& docelowe) {
            return dialogiProgramu.Dialog<TKopiujPunktyFORM>().MapujPoziomy(m, zrodlowe, docelowe);
        },
        [&dialogiProgramu](const MapowanieSchematu& m, const XmlWezel& zrodlowe, const XmlWezel& docelowe) {
            return dialogiProgramu.Dialog<TKopiujSkaleFORM>().MapujSkale(m, zrodlowe, docelowe);
        },
    };
    const WynikWklejania wynik
        = WklejGalaz(stan.DokumentSchematu, stan.BiezacaGalaz, SchowekGalezi(), dialogi, Kontekst());
    // Levels and scales the mapping created stay also when the branch does
    // not come, and the window shows them.
    if (!wynik.Zmieniono())
        return;
    stan.OznaczZmiane(ZmianaSchematu::Drzewo);
    OdswiezPoWklejeniu(poziom, sciezka);
}

// The order matters: the level lists are refilled before the level is chosen in them, and the tree
// is built afterwards for the current level in stan.
void TBazaFORM::OdswiezPoWklejeniu(const QString& poziom, const QString& sciezka)
{
    Dodatki->WypelnijSkale();
    PrawyPC->WypelnijSkale();
    WypelnijPoziomy();
    Dodatki->WybierzPoziom(poziom);
    PunktyOcenyLBClick();
    ZbudujDrzewoSchematu(stan.BiezacyPoziom);
    // The path was taken before the rebuild, so the branch is looked up in the tree as it now
    // stands and made current again.
    QTreeWidgetItem* wezel = ZnajdzWezelWgSciezki(SchematTV->topLevelItem(0), sciezka);
    SchematTV->setCurrentItem(wezel);
    SchematTVChange();
}

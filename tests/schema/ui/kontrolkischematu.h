/*
 * Gives tests typed access to the schema window's widgets, menus and actions through one small
 * value that holds only the window pointer. Apart from the selected tree node and the commands of
 * a level, each accessor passes that pointer and a fixed object name to Kontrolka, with the
 * expected class as the template argument. Nothing is cached, so the lookup is made again at each
 * call and a test can ask anew after the window has changed. The commands of a level are reached
 * by their place in the menu instead of by name.
 */
#pragma once
// The controls of the schema window that the tests drive. They are the
// window's and its panels' own; the tests find them by the names they give
// them.

#include "kontrolkitestowe.h"

#include "controls/ui/tweightgrid.h"
#include "schema/ui/listawyrazen.h"
#include "schema/ui/panelgalezi.h"
#include "schema/ui/stronadodatki.h"
#include "schema/ui/tbazaform.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

// Holds no state besides the window, so it can be made on the spot, used for one call and dropped.
struct KontrolkiSchematu {
    // Not owned: the window must outlive the use of this object. It is handed to the lookups
    // without a null check here.
    const TBazaFORM* okno = nullptr;

    // The string has to equal the object name set in the window. The compiler cannot check it, so
    // renaming a control there means changing the string here too.
    QTabWidget* Strony() const { return Kontrolka<QTabWidget>(okno, "Strony"); }
    PanelGalezi* PrawyPC() const { return Kontrolka<PanelGalezi>(okno, "PrawyPC"); }
    // The method's name is shorter than the object name, and it is the string that counts for the
    // lookup.
    StronaDodatki* Dodatki() const { return Kontrolka<StronaDodatki>(okno, "StronaDodatki"); }

    // The tree, its buttons and its menu.
    QTreeWidget* SchematTV() const { return Kontrolka<QTreeWidget>(okno, "SchematTV"); }
    // Null when nothing is selected, as QList::value returns a default instead of failing on an
    // empty list. WybierzWDrzewie compares it with the node it clicked to make sure that the click
    // took effect.
    QTreeWidgetItem* WybranyWezel() const { return SchematTV()->selectedItems().value(0); }
    QPushButton* DodajPodrzBB() const { return Kontrolka<QPushButton>(okno, "DodajPodrzBB"); }
    QPushButton* DodajRownBB() const { return Kontrolka<QPushButton>(okno, "DodajRownBB"); }
    QPushButton* EksportujB() const { return Kontrolka<QPushButton>(okno, "EksportujB"); }
    // Menus and actions are looked up by object name just as the widgets are, so a test can reach
    // them without opening the menu on screen.
    QMenu* SchematPM() const { return Kontrolka<QMenu>(okno, "SchematPM"); }
    QAction* DodajPodMI() const { return Kontrolka<QAction>(okno, "DodajPodMI"); }
    QAction* DodajRownMI() const { return Kontrolka<QAction>(okno, "DodajRownMI"); }
    // The submenu whose entries PolecenieMenuPoziomu indexes by level; each entry used that way
    // must have a submenu of its own.
    QMenu* PoziomyMI() const { return Kontrolka<QMenu>(okno, "PoziomyMI"); }
    QAction* GalazKopiujMI() const { return Kontrolka<QAction>(okno, "GalazKopiujMI"); }
    QAction* GalazWklejMI() const { return Kontrolka<QAction>(okno, "GalazWklejMI"); }
    QAction* InfoGalazMI() const { return Kontrolka<QAction>(okno, "InfoGalazMI"); }
    QAction* DoGoryMI() const { return Kontrolka<QAction>(okno, "DoGoryMI"); }
    QAction* WDolMI() const { return Kontrolka<QAction>(okno, "WDolMI"); }
    QAction* UsunGalazMI() const { return Kontrolka<QAction>(okno, "UsunGalazMI"); }

    // The branch panel's pages: the level the branch is not at, the summary
    // branch and the assessing branch.
    QLabel* WybranyPoziomL() const { return Kontrolka<QLabel>(okno, "WybranyPoziomL"); }
    QComboBox* PoziomOdniesieniaBGCB() const { return Kontrolka<QComboBox>(okno, "PoziomOdniesieniaBGCB"); }
    QLineEdit* NazwaGaleziGPE() const { return Kontrolka<QLineEdit>(okno, "NazwaGaleziGPE"); }
    QComboBox* PoziomOdniesieniaKPCB() const { return Kontrolka<QComboBox>(okno, "PoziomOdniesieniaKPCB"); }
    QTextEdit* OczekiwaniaGPM() const { return Kontrolka<QTextEdit>(okno, "OczekiwaniaGPM"); }
    TWeightGrid* WagiPoziomuWG() const { return Kontrolka<TWeightGrid>(okno, "WagiPoziomuWG"); }
    QLineEdit* NazwaGaleziE() const { return Kontrolka<QLineEdit>(okno, "NazwaGaleziE"); }
    QComboBox* PoziomOdniesieniaGKCB() const { return Kontrolka<QComboBox>(okno, "PoziomOdniesieniaGKCB"); }
    QPlainTextEdit* WymaganiaM() const { return Kontrolka<QPlainTextEdit>(okno, "WymaganiaM"); }
    QToolButton* WstawDoOCB() const { return Kontrolka<QToolButton>(okno, "WstawDoOCB"); }
    QMenu* WstawPM() const { return Kontrolka<QMenu>(okno, "WstawPM"); }
    QComboBox* SkalaOcenCB() const { return Kontrolka<QComboBox>(okno, "SkalaOcenCB"); }
    ListaWyrazen* OcenyLB() const { return Kontrolka<ListaWyrazen>(okno, "OcenyLB"); }
    QPushButton* DodajOceneB() const { return Kontrolka<QPushButton>(okno, "DodajOceneB"); }

    // The page "Dodatki": the scales, the levels, the auxiliary word lists,
    // the information and the designation of the assessed.
    QListWidget* SkaleOcenLB() const { return Kontrolka<QListWidget>(okno, "SkaleOcenLB"); }
    QPushButton* UtworzSkaleOcenB() const { return Kontrolka<QPushButton>(okno, "UtworzSkaleOcenB"); }
    QMenu* SkaleOcenPM() const { return Kontrolka<QMenu>(okno, "SkaleOcenPM"); }
    QListWidget* PunktyOcenyLB() const { return Kontrolka<QListWidget>(okno, "PunktyOcenyLB"); }
    QPushButton* UtworzPunktB() const { return Kontrolka<QPushButton>(okno, "UtworzPunktB"); }
    QMenu* PunktyOcenyPM() const { return Kontrolka<QMenu>(okno, "PunktyOcenyPM"); }
    QAction* PoziomDoGoryMI() const { return Kontrolka<QAction>(okno, "PoziomDoGoryMI"); }
    QAction* PoziomWDolMI() const { return Kontrolka<QAction>(okno, "PoziomWDolMI"); }
    QComboBox* TypFrazyCB() const { return Kontrolka<QComboBox>(okno, "TypFrazyCB"); }
    QListWidget* FrazyPomocniczeLB() const { return Kontrolka<QListWidget>(okno, "FrazyPomocniczeLB"); }
    QPushButton* DodajFrazePB() const { return Kontrolka<QPushButton>(okno, "DodajFrazePB"); }
    QToolButton* Mezczyzni2SB() const { return Kontrolka<QToolButton>(okno, "Mezczyzni2SB"); }
    QToolButton* Kobiety2SB() const { return Kontrolka<QToolButton>(okno, "Kobiety2SB"); }
    QMenu* FrazyPomocniczePM() const { return Kontrolka<QMenu>(okno, "FrazyPomocniczePM"); }
    QAction* UsunFrazeMI() const { return Kontrolka<QAction>(okno, "UsunFrazeMI"); }
    QPlainTextEdit* AutorzyM() const { return Kontrolka<QPlainTextEdit>(okno, "AutorzyM"); }
    QLabel* DataUL() const { return Kontrolka<QLabel>(okno, "DataUL"); }
    QLabel* DataML() const { return Kontrolka<QLabel>(okno, "DataML"); }
    QPlainTextEdit* KomentarzM() const { return Kontrolka<QPlainTextEdit>(okno, "KomentarzM"); }
    QLineEdit* OkreslenieUczniaOnE() const { return Kontrolka<QLineEdit>(okno, "OkreslenieUczniaOnE"); }
    QLineEdit* OkreslenieUczniaOnaE() const { return Kontrolka<QLineEdit>(okno, "OkreslenieUczniaOnaE"); }
    QPushButton* PrzypadkiOnB() const { return Kontrolka<QPushButton>(okno, "PrzypadkiOnB"); }
    QPushButton* PrzypadkiOnaB() const { return Kontrolka<QPushButton>(okno, "PrzypadkiOnaB"); }

    // The commands of a level in the levels submenu, by the level's index.
    QAction* PrzejdzDoPoziomuMI(int poziom) const { return PolecenieMenuPoziomu(poziom, 0); }
    // The number 2 skips the separator, which is an action too and takes position 1 in the list.
    QAction* DodajDoPoziomuMI(int poziom) const { return PolecenieMenuPoziomu(poziom, 2); }
    QAction* UsunZPoziomuMI(int poziom) const { return PolecenieMenuPoziomu(poziom, 3); }

private:
    // "Przejdź do poziomu", a separator, "Dodaj do poziomu", "Usuń z poziomu".
    QAction* PolecenieMenuPoziomu(int poziom, int polecenie) const
    {
        // Goes from the level's entry to its submenu and takes the action at a fixed position:
        // UsunZPoziomuMI(1) is the fourth action in the submenu of the second level. Both indexes
        // count from 0 and must be in range, as QList::at does not return a default. Adding or
        // moving a command in that submenu, or putting an entry before the levels, shifts these
        // positions and makes tests trigger another command.
        return PoziomyMI()->actions().at(poziom)->menu()->actions().at(polecenie);
    }
};

// The braces fill the struct as an aggregate, with okno as its first and only data member. A
// constructor or a private data member added to the struct would stop this from compiling.
inline KontrolkiSchematu Kontrolki(const TBazaFORM* okno) { return { okno }; }

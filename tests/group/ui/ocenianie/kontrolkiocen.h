/*
 * Gives tests typed access to the widgets, actions and menus of one tab. Nearly every method hands
 * the tab, an object name and the expected class to Kontrolka, and the lookup is repeated on each
 * call, so no pointer is kept here that could go stale. A few methods go one step further and
 * return the selected tree node, a node found by its path or the index of the current page.
 */
#pragma once
// The controls of the Oceny tab, its tree and its page of the branch that
// the tests drive. They are the tab's own; the tests find them by the names
// the tab and its panels give them.

#include "kontrolkitestowe.h"

#include "core/ui/wspolne/drzewogalezi.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"
#include "group/ui/ocenianie/stronagaleziocen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

// Keeps no state but the tab. The methods are const and still return pointers to non-const
// controls, so a test can click and type through a const object.
struct KontrolkiOcen {
    // The object in which the controls are looked up. It is not owned here, and it must be set
    // before the first call of any method and stay alive as long as they are used.
    const QObject* zakladka = nullptr;

    // The assessments and the pupils.
    QComboBox* ListaOcenCB() const { return Kontrolka<QComboBox>(zakladka, "ListaOcenCB"); }
    // The string must equal the object name in the tab exactly. The compiler does not check it, so
    // a control renamed there has to be renamed here as well.
    QToolButton* SpeedButton14() const { return Kontrolka<QToolButton>(zakladka, "SpeedButton14"); }
    // Menu entries are fetched as QAction, so a test can trigger one or read its state without
    // opening the menu.
    QAction* ModyfikujNazweOcenyMI() const { return Kontrolka<QAction>(zakladka, "ModyfikujNazweOcenyMI"); }
    QAction* UsunOceneMI() const { return Kontrolka<QAction>(zakladka, "UsunOceneMI"); }
    QPushButton* Button4() const { return Kontrolka<QPushButton>(zakladka, "Button4"); }
    QComboBox* Osoby_2CB() const { return Kontrolka<QComboBox>(zakladka, "Osoby_2CB"); }
    QToolButton* SpeedButton3() const { return Kontrolka<QToolButton>(zakladka, "SpeedButton3"); }
    QToolButton* SpeedButton2() const { return Kontrolka<QToolButton>(zakladka, "SpeedButton2"); }

    // The tree, its buttons and its menu.
    QTreeWidget* SchematTV() const { return Kontrolka<QTreeWidget>(zakladka, "SchematTV"); }
    // value(0) gives a null pointer when nothing is selected, where at(0) would be out of range. A
    // test can therefore compare the result with nullptr.
    QTreeWidgetItem* WybranyWezel() const { return SchematTV()->selectedItems().value(0); }
    QTreeWidgetItem* Wezel(const QString& sciezka) const
    {
        // The path is followed from the first top-level node, which is the root of the scheme, so
        // the tree must be filled before this is called.
        return ZnajdzWezelWgSciezki(SchematTV()->topLevelItem(0), sciezka);
    }
    QToolButton* SpeedButton5() const { return Kontrolka<QToolButton>(zakladka, "SpeedButton5"); }
    QToolButton* SpeedButton17() const { return Kontrolka<QToolButton>(zakladka, "SpeedButton17"); }
    QToolButton* SpeedButton20() const { return Kontrolka<QToolButton>(zakladka, "SpeedButton20"); }
    QToolButton* SpeedButton18() const { return Kontrolka<QToolButton>(zakladka, "SpeedButton18"); }
    QToolButton* SpeedButton6() const { return Kontrolka<QToolButton>(zakladka, "SpeedButton6"); }
    QMenu* SchematPM() const { return Kontrolka<QMenu>(zakladka, "SchematPM"); }
    QAction* NiePodlegaOcenieJedenMI() const
    {
        return Kontrolka<QAction>(zakladka, "NiePodlegaOcenieJedenMI");
    }
    QAction* PodlegaOcenieJedenMI() const { return Kontrolka<QAction>(zakladka, "PodlegaOcenieJedenMI"); }
    QAction* NiePodlegajaOcenieMI() const { return Kontrolka<QAction>(zakladka, "NiePodlegajaOcenieMI"); }
    QAction* PodlegajaOcenieMI() const { return Kontrolka<QAction>(zakladka, "PodlegajaOcenieMI"); }
    QAction* UstalWagiMI() const { return Kontrolka<QAction>(zakladka, "UstalWagiMI"); }

    // The page of the branch.
    QLineEdit* NazwaAktywnosciE() const { return Kontrolka<QLineEdit>(zakladka, "NazwaAktywnosciE"); }
    QCheckBox* NiePodlegaOcenieCB() const { return Kontrolka<QCheckBox>(zakladka, "NiePodlegaOcenieCB"); }
    // StronaGaleziOcen::GalazKonTS or GalazPosrTS.
    int Strona() const { return Kontrolka<QStackedWidget>(zakladka, "PrawyPC")->currentIndex(); }
    QRadioButton* OczekiwaniaGL_RB() const { return Kontrolka<QRadioButton>(zakladka, "OczekiwaniaGL_RB"); }
    QRadioButton* OczekiwaniaIN_RB() const { return Kontrolka<QRadioButton>(zakladka, "OczekiwaniaIN_RB"); }
    QTextEdit* OczekiwaniaM() const { return Kontrolka<QTextEdit>(zakladka, "OczekiwaniaM"); }
    QToolButton* WstawDoOczSB() const { return Kontrolka<QToolButton>(zakladka, "WstawDoOczSB"); }
    ListaWyrazenOceny* Wyniki_OcenyLB() const
    {
        // Requested by its own class and not by a Qt base class, so that tests can call the
        // methods the list adds.
        return Kontrolka<ListaWyrazenOceny>(zakladka, "Wyniki_OcenyLB");
    }
    QPushButton* DodajOceneB() const { return Kontrolka<QPushButton>(zakladka, "DodajOceneB"); }
    QMenu* OcenyPM() const { return Kontrolka<QMenu>(zakladka, "OcenyPM"); }
    QAction* Modyfikuj2() const { return Kontrolka<QAction>(zakladka, "Modyfikuj2"); }
    QTextEdit* OczekiwaniaPosrM() const { return Kontrolka<QTextEdit>(zakladka, "OczekiwaniaPosrM"); }
    QTextEdit* WyrazeniaPodsM() const { return Kontrolka<QTextEdit>(zakladka, "WyrazeniaPodsM"); }
    QTextEdit* UwagiRE() const { return Kontrolka<QTextEdit>(zakladka, "UwagiRE"); }
    QToolButton* WstawDoUwagSB() const { return Kontrolka<QToolButton>(zakladka, "WstawDoUwagSB"); }
    QMenu* WstawPM() const { return Kontrolka<QMenu>(zakladka, "WstawPM"); }
};

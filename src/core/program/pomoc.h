#pragma once
// The topics of the program's help (core/ui/okno/pomoc.h): those that the
// main window's "Tematy pomocy" opens for the active document window's tab
// and those of the dialogs' own "Podpowiedz" buttons. The help pages are
// written for exactly these, so every topic the program opens is named here.

#include <QString>
#include <QStringList>

// Which kind of document window asks for help.
enum class OknoPomocy { Brak, Grupa, Schemat };

// The dialogs with a help button of their own.
enum class DialogPomocy { SlownikMiejscowosci, DrukowanieRaportow, WlasciwosciSzablonu };

// The topic of a tab: the group window's tabs 0-6 ("Grupa" to "Notatki")
// and the schema window's tabs 0-1 ("Struktura", "Dodatki"). Empty (the
// start page) without a window and for a tab without a topic.
QString TematPomocy(OknoPomocy okno, int zakladka);

QString TematPomocy(DialogPomocy dialog);

// Every topic above, each once, in the order given.
QStringList TematyPomocy();

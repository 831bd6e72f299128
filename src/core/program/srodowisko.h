#pragma once
// State of the program that every part reads: its folders, the temporary
// files, the user's name and the other values the main window sets up at
// start. The main window fills it in its set-up (UstawProgram,
// core/program/start.h: the version, the decimal separator, the folders and
// temporary files, the counters, the initial folder, the settings and the
// month names); nothing else writes the folders. Folder paths end in "/"
// unless they are empty.

#include "core/pliki/polaczenieftp.h"

#include <QFont>
#include <QString>
#include <QStringList>

struct Srodowisko {
    QString KatalogObrazow; // documents + "Moje obrazy/"
    QString KatalogOcen; // documents + "Moje oceny/"
    QString KatalogUzytkownika; // user data + "KORVEL/Tervina Stelvar/"
    QString KatalogWspolny; // the program's installed data folder
    QString KatalogTymczasowy; // the private temporary folder
    QString PlikTymczasowy1; // shared by every load, save and printout
    QString PlikTymczasowy2;
    QString PlikTymczasowy3;
    QString KatalogPoczatkowy; // initial folder of the file dialogs

    QString NazwaUzytkownika;
    QString SchematDomyslny;
    QString SzablonDomyslny;
    QString SzablonDomyslnyA;

    QChar SeparatorDziesietny = QLatin1Char(',');
    QStringList NazwyMiesiecy; // genitive month names, January first

    quint16 WersjaGlowna = 0;
    quint16 WersjaPodrzedna = 0;
    quint16 WersjaWydania = 0;

    QFont CzcionkaWydruku; // print font of every text printout
    bool PasekNarzedzi = true; // the tool bar is shown
    bool EtykietyTekstowe = true;
    bool HintyWyrazen = true; // long-text hints switch
    bool KolorujWyrazenia = true;
    QString KatalogOdczytywany; // folder of the group last chosen in the open dialog
    QString AdresOdzyskiwania; // password-recovery service; empty: the built-in one
    QString AdresAktualizacji; // web page "Aktualizacja programu"
    QString AdresPorad; // web page "Porady"
    SerwerFtp SerwerBiblioteki; // the internet schema library
    KontoFtp KontoPobierania;
    KontoFtp KontoPublikacji;
    QStringList AdresPocztowy; // the maker's, for the declaration of a publication

    bool PierwszeUruchomienie = false; // the account's first run: the examples came over
    QStringList OstatniePliki; // at most four, most recent first
    int LicznikObrazkow = 0; // numbers the pictures of printouts
};

// The one instance of the run.
Srodowisko& Program();

// The private temporary folder of the run, right before a file goes into
// it: made again, private as at start, when something removed it while the
// program runs. False when it can't be had (a link or another user's folder
// in its place).
bool ZapewnijKatalogTymczasowy();

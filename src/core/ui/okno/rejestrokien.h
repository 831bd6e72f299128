#pragma once
// Where the main window finds what the subsystems above the core offer it:
// the document windows by the extension of their files, the internet schema
// library, and the remembered lists that are written at exit with the
// settings. Each subsystem registers at start, before the main window runs;
// until one has, the main window says that the kind of window is not
// available.

#include <QString>
#include <functional>
#include <optional>

class DialogiProgramu;
class OknoDokumentu;
class TMainFORM;

// ".SCHEMAT2" and ".GRUPA2": upper-cased, as RozszerzeniePliku gives them.
inline const QString RozszerzenieSchematu = QStringLiteral(".SCHEMAT2");
inline const QString RozszerzenieGrupy = QStringLiteral(".GRUPA2");

// Makes a new document window for the main window, not yet placed or shown.
// The window of ".SCHEMAT2" is an OknoSchematu, that of ".GRUPA2" an
// OknoGrupy. The window runs the program's dialogs from glowne.Dialogi().
using FabrykaOkna = std::function<OknoDokumentu*(TMainFORM& glowne)>;
// An empty factory takes the registration away.
void ZarejestrujOkno(const QString& rozszerzenie, FabrykaOkna fabryka);
// The factory of the extension (letter case not counting); empty when none.
FabrykaOkna FabrykaOknaDla(const QString& rozszerzenie);

// The internet schema library of the schema subsystem; its dialogs are
// those of the owner given.
class BibliotekaSchematow {
public:
    virtual ~BibliotekaSchematow() = default;
    // The download dialog: the chosen schema's name, the schema written to
    // PlikTymczasowy2; nothing when none was downloaded.
    virtual std::optional<QString> PobierzSchemat(DialogiProgramu& dialogi) = 0;
    // The terms of publishing, shown before a publish: true when the user
    // agreed.
    virtual bool ZgodaNaPublikacje(DialogiProgramu& dialogi) = 0;
};
// Not owned; nullptr takes it away.
void ZarejestrujBiblioteke(BibliotekaSchematow* biblioteka);
BibliotekaSchematow* Biblioteka();

// A remembered list that a dialog of another subsystem keeps (the three
// personal-data lists) and that the exit writes right after the settings.
void DodajZapisPrzyWyjsciu(std::function<void()> zapis);
void ZapiszListyPrzyWyjsciu();

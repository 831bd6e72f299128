#pragma once
// The internet schema library as the main window reaches it: the download
// through the library dialog, the publishing request before a publication.

#include "core/ui/okno/rejestrokien.h"

class BibliotekaInternetowa final : public BibliotekaSchematow {
public:
    std::optional<QString> PobierzSchemat(DialogiProgramu& dialogi) override;
    bool ZgodaNaPublikacje(DialogiProgramu& dialogi) override;
};

// Registers the program's one library with the main window.
void ZarejestrujBibliotekeInternetowa();

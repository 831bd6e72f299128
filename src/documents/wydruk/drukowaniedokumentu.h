#pragma once
// The print command on a certificate or sheet report of the reports tab, as
// the order of its steps. While the document's page is still being built in
// the browser nothing happens: its fields are not all there to read back,
// and a printout would miss what the user typed last. Otherwise the field
// being edited goes back into the document first, then the document print
// dialog is asked, and only its "Drukuj" prints, into the print preview.

#include <functional>

struct DrukowanieDokumentu {
    std::function<bool()> budowanieStrony; // true while the page is being built
    std::function<void()> pobierzPola; // the edited field into the document
    // The document print dialog, true for its "Drukuj"; without it nothing
    // is printed.
    std::function<bool()> wybierzDrukowanie;
    std::function<void()> drukujPodglad; // the printout, into the preview
};

void DrukujDokument(const DrukowanieDokumentu& kroki);

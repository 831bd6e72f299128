#pragma once
// The expander's questions for missing forms, answered with the name-form
// dialogs. What else the expanding window does when its document changes
// is the window's own: it derives from this and adds OznaczZmiane and
// PokazOkreslenieOgolne. The tabs of the group window share one such
// window part, UzupelnianieGrupy.

#include "group/rozwijanie/rozwijanie.h"

class DialogiProgramu;
class TStanGrupy;

class UzupelnianieFormDialogami : public UzupelnianieForm {
public:
    // The program's dialogs outlive this object.
    explicit UzupelnianieFormDialogami(DialogiProgramu& dialogi);

    // Both the first name and the diminutive in the form's case go into the
    // program's first-name dictionary on OK.
    void UzupelnijFormeImienia(int wpis, int forma) override;
    void UzupelnijFormeNazwiska(XmlWezel osoba, int przypadek) override;
    bool UzupelnijFormeOsoby(XmlWezel okreslenie, int przypadek) override;

private:
    DialogiProgramu& dialogi;
};

// The group window's tabs: a form entered marks the group through its
// state. The designation fields are the "Grupa" tab's, which reads the
// element whenever it shows them.
class UzupelnianieGrupy final : public UzupelnianieFormDialogami {
public:
    // The dialogs and the state outlive this object.
    UzupelnianieGrupy(DialogiProgramu& dialogi, TStanGrupy& stan)
        : UzupelnianieFormDialogami(dialogi)
        , stan(stan)
    {
    }
    void OznaczZmiane() override;
    void PokazOkreslenieOgolne(bool, const QString&) override { }

private:
    TStanGrupy& stan;
};

/*
 * Stores the dialogs under their types in the order of making, and creates the file dialogs on
 * first use.
 */
#include "core/ui/okno/dialogiprogramu.h"

#include "core/ui/okno/oknaplikow.h"

DialogiProgramu::DialogiProgramu(QWidget* rodzic)
    : rodzic(rodzic)
{
}

DialogiProgramu::~DialogiProgramu()
{
    // A dialog its parent has already taken away is gone from its pointer.
    while (!dialogi.empty()) {
        delete dialogi.back().second.data();
        dialogi.pop_back();
    }
}

OknaPlikow& DialogiProgramu::Pliki()
{
    if (!pliki) {
        // The frame is declared before pliki, so it is destroyed after it.
        if (!rodzic)
            ramkaPlikow = std::make_unique<QWidget>();
        pliki = std::make_unique<OknaPlikow>(rodzic ? rodzic : ramkaPlikow.get());
    }
    return *pliki;
}

QWidget* DialogiProgramu::Znajdz(std::type_index typ) const
{
    // An entry whose dialog is already deleted counts as absent, so Dialog makes a new one.
    for (const auto& [klasa, dialog] : dialogi)
        if (klasa == typ && dialog)
            return dialog.data();
    return nullptr;
}

void DialogiProgramu::Dodaj(std::type_index typ, QWidget* dialog) { dialogi.emplace_back(typ, dialog); }

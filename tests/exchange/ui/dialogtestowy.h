#pragma once
// The base of a test of one dialog of the program: a message sink for each
// test function and the dialog made through an owner with no window, as the
// program makes it.

#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"

#include <memory>

// What every dialog of the exchange asks before it is cancelled.
inline const QString PytaniePrzerwania = QStringLiteral("Czy na pewno przerwać operację?");

template <class Dialog> class DialogTestowy : public QObject {
protected:
    void Przygotuj()
    {
        PrzygotujFolderyTestu();
        komunikaty = KomunikatyTestowe::Nowe();
        dialogi = std::make_unique<DialogiProgramu>(nullptr);
        d = &dialogi->Dialog<Dialog>();
    }
    void Sprzataj()
    {
        Dialogi().Zakoncz();
        dialogi.reset();
        d = nullptr;
        komunikaty.reset();
    }

    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<DialogiProgramu> dialogi;
    Dialog* d = nullptr;
};

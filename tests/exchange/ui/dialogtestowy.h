#pragma once
// The base of a test of one dialog of the program: a message sink for each
// test function and the dialog made through an owner with no window, as the
// program makes it. A question left unanswered at the end fails the test.

#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"

#include <memory>

template <class Dialog> class DialogTestowy : public QObject {
protected:
    void Przygotuj()
    {
        PrzygotujFolderyTestu();
        komunikaty = std::make_unique<KomunikatyTestowe>();
        dialogi = std::make_unique<DialogiProgramu>(nullptr);
        d = &dialogi->Dialog<Dialog>();
    }
    void Sprzataj()
    {
        Dialogi().Zakoncz();
        dialogi.reset();
        d = nullptr;
        QCOMPARE(komunikaty->odpowiedzi, QList<Odpowiedz>());
        komunikaty.reset();
    }

    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<DialogiProgramu> dialogi;
    Dialog* d = nullptr;
};

#pragma once
// The program a test of the reports tab runs in: the test's own folders,
// the message sink, the group windows with the reports registered, and a
// main window to open them in; and its end, which fails the test on a
// dialog step, a message or an answer left unused.

#include "oknatestowe.h"

#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "documents/ui/raporty/zakladkaraportowgrupy.h"
#include "group/ui/okno/tocenyform.h"
#include "group/uslugiraportow.h"

#include <memory>

struct ProgramRaportow {
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<TMainFORM> glowne;

    void Uruchom(QSize rozmiar)
    {
        PrzygotujFolderyTestu();
        komunikaty = KomunikatyTestowe::Nowe();
        ZarejestrujOknoGrupy();
        ZarejestrujRaporty();
        glowne = std::make_unique<TMainFORM>();
        glowne->resize(rozmiar);
        glowne->show();
    }

    void Zakoncz()
    {
        Dialogi().Zakoncz();
        glowne.reset();
        ZarejestrujOkno(RozszerzenieGrupy, {});
        ZarejestrujUslugiRaportow({});
        ZarejestrujZakladkeRaportow({});
        komunikaty.reset();
    }
};

#pragma once
// A test program whose group windows have the reports tab, registered as
// the program registers them at its start, and taken away at its end.

#include "programtestowy.h"

#include "documents/ui/raporty/zakladkaraportowgrupy.h"
#include "group/ui/okno/tocenyform.h"
#include "group/ui/okno/zakladkaraportow.h"
#include "group/uslugiraportow.h"

inline OpcjeProgramu ProgramZRaportami(QSize rozmiar)
{
    return { .rozmiar = rozmiar,
        .rejestracja =
            [] {
                ZarejestrujOknoGrupy();
                ZarejestrujRaporty();
            },
        .wyrejestrowanie =
            [] {
                ZarejestrujUslugiRaportow({});
                ZarejestrujZakladkeRaportow({});
            } };
}

/*
 * Builds the title lines from fixed texts and the build's version numbers.
 */
#include "core/program/splash.h"

#include "core/program/budowa.h"
#include "core/program/start.h"

QString SplashStr(int indeks)
{
    switch (indeks) {
    case 0:
        // Version numbers 2, 3 and 4 give "Tervina Stelvar wer. 2.03.0004".
        return QStringLiteral("Tervina Stelvar ")
            + TekstWersji(TERVINA_VERSION_MAJOR, TERVINA_VERSION_MINOR, TERVINA_VERSION_PATCH);
    case 1:
        return QStringLiteral("Ocena opisowa w klasach I-III szkoły podstawowej");
    default:
        return {};
    }
}

QString SplashStr() { return SplashStr(0) + QLatin1Char('\n') + SplashStr(1); }

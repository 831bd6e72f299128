#include "core/program/srodowisko.h"

Srodowisko& Program()
{
    static Srodowisko stan;
    return stan;
}

/*
 * Gives callers one shared program state, built on the first call.
 */
#include "core/srodowisko.h"

Srodowisko& Program()
{
    static Srodowisko stan;
    return stan;
}

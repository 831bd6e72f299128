/*
 * Ends the program through qFatal with the service's readable type name, or with the raw type_info
 * name when demangling fails.
 */
#include "core/wspolne/dostawca.h"

#include <QtGlobal>
#include <cxxabi.h>

void DostawcaNiezarejestrowany(const std::type_info& usluga)
{
    int stan = 0;
    char* nazwa = abi::__cxa_demangle(usluga.name(), nullptr, nullptr, &stan);
    qFatal("No provider of %s was registered: the program registers every provider at start, and a "
           "test that goes without the service registers an empty one",
        stan == 0 && nazwa ? nazwa : usluga.name());
}

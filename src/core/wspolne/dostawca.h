#pragma once
// A service that a library declares but a subsystem above it provides: the
// library cannot link that subsystem, so the subsystem registers how to make
// the service when the program starts. One registration is kept for each
// kind of service.
//
// The program registers every provider before its main window runs, and a
// test that runs a library without the subsystem above registers an empty
// factory, so that the service is missing on purpose and the commands that
// need it are left out. Asking for a service whose provider was never
// registered is a fault of the program's set-up, which would otherwise show
// only as a command gone missing: it stops the program, naming the service.

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

// Stops the program: the provider of the service was never registered.
[[noreturn]] void DostawcaNiezarejestrowany(const std::type_info& usluga);

template <typename Usluga, typename... Argumenty> class Dostawca {
public:
    using Fabryka = std::function<std::unique_ptr<Usluga>(Argumenty...)>;

    // An empty fabryka registers that there is no such service.
    static void Zarejestruj(Fabryka nowa) { Rejestracja() = std::move(nowa); }

    // What the registered fabryka makes; null when the one registered is
    // empty. Stops the program when none was ever registered.
    static std::unique_ptr<Usluga> Utworz(Argumenty... argumenty)
    {
        const std::optional<Fabryka>& rejestracja = Rejestracja();
        if (!rejestracja)
            DostawcaNiezarejestrowany(typeid(Usluga));
        return *rejestracja ? (*rejestracja)(argumenty...) : nullptr;
    }

private:
    static std::optional<Fabryka>& Rejestracja()
    {
        static std::optional<Fabryka> rejestracja;
        return rejestracja;
    }
};

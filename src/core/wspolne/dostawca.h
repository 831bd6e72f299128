#pragma once
// A service that a library declares but a subsystem above it provides: the
// library cannot link that subsystem, so the subsystem registers how to make
// the service when the program starts, and until then none is made. One
// registration is kept for each kind of service.

#include <functional>
#include <memory>

template <typename Usluga, typename... Argumenty> class Dostawca {
public:
    using Fabryka = std::function<std::unique_ptr<Usluga>(Argumenty...)>;

    // An empty fabryka takes the registration back.
    static void Zarejestruj(Fabryka nowa) { Zarejestrowana() = std::move(nowa); }

    // Null while nothing is registered.
    static std::unique_ptr<Usluga> Utworz(Argumenty... argumenty)
    {
        const Fabryka& fabryka = Zarejestrowana();
        return fabryka ? fabryka(argumenty...) : nullptr;
    }

private:
    static Fabryka& Zarejestrowana()
    {
        static Fabryka fabryka;
        return fabryka;
    }
};

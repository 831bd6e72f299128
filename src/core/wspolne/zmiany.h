#pragma once
// The modified flag of a document that a window edits, and the observers
// that follow it. The document's state object derives from ZnacznikZmian:
// whoever changes the document says so with OznaczZmiane and what changed,
// and the flag goes back only when the document is as its file holds it
// (OznaczZapisany, after a load or a successful save). So the windows, and
// whatever else shows the document, follow the state instead of being told
// by each tab that edited it.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What an observer holds for as long as it listens: when it goes (or
// Odlacz), the observer is out of the list. It may outlive the list.
class Subskrypcja {
public:
    Subskrypcja() = default;
    explicit Subskrypcja(std::function<void()> odlacz)
        : odlacz(std::move(odlacz))
    {
    }
    Subskrypcja(Subskrypcja&& inna) noexcept
        : odlacz(std::exchange(inna.odlacz, {}))
    {
    }
    Subskrypcja& operator=(Subskrypcja&& inna) noexcept
    {
        if (this != &inna) {
            Odlacz();
            odlacz = std::exchange(inna.odlacz, {});
        }
        return *this;
    }
    Subskrypcja(const Subskrypcja&) = delete;
    Subskrypcja& operator=(const Subskrypcja&) = delete;
    ~Subskrypcja() { Odlacz(); }

    void Odlacz()
    {
        if (const std::function<void()> f = std::exchange(odlacz, {}))
            f();
    }

private:
    std::function<void()> odlacz;
};

// The callbacks that follow one kind of event, told in the order they came.
template <typename Zdarzenie> class Obserwatorzy {
public:
    using Obserwator = std::function<void(Zdarzenie)>;

    [[nodiscard]] Subskrypcja Dodaj(Obserwator obserwator)
    {
        const unsigned id = ++lista->ostatni;
        lista->wpisy.push_back({ id, std::move(obserwator) });
        return Subskrypcja([slaba = std::weak_ptr<Lista>(lista), id] {
            if (const std::shared_ptr<Lista> l = slaba.lock())
                std::erase_if(l->wpisy, [id](const Wpis& wpis) { return wpis.id == id; });
        });
    }

    // An observer may leave, or bring another, while it is told: the ones
    // listening when the event came are told, unless they left before
    // their turn.
    void Powiadom(Zdarzenie zdarzenie) const
    {
        const std::vector<Wpis> teraz = lista->wpisy;
        for (const Wpis& wpis : teraz)
            if (Slucha(wpis.id))
                wpis.obserwator(zdarzenie);
    }

private:
    struct Wpis {
        unsigned id;
        Obserwator obserwator;
    };
    struct Lista {
        std::vector<Wpis> wpisy;
        unsigned ostatni = 0;
    };

    bool Slucha(unsigned id) const
    {
        return std::any_of(
            lista->wpisy.cbegin(), lista->wpisy.cend(), [id](const Wpis& wpis) { return wpis.id == id; });
    }

    std::shared_ptr<Lista> lista = std::make_shared<Lista>();
};

template <typename Zmiana> class ZnacznikZmian {
public:
    ZnacznikZmian() = default;
    // Observers listen to one document: a state is neither copied nor moved.
    ZnacznikZmian(const ZnacznikZmian&) = delete;
    ZnacznikZmian& operator=(const ZnacznikZmian&) = delete;

    // The document has changes not yet saved.
    bool Zmieniony() const { return zmieniony; }

    // The one way to say the document changed: the flag is set, its
    // observers are told when it turns, then those of the changes are told
    // what changed, once each.
    void OznaczZmiane(Zmiana co)
    {
        if (!std::exchange(zmieniony, true))
            znacznik.Powiadom(true);
        zmiany.Powiadom(co);
    }

    // The document is as its file holds it: after a load, or after a save
    // that succeeded.
    void OznaczZapisany()
    {
        if (std::exchange(zmieniony, false))
            znacznik.Powiadom(false);
    }

    // Told each change, with what changed.
    [[nodiscard]] Subskrypcja ObserwujZmiany(std::function<void(Zmiana)> obserwator)
    {
        return zmiany.Dodaj(std::move(obserwator));
    }
    // Told each turn of the flag, with its new value.
    [[nodiscard]] Subskrypcja ObserwujZnacznik(std::function<void(bool)> obserwator)
    {
        return znacznik.Dodaj(std::move(obserwator));
    }

protected:
    ~ZnacznikZmian() = default;

private:
    bool zmieniony = false;
    Obserwatorzy<Zmiana> zmiany;
    Obserwatorzy<bool> znacznik;
};

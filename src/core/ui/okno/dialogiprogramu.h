#pragma once
// The program's dialogs, owned in one place: the main window holds this
// object and hands it to the windows it makes. Each dialog is made on first
// use, with the owner's window as its parent, and then kept for the run, so
// what a dialog remembers between uses (a ticked box, a chosen folder) stays.
// The shared open and save dialogs are here too.
//
// Adding a dialog:
// - one class per dialog (or hidden window, as the print window), with a
//   constructor `(QWidget* rodzic)`, or `(DialogiProgramu& dialogi,
//   QWidget* rodzic)` when it runs other dialogs of the program or the file
//   dialogs, which it then takes from `dialogi`;
// - its entry operation is one call: it takes what the dialog shows as
//   arguments and gives what the user chose as its result, a plain struct or
//   value in std::optional that is empty when the user cancelled (see
//   THaslo1Form::PodajHasloPliku); the dialog checks and collects input,
//   plain functions decide the rest;
// - callers reach it as `dialogi.Dialog<TNowyFORM>().Wejscie(...)`; a dialog
//   of a subsystem above the core is kept here the same way, and a test
//   makes its own owner (with no window) or the dialog itself.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

class OknaPlikow;

class DialogiProgramu {
public:
    explicit DialogiProgramu(QWidget* rodzic);
    // The dialogs go in the reverse order of their making, so a dialog
    // outlives none of those it runs.
    ~DialogiProgramu();

    DialogiProgramu(const DialogiProgramu&) = delete;
    DialogiProgramu& operator=(const DialogiProgramu&) = delete;

    QWidget* Rodzic() const { return rodzic; }
    OknaPlikow& Pliki();

    // The program's one dialog of the class, made on the first call.
    template <class T> T& Dialog()
    {
        if (QWidget* jest = Znajdz(typeid(T)))
            return static_cast<T&>(*jest);
        T* nowy = nullptr;
        if constexpr (std::is_constructible_v<T, DialogiProgramu&, QWidget*>)
            nowy = new T(*this, rodzic);
        else
            nowy = new T(rodzic);
        Dodaj(typeid(T), nowy);
        return *nowy;
    }

private:
    QWidget* Znajdz(std::type_index typ) const;
    void Dodaj(std::type_index typ, QWidget* dialog);

    QWidget* rodzic;
    std::unique_ptr<QWidget> ramkaPlikow; // their parent when the owner has no window
    std::unique_ptr<OknaPlikow> pliki;
    // In the order of making.
    std::vector<std::pair<std::type_index, QPointer<QWidget>>> dialogi;
};

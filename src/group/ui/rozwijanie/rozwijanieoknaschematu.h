#pragma once
// The schema window's expander: a missing case form of the general
// designation is asked for with the name-form dialogs, and a form entered
// so marks the schema modified.

#include "group/rozwijanie/rozwijanieschematu.h"
#include "group/ui/rozwijanie/uzupelnianieformdialogami.h"

#include <functional>

class RozwijanieOknaSchematu final : public RozwijanieOgolne {
public:
    // The program's dialogs outlive this object; `poUzupelnieniu` runs
    // after a form has been written into the schema.
    RozwijanieOknaSchematu(DialogiProgramu& dialogi, std::function<void()> poUzupelnieniu);

    QString Rozwin(const XmlWezel& oceniani, const QString& szablon, bool meski, bool oznaczony,
        bool& pominiecie) const override;
    QString RozwinDoOsoby(
        const XmlWezel& oceniani, const QString& szablon, bool meski, bool& pominiecie) const override;
    const RozwijanieOgolne& BezPytan() const override { return bezPytan; }
    bool UzupelnijOkreslenie(const XmlWezel& oceniani, int przypadek) const override;

private:
    class Uzupelnianie final : public UzupelnianieFormDialogami {
    public:
        Uzupelnianie(DialogiProgramu& dialogi, std::function<void()> poUzupelnieniu)
            : UzupelnianieFormDialogami(dialogi)
            , poUzupelnieniu(std::move(poUzupelnieniu))
        {
        }
        void OznaczZmiane() override
        {
            if (poUzupelnieniu)
                poUzupelnieniu();
        }
        // The designation fields of the page "Dodatki" read the element
        // whenever they are filled.
        void PokazOkreslenieOgolne(bool, const QString&) override { }

    private:
        std::function<void()> poUzupelnieniu;
    };

    // The questions change the schema, not what this object is.
    mutable Uzupelnianie uzupelnianie;
    RozwijanieSchematu rozwijanie;
    RozwijanieSchematu bezPytan;
};

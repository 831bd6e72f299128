#pragma once
// The dialogs the schema window opens on a branch's phrases. Each entry
// fills its dialog from the arguments and gives the result only on OK.

#include "schema/rozwijanieogolne.h"
#include "schema/ui/ttypwydrukuform.h"
#include "schema/wyrazenia.h"

#include <QString>
#include <optional>

class DialogiProgramu;
class QWidget;

class DialogiSchematu {
public:
    virtual ~DialogiSchematu() = default;
    // False while the phrase editor, the points picker and the scale editor
    // are not at hand: the commands that open them stay disabled.
    virtual bool EdycjaWyrazen() const { return true; }
    // The phrase editor on a phrase shown on the scale, previewing what is
    // typed as `podglad` expands it.
    virtual std::optional<DaneWyrazenia> EdytujWyrazenie(
        const DaneWyrazenia& dane, const SkalaSchematu& skala, const PodgladWyrazenia& podglad)
        = 0;
    // The points picker, starting from the points given.
    virtual std::optional<int> WybierzPunkty(int punkty, const SkalaSchematu& skala) = 0;
    // The scale editor on an SO element: on true (OK) the element holds what
    // the user set. The caller hands in a copy and keeps it only on true;
    // the program's editor leaves a cancelled copy as it was.
    virtual bool EdytujSkale(XmlWezel skala, QWidget* wlasciciel) = 0;
    // The gender forms of a word, as the markup phrases use.
    virtual std::optional<QString> WstawFormyRodzajowe() = 0;
    // The range of the schema report among the levels of PUNKTY, before it
    // is printed or, with `html`, saved as a page.
    virtual std::optional<ZakresWydruku> WybierzZakresWydruku(
        const XmlWezel& punkty, const QString& biezacyPoziom, bool html)
        = 0;
};

// The program's own, from the owner of its dialogs.
class DialogiOknaSchematu final : public DialogiSchematu {
public:
    explicit DialogiOknaSchematu(DialogiProgramu& dialogi)
        : dialogi(dialogi)
    {
    }
    std::optional<DaneWyrazenia> EdytujWyrazenie(
        const DaneWyrazenia& dane, const SkalaSchematu& skala, const PodgladWyrazenia& podglad) override;
    std::optional<int> WybierzPunkty(int punkty, const SkalaSchematu& skala) override;
    bool EdytujSkale(XmlWezel skala, QWidget* wlasciciel) override;
    std::optional<QString> WstawFormyRodzajowe() override;
    std::optional<ZakresWydruku> WybierzZakresWydruku(
        const XmlWezel& punkty, const QString& biezacyPoziom, bool html) override;

private:
    DialogiProgramu& dialogi;
};

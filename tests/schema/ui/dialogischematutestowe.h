#pragma once
// The schema window's dialogs in tests: prepared answers, and a record of
// what was asked.

#include "schema/ui/dialogischematu.h"

#include <QList>
#include <functional>

// Gives the prepared answers and records what it was asked; a dialog asked
// for with no answer prepared counts as unexpected.
class DialogiTestowe final : public DialogiSchematu {
public:
    std::optional<DaneWyrazenia> EdytujWyrazenie(
        const DaneWyrazenia& dane, const SkalaSchematu&, const PodgladWyrazenia&) override
    {
        edytowane << dane;
        if (wyrazenia.isEmpty()) {
            ++nieoczekiwane;
            return std::nullopt;
        }
        return wyrazenia.takeFirst();
    }
    std::optional<int> WybierzPunkty(int punkty, const SkalaSchematu&) override
    {
        punktyStartowe << punkty;
        if (punkty_.isEmpty()) {
            ++nieoczekiwane;
            return std::nullopt;
        }
        return punkty_.takeFirst();
    }
    std::optional<QString> WstawFormyRodzajowe() override
    {
        ++nieoczekiwane;
        return std::nullopt;
    }
    // Each prepared answer edits the scale it is given and says OK or not.
    bool EdytujSkale(XmlWezel skala, QWidget*) override
    {
        if (skale.isEmpty()) {
            ++nieoczekiwane;
            return false;
        }
        return skale.takeFirst()(skala);
    }
    // Records the dialog's wording (true: the HTML export).
    std::optional<ZakresWydruku> WybierzZakresWydruku(const XmlWezel&, const QString&, bool html) override
    {
        zakresyHtml << html;
        if (zakresy.isEmpty()) {
            ++nieoczekiwane;
            return std::nullopt;
        }
        return zakresy.takeFirst();
    }
    QList<std::function<bool(XmlWezel)>> skale;
    QList<std::optional<DaneWyrazenia>> wyrazenia;
    QList<std::optional<int>> punkty_;
    QList<std::optional<ZakresWydruku>> zakresy;
    QList<DaneWyrazenia> edytowane;
    QList<int> punktyStartowe;
    QList<bool> zakresyHtml;
    int nieoczekiwane = 0;
};

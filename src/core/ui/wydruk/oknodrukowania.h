#pragma once
// The print dialog, with the page range kept as the user typed it. Qt's own
// dialog makes one page of "from 3 to 2" and answers a wrong pages text
// with a box of its own, so the range never reached the program's rules.
// Here the range is read from the dialog's fields before Qt looks at them,
// and Qt is left to set up printing of every page: the program's range
// rules (WybierzStrony) decide which pages print.

#include "core/wydruk/wydruk.h"

#include <QPrintDialog>

class OknoDrukowania final : public QPrintDialog {
    Q_OBJECT
public:
    explicit OknoDrukowania(QPrinter* drukarka, QWidget* rodzic = nullptr);

    // After OK: the pages asked for.
    const ZakresStron& Zakres() const { return zakres; }

    void accept() override;

private:
    ZakresStron ZakresZPol() const;

    ZakresStron zakres;
};

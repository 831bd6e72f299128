#pragma once
// The print window: every printout of the program goes through it. The page
// is written into the private temporary folder, loaded into the window's
// web view under the wait text "Przygotowywanie wydruku ...", laid out into
// sheets for the printer's page setup and then previewed or printed: on a
// printer as pictures at its resolution, into a PDF file as the engine's
// own pages.

#include "core/wydruk/wydruk.h"

#include <QWidget>
#include <memory>

class QPrinter;
class BezpiecznyWidok;
class DialogiProgramu;
class StronyWydruku;

class TWydrukFORM final : public QWidget {
public:
    // The waits for the web engine go through the program's wait window.
    TWydrukFORM(DialogiProgramu& dialogi, QWidget* parent);
    ~TWydrukFORM() override;

    // A text printout: the text (see TekstDoHtml) in the program's print
    // page, with the page setup's margins; the preview unless asked otherwise.
    void DrukujTekstHtml(const QString& tekst, RodzajWydruku rodzaj = RodzajWydruku::Podglad);
    // A complete page of the caller (certificates, sheets, template pages),
    // laid out on the whole sheet: the preview, or the print dialog.
    void DrukujGotowyHtml(const QString& html, bool podglad);
    void DrukujGotowyHtml(const QString& html, RodzajWydruku rodzaj);

    // The printer and its page setup, kept from one printout to the next.
    QPrinter& Drukarka() { return *drukarka; }

    BezpiecznyWidok* WB;

private:
    struct Ukladanie;

    void Drukuj(const QByteArray& strona, const QString& tytul, SzablonWydruku szablon, RodzajWydruku rodzaj);
    bool Zaladuj(const QString& sciezka, StronyWydruku& strony);
    bool UlozPonownie(StronyWydruku& strony);
    void ZacznijUkladanie(const std::shared_ptr<Ukladanie>& stan, SzablonWydruku szablon);
    bool Przyjmij(const Ukladanie& stan, StronyWydruku& strony);
    // The preview and the print dialog go over the window `nad`.
    void Podglad(StronyWydruku& strony, QWidget* nad);
    bool DrukujZPytaniem(const StronyWydruku& strony, QWidget* nad);
    bool DrukujStrony(const StronyWydruku& strony, const ZakresStron& zakres);
    bool ZapiszPdf(const StronyWydruku& strony, const QList<int>& kolejnosc);

    DialogiProgramu& dialogi;
    std::unique_ptr<QPrinter> drukarka;
};

// Writes the text's page, as a text printout has it but without the style
// rule for list items, to the path (the HTML export); false when writing
// failed, and then a file already there is left as it was.
bool ZapiszTekstHtml(const QString& tekst, const QString& sciezka);

// The program's title line 0 or 1, which heads every text printout.
QString TekstSplash(int indeks);

/*
 * Turns HTML into sheets and brings them to the preview, a printer or a PDF file. The print calls
 * meet in Drukuj, which saves the page, has Zaladuj load it into the web view and lay it out as
 * PDF, and then goes on by the RodzajWydruku asked for. The web engine answers through callbacks,
 * so a shared Ukladanie carries its result back to the function that waits. Whether the preview,
 * the print dialog or neither comes first, printing ends in DrukujStrony. The one QPrinter serves
 * all these steps, from page setup to output.
 */
#include "core/ui/wydruk/twydrukform.h"

#include "core/pliki/zapis.h"
#include "core/program/splash.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/tczekajform.h"
#include "core/ui/wydruk/bezpiecznywidok.h"
#include "core/ui/wydruk/oknodrukowania.h"
#include "core/ui/wydruk/stronywydruku.h"
#include "core/ui/wydruk/tpodgladform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wydruk/stronahtml.h"

#include <QApplication>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

const QString tekstCzekania = QStringLiteral("Przygotowywanie wydruku ...");
const QString nazwaZadania = QStringLiteral("Tervina Stelvar");
// Browsers' usual page setup until the user changes it.
constexpr qreal marginesDomyslnyMm = 19.05;

NaglowekStrony Naglowek(bool regulaLi)
{
    NaglowekStrony n;
    n.tytul1 = TekstSplash(0);
    n.tytul2 = TekstSplash(1);
    n.czcionka = Program().CzcionkaWydruku.family();
    // pointSize() is -1 for a font whose size was set in pixels, so CzcionkaWydruku has to carry a
    // size in points.
    n.rozmiar = Program().CzcionkaWydruku.pointSize();
    n.regulaLi = regulaLi;
    return n;
}

// Empty when the temporary folder can't be had: the page then fails to save.
QString PlikStrony()
{
    return ZapewnijKatalogTymczasowy() ? Program().KatalogTymczasowy + QStringLiteral("wydruk.html")
                                       : QString();
}

// The layout comes by value, so the change of units converts a copy and the printer's setup keeps
// its own units. The default margin of 19.05 mm comes out as 54 points (19.05 / 25.4 * 72).
QMarginsF WPunktach(QPageLayout uklad, bool niedrukowalne)
{
    uklad.setUnits(QPageLayout::Point);
    return niedrukowalne ? uklad.minimumMargins() : uklad.margins();
}

bool DoPlikuPdf(const QPrinter& drukarka)
{
    return drukarka.outputFormat() == QPrinter::PdfFormat && !drukarka.outputFileName().isEmpty();
}

// The range the caller gave the printer, for printing without the dialog.
ZakresStron ZakresDrukarki(const QPrinter& drukarka)
{
    ZakresStron zakres;
    // For any other print range the result has no intervals. A printer set to pages 2-4 and 7
    // gives the intervals 2..4 and 7..7.
    if (drukarka.printRange() == QPrinter::PageRange)
        for (const QPageRanges::Range& r : drukarka.pageRanges().toRangeList())
            zakres.przedzialy << ZakresStron::Przedzial { r.from, r.to };
    return zakres;
}

// The window the printout was asked from, taken before the print window
// shows itself for the layout and becomes the active one. The preview and
// the print dialog go over it, so the window manager keeps them on top.
// Neither the print window nor the wait window the caller may have shown
// stand for it: both are hidden by the time the preview comes.
QWidget* OknoZamawiajace(const QWidget& wydruk)
{
    for (QWidget* okno : { QApplication::activeModalWidget(), QApplication::activeWindow() })
        if (okno && okno != &wydruk && !dynamic_cast<const TCzekajFORM*>(okno))
            return okno;
    return wydruk.parentWidget();
}

} // namespace

// One layout in progress, shared between the web engine's callbacks and the function waiting for
// them. It is held by shared_ptr and captured by value, so a callback still has a place to write
// whatever has become of the waiting function.
struct TWydrukFORM::Ukladanie {
    // Ends the wait. It is set when the PDF has come, and also when the page failed to load, since
    // no PDF will follow then.
    bool gotowe = false;
    bool zaladowana = false;
    QByteArray pdf;
    // Both margins are in points and are noted when the layout starts, so they belong to the same
    // page setup as the PDF.
    QMarginsF marginesy;
    QMarginsF niedrukowalne;
};

TWydrukFORM::TWydrukFORM(DialogiProgramu& dialogi, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , dialogi(dialogi)
    , drukarka(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(tekstCzekania);
    WB = new BezpiecznyWidok(this);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(10, 10, 10, 10);
    uklad->addWidget(WB);

    drukarka->setDocName(nazwaZadania);
    drukarka->setCreator(nazwaZadania);
    // The sheets are drawn from the paper's corner; the margins of a text
    // printout are already in its laid-out sheets.
    drukarka->setFullPage(true);
    drukarka->setPageMargins(
        QMarginsF(marginesDomyslnyMm, marginesDomyslnyMm, marginesDomyslnyMm, marginesDomyslnyMm),
        QPageLayout::Millimeter);
}

// Defined here because unique_ptr needs the complete QPrinter to delete it, and the header only
// declares that class.
TWydrukFORM::~TWydrukFORM() = default;

void TWydrukFORM::DrukujTekstHtml(const QString& tekst, RodzajWydruku rodzaj)
{
    const NaglowekStrony n = Naglowek(true);
    Drukuj(
        StronaTekstu(n, tekst), n.tytul1 + QStringLiteral("<br>") + n.tytul2, SzablonWydruku::Tekst, rodzaj);
}

void TWydrukFORM::DrukujGotowyHtml(const QString& html, bool podglad)
{
    DrukujGotowyHtml(html, podglad ? RodzajWydruku::Podglad : RodzajWydruku::DrukujZPytaniem);
}

void TWydrukFORM::DrukujGotowyHtml(const QString& html, RodzajWydruku rodzaj)
{
    Drukuj(BajtyStrony(html), TytulStrony(html), SzablonWydruku::Dokument, rodzaj);
}

void TWydrukFORM::Drukuj(
    const QByteArray& strona, const QString& tytul, SzablonWydruku szablon, RodzajWydruku rodzaj)
{
    // The web engine tells the page's type by the file's name.
    const QString sciezka = PlikStrony();
    if (!ZapiszAtomowo(sciezka, strona)) {
        ::UkryjCzekaj();
        PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
        return;
    }
    QWidget* zamawiajace = OknoZamawiajace(*this);
    // The sheets live on this stack frame for the whole printout. The steps below borrow them by
    // reference, which holds because the preview and the dialog run modally and return before this
    // function does.
    StronyWydruku strony(szablon, tytul);
    if (!Zaladuj(sciezka, strony)) {
        PokazBlad(QStringLiteral("Nie udało się przygotować wydruku!"));
        return;
    }
    switch (rodzaj) {
    case RodzajWydruku::Podglad:
        Podglad(strony, zamawiajace);
        break;
    case RodzajWydruku::DrukujZPytaniem:
        DrukujZPytaniem(strony, zamawiajace);
        break;
    case RodzajWydruku::DrukujBezPytania:
        // The range is read while the argument is built, before DrukujStrony sets the printer back
        // to all pages; read inside that function it would be lost.
        DrukujStrony(strony, ZakresDrukarki(*drukarka));
        break;
    }
}

bool TWydrukFORM::Zaladuj(const QString& sciezka, StronyWydruku& strony)
{
    auto stan = std::make_shared<Ukladanie>();
    const SzablonWydruku szablon = strony.Szablon();
    // Connected before load() so that the signal can't be missed. A good load does not end the
    // wait but starts the layout, whose callback sets gotowe; one wait thus covers both steps.
    const auto polaczenie = connect(WB, &QWebEngineView::loadFinished, this, [this, stan, szablon](bool ok) {
        stan->zaladowana = ok;
        if (ok)
            ZacznijUkladanie(stan, szablon);
        else
            stan->gotowe = true;
    });
    WB->load(QUrl::fromLocalFile(sciezka));
    showMaximized();
    ::UkryjCzekaj();
    dialogi.Dialog<TCzekajFORM>().CzekajAz(tekstCzekania, [stan] { return stan->gotowe; });
    // The view is kept for the next printout, and without this its next load would also run this
    // lambda with the old state.
    disconnect(polaczenie);
    hide();
    return stan->zaladowana && Przyjmij(*stan, strony);
}

// Works on the page the web view still holds from Zaladuj, so nothing is saved or loaded again;
// zaladowana stays false here and is not asked for.
bool TWydrukFORM::UlozPonownie(StronyWydruku& strony)
{
    auto stan = std::make_shared<Ukladanie>();
    ZacznijUkladanie(stan, strony.Szablon());
    dialogi.Dialog<TCzekajFORM>().CzekajAz(tekstCzekania, [stan] { return stan->gotowe; });
    return Przyjmij(*stan, strony);
}

void TWydrukFORM::ZacznijUkladanie(const std::shared_ptr<Ukladanie>& stan, SzablonWydruku szablon)
{
    const QPageLayout ustawienia = drukarka->pageLayout();
    stan->marginesy = WPunktach(ustawienia, false);
    stan->niedrukowalne = WPunktach(ustawienia, true);
    // A text printout gets its margins from the engine, while a complete document is laid out with
    // zero margins over the whole sheet. The setup's real margins still reach the sheets through
    // stan.
    const QMarginsF marginesy = szablon == SzablonWydruku::Tekst ? ustawienia.margins() : QMarginsF();
    const QPageLayout uklad(ustawienia.pageSize(), ustawienia.orientation(), marginesy, ustawienia.units());
    WB->printToPdf(
        [stan](const QByteArray& pdf) {
            stan->pdf = pdf;
            stan->gotowe = true;
        },
        uklad);
}

bool TWydrukFORM::Przyjmij(const Ukladanie& stan, StronyWydruku& strony)
{
    return strony.Ustaw(stan.pdf, stan.marginesy, stan.niedrukowalne);
}

void TWydrukFORM::Podglad(StronyWydruku& strony, QWidget* nad)
{
    TPodgladFORM::Polecenia polecenia;
    // Both commands hold strony by reference and exec() below keeps it alive. A new layout fills
    // the same object the preview was given.
    polecenia.ulozPonownie = [this, &strony] {
        if (UlozPonownie(strony))
            return true;
        PokazBlad(QStringLiteral("Nie udało się przygotować wydruku!"));
        return false;
    };
    polecenia.drukuj = [this, &strony](QWidget* podglad) { return DrukujZPytaniem(strony, podglad); };
    TPodgladFORM podglad(strony, *drukarka, std::move(polecenia), nad);
    podglad.showMaximized();
    podglad.activateWindow();
    podglad.exec();
}

bool TWydrukFORM::DrukujZPytaniem(const StronyWydruku& strony, QWidget* nad)
{
    // The printer is kept between printouts, so a page range left on it is cleared before the
    // dialog is built on it. The user's choice comes back through okno.Zakres().
    drukarka->setPrintRange(QPrinter::AllPages);
    OknoDrukowania okno(drukarka.get(), nad);
    okno.setWindowTitle(nazwaZadania);
    if (okno.exec() != QDialog::Accepted)
        return false;
    return DrukujStrony(strony, okno.Zakres());
}

bool TWydrukFORM::DrukujStrony(const StronyWydruku& strony, const ZakresStron& zakres)
{
    // The choice of pages is made here and carried by kolejnosc, so the printer itself is left at
    // all pages.
    drukarka->setPrintRange(QPrinter::AllPages);
    const WyborStron wybor = WybierzStrony(zakres, strony.LiczbaStron());
    const PrzedzialStron& przedzial = wybor.przedzial;
    // A message does not by itself end the printing: blad only picks the kind of box, and the job
    // goes on as long as some pages were chosen.
    if (!przedzial.komunikat.isEmpty()) {
        if (przedzial.blad)
            PokazBlad(przedzial.komunikat);
        else
            PokazInformacje(przedzial.komunikat);
    }
    if (wybor.strony.isEmpty())
        return false;
    // A printer that makes copies itself gets the pages once. For one that can't, a copy count of
    // 3 goes into KolejnoscStron, which builds the copies into the page order.
    const int kopie = drukarka->supportsMultipleCopies() ? 1 : drukarka->copyCount();
    const QList<int> kolejnosc = KolejnoscStron(
        wybor.strony, kopie, drukarka->collateCopies(), drukarka->pageOrder() == QPrinter::LastPageFirst);
    drukarka->setDocName(nazwaZadania);
    KursorKlepsydry();
    const bool wydrukowane
        = DoPlikuPdf(*drukarka) ? ZapiszPdf(strony, kolejnosc) : strony.Drukuj(*drukarka, kolejnosc);
    // The normal cursor is back before an error box can open.
    KursorDomyslny();
    if (!wydrukowane)
        PokazBlad(QStringLiteral("Drukowanie nie powiodło się!"));
    return wydrukowane;
}

// A PDF file gets the engine's own pages, not pictures of them: small,
// sharp and with its text to find. A failed write leaves the file that was
// there.
bool TWydrukFORM::ZapiszPdf(const StronyWydruku& strony, const QList<int>& kolejnosc)
{
    const QByteArray pdf = strony.Pdf(kolejnosc, drukarka->docName());
    // An empty PDF stops here, before the write, so it can't replace a file already there.
    return !pdf.isEmpty() && ZapiszAtomowo(drukarka->outputFileName(), pdf);
}

bool ZapiszTekstHtml(const QString& tekst, const QString& sciezka)
{
    return ZapiszAtomowo(sciezka, StronaTekstu(Naglowek(false), tekst));
}

QString TekstSplash(int indeks) { return SplashStr(indeks); }

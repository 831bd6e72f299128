#pragma once
// The rules of the program's printouts that need no window: how a page is
// laid out on the paper for each of the two page kinds, which pages a chosen
// range prints, and how the preview's zoom moves.

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// Text printouts keep the page setup's margins; certificates and sheets are
// laid out on the whole sheet, from its corner.
enum class SzablonWydruku { Tekst, Dokument };

// What the caller asks for: the preview (printing from it after the print
// dialog), the print dialog at once, or printing at once.
enum class RodzajWydruku { Podglad, DrukujZPytaniem, DrukujBezPytania };

// Where the content and the footer stand on the paper, in points from the
// paper's top left corner. The footer grows upwards from its bottom edge.
struct UkladStrony {
    QRectF tresc;
    qreal lewaStopki = 0;
    qreal szerokoscStopki = 0;
    qreal dolStopki = 0;
};

// papier: the sheet's size; marginesy: the page setup's margins;
// niedrukowalne: the printer's unprintable margins; all in points.
UkladStrony UlozStrone(
    SzablonWydruku szablon, const QSizeF& papier, const QMarginsF& marginesy, const QMarginsF& niedrukowalne);

// The outcome of a page range chosen in the print dialog.
struct PrzedzialStron {
    int od = 0; // first page to print, from 1
    int doStrony = 0; // last page to print; od > doStrony: nothing
    QString komunikat; // alert to show first, or empty
    bool blad = false; // the alert is an error (nothing is printed)
    bool Drukuje() const { return od >= 1 && od <= doStrony; }
};

PrzedzialStron SprawdzPrzedzialStron(int od, int doStrony, int liczbaStron);

// The pages asked for: every page, or pages and ranges as the user typed
// them, a range whose first page comes after its last one included.
struct ZakresStron {
    struct Przedzial {
        int od = 0;
        int doStrony = 0;
        bool operator==(const Przedzial&) const = default;
    };
    QList<Przedzial> przedzialy; // empty: every page
    bool niewlasciwy = false; // a typed text that names no pages
    bool operator==(const ZakresStron&) const = default;
};

// "3", "2-5", "1-2, 7": pages and ranges separated by commas, blanks
// allowed around them; any other text is niewlasciwy.
ZakresStron ZakresZTekstu(const QString& tekst);

// The pages a range sends to the printer, in order and each once. The rules
// of SprawdzPrzedzialStron hold from the range's first page to its last; a
// range running backwards anywhere, or a text that names no pages, is
// refused as one whose first page comes after its last.
struct WyborStron {
    PrzedzialStron przedzial;
    QList<int> strony;
};
WyborStron WybierzStrony(const ZakresStron& zakres, int liczbaStron);

// The pages in the order they go to the printer: each copy whole one after
// another (sortuj) or each page as many times as there are copies; from the
// last page backwards when asked.
QList<int> KolejnoscStron(QList<int> strony, int kopie, bool sortuj, bool odOstatniej);

// The preview's zoom in percent.
constexpr int zoomNajmniejszy = 1;
constexpr int zoomNajwiekszy = 10000;
int ZoomPowieksz(int zoom);
int ZoomPomniejsz(int zoom);
// The zoom typed into the zoom field, or nothing when the text is not a whole
// number from 1 to 10000 (such input is ignored).
std::optional<int> ZoomZPola(const QString& tekst);

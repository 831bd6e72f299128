#pragma once
// TStatGrid2: the statistics grid. Row 0 is the header row; each column
// has a kind (one digit of ColumnsType, see controls/siatkastatystyk.h)
// that decides how its cells are drawn, sorted and explained. A click on
// a header sorts the rows by that column; the mouse shows positioned hints
// with what the cells can't show; a click on a bar column zooms its bars.

#include "controls/ui/tsiatka.h"

#include <QColor>
#include <QImage>

class TStatGrid2 : public TSiatka {
    Q_OBJECT
public:
    explicit TStatGrid2(QWidget* rodzic = nullptr);

    QString ColumnsType() const { return columnsType; }
    void SetColumnsType(const QString& typy);
    int SortColumn() const { return sortColumn; }
    void SetSortColumn(int kolumna);
    QColor BarColor() const { return barColor; }
    void SetBarColor(const QColor& kolor);
    bool BarZoomed() const { return barZoomed; }
    void SetBarZoomed(bool powiekszone);
    bool AutoBarZoom() const { return autoBarZoom; }
    void SetAutoBarZoom(bool wlaczone) { autoBarZoom = wlaczone; }

    // Column count; 0 leaves one empty column of kind 9 with two rows.
    void UstawLiczbeKolumn(int liczba);
    // Data rows (the header row comes on top); 0 leaves one empty row.
    void UstawLiczbeWierszy(int n);
    // Header caption, the names of the parts of the column's stacked bars,
    // the kind character and the width (-1 leaves it).
    void UstawKolumne(
        int kolumna, const QString& naglowek, const QStringList& nazwyCzesci, QChar rodzaj, int szerokosc);
    QStringList NazwyCzesci(int kolumna) const { return obiektyNaglowkow.value(kolumna); }
    // Sorts the data rows by SortColumn.
    void Sortuj();

    // Pictures for printouts (see BitmapaPaska and BitmapaLegendy in
    // controls/siatkastatystyk.h), on the grid's window colour.
    QImage BitmapaPaska(const QRect& prostokat, const QString& tekst, bool rozkladowy) const;
    QImage BitmapaLegendy(const QRect& prostokat, int indeks, int liczba) const;

    int RodzajKolumny(int kolumna) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend class RysownikStatystyk;
    void KliknietyNaglowek(int kolumna);
    void UstawPodpowiedz(const QString& tekst, const QPoint& punktWidoku);
    void WyczyscPodpowiedz();
    QString PodpowiedzKomorki(int kolumna, int wiersz, QPoint& punkt) const;
    int NajwiekszaWKolumnie(int kolumna) const;

    QString columnsType = QStringLiteral("0");
    int sortColumn = 0;
    QColor barColor = QColor(255, 0, 0);
    bool barZoomed = false;
    bool autoBarZoom = false;
    QList<QStringList> obiektyNaglowkow;
};

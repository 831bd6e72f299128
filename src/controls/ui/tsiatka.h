#pragma once
// The string grid the program's own grids stand on: cells addressed by
// column and row as the grids' rules count them, row 0 being the header
// row where the grid has one (it is then the table's horizontal header),
// rows of the default height, no selection and no editing, every cell
// drawn by the grid itself.

#include <QHeaderView>
#include <QTableWidget>
#include <functional>

// The header row: fixed colour, text at (2, 2), lines on the right and the
// bottom; the grid says which column, if any, is highlighted and hears of
// a click that pressed and released the left button at one point.
class TNaglowekSiatki final : public QHeaderView {
    Q_OBJECT
public:
    explicit TNaglowekSiatki(QWidget* rodzic);
    std::function<bool(int)> Wyrozniona;

Q_SIGNALS:
    void Klikniety(int kolumna);

protected:
    void paintSection(QPainter* p, const QRect& prostokat, int kolumna) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPoint punktNacisniecia { -1, -1 };
};

class TSiatka : public QTableWidget {
    Q_OBJECT
public:
    // zNaglowkiem: row 0 is the header row.
    TSiatka(bool zNaglowkiem, QWidget* rodzic);

    int ColCount() const { return columnCount(); }
    void SetColCount(int n);
    // Rows as the grid counts them, the header row included.
    int RowCount() const;
    void SetRowCount(int n);
    int FixedRows() const { return zNaglowkiem ? 1 : 0; }

    QString Cell(int kolumna, int wiersz) const;
    void SetCell(int kolumna, int wiersz, const QString& tekst);
    // Every text of one row, and all of them at once (sorting).
    QStringList Wiersz(int wiersz) const;
    void UstawWiersz(int wiersz, const QStringList& teksty);

    int DefaultRowHeight() const { return domyslnaWysokosc; }
    void SetDefaultRowHeight(int wysokosc);
    void SetRowHeight(int wiersz, int wysokosc);
    int DefaultColWidth() const { return domyslnaSzerokosc; }
    void SetDefaultColWidth(int szerokosc);
    int ColWidth(int kolumna) const { return columnWidth(kolumna); }
    void SetColWidth(int kolumna, int szerokosc) { setColumnWidth(kolumna, szerokosc); }
    // Whether the user may drag column borders in the header.
    bool ColumnSizing() const { return zmianaSzerokosci; }
    void SetColumnSizing(bool wolno);

    // The first data row shown, as the grid counts rows.
    int TopRow() const;
    void SetTopRow(int wiersz);

    // The cell under a point of the viewport; false outside the data cells.
    bool MouseToCell(const QPoint& punkt, int& kolumna, int& wiersz) const;
    // A data cell's rectangle in viewport coordinates.
    QRect CellRect(int kolumna, int wiersz) const;
    // The table index of a data cell.
    QModelIndex IndeksKomorki(int kolumna, int wiersz) const;
    // The grid row of a table index.
    int WierszIndeksu(const QModelIndex& indeks) const { return indeks.row() + FixedRows(); }

    TNaglowekSiatki* Naglowek() const { return naglowek; }

Q_SIGNALS:
    void OnResize();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool zNaglowkiem;
    bool zmianaSzerokosci = false;
    int domyslnaWysokosc = 24;
    int domyslnaSzerokosc = 64;
    TNaglowekSiatki* naglowek = nullptr;
};

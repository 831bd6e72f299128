#pragma once
// The lines of a list of assessing phrases: each on the background its list
// gives for the phrase's points, a selected one on the selection colour;
// points of -1 written blue (red while selected); the text 10 points from
// the left; the line 15 points high at 96 dots per inch, in proportion at
// other resolutions.

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

class RysownikWyrazen : public QStyledItemDelegate {
public:
    // The background of an unselected line by the phrase's points; empty
    // for the list's own.
    using Tlo = std::function<std::optional<QColor>(int punkty)>;

    // The points are the items' data of the role.
    RysownikWyrazen(int rolaPunktow, Tlo tlo, Qt::Alignment wyrownanie, QObject* rodzic);

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    int rolaPunktow;
    Tlo tlo;
    Qt::Alignment wyrownanie;
};

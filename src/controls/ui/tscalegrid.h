#pragma once
// TScaleGrid: the achievement profile, one row per shown branch of a tree
// view beside it. Each row's cell holds "A|I|M|K|" (controls/siatkaprofilu.h)
// and is drawn as the bands of scale K, the group's average A as a bar in
// the band colours and the pupil's result I as a thinner gradient bar. Row
// r stands for the r-th shown node of the tree. The mouse shows a hint
// naming the row's branch with both results and selects the branch's node
// in the tree; presses select no cell.

#include "controls/siatkaprofilu.h"
#include "controls/ui/tsiatka.h"

#include <QPointer>
#include <QTreeView>
#include <optional>

class TScaleGrid : public TSiatka {
    Q_OBJECT
public:
    explicit TScaleGrid(QWidget* rodzic = nullptr);

    // The scales under their keys; the built-in "-1" comes first.
    SkaleProfilu& Scales() { return rysownik.Scales; }
    const SkaleProfilu& Scales() const { return rysownik.Scales; }
    TScale* DodajSkale(const QString& klucz);
    // The scale of a row whose key isn't among the scales; one outside
    // them means no scale.
    int DefaultScaleIdx() const { return rysownik.DefaultScaleIdx; }
    void SetDefaultScaleIdx(int indeks);
    QColor Bar2Color() const { return rysownik.Bar2Color(); }
    void SetBar2Color(const QColor& kolor);
    QTreeView* TreeView() const { return drzewo; }
    void SetTreeView(QTreeView* drzewo);

    // The hint of the row of the tree's node at height y of the tree (without
    // a tree, the row under the point (10, y)), for the tree's own mouse
    // moves: a positioned hint at
    // (P.x + przesuniecieX, (row - top row + 1) * default row height + P.y + 8),
    // or an empty text outside the rows.
    QString PodpowiedzWiersza(int przesuniecieX, int y, const QPoint& punktEkranu);

    QImage BitmapaWiersza(int wiersz, const QRect& prostokat, const QString& tekst) const;
    QImage BitmapaPasmaSkali(int pasmo, int skala, const QRect& prostokat) const;
    QColor KolorPasma(int pasmo, int skala) const { return rysownik.KolorPasma(pasmo, skala); }

    const RysownikProfilu& Rysownik() const { return rysownik; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend class RysownikWierszy;
    // The rows stand for the tree's shown nodes in order: the node of a
    // row (none past the last), and the row of a shown node.
    QModelIndex WezelWiersza(int wiersz) const;
    int WierszWezla(const QModelIndex& wezel) const;
    // The text of the row's hint, with the row's node in the tree named
    // first and selected; none when the row has no scale.
    std::optional<QString> TekstPodpowiedzi(int wiersz);
    void WyczyscPodpowiedz();

    RysownikProfilu rysownik;
    QPointer<QTreeView> drzewo;
};

#pragma once
// The preview's sheets, each a white page with a thin black border on the
// left and top and a heavier one at its bottom, 10 pixels apart. Only what
// is in view is rendered, so any zoom costs the same.

#include <QWidget>

class StronyWydruku;

class ArkuszePodgladu final : public QWidget {
public:
    explicit ArkuszePodgladu(const StronyWydruku& strony, QWidget* parent = nullptr);

    void UstawZoom(int procent);
    // Recomputes the sheets' places after a new layout.
    void Odswiez();

    // Where sheet nr (from 0) stands inside this widget.
    QRectF MiejsceArkusza(int nr) const;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QSizeF RozmiarNaEkranie(int nr) const;

    const StronyWydruku& strony;
    int zoom = 100;
    QList<QRectF> miejsca;
};

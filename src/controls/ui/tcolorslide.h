#pragma once
// TColorSlide: the vertical slider over a points scale, divided into the
// coloured regions of a grading scale. Single mode: one thumb on Position
// (the points of a phrase), keeping the ScaleItems combo box on the region
// that holds it. Multi mode: a thumb on every inner boundary of Regions
// (the thresholds of the scale), each kept between its neighbours, and the
// scale's ends changed by clicking their labels. The control raises no
// event: the owner reads Position or Regions when it needs them.

#include "controls/suwakkolorow.h"
#include "core/wspolne/liczby.h"

#include <QComboBox>
#include <QPointer>
#include <QWidget>

class QLabel;

class TColorSlide : public QWidget {
    Q_OBJECT
public:
    explicit TColorSlide(QWidget* rodzic = nullptr);
    ~TColorSlide() override;

    int Min() const { return stan.Min; }
    void SetMin(int wartosc);
    int Max() const { return stan.Max; }
    void SetMax(int wartosc);
    bool Multi() const { return stan.Multi; }
    void SetMulti(bool wlaczony);
    int Position() const { return stan.Position; }
    void UstawPozycje(int wartosc);
    int BoxWidth() const { return stan.BoxWidth; }
    void SetBoxWidth(int szerokosc);
    int TickWidth() const { return stan.TickWidth; }
    void SetTickWidth(int dlugosc);
    // Boundaries in internal units 0..Zakres as decimal texts, ascending:
    // "0", then the upper bound of each degree.
    const QStringList& Regions() const { return stan.Regions; }
    void SetRegions(const QStringList& granice);
    QComboBox* ScaleItems() const { return scaleItems; }
    void SetScaleItems(QComboBox* lista);
    static constexpr int Zakres = ZakresSuwaka;

    // Redraws the whole control (after Regions, Min, Max or Multi changed).
    void Przebuduj();
    QColor KolorRegionu(int k) const;
    static int TekstNaLiczbe(const QString& tekst, int domyslna) { return ::TekstNaLiczbe(tekst, domyslna); }

    const StanSuwaka& Stan() const { return stan; }
    // The hint window of the value under a drag.
    QLabel* OknoWartosci() const { return oknoWartosci; }

    QSize sizeHint() const override { return QSize(stan.BoxWidth + 2 * stan.TickWidth + 100, 200); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void PokazWartosc();
    void ZmienKoniec(bool gorny);

    StanSuwaka stan;
    QPointer<QComboBox> scaleItems;
    QLabel* oknoWartosci = nullptr;
};

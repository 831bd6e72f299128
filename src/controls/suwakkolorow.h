#pragma once
// The colour slide: a vertical points scale from 0 at the bottom, cut into
// coloured regions (the degrees of a grading scale), with one thumb on the
// position (single mode) or one on every inner region boundary (multi
// mode). Internally the scale runs over ZakresSuwaka units; Min and Max
// only say which scale values the bottom and the top stand for.
//
// This module holds the slide's state, its geometry, its texts and its
// drawing; the widget (controls/ui/tcolorslide.h) adds the mouse.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QFont;
class QPainter;
class QPalette;

constexpr int ZakresSuwaka = 100;

// The ramp 30 % on white, a in 0..100: 0 (255, 179, 179) ... 100 (179, 255, 255).
QColor KolorSkali(int a);
// Colour of region k among n boundaries: the window colour when there are
// fewer than two boundaries, black for a region that isn't there, else the
// lowest region red, the highest cyan, equal steps between.
QColor KolorRegionu(int k, int n, const QColor& kolorOkna);

// The value prompt's check: the text must be a whole number within
// [dolna, gorna]; else blad gets the message to show.
bool SprawdzWartoscGranicy(const QString& tekst, int dolna, int gorna, int& wartosc, QString& blad);

struct StanSuwaka {
    int Min = 0;
    int Max = 100;
    bool Multi = false;
    int Position = 0; // 0..ZakresSuwaka
    int BoxWidth = 10;
    int TickWidth = 5;
    QStringList Regions; // boundaries in internal units, "0" ... "100"
    int Wysokosc = 0; // client height

    bool Przeciaganie = false;
    int PozycjaStartowa = 0;
    int PrzeciaganaGranica = -1;
    QStringList RegionyStartowe; // the boundaries as the drag found them

    // Boundary i as a number (a text that isn't one counts as 0).
    int Granica(int i) const;
    // Height at which internal value u is drawn: 0 at H - 10, the top at 10.
    int Y(int u) const;
    // u as a scale value, and as the text shown for it: one decimal when
    // the scale spans fewer values than the internal units, else whole.
    double WartoscSkali(int u) const;
    QString TekstWartosci(int u) const;

    QRect Pudelko() const; // the scale box
    int LewaEtykietPrawych() const { return BoxWidth + 2 * TickWidth + 60; }
    int PrawaEtykietLewych() const { return 40 - 2 * TickWidth; }

    // The thumb's fill, its hit zone, and the thumb under a point: 0 for
    // the single thumb, the boundary index in multi mode, -1 for none.
    QRect Kciuk(int y) const;
    QRect StrefaKciuka(int y) const;
    int KciukPod(const QPoint& punkt) const;
    // Heights of the thumbs now.
    QList<int> PolozeniaKciukow() const;

    // The value a drag to height mouseY stands for, and in multi mode that
    // value kept strictly between the dragged boundary's neighbours.
    int WartoscPrzeciagniecia(int mouseY) const;
    int OgraniczGranice(int indeks, int v) const;

    // Item of the scale combo box for Position: the region holding it, the
    // last item when it stands on the top boundary; -1 for none.
    int ElementSkali(int liczbaElementow) const;

    // Clickable end labels of multi mode (right of the ticks).
    QRect EtykietaMax(const QFont& font) const;
    QRect EtykietaMin(const QFont& font) const;

    // The labels right of the ticks, as they are drawn: Max, Min and, in
    // single mode, the position's value centred on its height. The value
    // says more than an end it would stand over ("0,0" over "0" at the
    // bottom), so that end is left out: no two of them overlap.
    struct Etykieta {
        QRect miejsce;
        QString tekst;
    };
    QList<Etykieta> EtykietyPrawe(const QFont& font) const;

    // Text and anchor of the value hint during a drag.
    QString TekstPodpowiedziWartosci() const;
    QPoint PunktPodpowiedziWartosci() const;
};

// The whole slide; the widget's paint event.
void RysujSuwak(QPainter& p, const StanSuwaka& s, const QPalette& paleta, const QFont& font);
// The box, its frame and the thumbs.
void RysujPudelkoSuwaka(QPainter& p, const StanSuwaka& s, const QPalette& paleta);

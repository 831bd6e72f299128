#pragma once
// The profile grid's scales, row texts, colours, drawing and hint texts.
// A row stands for one branch: its cell holds "A|I|M|K|", the group's
// average result A, the pupil's result I, the maximum M and the key K of
// the scale to draw it with. With M empty or 0, A and I are percentages of
// the scale; otherwise points out of M. A negative result means none.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QFont;
class QPainter;

// One grading scale: the thresholds "0" and the upper bound of each degree
// (percentages), and the points that 0 % and 100 % stand for.
struct TScale {
    QStringList Progi;
    int Minimum = 0;
    int Maksimum = 0;
    QString Nazwa;
};

struct WierszProfilu {
    double A = -1;
    double I = -1;
    double M = 0;
    QString K;
    QString TekstA, TekstI; // the fields as written
};
WierszProfilu CzytajWierszProfilu(const QString& tekst);

// The grid's scales under their keys (the schema's scale ids), owned here.
// The first is the built-in "-1", "(nie oceniano)", 0 to 100 points, one
// band.
class SkaleProfilu {
public:
    SkaleProfilu();
    SkaleProfilu(const SkaleProfilu&) = delete;
    SkaleProfilu& operator=(const SkaleProfilu&) = delete;

    // A new empty scale under the key, for the caller to fill.
    TScale* DodajSkale(const QString& klucz);
    int Liczba() const { return static_cast<int>(skale.size()); }
    const QString& Klucz(int i) const { return skale.at(i).first; }
    const TScale& Skala(int i) const { return *skale.at(i).second; }
    TScale& Skala(int i) { return *skale.at(i).second; }
    // Position of the key, compared without regard to case; -1 for none.
    int Indeks(const QString& klucz) const;
    // Drops every scale, the built-in one too.
    void Wyczysc() { skale.clear(); }

private:
    std::vector<std::pair<QString, std::unique_ptr<TScale>>> skale;
};

// The 100 x 4 gradient of the pupil's bar from c0 to the bar colour, its
// top row lighter and its bottom row dimmer.
QImage GradientProfilu(const QColor& c0, const QColor& kolorPaska);

class RysownikProfilu {
public:
    RysownikProfilu();

    SkaleProfilu Scales;
    int DefaultScaleIdx = 0;

    const QColor& Bar2Color() const { return bar2Color; }
    void UstawBar2Color(const QColor& kolor); // rebuilds the gradients

    // The scale a row is drawn with: its key's position, else the default
    // one; -1 when that names no scale.
    int SkalaWiersza(const WierszProfilu& w) const;
    // Band a of scale b: white for no scale or a single band, black for a
    // band that isn't there, else the lowest reddish and the highest cyan.
    QColor KolorPasma(int pasmo, int skala) const;

    // A row of the grid in its cell (the row number chooses the even or odd
    // shades), with the grid's default row height.
    void RysujWiersz(
        QPainter& p, int wiersz, const QRect& komorka, const QString& tekst, int domyslnaWysokosc) const;
    // The same for printouts, on a picture of the rectangle's right and
    // bottom; the pupil's bar centred when M is 0.
    QImage BitmapaWiersza(int wiersz, const QRect& prostokat, const QString& tekst, const QFont& font) const;
    // The legend square of band pasmo (from 1) of the scale.
    QImage BitmapaPasmaSkali(int pasmo, int skala, const QRect& prostokat) const;

    // The hint's lines about the row's results, after the branch's name,
    // each result below 0 (none) left out; a null text when the row has no
    // scale (the hint then stays as it was).
    QString TekstPodpowiedzi(const QString& tekst) const;

    const QImage& GradientParzysty() const { return gradientA; }
    const QImage& GradientNieparzysty() const { return gradientB; }

private:
    struct Uklad;
    void Rysuj(QPainter& p, int wiersz, const QRect& komorka, const QString& tekst, const Uklad& u) const;

    QColor bar2Color = QColor(34, 34, 255);
    QImage gradientA, gradientB;
};

/*
 * Feeds mouse events and property changes into one StanSuwaka and repaints from it. A press on a
 * thumb stores the starting values, moves change the position or one boundary, and the release
 * ends the drag. In multi mode a press on an end label opens a prompt for that end of the scale
 * instead. Geometry and hit tests come from the state, so its height has to follow the widget's.
 */
#include "controls/ui/tcolorslide.h"

#include "controls/ui/tcsform.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolTip>

TColorSlide::TColorSlide(QWidget* rodzic)
    : QWidget(rodzic)
{
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over a thumb or label.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A child of the slide, so Qt deletes it, but a window of its own, so it can reach beyond the
    // slide's edges.
    oknoWartosci = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    oknoWartosci->setFrameStyle(QFrame::Box | QFrame::Plain);
    oknoWartosci->setMargin(1);
    oknoWartosci->setMaximumWidth(100);
    QPalette paleta = oknoWartosci->palette();
    // A label paints with the Window and WindowText roles, so the tooltip colours are copied into
    // those.
    paleta.setColor(QPalette::Window, paleta.color(QPalette::ToolTipBase));
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::ToolTipText));
    oknoWartosci->setPalette(paleta);
    oknoWartosci->setAutoFillBackground(true);
    stan.Wysokosc = height();
}

TColorSlide::~TColorSlide() = default;

void TColorSlide::SetMin(int wartosc)
{
    stan.Min = wartosc;
    Przebuduj();
}

void TColorSlide::SetMax(int wartosc)
{
    stan.Max = wartosc;
    Przebuduj();
}

void TColorSlide::SetMulti(bool wlaczony)
{
    stan.Multi = wlaczony;
    Przebuduj();
}

void TColorSlide::SetBoxWidth(int szerokosc)
{
    stan.BoxWidth = szerokosc;
    Przebuduj();
}

void TColorSlide::SetTickWidth(int dlugosc)
{
    stan.TickWidth = dlugosc;
    Przebuduj();
}

void TColorSlide::SetRegions(const QStringList& granice)
{
    stan.Regions = granice;
    Przebuduj();
}

// The list's selection is not touched here; it follows at the next UstawPozycje.
void TColorSlide::SetScaleItems(QComboBox* lista) { scaleItems = lista; }

void TColorSlide::Przebuduj() { update(); }

// Passes the same Base colour as the painting does, so callers get the colours shown in the box.
QColor TColorSlide::KolorRegionu(int k) const
{
    return ::KolorRegionu(k, stan.Regions.size(), palette().color(QPalette::Base));
}

// Clamping is needed because a drag can leave the box. An element of -1 leaves the list's
// selection as it was.
void TColorSlide::UstawPozycje(int wartosc)
{
    stan.Position = std::clamp(wartosc, 0, ZakresSuwaka);
    update();
    if (!scaleItems)
        return;
    const int element = stan.ElementSkali(scaleItems->count());
    if (element >= 0) {
        // As a program's own change of the list, not the user's choice.
        const QSignalBlocker cisza(scaleItems);
        scaleItems->setCurrentIndex(element);
    }
}

void TColorSlide::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    RysujSuwak(p, stan, palette(), font());
}

void TColorSlide::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    stan.Wysokosc = height();
}

void TColorSlide::PokazWartosc()
{
    oknoWartosci->setText(stan.TekstPodpowiedziWartosci());
    oknoWartosci->adjustSize();
    oknoWartosci->move(mapToGlobal(stan.PunktPodpowiedziWartosci()));
    oknoWartosci->show();
}

void TColorSlide::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint punkt = e->position().toPoint();
    const int kciuk = stan.KciukPod(punkt);
    if (kciuk >= 0) {
        stan.Przeciaganie = true;
        // Copied before any move changes the state, since the labels are drawn from these values
        // until the release.
        stan.PozycjaStartowa = stan.Position;
        stan.RegionyStartowe = stan.Regions;
        stan.PrzeciaganaGranica = stan.Multi ? kciuk : -1;
        PokazWartosc();
        update();
    } else if (stan.Multi) {
        // The rectangles are measured with the font used for painting, so the clickable area
        // matches the text.
        if (stan.EtykietaMax(font()).contains(punkt))
            ZmienKoniec(true);
        else if (stan.EtykietaMin(font()).contains(punkt))
            ZmienKoniec(false);
    }
}

void TColorSlide::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint punkt = e->position().toPoint();
    if (stan.Przeciaganie) {
        const int v = stan.WartoscPrzeciagniecia(punkt.y());
        if (!stan.Multi) {
            UstawPozycje(v);
        } else {
            const int i = stan.PrzeciaganaGranica;
            // The index came from KciukPod, so it is an inner boundary with a neighbour on either
            // side.
            stan.Regions[i] = QString::number(stan.OgraniczGranice(i, v));
            update();
        }
        // Must follow the change, as the hint takes both its text and its place from the state.
        PokazWartosc();
        return;
    }
    if (stan.KciukPod(punkt) >= 0)
        setCursor(Qt::SizeVerCursor);
    else if (stan.Multi
        && (stan.EtykietaMax(font()).contains(punkt) || stan.EtykietaMin(font()).contains(punkt)))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TColorSlide::mouseReleaseEvent(QMouseEvent*)
{
    if (!stan.Przeciaganie)
        return;
    stan.Przeciaganie = false;
    stan.PrzeciaganaGranica = -1;
    unsetCursor();
    oknoWartosci->hide();
    Przebuduj();
}

// The limits passed to the prompt keep Min below Max, and the result is checked against the other
// end again before it is stored. No value leaves the scale as it was. Boundaries and position are
// in internal units, so they stay in place and only their texts change.
void TColorSlide::ZmienKoniec(bool gorny)
{
    TCSForm okno(this);
    const std::optional<int> wartosc = gorny ? okno.UstalWartosc(stan.Max, stan.Min + 1, false, 1000)
                                             : okno.UstalWartosc(stan.Min, -1000, true, stan.Max - 1);
    if (!wartosc)
        return;
    if (gorny && *wartosc > stan.Min)
        stan.Max = *wartosc;
    else if (!gorny && *wartosc < stan.Max)
        stan.Min = *wartosc;
    Przebuduj();
}

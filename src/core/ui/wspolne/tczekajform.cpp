/*
 * Runs the wait window in two ways. A plain wait is shown by PokazCzekaj, which paints at once
 * because the event loop is about to be busy, and is taken away when the idle handler calls
 * UkryjCzekaj. A modal wait runs in the nested event loop of CzekajAz until UkryjCzekaj finds the
 * condition kept in oczekiwanie fulfilled. The constructor connects the window to the program's
 * wait functions and the destructor disconnects it if no later window took over.
 */
#include "core/ui/wspolne/tczekajform.h"

#include "core/wspolne/bezczynnosc.h"
#include "core/wspolne/czekaj.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWindow>
#include <qdrawutil.h>

namespace {

constexpr int szerokosc = 281;
constexpr int wysokosc = 117;
constexpr int ramka = 10;

TCzekajFORM* zainstalowane = nullptr;

// The static flag keeps the handler to a single registration, however many wait windows are made.
void ZapewnijObslugeBezczynnosci()
{
    static bool dodana = false;
    if (dodana)
        return;
    // Goes through the sink, so it outlives any one window.
    DodajObslugeBezczynnosci([] { ::UkryjCzekaj(); });
    dodana = true;
}

} // namespace

TCzekajFORM::TCzekajFORM(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(szerokosc, wysokosc);
    setModal(false);
    TekstL = new QLabel(this);
    TekstL->setAlignment(Qt::AlignCenter);
    TekstL->setWordWrap(true);
    PostepPB = new QProgressBar(this);
    PostepPB->setRange(0, 100);
    PostepPB->setTextVisible(false);
    PostepPB->hide();
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(ramka + 8, ramka + 4, ramka + 8, ramka + 6);
    uklad->addWidget(TekstL, 1);
    uklad->addWidget(PostepPB);

    zainstalowane = this;
    UstawPokazCzekaj([this](const QString& tekst) { PokazCzekaj(tekst); });
    UstawPostepCzekaj([this](int procent) { UstawPostep(procent); });
    UstawUkryjCzekaj([this] { UkryjCzekaj(); });
    ZapewnijObslugeBezczynnosci();
}

TCzekajFORM::~TCzekajFORM()
{
    // If a later window has been installed, the sinks lead to that one and must stay.
    if (zainstalowane == this) {
        UstawPokazCzekaj(nullptr);
        UstawPostepCzekaj(nullptr);
        UstawUkryjCzekaj(nullptr);
        zainstalowane = nullptr;
    }
    KursorDomyslny();
}

void TCzekajFORM::Przygotuj(const QString& tekst)
{
    TekstL->setText(tekst);
    KursorKlepsydry();
    PostepPB->hide();
}

void TCzekajFORM::PokazCzekaj(const QString& tekst)
{
    Przygotuj(tekst);
    show();
    raise();
    NamalujOdRazu();
}

void TCzekajFORM::UstawPostep(int procent)
{
    // Values outside the range are cut: 130 shows as 100 and -5 as 0.
    PostepPB->setValue(std::clamp(procent, 0, 100));
    PostepPB->show();
    if (isVisible())
        NamalujOdRazu();
}

void TCzekajFORM::UkryjCzekaj()
{
    if (oczekiwanie) {
        // Reached at idle moments during a modal wait: the condition is not asked until the window
        // is up, and while it is false the wait goes on.
        if (!isVisible() || !oczekiwanie())
            return;
        KursorDomyslny();
        oczekiwanie = nullptr;
        // Calls the base class's done directly, because reject is overridden to do nothing; this
        // ends the exec in CzekajAz.
        QDialog::done(QDialog::Rejected);
        hide();
        return;
    }
    if (isVisible()) {
        KursorDomyslny();
        hide();
    }
}

void TCzekajFORM::CzekajNaPrzegladarke(const QString& tekst, QWebEngineView* przegladarka)
{
    auto zaladowana = std::make_shared<bool>(false);
    // The load's success flag is ignored, so a failed load ends the wait as well.
    const auto polaczenie = connect(
        przegladarka, &QWebEngineView::loadFinished, this, [zaladowana](bool) { *zaladowana = true; });
    CzekajAz(tekst, [zaladowana] { return *zaladowana; });
    disconnect(polaczenie);
}

void TCzekajFORM::CzekajAz(const QString& tekst, std::function<bool()> gotowe)
{
    // There is room for one condition, so modal waits must not be nested.
    Q_ASSERT(!oczekiwanie);
    // Qt ignores a change of modality on a visible window, so a plain wait still showing is hidden
    // first.
    if (isVisible())
        hide();
    Przygotuj(tekst);
    oczekiwanie = std::move(gotowe);
    setModal(true);
    exec();
    setModal(false);
}

void TCzekajFORM::reject() { }

void TCzekajFORM::NamalujOdRazu()
{
    // The operation that showed the text keeps the event loop busy: let the
    // window system expose the window first, then paint it now.
    QElapsedTimer czas;
    czas.start();
    // Gives up after 200 ms, so a window that is never exposed cannot hold up the operation. User
    // input is left out, so that no click or key starts something else in the middle of it.
    while (windowHandle() && !windowHandle()->isExposed() && czas.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!windowHandle()->isExposed())
            QThread::msleep(2);
    }
    repaint();
}

void TCzekajFORM::showEvent(QShowEvent* zdarzenie)
{
    WysrodkujNaEkranie(*this);
    QDialog::showEvent(zdarzenie);
}

void TCzekajFORM::paintEvent(QPaintEvent*) { NamalujRamkeCzekania(*this); }

void NamalujRamkeCzekania(QWidget& okno)
{
    QPainter p(&okno);
    const QRect calosc = okno.rect();
    p.fillRect(calosc, Qt::red);
    // Raised bevel outside, lowered bevel inside the red frame.
    const QPalette paleta = okno.palette();
    qDrawShadePanel(&p, calosc, paleta, false, 2);
    // A window of 281 by 117 leaves 261 by 97 inside the frame.
    const QRect srodek = calosc.adjusted(ramka, ramka, -ramka, -ramka);
    p.fillRect(srodek, paleta.color(QPalette::Window));
    qDrawShadePanel(&p, srodek.adjusted(-2, -2, 2, 2), paleta, true, 2);
}

void WysrodkujNaEkranie(QWidget& okno)
{
    // Subtracting the window's own centre turns the screen's centre into a top left corner: on a
    // 1920 by 1080 screen at the origin, (959, 539) minus (140, 58) puts a 281 by 117 window at
    // (819, 481).
    if (const QScreen* ekran = okno.screen())
        okno.move(ekran->geometry().center() - okno.rect().center());
}

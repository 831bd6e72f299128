#include "core/ui/wspolne/tdataform.h"

#include "core/wspolne/daty.h"
#include "core/wspolne/kalendarz.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int ramka = 8;
constexpr int przycisk = 22;

QPushButton* MalyPrzycisk(QWidget* rodzic, QStyle::StandardPixmap ikona, const QString& podpowiedz)
{
    auto* b = new QPushButton(rodzic);
    b->setIcon(rodzic->style()->standardIcon(ikona));
    b->setToolTip(podpowiedz);
    b->setFixedSize(przycisk, przycisk);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

TDataFORM::TDataFORM(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint)
    , Kalendarz(new QCalendarWidget(this))
{
    auto* panel = new QFrame(this);
    panel->setAutoFillBackground(true);
    QPalette kolory = panel->palette();
    kolory.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    panel->setPalette(kolory);
    auto* wPanelu = new QVBoxLayout(panel);
    wPanelu->setContentsMargins(ramka, ramka, ramka, ramka);
    wPanelu->addWidget(Kalendarz);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(panel);

    // The program speaks Polish whatever the system's language.
    Kalendarz->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    Kalendarz->setGridVisible(true);
    Kalendarz->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Kalendarz->setFirstDayOfWeek(Qt::Monday);
    Kalendarz->setSelectedDate(QDate::currentDate());
    // The last row's right-hand days belong to the next month in every
    // month, so the buttons there hide no day of the month shown.
    OkBB = MalyPrzycisk(Kalendarz, QStyle::SP_DialogOkButton, QStringLiteral("Ok"));
    AnulujBB = MalyPrzycisk(Kalendarz, QStyle::SP_DialogCancelButton, QStringLiteral("Anuluj"));
    OkBB->setDefault(true);
    Kalendarz->installEventFilter(this);
    setFixedSize(sizeHint());
    UlozPrzyciski();

    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnulujBB, &QPushButton::clicked, this, &QDialog::reject);
    connect(Kalendarz, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(Kalendarz, &QCalendarWidget::currentPageChanged, this, &TDataFORM::DzienNaStronie);
}

// A month or year turned to (the arrows, the month menu, a typed year)
// takes the chosen day with it, so what OK or Enter returns is always the
// date the calendar shows chosen: the calendar itself would keep the old
// selection on a page where it can't be seen.
void TDataFORM::DzienNaStronie(int rok, int miesiac)
{
    const QDate wybrana = Kalendarz->selectedDate();
    if (wybrana.year() == rok && wybrana.month() == miesiac)
        return;
    const QDate pierwszy(rok, miesiac, 1);
    Kalendarz->setSelectedDate(pierwszy.addDays(qMin(wybrana.day(), pierwszy.daysInMonth()) - 1));
}

std::optional<QString> TDataFORM::WybierzDate(const QString& data, int x, int y, const QString& rokSzkolny)
{
    Kalendarz->setSelectedDate(DataKalendarza(data, rokSzkolny));
    QPoint punkt(x, y);
    if (const QScreen* ekran = QGuiApplication::screenAt(punkt)) {
        const QRect obszar = ekran->availableGeometry();
        punkt.setX(qBound(obszar.left(), punkt.x(), qMax(obszar.left(), obszar.right() - width() + 1)));
        punkt.setY(qBound(obszar.top(), punkt.y(), qMax(obszar.top(), obszar.bottom() - height() + 1)));
    }
    move(punkt);
    OkBB->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const QDate wybrana = Kalendarz->selectedDate();
    return FormatujDate(wybrana.year(), wybrana.month(), wybrana.day());
}

bool TDataFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == Kalendarz && zdarzenie->type() == QEvent::Resize)
        UlozPrzyciski();
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TDataFORM::UlozPrzyciski()
{
    const QRect r = Kalendarz->rect();
    const int odstep = 3;
    AnulujBB->move(r.right() - odstep - przycisk + 1, r.bottom() - odstep - przycisk + 1);
    OkBB->move(AnulujBB->x() - przycisk - 2, AnulujBB->y());
    OkBB->raise();
    AnulujBB->raise();
}

/*
 * Lets the user change a pairing through two grids that are only a view of dopasowanie. Double
 * clicks, drags and drops are turned into calls on it, and after each change that it accepts Pokaz
 * rewrites both grids. The handlers take the persons to join or part from the current rows of the
 * grids, so the code that starts or ends a drag has to set those rows first. Mouse and drop events
 * come through an event filter on the two viewports, which leaves the grids plain QTableWidget
 * objects.
 */
#include "exchange/ui/tdopasowanieosobform.h"

#include "core/wspolne/komunikaty.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Only a drag of this dialog carries it, so nothing dropped from elsewhere
// pairs anybody.
const QString TypPrzeciagania = QStringLiteral("application/x-tervina-para-osob");
// Counted in pixels as horizontal plus vertical distance: 3 right and 2 down start a drag, 4 right
// alone does not.
constexpr int ProgPrzeciagania = 5;

QTableWidget* NowaSiatka(const QString& nazwa, const QStringList& naglowki, int wysokosc)
{
    auto* siatka = new QTableWidget(0, int(naglowki.size()));
    siatka->setObjectName(nazwa);
    siatka->setHorizontalHeaderLabels(naglowki);
    siatka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    siatka->verticalHeader()->hide();
    siatka->verticalHeader()->setDefaultSectionSize(wysokosc);
    siatka->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka->viewport()->setAcceptDrops(true);
    return siatka;
}

void UstawTekst(QTableWidget* siatka, int wiersz, int kolumna, const QString& tekst)
{
    auto* komorka = new QTableWidgetItem(tekst);
    komorka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    siatka->setItem(wiersz, kolumna, komorka);
}

} // namespace

TDopasowanieOsobFORM::TDopasowanieOsobFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Uzgadnianie danych osobowych"));
    // 16 pixels at 96 DPI, scaled with the screen: 144 DPI gives 24. A taller font wins, with 4
    // pixels to spare.
    const int wysokosc = qMax(16 * logicalDpiY() / 96, fontMetrics().height() + 4);
    OsobySG = NowaSiatka(QStringLiteral("OsobySG"),
        { QStringLiteral("Osoby w pliku SOU"), QStringLiteral("Osoby w grupie") }, wysokosc);
    PulaSG = NowaSiatka(QStringLiteral("PulaSG"), { QStringLiteral("Pozostałe osoby w grupie") }, wysokosc);
    connect(OsobySG, &QTableWidget::cellDoubleClicked, this, &TDopasowanieOsobFORM::OsobySGDblClick);
    connect(PulaSG, &QTableWidget::cellDoubleClicked, this, &TDopasowanieOsobFORM::PulaSGDblClick);
    for (QTableWidget* siatka : { OsobySG, PulaSG })
        siatka->viewport()->installEventFilter(this);

    DalejB = new QPushButton(QStringLiteral("Dalej"));
    DalejB->setDefault(true);
    AnulujB = new QPushButton(QStringLiteral("Anuluj"));
    connect(DalejB, &QPushButton::clicked, this, &TDopasowanieOsobFORM::OkBBClick);
    connect(AnulujB, &QPushButton::clicked, this, &TDopasowanieOsobFORM::reject);

    auto* siatki = new QHBoxLayout;
    siatki->addWidget(OsobySG, 2);
    siatki->addWidget(PulaSG, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(DalejB);
    przyciski->addWidget(AnulujB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatki);
    uklad->addLayout(przyciski);
    setFixedSize(640, 420);
}

std::optional<QList<int>> TDopasowanieOsobFORM::DopasujOsoby(
    const QList<OsobaDopasowania>& uczniowie, bool nowyEksport, const QList<OsobaDopasowania>& osoby)
{
    dopasowanie.emplace(uczniowie, osoby);
    dopasowanie->DopasujAutomatycznie();
    // For a new export these automatic pairs are already the result; otherwise they are replaced
    // or dropped after the dialog.
    std::optional<QList<int>> pary = dopasowanie->Pary();
    if (!nowyEksport) {
        Pokaz();
        OsobySG->setCurrentCell(0, 0);
        PulaSG->setCurrentCell(0, 0);
        if (exec() == QDialog::Accepted)
            pary = dopasowanie->Pary();
        else
            pary.reset();
    }
    dopasowanie.reset();
    OsobySG->setRowCount(0);
    PulaSG->setRowCount(0);
    return pary;
}

void TDopasowanieOsobFORM::Pokaz()
{
    const int biezacy = OsobySG->currentRow();
    OsobySG->setRowCount(dopasowanie->LiczbaWierszy());
    for (int wiersz = 0; wiersz < dopasowanie->LiczbaWierszy(); ++wiersz) {
        UstawTekst(OsobySG, wiersz, 0, dopasowanie->EtykietaWiersza(wiersz));
        UstawTekst(OsobySG, wiersz, 1, dopasowanie->EtykietaPary(wiersz));
    }
    if (biezacy >= 0)
        OsobySG->setCurrentCell(biezacy, OsobySG->currentColumn());
    PokazPule();
}

void TDopasowanieOsobFORM::PokazPule()
{
    const QStringList etykiety = dopasowanie->EtykietyPuli();
    // An empty pool still gets one row, blanked below; three labels give three rows.
    // MoznaPrzeciagnac compares with the pool itself, so the blank row cannot be dragged.
    PulaSG->setRowCount(qMax(1, int(etykiety.size())));
    UstawTekst(PulaSG, 0, 0, QString());
    for (int wiersz = 0; wiersz < etykiety.size(); ++wiersz)
        UstawTekst(PulaSG, wiersz, 0, etykiety.at(wiersz));
}

void TDopasowanieOsobFORM::DodajBClick(bool dalej)
{
    const int wiersz = OsobySG->currentRow();
    if (!dopasowanie || !dopasowanie->Polacz(wiersz, PulaSG->currentRow()))
        return;
    Pokaz();
    // On the last row the selection stays: with 5 rows and wiersz 4, 5 < 5 fails.
    if (dalej && wiersz + 1 < OsobySG->rowCount())
        OsobySG->setCurrentCell(wiersz + 1, OsobySG->currentColumn());
}

void TDopasowanieOsobFORM::UsunBClick()
{
    if (!dopasowanie || !dopasowanie->Rozlacz(OsobySG->currentRow()))
        return;
    Pokaz();
    PulaSG->setCurrentCell(PulaSG->rowCount() - 1, 0);
}

bool TDopasowanieOsobFORM::MoznaPrzeciagnac(Zrodlo zrodlo, int wiersz, int kolumna)
{
    if (!dopasowanie)
        return false;
    if (zrodlo == Zrodlo::Pula)
        return kolumna == 0 && wiersz >= 0 && wiersz < dopasowanie->Pula().size();
    if (kolumna != 1 || wiersz < 0 || wiersz >= dopasowanie->LiczbaWierszy() || dopasowanie->Para(wiersz) < 0)
        return false;
    // Przenies and UsunBClick take the dragged pupil from the current row, so a drag out of the
    // pairs must set it before it starts.
    OsobySG->setCurrentCell(wiersz, kolumna);
    return true;
}

bool TDopasowanieOsobFORM::OsobySGDragOver(int wiersz, int kolumna) const
{
    return dopasowanie && kolumna == 1 && wiersz >= 0 && wiersz < dopasowanie->LiczbaWierszy()
        && dopasowanie->Para(wiersz) < 0;
}

void TDopasowanieOsobFORM::OsobySGDragDrop(Zrodlo zrodlo, int wiersz)
{
    if (!OsobySGDragOver(wiersz, 1))
        return;
    // A pool drag joins the target row with the pool's current row, so the target is made current.
    // A drag within the pairs still needs the current row as its source, which must not move
    // before Przenies.
    if (zrodlo == Zrodlo::Pula) {
        OsobySG->setCurrentCell(wiersz, 1);
        DodajBClick();
    } else if (dopasowanie->Przenies(OsobySG->currentRow(), wiersz)) {
        Pokaz();
    }
}

void TDopasowanieOsobFORM::OkBBClick()
{
    if (!dopasowanie->JestPara()) {
        PokazInformacje(QStringLiteral("Nie wybrano żadnej osoby z grupy!"));
        return;
    }
    accept();
}

// Esc and closing the window come here as well as AnulujB, so they ask first too; any answer but
// Tak keeps the dialog open.
void TDopasowanieOsobFORM::reject()
{
    if (ZadajPytanie(QStringLiteral("Czy na pewno przerwać operację?"), Pytanie::TakNie) == Odpowiedz::Tak)
        QDialog::reject();
}

bool TDopasowanieOsobFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    for (Zrodlo zrodlo : { Zrodlo::Osoby, Zrodlo::Pula })
        if (obiekt == Siatka(zrodlo)->viewport())
            return FiltrujMysz(zrodlo, zdarzenie) || FiltrujUpuszczenie(zrodlo, zdarzenie);
    return QDialog::eventFilter(obiekt, zdarzenie);
}

bool TDopasowanieOsobFORM::FiltrujMysz(Zrodlo zrodlo, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::MouseButtonPress) {
        // The point is only remembered; the event goes on to the grid, so selecting and double
        // clicking still work.
        poczatekPrzeciagania = static_cast<QMouseEvent*>(zdarzenie)->position().toPoint();
        return false;
    }
    if (zdarzenie->type() != QEvent::MouseMove)
        return false;
    const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
    const QPoint punkt = mysz->position().toPoint();
    if (mysz->buttons() != Qt::LeftButton
        || (punkt - poczatekPrzeciagania).manhattanLength() < ProgPrzeciagania)
        return false;
    // The cell comes from where the button went down, not from where the pointer is now: with rows
    // 16 high and no scrolling, a press at y 14 that reaches y 19 still drags row 0.
    const QTableWidget* siatka = Siatka(zrodlo);
    if (!MoznaPrzeciagnac(
            zrodlo, siatka->rowAt(poczatekPrzeciagania.y()), siatka->columnAt(poczatekPrzeciagania.x())))
        return false;
    if (zrodlo == Zrodlo::Pula)
        PulaSG->setCurrentCell(siatka->rowAt(poczatekPrzeciagania.y()), 0);
    Przeciagnij(zrodlo);
    return true;
}

void TDopasowanieOsobFORM::Przeciagnij(Zrodlo zrodlo)
{
    auto* dane = new QMimeData;
    // The format only marks the drag as this dialog's own; the source grid and its current row say
    // who is dragged.
    dane->setData(TypPrzeciagania, QByteArray());
    auto* przeciaganie = new QDrag(Siatka(zrodlo));
    przeciaganie->setMimeData(dane);
    przeciaganie->exec(Qt::MoveAction);
}

bool TDopasowanieOsobFORM::FiltrujUpuszczenie(Zrodlo zrodlo, QEvent* zdarzenie)
{
    const QEvent::Type typ = zdarzenie->type();
    if (typ != QEvent::DragEnter && typ != QEvent::DragMove && typ != QEvent::Drop)
        return false;
    auto* upuszczenie = static_cast<QDropEvent*>(zdarzenie);
    const QObject* zrodloPrzeciagania = upuszczenie->source();
    // The source is null for a drag from another program. Refused events are still consumed, so
    // the grid does not apply its own drop handling.
    if (!upuszczenie->mimeData()->hasFormat(TypPrzeciagania)
        || (zrodloPrzeciagania != OsobySG && zrodloPrzeciagania != PulaSG)) {
        upuszczenie->ignore();
        return true;
    }
    const Zrodlo skad = zrodloPrzeciagania == OsobySG ? Zrodlo::Osoby : Zrodlo::Pula;
    const QPoint punkt = upuszczenie->position().toPoint();
    const int wiersz = OsobySG->rowAt(punkt.y());
    // The pairs decide by cell; the pool takes a drag from the pairs at any point, its blank row
    // included, and refuses its own. Over the pool wiersz has no meaning and is not used.
    const bool przyjmuje = zrodlo == Zrodlo::Osoby ? OsobySGDragOver(wiersz, OsobySG->columnAt(punkt.x()))
                                                   : skad == Zrodlo::Osoby;
    if (!przyjmuje) {
        upuszczenie->ignore();
        return true;
    }
    upuszczenie->acceptProposedAction();
    // The pairing changes only on the drop itself; enter and move events just answer whether it
    // would be taken.
    if (typ == QEvent::Drop) {
        if (zrodlo == Zrodlo::Osoby)
            OsobySGDragDrop(skad, wiersz);
        else
            PulaSGDragDrop();
    }
    return true;
}

/*
 * Asks for the missing form of each name in a two-column grid and stores the answers in the
 * locative dictionary. UzupelnijFormy fills the grid, picks which of two buttons is visible and
 * runs the dialog. Enter, whether pressed in the grid or in an open cell editor, ends up in
 * SiatkaNazw::Enter, which moves down and on the last row clicks the visible button. Both button
 * handlers commit the open editor first, because the answers are read from the cells.
 */
#include "core/ui/slowniki/tmswnikiform.h"

#include "core/slowniki/miejscowosci.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/wspolne/komunikaty.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

constexpr int szerokoscKolumny = 202;
constexpr int kolumnaOdpowiedzi = 1;

// The keypad's Enter arrives with KeypadModifier, so that one is masked out. With Shift, Ctrl or
// Alt held the key doesn't count and takes its usual way.
bool JestEnter(const QKeyEvent* zdarzenie)
{
    return (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter)
        && !(zdarzenie->modifiers() & ~Qt::KeypadModifier);
}

// The grid: the names stay put, the cursor stays in the answers, and Enter
// stores the typed answer and goes down one row; on the last row it is the
// dialog's Enter.
class SiatkaNazw final : public QTableWidget {
public:
    SiatkaNazw(int wiersze, int kolumny, QWidget* rodzic);

    std::function<void()> naOstatnimEnter;

    // Stores what the open cell editor holds.
    void Zatwierdz()
    {
        QWidget* edytor = QApplication::focusWidget();
        // The editor is found through the focus, so it must be checked to lie inside this grid's
        // viewport. An editor that has already lost the focus needs nothing here, as the delegate
        // commits it on focus loss.
        if (state() == EditingState && edytor && viewport()->isAncestorOf(edytor)) {
            commitData(edytor);
            closeEditor(edytor, QAbstractItemDelegate::NoHint);
        }
    }

    void Enter()
    {
        Zatwierdz();
        // With three rows, Enter goes from row 0 to 1 and from 1 to 2; in row 2 the test 2 < 2
        // fails and the hook is called instead.
        if (currentRow() < rowCount() - 1)
            setCurrentCell(currentRow() + 1, kolumnaOdpowiedzi);
        else if (naOstatnimEnter)
            naOstatnimEnter();
    }

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override
    {
        if (JestEnter(zdarzenie))
            Enter();
        else
            QTableWidget::keyPressEvent(zdarzenie);
    }

    // Keeps the row that the base class picked and forces the answer column. Left from an answer,
    // for instance, leads to the name in the same row and so back to the same cell. An invalid
    // index is passed on as it is.
    QModelIndex moveCursor(CursorAction ruch, Qt::KeyboardModifiers modyfikatory) override
    {
        const QModelIndex cel = QTableWidget::moveCursor(ruch, modyfikatory);
        return cel.isValid() ? cel.siblingAtColumn(kolumnaOdpowiedzi) : cel;
    }
};

// Enter in a cell editor is the grid's own: the stock delegate would close
// the editor later and let the key reach the dialog's default button first.
class DelegatOdpowiedzi final : public QStyledItemDelegate {
public:
    explicit DelegatOdpowiedzi(SiatkaNazw* siatka)
        : QStyledItemDelegate(siatka)
        , siatka(siatka)
    {
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::KeyPress && JestEnter(static_cast<QKeyEvent*>(zdarzenie))) {
            siatka->Enter();
            // Returning true stops the key here, so neither the editor nor the dialog's default
            // button gets it as well.
            return true;
        }
        return QStyledItemDelegate::eventFilter(obiekt, zdarzenie);
    }

private:
    SiatkaNazw* siatka;
};

SiatkaNazw::SiatkaNazw(int wiersze, int kolumny, QWidget* rodzic)
    : QTableWidget(wiersze, kolumny, rodzic)
{
    // Placed after the delegate class, whose full definition it needs. The grid is the delegate's
    // parent because setItemDelegate doesn't take ownership.
    setItemDelegate(new DelegatOdpowiedzi(this));
}

} // namespace

TMswnikiFORM::TMswnikiFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , NazwySG(new SiatkaNazw(0, 2, this))
{
    setWindowTitle(QStringLiteral("Uzupełnij odpowiednie formy"));
    NazwySG->setObjectName(QStringLiteral("NazwySG"));
    NazwySG->verticalHeader()->hide();
    NazwySG->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    NazwySG->horizontalHeader()->setHighlightSections(false);
    NazwySG->setColumnWidth(0, szerokoscKolumny);
    NazwySG->setColumnWidth(1, szerokoscKolumny);
    NazwySG->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the grid for the buttons instead of walking through the cells.
    NazwySG->setTabKeyNavigation(false);
    // Typing into the current cell starts its editor.
    NazwySG->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Room for both columns, the frame and a vertical scroll bar: with a frame of 1 and a bar of
    // 16 this is 404 + 2 + 16 + 4 = 426.
    NazwySG->setMinimumWidth(2 * szerokoscKolumny + 2 * NazwySG->frameWidth()
        + NazwySG->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    NazwySG->setMinimumHeight(240);

    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    Ok2BB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB = new QPushButton(Ok2BB->icon(), QStringLiteral("Dalej"), this);
    OkBB->setToolTip(QStringLiteral("Dalej"));
    przyciski.uklad->insertWidget(1, OkBB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(NazwySG);
    uklad->addLayout(przyciski.uklad);
    // The cast holds only as long as the constructor creates NazwySG as a SiatkaNazw. Visibility
    // is tested at the key press, because each UzupelnijFormy call may swap the buttons.
    static_cast<SiatkaNazw*>(NazwySG)->naOstatnimEnter
        = [this] { (OkBB->isVisible() ? OkBB : Ok2BB)->click(); };
    connect(OkBB, &QPushButton::clicked, this, &TMswnikiFORM::OkBBClick);
    connect(Ok2BB, &QPushButton::clicked, this, &TMswnikiFORM::Ok2BBClick);
}

int TMswnikiFORM::UzupelnijFormy(const QStringList& nazwy, bool mianowniki, bool dalej)
{
    if (nazwy.isEmpty())
        return 1;
    // The one visible of the two is the one Enter presses.
    OkBB->setVisible(dalej);
    OkBB->setDefault(dalej);
    Ok2BB->setVisible(!dalej);
    Ok2BB->setDefault(!dalej);

    const QString mianownik = QStringLiteral("Mianownik");
    const QString miejscownik = QStringLiteral("Miejscownik");
    NazwySG->setHorizontalHeaderLabels(
        mianowniki ? QStringList { mianownik, miejscownik } : QStringList { miejscownik, mianownik });
    NazwySG->clearContents();
    NazwySG->setRowCount(int(nazwy.size()));
    // 16 pixels at 96 dpi, scaled to the screen, but never too low for the font. At 144 dpi the
    // first value is 24; a font 20 high needs 26, so 26 is used.
    const int wysokosc = qMax(16 * logicalDpiY() / 96, fontMetrics().height() + 6);
    NazwySG->verticalHeader()->setDefaultSectionSize(wysokosc);
    NazwySG->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int wiersz = 0; wiersz < nazwy.size(); ++wiersz) {
        auto* nazwa = new QTableWidgetItem(nazwy.at(wiersz));
        // Enabled only, so a name can be neither selected nor edited.
        nazwa->setFlags(Qt::ItemIsEnabled);
        nazwa->setBackground(palette().button());
        NazwySG->setItem(wiersz, 0, nazwa);
        NazwySG->setItem(wiersz, kolumnaOdpowiedzi, new QTableWidgetItem);
    }
    NazwySG->setCurrentCell(0, kolumnaOdpowiedzi);
    NazwySG->setFocus();
    if (exec() != QDialog::Accepted)
        return 0;
    // Names and answers are paired by position: the grid has one row per name and Odpowiedzi gives
    // one entry per row.
    ZapiszUzupelnioneFormy(nazwy, Odpowiedzi(), mianowniki);
    return 1;
}

// Escape and the window's close button come through here as well. Any answer but yes leaves the
// dialog open with its contents.
void TMswnikiFORM::reject()
{
    if (ZadajPytanie(QStringLiteral("Czy na pewno przerwać operację?"), Pytanie::TakNie) == Odpowiedz::Tak)
        QDialog::reject();
}

void TMswnikiFORM::OkBBClick()
{
    ZatwierdzEdycje();
    // A result of 0 or more is the row still to be answered, and the cursor is put there; a
    // negative one means that all are filled in.
    const int wiersz = SprawdzOdpowiedzi(Odpowiedzi());
    if (wiersz >= 0) {
        NazwySG->setCurrentCell(wiersz, kolumnaOdpowiedzi);
        NazwySG->setFocus();
        return;
    }
    accept();
}

void TMswnikiFORM::Ok2BBClick()
{
    ZatwierdzEdycje();
    accept();
}

QStringList TMswnikiFORM::Odpowiedzi() const
{
    QStringList odpowiedzi;
    for (int wiersz = 0; wiersz < NazwySG->rowCount(); ++wiersz) {
        const QTableWidgetItem* komorka = NazwySG->item(wiersz, kolumnaOdpowiedzi);
        // A row without an item still adds an empty text, otherwise later answers would shift to
        // the wrong names.
        odpowiedzi << (komorka ? komorka->text() : QString());
    }
    return odpowiedzi;
}

void TMswnikiFORM::ZatwierdzEdycje() { static_cast<SiatkaNazw*>(NazwySG)->Zatwierdz(); }

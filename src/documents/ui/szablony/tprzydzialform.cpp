/*
 * Lets the user select branch rows in a two-column grid, give them a document field from a context
 * menu, and get the result as one string. `wiersze` and the grid run in parallel, row i of one
 * being row i of the other, and the string is built from the list, not read back from the cells.
 * Mouse events of the grid pass through eventFilter first: a right press settles the selection and
 * opens the menu, and a left release may widen a single row to its branch. The menu actions then
 * write to whatever rows are selected.
 */
#include "documents/ui/szablony/tprzydzialform.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "documents/szablony/typypol.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int KolumnaPola = 1;

// The caption comes from the same function that Ustaw uses for the cell, so menu and grid show the
// same name for a type.
QAction* PozycjaPola(QMenu* menu, int typ) { return menu->addAction(NazwaPolaDokumentu(typ)); }

} // namespace

TPrzydzialFORM::TPrzydzialFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Przyporządkuj gałęzie do pól dokumentu"));
    auto* opis
        = new QLabel(QStringLiteral("Kliknij prawym przyciskiem myszy wybraną gałąź schematu oceniania i "
                                    "przypisz ją właściwemu polu dokumentu:"),
            this);
    opis->setWordWrap(true);
    Edytor = new QTableWidget(0, 2, this);
    Edytor->setHorizontalHeaderLabels(
        { QStringLiteral("Gałąź schematu oceniania"), QStringLiteral("Pole dokumentu") });
    Edytor->setColumnWidth(0, 400);
    Edytor->setColumnWidth(KolumnaPola, 259);
    Edytor->verticalHeader()->hide();
    Edytor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Edytor->setSelectionBehavior(QAbstractItemView::SelectRows);
    Edytor->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A scroll area gets its mouse events on the viewport, so the filter sits there; the event
    // positions then suit indexAt, which takes viewport coordinates.
    Edytor->viewport()->installEventFilter(this);

    PolaPM = new QMenu(this);
    P90MI = PozycjaPola(PolaPM, TypyPol::Zachowanie);
    P91MI = PozycjaPola(PolaPM, TypyPol::ZajeciaObowiazkowe);
    P93MI = PozycjaPola(PolaPM, TypyPol::ZajeciaDodatkowe);
    PolaPM->addSeparator();
    UsunPMI = PolaPM->addAction(QStringLiteral("Usuń przyporządkowanie"));
    connect(P90MI, &QAction::triggered, this, [this] { Ustaw(TypyPol::Zachowanie); });
    connect(P91MI, &QAction::triggered, this, [this] { Ustaw(TypyPol::ZajeciaObowiazkowe); });
    connect(P93MI, &QAction::triggered, this, [this] { Ustaw(TypyPol::ZajeciaDodatkowe); });
    // Type 0 stands for no field: Ustaw turns it into an empty text.
    connect(UsunPMI, &QAction::triggered, this, [this] { Ustaw(0); });

    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(opis);
    uklad->addWidget(Edytor, 1);
    uklad->addLayout(przyciski.uklad);
    setFixedSize(720, 460);
}

std::optional<QString> TPrzydzialFORM::PrzydzielGalezie(const XmlDokument& dokument, const XmlWezel& korzen)
{
    const QList<int> typy = TypyOpisowe(dokument);
    if (typy.isEmpty())
        return std::nullopt;
    P90MI->setVisible(typy.contains(TypyPol::Zachowanie));
    P91MI->setVisible(typy.contains(TypyPol::ZajeciaObowiazkowe));
    P93MI->setVisible(typy.contains(TypyPol::ZajeciaDodatkowe));
    wiersze = WierszePrzydzialu(korzen);
    // Going through zero rows drops the old items, so no field text of an earlier call survives.
    Edytor->setRowCount(0);
    Edytor->setRowCount(int(wiersze.size()));
    for (int i = 0; i < wiersze.size(); ++i) {
        Edytor->setItem(i, 0, new QTableWidgetItem(wiersze.at(i).Galaz));
        // The empty item must exist, because Ustaw calls setText on it without a null check.
        Edytor->setItem(i, KolumnaPola, new QTableWidgetItem);
    }
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Przydzial();
}

QString TPrzydzialFORM::Przydzial() const { return PrzydzialWierszy(wiersze); }

void TPrzydzialFORM::Ustaw(int typ)
{
    const QString pole = typ ? NazwaPolaDokumentu(typ) : QString();
    // Writes the list and the cell together; changing only one would make the grid differ from the
    // returned string.
    for (const QModelIndex& indeks : Edytor->selectionModel()->selectedRows()) {
        wiersze[indeks.row()].Pole = pole;
        Edytor->item(indeks.row(), KolumnaPola)->setText(pole);
    }
}

// A single row takes its branch's sub-branches with it.
void TPrzydzialFORM::WybierzWiersz(int wiersz, bool wKolumniePola)
{
    // With rows 2 to 5 selected, a click in the field column of row 3 keeps all four, while a
    // click in its branch column leaves row 3 alone, to be widened below.
    const bool zaznaczony = Edytor->selectionModel()->isRowSelected(wiersz, QModelIndex());
    if (!wKolumniePola || !zaznaczony) {
        Edytor->clearSelection();
        Edytor->setCurrentCell(wiersz, 0, QItemSelectionModel::NoUpdate);
        Edytor->selectRow(wiersz);
    }
    // Several rows still selected are a range the user made, so it is left as it is.
    if (Edytor->selectionModel()->selectedRows().size() != 1)
        return;
    const int koniec = KoniecGalezi(wiersze, wiersz);
    // The range includes its bottom row, so `koniec` is the last row selected, not the one after
    // it.
    Edytor->setRangeSelected(QTableWidgetSelectionRange(wiersz, 0, koniec, KolumnaPola), true);
}

void TPrzydzialFORM::EdytorMouseDown(const QPoint& punkt)
{
    const QModelIndex indeks = Edytor->indexAt(punkt);
    if (!indeks.isValid())
        return;
    // The selection has to be settled before the menu opens: popup returns at once, and the action
    // chosen later works on the selected rows.
    WybierzWiersz(indeks.row(), indeks.column() == KolumnaPola);
    PolaPM->popup(Edytor->viewport()->mapToGlobal(punkt));
}

void TPrzydzialFORM::EdytorMouseUp(const QPoint& punkt)
{
    const QModelIndex indeks = Edytor->indexAt(punkt);
    // Ranges made by dragging or with Ctrl or Shift have more than one row and are not touched.
    // Passing true keeps a selected row selected and only adds its sub-branches.
    if (indeks.isValid() && Edytor->selectionModel()->selectedRows().size() == 1)
        WybierzWiersz(indeks.row(), true);
}

bool TPrzydzialFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    const bool nacisniecie = zdarzenie->type() == QEvent::MouseButtonPress;
    if (obiekt != Edytor->viewport() || (!nacisniecie && zdarzenie->type() != QEvent::MouseButtonRelease))
        return QDialog::eventFilter(obiekt, zdarzenie);
    const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
    if (nacisniecie && mysz->button() == Qt::RightButton) {
        EdytorMouseDown(mysz->position().toPoint());
        // The press stops here, so the table's own handling cannot change the selection just made.
        return true;
    }
    if (!nacisniecie && mysz->button() == Qt::LeftButton)
        EdytorMouseUp(mysz->position().toPoint());
    return QDialog::eventFilter(obiekt, zdarzenie);
}

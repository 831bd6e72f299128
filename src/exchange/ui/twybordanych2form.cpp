/*
 * Shows a row per document field and binds it through a popup menu whose items carry integer tags.
 * A right click first makes sure the clicked row is current; the chosen item later passes its tag
 * to UstawPrzywiazanie, which applies it to the current row. The bindings live in przywiazania
 * while the dialog is open, and the second column only displays them. The dialog is not opened
 * directly: the free function PrzyporzadkujZajecia receives it as a callback that returns the
 * bindings, or nothing after a cancel.
 */
#include "exchange/ui/twybordanych2form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem* Komorka(const QString& tekst)
{
    auto* komorka = new QTableWidgetItem(tekst);
    // Only the popup sets a binding.
    komorka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return komorka;
}

} // namespace

TWyborDanych2FORM::TWyborDanych2FORM(QWidget* rodzic)
    : QDialog(rodzic)
    , Edytor(new QTableWidget(0, 2))
    , ZajeciaPM(new QMenu(this))
    , OkB(new QPushButton(QStringLiteral("Ok")))
    , AnulujB(new QPushButton(QStringLiteral("Anuluj")))
{
    setWindowTitle(QStringLiteral("Przyporządkuj zajęcia polom dokumentu"));
    Edytor->setObjectName(QStringLiteral("Edytor"));
    Edytor->setHorizontalHeaderLabels({ QStringLiteral("Pole dokumentu"), QStringLiteral("Nazwa zajęć") });
    Edytor->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Edytor->verticalHeader()->hide();
    Edytor->setSelectionMode(QAbstractItemView::SingleSelection);
    Edytor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Edytor->viewport()->installEventFilter(this);
    ZajeciaPM->setObjectName(QStringLiteral("ZajeciaPM"));
    separator = ZajeciaPM->addSeparator();
    ZajeciaPM->addAction(Pozycja(NapisNoweZajecia, NoweZajecia));
    ZajeciaPM->addAction(Pozycja(QStringLiteral("Nie przenoś do SOU"), BezPrzeniesienia));
    OkB->setDefault(true);
    connect(OkB, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnulujB, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(OkB);
    przyciski->addWidget(AnulujB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(
        QStringLiteral("Kliknij prawym przyciskiem myszy wybrane pole i przywiąż właściwe zajęcia:")));
    uklad->addWidget(Edytor);
    uklad->addLayout(przyciski);
    setFixedSize(560, 260);
}

QAction* TWyborDanych2FORM::Pozycja(const QString& tekst, int znacznik)
{
    auto* pozycja = new QAction(tekst, ZajeciaPM);
    pozycja->setData(znacznik);
    connect(pozycja, &QAction::triggered, this, [this, znacznik] { UstawPrzywiazanie(znacznik); });
    return pozycja;
}

bool TWyborDanych2FORM::PrzyporzadkujZajecia(
    bool nowyEksport, const QList<PoleOpisowe>& pola, QList<ZajeciaSOU>& zajecia)
{
    // The leading :: reaches the free function; without it the name would find this member.
    return ::PrzyporzadkujZajecia(
        nowyEksport, pola, zajecia, [this](const QList<PoleOpisowe>& p, const QList<ZajeciaSOU>& z) {
            return WybierzPrzywiazania(p, z);
        });
}

std::optional<QList<int>> TWyborDanych2FORM::WybierzPrzywiazania(
    const QList<PoleOpisowe>& pola, const QList<ZajeciaSOU>& zajecia)
{
    QStringList opisy;
    // The descriptions keep the order of zajecia, so a menu tag from 0 up is the position of a
    // class in it.
    for (const ZajeciaSOU& z : zajecia)
        opisy << OpisZajec(z);
    przywiazania = PrzywiazaniaPol(int(pola.size()), opisy);
    PrzebudujMenu(opisy);
    Edytor->setRowCount(int(pola.size()));
    for (int wiersz = 0; wiersz < pola.size(); ++wiersz) {
        Edytor->setItem(wiersz, 0, Komorka(NazwaPolaOpisowego(pola.at(wiersz).typ)));
        // Created blank, since UstawPrzywiazanie sets the text of an item that must already exist.
        Edytor->setItem(wiersz, 1, Komorka(QString()));
    }
    Edytor->setCurrentCell(0, 1);
    std::optional<QList<int>> wynik;
    if (exec() == QDialog::Accepted)
        wynik = przywiazania.Wartosci();
    przywiazania = {};
    return wynik;
}

void TWyborDanych2FORM::PrzebudujMenu(const QStringList& opisy)
{
    // actions() returns a list of its own, so the loop may remove items from the menu. Removing
    // does not destroy them, hence the delete.
    for (QAction* pozycja : ZajeciaPM->actions()) {
        if (pozycja == separator)
            break;
        ZajeciaPM->removeAction(pozycja);
        delete pozycja;
    }
    // Each item goes in right before the separator and so after the one added earlier: with
    // descriptions A and B the menu reads A, B, separator, and their tags are 0 and 1.
    for (int zajecia = 0; zajecia < opisy.size(); ++zajecia)
        ZajeciaPM->insertAction(separator, Pozycja(opisy.at(zajecia), zajecia));
}

void TWyborDanych2FORM::EdytorMouseDown(const QPoint& punkt)
{
    const QModelIndex komorka = Edytor->indexAt(punkt);
    if (!komorka.isValid())
        return;
    if (komorka.column() == 0 || !Edytor->selectionModel()->isSelected(komorka))
        Edytor->setCurrentCell(komorka.row(), komorka.column());
    // popup returns at once; the choice arrives later through triggered, which is why the row is
    // read from the grid then.
    ZajeciaPM->popup(Edytor->viewport()->mapToGlobal(punkt));
}

void TWyborDanych2FORM::UstawPrzywiazanie(int znacznik)
{
    const int wiersz = Edytor->currentRow();
    if (przywiazania.Ustaw(wiersz, znacznik))
        Edytor->item(wiersz, 1)->setText(przywiazania.Tekst(wiersz));
}

bool TWyborDanych2FORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == Edytor->viewport() && zdarzenie->type() == QEvent::MouseButtonPress) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        if (mysz->button() == Qt::RightButton) {
            EdytorMouseDown(mysz->position().toPoint());
            // Consumed, so the grid does not handle the right press again; other buttons reach it
            // as usual.
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

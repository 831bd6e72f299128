/*
 * Edits the phrase lists directly in the group document. The combo's index chooses the list, and
 * the list widget shows a sorted copy of its phrases, each row carrying the ID by which a change
 * finds its entry again. Adding, changing and deleting write to the document first, then bring the
 * display up to date and set zmieniony, which the modal call returns. The document is known only
 * while that call runs.
 */
#include "documents/ui/edytory/twyrazeniapomform.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/drzewogalezi.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/listainfo.h"
#include "schema/dodatkischematu.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int RolaId = Qt::UserRole;
// Both are positions in ObrazkiDoDrzewa and must follow its order of colours: green for a list
// with phrases, amber for an empty one.
constexpr int ObrazPelnej = 0;
constexpr int ObrazPustej = 1;

const QList<QIcon>& ObrazkiDoDrzewa()
{
    // Made at the first call, not at program start, because icons drawn from pixmaps need the
    // application object to exist.
    static const QList<QIcon> obrazki = ObrazyStanowGalezi({ QColor(60, 170, 60), QColor(230, 170, 30) });
    return obrazki;
}

} // namespace

TWyrazeniaPomFORM::TWyrazeniaPomFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , dialogi(dialogi)
{
    setWindowTitle(QStringLiteral("Dostosowywanie wyrażeń pomocniczych"));
    resize(420, 420);
    TypFrazyCB = new QComboBox;
    TypFrazyCB->setObjectName(QStringLiteral("TypFrazyCB"));
    // In the order of ListaPomocnicza.
    for (const QString& rodzaj : { QStringLiteral("Spójniki dla zdań zgodnych"),
             QStringLiteral("Spójniki dla zdań przeciwstawnych"), QStringLiteral("Określenia zmian w czasie"),
             QStringLiteral("Odniesienie do innych członków grupy") })
        TypFrazyCB->addItem(rodzaj);
    // `activated` comes only from the user's choice, not from setCurrentIndex, so
    // EdytujWyrazeniaPomocnicze has to call the handler itself.
    connect(TypFrazyCB, &QComboBox::activated, this, &TWyrazeniaPomFORM::TypFrazyCBChange);

    FrazyPomocniczeLB = new QListWidget;
    FrazyPomocniczeLB->setObjectName(QStringLiteral("FrazyPomocniczeLB"));
    FrazyPomocniczeLB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without tracking, move events would come only while a button is held. They go to the
    // viewport, hence the filter there and not on the list.
    FrazyPomocniczeLB->setMouseTracking(true);
    FrazyPomocniczeLB->viewport()->installEventFilter(this);
    FrazyPomocniczeLB->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FrazyPomocniczeLB, &QListWidget::customContextMenuRequested, this,
        &TWyrazeniaPomFORM::FrazyPomocniczeLBMouseDown);
    connect(FrazyPomocniczeLB, &QListWidget::itemDoubleClicked, this,
        &TWyrazeniaPomFORM::FrazyPomocniczeLBDblClick);
    FrazyPomocniczePM = new QMenu(this);
    FrazyPomocniczePM->addAction(QStringLiteral("Dodaj"), this, &TWyrazeniaPomFORM::DodajFrazePBClick);
    QAction* modyfikuj = FrazyPomocniczePM->addAction(
        QStringLiteral("Modyfikuj"), this, &TWyrazeniaPomFORM::FrazyPomocniczeLBDblClick);
    FrazyPomocniczePM->setDefaultAction(modyfikuj);
    FrazyPomocniczePM->addAction(QStringLiteral("Usuń"), this, &TWyrazeniaPomFORM::Usu5Click);

    DodajFrazePB = new QPushButton(QStringLiteral("Nowe"));
    DodajFrazePB->setToolTip(QStringLiteral("Nowe wyrażenie"));
    DodajFrazePB->setEnabled(false);
    connect(DodajFrazePB, &QPushButton::clicked, this, &TWyrazeniaPomFORM::DodajFrazePBClick);
    ZakonczB = new QPushButton(QStringLiteral("Zamknij"));
    ZakonczB->setToolTip(QStringLiteral("Zamknij"));
    connect(ZakonczB, &QPushButton::clicked, this, &QDialog::accept);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(DodajFrazePB);
    przyciski->addStretch(1);
    przyciski->addWidget(ZakonczB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(TypFrazyCB);
    uklad->addWidget(new QLabel(QStringLiteral("Wyrażenia:")));
    uklad->addWidget(FrazyPomocniczeLB, 1);
    uklad->addLayout(przyciski);
}

bool TWyrazeniaPomFORM::EdytujWyrazeniaPomocnicze(XmlDokument& dokument)
{
    // The same dialog object can be run again, so the answer of an earlier run must not remain.
    zmieniony = false;
    grupa = &dokument;
    TypFrazyCB->setCurrentIndex(0);
    TypFrazyCBChange();
    // Needs grupa set, as OznaczRodzaj counts the phrases in the document; without one it would
    // mark each kind as empty.
    for (int rodzaj = 0; rodzaj < TypFrazyCB->count(); ++rodzaj)
        OznaczRodzaj(rodzaj);
    exec();
    FrazyPomocniczeLB->clear();
    // The dialog keeps no pointer to a document that may not outlive the call.
    grupa = nullptr;
    return zmieniony;
}

// Looks the list up at each call, so no node is held from one change to the next. Without a
// document it gives an empty node.
XmlWezel TWyrazeniaPomFORM::BiezacaLista() const
{
    return grupa ? ListaPomocnicza(*grupa, TypFrazyCB->currentIndex()) : XmlWezel();
}

void TWyrazeniaPomFORM::OznaczRodzaj(int rodzaj)
{
    const bool pusta = !grupa || ListaPomocnicza(*grupa, rodzaj).LiczbaDzieci() == 0;
    const int obraz = pusta ? ObrazPustej : ObrazPelnej;
    TypFrazyCB->setItemData(rodzaj, obraz);
    TypFrazyCB->setItemIcon(rodzaj, ObrazkiDoDrzewa().value(obraz));
}

void TWyrazeniaPomFORM::TypFrazyCBChange()
{
    if (TypFrazyCB->currentIndex() < 0)
        return;
    DodajFrazePB->setEnabled(true);
    PokazFrazy(-1);
}

// Reads the whole list from the document again. `wybrany` is a row of the newly sorted list,
// checked against its length; -1 leaves the choice of a row out.
void TWyrazeniaPomFORM::PokazFrazy(int wybrany)
{
    ListaTekstow frazy;
    for (const XmlWezel& ti : BiezacaLista().Dzieci())
        frazy.Dodaj(ti.Tekst(), TInfo(ti.Atrybut(QStringLiteral("ID")).toInt()));
    int sledzony = -1;
    SortujTeksty(frazy, sledzony);
    FrazyPomocniczeLB->clear();
    // An item created with the list as its parent adds itself to it. The ID is stored as a number
    // and read back as text for the lookup: 7 returns as "7".
    for (int i = 0; i < frazy.Liczba(); ++i)
        (new QListWidgetItem(frazy.Tekst(i), FrazyPomocniczeLB))->setData(RolaId, frazy.Info(i)->Id);
    if (wybrany >= 0 && wybrany < FrazyPomocniczeLB->count())
        FrazyPomocniczeLB->setCurrentRow(wybrany);
}

// The result is empty both when the input dialog gave no phrase and when the phrase was refused,
// so the callers need only one check before writing.
std::optional<QString> TWyrazeniaPomFORM::Zapytaj(const QString& tekst)
{
    const std::optional<QString> fraza
        = dialogi.Dialog<TTekstFORM>().WprowadzTekst(tekst, QStringLiteral("Wprowadź wyrażenie:"));
    if (fraza && !TekstDozwolony(*fraza)) {
        // An empty item in a menu would insert nothing but a blank.
        PokazBlad(QStringLiteral("Wyrażenie nie może być puste!"));
        return std::nullopt;
    }
    return fraza;
}

void TWyrazeniaPomFORM::DodajFrazePBClick()
{
    if (TypFrazyCB->currentIndex() < 0 || !grupa) {
        PokazBlad(QStringLiteral("Należy wybrać rodzaj wyrażenia pomocniczego!"));
        return;
    }
    const std::optional<QString> fraza = Zapytaj({});
    if (!fraza)
        return;
    DodajWpis(*grupa, BiezacaLista(), *fraza);
    // Must follow the writing, because it counts the entries: the first phrase takes the count
    // from 0 to 1 and the kind's data from 1 to 0.
    OznaczRodzaj(TypFrazyCB->currentIndex());
    PokazFrazy(-1);
    zmieniony = true;
}

void TWyrazeniaPomFORM::FrazyPomocniczeLBDblClick()
{
    QListWidgetItem* wpis = FrazyPomocniczeLB->currentItem();
    if (!wpis)
        return;
    const int pozycja = FrazyPomocniczeLB->row(wpis);
    const std::optional<QString> fraza = Zapytaj(wpis->text());
    // ZmienWpis stands last in the condition, so the document is not touched when there is no
    // phrase; when it returns false, the display stays as it is.
    if (!fraza || !ZmienWpis(BiezacaLista(), wpis->data(RolaId).toString(), *fraza))
        return;
    // Rebuilding the list deletes its items, wpis among them. The row was therefore taken
    // beforehand, and wpis must not be used from here on.
    PokazFrazy(pozycja);
    zmieniony = true;
}

void TWyrazeniaPomFORM::Usu5Click()
{
    QListWidgetItem* wpis = FrazyPomocniczeLB->currentItem();
    if (!wpis || !UsunWpis(BiezacaLista(), wpis->data(RolaId).toString()))
        return;
    // Deleting the item takes it out of the list widget. The remaining rows are still sorted, so
    // the list need not be read again.
    delete wpis;
    OznaczRodzaj(TypFrazyCB->currentIndex());
    zmieniony = true;
}

void TWyrazeniaPomFORM::FrazyPomocniczeLBMouseDown(const QPoint& punkt)
{
    QListWidgetItem* wpis = FrazyPomocniczeLB->itemAt(punkt);
    if (!wpis)
        return;
    // The menu's commands work on the current item, so the row under the pointer has to become
    // current before the menu opens. A click on empty space opens none.
    FrazyPomocniczeLB->setCurrentItem(wpis);
    FrazyPomocniczePM->popup(FrazyPomocniczeLB->viewport()->mapToGlobal(punkt));
}

bool TWyrazeniaPomFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == FrazyPomocniczeLB->viewport() && zdarzenie->type() == QEvent::MouseMove) {
        const QPoint punkt = static_cast<QMouseEvent*>(zdarzenie)->position().toPoint();
        TMainFORM::HintDlugiegoTekstu(FrazyPomocniczeLB, this, 10, punkt.x(), punkt.y());
    }
    // The move is only watched, not consumed, so the list still receives it.
    return QDialog::eventFilter(obiekt, zdarzenie);
}

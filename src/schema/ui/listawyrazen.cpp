/*
 * Shows the phrases of the current branch at the current level as rows sorted by points, and runs
 * the commands that edit them. A row holds only the phrase's id and points; the phrase itself is
 * looked up in stan.BiezacyP when a command needs it, so the rows must match that element. Menu,
 * keys and double click lead to the same commands. A command that changes the document marks the
 * change as Galaz; adding and modifying then leave the rows already updated, while pasting and
 * changing points emit Odswiez for a refresh.
 */
#include "schema/ui/listawyrazen.h"

#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/rysownikwyrazen.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/dokument.h"
#include "core/xml/listainfo.h"
#include "schema/schowekwyrazen.h"
#include "schema/stanschematu.h"
#include "schema/ui/dialogischematu.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int RolaId = Qt::UserRole;
constexpr int RolaPunktow = Qt::UserRole + 1;

} // namespace

ListaWyrazen::ListaWyrazen(StanSchematu& stan, QWidget* rodzic)
    : QListWidget(rodzic)
    , stan(stan)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    // Without tracking, move events come only while a button is held, and the hint for long texts
    // in mouseMoveEvent depends on them.
    setMouseTracking(true);
    // Each line on the colour of its degree, unless selected.
    setItemDelegate(new RysownikWyrazen(
        RolaPunktow,
        [&stan](int punkty) -> std::optional<QColor> {
            // The scale is read from stan at each call, so a newly chosen scale takes effect
            // without a new delegate. A negative result means no colour for the line.
            const int kolor = ProcentKoloruWyrazenia(punkty, stan.BiezacaSkala);
            return kolor >= 0 ? std::optional(KolorProcentu(kolor)) : std::nullopt;
        },
        Qt::AlignVCenter, this));
    UtworzMenu();
}

void ListaWyrazen::UtworzMenu()
{
    OcenyPM = new QMenu(this);
    DodajMI = OcenyPM->addAction(QStringLiteral("Dodaj"), this, &ListaWyrazen::DodajOceneBClick);
    ModyfikujMI = OcenyPM->addAction(QStringLiteral("Modyfikuj"), this, &ListaWyrazen::Modyfikuj);
    OcenyPM->setDefaultAction(ModyfikujMI);
    OcenyPM->addSeparator();
    KopiujMI = OcenyPM->addAction(QStringLiteral("Kopiuj"), this, &ListaWyrazen::Kopiuj);
    WklejMI = OcenyPM->addAction(QStringLiteral("Wklej"), this, &ListaWyrazen::Wklej);
    OcenyPM->addSeparator();
    ZmienWartoscMI = OcenyPM->addAction(QStringLiteral("Zmień wartość"), this, &ListaWyrazen::ZmienWartosc);
    OcenyPM->addSeparator()->setVisible(false);
    UsunMI = OcenyPM->addAction(QStringLiteral("Usuń"), this, &ListaWyrazen::Usun);
}

// The dialogs may be absent altogether, so the pointer is tested before it is asked.
bool ListaWyrazen::EdycjaDostepna() const { return dialogi && dialogi->EdycjaWyrazen(); }

QString ListaWyrazen::IdElementu(const QListWidgetItem* element)
{
    return element ? element->data(RolaId).toString() : QString();
}

int ListaWyrazen::PunktyElementu(const QListWidgetItem* element)
{
    return element ? element->data(RolaPunktow).toInt() : 0;
}

QString ListaWyrazen::Linia(const QString& szablon, int punkty) const
{
    return LiniaWyrazenia(stan.RozwinOznaczony(szablon), punkty, stan.BiezacaSkala);
}

QListWidgetItem* ListaWyrazen::DodajLinie(const QString& id, const QString& linia, int punkty)
{
    auto* element = new QListWidgetItem(linia, this);
    element->setData(RolaId, id);
    element->setData(RolaPunktow, punkty);
    return element;
}

// Gives a null handle for no row as well as for an id not found, so callers test the result.
XmlWezel ListaWyrazen::Wyrazenie(const QListWidgetItem* element) const
{
    return element ? ZnajdzWezelWgId(stan.BiezacyP, IdElementu(element)) : XmlWezel();
}

// Walks the rows from the top, so the result is in display order; copying and the starting value
// in ZmienWartosc rely on this.
QList<QListWidgetItem*> ListaWyrazen::Wybrane() const
{
    QList<QListWidgetItem*> wynik;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            wynik.append(item(i));
    return wynik;
}

void ListaWyrazen::Wypelnij()
{
    // The id is taken before clear(), which deletes the items, so the same phrase can be made
    // current again after sorting.
    const QString wybrane = IdElementu(currentItem());
    clear();
    for (const XmlWezel& wyrazenie : stan.BiezacyP.Dzieci()) {
        const int punkty = PunktyWyrazeniaWezla(wyrazenie);
        DodajLinie(wyrazenie.Atrybut(QStringLiteral("ID")), Linia(wyrazenie.Tekst(), punkty), punkty);
    }
    Posortuj(wybrane);
}

// Sorts by moving the rows into a ListaTekstow and building them anew, so item pointers held from
// before are invalid afterwards. Ids pass through int on the way and must be plain decimal numbers
// to come back the same.
void ListaWyrazen::Posortuj(const QString& wybraneId)
{
    ListaTekstow lista;
    int sledzony = -1;
    for (int i = 0; i < count(); ++i) {
        lista.Dodaj(item(i)->text(), TInfo(IdElementu(item(i)).toInt(), PunktyElementu(item(i))));
        if (!wybraneId.isEmpty() && IdElementu(item(i)) == wybraneId)
            sledzony = i;
    }
    // sledzony goes in as the row before sorting and is used below as the row after it; -1 means
    // no row is followed.
    SortujWgWartosci(lista, sledzony);
    clear();
    for (int i = 0; i < lista.Liczba(); ++i)
        DodajLinie(QString::number(lista.Info(i)->Id), lista.Tekst(i), lista.Info(i)->Wartosc);
    if (sledzony >= 0)
        setCurrentRow(sledzony, QItemSelectionModel::ClearAndSelect);
}

void ListaWyrazen::DodajOceneBClick()
{
    if (!EdycjaDostepna() || !stan.BiezacyP)
        return;
    const std::optional<DaneWyrazenia> dane = dialogi->EdytujWyrazenie({}, stan.BiezacaSkala, Podglad());
    if (!dane)
        return;
    // The phrase goes into the document first, since the new row needs the id it gets there.
    const QString id = DodajWyrazenie(stan.DokumentSchematu, stan.BiezacyP, *dane);
    DodajLinie(id, Linia(dane->szablon, dane->punkty), dane->punkty);
    Posortuj(id);
    stan.OznaczZmiane(ZmianaSchematu::Galaz);
}

void ListaWyrazen::Modyfikuj()
{
    XmlWezel wyrazenie = Wyrazenie(currentItem());
    if (!EdycjaDostepna() || !wyrazenie)
        return;
    const std::optional<DaneWyrazenia> dane
        = dialogi->EdytujWyrazenie(DaneZWyrazenia(wyrazenie), stan.BiezacaSkala, Podglad());
    if (!dane)
        return;
    ZapiszDaneWyrazenia(wyrazenie, *dane);
    currentItem()->setText(Linia(dane->szablon, dane->punkty));
    currentItem()->setData(RolaPunktow, dane->punkty);
    // The id is passed as a string of its own, so it survives the deletion of the current item
    // during sorting.
    Posortuj(IdElementu(currentItem()));
    stan.OznaczZmiane(ZmianaSchematu::Galaz);
}

void ListaWyrazen::Usun()
{
    const QList<QListWidgetItem*> wybrane = Wybrane();
    if (wybrane.isEmpty() || !stan.BiezacyP)
        return;
    const QString pytanie = wybrane.size() == 1
        ? QStringLiteral("Czy usunąć wyrażenie?")
        : QStringLiteral("Czy usunąć wyrażenia (") + QString::number(wybrane.size()) + QStringLiteral(")?");
    if (ZadajPytanie(pytanie, Pytanie::TakNie) != Odpowiedz::Tak)
        return;
    // Goes from the last row up. The phrase is removed before its row is deleted, because the id
    // needed to find it is stored in the row.
    for (auto it = wybrane.crbegin(); it != wybrane.crend(); ++it) {
        if (XmlWezel wyrazenie = Wyrazenie(*it))
            wyrazenie.Usun();
        delete *it;
    }
    // Leaves no row current, so Enter or Delete does nothing until a row is picked again.
    setCurrentItem(nullptr, QItemSelectionModel::Clear);
    stan.OznaczZmiane(ZmianaSchematu::Galaz);
}

void ListaWyrazen::ZmienWartosc()
{
    const QList<QListWidgetItem*> wybrane = Wybrane();
    if (!EdycjaDostepna() || wybrane.isEmpty())
        return;
    // The picker starts from the points of the topmost selected row, but the chosen value is given
    // to all the selected phrases.
    const std::optional<int> punkty
        = dialogi->WybierzPunkty(PunktyElementu(wybrane.constFirst()), stan.BiezacaSkala);
    if (!punkty)
        return;
    for (const QListWidgetItem* element : wybrane)
        if (XmlWezel wyrazenie = Wyrazenie(element))
            wyrazenie.UstawAtrybut(QStringLiteral("PTS"), QString::number(*punkty));
    // The rows still show the old points here; only the document has changed, hence the signal
    // after the mark.
    stan.OznaczZmiane(ZmianaSchematu::Galaz);
    emit Odswiez();
}

void ListaWyrazen::Kopiuj()
{
    QList<XmlWezel> wyrazenia;
    for (const QListWidgetItem* element : Wybrane())
        if (const XmlWezel wyrazenie = Wyrazenie(element))
            wyrazenia.append(wyrazenie);
    // With nothing selected the clipboard keeps its earlier phrases.
    if (!wyrazenia.isEmpty())
        KopiujDoSchowkaWyrazen(wyrazenia);
}

void ListaWyrazen::Wklej()
{
    if (!SchowekWyrazenPelny() || !stan.BiezacyP)
        return;
    WklejWyrazenia(stan.DokumentSchematu, stan.BiezacyP, WyrazeniaWSchowku());
    stan.OznaczZmiane(ZmianaSchematu::Galaz);
    emit Odswiez();
}

void ListaWyrazen::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Control has to be the only modifier; Ctrl+Shift+C, for example, goes on to the base class.
    const bool ctrl = zdarzenie->modifiers() == Qt::ControlModifier;
    switch (zdarzenie->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Modyfikuj();
        return;
    case Qt::Key_Delete:
        if (currentItem())
            Usun();
        return;
    case Qt::Key_C:
        if (ctrl) {
            Kopiuj();
            return;
        }
        break;
    case Qt::Key_V:
        if (ctrl) {
            Wklej();
            return;
        }
        break;
    default:
        break;
    }
    QListWidget::keyPressEvent(zdarzenie);
}

void ListaWyrazen::mousePressEvent(QMouseEvent* zdarzenie)
{
    // Only a plain right click opens the menu. It skips the base class, which would otherwise
    // apply its own selection rules to the press.
    if (zdarzenie->button() != Qt::RightButton || zdarzenie->modifiers() != Qt::NoModifier) {
        QListWidget::mousePressEvent(zdarzenie);
        return;
    }
    QListWidgetItem* element = itemAt(zdarzenie->position().toPoint());
    // Empty space clears the selection and an unselected row becomes the only one selected. A row
    // already selected just becomes current, so a selection of several rows survives for the
    // commands.
    if (!element)
        clearSelection();
    else if (!element->isSelected())
        setCurrentItem(element, QItemSelectionModel::ClearAndSelect);
    else
        setCurrentItem(element, QItemSelectionModel::NoUpdate);
    const int wybrane = int(Wybrane().size());
    DodajMI->setEnabled(EdycjaDostepna() && stan.BiezacyP);
    // With exactly one row selected, the clicked row is also the current one, which is the row
    // Modyfikuj edits.
    ModyfikujMI->setEnabled(EdycjaDostepna() && wybrane == 1);
    UsunMI->setEnabled(element != nullptr);
    ZmienWartoscMI->setEnabled(EdycjaDostepna() && element != nullptr);
    KopiujMI->setEnabled(wybrane > 0);
    WklejMI->setEnabled(SchowekWyrazenPelny() && stan.BiezacyP);
    OcenyPM->popup(zdarzenie->globalPosition().toPoint());
}

void ListaWyrazen::mouseMoveEvent(QMouseEvent* zdarzenie)
{
    const QPoint punkt = zdarzenie->position().toPoint();
    TMainFORM::HintDlugiegoTekstu(this, window(), 8, punkt.x(), punkt.y());
    QListWidget::mouseMoveEvent(zdarzenie);
}

void ListaWyrazen::mouseDoubleClickEvent(QMouseEvent* zdarzenie)
{
    QListWidget::mouseDoubleClickEvent(zdarzenie);
    // The test for a row matters, since Modyfikuj works on the current row and would open it even
    // after a double click on empty space.
    if (zdarzenie->button() == Qt::LeftButton && itemAt(zdarzenie->position().toPoint()))
        Modyfikuj();
}

PodgladWyrazenia ListaWyrazen::Podglad() const { return { stan.Rozwijanie, stan.Oceniani(), false }; }

/*
 * Runs a modal prompt for a name, offering the remembered ones in an editable combo.
 * PodajUzytkownika preselects the first name, waits in exec(), and afterwards reads the combo's
 * text and offers it to the remembered list. OK goes through OkBClick, which accepts the dialog
 * once PoprawnaNazwa agrees, so a returned name has passed that check. The combo is a second copy
 * of lista: both accepting a name and clearing must update the two together.
 */
#include "core/ui/okno/tuzytkownikform.h"

#include "core/program/srodowisko.h"
#include "core/program/ustawienia.h"
#include "core/wspolne/komunikaty.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TUzytkownikFORM::TUzytkownikFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , UzytkownikCB(new QComboBox(this))
    , OkB(new QPushButton(QStringLiteral("Ok"), this))
    , menuCB(new QMenu(this))
    , lista(Program().KatalogUzytkownika + PlikUzytkownikow)
{
    WyczyscListeMI = menuCB->addAction(QStringLiteral("Wyczyść listę"), this, &TUzytkownikFORM::WyczyscListe);
    setWindowTitle(QStringLiteral("Użytkownik"));
    UzytkownikCB->setEditable(true);
    // Without this, Enter in an editable combo would add the typed text as an entry before it had
    // been checked; PodajUzytkownika adds names itself.
    UzytkownikCB->setInsertPolicy(QComboBox::NoInsert);
    // Typing offers the remembered names in a list: an inline completion
    // would take the first Enter on a chosen name for itself.
    UzytkownikCB->completer()->setCompletionMode(QCompleter::PopupCompletion);
    UzytkownikCB->addItems(lista.Nazwy());
    UzytkownikCB->setCurrentIndex(-1);
    UzytkownikCB->setContextMenuPolicy(Qt::CustomContextMenu);
    // The line edit inside the combo is a widget of its own and gets the clicks over the text, so
    // it needs the policy too.
    UzytkownikCB->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* etykieta = new QLabel(QStringLiteral("Imię i nazwisko użytkownika:"), this);
    etykieta->setBuddy(UzytkownikCB);
    auto* uwaga
        = new QLabel(QStringLiteral("UWAGA: Wprowadzenie danych jest niezbędne, aby zapewnić zgodność "
                                    "z Ustawą o Ochronie Danych Osobowych."),
            this);
    uwaga->setWordWrap(true);
    OkB->setDefault(true);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addWidget(UzytkownikCB);
    uklad->addWidget(uwaga);
    uklad->addWidget(OkB, 0, Qt::AlignRight);
    setMinimumWidth(360);
    connect(OkB, &QPushButton::clicked, this, &TUzytkownikFORM::OkBClick);
    for (QWidget* w :
        { static_cast<QWidget*>(UzytkownikCB), static_cast<QWidget*>(UzytkownikCB->lineEdit()) })
        connect(
            w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) { PokazMenu(w, p); });
}

QString TUzytkownikFORM::PodajUzytkownika()
{
    // The newest name heads the list: it stands in the field, chosen, so
    // Enter takes it and typing replaces it.
    UzytkownikCB->setCurrentIndex(UzytkownikCB->count() > 0 ? 0 : -1);
    UzytkownikCB->setFocus();
    UzytkownikCB->lineEdit()->selectAll();
    if (exec() != QDialog::Accepted)
        return {};
    const QString nazwa = UzytkownikCB->currentText();
    // The entry goes to index 0 because the next call preselects that one.
    if (lista.Przyjmij(nazwa))
        UzytkownikCB->insertItem(0, nazwa);
    return nazwa;
}

void TUzytkownikFORM::OkBClick()
{
    QString nazwa = UzytkownikCB->currentText();
    const bool poprawna = ListaUzytkownikow::PoprawnaNazwa(nazwa);
    // Written back before accept(), since PodajUzytkownika reads the field again after exec(): it
    // gets the text as PoprawnaNazwa left it.
    UzytkownikCB->setEditText(nazwa);
    if (poprawna) {
        accept();
        return;
    }
    PokazBlad(QStringLiteral("Należy podać imię i nazwisko!"));
    UzytkownikCB->setFocus();
    UzytkownikCB->lineEdit()->selectAll();
}

void TUzytkownikFORM::WyczyscListe()
{
    lista.Wyczysc();
    UzytkownikCB->clear();
    UzytkownikCB->clearEditText();
}

void TUzytkownikFORM::PokazMenu(QWidget* gdzie, const QPoint& punkt)
{
    // Over the text the usual editing commands stay, with ours after them.
    if (gdzie == UzytkownikCB->lineEdit()) {
        QMenu* menu = UzytkownikCB->lineEdit()->createStandardContextMenu();
        // popup() returns at once, so the menu must outlive this call; it frees itself when
        // closed. WyczyscListeMI belongs to menuCB and survives that.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(WyczyscListeMI);
        menu->popup(gdzie->mapToGlobal(punkt));
        return;
    }
    menuCB->popup(gdzie->mapToGlobal(punkt));
}

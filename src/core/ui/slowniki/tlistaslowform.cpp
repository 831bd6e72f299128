/*
 * Edits a word list whose only store, while the dialog exists, is the list widget itself. The
 * constructor fills it from the file, DodajBClick and UsunBClick change it, Slowa reads it back,
 * and nothing reaches the disk until ZapiszSlowa is called. Closing merely hides the dialog, so
 * changes can't be cancelled and are still there at the next showing.
 */
#include "core/ui/slowniki/tlistaslowform.h"

#include "core/program/srodowisko.h"
#include "core/program/ustawienia.h"
#include "core/slowniki/listaslow.h"
#include "core/wspolne/komunikaty.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TListaSlowFORM::TListaSlowFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , SlowoE(new QLineEdit(this))
    , SlowaLB(new QListWidget(this))
    , DodajB(new QPushButton(
          style()->standardIcon(QStyle::SP_FileDialogNewFolder), QStringLiteral("Dodaj"), this))
    , UsunB(new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Usuń"), this))
    , ZamknijB(new QPushButton(
          style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), this))
    , menuLB(new QMenu(this))
{
    setWindowTitle(QStringLiteral("Lista wyrazów, których program nie umieści na końcu wiersza"));
    const Srodowisko& s = Program();
    SlowaLB->addItems(WczytajSlowa(s.KatalogUzytkownika, s.KatalogWspolny));
    // Without this policy the list would not emit customContextMenuRequested, and PokazMenu would
    // not run.
    SlowaLB->setContextMenuPolicy(Qt::CustomContextMenu);
    UsunMI = menuLB->addAction(QStringLiteral("Usuń"), this, &TListaSlowFORM::UsunBClick);
    DodajB->setToolTip(QStringLiteral("Dodaj"));
    UsunB->setToolTip(QStringLiteral("Usuń"));
    ZamknijB->setToolTip(QStringLiteral("Zamknij"));
    // Enter in the word edit adds the word, never closes the list.
    for (QPushButton* b : { DodajB, UsunB, ZamknijB })
        b->setAutoDefault(false);

    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(SlowoE, 1);
    wiersz->addWidget(DodajB);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(UsunB);
    przyciski->addStretch();
    przyciski->addWidget(ZamknijB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(wiersz);
    uklad->addWidget(SlowaLB, 1);
    uklad->addLayout(przyciski);
    resize(420, 360);

    connect(DodajB, &QPushButton::clicked, this, &TListaSlowFORM::DodajBClick);
    connect(SlowoE, &QLineEdit::returnPressed, this, &TListaSlowFORM::DodajBClick);
    connect(UsunB, &QPushButton::clicked, this, &TListaSlowFORM::UsunBClick);
    connect(ZamknijB, &QPushButton::clicked, this, &QDialog::accept);
    connect(SlowaLB, &QWidget::customContextMenuRequested, this, &TListaSlowFORM::PokazMenu);
}

QStringList TListaSlowFORM::Slowa() const
{
    QStringList slowa;
    for (int i = 0; i < SlowaLB->count(); ++i)
        slowa << SlowaLB->item(i)->text();
    return slowa;
}

bool TListaSlowFORM::ZapiszSlowa() const
{
    // The folder and the file name are joined with no separator between them, so one of the two
    // has to carry it.
    return ZapiszListe(Program().KatalogUzytkownika + PlikSlow, Slowa());
}

// Runs at every showing, so a word left from the last time is selected and the next key replaces
// it.
void TListaSlowFORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    SlowoE->setFocus();
    SlowoE->selectAll();
}

// Tries the word on a copy of the list and touches the widget only when it was added. With "i" and
// "w" listed, " z " is first trimmed to "z" in the edit, then the copy ends in "z" and that last
// item is appended to the widget. An empty word is ignored silently; a repeated one stays in the
// edit to be corrected.
void TListaSlowFORM::DodajBClick()
{
    SlowoE->setText(SlowoE->text().trimmed());
    QStringList slowa = Slowa();
    switch (DodajSlowo(slowa, SlowoE->text())) {
    case DodanieSlowa::Puste:
        return;
    case DodanieSlowa::Powtorzone:
        PokazInformacje(QStringLiteral("Słowo występuje już na liście."));
        return;
    case DodanieSlowa::Dodane:
        SlowaLB->addItem(slowa.last());
        SlowoE->clear();
        SlowoE->setFocus();
        return;
    }
}

void TListaSlowFORM::UsunBClick()
{
    const QList<QListWidgetItem*> wybrane = SlowaLB->selectedItems();
    if (wybrane.isEmpty())
        return;
    // The list selects one item at a time by default, so the first is the whole selection.
    // takeItem hands the item over to the caller, hence the delete.
    delete SlowaLB->takeItem(SlowaLB->row(wybrane.first()));
}

void TListaSlowFORM::PokazMenu(const QPoint& punkt)
{
    // Set at each opening, since the selection may have changed since the last one.
    UsunMI->setEnabled(!SlowaLB->selectedItems().isEmpty());
    menuLB->popup(SlowaLB->viewport()->mapToGlobal(punkt));
}

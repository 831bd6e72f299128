/*
 * Modal editor of place names, each a nominative with its locative, kept in two parallel string
 * lists. EdytujSlownik loads the lists, runs the dialog and stores them only on acceptance; in
 * between, DodajBClick and UsunBClick change the lists and Pokaz refills both list widgets from
 * them. Row n of one list belongs to row n of the other, so insertion, removal and selection have
 * to touch both. Connections made in the constructor keep the current row and the scroll position
 * of the two widgets together.
 */
#include "core/ui/slowniki/tslownikmiejscowosciform.h"

#include "core/program/pomoc.h"
#include "core/slowniki/miejscowosci.h"
#include "core/ui/okno/pomoc.h"
#include "core/ui/slowniki/polaformy.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/wspolne/komunikaty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QListWidget* NowaLista(QWidget* rodzic, const QString& nazwa)
{
    auto* lista = new QListWidget(rodzic);
    lista->setObjectName(nazwa);
    lista->setMinimumSize(200, 260);
    return lista;
}

} // namespace

TSlownikMiejscowosciFORM::TSlownikMiejscowosciFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , MianE(NowePole(this, QStringLiteral("MianE")))
    , MiejE(NowePole(this, QStringLiteral("MiejE")))
    , MianLB(NowaLista(this, QStringLiteral("MianLB")))
    , MiejLB(NowaLista(this, QStringLiteral("MiejLB")))
    , DodajB(new QPushButton(QStringLiteral("Dodaj"), this))
    , UsunB(new QPushButton(QStringLiteral("Usuń"), this))
    , PodpowiedzBB(new QPushButton(
          style()->standardIcon(QStyle::SP_MessageBoxQuestion), QStringLiteral("Podpowiedz"), this))
{
    setWindowTitle(QStringLiteral("Słownik miejscowości"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    Ok2BB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    // Enter adds the typed pair; OK is the button's click only.
    Ok2BB->setDefault(false);
    // Push buttons in a QDialog are auto-default and become the default one on gaining the focus,
    // so clearing setDefault alone would not keep Enter away from OK.
    Ok2BB->setAutoDefault(false);
    DodajB->setDefault(true);
    PodpowiedzBB->setToolTip(QStringLiteral("Podpowiedz"));
    PodpowiedzBB->setAutoDefault(false);
    UsunB->setAutoDefault(false);

    auto* siatka = new QGridLayout;
    DodajPole(siatka, 0, 0, QStringLiteral("Mianownik:"), MianE);
    DodajPole(siatka, 0, 2, QStringLiteral("Miejscownik:"), MiejE);
    siatka->addWidget(MianLB, 1, 0, 1, 2);
    siatka->addWidget(MiejLB, 1, 2, 1, 2);
    auto* listy = new QHBoxLayout;
    listy->addLayout(siatka);
    auto* boczne = new QVBoxLayout;
    boczne->addWidget(DodajB);
    boczne->addWidget(UsunB);
    boczne->addStretch();
    listy->addLayout(boczne);
    przyciski.uklad->insertWidget(0, PodpowiedzBB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(listy);
    uklad->addLayout(przyciski.uklad);
    UstawKolejnosc({ MianE, MiejE, DodajB, MianLB, MiejLB, UsunB, PodpowiedzBB, Ok2BB, AnulujBB });

    connect(DodajB, &QPushButton::clicked, this, &TSlownikMiejscowosciFORM::DodajBClick);
    connect(UsunB, &QPushButton::clicked, this, &TSlownikMiejscowosciFORM::UsunBClick);
    connect(PodpowiedzBB, &QPushButton::clicked, this,
        [] { PokazPomoc(TematPomocy(DialogPomocy::SlownikMiejscowosci)); });
    connect(Ok2BB, &QPushButton::clicked, this, &QDialog::accept);
    // Each list drives the other. The mutual calls come to an end because Zsynchronizuj sets a row
    // only when it differs, and a scroll bar emits valueChanged only on a real change.
    connect(MianLB, &QListWidget::currentRowChanged, this, [this] { Zsynchronizuj(MianLB, MiejLB); });
    connect(MiejLB, &QListWidget::currentRowChanged, this, [this] { Zsynchronizuj(MiejLB, MianLB); });
    connect(MianLB->verticalScrollBar(), &QScrollBar::valueChanged, MiejLB->verticalScrollBar(),
        &QScrollBar::setValue);
    connect(MiejLB->verticalScrollBar(), &QScrollBar::valueChanged, MianLB->verticalScrollBar(),
        &QScrollBar::setValue);
}

bool TSlownikMiejscowosciFORM::EdytujSlownik()
{
    MianE->clear();
    MiejE->clear();
    // Reloaded on each call, which discards what an earlier, cancelled run did to the working
    // copy.
    WczytajListyMiejscownikow(mianowniki, miejscowniki);
    Pokaz(-1);
    MianE->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    ZapiszListyMiejscownikow(mianowniki, miejscowniki);
    return true;
}

void TSlownikMiejscowosciFORM::DodajBClick()
{
    QString mianownik = MianE->text();
    QString miejscownik = MiejE->text();
    int wiersz = -1;
    const DodanieMiejscowosci wynik
        = DodajMiejscowosc(mianownik, miejscownik, mianowniki, miejscowniki, wiersz);
    MianE->setText(mianownik);
    MiejE->setText(miejscownik);
    switch (wynik) {
    // Only a successful addition changes the rows and clears the edits; the other outcomes keep
    // the typed texts for correction and put the focus on the edit concerned.
    case DodanieMiejscowosci::Dodana:
        MianE->clear();
        MiejE->clear();
        Pokaz(wiersz);
        MianE->setFocus();
        break;
    case DodanieMiejscowosci::NiepelnePola:
        (mianownik.isEmpty() ? MianE : MiejE)->setFocus();
        break;
    case DodanieMiejscowosci::PowtorzonyMianownik:
        Zaznacz(wiersz);
        MianE->setFocus();
        break;
    case DodanieMiejscowosci::PowtorzonyMiejscownik:
        Zaznacz(wiersz);
        MiejE->setFocus();
        break;
    }
}

void TSlownikMiejscowosciFORM::UsunBClick()
{
    const int wiersz = MianLB->currentRow();
    // Without a current row there is nothing to delete, and -1 is not a valid index for removeAt.
    if (wiersz < 0 || MiejLB->currentRow() < 0)
        return;
    if (ZadajPytanie(QStringLiteral("Czy na pewno usunąć?"), Pytanie::TakNie) != Odpowiedz::Tak)
        return;
    mianowniki.removeAt(wiersz);
    miejscowniki.removeAt(wiersz);
    // The pair that moved up becomes current, or else the new last one: of 3 pairs, deleting row 2
    // gives min(2, 1) = 1, and deleting the sole pair gives min(0, -1) = -1, no selection.
    Pokaz(qMin(wiersz, int(mianowniki.size()) - 1));
}

// Both lists refilled from the working copy, `wiersz` (-1: none) current.
void TSlownikMiejscowosciFORM::Pokaz(int wiersz)
{
    for (auto [lista, teksty] : { std::pair { MianLB, &mianowniki }, std::pair { MiejLB, &miejscowniki } }) {
        // Silent during the refill, as clear and addItems may change the current row and would set
        // off Zsynchronizuj while the other list still holds its old rows.
        const QSignalBlocker cisza(lista);
        lista->clear();
        lista->addItems(*teksty);
    }
    Zaznacz(wiersz);
}

void TSlownikMiejscowosciFORM::Zaznacz(int wiersz)
{
    MianLB->setCurrentRow(wiersz);
    MiejLB->setCurrentRow(wiersz);
    // There is no item at -1 to scroll to. MiejLB needs no scrolling of its own, as its scroll bar
    // follows that of MianLB.
    if (wiersz >= 0)
        MianLB->scrollToItem(MianLB->item(wiersz));
}

void TSlownikMiejscowosciFORM::Zsynchronizuj(QListWidget* zrodlo, QListWidget* cel)
{
    const int wiersz = zrodlo->currentRow();
    if (cel->currentRow() != wiersz)
        cel->setCurrentRow(wiersz);
    // Aligned even when the rows already agree, since a list scrolls by itself just far enough to
    // show its new current row.
    cel->verticalScrollBar()->setValue(zrodlo->verticalScrollBar()->value());
}

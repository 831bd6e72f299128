/*
 * Builds and checks dialogs in which the forms of a word are typed. UtworzRamkeFormy lays out a
 * dialog around an empty grid, which DodajPole can then fill. SprawdzPolaOdmiany takes the texts
 * out with Teksty, has SprawdzOdmiane judge them and puts them back with UstawTeksty, so the edits
 * must come in the order that check expects.
 */
#include "core/ui/slowniki/polaformy.h"

#include "core/slowniki/odmiany.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QLabel* DodajPole(QGridLayout* siatka, int wiersz, int kolumna, const QString& etykieta, QWidget* pole)
{
    auto* napis = new QLabel(etykieta, pole->parentWidget());
    napis->setBuddy(pole);
    siatka->addWidget(napis, wiersz, kolumna);
    siatka->addWidget(pole, wiersz, kolumna + 1);
    return napis;
}

QLineEdit* NowePole(QWidget* rodzic, const QString& nazwa)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    return pole;
}

RamkaFormy UtworzRamkeFormy(QDialog* okno, QLineEdit* mianownik, const QList<QLineEdit*>& formy)
{
    okno->setWindowTitle(QStringLiteral("Wprowadź odpowiednią formę"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(okno);
    mianownik->setReadOnly(true);
    mianownik->setFocusPolicy(Qt::NoFocus);
    auto* siatka = new QGridLayout;
    // This installs the dialog's layout, so okno must not have one yet.
    auto* uklad = new QVBoxLayout(okno);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski.uklad);
    QList<QWidget*> kolejnosc(formy.begin(), formy.end());
    kolejnosc << przyciski.ok << przyciski.anuluj;
    UstawKolejnosc(kolejnosc);
    // The trimming comes before accept(), which ends exec() and lets the caller read the edits. An
    // edit holding just spaces becomes empty and is still accepted. The list is captured by value,
    // but its edits must live as long as the dialog can be confirmed.
    QObject::connect(przyciski.ok, &QPushButton::clicked, okno, [okno, formy] {
        for (QLineEdit* pole : formy)
            pole->setText(pole->text().trimmed());
        okno->accept();
    });
    return { siatka, przyciski.ok, przyciski.anuluj };
}

bool SprawdzPolaOdmiany(const QList<QLineEdit*>& formy)
{
    QStringList teksty = Teksty(formy);
    const bool dobre = SprawdzOdmiane(teksty);
    // Done on a refusal as well, so the user goes on from the texts as the check left them.
    UstawTeksty(formy, teksty);
    if (dobre)
        return true;
    for (QLineEdit* pole : formy) {
        if (pole->isEnabled()) {
            pole->setFocus();
            break;
        }
    }
    return false;
}

void UstawFokusNaPierwszymPustym(const QList<QLineEdit*>& pola, QWidget* domyslne)
{
    for (QLineEdit* pole : pola) {
        if (pole->isEnabled() && !pole->isReadOnly() && pole->text().isEmpty()) {
            pole->setFocus();
            return;
        }
    }
    domyslne->setFocus();
}

void UstawKolejnosc(const QList<QWidget*>& widgety)
{
    // For A, B, C this links A to B, then B to C; a list of one or none links nothing.
    for (int i = 1; i < widgety.size(); ++i)
        QWidget::setTabOrder(widgety.at(i - 1), widgety.at(i));
}

QStringList Teksty(const QList<QLineEdit*>& pola)
{
    QStringList teksty;
    for (const QLineEdit* pole : pola)
        teksty << pole->text();
    return teksty;
}

void UstawTeksty(const QList<QLineEdit*>& pola, const QStringList& teksty)
{
    // Surplus texts are ignored: two edits given three texts take the first two.
    for (int i = 0; i < pola.size(); ++i)
        pola.at(i)->setText(teksty.value(i));
}

/*
 * Stateless helpers for forms made of line edits: they create and label edits, place the focus,
 * chain the tab order and move the texts out and in as a list. Texts and edits are matched by
 * position, so Teksty and UstawTeksty need the edits in the same order.
 */
#include "core/ui/polaformy.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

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
    // value() gives an empty text past the end: three edits with two texts leave the third edit
    // cleared.
    for (int i = 0; i < pola.size(); ++i)
        pola.at(i)->setText(teksty.value(i));
}

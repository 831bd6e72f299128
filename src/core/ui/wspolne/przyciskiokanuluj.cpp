/*
 * Builds the button row of a dialog and hands it back for the caller to place. The dialog owns
 * both buttons, while the layout has no parent until the caller adds it to one; the click of "Ok"
 * is left for the caller to connect.
 */
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

PrzyciskiOkAnuluj UtworzPrzyciskiOkAnuluj(QDialog* dialog)
{
    auto* ok = new QPushButton(
        dialog->style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Ok"), dialog);
    auto* anuluj = new QPushButton(
        dialog->style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Anuluj"), dialog);
    ok->setToolTip(QStringLiteral("Ok"));
    anuluj->setToolTip(QStringLiteral("Anuluj"));
    ok->setDefault(true);
    QObject::connect(anuluj, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* uklad = new QHBoxLayout;
    uklad->addStretch();
    uklad->addWidget(ok);
    uklad->addWidget(anuluj);
    return { ok, anuluj, uklad };
}

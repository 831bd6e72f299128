/*
 * Runs a reusable modal prompt for one line of text: WprowadzTekst fills the box, waits for the
 * dialog to close and reads the box back.
 */
#include "documents/ui/projektant/ttekst2form.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TTekst2FORM::TTekst2FORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    TekstE = new QLineEdit(this);
    TekstE->setObjectName(QStringLiteral("TekstE"));
    TekstE->setMinimumWidth(280);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    OkBB->setObjectName(QStringLiteral("OkBB"));
    przyciski.anuluj->setObjectName(QStringLiteral("AnulujBB"));
    OkBB->setDefault(true);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(TekstE);
    uklad->addLayout(przyciski.uklad);
}

std::optional<QString> TTekst2FORM::WprowadzTekst(const QString& tytul, const QString& tekst)
{
    setWindowTitle(tytul);
    TekstE->setText(tekst);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // An emptied box still counts as an answer and comes back as an empty string, not as nullopt.
    return TekstE->text().trimmed();
}

void TTekst2FORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // The dialog is reused, and the focus could otherwise stay on the button pressed last time.
    TekstE->setFocus();
}

/*
 * Runs a modal one-line prompt: the caller's text and caption go in, exec() waits for the answer,
 * and the edit's text or nullopt comes out.
 */
#include "core/ui/wspolne/ttekstform.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TTekstFORM::TTekstFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , TekstE(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Wprowadź wyrażenie:"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkB = przyciski.ok;
    AnulujB = przyciski.anuluj;
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(TekstE);
    uklad->addLayout(przyciski.uklad);
    setMinimumWidth(380);
    connect(OkB, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<QString> TTekstFORM::WprowadzTekst(const QString& tekst, const QString& podpis)
{
    TekstE->setText(tekst);
    setWindowTitle(podpis);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return TekstE->text();
}

void TTekstFORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    TekstE->setFocus();
    // Done at each showing, so the first key typed replaces the old text, while an arrow key keeps
    // it for editing.
    TekstE->selectAll();
}

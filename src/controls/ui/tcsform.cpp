/*
 * Asks for one number in a modal dialog that OK closes only once the text has passed the range
 * check. UstalWartosc stores the limits and fills the field before it waits in exec(), because
 * accept() reads both while the dialog is open. Each call sets the limits, caption and text anew,
 * so one dialog object can serve several questions.
 */
#include "controls/ui/tcsform.h"

#include "controls/suwakkolorow.h"
#include "core/ui/wspolne/tytulokna.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TCSForm::TCSForm(QWidget* rodzic)
    : QDialog(rodzic)
{
    auto* etykieta = new QLabel(QStringLiteral("Nowa wartość:"), this);
    WartE = new QLineEdit(this);
    etykieta->setBuddy(WartE);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TCSForm::accept);
    connect(anuluj, &QPushButton::clicked, this, &TCSForm::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addWidget(WartE);
    uklad->addLayout(przyciski);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

std::optional<int> TCSForm::UstalWartosc(int wartosc, int dolna, bool dolnaGranicaFlaga, int gorna)
{
    DolnaGranica = dolna;
    GornaGranica = gorna;
    setWindowTitle(dolnaGranicaFlaga ? QStringLiteral("Określenie dolnej granicy")
                                     : QStringLiteral("Określenie górnej granicy"));
    ZmiescTytul(this);
    WartE->setText(QString::number(wartosc));
    WartE->selectAll();
    WartE->setFocus();
    adjustSize();
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Accepted means that accept() has already checked this text; wartosc is the fallback for a
    // text that gives no number.
    return TekstNaLiczbe(WartE->text(), wartosc);
}

void TCSForm::accept()
{
    int wartosc = 0;
    QString blad;
    // A failed check returns before QDialog::accept(), so exec() keeps waiting and the typed text
    // stays there to be corrected.
    if (!SprawdzWartoscGranicy(WartE->text(), DolnaGranica, GornaGranica, wartosc, blad)) {
        PokazBlad(blad);
        WartE->setFocus();
        return;
    }
    QDialog::accept();
}

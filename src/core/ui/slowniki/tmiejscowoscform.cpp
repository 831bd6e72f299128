/*
 * Edits one place of birth in a modal dialog. EdytujMiejsceUrodzenia loads the fields and waits;
 * OkBBClick checks them, writes the corrected values back and closes the dialog only if they pass,
 * so the result can be read straight from the fields.
 */
#include "core/ui/slowniki/tmiejscowoscform.h"

#include "core/slowniki/miejscowosci.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/slowniki/polaformy.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMiejscowoscFORM::TMiejscowoscFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , SM_Nazwa(NowePole(this, QStringLiteral("SM_Nazwa")))
    , SM_WojCB(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Dane miejsca urodzenia"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    SM_WojCB->setObjectName(QStringLiteral("SM_WojCB"));
    SM_WojCB->addItems(ListaWojewodztw());
    // Lets the drop-down show every province without scrolling.
    SM_WojCB->setMaxVisibleItems(int(ListaWojewodztw().size()));
    auto* siatka = new QGridLayout;
    DodajPole(siatka, 0, 0, QStringLiteral("Miejscownik nazwy miejscowości (w, we):"), SM_Nazwa);
    DodajPole(siatka, 1, 0, QStringLiteral("Województwo:"), SM_WojCB);
    siatka->setColumnMinimumWidth(1, 200);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski.uklad);
    UstawKolejnosc({ SM_Nazwa, SM_WojCB, OkBB, AnulujBB });
    connect(OkBB, &QPushButton::clicked, this, &TMiejscowoscFORM::OkBBClick);
}

std::optional<MiejsceUrodzenia> TMiejscowoscFORM::EdytujMiejsceUrodzenia(
    const QString& miejscownik, const QString& wojewodztwo, const QString& tytul)
{
    setWindowTitle(tytul);
    SM_Nazwa->setText(miejscownik);
    SM_WojCB->setCurrentIndex(PozycjaWojewodztwa(wojewodztwo));
    SM_Nazwa->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The stored number is the position in the box, so reordering ListaWojewodztw would change the
    // meaning of numbers already saved.
    return MiejsceUrodzenia { SM_Nazwa->text(), QString::number(SM_WojCB->currentIndex()) };
}

void TMiejscowoscFORM::OkBBClick()
{
    QString miejscownik = SM_Nazwa->text();
    int wojewodztwo = SM_WojCB->currentIndex();
    // Both arguments are variables because the check may correct them: the name gets trimmed, and
    // an index of -1 (nothing chosen) becomes 16. They are written back before the result is
    // looked at, so the user sees the corrected values after a refusal too.
    const bool dobre = SprawdzMiejsceUrodzenia(miejscownik, wojewodztwo);
    SM_Nazwa->setText(miejscownik);
    SM_WojCB->setCurrentIndex(wojewodztwo);
    if (!dobre) {
        SM_Nazwa->setFocus();
        return;
    }
    accept();
}

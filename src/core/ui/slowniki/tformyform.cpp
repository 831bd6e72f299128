/*
 * Collects four gender forms of a word in a modal dialog and returns the markup built from them.
 * The textChanged signals chain the edits, so a form typed in one spreads to others while the
 * matching copy flags are set, and the focus hooks clear those flags. WstawFormyRodzajowe resets
 * the texts and flags for each run, OkBBClick decides whether the dialog may close, and the texts
 * are read once it has closed.
 */
#include "core/ui/slowniki/tformyform.h"

#include "core/slowniki/formyrodzajowe.h"
#include "core/ui/slowniki/polaformy.h"
#include "core/ui/slowniki/poleplci.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// An edit that tells when the user enters it and then leaves the caret at
// the end of its text (a tab into it would otherwise select it all, and
// the next key would replace the copied form).
class EdycjaFormy final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // May stay empty: the male about-form has no hook, as no copy flows into it.
    std::function<void()> naWejscie;

protected:
    void focusInEvent(QFocusEvent* zdarzenie) override
    {
        QLineEdit::focusInEvent(zdarzenie);
        // Has to follow the base handler, which makes the selection that this call drops.
        end(false);
        if (naWejscie)
            naWejscie();
    }
};

EdycjaFormy* NowePoleFormy(QWidget* rodzic, const QString& nazwa)
{
    auto* pole = new EdycjaFormy(rodzic);
    pole->setObjectName(nazwa);
    return pole;
}

QGroupBox* Grupa(QWidget* rodzic, const QString& tytul, QLineEdit* meska, QLineEdit* zenska)
{
    auto* grupa = new QGroupBox(tytul, rodzic);
    auto* siatka = new QGridLayout(grupa);
    const std::pair<bool, QLineEdit*> wiersze[] = { { true, meska }, { false, zenska } };
    int wiersz = 0;
    for (const auto& [meski, pole] : wiersze) {
        auto* obrazek = new QLabel(grupa);
        obrazek->setPixmap(ObrazekPlci(meski));
        obrazek->setToolTip(meski ? QStringLiteral("Rodzaj męski") : QStringLiteral("Rodzaj żeński"));
        obrazek->setBuddy(pole);
        pole->setToolTip(obrazek->toolTip());
        siatka->addWidget(obrazek, wiersz, 0);
        siatka->addWidget(pole, wiersz, 1);
        ++wiersz;
    }
    siatka->setColumnMinimumWidth(1, 150);
    return grupa;
}

} // namespace

TFormyFORM::TFormyFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Formy rodzajowe"));
    auto* meska = NowePoleFormy(this, QStringLiteral("MeskaE"));
    auto* zenska = NowePoleFormy(this, QStringLiteral("ZenskaE"));
    auto* meskaDo = NowePoleFormy(this, QStringLiteral("MeskaDoE"));
    auto* zenskaDo = NowePoleFormy(this, QStringLiteral("ZenskaDoE"));
    // The locals keep the derived type, because the hooks set below can't be reached through the
    // QLineEdit members.
    MeskaE = meska;
    ZenskaE = zenska;
    MeskaDoE = meskaDo;
    ZenskaDoE = zenskaDo;
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setToolTip(QStringLiteral("Zapisz"));

    auto* grupy = new QHBoxLayout;
    grupy->addWidget(Grupa(this, QStringLiteral("O kimś:"), MeskaE, ZenskaE));
    grupy->addWidget(Grupa(this, QStringLiteral("Do kogoś:"), MeskaDoE, ZenskaDoE));
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(grupy);
    uklad->addLayout(przyciski.uklad);
    UstawKolejnosc({ MeskaE, ZenskaE, MeskaDoE, ZenskaDoE, OkBB, AnulujBB });

    // Each setText fires the target's own textChanged, so copies run on by themselves. With all
    // flags set, typing "a" here puts "a" in MeskaDoE, whose signal fills ZenskaDoE, then in
    // ZenskaE, whose signal gives ZenskaDoE the same text again.
    connect(MeskaE, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        Powiel(meskaDoMeskiejDo, MeskaDoE, tekst);
        Powiel(meskaDoZenskiej, ZenskaE, tekst);
    });
    connect(ZenskaE, &QLineEdit::textChanged, this,
        [this](const QString& tekst) { Powiel(zenskaDoZenskiejDo, ZenskaDoE, tekst); });
    connect(MeskaDoE, &QLineEdit::textChanged, this,
        [this](const QString& tekst) { Powiel(meskaDoDoZenskiejDo, ZenskaDoE, tekst); });
    // Ends just the copy into this edit; what is typed here still flows on to ZenskaDoE until one
    // of the female edits is entered.
    meskaDo->naWejscie = [this] { meskaDoMeskiejDo = false; };
    zenska->naWejscie = [this] {
        // From here on ZenskaDoE follows ZenskaE alone. Were this flag left set, a later change of
        // MeskaDoE would overwrite the female text with a male form.
        meskaDoDoZenskiejDo = false;
        meskaDoZenskiej = false;
    };
    zenskaDo->naWejscie = [this] {
        zenskaDoZenskiejDo = false;
        meskaDoDoZenskiejDo = false;
    };
    connect(OkBB, &QPushButton::clicked, this, &TFormyFORM::OkBBClick);
}

std::optional<QString> TFormyFORM::WstawFormyRodzajowe()
{
    // The flags go off before the clearing, so that the textChanged signals of clear() copy
    // nothing, and on again before the user can type.
    meskaDoMeskiejDo = zenskaDoZenskiejDo = meskaDoDoZenskiejDo = meskaDoZenskiej = false;
    for (QLineEdit* pole : { MeskaE, ZenskaE, MeskaDoE, ZenskaDoE })
        pole->clear();
    meskaDoMeskiejDo = zenskaDoZenskiejDo = meskaDoDoZenskiejDo = meskaDoZenskiej = true;
    MeskaE->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return ZbudujFormyRodzajowe({ MeskaE->text(), ZenskaE->text(), MeskaDoE->text(), ZenskaDoE->text() });
}

void TFormyFORM::UstawJesliInny(QLineEdit* pole, const QString& tekst)
{
    // Setting even an equal text would move the caret and wipe the undo history of the edit.
    if (pole->text() != tekst)
        pole->setText(tekst);
}

void TFormyFORM::Powiel(bool wlaczone, QLineEdit* cel, const QString& tekst)
{
    if (wlaczone)
        cel->setText(tekst);
}

void TFormyFORM::OkBBClick()
{
    FormyRodzajowe formy { MeskaE->text(), ZenskaE->text(), MeskaDoE->text(), ZenskaDoE->text() };
    // The call works on formy itself and names the form it cleaned, so the table below must be
    // built after it to hold the cleaned texts.
    const PoleFormy oczyszczone = UsunZnakiWariantow(formy);
    const std::pair<PoleFormy, std::pair<QLineEdit*, QString>> pola[] = {
        { PoleFormy::Meska, { MeskaE, formy.Meska } },
        { PoleFormy::Zenska, { ZenskaE, formy.Zenska } },
        { PoleFormy::MeskaDo, { MeskaDoE, formy.MeskaDo } },
        { PoleFormy::ZenskaDo, { ZenskaDoE, formy.ZenskaDo } },
    };
    // The cleaned edit goes last, so that the edits still copying it take
    // its cleaned text rather than keep what it held before.
    QLineEdit* doPoprawy = nullptr;
    QString poprawiony;
    for (const auto& [pole, edycja] : pola) {
        if (pole == oczyszczone) {
            doPoprawy = edycja.first;
            poprawiony = edycja.second;
        } else {
            UstawJesliInny(edycja.first, edycja.second);
        }
    }
    if (!doPoprawy) {
        accept();
        return;
    }
    UstawJesliInny(doPoprawy, poprawiony);
    // The dialog stays open for the user to look at the cleaned text. If the focus really moves,
    // the edit's hook runs as on any entry and ends the copies into it.
    doPoprawy->setFocus();
}

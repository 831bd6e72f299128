/*
 * Asks for one case of a first name together with the same case of its diminutive. UzupelnijForme
 * loads both from the dictionary entry, runs the dialog and writes both back on OK; a form number
 * outside 0-13 returns without showing anything.
 */
#include "core/ui/slowniki/tnowaformaimieniaform.h"

#include "core/slowniki/odmiany.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/slowniki/polaformy.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TNowaFormaImieniaFORM::TNowaFormaImieniaFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , Imie_ME(NowePole(this, QStringLiteral("Imie_ME")))
    , Imie_PrzyE(NowePole(this, QStringLiteral("Imie_PrzyE")))
    , Zdrob_PrzyE(NowePole(this, QStringLiteral("Zdrob_PrzyE")))
{
    const RamkaFormy ramka = UtworzRamkeFormy(this, Imie_ME, { Imie_PrzyE, Zdrob_PrzyE });
    OkBB = ramka.ok;
    AnulujBB = ramka.anuluj;
    DodajPole(ramka.siatka, 0, 0, QStringLiteral("Imię w mianowniku:"), Imie_ME);
    Imie_PrzyL = DodajPole(ramka.siatka, 1, 0, QString(), Imie_PrzyE);
    Zdrob_PrzyL = DodajPole(ramka.siatka, 2, 0, QString(), Zdrob_PrzyE);
    ramka.siatka->setColumnMinimumWidth(1, 200);
}

void TNowaFormaImieniaFORM::UzupelnijForme(int wpis, int forma)
{
    if (forma < 0 || forma > 13)
        return;
    // Forms 0-6 are the name's cases and 7-13 the diminutive's. Form 9 gives case 9 % 7 = 2, so
    // forms 2 and 2 + 7 = 9 are shown and the diminutive gets the focus.
    const int przypadek = forma % 7;
    Imie_ME->setText(FormaImienia(wpis, 0));
    Imie_PrzyE->setText(FormaImienia(wpis, przypadek));
    Zdrob_PrzyE->setText(FormaImienia(wpis, przypadek + 7));
    Imie_PrzyL->setText(QStringLiteral("Imię w ") + EtykietaPrzypadku(przypadek));
    Zdrob_PrzyL->setText(QStringLiteral("Zdrobnienie w ") + EtykietaPrzypadku(przypadek));
    (forma < 7 ? Imie_PrzyE : Zdrob_PrzyE)->setFocus();
    if (exec() != QDialog::Accepted)
        return;
    // Both are written whichever was asked for, so clearing the other edit empties that form too.
    UstawFormeImienia(wpis, przypadek, Imie_PrzyE->text());
    UstawFormeImienia(wpis, przypadek + 7, Zdrob_PrzyE->text());
}

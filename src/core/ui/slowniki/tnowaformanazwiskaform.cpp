/*
 * Asks for one case of a surname kept as attributes of an XML element. UzupelnijForme uses the
 * case number as an index into the attribute names, shows the nominative beside the asked form and
 * writes back only the latter.
 */
#include "core/ui/slowniki/tnowaformanazwiskaform.h"

#include "core/slowniki/odmiany.h"
#include "core/ui/slowniki/polaformy.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TNowaFormaNazwiskaFORM::TNowaFormaNazwiskaFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , Nazwisko_ME(NowePole(this, QStringLiteral("Nazwisko_ME")))
    , Nazwisko_PrzyE(NowePole(this, QStringLiteral("Nazwisko_PrzyE")))
{
    const RamkaFormy ramka = UtworzRamkeFormy(this, Nazwisko_ME, { Nazwisko_PrzyE });
    OkBB = ramka.ok;
    AnulujBB = ramka.anuluj;
    DodajPole(ramka.siatka, 0, 0, QStringLiteral("Nazwisko w mianowniku:"), Nazwisko_ME);
    Nazwisko_PrzyL = DodajPole(ramka.siatka, 1, 0, QString(), Nazwisko_PrzyE);
    ramka.siatka->setColumnMinimumWidth(1, 200);
}

void TNowaFormaNazwiskaFORM::UzupelnijForme(XmlWezel osoba, int przypadek)
{
    // Guards the index used below; outside 0-6 nothing is shown or written.
    if (przypadek < 0 || przypadek > 6)
        return;
    const QString& atrybut = AtrybutyNazwiska().at(przypadek);
    // The first attribute name is the nominative's, so for case 0 both edits start with the same
    // text and OK rewrites the nominative itself.
    Nazwisko_ME->setText(osoba.Atrybut(AtrybutyNazwiska().first()));
    Nazwisko_PrzyE->setText(osoba.Atrybut(atrybut));
    Nazwisko_PrzyL->setText(QStringLiteral("Nazwisko w ") + EtykietaPrzypadku(przypadek));
    Nazwisko_PrzyE->setFocus();
    if (exec() == QDialog::Accepted)
        osoba.UstawAtrybut(atrybut, Nazwisko_PrzyE->text());
}

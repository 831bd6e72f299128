/*
 * Asks for one case of the designation of the assessed person, kept as attributes of an XML
 * element. UzupelnijForme shows the nominative and the sex for orientation, and returns true only
 * after the asked form has been written.
 */
#include "core/ui/slowniki/tnowaformaosobyform.h"

#include "core/slowniki/odmiany.h"
#include "core/ui/slowniki/polaformy.h"
#include "core/ui/slowniki/poleplci.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TNowaFormaOsobyFORM::TNowaFormaOsobyFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , Nazwisko_ME(NowePole(this, QStringLiteral("Nazwisko_ME")))
    , Nazwisko_PrzyE(NowePole(this, QStringLiteral("Nazwisko_PrzyE")))
    , PlecCB(UtworzPolePlci(this))
{
    const RamkaFormy ramka = UtworzRamkeFormy(this, Nazwisko_ME, { Nazwisko_PrzyE });
    OkBB = ramka.ok;
    AnulujBB = ramka.anuluj;
    // The sex follows from the element's name, so it can't be chosen here.
    PlecCB->setEnabled(false);
    QGridLayout* siatka = ramka.siatka;
    DodajPole(siatka, 0, 0, QStringLiteral("Określenie ocenianej osoby:"), Nazwisko_ME);
    DodajPole(siatka, 0, 2, QStringLiteral("Płeć:"), PlecCB);
    Nazwisko_PrzyL = new QLabel(this);
    Nazwisko_PrzyL->setBuddy(Nazwisko_PrzyE);
    siatka->addWidget(Nazwisko_PrzyL, 1, 0);
    // Spans columns 1 to 3, so that it reaches under the gender box of the row above.
    siatka->addWidget(Nazwisko_PrzyE, 1, 1, 1, 3);
    siatka->setColumnMinimumWidth(1, 160);
}

bool TNowaFormaOsobyFORM::UzupelnijForme(XmlWezel okreslenie, int przypadek)
{
    if (przypadek < 0 || przypadek > 6)
        return false;
    const QString& atrybut = AtrybutyOkreslenia().at(przypadek);
    const QString mianownik = okreslenie.Atrybut(AtrybutyOkreslenia().first());
    // "brak" is for display only. It isn't read back, and for case 0 the edit below still starts
    // from the real, empty attribute.
    Nazwisko_ME->setText(mianownik.isEmpty() ? QStringLiteral("brak") : mianownik);
    // Any element name other than "ONA" is shown as a man.
    UstawPlec(PlecCB, okreslenie.Nazwa() != QLatin1String("ONA"));
    Nazwisko_PrzyE->setText(okreslenie.Atrybut(atrybut));
    Nazwisko_PrzyL->setText(QStringLiteral("Określenie w ") + EtykietaPrzypadku(przypadek));
    Nazwisko_PrzyE->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    okreslenie.UstawAtrybut(atrybut, Nazwisko_PrzyE->text());
    return true;
}

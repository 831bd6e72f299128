/*
 * Modal editor of seven case forms held in attributes of an XML element. EdytujOdmiane reads the
 * attributes into Formy, runs the dialog and, once OkBBClick has accepted, writes the edits back
 * under the same attribute names. The element is not written to while the dialog is open, so
 * cancelling needs no undo.
 */
#include "core/ui/slowniki/todmiananazwiskaform.h"

#include "core/slowniki/odmiany.h"
#include "core/ui/slowniki/polaformy.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TOdmianaNazwiskaFORM::TOdmianaNazwiskaFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    const QStringList nazwy { QStringLiteral("SI_IM"), QStringLiteral("SI_ID"), QStringLiteral("SI_IC"),
        QStringLiteral("SI_IB"), QStringLiteral("SI_IN"), QStringLiteral("SI_IS"), QStringLiteral("SI_IW") };
    auto* siatka = new QGridLayout;
    for (int przypadek = 0; przypadek < 7; ++przypadek) {
        Formy << NowePole(this, nazwy.at(przypadek));
        DodajPole(siatka, przypadek, 0, EtykietaWierszaPrzypadku(przypadek), Formy.last());
    }
    siatka->setColumnMinimumWidth(1, 220);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addSpacing(6);
    uklad->addLayout(przyciski.uklad);
    QList<QWidget*> kolejnosc(Formy.begin(), Formy.end());
    kolejnosc << OkBB << AnulujBB;
    UstawKolejnosc(kolejnosc);
    connect(OkBB, &QPushButton::clicked, this, &TOdmianaNazwiskaFORM::OkBBClick);
}

bool TOdmianaNazwiskaFORM::EdytujOdmiane(
    XmlWezel element, const QString& tytul, const QStringList& atrybuty, bool edytowalny)
{
    // Both loops below index atrybuty by case from 0 to 6, so a shorter list would be read past
    // its end.
    if (atrybuty.size() != 7)
        return false;
    setWindowTitle(tytul);
    for (int przypadek = 0; przypadek < 7; ++przypadek)
        Formy.at(przypadek)->setText(element.Atrybut(atrybuty.at(przypadek)));
    // Set before the focus is chosen, since a disabled edit cannot take it; the fallback is Formy
    // 1 because the nominative at 0 may be disabled.
    Formy.first()->setEnabled(edytowalny);
    UstawFokusNaPierwszymPustym(Formy, Formy.at(1));
    if (exec() != QDialog::Accepted)
        return false;
    for (int przypadek = 0; przypadek < 7; ++przypadek)
        element.UstawAtrybut(atrybuty.at(przypadek), Formy.at(przypadek)->text());
    return true;
}

void TOdmianaNazwiskaFORM::OkBBClick()
{
    if (SprawdzPolaOdmiany(Formy))
        accept();
}

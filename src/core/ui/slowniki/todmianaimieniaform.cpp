/*
 * Modal editor of fourteen name forms and a gender. The constructor builds Formy as one flat list,
 * 0 to 6 for the first name's cases and 7 to 13 for the diminutive's, and lays it out in two
 * columns. Edytuj loads the list and the gender box, runs the dialog and reads both back;
 * OkBBClick accepts only when SprawdzPolaOdmiany approves the fields.
 */
#include "core/ui/slowniki/todmianaimieniaform.h"

#include "core/slowniki/odmiany.h"
#include "core/ui/slowniki/polaformy.h"
#include "core/ui/slowniki/poleplci.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TOdmianaImieniaFORM::TOdmianaImieniaFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , PlecCB(UtworzPolePlci(this))
{
    setWindowTitle(QStringLiteral("Odmiana imienia"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;

    const QStringList nazwy { QStringLiteral("SI_IM"), QStringLiteral("SI_ID"), QStringLiteral("SI_IC"),
        QStringLiteral("SI_IB"), QStringLiteral("SI_IN"), QStringLiteral("SI_IS"), QStringLiteral("SI_IW"),
        QStringLiteral("SI_ZM"), QStringLiteral("SI_ZD"), QStringLiteral("SI_ZC"), QStringLiteral("SI_ZB"),
        QStringLiteral("SI_ZN"), QStringLiteral("SI_ZS"), QStringLiteral("SI_ZW") };
    // The order of the names fixes each edit's index in Formy, on which the grid, the tab order
    // and the texts going in and out of Edytuj rely.
    for (const QString& nazwa : nazwy)
        Formy << NowePole(this, nazwa);

    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(QStringLiteral("Imię"), this), 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Zdrobnienie"), this), 0, 2);
    for (int przypadek = 0; przypadek < 7; ++przypadek) {
        DodajPole(siatka, przypadek + 1, 0, EtykietaWierszaPrzypadku(przypadek), Formy.at(przypadek));
        // Seven places on stands the same case of the diminutive: przypadek 2 puts Formy 2 (SI_IC)
        // and Formy 9 (SI_ZC) side by side in grid row 3.
        siatka->addWidget(Formy.at(przypadek + 7), przypadek + 1, 2);
    }
    auto* etykietaPlci = new QLabel(QStringLiteral("Płeć:"), this);
    etykietaPlci->setBuddy(PlecCB);
    siatka->addWidget(etykietaPlci, 8, 0);
    siatka->addWidget(PlecCB, 8, 1, Qt::AlignLeft);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addSpacing(6);
    uklad->addLayout(przyciski.uklad);

    // Column by column: the first name's cases, then the diminutive's.
    QList<QWidget*> kolejnosc(Formy.begin(), Formy.end());
    kolejnosc << PlecCB << OkBB << AnulujBB;
    UstawKolejnosc(kolejnosc);
    connect(OkBB, &QPushButton::clicked, this, &TOdmianaImieniaFORM::OkBBClick);
}

std::optional<OdmianaImienia> TOdmianaImieniaFORM::Edytuj(const QStringList& formy, bool meski)
{
    UstawTeksty(Formy, formy);
    UstawPlec(PlecCB, meski);
    UstawFokusNaPierwszymPustym(Formy, Formy.first());
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return OdmianaImienia { Teksty(Formy), WybranyMeski(PlecCB) };
}

void TOdmianaImieniaFORM::OkBBClick()
{
    if (SprawdzPolaOdmiany(Formy))
        accept();
}

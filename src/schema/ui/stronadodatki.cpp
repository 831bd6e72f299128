#include "schema/ui/stronadodatki.h"

#include "schema/stanschematu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int RolaId = Qt::UserRole;

QGroupBox* Grupa(const QString& tytul, QWidget* kontrolka)
{
    auto* grupa = new QGroupBox(tytul);
    auto* uklad = new QVBoxLayout(grupa);
    uklad->addWidget(kontrolka);
    return grupa;
}

} // namespace

StronaDodatki::StronaDodatki(StanSchematu& stan, QWidget* rodzic)
    : QWidget(rodzic)
    , stan(stan)
{
    setObjectName(QStringLiteral("StronaDodatki"));
    SkaleOcenLB = new QListWidget;
    PunktyOcenyLB = new QListWidget;
    auto* uklad = new QHBoxLayout(this);
    uklad->addWidget(Grupa(QStringLiteral("Skale ocen:"), SkaleOcenLB));
    uklad->addWidget(Grupa(QStringLiteral("Poziom odniesienia:"), PunktyOcenyLB));
    connect(PunktyOcenyLB, &QListWidget::itemClicked, this, &StronaDodatki::KliknietoPoziom);
    connect(SkaleOcenLB, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* element) { emit KliknietoSkale(element->data(RolaId).toString()); });
}

void StronaDodatki::WypelnijSkale()
{
    SkaleOcenLB->clear();
    for (const XmlWezel& skala : WezelSkale(stan.DokumentSchematu).Dzieci())
        (new QListWidgetItem(skala.Atrybut(QStringLiteral("NAZWA")), SkaleOcenLB))
            ->setData(RolaId, skala.Atrybut(QStringLiteral("ID")));
}

void StronaDodatki::WypelnijPoziomy()
{
    int wybrany = PunktyOcenyLB->currentRow();
    PunktyOcenyLB->clear();
    for (const XmlWezel& poziom : WezelPunkty(stan.DokumentSchematu).Dzieci())
        (new QListWidgetItem(poziom.Tekst(), PunktyOcenyLB))
            ->setData(RolaId, poziom.Atrybut(QStringLiteral("ID")));
    if (wybrany < 0 || wybrany >= PunktyOcenyLB->count())
        wybrany = PunktyOcenyLB->count() > 0 ? 0 : -1;
    PunktyOcenyLB->setCurrentRow(wybrany);
    stan.BiezacyPoziom = WybranyPoziom();
}

bool StronaDodatki::WybierzPoziom(const QString& idPoziomu)
{
    for (int i = 0; i < PunktyOcenyLB->count(); ++i)
        if (PunktyOcenyLB->item(i)->data(RolaId).toString() == idPoziomu) {
            PunktyOcenyLB->setCurrentRow(i);
            return true;
        }
    return false;
}

QString StronaDodatki::WybranyPoziom() const
{
    const QListWidgetItem* element = PunktyOcenyLB->currentItem();
    return element && element->isSelected() ? element->data(RolaId).toString() : QString();
}

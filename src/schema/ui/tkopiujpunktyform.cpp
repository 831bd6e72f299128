/*
 * Supplies the level wording and the menu entries that the base mapping dialog needs.
 */
#include "schema/ui/tkopiujpunktyform.h"

#include <QListWidget>
#include <QMenu>

TKopiujPunktyFORM::TKopiujPunktyFORM(QWidget* rodzic)
    : OknoMapowania(QStringLiteral("Przekształcenie poziomów odniesienia:"), rodzic)
{
    PoziomyLB = Lista;
    PoziomyLB->setObjectName(QStringLiteral("PoziomyLB"));
    DodajPolecenie(QStringLiteral("pomiń poziom"), DecyzjaPomin);
    DodajPolecenie(QStringLiteral("utwórz poziom"), DecyzjaUtworz);
    CoZrobicPM->addSeparator();
    // Two decisions plus the separator; a further fixed entry here has to raise this count.
    stalePolecenia = 3;
}

QString TKopiujPunktyFORM::TekstWiersza(const WierszMapowania& wiersz) const
{
    return TekstWierszaPoziomu(zrodlowe, docelowe, wiersz);
}

void TKopiujPunktyFORM::UzupelnijMenu(const WierszMapowania&)
{
    // PoziomyDoWyboru gives positions in this same list of children, so the two must share one
    // order.
    const QList<XmlWezel> poziomy = docelowe.Dzieci();
    for (int j : PoziomyDoWyboru(mapowanie, docelowe))
        DodajPolecenie(poziomy.at(j).Tekst(), poziomy.at(j).Atrybut(QStringLiteral("ID")));
}

#pragma once
// The level mapping of a branch paste: each source level without a target
// level of its name is left out, created in the target or mapped onto a
// target level no other source level has.

#include "schema/ui/oknomapowania.h"

class TKopiujPunktyFORM : public OknoMapowania {
    Q_OBJECT
public:
    explicit TKopiujPunktyFORM(QWidget* rodzic = nullptr);

    // The source and the target PUNKTY; the rows as decided on "Dalej".
    std::optional<MapowanieSchematu> MapujPoziomy(
        const MapowanieSchematu& mapowanie, const XmlWezel& zrodlowe, const XmlWezel& docelowe)
    {
        return Mapuj(mapowanie, zrodlowe, docelowe);
    }

    QListWidget* PoziomyLB;

protected:
    QString TekstWiersza(const WierszMapowania& wiersz) const override;
    void UzupelnijMenu(const WierszMapowania& wiersz) override;
};

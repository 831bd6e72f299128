#pragma once
// The scale mapping of a branch paste: each source scale without an
// identical target scale is mapped onto a target scale or created in the
// target.

#include "schema/ui/oknomapowania.h"

class TKopiujSkaleFORM : public OknoMapowania {
    Q_OBJECT
public:
    explicit TKopiujSkaleFORM(QWidget* rodzic = nullptr);

    // The source scales the pasted branch uses and the target SKALE; the
    // rows as decided on "Dalej".
    std::optional<MapowanieSchematu> MapujSkale(
        const MapowanieSchematu& mapowanie, const XmlWezel& zrodlowe, const XmlWezel& docelowe)
    {
        return Mapuj(mapowanie, zrodlowe, docelowe);
    }

    QListWidget* SkaleLB;
    QAction* UtworzSkaleMI;

protected:
    QString TekstWiersza(const WierszMapowania& wiersz) const override;
    void UzupelnijMenu(const WierszMapowania& wiersz) override;
};

#include "schema/ui/suwakskali.h"

#include "controls/ui/tcolorslide.h"
#include "core/xml/dokument.h"
#include "schema/skalaocen.h"

#include <QComboBox>
#include <QSignalBlocker>

void PolaczSuwakZeStopniami(TColorSlide* suwak, QComboBox* stopnie)
{
    suwak->SetScaleItems(stopnie);
    // The slide keeps the list on the thumb's degree without a signal, so
    // this runs for the user's choice and for a test's.
    QObject::connect(stopnie, &QComboBox::currentIndexChanged, suwak, [suwak](int i) {
        if (i < 0)
            return;
        suwak->UstawPozycje(SrodekStopnia(suwak->Regions(), i));
        suwak->Przebuduj();
    });
}

void PokazSkale(TColorSlide* suwak, QComboBox* stopnie, const SkalaSchematu& skala, int punkty)
{
    {
        const QSignalBlocker cisza(stopnie);
        stopnie->clear();
        for (int i = 0; i < skala.stopnie.Liczba(); ++i)
            stopnie->addItem(skala.stopnie.Tekst(i));
        stopnie->setCurrentIndex(StopienSkali(punkty, skala.stopnie));
    }
    suwak->SetMin(skala.pdol);
    suwak->SetMax(skala.pgora);
    suwak->SetRegions(GraniceSkali(skala));
    suwak->UstawPozycje(punkty);
}

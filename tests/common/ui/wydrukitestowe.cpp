#include "wydrukitestowe.h"

#include "plikitestowe.h"
#include "sterowaniedialogami.h"

#include "core/pliki/kodowanie.h"
#include "core/ui/wydruk/bezpiecznywidok.h"
#include "core/ui/wydruk/tpodgladform.h"
#include "core/ui/wydruk/twydrukform.h"

#include <QPrinter>

QString StronaWydruku(TWydrukFORM& wydruk, const std::function<void()>& polecenie)
{
    wydruk.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    QString strona;
    GdyPokaze<TPodgladFORM>(
        [&](TPodgladFORM*) { strona = ZCp1250(CzytajPlik(wydruk.WB->url().toLocalFile())); });
    polecenie();
    return strona;
}

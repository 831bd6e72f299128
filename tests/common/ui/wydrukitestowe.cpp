#include "wydrukitestowe.h"

#include "plikitestowe.h"
#include "sterowaniedialogami.h"

#include "core/pliki/kodowanie.h"
#include "core/ui/wydruk/bezpiecznywidok.h"
#include "core/ui/wydruk/tpodgladform.h"
#include "core/ui/wydruk/twydrukform.h"

#include <QPrinter>
#include <QProcess>

QString StronaWydruku(TWydrukFORM& wydruk, const std::function<void()>& polecenie)
{
    wydruk.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    QString strona;
    GdyPokaze<TPodgladFORM>(
        [&](TPodgladFORM*) { strona = ZCp1250(CzytajPlik(wydruk.WB->url().toLocalFile())); });
    polecenie();
    return strona;
}

QString Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess proces;
    proces.start(program, argumenty);
    if (!proces.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(proces.readAllStandardOutput());
}

QStringList LinieStrony(const QString& plik, int strona)
{
    const QString n = QString::number(strona);
    QStringList linie;
    for (const QString& l : Uruchom(QStringLiteral("pdftotext"),
             { QStringLiteral("-f"), n, QStringLiteral("-l"), n, plik, QStringLiteral("-") })
                                .split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            linie << l.trimmed();
    return linie;
}

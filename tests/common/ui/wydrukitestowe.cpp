#include "wydrukitestowe.h"

#include "plikitestowe.h"
#include "sterowaniedialogami.h"

#include "core/pliki/kodowanie.h"
#include "core/ui/wydruk/bezpiecznywidok.h"
#include "core/ui/wydruk/tpodgladform.h"
#include "core/ui/wydruk/twydrukform.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>

QString StronaWydruku(TWydrukFORM& wydruk, const std::function<void()>& polecenie)
{
    wydruk.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    QString strona;
    GdyPokaze<TPodgladFORM>(
        [&](TPodgladFORM*) { strona = ZCp1250(CzytajPlik(wydruk.WB->url().toLocalFile())); });
    polecenie();
    return strona;
}

void WydrukDoPdf(TWydrukFORM& wydruk, const std::function<void()>& polecenie, const QString& plik)
{
    QPrinter& drukarka = wydruk.Drukarka();
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setOutputFileName(plik);
    GdyPokaze<TPodgladFORM>([](TPodgladFORM* podglad) {
        GdyPokaze<QPrintDialog>([](QPrintDialog* okno) {
            auto* przyciski = okno->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(przyciski);
            przyciski->button(QDialogButtonBox::Ok)->click();
        });
        podglad->DrukujClick();
    });
    polecenie();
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

/*
 * Runs a caller's print command while queued steps answer the dialogs it opens, then reads the PDF
 * back as text lines, or as a picture in which the sides of a printed frame can be measured. The
 * steps go into the shared driver behind Dialogi() and must be queued before the command runs,
 * because a modal dialog keeps the command from returning. Text pages count from 1, picture pages
 * from 0.
 */
#include "wydrukitestowe.h"

#include "plikitestowe.h"
#include "sterowaniedialogami.h"

#include "core/pliki/kodowanie.h"
#include "core/ui/wydruk/bezpiecznywidok.h"
#include "core/ui/wydruk/tpodgladform.h"
#include "core/ui/wydruk/twydrukform.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cmath>

QString StronaWydruku(TWydrukFORM& wydruk, const std::function<void()>& polecenie)
{
    wydruk.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    QString strona;
    // The step runs inside polecenie(), so the locals it captures by reference are still alive. If
    // no preview comes up, the result stays a null string.
    GdyPokaze<TPodgladFORM>(
        [&](TPodgladFORM*) { strona = ZCp1250(CzytajPlik(wydruk.WB->url().toLocalFile())); });
    polecenie();
    return strona;
}

void WydrukDoPdf(TWydrukFORM& wydruk, const std::function<void()>& polecenie, const QString& plik,
    const QPageSize& papier, QPageLayout::Orientation orientacja)
{
    QPrinter& drukarka = wydruk.Drukarka();
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setPageSize(papier);
    drukarka.setPageOrientation(orientacja);
    drukarka.setOutputFileName(plik);
    // The inner step is queued just before DrukujClick(), since the driver compares a new dialog
    // with the first step of its queue only.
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
    // Also false when the program cannot be started. A process still running is killed by the
    // QProcess destructor, and the exit code is not looked at.
    if (!proces.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(proces.readAllStandardOutput());
}

QStringList LinieStrony(const QString& plik, int strona)
{
    const QString n = QString::number(strona);
    QStringList linie;
    // The same number as first and last page limits the output to one page. The form feed
    // pdftotext puts after a page is white space to trimmed(), so it leaves no line.
    for (const QString& l : Uruchom(QStringLiteral("pdftotext"),
             { QStringLiteral("-f"), n, QStringLiteral("-l"), n, plik, QStringLiteral("-") })
                                .split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            linie << l.trimmed();
    return linie;
}

QImage ObrazStrony(QPdfDocument& pdf, int strona, double pikseliNaMm)
{
    // A PDF point is 1/72 inch: 595 points make 209.9 mm, or 2099 pixels at 10 pixels to the
    // millimetre.
    const QSizeF mm = pdf.pagePointSize(strona) * 25.4 / 72;
    const QImage wydruk = pdf.render(strona, (mm * pikseliNaMm).toSize());
    QImage papier(wydruk.size(), QImage::Format_RGB32);
    papier.fill(Qt::white);
    QPainter(&papier).drawImage(0, 0, wydruk);
    return papier;
}

namespace {

// From `odMm` towards `doMm` along a row or a column of the picture: the
// edge of the first dark pixel met that faces the start, in millimetres.
double Krawedz(const QImage& obraz, double pikseliNaMm, QPointF odMm, QPointF doMm)
{
    const bool poziomo = odMm.y() == doMm.y();
    const int stala = int(std::floor((poziomo ? odMm.y() : odMm.x()) * pikseliNaMm));
    const int od = int(std::floor((poziomo ? odMm.x() : odMm.y()) * pikseliNaMm));
    const int doPiksela = int(std::floor((poziomo ? doMm.x() : doMm.y()) * pikseliNaMm));
    const int krok = doPiksela >= od ? 1 : -1;
    for (int i = od; i != doPiksela + krok; i += krok) {
        const QPoint punkt = poziomo ? QPoint(i, stala) : QPoint(stala, i);
        // Pixels off the picture are passed over, so a search may start outside the paper. At 10
        // pixels to the millimetre, dark pixel 100 gives 10.0 going forwards and 10.1 going
        // backwards, where its other edge faces the start.
        if (obraz.valid(punkt) && qGray(obraz.pixel(punkt)) < 128)
            return (krok > 0 ? i : i + 1) / pikseliNaMm;
    }
    return std::nan("");
}

} // namespace

QStringList OdchyleniaRamki(const QImage& obraz, double pikseliNaMm, const QRectF& r, double tolerancja)
{
    constexpr double zasieg = 4;
    const QPointF miejsce = r.topLeft() + QPointF(r.width(), r.height()) / 4;
    const QSizeF papier = QSizeF(obraz.size()) / pikseliNaMm;
    struct Bok {
        const char* nazwa;
        double oczekiwany;
        QPointF kierunek; // inwards
        bool naPapierze;
    };
    const Bok boki[] { { "lewy", r.left(), { 1, 0 }, r.left() >= 0 },
        { "górny", r.top(), { 0, 1 }, r.top() >= 0 },
        { "prawy", r.right(), { -1, 0 }, r.right() <= papier.width() },
        { "dolny", r.bottom(), { 0, -1 }, r.bottom() <= papier.height() } };
    QStringList odchylenia;
    for (const Bok& bok : boki) {
        const QPointF na = bok.kierunek.x() != 0 ? QPointF(bok.oczekiwany, miejsce.y())
                                                 : QPointF(miejsce.x(), bok.oczekiwany);
        const double zmierzony
            = Krawedz(obraz, pikseliNaMm, na - bok.kierunek * zasieg, na + bok.kierunek * zasieg);
        // NaN fails the <= comparison, so a side missing from the paper is reported; a side off
        // the paper passes only when nothing was found.
        const bool wMiejscu
            = bok.naPapierze ? qAbs(zmierzony - bok.oczekiwany) <= tolerancja : std::isnan(zmierzony);
        if (!wMiejscu)
            odchylenia << QStringLiteral("bok %1: %2 mm zamiast %3 mm")
                              .arg(QString::fromUtf8(bok.nazwa))
                              .arg(zmierzony)
                              .arg(bok.oczekiwany);
    }
    return odchylenia;
}

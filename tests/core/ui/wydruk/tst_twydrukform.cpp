/*
 * Prints HTML through the program's real print window and checks the resulting PDF files with the
 * poppler tools and QPdfDocument. A printout goes to the printer directly, through the print
 * dialog, or through the preview, which can open the print dialog itself. Dialogs block their
 * caller, so handlers for them are queued before the call that opens them. The printer belongs to
 * the shared TWydrukFORM and keeps its settings between tests, so init puts back the common ones.
 * The last tests check what a page view may load and that scripts and refreshes have no effect in
 * it.
 */
#include "oknatestowe.h"
#include "plikitestowe.h"
#include "wydrukitestowe.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wydruk/arkuszepodgladu.h"
#include "core/ui/wydruk/bezpiecznywidok.h"
#include "core/ui/wydruk/stronywydruku.h"
#include "core/ui/wydruk/tpodgladform.h"
#include "core/ui/wydruk/twydrukform.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

namespace {

// DlugiTekst builds this many pages, and the page ranges in the data rows are chosen around it: 5
// to 12 overruns it, 8 to 9 lies wholly past it.
constexpr int liczbaStron = 7;
// A point is 1/72 inch and an inch 25.4 mm, so a millimetre is about 2.83 points.
constexpr qreal punktowNaMm = 72.0 / 25.4;

// A text printout of seven pages: each page ends in the page-break paragraph
// the program's printouts use, and the first one carries a black square.
QString DlugiTekst()
{
    QString tekst = QStringLiteral("<div style=\"background:#000;width:30mm;height:30mm\"></div>");
    for (int s = 1; s <= liczbaStron; ++s) {
        // Twelve short paragraphs fit on one sheet with room left, so the page breaks alone decide
        // the count. The last is number 11, which dlugiWydrukTekstuDoPdf looks for on each page.
        for (int i = 0; i < 12; ++i)
            tekst += QStringLiteral("     Strona %1, akapit %2: Uczeń czyta płynnie i ze zrozumieniem.\r\n")
                         .arg(s)
                         .arg(i);
        // No break after the last page: six breaks make seven pages, a seventh would add another
        // sheet.
        if (s < liczbaStron)
            tekst += QStringLiteral("</P><P STYLE=\"page-break-after: always\">&nbsp;</P><P>");
    }
    return tekst;
}

// A certificate-like page: a black square in the sheet's very corner.
const QString stronaSwiadectwa = QStringLiteral(
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
    "<title>Świadectwo<br>szkolne</title></head><body style=\"margin:0\">"
    "<div style=\"position:absolute;left:0;top:0;width:20mm;height:20mm;background:#000\"></div>"
    "</body></html>");

// Takes the count from pdfinfo's "Pages:" line; -1 when there is no such line, so that it matches
// no expected count.
int StronyPdf(const QString& plik)
{
    const QString info = Uruchom(QStringLiteral("pdfinfo"), { plik });
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Where the page's words stand, in points; with odGory, only those whose top
// lies that low or lower.
QRectF ObszarSlow(const QString& plik, int strona, qreal odGory = 0)
{
    // pdftotext counts pages from 1, unlike the QPdfDocument helpers below, which count from 0.
    const QString n = QString::number(strona);
    const QString html = Uruchom(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, plik,
            QStringLiteral("-") });
    static const QRegularExpression slowo(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    QRectF obszar;
    for (auto it = slowo.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QRectF r(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        // Coordinates run down from the top of the page, so a larger top is lower. The first
        // accepted word starts the area and later ones widen it; with no word it stays null.
        if (r.top() >= odGory)
            obszar = obszar.isNull() ? r : obszar.united(r);
    }
    return obszar;
}

// The pictures in the file, as pdfimages lists them: "page num type width
// height color comp bpc enc interp object ID x-ppi y-ppi ...".
QList<QStringList> Obrazy(const QString& plik)
{
    QList<QStringList> obrazy;
    const QStringList linie
        = Uruchom(QStringLiteral("pdfimages"), { QStringLiteral("-list"), plik }).split(QLatin1Char('\n'));
    // The first two lines are the column heads and the rule under them.
    for (const QString& linia : linie.mid(2))
        if (!linia.trimmed().isEmpty())
            obrazy << linia.simplified().split(QLatin1Char(' '));
    return obrazy;
}

// The page as a picture at 144 dpi on white paper.
QImage Obraz(QPdfDocument& pdf, int strona)
{
    // Two pixels to a point give 144 dpi, so an A4 page is about 1190 by 1684 pixels. Parts the
    // page leaves unpainted come out transparent, hence the white sheet it is drawn on.
    const QImage strona2 = pdf.render(strona, (pdf.pagePointSize(strona) * 2).toSize());
    QImage papier(strona2.size(), QImage::Format_RGB32);
    papier.fill(Qt::white);
    QPainter(&papier).drawImage(0, 0, strona2);
    return papier;
}

// The colour at a point of the page, in millimetres from its corner.
QColor Punkt(QPdfDocument& pdf, int strona, qreal xMm, qreal yMm)
{
    // At 35 mm this is 35 * 2.83 * 2, so pixel 198. Each call renders the whole page anew.
    return Obraz(pdf, strona).pixelColor(QPointF(xMm * punktowNaMm * 2, yMm * punktowNaMm * 2).toPoint());
}

} // namespace

class TestWydruk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void dlugiWydrukTekstuDoPdf_data();
    void dlugiWydrukTekstuDoPdf();
    void drukarkaWSwojejRozdzielczosci();
    void wydrukTekstuMaMarginesyIBezNaglowkaPrzegladarki();
    void wydrukPoUsunieciuKataloguTymczasowego();
    void swiadectwoBezMarginesow();
    void przedzialStronZOstrzezeniami_data();
    void przedzialStronZOstrzezeniami();
    void podglad();
    void drukowanieZPytaniemAnulowane();
    void nadDialogiemModalnym_data();
    void nadDialogiemModalnym();
    void przedzialZOknaDrukowania_data();
    void przedzialZOknaDrukowania();
    void zapisTekstuHtml();
    void bezSkryptowISieci();
    void bezPrzejsciaNaInnaStrone();

private:
    QString Wyjscie(const QString& nazwa) const { return katalog.filePath(nazwa); }
    QTemporaryDir katalog;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    // One set of program dialogs for the whole run: each Dialog call for TWydrukFORM reaches the
    // same window and printer, which is why settings made through it hold for the next call.
    DialogiProgramu dialogi { nullptr };
};

void TestWydruk::initTestCase()
{
    // pdftotext is looked up on behalf of the whole poppler-utils package, which also brings the
    // pdfinfo and pdfimages used here.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
    // zapisTekstuHtml expects exactly this font and size in the saved file.
    Program().CzcionkaWydruku = QFont(QStringLiteral("DejaVu Sans"), 11);
    QVERIFY(!TekstSplash(0).isEmpty());
    QVERIFY(!TekstSplash(1).isEmpty());
}

void TestWydruk::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    // Earlier tests may leave a page range or, as podglad does, landscape paper on this printer.
    // The output file name is not reset, so a test that prints has to set it.
    QPrinter& d = dialogi.Dialog<TWydrukFORM>().Drukarka();
    d.setOutputFormat(QPrinter::PdfFormat);
    d.setPageSize(QPageSize(QPageSize::A4));
    d.setPageOrientation(QPageLayout::Portrait);
    d.setPrintRange(QPrinter::AllPages);
}

void TestWydruk::cleanup()
{
    Dialogi().Zakoncz();
    komunikaty.reset();
}

void TestWydruk::dlugiWydrukTekstuDoPdf_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("strony"); // 0: more than four, as the text flows
    QTest::newRow("podzialy stron") << DlugiTekst() << liczbaStron;
    QString dlugi;
    for (int i = 0; i < 300; ++i)
        dlugi += QStringLiteral("Wiersz %1 tekstu, który przechodzi na kolejne strony.\n").arg(i);
    QTest::newRow("tekst przechodzi przez strony") << dlugi << 0;
}

void TestWydruk::dlugiWydrukTekstuDoPdf()
{
    QFETCH(QString, tekst);
    QFETCH(int, strony);
    const QString plik = Wyjscie(QStringLiteral("tekst%1.pdf").arg(strony));
    dialogi.Dialog<TWydrukFORM>().Drukarka().setOutputFileName(plik);
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(tekst, RodzajWydruku::DrukujBezPytania);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(!dialogi.Dialog<TWydrukFORM>().isVisible());
    const int liczba = StronyPdf(plik);
    if (strony > 0)
        QCOMPARE(liczba, strony);
    else
        QVERIFY2(liczba > 4, qPrintable(QString::number(liczba)));
    QVERIFY(Uruchom(QStringLiteral("pdfinfo"), { plik }).contains(QStringLiteral("Tervina Stelvar")));
    // The engine's own pages: the text is text, no page is a picture.
    QCOMPARE(Obrazy(plik).size(), 0);
    for (int s = 1; s <= liczba; ++s) {
        // The body, then the footer: the two title lines.
        const QStringList linie = LinieStrony(plik, s);
        QVERIFY2(linie.size() > 2, qPrintable(linie.join(u'|')));
        QCOMPARE(linie.mid(linie.size() - 2), (QStringList { TekstSplash(0), TekstSplash(1) }));
        // Paragraph 11 closes each section, so finding it on page s shows that the section stayed
        // whole on its own sheet.
        if (strony > 0)
            QVERIFY(linie.join(u' ').contains(QStringLiteral("Strona %1, akapit 11").arg(s)));
        const QRectF tresc = ObszarSlow(plik, s);
        // 19.05 mm is 54 points, three quarters of an inch. The body has to begin below this top
        // margin, with one point of tolerance.
        QVERIFY2(tresc.top() > 19.05 * punktowNaMm - 1, qPrintable(QString::number(tresc.top())));
        // A4 is 841.89 points high, so words whose top is at 787.89 or lower lie in the bottom
        // margin and belong to the footer.
        const QRectF stopka = ObszarSlow(plik, s, 841.89 - 19.05 * punktowNaMm);
        QCOMPARE(qRound(stopka.left()), qRound(19.05 * punktowNaMm));
        // The footer ends 21.6 points above the paper's edge, at 820.29, give or take 3.
        QVERIFY2(qAbs(stopka.bottom() - (841.89 - 21.6)) < 3, qPrintable(QString::number(stopka.bottom())));
        QVERIFY(stopka.height() > 8 && stopka.height() < 20); // two lines at 6 points
    }
}

// On a printer the sheets are pictures, made at the printer's own
// resolution.
void TestWydruk::drukarkaWSwojejRozdzielczosci()
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        // The writer has to be destroyed before bufor is read, because it completes the PDF only
        // when it is closed.
        QPdfWriter pisarz(&bufor);
        pisarz.setPageSize(QPageSize(QPageSize::A4));
        QPainter(&pisarz).fillRect(QRect(0, 0, 2000, 2000), Qt::black);
    }
    StronyWydruku strony(SzablonWydruku::Dokument, QString());
    QVERIFY(strony.Ustaw(bufor.data(), QMarginsF(), QMarginsF()));
    const QString plik = Wyjscie(QStringLiteral("drukarka.pdf"));
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(plik);
    drukarka.setFullPage(true);
    drukarka.setResolution(600);
    QVERIFY(strony.Drukuj(drukarka, { 1 }));
    const QList<QStringList> obrazy = Obrazy(plik);
    QVERIFY(!obrazy.isEmpty());
    // Field 12, counted from 0, is x-ppi: it must equal the 600 set on the printer above.
    for (const QStringList& obraz : obrazy)
        QCOMPARE(obraz.value(12), QStringLiteral("600"));
}

void TestWydruk::wydrukTekstuMaMarginesyIBezNaglowkaPrzegladarki()
{
    const QString plik = Wyjscie(QStringLiteral("marginesy.pdf"));
    dialogi.Dialog<TWydrukFORM>().Drukarka().setOutputFileName(plik);
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(DlugiTekst(), RodzajWydruku::DrukujBezPytania);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(plik), QPdfDocument::Error::None);
    // 5 mm is inside the 19.05 mm margin. The 30 mm square starts at that margin and ends at 49.05
    // mm, so it covers 35 mm.
    QCOMPARE(Punkt(pdf, 0, 5, 5), QColor(Qt::white));
    QCOMPARE(Punkt(pdf, 0, 35, 35), QColor(Qt::black));
    // Nothing above the content: the browser's own header is not printed.
    const QImage obraz = Obraz(pdf, 0);
    // 18 mm is 102 pixel rows, ending just short of the margin at 19.05 mm. Every third column is
    // enough, as three pixels are about half a millimetre.
    for (int y = 0; y < int(18 * punktowNaMm * 2); ++y)
        for (int x = 0; x < obraz.width(); x += 3)
            QCOMPARE(obraz.pixelColor(x, y), QColor(Qt::white));
}

void TestWydruk::wydrukPoUsunieciuKataloguTymczasowego()
{
    // Printing has to cope with the missing directory and make it again: later tests open files in
    // it without creating it first.
    QVERIFY(QDir(Program().KatalogTymczasowy).removeRecursively());
    const QString plik = Wyjscie(QStringLiteral("po_usunieciu.pdf"));
    dialogi.Dialog<TWydrukFORM>().Drukarka().setOutputFileName(plik);
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(DlugiTekst(), RodzajWydruku::DrukujBezPytania);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QCOMPARE(StronyPdf(plik), liczbaStron);
}

void TestWydruk::swiadectwoBezMarginesow()
{
    const QString plik = Wyjscie(QStringLiteral("swiadectwo.pdf"));
    dialogi.Dialog<TWydrukFORM>().Drukarka().setOutputFileName(plik);
    dialogi.Dialog<TWydrukFORM>().DrukujGotowyHtml(stronaSwiadectwa, RodzajWydruku::DrukujBezPytania);
    QCOMPARE(StronyPdf(plik), 1);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(plik), QPdfDocument::Error::None);
    // 1 mm and 19 mm lie in the 20 mm square and 22 mm just outside it, which shows that there is
    // no margin and that the page is not noticeably scaled.
    QCOMPARE(Punkt(pdf, 0, 1, 1), QColor(Qt::black));
    QCOMPARE(Punkt(pdf, 0, 19, 19), QColor(Qt::black));
    QCOMPARE(Punkt(pdf, 0, 22, 22), QColor(Qt::white));
    // The break tag in the page's title splits it into the two footer lines.
    QCOMPARE(LinieStrony(plik, 1), (QStringList { QStringLiteral("Świadectwo"), QStringLiteral("szkolne") }));
    const QRectF stopka = ObszarSlow(plik, 1);
    // Here the footer reaches the paper's bottom edge, not 21.6 points above it as in text
    // printouts.
    QVERIFY2(qAbs(stopka.bottom() - 841.89) < 3, qPrintable(QString::number(stopka.bottom())));
}

void TestWydruk::przedzialStronZOstrzezeniami_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("doStrony");
    QTest::addColumn<int>("wydrukowane"); // 0: no file
    QTest::addColumn<QString>("blad");
    QTest::addColumn<QString>("informacja");
    QTest::newRow("srodek") << 2 << 4 << 3 << QString() << QString();
    QTest::newRow("od poza ostatnia")
        << 8 << 9 << 0 << QStringLiteral("Błąd: podano niewłaściwy przedział stron.") << QString();
    // 5 to 12 is cut at page 7, so pages 5, 6 and 7 are printed with a warning; a start past the
    // end, as above, is an error and prints nothing.
    QTest::newRow("do poza ostatnia")
        << 5 << 12 << 3 << QString() << QStringLiteral("Uwaga: podano niewłaściwy przedział stron.");
    // A printer's range cannot run backwards; one typed in the print dialog
    // can (przedzialZOknaDrukowania).
}

void TestWydruk::przedzialStronZOstrzezeniami()
{
    QFETCH(int, od);
    QFETCH(int, doStrony);
    QFETCH(int, wydrukowane);
    QFETCH(QString, blad);
    QFETCH(QString, informacja);
    const QString plik = Wyjscie(QStringLiteral("przedzial_%1_%2.pdf").arg(od).arg(doStrony));
    QPrinter& d = dialogi.Dialog<TWydrukFORM>().Drukarka();
    d.setOutputFileName(plik);
    d.setPrintRange(QPrinter::PageRange);
    QPageRanges zakres;
    zakres.addRange(od, doStrony);
    d.setPageRanges(zakres);
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(DlugiTekst(), RodzajWydruku::DrukujBezPytania);
    // An empty expected text means no message at all, so a stray error or note fails the row too.
    QCOMPARE(komunikaty->WezBledy(), blad.isEmpty() ? QStringList() : QStringList { blad });
    QCOMPARE(komunikaty->WezInformacje(), informacja.isEmpty() ? QStringList() : QStringList { informacja });
    QCOMPARE(QFile::exists(plik), wydrukowane > 0);
    if (wydrukowane > 0)
        QCOMPARE(StronyPdf(plik), wydrukowane);
    // Printing puts the range back to all pages, also when it refused, so the next printout is not
    // limited by this one.
    QCOMPARE(d.printRange(), QPrinter::AllPages);
}

void TestWydruk::podglad()
{
    bool sprawdzony = false;
    Dialogi().Dodaj<TPodgladFORM>([&](TPodgladFORM* p) {
        // A failed check returns from this lambda at once; the guard still closes the modal
        // preview, without which DrukujTekstHtml would not return.
        auto zamknij = qScopeGuard([p] { p->reject(); });
        QCOMPARE(p->windowTitle(), QStringLiteral("Tervina Stelvar"));
        QVERIFY(p->isModal());
        QVERIFY(!dialogi.Dialog<TWydrukFORM>().isVisible());
        // Sheets count from 0, so a place for index 6 and none for index 7 means exactly seven
        // sheets.
        QVERIFY(!p->Arkusze->MiejsceArkusza(liczbaStron - 1).isEmpty());
        QVERIFY(p->Arkusze->MiejsceArkusza(liczbaStron).isEmpty());
        const qreal wysokosc = p->Arkusze->MiejsceArkusza(0).height();
        QCOMPARE(p->ZoomE->text(), QStringLiteral("100"));
        p->PowiekszClick();
        QCOMPARE(p->ZoomE->text(), QStringLiteral("110"));
        QVERIFY(p->Arkusze->MiejsceArkusza(0).height() > wysokosc);
        // Text that is no number is ignored and leaves the zoom at 110.
        p->ZoomE->setText(QStringLiteral("abc"));
        QTest::keyClick(p->ZoomE, Qt::Key_Return);
        QCOMPARE(p->Zoom(), 110);
        // 10000 is accepted, and it is also the ceiling: one more enlargement changes nothing.
        p->ZoomE->setText(QStringLiteral("10000"));
        QTest::keyClick(p->ZoomE, Qt::Key_Return);
        QCOMPARE(p->Zoom(), 10000);
        p->PowiekszClick();
        QCOMPARE(p->ZoomE->text(), QStringLiteral("10000"));
        p->grab(); // painting at the largest zoom renders only what is in view
        p->ZoomE->setText(QStringLiteral("5"));
        QTest::keyClick(p->ZoomE, Qt::Key_Return);
        // One step down from 5 stops at 1 instead of going to zero or below.
        p->PomniejszClick();
        QCOMPARE(p->Zoom(), 1);
        p->UstawZoom(100);
        // Page setup: the sheets are laid out anew for the new orientation.
        dialogi.Dialog<TWydrukFORM>().Drukarka().setPageOrientation(QPageLayout::Landscape);
        // The handler changes nothing in the dialog; it only accepts the orientation already set
        // on the printer.
        Dialogi().Dodaj<QPageSetupDialog>([](QPageSetupDialog* u) { u->accept(); });
        p->UstawieniaClick();
        const QRectF arkusz = p->Arkusze->MiejsceArkusza(0);
        QVERIFY(arkusz.width() > arkusz.height());
        // Printing from the preview; the print dialog is closed unprinted.
        Dialogi().Dodaj<QPrintDialog>([](QPrintDialog* d) { d->reject(); });
        p->DrukujClick();
        QVERIFY(p->isVisible());
        sprawdzony = true;
    });
    // With no kind given the text goes to the preview, and the call returns once the handler has
    // closed it.
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(DlugiTekst());
    QVERIFY(sprawdzony);
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestWydruk::drukowanieZPytaniemAnulowane()
{
    const QString plik = Wyjscie(QStringLiteral("anulowane.pdf"));
    dialogi.Dialog<TWydrukFORM>().Drukarka().setOutputFileName(plik);
    QString tytul;
    Dialogi().Dodaj<QPrintDialog>([&](QPrintDialog* d) {
        tytul = d->windowTitle();
        d->reject();
    });
    dialogi.Dialog<TWydrukFORM>().DrukujGotowyHtml(stronaSwiadectwa, false);
    QCOMPARE(tytul, QStringLiteral("Tervina Stelvar"));
    QVERIFY(!QFile::exists(plik));
}

void TestWydruk::nadDialogiemModalnym_data()
{
    QTest::addColumn<bool>("podglad");
    QTest::newRow("podglad") << true;
    QTest::newRow("okno drukowania") << false;
}

// A printout asked from a modal dialog comes over that dialog, not over
// the print window that was shown for the layout, so the window manager
// keeps it on top; the print window is gone afterwards.
void TestWydruk::nadDialogiemModalnym()
{
    QFETCH(bool, podglad);
    TWydrukFORM& wydruk = dialogi.Dialog<TWydrukFORM>();
    wydruk.Drukarka().setOutputFileName(Wyjscie(QStringLiteral("nad.pdf")));
    QDialog zamawiajacy;
    QWidget* nadOknemDrukowania = nullptr;
    QWidget* nadPodgladem = nullptr;
    Dialogi().Dodaj(&zamawiajacy, [&] {
        wydruk.DrukujTekstHtml(
            DlugiTekst(), podglad ? RodzajWydruku::Podglad : RodzajWydruku::DrukujZPytaniem);
        zamawiajacy.accept();
    });
    // Shared by both rows: from the preview the parent must be the preview, on the direct route
    // the requesting dialog.
    const auto oknoDrukowania = [&](QPrintDialog* d) {
        nadOknemDrukowania = d->parentWidget();
        QVERIFY(!wydruk.isVisible());
        d->reject();
    };
    if (podglad)
        Dialogi().Dodaj<TPodgladFORM>([&](TPodgladFORM* p) {
            auto zamknij = qScopeGuard([p] { p->reject(); });
            nadPodgladem = p->parentWidget();
            QCOMPARE(p->windowType(), Qt::Dialog);
            // The widget parent alone does not settle the order on the screen; the window manager
            // goes by the transient parent of the QWindow.
            QCOMPARE(p->windowHandle()->transientParent(), zamawiajacy.windowHandle());
            QVERIFY(!wydruk.isVisible());
            Dialogi().Dodaj<QPrintDialog>(oknoDrukowania);
            p->DrukujClick();
            QCOMPARE(nadOknemDrukowania, p);
        });
    else
        Dialogi().Dodaj<QPrintDialog>(oknoDrukowania);
    zamawiajacy.exec();
    QCOMPARE(podglad ? nadPodgladem : nadOknemDrukowania, &zamawiajacy);
    QVERIFY(!wydruk.isVisible());
}

void TestWydruk::przedzialZOknaDrukowania_data()
{
    // Unlike the message for a start past the last page, this one has no full stop; it serves
    // backward ranges and texts that cannot be read as a range.
    const QString odwrotny = QStringLiteral("Błąd: podano niewłaściwy przedział stron");
    QTest::addColumn<QString>("tekst"); // empty: the "from ... to" fields
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("doStrony");
    QTest::addColumn<int>("wydrukowane"); // 0: no file
    QTest::addColumn<QString>("blad");
    QTest::addColumn<QString>("informacja");
    QTest::newRow("od wieksze niz do") << QString() << 3 << 2 << 0 << odwrotny << QString();
    QTest::newRow("od do") << QString() << 2 << 4 << 3 << QString() << QString();
    QTest::newRow("od poza ostatnia")
        << QString() << 8 << 9 << 0 << QStringLiteral("Błąd: podano niewłaściwy przedział stron.")
        << QString();
    QTest::newRow("do poza ostatnia") << QString() << 5 << 12 << 3 << QString()
                                      << QStringLiteral("Uwaga: podano niewłaściwy przedział stron.");
    QTest::newRow("tekst wstecz") << QStringLiteral("3-2") << 0 << 0 << 0 << odwrotny << QString();
    QTest::newRow("tekst niezrozumialy")
        << QStringLiteral("od trzeciej") << 0 << 0 << 0 << odwrotny << QString();
    // Pages 2, 3 and 6 make three; od and doStrony are not used when a text is given.
    QTest::newRow("tekst z przerwa") << QStringLiteral("2-3, 6") << 0 << 0 << 3 << QString() << QString();
}

void TestWydruk::przedzialZOknaDrukowania()
{
    QFETCH(QString, tekst);
    QFETCH(int, od);
    QFETCH(int, doStrony);
    QFETCH(int, wydrukowane);
    QFETCH(QString, blad);
    QFETCH(QString, informacja);
    const QString plik = Wyjscie(QStringLiteral("okno_%1.pdf").arg(QTest::currentDataTag()));
    dialogi.Dialog<TWydrukFORM>().Drukarka().setOutputFileName(plik);
    bool wybrane = false;
    Dialogi().Dodaj<QPrintDialog>([&](QPrintDialog* d) {
        // After a failed check the dialog would stay open and block the test; after OK it is
        // already closed and needs no reject.
        auto zamknij = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        if (tekst.isEmpty()) {
            // The object names here and below belong to Qt's own print dialog, so a Qt that names
            // these controls otherwise would break this test.
            auto* pierwsza = d->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* ostatnia = d->findChild<QSpinBox*>(QStringLiteral("to"));
            QVERIFY(pierwsza && ostatnia);
            d->findChild<QRadioButton*>(QStringLiteral("printRange"))->click();
            pierwsza->setValue(od);
            ostatnia->setValue(doStrony);
            // Shows that the field took a value past the last page, such as 12, and did not cut it
            // before the program saw it.
            QCOMPARE(ostatnia->value(), doStrony);
        } else {
            // A printer that picks the pages itself takes them as a text;
            // the test's PDF printer has that choice disabled, so it is
            // chosen here directly.
            auto* strony = d->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
            QVERIFY(strony);
            d->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))->setChecked(true);
            strony->setText(tekst);
        }
        // Only a direct child will do, so that a button box nested deeper in the dialog is not
        // taken.
        auto* przyciski = d->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(przyciski);
        wybrane = true;
        przyciski->button(QDialogButtonBox::Ok)->click();
    });
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(DlugiTekst(), RodzajWydruku::DrukujZPytaniem);
    QVERIFY(wybrane);
    QCOMPARE(komunikaty->WezBledy(), blad.isEmpty() ? QStringList() : QStringList { blad });
    QCOMPARE(komunikaty->WezInformacje(), informacja.isEmpty() ? QStringList() : QStringList { informacja });
    QCOMPARE(QFile::exists(plik), wydrukowane > 0);
    if (wydrukowane > 0)
        QCOMPARE(StronyPdf(plik), wydrukowane);
    QCOMPARE(dialogi.Dialog<TWydrukFORM>().Drukarka().printRange(), QPrinter::AllPages);
}

void TestWydruk::zapisTekstuHtml()
{
    const QString plik = Wyjscie(QStringLiteral("eksport.html"));
    QVERIFY(ZapiszTekstHtml(QStringLiteral("Ala\nma kota"), plik));
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    QVERIFY(bajty.contains("font-family: DejaVu Sans; font-size: 11;"));
    QVERIFY(!bajty.contains("li {"));
    QVERIFY(bajty.contains("<p>Ala<BR/>ma kota</p>"));
    // The directory brak does not exist, so saving must report failure.
    QVERIFY(!ZapiszTekstHtml(QStringLiteral("x"), Wyjscie(QStringLiteral("brak/eksport.html"))));
}

void TestWydruk::bezSkryptowISieci()
{
    QTcpServer serwer;
    QVERIFY(serwer.listen(QHostAddress::LocalHost));
    const QString adres = QStringLiteral("http://127.0.0.1:%1/").arg(serwer.serverPort());
    const QString sciezka = Program().KatalogTymczasowy + QStringLiteral("obca.html");
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    // arg fills every %1 with the same address, so the style sheet, the picture and the frame
    // would each connect to the server.
    plik.write(
        QStringLiteral("<html><head><title>Obca</title><link rel=\"stylesheet\" href=\"%1a.css\"></head>"
                       "<body><img src=\"%1b.png\"><iframe src=\"%1c.html\"></iframe>"
                       "<script>document.title = 'skrypt';</script></body></html>")
            .arg(adres)
            .toUtf8());
    plik.close();
    BezpiecznyWidok widok;
    bool zaladowana = false;
    connect(&widok, &QWebEngineView::loadFinished, this, [&](bool) { zaladowana = true; });
    widok.load(QUrl::fromLocalFile(sciezka));
    QTRY_VERIFY_WITH_TIMEOUT(zaladowana, 30000);
    // The title would read skrypt if the page's script had run.
    QCOMPARE(widok.title(), QStringLiteral("Obca"));
    // The frame, the picture and the style are loads of the page's own: a
    // connection they made is queued before the load ends.
    ObiegPetliZdarzen();
    QVERIFY(!serwer.hasPendingConnections());

    QVERIFY(AdresDozwolony(QUrl::fromLocalFile(sciezka)));
    QVERIFY(AdresDozwolony(QUrl(QStringLiteral("data:image/png;base64,AAAA"))));
    QVERIFY(AdresDozwolony(QUrl(QStringLiteral("qrc:/obrazy/a.jpg"))));
    // The http, https and ftp addresses are refused, even one on this machine; the file, data and
    // qrc addresses above pass.
    QVERIFY(!AdresDozwolony(QUrl(adres)));
    QVERIFY(!AdresDozwolony(QUrl(QStringLiteral("https://example.org/a.png"))));
    QVERIFY(!AdresDozwolony(QUrl(QStringLiteral("ftp://example.org/a"))));
}

void TestWydruk::bezPrzejsciaNaInnaStrone()
{
    // A refresh in a page's text must not take the view to another file of
    // the machine; the view stays on the page it was given.
    const QString inna = Program().KatalogTymczasowy + QStringLiteral("inna.html");
    const QString sciezka = Program().KatalogTymczasowy + QStringLiteral("odswiezana.html");
    QVERIFY(ZapiszPlik(inna, "<html><head><title>Inna</title></head><body>inna</body></html>"));
    QVERIFY(ZapiszPlik(sciezka,
        QStringLiteral("<html><head><title>Wydruk</title><meta http-equiv=\"refresh\" content=\"0; url=%1\">"
                       "</head><body>wydruk</body></html>")
            .arg(QUrl::fromLocalFile(inna).toString())
            .toUtf8()));
    BezpiecznyWidok widok;
    int zaladowane = 0;
    connect(&widok, &QWebEngineView::loadFinished, this, [&](bool) { ++zaladowane; });
    widok.load(QUrl::fromLocalFile(sciezka));
    QTRY_VERIFY_WITH_TIMEOUT(zaladowane > 0, 30000);
    // The refresh has a delay of zero seconds and would follow the load, so half a second gives a
    // wrong move time to happen before the checks.
    QTest::qWait(500);
    QCOMPARE(widok.title(), QStringLiteral("Wydruk"));
    QCOMPARE(widok.url(), QUrl::fromLocalFile(sciezka));
}

TERVINA_TEST_MAIN_OKIEN(TestWydruk)
#include "tst_twydrukform.moc"

/*
 * Prints the profile and classification tabs to PDF files through the print dialog's own printer,
 * then reads the files back and judges the pages by their pixels. init() sets up the printer and
 * each test names its output file before printing; the tabs reach that same printer because they
 * are given the same dialogs. A page passes when it has enough strongly coloured pixels, which
 * shows that its pictures were drawn; its text is not compared.
 */
#include "../../grupastatystyk.h"
#include "oknatestowe.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wydruk/twydrukform.h"
#include "group/ui/statystyki/zakladkaklasyfikacji.h"
#include "group/ui/statystyki/zakladkaprofilu.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>

using G = GrupaStatystyk;

namespace {

// The page at 72 dpi on white paper.
QImage Strona(QPdfDocument& pdf, int strona)
{
    // A point is 1/72 inch, so an A4 page becomes about 595 by 842 pixels.
    const QImage obraz = pdf.render(strona, pdf.pagePointSize(strona).toSize());
    QImage papier(obraz.size(), QImage::Format_RGB32);
    papier.fill(Qt::white);
    // The unnamed painter is destroyed at the end of this statement, so the drawing is finished
    // before the image is returned.
    QPainter(&papier).drawImage(0, 0, obraz);
    return papier;
}

// Pixels of a clear colour: the bars and bands of the pictures, which
// neither text nor a missing picture's frame has.
int Kolorowe(const QImage& obraz)
{
    // Black, white and grey have saturation 0 on a scale of 0 to 255, so the grey edges of
    // smoothed text are not counted.
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            n += obraz.pixelColor(x, y).hsvSaturation() > 40;
    return n;
}

} // namespace

class TestWydrukiProfili : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void profileWszystkichDoPdf();
    void klasyfikacjaDoPdf();

private:
    QTemporaryDir katalog;
    DialogiProgramu dialogi { nullptr };
};

void TestWydrukiProfili::init()
{
    QPrinter& d = dialogi.Dialog<TWydrukFORM>().Drukarka();
    d.setOutputFormat(QPrinter::PdfFormat);
    d.setPageSize(QPageSize(QPageSize::A4));
    d.setPrintRange(QPrinter::AllPages);
}

void TestWydrukiProfili::profileWszystkichDoPdf()
{
    // Thirty pupils listed in the reverse of their making: thirty pages,
    // every one with its pictures.
    G g;
    // Markup characters in a branch name must not cost a page or its pictures.
    g.Galaz(G::Matematyka).UstawAtrybut(u"NAZWA"_s, u"<b>X</b>&<script>"_s);
    QList<WierszOsoby> osoby;
    for (int i = 0; i < 30; ++i) {
        const QString id = g.DodajOsobe(u"Nazwisko%1"_s.arg(i));
        g.Wybierz(G::Matematyka, id, u"1|"_s, u"40|"_s, QString::number(3 * i));
        osoby.prepend(G::Wiersz(id, u"Imię%1"_s.arg(i), u"Nazwisko%1"_s.arg(i)));
    }
    ZakladkaProfilu z(g.stan, dialogi);
    z.UstawOsoby(osoby);
    z.OdswiezDrzewo();
    const QString plik = katalog.filePath(u"profile.pdf"_s);
    dialogi.Dialog<TWydrukFORM>().Drukarka().setOutputFileName(plik);
    z.DrukujProfile({ WyborWydrukuProfilu::WszystkieOsoby, true }, RodzajWydruku::DrukujBezPytania);

    QPdfDocument pdf;
    QCOMPARE(pdf.load(plik), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 30);
    // The threshold of 1000 pixels is about 0.2% of the roughly 501,000 on a page.
    for (int s = 0; s < pdf.pageCount(); ++s) {
        QVERIFY(ZapiszObraz(Strona(pdf, s), u"profil_%1"_s.arg(s)));
        QVERIFY2(Kolorowe(Strona(pdf, s)) > 1000, qPrintable(QString::number(Kolorowe(Strona(pdf, s)))));
    }
}

void TestWydrukiProfili::klasyfikacjaDoPdf()
{
    G g;
    const QString a = g.DodajOsobe(u"Nowak"_s);
    g.Wybierz(G::Czytanie, a, u"1|3|"_s, u"20|90|"_s);
    g.Wybierz(G::Matematyka, a, u"1|"_s, u"40|"_s);
    ZakladkaKlasyfikacji z(g.stan, dialogi);
    const QString plik = katalog.filePath(u"klasyfikacja.pdf"_s);
    dialogi.Dialog<TWydrukFORM>().Drukarka().setOutputFileName(plik);
    z.DrukujKlasyfikacje(RodzajWydruku::DrukujBezPytania);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(plik), QPdfDocument::Error::None);
    // The number of pages is left open, and only the first is examined for pictures.
    QVERIFY(pdf.pageCount() >= 1);
    QVERIFY(Kolorowe(Strona(pdf, 0)) > 1000);
}

TERVINA_TEST_MAIN_OKIEN(TestWydrukiProfili)
#include "tst_wydrukiprofili.moc"

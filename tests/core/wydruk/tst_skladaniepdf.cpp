/*
 * Checks ZlozPdf, which builds a new PDF from chosen pages of one file and can lay the pages of a
 * second file over them as footers. The inputs come either from Qt's PDF writer or from
 * hand-written objects whose structure the tests control. The result is saved to a temporary
 * directory and read back with the poppler command-line tools, so an independent reader judges it.
 * Inputs that can't be read have to give an empty result.
 */
#include "testsrodowisko.h"

#include "core/wydruk/skladaniepdf.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file of Qt's own writer: a page for each text, the text near the top
// and, when asked, a grey square picture beside it.
QByteArray PdfQt(const QStringList& teksty, int odGory, bool zObrazem = false)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QPdfWriter pisarz(&bufor);
    pisarz.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the coordinates start at the corner of the paper, and at 72 dots per inch
    // one unit is one point. The height odGory is thus the distance in points from the top edge to
    // the text's baseline.
    pisarz.setPageMargins(QMarginsF());
    pisarz.setResolution(72);
    QPainter p(&pisarz);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    for (qsizetype i = 0; i < teksty.size(); ++i) {
        // The writer opens with its first page already there, so a new one is started only between
        // texts.
        if (i > 0)
            pisarz.newPage();
        p.drawText(QPointF(72, odGory), teksty[i]);
        if (zObrazem) {
            QImage obraz(40, 40, QImage::Format_RGB32);
            obraz.fill(QColor(90, 90, 90));
            p.drawImage(QPointF(300, 60), obraz);
        }
    }
    // The end of the file is written only when painting ends, so this has to come before the
    // buffer is read.
    p.end();
    return bufor.data();
}

// A file written by hand from its objects' values, numbered from 1; the
// cross-reference table is the one they need.
QByteArray RecznyPdf(const QList<QByteArray>& obiekty, const QByteArray& zwiastun = "/Root 1 0 R")
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> miejsca;
    for (qsizetype i = 0; i < obiekty.size(); ++i) {
        // The table needs each object's byte offset from the start of the file, so the size is
        // noted before the object is added.
        miejsca << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + obiekty[i] + "\nendobj\n";
    }
    const qsizetype tabela = pdf.size();
    // Entry 0 is the head of the list of free objects, so the count is one more than the number of
    // objects. Each entry must be exactly 20 bytes, which is why offsets are filled to ten digits
    // and a space stands before the line end.
    pdf += "xref\n0 " + QByteArray::number(obiekty.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype m : miejsca)
        pdf += QByteArray::number(m).rightJustified(10, '0') + " 00000 n \n";
    return pdf + "trailer\n<</Size " + QByteArray::number(obiekty.size() + 1) + " " + zwiastun
        + ">>\nstartxref\n" + QByteArray::number(tabela) + "\n%%EOF\n";
}

QByteArray Strumien(const QByteArray& tresc, const QByteArray& dlugosc = {})
{
    // Without dlugosc the real size is written. A text such as "9 0 R" makes the length a
    // reference to another object instead.
    return "<</Length " + (dlugosc.isEmpty() ? QByteArray::number(tresc.size()) : dlugosc) + ">>\nstream\n"
        + tresc + "\nendstream";
}

// Two pages below a node of their own, their box and font inherited from
// the root of the tree; the second page's length stands in an object.
const QByteArray RysunekDrugiej = "BT /F1 14 Tf 30 300 Td (Druga) Tj ET";

QByteArray PdfZDrzewem()
{
    // An object's number is its place in this list, so adding or moving an entry means changing
    // the references too. The pages are objects 4 and 6, their streams 7 and 8, and 9 holds the
    // length of the second stream.
    return RecznyPdf({
        "<</Type /Catalog /Pages 2 0 R>>",
        "<</Type /Pages /Kids [3 0 R] /Count 2 /MediaBox [0 0 300 400] /Resources <</Font <</F1 5 0 R>>>>>>",
        "<</Type /Pages /Parent 2 0 R /Kids [4 0 R 6 0 R] /Count 2>>",
        "<</Type /Page /Parent 3 0 R /Contents 7 0 R>>",
        "<</Type /Font /Subtype /Type1 /BaseFont /Helvetica>>",
        "<</Type /Page /Parent 3 0 R /Contents [8 0 R] /Opis (nawias \\) i 5 0 R w tekscie)>>",
        Strumien("BT /F1 14 Tf 30 300 Td (Pierwsza) Tj ET"),
        Strumien(RysunekDrugiej, "9 0 R"),
        QByteArray::number(RysunekDrugiej.size()),
    });
}

// A footer for the hand-written file: one page each, the text low on it.
QByteArray StopkiZDrzewem()
{
    // The footer calls its font F1, as the document does, but means Courier and not Helvetica.
    // Merging the two must keep the names apart.
    return RecznyPdf({
        "<</Type /Catalog /Pages 2 0 R>>",
        "<</Type /Pages /Kids [3 0 R 4 0 R] /Count 2>>",
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Resources 5 0 R /Contents 6 0 R>>",
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Resources 5 0 R /Contents 7 0 R>>",
        "<</Font <</F1 8 0 R>>>>",
        Strumien("BT /F1 8 Tf 30 20 Td (Stopka jeden) Tj ET"),
        Strumien("BT /F1 8 Tf 30 20 Td (Stopka dwa) Tj ET"),
        "<</Type /Font /Subtype /Type1 /BaseFont /Courier>>",
    });
}

} // namespace

class TestSkladaniePdf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wybraneStronyWKolejnosci();
    void stopkaNaKazdejStronie();
    void obrazyStronZostaja();
    void drzewoStronIDziedziczenie();
    void nieczytelne_data();
    void nieczytelne();

private:
    QString Zapisz(const QByteArray& pdf);
    QString Program(const QString& program, const QStringList& argumenty);
    QStringList Linie(const QString& plik, int strona);
    int Strony(const QString& plik);

    QTemporaryDir katalog;
    int pliki = 0;
};

void TestSkladaniePdf::initTestCase()
{
    QVERIFY(katalog.isValid());
    // Only pdftotext is looked for; the other tools used here belong to the same package. A
    // failure at this point keeps the tests from running at all.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
}

QString TestSkladaniePdf::Zapisz(const QByteArray& pdf)
{
    // The counter gives each file a new name, so a test can hold several results at once.
    const QString plik = katalog.filePath(QStringLiteral("plik%1.pdf").arg(++pliki));
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    return plik;
}

QString TestSkladaniePdf::Program(const QString& program, const QStringList& argumenty)
{
    QProcess proces;
    proces.start(program, argumenty);
    if (!proces.waitForFinished(60000))
        return {};
    // Both outputs are joined, as Strony looks for complaints that the tools print to the error
    // output. A tool that doesn't start or finish within a minute gives an empty text.
    return QString::fromUtf8(proces.readAllStandardOutput() + proces.readAllStandardError());
}

QStringList TestSkladaniePdf::Linie(const QString& plik, int strona)
{
    const QString n = QString::number(strona);
    QStringList linie;
    // The number stands for both the first and the last page, so only that page is read, and the
    // final "-" sends the text to standard output. Blank lines and margins are dropped, leaving
    // the lines in order from the top.
    const QString tekst = Program(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, plik,
            QStringLiteral("-") });
    for (const QString& l : tekst.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            linie << l.trimmed();
    return linie;
}

int TestSkladaniePdf::Strony(const QString& plik)
{
    const QString info = Program(QStringLiteral("pdfinfo"), { plik });
    // A complaint from pdfinfo gives -1 even if it still counted the pages, so each check of the
    // page count also checks that the file reads without complaint.
    if (info.contains(QStringLiteral("Error")) || info.contains(QStringLiteral("Syntax Warning")))
        return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Pages chosen out of order and twice; the title is the document's.
void TestSkladaniePdf::wybraneStronyWKolejnosci()
{
    const QByteArray tresc = PdfQt(
        { QStringLiteral("Strona jeden"), QStringLiteral("Strona dwa"), QStringLiteral("Strona trzy") }, 100);
    // Page numbers start at 1. An empty third argument means no footers, and the Ś in the title
    // shows that it survives beyond ASCII.
    const QString plik = Zapisz(ZlozPdf(tresc, { 3, 1, 1 }, {}, QStringLiteral("Świadectwa klasy 1a")));
    QCOMPARE(Strony(plik), 3);
    QCOMPARE(Linie(plik, 1), QStringList { QStringLiteral("Strona trzy") });
    QCOMPARE(Linie(plik, 2), QStringList { QStringLiteral("Strona jeden") });
    QCOMPARE(Linie(plik, 3), QStringList { QStringLiteral("Strona jeden") });
    QVERIFY(Program(QStringLiteral("pdfinfo"), { plik }).contains(QStringLiteral("Świadectwa klasy 1a")));
}

// Each page gets the footer page of its own number, below its own text.
void TestSkladaniePdf::stopkaNaKazdejStronie()
{
    const QByteArray tresc = PdfQt({ QStringLiteral("Strona jeden"), QStringLiteral("Strona dwa") }, 100);
    const QByteArray stopki = PdfQt({ QStringLiteral("Stopka jeden"), QStringLiteral("Stopka dwa") }, 800);
    // The footer follows the page's number in the source, not its place in the result: page 2
    // comes first and brings "Stopka dwa" with it.
    const QString plik = Zapisz(ZlozPdf(tresc, { 2, 1 }, stopki, QStringLiteral("T")));
    QCOMPARE(Strony(plik), 2);
    QCOMPARE(Linie(plik, 1), (QStringList { QStringLiteral("Strona dwa"), QStringLiteral("Stopka dwa") }));
    QCOMPARE(
        Linie(plik, 2), (QStringList { QStringLiteral("Strona jeden"), QStringLiteral("Stopka jeden") }));
    const QString ramki = Program(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), plik, QStringLiteral("-") });
    const auto stopka = QRegularExpression(QStringLiteral("yMax=\"([\\d.]+)\">Stopka")).match(ramki);
    QVERIFY2(stopka.hasMatch(), qPrintable(ramki));
    // The footer's baseline is 800 points from the top of an A4 page about 842 high, and the
    // bottom of its box lies slightly lower. Values between 799 and 807 pass; a flipped or shifted
    // footer would miss them.
    QVERIFY2(qAbs(stopka.captured(1).toDouble() - 803) < 4, qPrintable(stopka.captured(1)));
}

// A page's own pictures stay beside the footer's form.
void TestSkladaniePdf::obrazyStronZostaja()
{
    const QByteArray tresc = PdfQt({ QStringLiteral("Strona jeden") }, 100, true);
    const QByteArray stopki = PdfQt({ QStringLiteral("Stopka") }, 800);
    const QString plik = Zapisz(ZlozPdf(tresc, { 1 }, stopki, QStringLiteral("T")));
    QCOMPARE(Strony(plik), 1);
    QCOMPARE(Linie(plik, 1), (QStringList { QStringLiteral("Strona jeden"), QStringLiteral("Stopka") }));
    const QStringList obrazy = Program(QStringLiteral("pdfimages"), { QStringLiteral("-list"), plik })
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(obrazy.size(), 3); // two heading lines and the picture
}

// Pages below nested nodes, what they inherit, a length in an object of
// its own, a text holding what looks like a reference, a footer whose
// resources stand in an object: all read as they are meant.
void TestSkladaniePdf::drzewoStronIDziedziczenie()
{
    const QByteArray zlozony = ZlozPdf(PdfZDrzewem(), { 2, 1 }, StopkiZDrzewem(), QStringLiteral("T"));
    const QString plik = Zapisz(zlozony);
    QCOMPARE(Strony(plik), 2);
    QCOMPARE(Linie(plik, 1), (QStringList { QStringLiteral("Druga"), QStringLiteral("Stopka dwa") }));
    QCOMPARE(Linie(plik, 2), (QStringList { QStringLiteral("Pierwsza"), QStringLiteral("Stopka jeden") }));
    // The size is stated only at the root of the page tree, so seeing it here shows that the
    // inherited box reached the pages.
    QVERIFY(Program(QStringLiteral("pdfinfo"), { plik }).contains(QStringLiteral("300 x 400 pts")));
    QVERIFY(Program(QStringLiteral("pdffonts"), { plik }).contains(QStringLiteral("Courier")));
    // References get new numbers when objects are put into another file, but "5 0 R" inside a text
    // is no reference and has to stay as it is, with its escaped bracket.
    QVERIFY(zlozony.contains("(nawias \\) i 5 0 R w tekscie)"));
    // Without a footer the pages are as they were.
    const QString bez = Zapisz(ZlozPdf(PdfZDrzewem(), { 1 }, {}, QStringLiteral("T")));
    QCOMPARE(Linie(bez, 1), QStringList { QStringLiteral("Pierwsza") });
}

void TestSkladaniePdf::nieczytelne_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QList<int>>("strony");
    QTest::addColumn<QByteArray>("nakladka");
    const QByteArray dwie = PdfZDrzewem();
    QTest::newRow("nie PDF") << QByteArray("tekst") << QList<int> { 1 } << QByteArray();
    // One page out of range spoils the whole request; page 1 is not delivered alone.
    QTest::newRow("strona poza plikiem") << dwie << QList<int> { 1, 3 } << QByteArray();
    QTest::newRow("strona zero") << dwie << QList<int> { 0 } << QByteArray();
    // The footer file has one page and the document two. This is refused although only page 1 is
    // wanted and its footer exists.
    QTest::newRow("stopek mniej niż stron") << dwie << QList<int> { 1 } << PdfQt({ QStringLiteral("S") }, 10);
    QTest::newRow("stopki nieczytelne") << dwie << QList<int> { 1 } << QByteArray("%PDF-1.4\nstartxref\n0\n");
    QByteArray bezTabeli = dwie;
    // Nine objects and entry 0 make the count 10. The replacement has the same length, so all
    // offsets stay right and only the count can't be read.
    bezTabeli.replace("xref\n0 10", "xref\n0 1x");
    QTest::newRow("zepsuta tabela") << bezTabeli << QList<int> { 1 } << QByteArray();
    QTest::newRow("zaszyfrowany") << RecznyPdf(
        { "<</Type /Catalog /Pages 2 0 R>>" }, "/Root 1 0 R /Encrypt 2 0 R")
                                  << QList<int> { 1 } << QByteArray();
    QByteArray petla = dwie;
    // Node 3 becomes its own child, so following the tree without a check would never end. The
    // text keeps its length, which leaves the offsets valid.
    petla.replace("/Kids [4 0 R 6 0 R]", "/Kids [4 0 R 3 0 R]");
    QTest::newRow("drzewo w kółko") << petla << QList<int> { 1 } << QByteArray();
    QByteArray dlugosc = dwie;
    dlugosc.replace("obj\n" + QByteArray::number(RysunekDrugiej.size()) + "\n", "obj\n9999\n");
    QTest::newRow("strumień dłuższy niż plik") << dlugosc << QList<int> { 2 } << QByteArray();
}

void TestSkladaniePdf::nieczytelne()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QList<int>, strony);
    QFETCH(QByteArray, nakladka);
    // Every failure looks the same to the caller: an empty array, never part of a file.
    QCOMPARE(ZlozPdf(tresc, strony, nakladka, QStringLiteral("T")), QByteArray());
}

// PdfQt draws text with QPainter, and Qt needs a GUI application object for its fonts.
TERVINA_TEST_MAIN_GUI(TestSkladaniePdf)
#include "tst_skladaniepdf.moc"

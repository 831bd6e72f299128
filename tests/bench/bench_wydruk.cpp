// How long printing the program's certificate for a class of 30 takes, both
// pages of every pupil, and how large the file is: into a PDF file, which
// gets the web engine's own pages, and on a printer, which gets pictures of
// them at its resolution (here a PDF printer standing in for one, at 600
// dpi). Prints the figures; asserts nothing.

#include "../documents/klasatestowa.h"
#include "oknatestowe.h"

#include "core/program/budowa.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wydruk/stronywydruku.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wydruk/wydruk.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/szablony/listaszablonow.h"
#include "documents/wydruk/wydrukdokumentu.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int liczbaOsob = 30;

double Sekundy(const QElapsedTimer& zegar) { return double(zegar.nsecsElapsed()) / 1e9; }

double Megabajty(const QString& plik) { return double(QFileInfo(plik).size()) / (1024.0 * 1024.0); }

} // namespace

int main(int argc, char* argv[])
{
    PrzygotujSrodowiskoOkien();
    QApplication app(argc, argv);
    PrzygotujOknaTestu();
    PrzygotujFolderyTestu();
    KomunikatyTestowe komunikaty;
    QTemporaryDir katalog;

    KlasaTestowa g(liczbaOsob);
    const QString szablon
        = QString::fromUtf8(TERVINA_DATA_DIR) + QStringLiteral("/Szablony/MENiS-I-1-2.szablon");
    if (!NowyRaportDokument(g.stan, 0, TypRaportuDokumentu(true, szablon, QString()), szablon, nullptr))
        qFatal("no certificate made");
    WyborWydrukuDokumentu wybor;
    wybor.Uklad = 0;
    for (int osoba = 0; osoba < liczbaOsob; ++osoba)
        wybor.Osoby.append(osoba);
    wybor.Od = 1;
    wybor.Do = 2;
    wybor.WgDokumentow = true;
    const QString strona = StronaWydrukuDokumentow(g.stan.DokumentSwiadectwa, wybor, OtoczenieWydruku {});

    DialogiProgramu dialogi { nullptr };
    TWydrukFORM& wydruk = dialogi.Dialog<TWydrukFORM>();
    QPrinter& drukarka = wydruk.Drukarka();
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    const QString plik = katalog.filePath(QStringLiteral("swiadectwa.pdf"));
    drukarka.setOutputFileName(plik);
    QElapsedTimer zegar;
    zegar.start();
    wydruk.DrukujGotowyHtml(strona, RodzajWydruku::DrukujBezPytania);
    std::printf("%d certificates, 2 pages each\n", liczbaOsob);
    std::printf("into a PDF file:         %6.2f s %8.2f MB\n", Sekundy(zegar), Megabajty(plik));

    // The same sheets as a printer gets them.
    QFile pdf(plik);
    if (!pdf.open(QIODevice::ReadOnly))
        qFatal("no PDF file printed");
    StronyWydruku strony(SzablonWydruku::Dokument, QString());
    if (!strony.Ustaw(pdf.readAll(), QMarginsF(), QMarginsF()))
        qFatal("the PDF file does not read");
    QPrinter obrazy(QPrinter::HighResolution);
    obrazy.setOutputFormat(QPrinter::PdfFormat);
    obrazy.setFullPage(true);
    obrazy.setResolution(600);
    const QString plikObrazow = katalog.filePath(QStringLiteral("obrazy.pdf"));
    obrazy.setOutputFileName(plikObrazow);
    QList<int> wszystkie;
    for (int s = 1; s <= strony.LiczbaStron(); ++s)
        wszystkie.append(s);
    zegar.restart();
    strony.Drukuj(obrazy, wszystkie);
    std::printf("as a printer's pictures: %6.2f s %8.2f MB\n", Sekundy(zegar), Megabajty(plikObrazow));
    return 0;
}

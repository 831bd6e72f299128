// The schema window's reports: the schema report printed or saved as a
// page, and the report of a branch's gaps.

#include "schema/ui/tbazaform.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "schema/raportschematu.h"
#include "schema/schemat.h"
#include "schema/ui/dialogischematu.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString RozszerzenieStrony = QStringLiteral(".html");

// The schema's file with ".html" in place of its extension. Only the file's
// own name is looked at, so a dot in a folder's name is never cut at.
QString NazwaEksportu(const QString& sciezkaSchematu)
{
    if (sciezkaSchematu.isEmpty())
        return RozszerzenieStrony;
    const QFileInfo plik(sciezkaSchematu);
    const QString nazwa = plik.fileName();
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    return QDir(plik.path()).filePath((kropka < 0 ? nazwa : nazwa.left(kropka)) + RozszerzenieStrony);
}

} // namespace

std::optional<ZakresWydruku> TBazaFORM::ZakresRaportu(bool html)
{
    return dialogi->WybierzZakresWydruku(WezelPunkty(stan.DokumentSchematu), stan.BiezacyPoziom, html);
}

QString TBazaFORM::RaportSchematu(const ZakresWydruku& zakres)
{
    PokazCzekajTekst(QStringLiteral("Przygotowanie wydruku ..."));
    const QString html = HtmlSchematu(stan, zakres.idPoziomu, zakres.struktura, UstawPostep);
    PokazCzekajTekst(QStringLiteral("Wywoływanie programu ..."));
    return html;
}

void TBazaFORM::DrukujHtml(const QString& html)
{
    glowne.Dialogi().Dialog<TWydrukFORM>().DrukujTekstHtml(html);
}

void TBazaFORM::DrukujSchemat()
{
    if (const std::optional<ZakresWydruku> zakres = ZakresRaportu(false))
        DrukujHtml(RaportSchematu(*zakres));
}

void TBazaFORM::EksportujBClick()
{
    QFileDialog* dialog = glowne.Dialogi().Pliki().ZapiszHtmlSD();
    dialog->selectFile(NazwaEksportu(stan.SciezkaPliku));
    const std::optional<ZakresWydruku> zakres = ZakresRaportu(true);
    if (!zakres)
        return;
    const QString sciezka = WybranyPlik(dialog);
    if (sciezka.isEmpty())
        return;
    if (!ZapiszTekstHtml(RaportSchematu(*zakres), sciezka))
        PokazBlad(QStringLiteral("Zapis pliku zakończył się niepowodzeniem!"));
}

void TBazaFORM::InfoBBClick()
{
    if (stan.BiezacaGalaz)
        DrukujHtml(HtmlBrakow(stan, stan.BiezacaGalaz));
}

#include "core/ui/okno/oknaplikow.h"

#include <QFileDialog>

namespace {

enum class Tryb { Otworz, Zapisz };

QFileDialog* NoweOkno(QWidget* rodzic, Tryb tryb, const QString& filtry, const QString& rozszerzenie = {},
    const QString& tytul = {})
{
    auto* okno = new QFileDialog(rodzic);
    okno->setOption(QFileDialog::DontUseNativeDialog);
    okno->setAcceptMode(tryb == Tryb::Zapisz ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    okno->setFileMode(tryb == Tryb::Zapisz ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    okno->setNameFilters(FiltryOkna(filtry));
    okno->setDefaultSuffix(rozszerzenie);
    if (!tytul.isEmpty())
        okno->setWindowTitle(tytul);
    return okno;
}

// The personal-data export names its file after the chosen filter.
void RozszerzenieZaFiltrem(QFileDialog* okno)
{
    const auto uzgodnij = [okno] {
        const bool pierwszy = okno->selectedNameFilter() == okno->nameFilters().value(0);
        okno->setDefaultSuffix(pierwszy ? QStringLiteral("osoby2") : QStringLiteral("sou"));
    };
    QObject::connect(okno, &QFileDialog::filterSelected, okno, uzgodnij);
    uzgodnij();
}

} // namespace

QStringList FiltryOkna(const QString& filtry)
{
    const QStringList czesci = filtry.split(QLatin1Char('|'));
    QStringList wynik;
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        QString opis = czesci.at(i);
        if (const qsizetype nawias = opis.lastIndexOf(QLatin1Char('('));
            nawias > 0 && opis.endsWith(QLatin1Char(')')))
            opis = opis.left(nawias).trimmed();
        const QStringList wzorce = czesci.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        wynik << opis + QStringLiteral(" (") + wzorce.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return wynik;
}

OknaPlikow::OknaPlikow(QWidget* rodzic)
{
    const QString grupy = QStringLiteral("Plik ocen (*.grupa2)|*.grupa2");
    const QString schematy = QStringLiteral("Plik schematu (*.schemat2)|*.schemat2");
    const QString sou = QStringLiteral("Plik SOU (*.sou)|*.sou");
    // A schema or group saved without the extension that opens it again could
    // not be opened: the default extension is the filter's own.
    OtworzOD = NoweOkno(rodzic, Tryb::Otworz, grupy);
    OtworzSchOD = NoweOkno(rodzic, Tryb::Otworz, schematy);
    Otworz2OD = NoweOkno(rodzic, Tryb::Otworz, schematy, {}, QStringLiteral("Wybierz schemat"));
    ZapiszSD = NoweOkno(rodzic, Tryb::Zapisz, schematy, QStringLiteral("schemat2"));
    ZapiszOSD = NoweOkno(rodzic, Tryb::Zapisz, grupy, QStringLiteral("grupa2"));
    ZapiszTxtSD = NoweOkno(
        rodzic, Tryb::Zapisz, QStringLiteral("Plik tekstowy (*.txt)|*.txt"), QStringLiteral("txt"));
    ZapiszHtmlSD
        = NoweOkno(rodzic, Tryb::Zapisz, QStringLiteral("Plik HTML (*.html)|*.html"), QStringLiteral("html"));
    ZapiszOsobySD = NoweOkno(rodzic, Tryb::Zapisz,
        QStringLiteral("Plik z danymi osób (*.osoby2)|*.osoby2|"
                       "Plik SOU - tylko dane osobowe (*.sou)|*.sou"),
        QStringLiteral("sou"));
    ZapiszOsobySD->selectNameFilter(ZapiszOsobySD->nameFilters().value(1));
    RozszerzenieZaFiltrem(ZapiszOsobySD);
    OtworzOsobyOD = NoweOkno(rodzic, Tryb::Otworz,
        QStringLiteral("Dane osobowe z pliku SOU (*.sou)|*.sou|"
                       "Dane osobowe (*.osoby;*.osoby2)|*.osoby;*.osoby2|"
                       "Dane osobowe z Pardex (*.xml)|*.xml"));
    // The import names a file that need not exist yet; its reader says so.
    OtworzOsobyOD->setFileMode(QFileDialog::AnyFile);
    OtworzSOUOD
        = NoweOkno(rodzic, Tryb::Otworz, sou, QStringLiteral("sou"), QStringLiteral("Wybierz plik SOU"));
    ZapiszSOUSD = NoweOkno(rodzic, Tryb::Zapisz, sou, QStringLiteral("sou"));
}

void OknaPlikow::UstawKatalogPoczatkowy(const QString& katalog)
{
    for (QFileDialog* okno : { OtworzOD, OtworzSchOD, ZapiszSD, Otworz2OD, ZapiszOSD, ZapiszTxtSD,
             ZapiszHtmlSD, ZapiszOsobySD, OtworzOsobyOD, OtworzSOUOD })
        okno->setDirectory(katalog);
}

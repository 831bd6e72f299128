/*
 * Makes the program's file dialogs on first request and gives the same ones afterwards, so the
 * folder and filter last used stay with each. The named accessors at the end go through Daj, which
 * fills an empty slot of okna with Utworz and applies the start folder. Utworz sets the dialogs up
 * through NoweOkno, whose filters FiltryOkna converts to Qt's form. WybranyPlik then runs a dialog
 * and gives the chosen path.
 */
#include "core/ui/okno/oknaplikow.h"

#include <QFileDialog>

namespace {

enum class Tryb { Otworz, Zapisz };

QFileDialog* NoweOkno(QWidget* rodzic, Tryb tryb, const QString& filtry, const QString& rozszerzenie = {},
    const QString& tytul = {})
{
    auto* okno = new QFileDialog(rodzic);
    // Qt wants this option set before the dialog's other properties.
    okno->setOption(QFileDialog::DontUseNativeDialog);
    okno->setAcceptMode(tryb == Tryb::Zapisz ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a new file, while opening demands one that exists.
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
    // The first filter stands for osoby2 and any other for sou. The dialog is also the
    // connection's context, so the captured pointer is not used after its deletion.
    const auto uzgodnij = [okno] {
        const bool pierwszy = okno->selectedNameFilter() == okno->nameFilters().value(0);
        okno->setDefaultSuffix(pierwszy ? QStringLiteral("osoby2") : QStringLiteral("sou"));
    };
    QObject::connect(okno, &QFileDialog::filterSelected, okno, uzgodnij);
    // The signal reports only later choices; this call sets the suffix for the filter already
    // selected.
    uzgodnij();
}

} // namespace

// Turns "description|patterns" pairs into Qt's "description (patterns)". For example "Dane osobowe
// (*.osoby;*.osoby2)|*.osoby;*.osoby2" splits into two parts, loses its bracket and becomes "Dane
// osobowe (*.osoby *.osoby2)".
QStringList FiltryOkna(const QString& filtry)
{
    const QStringList czesci = filtry.split(QLatin1Char('|'));
    QStringList wynik;
    // The bound i + 1 drops a last description without patterns, and an empty text, which splits
    // into one part, gives an empty list.
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        QString opis = czesci.at(i);
        // Only a bracket that closes the description is cut, or the patterns would appear twice. A
        // description with no bracket (-1) or one that starts with its only bracket (0) is kept
        // whole.
        if (const qsizetype nawias = opis.lastIndexOf(QLatin1Char('('));
            nawias > 0 && opis.endsWith(QLatin1Char(')')))
            opis = opis.left(nawias).trimmed();
        const QStringList wzorce = czesci.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        wynik << opis + QStringLiteral(" (") + wzorce.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return wynik;
}

QString WybranyPlik(QFileDialog* dialog)
{
    // Cancelling and accepting with nothing selected both give an empty text, so callers have one
    // case to test.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

OknaPlikow::OknaPlikow(QWidget* rodzic)
    : rodzic(rodzic)
{
}

void OknaPlikow::UstawKatalogPoczatkowy(const QString& katalog)
{
    // The folder is remembered for dialogs not yet made and applied at once to those that exist.
    // ZapiszSOU is left out here and in Daj, so the two conditions must stay alike.
    katalogPoczatkowy = katalog;
    for (int i = 0; i < LiczbaOkien; ++i)
        if (okna[i] && i != ZapiszSOU)
            okna[i]->setDirectory(katalog);
}

QFileDialog* OknaPlikow::Daj(Okno okno)
{
    // A reference to the slot, so the assignment below stores the new dialog for later calls.
    QFileDialog*& dialog = okna[okno];
    if (!dialog) {
        dialog = Utworz(okno);
        // Without a start folder the dialog keeps Qt's own choice of directory.
        if (okno != ZapiszSOU && !katalogPoczatkowy.isEmpty())
            dialog->setDirectory(katalogPoczatkowy);
    }
    return dialog;
}

QFileDialog* OknaPlikow::Utworz(Okno okno) const
{
    const QString grupy = QStringLiteral("Plik ocen (*.grupa2)|*.grupa2");
    const QString schematy = QStringLiteral("Plik schematu (*.schemat2)|*.schemat2");
    const QString sou = QStringLiteral("Plik SOU (*.sou)|*.sou");
    const QString formularze = QStringLiteral("Pliki formularzy (*.formularz)|*.formularz");
    // A schema or group saved without the extension that opens it again could
    // not be opened: the default extension is the filter's own.
    switch (okno) {
    case OtworzGrupe:
        return NoweOkno(rodzic, Tryb::Otworz, grupy);
    case OtworzSchemat:
        return NoweOkno(rodzic, Tryb::Otworz, schematy);
    // It shares the filter of OtworzSchemat but is a separate dialog, so each remembers its own
    // folder.
    case WybierzSchemat:
        return NoweOkno(rodzic, Tryb::Otworz, schematy, {}, QStringLiteral("Wybierz schemat"));
    case ZapiszSchemat:
        return NoweOkno(rodzic, Tryb::Zapisz, schematy, QStringLiteral("schemat2"));
    case ZapiszGrupe:
        return NoweOkno(rodzic, Tryb::Zapisz, grupy, QStringLiteral("grupa2"));
    case ZapiszTekst:
        return NoweOkno(
            rodzic, Tryb::Zapisz, QStringLiteral("Plik tekstowy (*.txt)|*.txt"), QStringLiteral("txt"));
    case ZapiszHtml:
        return NoweOkno(
            rodzic, Tryb::Zapisz, QStringLiteral("Plik HTML (*.html)|*.html"), QStringLiteral("html"));
    case ZapiszOsoby: {
        QFileDialog* dialog = NoweOkno(rodzic, Tryb::Zapisz,
            QStringLiteral("Plik z danymi osób (*.osoby2)|*.osoby2|"
                           "Plik SOU - tylko dane osobowe (*.sou)|*.sou"),
            QStringLiteral("sou"));
        // The second filter, SOU, is selected before RozszerzenieZaFiltrem reads the selection, so
        // the dialog starts with the suffix sou. The filter is taken from nameFilters() because it
        // must match the converted text, not the one written above.
        dialog->selectNameFilter(dialog->nameFilters().value(1));
        RozszerzenieZaFiltrem(dialog);
        return dialog;
    }
    case OtworzOsoby: {
        QFileDialog* dialog = NoweOkno(rodzic, Tryb::Otworz,
            QStringLiteral("Dane osobowe z pliku SOU (*.sou)|*.sou|"
                           "Dane osobowe (*.osoby;*.osoby2)|*.osoby;*.osoby2|"
                           "Dane osobowe z Pardex (*.xml)|*.xml"));
        // The import names a file that need not exist yet; its reader says so.
        dialog->setFileMode(QFileDialog::AnyFile);
        return dialog;
    }
    case OtworzSOU:
        return NoweOkno(rodzic, Tryb::Otworz, sou, QStringLiteral("sou"), QStringLiteral("Wybierz plik SOU"));
    case ZapiszSOU:
        return NoweOkno(rodzic, Tryb::Zapisz, sou, QStringLiteral("sou"));
    case EksportFormularzy:
        return NoweOkno(rodzic, Tryb::Zapisz, formularze, QStringLiteral("formularz"),
            QStringLiteral("Eksport formularzy"));
    case EksportSzablonu:
        return NoweOkno(rodzic, Tryb::Zapisz, QStringLiteral("Plik szablonu (*.szablon)|*.szablon"),
            QStringLiteral("szablon"), QStringLiteral("Eksport szablonu"));
    case ImportFormularzy:
        return NoweOkno(rodzic, Tryb::Otworz, formularze, QStringLiteral("formularz"),
            QStringLiteral("Import formularzy"));
    // This value is the number of slots, not a dialog, so it falls through to the null pointer.
    case LiczbaOkien:
        break;
    }
    return nullptr;
}

// The dialogs belong to their parent widget and are shared between calls: a caller must not delete
// one, and whatever it changes on one is still there at the next use.
QFileDialog* OknaPlikow::OtworzOD() { return Daj(OtworzGrupe); }
QFileDialog* OknaPlikow::OtworzSchOD() { return Daj(OtworzSchemat); }
QFileDialog* OknaPlikow::Otworz2OD() { return Daj(WybierzSchemat); }
QFileDialog* OknaPlikow::ZapiszSD() { return Daj(ZapiszSchemat); }
QFileDialog* OknaPlikow::ZapiszOSD() { return Daj(ZapiszGrupe); }
QFileDialog* OknaPlikow::ZapiszTxtSD() { return Daj(ZapiszTekst); }
QFileDialog* OknaPlikow::ZapiszHtmlSD() { return Daj(ZapiszHtml); }
QFileDialog* OknaPlikow::ZapiszOsobySD() { return Daj(ZapiszOsoby); }
QFileDialog* OknaPlikow::OtworzOsobyOD() { return Daj(OtworzOsoby); }
QFileDialog* OknaPlikow::OtworzSOUOD() { return Daj(OtworzSOU); }
QFileDialog* OknaPlikow::ZapiszSOUSD() { return Daj(ZapiszSOU); }
QFileDialog* OknaPlikow::EksportD() { return Daj(EksportFormularzy); }
QFileDialog* OknaPlikow::EksportSzablonuD() { return Daj(EksportSzablonu); }
QFileDialog* OknaPlikow::ImportD() { return Daj(ImportFormularzy); }

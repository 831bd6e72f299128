/*
 * Lets the user choose a template, from a sorted list of a folder's templates or as a file from
 * elsewhere. WybierzSzablon fills the list, runs the dialog and turns its result code into a path
 * or nothing. The list wiersze and the rows of SzablonyLV must stay in the same order, because a
 * row number is used as an index into wiersze. So each sorting is followed by PokazWiersze, which
 * builds the rows anew.
 */
#include "documents/ui/szablony/tlistaszablonowform.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TListaSzablonowFORM::TListaSzablonowFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Wybór szablonu:"));
    resize(760, 420);
    SzablonyLV = new QTreeWidget;
    SzablonyLV->setObjectName(QStringLiteral("SzablonyLV"));
    SzablonyLV->setRootIsDecorated(false);
    SzablonyLV->setSelectionBehavior(QAbstractItemView::SelectRows);
    SzablonyLV->setSelectionMode(QAbstractItemView::SingleSelection);
    SzablonyLV->setHeaderLabels(
        { QStringLiteral("Symbol"), QStringLiteral("System szkół"), QStringLiteral("Typ szkoły"),
            QStringLiteral("Kat. uczniów"), QStringLiteral("Rodzaj"), QStringLiteral("Zakres klas") });
    // The header reports sectionClicked only while its sections are clickable, and the sorting
    // hangs on that signal.
    SzablonyLV->header()->setSectionsClickable(true);
    connect(SzablonyLV, &QTreeWidget::itemSelectionChanged, this, &TListaSzablonowFORM::SzablonyLVClick);
    connect(SzablonyLV, &QTreeWidget::itemDoubleClicked, this, &TListaSzablonowFORM::SzablonyLVDblClick);
    connect(SzablonyLV->header(), &QHeaderView::sectionClicked, this,
        &TListaSzablonowFORM::SzablonyLVColumnClick);

    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
    ZmienB = new QPushButton(QStringLiteral("Wybierz plik szablonu ..."));
    connect(ZmienB, &QPushButton::clicked, this, &TListaSzablonowFORM::ZmienBClick);
    przyciski.uklad->insertWidget(0, ZmienB);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(SzablonyLV, 1);
    uklad->addLayout(przyciski.uklad);
}

// Three endings: WybranoPlik gives the file picked by hand, Accepted the template of the current
// row, and anything else an empty result. WybranoPlik must therefore differ from the dialog's own
// two codes.
std::optional<QString> TListaSzablonowFORM::WybierzSzablon(bool swiadectwa)
{
    WypelnijListeSzablonow(swiadectwa);
    wybranyPlik.clear();
    const int wynik = exec();
    if (wynik == WybranoPlik)
        return wybranyPlik;
    const int wiersz = SzablonyLV->currentIndex().row();
    // No current row gives -1; the bounds are tested before the row serves as an index.
    if (wynik != QDialog::Accepted || wiersz < 0 || wiersz >= wiersze.size())
        return std::nullopt;
    // The parts are joined without a separator, so katalog has to end with one. A symbol "abc"
    // gives the folder followed by "abc.szablon".
    return katalog + wiersze.at(wiersz).symbol + QStringLiteral(".szablon");
}

void TListaSzablonowFORM::WypelnijListeSzablonow(bool swiadectwa)
{
    PokazCzekajTekst(QStringLiteral("Wyszukiwanie plików ..."));
    wiersze.clear();
    katalog = KatalogSzablonow(swiadectwa);
    // Without the folder the list stays empty after the message, yet the dialog still opens and a
    // file can be picked by hand.
    if (QDir(katalog).exists())
        wiersze = WierszeSzablonow(katalog, UstawPostep);
    else
        PokazBlad(QStringLiteral(
            "Nie znaleziono folderu z szablonami! Utworzenie raportu wg szablonu jest niemożliwe."));
    // The order is a member, so the one chosen by a header click also holds the next time the list
    // is filled.
    SortujSzablony(wiersze, porzadek);
    PokazWiersze();
    SzablonyLV->setCurrentItem(nullptr);
    SzablonyLV->clearSelection();
    // Set directly, because clearing a selection that is already empty need not send the signal
    // that SzablonyLVClick waits for.
    OkBB->setEnabled(false);
}

void TListaSzablonowFORM::PokazWiersze()
{
    SzablonyLV->clear();
    for (const WierszSzablonu& w : wiersze) {
        // The symbol comes first and the attributes follow in their stored order, which has to
        // match the header labels.
        QStringList kolumny { w.symbol };
        for (const QString& atrybut : w.atrybuty)
            kolumny.append(atrybut);
        SzablonyLV->addTopLevelItem(new QTreeWidgetItem(kolumny));
    }
}

void TListaSzablonowFORM::SzablonyLVClick() { OkBB->setEnabled(!SzablonyLV->selectedItems().isEmpty()); }

void TListaSzablonowFORM::SzablonyLVDblClick()
{
    // Accepts under the same condition that enables the OK button.
    if (!SzablonyLV->selectedItems().isEmpty())
        accept();
}

void TListaSzablonowFORM::SzablonyLVColumnClick(int kolumna)
{
    const int wybrany = SzablonyLV->currentIndex().row();
    // The symbol is noted before sorting, since afterwards the row number stands for another
    // template. It stays empty when no row is current, and then nothing is chosen again.
    const QString symbol = wybrany >= 0 && wybrany < wiersze.size() ? wiersze.at(wybrany).symbol : QString();
    porzadek.Wybierz(kolumna);
    SortujSzablony(wiersze, porzadek);
    PokazWiersze();
    // The chosen template stays chosen wherever the order puts it.
    for (int i = 0; i < wiersze.size() && !symbol.isEmpty(); ++i)
        if (wiersze.at(i).symbol == symbol)
            SzablonyLV->setCurrentItem(SzablonyLV->topLevelItem(i));
    // Rebuilding the rows dropped the selection, so the OK button is set once more from what is
    // selected now.
    SzablonyLVClick();
}

void TListaSzablonowFORM::ZmienBClick()
{
    QFileDialog* dialog = OtworzOD();
    // Cancelling here, or naming something that is not a file, returns to the list with the dialog
    // still open.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString plik = dialog->selectedFiles().constFirst();
    if (!QFileInfo(plik).isFile())
        return;
    // The path is stored before done ends exec, as WybierzSzablon reads it right after.
    wybranyPlik = plik;
    done(WybranoPlik);
}

QFileDialog* TListaSzablonowFORM::OtworzOD()
{
    // Made at first use and then kept, with this dialog as its owner. The starting folder is set
    // only that first time, so a later opening does not go back to it.
    if (!otworzOD) {
        otworzOD = new QFileDialog(this);
        otworzOD->setObjectName(QStringLiteral("OtworzOD"));
        otworzOD->setOption(QFileDialog::DontUseNativeDialog);
        otworzOD->setAcceptMode(QFileDialog::AcceptOpen);
        otworzOD->setFileMode(QFileDialog::ExistingFile);
        otworzOD->setNameFilters(FiltryOkna(QStringLiteral("Plik szablonu (*.szablon)|*.szablon")));
        otworzOD->setDefaultSuffix(QStringLiteral("szablon"));
        otworzOD->setDirectory(Program().KatalogPoczatkowy);
    }
    return otworzOD;
}

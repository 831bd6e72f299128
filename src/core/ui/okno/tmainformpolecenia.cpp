// The main window's commands: opening by extension, forwarding to the
// active document window, the switches, help, long-text hints and the exit.

#include "core/ui/okno/tmainform.h"

#include "core/program/pomoc.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/program/ustawienia.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/oknodokumentu.h"
#include "core/ui/okno/pomoc.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/splash.h"
#include "core/ui/okno/tnowyplikform.h"
#include "core/ui/okno/twyborschematuform.h"
#include "core/ui/slowniki/tlistaslowform.h"
#include "core/ui/slowniki/tslownikmiejscowosciform.h"
#include "core/ui/wspolne/podpowiedziokna.h"
#include "core/ui/wydruk/oknoczcionki.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/podpowiedzi.h"
#include "core/wspolne/teksty.h"
#include "core/xml/prototypy.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

namespace {

const QString NiedostepneOkno = QStringLiteral("Okna tego rodzaju nie są dostępne w tej wersji programu.");
const QString BladZapisu = QStringLiteral("Błąd zapisu pliku!");

QMdiSubWindow* Podokno(OknoDokumentu* okno)
{
    return okno ? qobject_cast<QMdiSubWindow*>(okno->Widzet()->parentWidget()) : nullptr;
}

// The window whose document could not be had, or that agreed to close:
// gone from the frame at once, deleted when control is back in the loop.
// When it was the current one, the window before it comes to the front,
// filling the frame when it did: else the frame would show the others at
// their own places and sizes.
void UsunOkno(OknoDokumentu* okno)
{
    QMdiSubWindow* podokno = Podokno(okno);
    if (!podokno)
        return;
    QMdiArea* obszar = podokno->mdiArea();
    const bool biezace = obszar && obszar->currentSubWindow() == podokno;
    const bool zmaksymalizowane = podokno->isMaximized();
    podokno->hide();
    podokno->deleteLater();
    if (!biezace)
        return;
    const QList<QMdiSubWindow*> kolejnosc = obszar->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto i = kolejnosc.crbegin(); i != kolejnosc.crend(); ++i) {
        if ((*i)->isHidden())
            continue;
        obszar->setActiveSubWindow(*i);
        if (zmaksymalizowane)
            (*i)->showMaximized();
        return;
    }
}

// False when the group window is not the frame's current one.
bool WlascicielAktywny(QWidget* wlasciciel)
{
    if (!dynamic_cast<OknoGrupy*>(wlasciciel))
        return true;
    for (QWidget* w = wlasciciel; w; w = w->parentWidget())
        if (auto* podokno = qobject_cast<QMdiSubWindow*>(w))
            return podokno->mdiArea() && podokno->mdiArea()->currentSubWindow() == podokno;
    return true;
}

} // namespace

// Opening ----------------------------------------------------------------------

OknoDokumentu* TMainFORM::UtworzOkno(const QString& rozszerzenie)
{
    const FabrykaOkna fabryka = FabrykaOknaDla(rozszerzenie);
    OknoDokumentu* okno = fabryka ? fabryka(*this) : nullptr;
    if (!okno) {
        PokazInformacje(NiedostepneOkno);
        return nullptr;
    }
    QWidget* widzet = okno->Widzet();
    QMdiSubWindow* podokno = obszar->addSubWindow(widzet);
    podokno->setAttribute(Qt::WA_DeleteOnClose);
    // Without an icon of its own the frame would show the toolkit's logo.
    podokno->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    // A window that gave itself a size keeps it inside its frame.
    if (widzet->testAttribute(Qt::WA_Resized))
        podokno->resize(widzet->size() + podokno->size() - podokno->contentsRect().size());
    connect(podokno, &QObject::destroyed, this, &TMainFORM::OknoUsuniete);
    okno->SluchajPolecen([this] { OdswiezPolecenia(); });
    podokno->show();
    return okno;
}

// A file already open comes to the front in its window instead of into a
// second one, whose save would overwrite what was done in the first.
bool TMainFORM::PokazOtwarty(const QString& sciezka)
{
    for (OknoDokumentu* okno : OknaDokumentow()) {
        if (!TenSamPlik(okno->SciezkaPliku(), sciezka))
            continue;
        QMdiSubWindow* podokno = Podokno(okno);
        obszar->setActiveSubWindow(podokno);
        if (podokno->isMinimized())
            podokno->showNormal();
        DodajOstatniPlik(okno->SciezkaPliku());
        return true;
    }
    return false;
}

void TMainFORM::OtworzWNowymOknie(const QString& sciezka)
{
    if (PokazOtwarty(sciezka))
        return;
    OknoDokumentu* okno = UtworzOkno(RozszerzeniePliku(sciezka));
    if (okno && !okno->OtworzPlik(sciezka))
        UsunOkno(okno);
}

void TMainFORM::OtworzZOkna(const QString& rozszerzenie)
{
    const bool grupy = rozszerzenie == RozszerzenieGrupy;
    QFileDialog* dialog = grupy ? Dialogi().Pliki().OtworzOD() : Dialogi().Pliki().OtworzSchOD();
    dialog->selectFile(QString());
    const bool wybrany = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    const QString sciezka = wybrany ? dialog->selectedFiles().constFirst() : QString();
    if (grupy)
        Program().KatalogOdczytywany
            = wybrany ? QFileInfo(sciezka).absolutePath() + QLatin1Char('/') : QString();
    if (!wybrany)
        return;
    if (RozszerzeniePliku(sciezka) != rozszerzenie) {
        PokazBlad(QStringLiteral("Wybrano plik o niewłaściwym rozszerzeniu w nazwie."));
        return;
    }
    PokazCzekajTekst(QStringLiteral("Otwieranie pliku ..."));
    OtworzWNowymOknie(sciezka);
}

void TMainFORM::OtworzPlik() { OtworzZOkna(RozszerzenieGrupy); }

void TMainFORM::OtworzSchMIClick() { OtworzZOkna(RozszerzenieSchematu); }

void TMainFORM::OstatniPlikClick(int pozycja)
{
    const QString sciezka = Program().OstatniePliki.value(pozycja);
    if (sciezka.isEmpty())
        return;
    if (!QFileInfo(sciezka).isFile()) {
        PokazBlad(QStringLiteral("Plik nie istnieje!"));
        return;
    }
    const QString rozszerzenie = RozszerzeniePliku(sciezka);
    if (rozszerzenie != RozszerzenieSchematu && rozszerzenie != RozszerzenieGrupy)
        return;
    PokazCzekajTekst(QStringLiteral("Otwieranie pliku ..."));
    OtworzWNowymOknie(sciezka);
}

void TMainFORM::NowaBaza() { NoweOcenyOddzialuMIClick(); }

void TMainFORM::NoweOcenyOddzialuMIClick()
{
    const std::optional<QString> sciezka
        = dialogi->Dialog<TNowyPlikFORM>().WybierzSchematGrupy(Program().SchematDomyslny);
    if (!sciezka)
        return;
    auto* grupa = dynamic_cast<OknoGrupy*>(UtworzOkno(RozszerzenieGrupy));
    if (!grupa)
        return;
    Program().SchematDomyslny = *sciezka;
    if (!grupa->NowaGrupa(*sciezka))
        UsunOkno(grupa);
}

void TMainFORM::NowySchMIClick() { NowySchematClick(); }

void TMainFORM::NowySchematClick()
{
    if (auto* schemat = dynamic_cast<OknoSchematu*>(UtworzOkno(RozszerzenieSchematu)))
        schemat->UtworzNowySchemat();
}

// Forwarding to the active window ---------------------------------------------

void TMainFORM::ZapiszMIClick()
{
    if (OknoDokumentu* okno = AktywneOkno())
        okno->Zapisz();
}

void TMainFORM::ZapiszSBClick() { ZapiszMIClick(); }

void TMainFORM::ZapiszJakoMIClick()
{
    if (OknoDokumentu* okno = AktywneOkno())
        okno->ZapiszJako();
}

void TMainFORM::ZamknijMIClick()
{
    if (AktywneOkno())
        obszar->currentSubWindow()->close();
}

void TMainFORM::DrukujSBClick()
{
    if (OknoDokumentu* okno = AktywneOkno())
        okno->Drukuj();
}

void TMainFORM::HasloMIClick()
{
    if (auto* grupa = dynamic_cast<OknoGrupy*>(AktywneOkno()))
        grupa->ZabezpieczHaslem();
}

// The internet schema library ---------------------------------------------------

void TMainFORM::InternetPobierzMIClick()
{
    BibliotekaSchematow* biblioteka = Biblioteka();
    if (!biblioteka) {
        PokazInformacje(NiedostepneOkno);
        return;
    }
    const std::optional<QString> nazwa = biblioteka->PobierzSchemat(*dialogi);
    if (!nazwa)
        return;
    const QString pobrany = Program().PlikTymczasowy2;
    if (OknoSchematu* schemat = NowySchematZPliku(pobrany))
        schemat->ZapiszSchemat(*nazwa, true);
    QFile::remove(pobrany);
}

OknoSchematu* TMainFORM::NowySchematZPliku(const QString& sciezka)
{
    auto* schemat = dynamic_cast<OknoSchematu*>(UtworzOkno(RozszerzenieSchematu));
    if (schemat && !schemat->WczytajSchematJakoNowy(sciezka)) {
        UsunOkno(schemat);
        return nullptr;
    }
    return schemat;
}

void TMainFORM::InternetOpublikujMIClick()
{
    auto* schemat = dynamic_cast<OknoSchematu*>(AktywneOkno());
    BibliotekaSchematow* biblioteka = Biblioteka();
    if (schemat && biblioteka && biblioteka->ZgodaNaPublikacje(*dialogi))
        schemat->OpublikujSchemat();
}

// Settings of the program --------------------------------------------------------

void TMainFORM::CzcionkaMIClick()
{
    // A cancelled choice leaves the font, but without its style all the same.
    QFont& czcionka = Program().CzcionkaWydruku;
    czcionka = dialogi->Dialog<OknoCzcionki>().Wybierz(czcionka).value_or(BezStylu(czcionka));
}

void TMainFORM::Wybierzdomylnyschematoceniania1Click()
{
    if (const std::optional<QString> sciezka
        = dialogi->Dialog<TWyborSchematuFORM>().WybierzSchemat(Program().SchematDomyslny))
        Program().SchematDomyslny = *sciezka;
}

void TMainFORM::Kaskada1Click()
{
    if (OknaDokumentow().isEmpty())
        return;
    // A window on its way out stays hidden.
    if (QMdiSubWindow* aktywne = Podokno(AktywneOkno()))
        aktywne->showNormal();
    obszar->cascadeSubWindows();
}

void TMainFORM::Sownikmiejscowoci1Click() { dialogi->Dialog<TSlownikMiejscowosciFORM>().EdytujSlownik(); }

void TMainFORM::PoleceniaMenuMIClick()
{
    Program().PasekNarzedzi = PoleceniaMenuMI->isChecked();
    ToolBarDockPanel->setVisible(Program().PasekNarzedzi);
}

void TMainFORM::EtykietyTekstoweMIClick() { Program().EtykietyTekstowe = EtykietyTekstoweMI->isChecked(); }

void TMainFORM::HintyWyrMIClick() { Program().HintyWyrazen = HintyWyrMI->isChecked(); }

void TMainFORM::KolorujWyrazeniaMIClick()
{
    Program().KolorujWyrazenia = KolorujWyrazeniaMI->isChecked();
    DlaGrup([](OknoGrupy& grupa) { grupa.OdswiezKolorowanieWyrazen(); });
}

// Group windows ----------------------------------------------------------------------

void TMainFORM::DlaGrup(const std::function<void(OknoGrupy&)>& polecenie)
{
    for (OknoDokumentu* okno : OknaDokumentow())
        if (auto* grupa = dynamic_cast<OknoGrupy*>(okno))
            polecenie(*grupa);
}

void TMainFORM::PowiadomONowychWpisach(OknoGrupy* nadawca)
{
    DlaGrup([nadawca](OknoGrupy& grupa) { grupa.DopiszNoweWpisySlownikow(nadawca); });
}

void TMainFORM::PowiadomOZmianieImienia(OknoGrupy* nadawca, int wpis)
{
    DlaGrup([nadawca, wpis](OknoGrupy& grupa) { grupa.OdswiezImie(nadawca, wpis); });
}

void TMainFORM::PowiadomOZmianieMiejsca(OknoGrupy* nadawca, int wpis)
{
    DlaGrup([nadawca, wpis](OknoGrupy& grupa) { grupa.OdswiezMiejsce(nadawca, wpis); });
}

// Help -------------------------------------------------------------------------------

void TMainFORM::Tematypomocy1Click()
{
    OknoDokumentu* okno = AktywneOkno();
    const OknoPomocy rodzaj = dynamic_cast<OknoGrupy*>(okno) ? OknoPomocy::Grupa
        : dynamic_cast<OknoSchematu*>(okno)                  ? OknoPomocy::Schemat
                                                             : OknoPomocy::Brak;
    PokazPomoc(TematPomocy(rodzaj, okno ? okno->AktywnaZakladka() : -1));
}

void TMainFORM::Aktualizacjaprogramu1Click() { OtworzStroneInternetowa(Program().AdresAktualizacji); }

void TMainFORM::Porady1Click() { OtworzStroneInternetowa(Program().AdresPorad); }

void TMainFORM::Oprogramie1Click()
{
    const Srodowisko& s = Program();
    ShowAbout(this,
        QStringLiteral("Ocena opisowa uczniów klas I-III szkoły podstawowej, ")
            + TekstWersji(s.WersjaGlowna, s.WersjaPodrzedna, s.WersjaWydania) + QLatin1Char('.'));
}

// Long-text hints ----------------------------------------------------------------------

void TMainFORM::HintDlugiegoTekstu(
    QAbstractItemView* kontrolka, QWidget* wlasciciel, int przesuniecie, int x, int y)
{
    if (!kontrolka)
        return;
    QWidget* widok = kontrolka->viewport();
    WpisDlugiegoTekstu wpis;
    wpis.hintyWlaczone = Program().HintyWyrazen;
    wpis.x = x;
    wpis.wlascicielAktywny = WlascicielAktywny(wlasciciel);
    const QModelIndex indeks = kontrolka->indexAt(QPoint(x, y));
    const QFontMetrics miara(kontrolka->font());
    const QRect prostokat = kontrolka->visualRect(indeks);
    if (qobject_cast<QListView*>(kontrolka)) {
        wpis.jestWpis = indeks.isValid();
        wpis.przesuniecie = przesuniecie;
        wpis.miejsce = widok->width();
        wpis.punkt = widok->mapToGlobal(QPoint(przesuniecie, prostokat.top()));
    } else if (auto* siatka = qobject_cast<QTableView*>(kontrolka)) {
        // Only the branch names of column 0; the header row is no cell.
        wpis.jestWpis = indeks.isValid() && indeks.column() == 0;
        wpis.miejsce = siatka->columnWidth(0);
        wpis.punkt = widok->mapToGlobal(prostokat.topLeft() + QPoint(1, 1));
    }
    if (wpis.jestWpis) {
        wpis.tekst = indeks.data(Qt::DisplayRole).toString();
        wpis.szerokoscTekstu = miara.horizontalAdvance(wpis.tekst);
    }
    if (!wpis.hintyWlaczone) {
        widok->setToolTip(QString());
        return;
    }
    const QString hint = PodpowiedzDlugiegoTekstu(wpis);
    if (widok->toolTip() == hint)
        return;
    widok->setToolTip(hint);
    PokazPodpowiedzTeraz(widok);
}

// The exit ---------------------------------------------------------------------------

bool TMainFORM::ZamknijProgram()
{
    if (wyjscie != Wyjscie::Brak)
        return Zakonczony();
    wyjscie = Wyjscie::Trwa;
    Srodowisko& s = Program();
    // A file that could not be written is named by the message every save
    // shows; the exit goes on, as it does after a dictionary's failed save.
    if (!dialogi->Dialog<TListaSlowFORM>().ZapiszSlowa())
        PokazBlad(BladZapisu);
    if (!ZapiszUstawienia(s))
        PokazBlad(BladZapisu);
    ZapiszListyPrzyWyjsciu();
    if (!ZamknijOknaDokumentow()) {
        wyjscie = Wyjscie::Brak;
        return false;
    }
    ZwolnijPrototypGalezi();
    ZapiszSlowniki(s.KatalogUzytkownika);
    // The folder itself is emptied by the process's last step, after every
    // window that could still use it is gone.
    PokazCzekajTekst(QStringLiteral("Usuwanie plików tymczasowych ..."));
    wyjscie = Wyjscie::Zakonczone;
    close();
    emit Zakonczono();
    return true;
}

bool TMainFORM::ZamknijOknaDokumentow()
{
    // The frame's history ends with the current window, which is so asked
    // last. Every window is asked before any goes: a "Nie" discards nothing
    // while a later "Anuluj" can still cancel the exit and leave all open.
    QList<OknoDokumentu*> zgodne;
    for (QMdiSubWindow* podokno : obszar->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        OknoDokumentu* okno = OknoZ(podokno);
        if (!okno || podokno->isHidden())
            continue;
        if (!okno->ZamknijOkno())
            return false;
        zgodne.append(okno);
    }
    for (OknoDokumentu* okno : zgodne)
        UsunOkno(okno);
    return true;
}

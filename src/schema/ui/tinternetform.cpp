/*
 * Runs one visit to the online schema library: PobierzLubOpublikuj prepares the dialog for
 * download or publication, connects, lists the files, runs the dialog and lets go of the
 * connection. FTP work goes through CzekajNa or Przesylaj, which run it in the background while a
 * wait window shows. trwa marks a running transfer and blocks closing and list choices;
 * bladTransmisji marks a failed one, after which no orderly disconnect is tried. Files on their
 * way in or out pass through the program's temporary files.
 */
#include "schema/ui/tinternetform.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/tczekajform.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/xml.h"
#include "schema/bibliotekaschematow.h"
#include "schema/ui/tczekinform.h"
#include "schema/ui/tzgodaform.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString bladTransmisjiTekst = QStringLiteral("Błąd transmisji!");
const QString nazwaZajetaTekst = QStringLiteral("Plik o wybranej nazwie już istnieje na serwerze!");

QPushButton* Przycisk(QStyle::StandardPixmap ikona, const QString& podpowiedz, QWidget* rodzic)
{
    auto* przycisk = new QPushButton(rodzic->style()->standardIcon(ikona), podpowiedz, rodzic);
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}

QLineEdit* PoleDaty(QWidget* rodzic)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setReadOnly(true);
    return pole;
}

// Lets go of the dialog's connection however the opening ends.
struct ZwolnijPolaczenie {
    std::unique_ptr<PolaczenieFtp>& ftp;
    ~ZwolnijPolaczenie() { ftp.reset(); }
};

} // namespace

TInternetFORM::TInternetFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , PlikiLB(new QListWidget(this))
    , InformacjeGB(new QGroupBox(this))
    , AutorzyM(new QPlainTextEdit(this))
    , DataU(PoleDaty(this))
    , DataM(PoleDaty(this))
    , OpisM(new QPlainTextEdit(this))
    , PlikE(new QLineEdit(this))
    , DrukujBB(Przycisk(QStyle::SP_FileDialogDetailedView, QStringLiteral("Drukuj oświadczenie"), this))
    , OkBB(Przycisk(QStyle::SP_DialogOkButton, QStringLiteral("Ok"), this))
    , AnulujBB(Przycisk(QStyle::SP_DialogCancelButton, QStringLiteral("Anuluj"), this))
    , dialogi(dialogi)
    , czekIn(new TCzekInFORM(this))
{
    // this-> is needed here: the constructor's parameter has the same name as the member and is
    // not captured.
    Drukowanie = [this](const QString& tekst) { this->dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(tekst); };
    // Enter belongs to the print button. Without the two calls below, OkBB or AnulujBB would take
    // over as the default button on getting the focus.
    DrukujBB->setDefault(true);
    OkBB->setAutoDefault(false);
    AnulujBB->setAutoDefault(false);
    AutorzyM->setTabChangesFocus(true);
    OpisM->setTabChangesFocus(true);
    auto* etykietaListy = new QLabel(QStringLiteral("&Dostępne pliki:"), this);
    etykietaListy->setBuddy(PlikiLB);
    auto* lista = new QVBoxLayout;
    lista->addWidget(etykietaListy);
    lista->addWidget(PlikiLB, 1);
    auto* srodek = new QHBoxLayout;
    srodek->addLayout(lista, 1);
    srodek->addWidget(UtworzInformacje(), 1);
    auto* etykietaNazwy = new QLabel(QStringLiteral("&Nazwa pliku:"), this);
    etykietaNazwy->setBuddy(PlikE);
    auto* dol = new QHBoxLayout;
    dol->addWidget(etykietaNazwy);
    dol->addWidget(PlikE, 1);
    dol->addWidget(DrukujBB);
    dol->addWidget(OkBB);
    dol->addWidget(AnulujBB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(srodek, 1);
    uklad->addLayout(dol);
    resize(680, 440);

    // The selection is followed, not the click, so moving through the list with the arrow keys
    // loads descriptions too.
    connect(PlikiLB, &QListWidget::itemSelectionChanged, this, &TInternetFORM::PlikiLBClick);
    connect(DrukujBB, &QPushButton::clicked, this, &TInternetFORM::DrukujBBClick);
    connect(OkBB, &QPushButton::clicked, this, &TInternetFORM::OkBBClick);
    connect(AnulujBB, &QPushButton::clicked, this, &TInternetFORM::reject);
    connect(czekIn, &TCzekInFORM::Anulowano, this, &TInternetFORM::Anuluj);
}

TInternetFORM::~TInternetFORM() = default;

QWidget* TInternetFORM::UtworzInformacje()
{
    auto* uklad = new QFormLayout(InformacjeGB);
    uklad->addRow(QStringLiteral("Autorzy:"), AutorzyM);
    uklad->addRow(QStringLiteral("Utworzono:"), DataU);
    uklad->addRow(QStringLiteral("Zmodyfikowano:"), DataM);
    uklad->addRow(QStringLiteral("Opis:"), OpisM);
    return InformacjeGB;
}

// Opening -------------------------------------------------------------------------

std::optional<QString> TInternetFORM::PobierzLubOpublikuj(
    TrybBiblioteki nowyTryb, const QString& nazwa, XmlDokument* dokument)
{
    // Przygotuj dereferences the document when publishing, so there must be one.
    if (nowyTryb == TrybBiblioteki::Publikacja && !dokument)
        return std::nullopt;
    Przygotuj(nowyTryb, nazwa, dokument);
    const ZwolnijPolaczenie zwolnij { ftp };
    if (!Polacz()) {
        // What failed, so the author knows what to mend; never the account.
        const QString przyczyna = OpisBledu(ftp->OstatniBlad());
        // Dropped before the message, so that no connection is held while the user reads it; the
        // reason had to be read from it first.
        ftp.reset();
        PokazBlad(QStringLiteral("Brak dostępu do serwera!")
            + (przyczyna.isEmpty() ? QString() : QStringLiteral("\r\n") + przyczyna));
        return std::nullopt;
    }
    if (tryb == TrybBiblioteki::Pobieranie && pliki.isEmpty()) {
        Rozlacz();
        PokazInformacje(QStringLiteral("Brak plików do pobrania."));
        return std::nullopt;
    }
    const bool ok = exec() == QDialog::Accepted;
    // A failed transfer has dropped the connection already.
    if (!bladTransmisji)
        Rozlacz();
    if (!ok)
        return std::nullopt;
    // After a download the file itself is left in PlikTymczasowy2; after a publication this is the
    // name it was sent under.
    return PlikE->text();
}

void TInternetFORM::Przygotuj(TrybBiblioteki nowyTryb, const QString& nazwa, XmlDokument* dokument)
{
    tryb = nowyTryb;
    bladTransmisji = false;
    const bool pobieranie = tryb == TrybBiblioteki::Pobieranie;
    // Null while downloading; the steps that dereference it are reached only in publication mode.
    schemat = pobieranie ? nullptr : dokument;
    DrukujBB->setEnabled(!pobieranie);
    // A download can be confirmed from the start, but publishing has to pass DrukujBBClick first,
    // which enables OkBB once the name, description and authors are filled in.
    OkBB->setEnabled(pobieranie);
    AnulujBB->setEnabled(true);
    PlikE->setEnabled(!pobieranie);
    PlikiLB->setEnabled(true);
    setWindowTitle(pobieranie ? QStringLiteral("Wybór pliku do pobrania")
                              : QStringLiteral("Wybór nazwy publikowanego pliku"));
    InformacjeGB->setTitle(pobieranie ? QStringLiteral("Informacje o wskazanym pliku")
                                      : QStringLiteral("Informacje o publikowanym pliku"));
    AutorzyM->setReadOnly(pobieranie);
    OpisM->setReadOnly(pobieranie);
    const OpisBiblioteki opis = pobieranie ? OpisBiblioteki() : OpisDoPublikacji(*schemat);
    AutorzyM->setPlainText(opis.autorzy);
    DataU->setText(opis.dataU);
    DataM->setText(opis.dataM);
    OpisM->setPlainText(opis.komentarz);
    PlikE->setText(pobieranie ? QString() : nazwa);
    const KontoFtp& konto = pobieranie ? Program().KontoPobierania : Program().KontoPublikacji;
    ftp = std::make_unique<PolaczenieFtp>(Program().SerwerBiblioteki, konto);
    // The progress comes on the transfer's thread; it is shown on this one.
    ftp->UstawPostep([this](qint64 przeslane) {
        // The queued call carries the count by value and may arrive after the transfer has ended;
        // FTPWork ignores it while trwa is false.
        QMetaObject::invokeMethod(
            this, [this, przeslane] { FTPWork(przeslane); }, Qt::QueuedConnection);
    });
}

bool TInternetFORM::Polacz()
{
    bool polaczone = false;
    CzekajNa(QStringLiteral("Łączenie ..."), [this, &polaczone] { polaczone = ftp->Polacz(); });
    if (!polaczone)
        return false;
    std::optional<QByteArray> lista;
    CzekajNa(QStringLiteral("Odczyt listy plików ..."), [this, &lista] { lista = ftp->ListaNazw(); });
    // A failed listing counts as no access, just like a failed connection; pliki is replaced only
    // after both steps have worked.
    if (!lista)
        return false;
    pliki = PlikiBiblioteki(*lista, ftp->Kodowanie());
    {
        // Refilling must not raise itemSelectionChanged, which would lead to PlikiLBClick and
        // could start a transfer.
        const QSignalBlocker cisza(PlikiLB);
        PlikiLB->clear();
        PlikiLB->addItems(pliki);
    }
    return true;
}

void TInternetFORM::Rozlacz()
{
    CzekajNa(QStringLiteral("Rozłączanie ..."), [this] { ftp->Rozlacz(); });
}

// Runs the work in the background behind the shared wait window. Callers let the work write into
// their local variables and read them right after this returns, so it must not return before the
// work is done.
void TInternetFORM::CzekajNa(const QString& tekst, const std::function<void()>& praca)
{
    TCzekajFORM& czekaj = dialogi.Dialog<TCzekajFORM>();
    WykonajWTle(
        praca, [&czekaj, &tekst](const std::function<bool()>& gotowe) { czekaj.CzekajAz(tekst, gotowe); });
}

void TInternetFORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (tryb == TrybBiblioteki::Pobieranie)
        PlikiLB->setFocus();
    else
        PlikE->setFocus();
}

void TInternetFORM::reject()
{
    // Esc and closing are ignored during a transfer, when the way out is the wait box's button.
    if (!trwa)
        QDialog::reject();
}

// Transfers -----------------------------------------------------------------------

bool TInternetFORM::Przesylaj(const QString& tekst, const std::function<bool()>& praca)
{
    // The size starts at 0, which keeps the percentage hidden until the work sets a real one. The
    // list is enabled again at the end, but OkBB and AnulujBB stay disabled: the caller enables
    // them if the dialog stays open.
    trwa = true;
    oczekiwanyRozmiar = 0;
    OkBB->setEnabled(false);
    AnulujBB->setEnabled(false);
    PlikiLB->setEnabled(false);
    czekIn->PokazCzekIn(tekst);
    bool ok = false;
    WykonajWTle([&ok, &praca] { ok = praca(); });
    czekIn->UkryjCzekIn();
    trwa = false;
    PlikiLB->setEnabled(true);
    return ok;
}

void TInternetFORM::FTPWork(qint64 przeslane)
{
    // Without a known size there is no percentage: the description download sets none, so it shows
    // its text alone.
    if (trwa && oczekiwanyRozmiar > 0)
        czekIn->PostepCzekIn(ProcentPostepu(przeslane, oczekiwanyRozmiar));
}

void TInternetFORM::Anuluj()
{
    if (!trwa)
        return;
    // The transfer is broken off first, then the dialog ends. It takes done() here, because
    // reject() does nothing while trwa is set.
    ftp->Przerwij();
    done(QDialog::Rejected);
}

// The list --------------------------------------------------------------------------

void TInternetFORM::PlikiLBClick()
{
    const QList<QListWidgetItem*> wybrane = PlikiLB->selectedItems();
    if (wybrane.isEmpty() || trwa)
        return;
    // Clearing the selection raises this signal again, and the second call returns at the empty
    // check above.
    if (tryb == TrybBiblioteki::Publikacja) {
        // The list only shows which names are taken.
        PlikiLB->clearSelection();
        return;
    }
    const QString nazwa = wybrane.constFirst()->text();
    PlikE->setText(nazwa);
    const QString plik = Program().PlikTymczasowy2;
    if (!ZapewnijKatalogTymczasowy()
        || !Przesylaj(QStringLiteral("Pobieranie informacji ..."), [this, &nazwa, &plik] {
               return ftp->Pobierz(nazwa + RozszerzenieOpisu, plik, NajwiekszyPlikOpisu);
           })) {
        bladTransmisji = true;
        done(QDialog::Rejected);
        return;
    }
    XmlDokument dokument;
    bool poprzedniaWersja = false;
    // A description that cannot be read does not stop the download; OkBB is enabled below either
    // way.
    if (WczytajDokument(dokument, plik, poprzedniaWersja)) {
        if (const std::optional<OpisBiblioteki> opis = CzytajOpis(dokument)) {
            const OpisBiblioteki pokazany = OpisDoPokazania(*opis);
            AutorzyM->setPlainText(pokazany.autorzy);
            DataU->setText(pokazany.dataU);
            DataM->setText(pokazany.dataM);
            OpisM->setPlainText(pokazany.komentarz);
        }
    }
    OkBB->setEnabled(true);
    AnulujBB->setEnabled(true);
    // PlikTymczasowy2 is also where Pobierz puts the chosen schema, so the description is not left
    // in it.
    QFile::remove(plik);
}

// Publishing ------------------------------------------------------------------------

void TInternetFORM::Blad(const QString& tekst, QWidget* pole)
{
    PokazBlad(tekst);
    pole->setFocus();
}

void TInternetFORM::DrukujBBClick()
{
    if (tryb != TrybBiblioteki::Publikacja)
        return;
    // The checks run from the name to the authors, and the first that fails puts the focus on its
    // field. OkBB is enabled only once they have passed.
    if (PlikE->text().isEmpty())
        return Blad(QStringLiteral("Należy określić nazwę pliku!"), PlikE);
    if (NazwaZajeta(pliki, PlikE->text()))
        return Blad(nazwaZajetaTekst, PlikE);
    if (OpisM->toPlainText().isEmpty()) {
        PokazInformacje(QStringLiteral("Należy opisać plik!"));
        OpisM->setFocus();
        return;
    }
    if (AutorzyM->toPlainText().isEmpty()) {
        PokazInformacje(QStringLiteral("Należy podać informacje o autorach!"));
        AutorzyM->setFocus();
        return;
    }
    OkBB->setEnabled(true);
    Drukowanie(TekstOswiadczenia(
        PlikE->text(), OpisM->toPlainText(), AutorzyM->toPlainText(), Program().AdresPocztowy));
}

void TInternetFORM::OkBBClick()
{
    // Both buttons are off while the choice is carried out, so it cannot be confirmed a second
    // time meanwhile. They come back only when the dialog stays open.
    OkBB->setEnabled(false);
    AnulujBB->setEnabled(false);
    PlikE->setText(PlikE->text().trimmed());
    bool zostaje = false;
    if (PlikE->text().isEmpty()) {
        Blad(QStringLiteral("Nazwa pliku nie została wybrana!"), PlikE);
        zostaje = true;
    } else {
        // Pobierz and Opublikuj return whether the dialog has ended, not whether the transfer
        // succeeded; success is told by the result given to done().
        zostaje = tryb == TrybBiblioteki::Pobieranie ? !Pobierz() : !Opublikuj();
    }
    if (zostaje) {
        OkBB->setEnabled(true);
        AnulujBB->setEnabled(true);
    }
}

// False when the dialog stays open.
bool TInternetFORM::Pobierz()
{
    // Only a name the library listed is ever asked for.
    const QString nazwa = PlikE->text();
    if (!pliki.contains(nazwa)) {
        Blad(QStringLiteral("Nazwa pliku nie została wybrana!"), PlikiLB);
        return false;
    }
    if (!dialogi.Dialog<TZgodaFORM>().PokazWarunki(TrybZgody::Pobieranie))
        return false;
    const QString plik = Program().PlikTymczasowy2;
    const bool pobrany = ZapewnijKatalogTymczasowy()
        && Przesylaj(QStringLiteral("Pobieranie pliku ..."), [this, &nazwa, &plik] {
               // Asked for inside the background work because it goes to the server too. If the
               // size is not known, 0 keeps the percentage hidden.
               oczekiwanyRozmiar = ftp->Rozmiar(nazwa).value_or(0);
               return ftp->Pobierz(nazwa, plik);
           });
    if (!pobrany) {
        bladTransmisji = true;
        // The dialog closes before the message appears, and true tells OkBBClick to leave the
        // buttons alone.
        done(QDialog::Rejected);
        PokazInformacje(bladTransmisjiTekst);
        return true;
    }
    done(QDialog::Accepted);
    return true;
}

bool TInternetFORM::Opublikuj()
{
    const SprawdzonaNazwa sprawdzona = SprawdzNazwePliku(PlikE->text());
    // The field gets the name as the check returned it, also when it is refused, and the author
    // can go on from there.
    PlikE->setText(sprawdzona.nazwa);
    if (!sprawdzona.poprawna) {
        PlikE->setFocus();
        return false;
    }
    if (!MaRozszerzenieSchematu(PlikE->text())) {
        // A name such as "ocena" becomes "ocena.schemat2", and the dialog stays open so that the
        // author sees the full name and confirms it with OK again.
        PlikE->setText(PlikE->text() + QStringLiteral(".schemat2"));
        PlikE->setFocus();
        return false;
    }
    // Checked here as well as before printing, because the name may have been edited since.
    if (NazwaZajeta(pliki, PlikE->text())) {
        Blad(nazwaZajetaTekst, PlikE);
        return false;
    }
    const OpisBiblioteki opis { AutorzyM->toPlainText(), DataU->text(), DataM->text(), OpisM->toPlainText() };
    const XmlDokument dokumentOpisu = PrzygotujPublikacje(*schemat, opis);
    const Srodowisko& p = Program();
    // The description goes to PlikTymczasowy3 and the schema to PlikTymczasowy2, where Wyslij
    // looks for them; the first failure stops the rest.
    const bool zapisane = ZapewnijKatalogTymczasowy() && ZapiszDokument(dokumentOpisu, p.PlikTymczasowy3)
        && ZapiszDokument(*schemat, p.PlikTymczasowy2);
    const bool wyslane = zapisane && Wyslij();
    QFile::remove(p.PlikTymczasowy2);
    QFile::remove(p.PlikTymczasowy3);
    // Only a failed send sets bladTransmisji. When saving fails nothing has been sent, so
    // PobierzLubOpublikuj still closes the connection in the ordinary way.
    if (zapisane && !wyslane) {
        bladTransmisji = true;
        done(QDialog::Rejected);
        PokazInformacje(bladTransmisjiTekst);
        return true;
    }
    done(wyslane ? QDialog::Accepted : QDialog::Rejected);
    return true;
}

bool TInternetFORM::Wyslij()
{
    const QString nazwa = PlikE->text();
    const Srodowisko& p = Program();
    return Przesylaj(QStringLiteral("Wysyłanie pliku ..."), [this, &nazwa, &p] {
        // The schema goes first, and its description follows only if that worked. The expected
        // size is set anew for each file, so the percentage is worked out against the one being
        // sent.
        oczekiwanyRozmiar = QFileInfo(p.PlikTymczasowy2).size();
        if (!ftp->Wyslij(p.PlikTymczasowy2, nazwa))
            return false;
        oczekiwanyRozmiar = QFileInfo(p.PlikTymczasowy3).size();
        return ftp->Wyslij(p.PlikTymczasowy3, nazwa + RozszerzenieOpisu);
    });
}

#pragma once
// The internet schema library dialog: the list of the schemas in the
// library's FTP folder, the description of the one clicked, and the name
// of the file, for a download or a publication. It holds one connection
// for as long as it is shown, and lets go of it on every way out. Every
// transfer runs on a thread of its own under the transfer wait window, so
// the windows stay live and "Anuluj" there cancels it.

#include "core/pliki/polaczenieftp.h"

#include <QDialog>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class DialogiProgramu;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TCzekInFORM;
class XmlDokument;

enum class TrybBiblioteki {
    Publikacja = 0,
    Pobieranie = 1,
};

class TInternetFORM final : public QDialog {
public:
    TInternetFORM(DialogiProgramu& dialogi, QWidget* rodzic);
    ~TInternetFORM() override;

    // Download: the name of the schema downloaded into PlikTymczasowy2.
    // Publish: `nazwa` is the schema's file name without its folder (empty
    // for an untitled one) and `schemat` its document, whose INFO takes the
    // authors and the description once OK has passed its checks; gives the
    // name the schema was published under. Nothing when the dialog was
    // cancelled, could not reach the server or a transfer failed.
    std::optional<QString> PobierzLubOpublikuj(
        TrybBiblioteki tryb, const QString& nazwa = {}, XmlDokument* schemat = nullptr);

    // The printout of the declaration (the print window's preview unless
    // replaced).
    std::function<void(const QString& tekst)> Drukowanie;

    // The transfer wait window of this dialog.
    TCzekInFORM& CzekIn() const { return *czekIn; }

    QListWidget* PlikiLB;
    QGroupBox* InformacjeGB;
    QPlainTextEdit* AutorzyM;
    QLineEdit* DataU;
    QLineEdit* DataM;
    QPlainTextEdit* OpisM;
    QLineEdit* PlikE;
    QPushButton* DrukujBB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void reject() override; // not while a transfer runs

private:
    QWidget* UtworzInformacje();
    void Przygotuj(TrybBiblioteki tryb, const QString& nazwa, XmlDokument* schemat);
    bool Polacz();
    void Rozlacz();
    void CzekajNa(const QString& tekst, const std::function<void()>& praca);
    bool Przesylaj(const QString& tekst, const std::function<bool()>& praca);
    void FTPWork(qint64 przeslane);
    void Anuluj();
    void PlikiLBClick();
    void DrukujBBClick();
    void OkBBClick();
    bool Pobierz();
    bool Opublikuj();
    bool Wyslij();
    void Blad(const QString& tekst, QWidget* pole);

    DialogiProgramu& dialogi;
    TCzekInFORM* czekIn;
    std::unique_ptr<PolaczenieFtp> ftp;
    TrybBiblioteki tryb = TrybBiblioteki::Pobieranie;
    bool bladTransmisji = false;
    bool trwa = false; // a transfer runs
    XmlDokument* schemat = nullptr;
    QStringList pliki; // the schemas of the library
    // Of the transfer at hand; 0 when none is known. Set on the transfer's
    // thread, read on this one.
    std::atomic<qint64> oczekiwanyRozmiar = 0;
};

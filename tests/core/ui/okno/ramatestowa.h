#pragma once
// What the tests of the main window share: document windows of both kinds
// that record what the main window asks of them, a schema library, and a
// main window with factories registered for those windows.

#include "oknatestowe.h"
#include "plikitestowe.h"
#include "programtestowy.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/program/ustawienia.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/oknodokumentu.h"
#include "core/ui/okno/pomoc.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/okno/tnowyplikform.h"
#include "core/ui/okno/twyborschematuform.h"
#include "core/ui/slowniki/tlistaslowform.h"
#include "core/ui/slowniki/tslownikmiejscowosciform.h"
#include "core/ui/wspolne/podpowiedziokna.h"
#include "core/ui/wydruk/oknoczcionki.h"
#include "core/wspolne/czekaj.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <type_traits>

// What the document windows were asked, in order: "<name>:<operation>".
inline QStringList dziennik;

// A document window of either kind that records the main window's calls.
template <class Interfejs> class OknoTestowe : public QWidget, public Interfejs {
public:
    explicit OknoTestowe(const QString& nazwa)
        : nazwa(nazwa)
    {
        setWindowTitle(nazwa);
        resize(300, 200);
    }

    QWidget* Widzet() override { return this; }
    bool OtworzPlik(const QString& sciezka) override
    {
        Zapisz(QStringLiteral("OtworzPlik ") + QFileInfo(sciezka).fileName());
        if (otwiera)
            plik = sciezka;
        return otwiera;
    }
    QString SciezkaPliku() const override { return plik; }
    void Zapisz() override { Zapisz(QStringLiteral("Zapisz")); }
    void ZapiszJako() override { Zapisz(QStringLiteral("ZapiszJako")); }
    void Drukuj() override { Zapisz(QStringLiteral("Drukuj")); }
    bool ZamknijOkno() override
    {
        Zapisz(QStringLiteral("ZamknijOkno"));
        if (pytanie)
            pytanie();
        return zamyka;
    }
    int AktywnaZakladka() const override { return zakladka; }
    QList<MenuOkna> MenuDoScalenia() const override { return menu; }
    PoleceniaOkna Polecenia() const override { return polecenia; }

    void Zapisz(const QString& co) { dziennik << nazwa + QLatin1Char(':') + co; }
    // Another answer to the main window's question, which the window tells.
    void UstawPolecenia(const PoleceniaOkna& nowe)
    {
        polecenia = nowe;
        this->ZmienionoPolecenia();
    }

    QString nazwa;
    QString plik;
    bool otwiera = true;
    bool zamyka = true;
    std::function<void()> pytanie; // what happens while its close question would be open
    int zakladka = 0;
    QList<MenuOkna> menu;
    // As the program's windows of the kind answer once they hold a document.
    PoleceniaOkna polecenia { true, true, std::is_same_v<Interfejs, OknoGrupy>, false,
        std::is_same_v<Interfejs, OknoSchematu> };

protected:
    void closeEvent(QCloseEvent* zdarzenie) override
    {
        Zapisz(QStringLiteral("closeEvent"));
        if (zamyka)
            zdarzenie->accept();
        else
            zdarzenie->ignore();
    }
};

class SchematTestowy : public OknoTestowe<OknoSchematu> {
public:
    using OknoTestowe::OknoTestowe;
    using OknoTestowe::Zapisz;
    void UtworzNowySchemat() override { Zapisz(QStringLiteral("UtworzNowySchemat")); }
    bool WczytajSchematJakoNowy(const QString& sciezka) override
    {
        Zapisz(QStringLiteral("WczytajSchematJakoNowy ") + QFileInfo(sciezka).fileName()
            + (QFile::exists(sciezka) ? QString() : QStringLiteral(" (brak)")));
        return otwiera;
    }
    void ZapiszSchemat(const QString& nazwa, bool jako) override
    {
        Zapisz(QStringLiteral("ZapiszSchemat ") + nazwa + (jako ? QStringLiteral(" jako") : QString()));
    }
    void OpublikujSchemat() override { Zapisz(QStringLiteral("OpublikujSchemat")); }
};

class GrupaTestowa : public OknoTestowe<OknoGrupy> {
public:
    using OknoTestowe::OknoTestowe;
    using OknoTestowe::Zapisz;
    bool NowaGrupa(const QString& sciezka) override
    {
        Zapisz(QStringLiteral("NowaGrupa ") + QFileInfo(sciezka).fileName());
        return otwiera;
    }
    void ZabezpieczHaslem() override { Zapisz(QStringLiteral("ZabezpieczHaslem")); }
    void DopiszNoweWpisySlownikow(OknoGrupy* nadawca) override
    {
        Zapisz(QStringLiteral("DopiszNoweWpisySlownikow ") + Nazwa(nadawca));
    }
    void OdswiezImie(OknoGrupy* nadawca, int wpis) override
    {
        Zapisz(QStringLiteral("OdswiezImie %1 %2").arg(Nazwa(nadawca)).arg(wpis));
    }
    void OdswiezMiejsce(OknoGrupy* nadawca, int wpis) override
    {
        Zapisz(QStringLiteral("OdswiezMiejsce %1 %2").arg(Nazwa(nadawca)).arg(wpis));
    }
    void OdswiezKolorowanieWyrazen() override { Zapisz(QStringLiteral("OdswiezKolorowanieWyrazen")); }

    QListWidget* lista = nullptr;

private:
    static QString Nazwa(OknoGrupy* okno)
    {
        auto* grupa = dynamic_cast<GrupaTestowa*>(okno);
        return grupa ? grupa->nazwa : QStringLiteral("?");
    }
};

class BibliotekaTestowa : public BibliotekaSchematow {
public:
    std::optional<QString> PobierzSchemat(DialogiProgramu&) override
    {
        dziennik << QStringLiteral("biblioteka:PobierzSchemat");
        if (!pobiera)
            return std::nullopt;
        QFile plik(Program().PlikTymczasowy2);
        plik.open(QIODevice::WriteOnly);
        plik.write("schemat");
        return QStringLiteral("Pobrany");
    }
    bool ZgodaNaPublikacje(DialogiProgramu&) override
    {
        dziennik << QStringLiteral("biblioteka:ZgodaNaPublikacje");
        return zgoda;
    }
    bool pobiera = true;
    bool zgoda = true;
};

// The texts of a menu's items, "-" for a separator, hidden items left out.
inline QStringList Pozycje(const QMenu* menu)
{
    QStringList wynik;
    for (const QAction* a : menu->actions())
        if (a->isVisible())
            wynik << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return wynik;
}

inline QStringList PozycjeMenuBar(const QMenuBar* pasek)
{
    QStringList wynik;
    for (const QAction* a : pasek->actions())
        wynik << a->text();
    return wynik;
}

inline void Utworz(const QString& sciezka, const QByteArray& tresc = "x") { ZapiszPlik(sciezka, tresc); }

// The program of one test with the recording windows behind the main
// window's factories; made by Przygotuj (init), taken down by Sprzataj
// (cleanup).
class RamaTestowa : public ProgramTestowy {
public:
    void Przygotuj()
    {
        Srodowisko& s = Program();
        s.HintyWyrazen = s.KolorujWyrazenia = s.PasekNarzedzi = s.EtykietyTekstowe = true;
        dziennik.clear();
        czekanie.clear();
        otwarte.clear();
        schematy.clear();
        grupy.clear();
        UstawPokazCzekaj([this](const QString& tekst) { czekanie << tekst; });
        UstawOtwieraniePomocy([this](const QUrl& adres) {
            otwarte << adres;
            return true;
        });
        biblioteka = BibliotekaTestowa();
        QVERIFY(UruchomProgram({ .rozmiar = { 900, 650 }, .rejestracja = [this] { Zarejestruj(); } }));
    }

    void Sprzataj()
    {
        ZakonczProgram();
        przygotuj.clear();
        UstawKatalogPomocy(QString());
        UstawOtwieraniePomocy(nullptr);
        UstawPokazCzekaj(nullptr);
    }

    // A command of the main window's menus and tool bar, by its name.
    QAction* Polecenie(const char* nazwa) const { return Kontrolka<QAction>(okno.get(), nazwa); }

    // A new window of the file's kind, opened on a file of "Moje oceny".
    SchematTestowy* Schemat(const QString& nazwa)
    {
        okno->OtworzWNowymOknie(Program().KatalogOcen + nazwa);
        return schematy.value(schematy.size() - 1);
    }
    GrupaTestowa* Grupa(const QString& nazwa)
    {
        okno->OtworzWNowymOknie(Program().KatalogOcen + nazwa);
        return grupy.value(grupy.size() - 1);
    }

    // The main window, by the name its own tests give it.
    std::unique_ptr<TMainFORM>& okno = glowne;
    QList<SchematTestowy*> schematy; // made by the factories, in order
    QList<GrupaTestowa*> grupy;
    QList<std::function<void(OknoDokumentu&)>> przygotuj; // for the next windows, in order
    BibliotekaTestowa biblioteka;
    QStringList czekanie; // the wait texts shown
    QList<QUrl> otwarte; // the pages opened in the browser

private:
    void Zarejestruj()
    {
        ZarejestrujOkno(RozszerzenieSchematu, [this](TMainFORM&) { return NoweOkno(schematy, u'S'); });
        ZarejestrujOkno(RozszerzenieGrupy, [this](TMainFORM&) { return NoweOkno(grupy, u'G'); });
        ZarejestrujBiblioteke(&biblioteka);
    }

    // The next window of the kind, named by its letter and number.
    template <typename Okno> OknoDokumentu* NoweOkno(QList<Okno*>& okna, char16_t litera)
    {
        auto* o = new Okno(QChar(litera) + QString::number(okna.size() + 1));
        okna << o;
        if (!przygotuj.isEmpty())
            przygotuj.takeFirst()(*o);
        return o;
    }
};

#include "../../documents/klasatestowa.h"
#include "../wymianatestowa.h"
#include "komunikatytestowe.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "plikitestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "exchange/osobysou.h"
#include "exchange/ui/eksportsougrupy.h"
#include "exchange/ui/krokiraportusou.h"
#include "exchange/ui/tdaneszkolyform.h"
#include "exchange/ui/tdopasowanieosobform.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The wizard's steps as far as the pairing, which is cancelled: what the
// commands handed over is recorded, nothing is written.
struct KrokiDoPar final : KrokiRaportuSOU {
    // Borrowed from the test object, which has to outlive the steps, because the commands create
    // and drop them on their own.
    QStringList* zapis;
    explicit KrokiDoPar(QStringList* zapis)
        : zapis(zapis)
    {
    }
    // Writes one line with the kind of export, the number of rows and the pairs, such as "eksport
    // 3: 0 1 2", where each number is the pupil paired with that row.
    std::optional<QList<int>> DopasujOsoby(
        const QList<UczenPlikuSOU>& wiersze, const QList<int>& pary, bool nowyEksport) override
    {
        QStringList pozycje;
        for (const int para : pary)
            pozycje << QString::number(para);
        *zapis << u"%1 %2: %3"_s.arg(nowyEksport ? u"eksport"_s : u"uzupełnienie"_s)
                      .arg(wiersze.size())
                      .arg(pozycje.join(u' '));
        // An empty optional means the user cancelled the pairing, which ends the export here.
        return std::nullopt;
    }
    // These steps come after the pairing. They answer with a refusal or an empty optional, so an
    // export that got this far would still not be carried through.
    bool PrzyporzadkujZajecia(bool, const QList<PoleOpisowe>&, QList<ZajeciaSOU>&) override { return false; }
    std::optional<DaneSzkoly> EdytujDaneSzkoly(const DaneSzkoly&) override { return {}; }
    std::optional<WyborSzkoly> WybierzSzkole(const TXMLDANE&, const WyborSzkoly&) override { return {}; }
};

const QByteArray PlikDwochUczniow
    = u"<?xml version=\"1.0\"?><DANE><ZRODLO_DANYCH ktg='x' data='2026-01-01' czas='' wersja_xsd='1.00'/>"
      "<UCZEN nazwisko='Nowak' nazwisko_rodowe='' imie='Ala' imie2='' plec='żeńska' data_ur='2002-02-03' "
      "msc_ur='' msc_ur_m='' woj_ur='' kraj_ur='' pesel='' id_osw='' ob_polskie='tak' ob_ue='tak'/>"
      "<UCZEN nazwisko='Kowalski' nazwisko_rodowe='' imie='Jan' imie2='' plec='męska' "
      "data_ur='2001-05-07' msc_ur='' msc_ur_m='' woj_ur='' kraj_ur='' pesel='' id_osw='' "
      "ob_polskie='tak' ob_ue='tak'/></DANE>"_s.toUtf8();

} // namespace

class TestEksportSOUGrupy : public QObject {
    Q_OBJECT

    QTemporaryDir katalog;
    std::unique_ptr<DialogiProgramu> dialogi;
    std::unique_ptr<KlasaTestowa> klasa;
    // Filled by KrokiDoPar through its pointer and emptied before each test.
    QStringList zapis;

    // The open report is a document of that type with the fields of the
    // export.
    void OtworzDokument(const QString& typ)
    {
        TStanGrupy& stan = klasa->stan;
        XmlWezel oce = stan.WezelOCENY.Dziecko(0);
        XmlWezel rap = oce.NoweDziecko(u"RAP"_s);
        rap.UstawAtrybut(u"ID"_s, u"r1"_s);
        rap.UstawAtrybut(u"TYP"_s, typ);
        // These three values have to name the same report: its own ID, the ID of the OCE element
        // that holds it, and its position there.
        stan.IdRaportu = u"r1"_s;
        stan.IdOcenyRaportu = oce.Atrybut(u"ID"_s);
        stan.IndeksRaportu = rap.Pozycja();
        // No birthplace, so no locatives are asked for.
        for (XmlWezel osoba : stan.WezelOSOBY.Dzieci())
            osoba.UsunAtrybut(u"MU"_s);
        // Gives each of the three pupils a value in field 90: a, b and c.
        stan.DokumentSwiadectwa = DokumentPol({ 90 }, { { u"a"_s }, { u"b"_s }, { u"c"_s } });
    }

    std::unique_ptr<EksportSOURaportu> Polecenia() { return UtworzEksportSOURaportu(klasa->stan, *dialogi); }

    // The file dialog answered with the path.
    void Wybierz(QFileDialog* dialog, const QString& sciezka)
    {
        // Has to be called before the command that opens the dialog. The lambda copies the pointer
        // and the path, since it runs after this method has returned.
        Dialogi().Dodaj(dialog, [=] {
            dialog->selectFile(sciezka);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

private Q_SLOTS:
    // The provider captures this object, so cleanupTestCase has to withdraw it before the object
    // goes. It is also called from bezKrokowBezPolecen to restore the registration.
    void initTestCase()
    {
        ZarejestrujEksportSOU();
        DostawcaKrokowRaportuSOU::Zarejestruj(
            [this](TStanGrupy&, DialogiProgramu&) { return std::make_unique<KrokiDoPar>(&zapis); });
    }
    void cleanupTestCase()
    {
        DostawcaKrokowRaportuSOU::Zarejestruj({});
        ZarejestrujEksportSOURaportu({});
    }
    void init()
    {
        dialogi = std::make_unique<DialogiProgramu>(nullptr);
        klasa = std::make_unique<KlasaTestowa>();
        zapis.clear();
    }
    void cleanup() { Dialogi().Zakoncz(); }

    // Without the wizard's dialogs there are no commands.
    void bezKrokowBezPolecen()
    {
        DostawcaKrokowRaportuSOU::Zarejestruj({});
        QVERIFY(!Polecenia());
        // Puts the provider back, as the tests that follow would otherwise get no commands to
        // call.
        initTestCase();
        QVERIFY(Polecenia());
    }

    // A sheet is refused before any file is asked for.
    void arkuszNieUzupelnia()
    {
        // The type starting with 5 is a sheet. The other tests use one starting with 4, a
        // certificate, which is accepted.
        OtworzDokument(u"5|a|"_s);
        KomunikatyTestowe komunikaty;
        Polecenia()->UzupelnijPlikSOU();
        QCOMPARE(komunikaty.WezBledy().size(), 1);
        // An empty record shows that the refusal came before the pairing step.
        QVERIFY(zapis.isEmpty());
    }

    // The chosen file is validated and read; its rows come to the pairing
    // unpaired.
    void uzupelnienieWybranegoPliku()
    {
        OtworzDokument(u"4|s|"_s);
        const QString sciezka = katalog.filePath(u"plik.sou"_s);
        QVERIFY(ZapiszPlik(sciezka, PlikDwochUczniow));
        Wybierz(dialogi->Pliki().OtworzSOUOD(), sciezka);
        Polecenia()->UzupelnijPlikSOU();
        // Both rows carry -1, which means no pupil has been chosen for them yet.
        QCOMPARE(zapis, QStringList { u"uzupełnienie 2: -1 -1"_s });
        // The pairing was cancelled, so the chosen file has to stay the same byte for byte.
        QCOMPARE(CzytajPlik(sciezka), PlikDwochUczniow);
    }

    // The new file's pupils come paired with those they were made from;
    // cancelled, nothing is written.
    void eksportDoNowegoPliku()
    {
        OtworzDokument(u"4|s|"_s);
        const QString sciezka = katalog.filePath(u"nowy.sou"_s);
        Wybierz(dialogi->Pliki().ZapiszSOUSD(), sciezka);
        // Passes the IDs of all pupils in the group, so the new file has three rows and row 0
        // belongs to pupil 0.
        Polecenia()->EksportujDoPlikuSOU(IdDzieci(klasa->stan.WezelOSOBY));
        QCOMPARE(zapis, QStringList { u"eksport 3: 0 1 2"_s });
        QVERIFY(!QFile::exists(sciezka));
    }

    // The export through the program's own dialogs: the school's dialog
    // starts from what the certificate holds of the school, the teacher
    // types the rest, and the new file takes it.
    void szkolaZeSwiadectwa()
    {
        OtworzDokument(u"4|s|"_s);
        TStanGrupy& stan = klasa->stan;
        // Replaces the document set by OtworzDokument. The dialog takes its name, number and
        // school year from fields 20, 21 and 24, the same for all three pupils.
        stan.DokumentSwiadectwa = DokumentPol({ 20, 21, 24, 90 },
            QList<QStringList>(3, { u"Szkoła Podstawowa w Lesie"_s, u"3"_s, u"2025/2026"_s, u"opis"_s }));
        GdyPokaze<TDaneSzkolyFORM>([](TDaneSzkolyFORM* d) {
            QCOMPARE(d->NazwaE->text(), u"Szkoła Podstawowa w Lesie"_s);
            QCOMPARE(d->NumerE->text(), u"3"_s);
            // The year 2025/2026 is split: the first part can be edited and the second is shown in
            // the label next to it.
            QCOMPARE(d->RokSzkOE->text(), u"2025"_s);
            QCOMPARE(d->RokSzkOL->text(), u"/ 2026"_s);
            QTest::keyClicks(d->SkrotE, u"SPwL"_s);
            QTest::keyClicks(d->TypCB->lineEdit(), u"podstawowa"_s);
            QTest::keyClicks(d->UprawnieniaCB->lineEdit(), u"publiczna"_s);
            // keyClicks sends Latin-1 characters, and the letter ś is not one of them, so this
            // value is entered another way.
            WpiszZnaki(d->KtgUczniowCB->lineEdit(), u"dorośli"_s);
            QTest::keyClicks(d->OddzialE, u"a"_s);
            // Home moves the cursor to the start, so the eight digits fill the date from its first
            // place.
            QTest::keyClick(d->DataRadyE, Qt::Key_Home);
            QTest::keyClicks(d->DataRadyE, u"20260619"_s);
            d->OkBB->click();
        });
        // The real steps are passed straight to the export function, bypassing the recording
        // provider registered for the other tests.
        KrokiRaportuSOUDialogami kroki(stan, *dialogi);
        // A fixed day keeps the result independent of the clock.
        const QDate dzis(2026, 6, 20);
        const EksportSOU eksport { stan, WartosciDokumentuGrupy(stan), IdDzieci(stan.WezelOSOBY),
            QDateTime(dzis, QTime(9, 0)), {} };
        const QString sciezka = katalog.filePath(u"szkola.sou"_s);
        KomunikatyTestowe komunikaty;
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        QCOMPARE(EksportujRaportDoSOU(
                     eksport, sciezka, RaportDoSOU { stan.DokumentSwiadectwa, stan.WezelOSOBY, dzis }, kroki),
            WynikRaportuSOU::Zapisany);
        QCOMPARE(komunikaty.WezPytania().size(), 1);
        QCOMPARE(komunikaty.WezInformacje(), QStringList { u"Operacja zakończona."_s });
        QCOMPARE(komunikaty.WezBledy(), QStringList());
        const DokumentSOU plik = WczytajDANE(sciezka);
        // This accessor would create a missing school with empty values, so only the comparisons
        // below prove that the export wrote one.
        const TXMLSZKOLA szkola = plik.Korzen().PobierzUCZEN().Element(0).PobierzSZKOLA();
        QCOMPARE(szkola.PobierzNazwa(), u"Szkoła Podstawowa w Lesie"_s);
        QCOMPARE(szkola.PobierzNumer(), u"3"_s);
        QCOMPARE(szkola.PobierzKtg_uczniow(), u"dorośli"_s);
        // Only the first year of 2025/2026 goes into the file.
        QCOMPARE(szkola.PobierzMIEJSCE().PobierzRok_szk_o(), u"2025"_s);
    }

    // A new file's pupils keep the pairs they were made with, and no
    // dialog is shown; a completed file's rows go to the pairing dialog.
    void parowanieDialogiem()
    {
        KrokiRaportuSOUDialogami kroki(klasa->stan, *dialogi);
        const QList<UczenPlikuSOU> wiersze { { { u"Nowak"_s, u"Ala"_s, {}, u"1999-01-01"_s }, 0 },
            { { u"Kowalski"_s, u"Jan"_s, {}, {} }, 1 } };
        // The pairs are crossed on purpose, so getting 1, 0 back shows that they were passed
        // through and not worked out again from the row order.
        QCOMPARE(kroki.DopasujOsoby(wiersze, { 1, 0 }, true), (QList<int> { 1, 0 }));
        // Starts at zero, so the last check fails if the dialog never appeared.
        int wierszy = 0;
        GdyPokaze<TDopasowanieOsobFORM>([&wierszy](TDopasowanieOsobFORM* d) {
            wierszy = d->OsobySG->rowCount();
            d->AnulujB->click();
        });
        KomunikatyTestowe komunikaty;
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        // Cancelling asks for confirmation first. The prepared yes lets it through, and the result
        // is an empty optional, not a list of -1.
        QCOMPARE(kroki.DopasujOsoby(wiersze, { -1, -1 }, false), std::nullopt);
        QCOMPARE(komunikaty.WezPytania(), QStringList { u"Czy na pewno przerwać operację?"_s });
        QCOMPARE(wierszy, 2);
    }
};

TERVINA_TEST_MAIN_OKIEN(TestEksportSOUGrupy)
#include "tst_eksportsougrupy.moc"

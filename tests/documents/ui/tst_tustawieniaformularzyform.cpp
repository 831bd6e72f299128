#include "oknatestowe.h"

#include "../szablonprojektanta.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wydruk/twydrukform.h"
#include "documents/ui/tustawieniaformularzyform.h"
#include "group/stangrupy.h"
#include "stronaprojektantatestowa.h"
#include "wydrukitestowe.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

class TestTUstawieniaFormularzyFORM : public QObject {
    Q_OBJECT

    DialogiProgramu dialogi { nullptr };
    std::unique_ptr<TUstawieniaFormularzyFORM> okno;
    TStanGrupy grupa;

    template <class T> T* Kontrolka(const QString& nazwa) const { return okno->findChild<T*>(nazwa); }

    XmlWezel PierwszePole(const TStanGrupy& g, int strona = 0) const
    {
        return PolaDanych(Wezly(g.DokumentSwiadectwa).Strony.Dziecko(strona)).Dziecko(0);
    }

    // Opens the designer for the group, does the step while it is shown and
    // leaves it as the step left it (closed by the kit when still open).
    void Projektuj(TStanGrupy& g, std::function<void()> krok)
    {
        ZDialogiem(*okno, std::move(krok), [&] { okno->PokazProjektantSzablonu(g); });
    }

    void Zamknij() { Kontrolka<QPushButton>(u"Ok2BB"_s)->click(); }

    // The first field of the page shown, one millimetre to the right.
    void PrzesunPierwszePole()
    {
        KlikPola(okno->Widok(), u"itemv1"_s);
        KlawiszPola(okno->Widok(), u"itemv1"_s, 39);
    }

private slots:
    void init()
    {
        okno = std::make_unique<TUstawieniaFormularzyFORM>(dialogi, nullptr);
        grupa.DokumentSwiadectwa = SzablonTestowy();
        grupa.Zmieniony = false;
    }

    // Whatever a test did, every field keeps one child per layout.
    void cleanup()
    {
        okno.reset();
        QCOMPARE(NiezgodnoscUkladow(grupa.DokumentSwiadectwa), QString());
    }

    // Only the template's pages can be chosen, page 1 of the first layout
    // comes first, and each layout has its caption.
    void otwarcie()
    {
        Projektuj(grupa, [&] {
            QCOMPARE(okno->PokazanyUklad(), 0);
            QCOMPARE(okno->PokazanaStrona(), 0);
            const QList<bool> dostepne { true, true, false, false };
            for (int i = 0; i < 4; ++i)
                QCOMPARE(Kontrolka<QAbstractButton>(u"Str%1"_s.arg(i + 1))->isEnabled(), dostepne[i]);
            QVERIFY(Kontrolka<QAbstractButton>(u"Str1"_s)->isChecked());
            auto* lista = Kontrolka<QListWidget>(u"DrukiLB"_s);
            QCOMPARE(lista->count(), 3);
            QCOMPARE(lista->item(2)->text(), u"X, B"_s);
            QCOMPARE(lista->currentRow(), 0);
            Zamknij();
        });
    }

    // Twice opened and closed untouched: neither the document nor its
    // modified flag change.
    void nieruszonyNicNieZmienia()
    {
        const QByteArray przed = grupa.DokumentSwiadectwa.Xml();
        for (int i = 0; i < 2; ++i)
            Projektuj(grupa, [&] { Zamknij(); });
        QCOMPARE(grupa.DokumentSwiadectwa.Xml(), przed);
        QVERIFY(!grupa.Zmieniony);
    }

    // "Zamknij" and the window's close icon both take the page back.
    void zamkniecieZapisujeStrone_data()
    {
        QTest::addColumn<bool>("ikona");
        QTest::newRow("Zamknij") << false;
        QTest::newRow("ikona zamknięcia") << true;
    }
    void zamkniecieZapisujeStrone()
    {
        QFETCH(bool, ikona);
        Projektuj(grupa, [&] {
            PrzesunPierwszePole();
            if (ikona)
                okno->close();
            else
                Zamknij();
        });
        QCOMPARE(PierwszePole(grupa).Dziecko(0).Atrybut(u"l"_s), u"31"_s);
        QVERIFY(grupa.Zmieniony);
    }

    // Another page or layout takes the page shown back first; the pressed
    // page button stays when the layout changes.
    void przejsciaZapisujaPoprzedniaStrone()
    {
        Projektuj(grupa, [&] {
            PrzesunPierwszePole();
            Kontrolka<QAbstractButton>(u"Str2"_s)->click();
            QCOMPARE(okno->PokazanaStrona(), 1);
            QCOMPARE(PierwszePole(grupa).Dziecko(0).Atrybut(u"l"_s), u"31"_s);
            PrzesunPierwszePole();
            auto* lista = Kontrolka<QListWidget>(u"DrukiLB"_s);
            lista->setCurrentRow(2);
            QCOMPARE(okno->PokazanyUklad(), 2);
            QCOMPARE(okno->PokazanaStrona(), 1);
            QCOMPARE(PierwszePole(grupa, 1).Dziecko(0).Atrybut(u"l"_s), u"41"_s);
            QCOMPARE(PierwszePole(grupa, 1).Dziecko(2).Atrybut(u"l"_s), u"40"_s);
            Zamknij();
        });
    }

    // The page left from the last opening belongs to another document:
    // nothing of it goes into the next one.
    void drugieOtwarcieDlaInnejGrupy()
    {
        Projektuj(grupa, [&] {
            PrzesunPierwszePole();
            PrzesunPierwszePole();
            Zamknij();
        });
        TStanGrupy inna;
        inna.DokumentSwiadectwa = SzablonTestowy();
        const QByteArray przed = inna.DokumentSwiadectwa.Xml();
        Projektuj(inna, [&] { Zamknij(); });
        QCOMPARE(inna.DokumentSwiadectwa.Xml(), przed);
        QVERIFY(!inna.Zmieniony);
    }

    // The help panel is loaded at the first opening only.
    void pomocRazNaUruchomienie()
    {
        auto* pomoc = Kontrolka<QTextBrowser>(u"HelpWB"_s);
        QVERIFY(pomoc->toPlainText().isEmpty());
        Projektuj(grupa, [&] { Zamknij(); });
        QVERIFY(pomoc->toPlainText().contains(u"Zaznaczanie pól:"_s));
        QVERIFY(pomoc->toPlainText().contains(u"do obu stron - Ctrl + J"_s));
        pomoc->setPlainText(u"przeczytana"_s);
        Projektuj(grupa, [&] { Zamknij(); });
        QCOMPARE(pomoc->toPlainText(), u"przeczytana"_s);
    }

    // The scroll position of the page shown carries over to the next.
    void przewiniecieZostaje()
    {
        Projektuj(grupa, [&] {
            okno->Widok().Wykonaj(u"window.scrollTo(0, 300)"_s);
            QTRY_COMPARE(okno->Widok().Przewiniecie().y(), 300);
            auto* lista = Kontrolka<QListWidget>(u"DrukiLB"_s);
            lista->setCurrentRow(1);
            QCOMPARE(okno->PokazanyUklad(), 1);
            QTRY_COMPARE(okno->Widok().Przewiniecie().y(), 300);
            Zamknij();
        });
    }

    // "Drukuj" takes the page back first and previews the page shown, its
    // data fields' room filled with dashes.
    void drukowanieStrony()
    {
        QString strona;
        Projektuj(grupa, [&] {
            PrzesunPierwszePole();
            strona = StronaWydruku(
                dialogi.Dialog<TWydrukFORM>(), [&] { Kontrolka<QPushButton>(u"DrukujB"_s)->click(); });
            QCOMPARE(PierwszePole(grupa).Dziecko(0).Atrybut(u"l"_s), u"31"_s);
            Zamknij();
        });
        QVERIFY(strona.contains(u"left:31mm;"_s));
        QVERIFY(strona.contains(u"Ocena <i>opisowa</i>---"_s));
        QVERIFY(strona.contains(u">Imiona i nazwisko</div>"_s));
    }

    // A page that cannot be loaded is said, nothing is written back, the
    // designer closes without its modal loop, and the run goes on.
    void bladStronyZamykaProjektant()
    {
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        QVERIFY(QDir(katalog.path()).mkdir(u"prawdziwy"_s));
        QVERIFY(QFile::link(katalog.filePath(u"prawdziwy"_s), katalog.filePath(u"dowiazanie"_s)));
        const QString poprzedni = Program().KatalogTymczasowy;
        Program().KatalogTymczasowy = katalog.filePath(u"dowiazanie/"_s);
        const QByteArray przed = grupa.DokumentSwiadectwa.Xml();
        KomunikatyTestowe komunikaty;
        okno->PokazProjektantSzablonu(grupa);
        Program().KatalogTymczasowy = poprzedni;
        QCOMPARE(komunikaty.bledy, QStringList { u"Błąd wewnętrzny (281)."_s });
        QVERIFY(!okno->isVisible());
        QCOMPARE(okno->PokazanyUklad(), -1);
        QCOMPARE(grupa.DokumentSwiadectwa.Xml(), przed);
        QVERIFY(!grupa.Zmieniony);
    }
};

TERVINA_TEST_MAIN_OKIEN(TestTUstawieniaFormularzyFORM)
#include "tst_tustawieniaformularzyform.moc"

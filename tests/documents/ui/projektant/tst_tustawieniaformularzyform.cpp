#include "oknatestowe.h"

#include "../../projektant/szablonprojektanta.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wydruk/twydrukform.h"
#include "documents/ui/projektant/tustawieniaformularzyform.h"
#include "documents/ui/projektant/twlasciwosciform.h"
#include "group/stangrupy.h"
#include "stronaprojektantatestowa.h"
#include "wydrukitestowe.h"

#include "core/pliki/kontenery.h"
#include "documents/projektant/projektantpolecenia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPdfDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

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

    // The test template with a printing house "Druk" of both complete
    // layouts (ids 11 and 12, list positions 2 and 3) in place of X.
    void ZDrukarnia()
    {
        UsunDrukarnie(grupa.DokumentSwiadectwa, 2);
        DodajDrukarnie(grupa.DokumentSwiadectwa, u"Druk"_s);
    }

    QStringList Identyfikatory() const
    {
        QStringList ids;
        for (const XmlWezel& layl : Wezly(grupa.DokumentSwiadectwa).Uklady.Dzieci())
            ids << layl.Atrybut(u"id"_s);
        return ids;
    }

    static void WpiszNazwe(const QString& nazwa)
    {
        GdyPokaze<QDialog>([nazwa](QDialog* d) {
            QCOMPARE(d->windowTitle(), u"Nazwa drukarni"_s);
            d->findChild<QLineEdit*>(u"TekstE"_s)->setText(nazwa);
            d->findChild<QPushButton*>(u"OkBB"_s)->click();
        });
    }

    static void WybierzPlik(const QString& sciezka, QString* proponowany = nullptr)
    {
        GdyPokaze<QFileDialog>([sciezka, proponowany](QFileDialog* d) {
            if (proponowany)
                *proponowany = QFileInfo(d->selectedFiles().value(0)).fileName();
            d->selectFile(sciezka);
            QMetaObject::invokeMethod(d, "accept");
        });
    }

    // The list's menu at the entry of the row (below the last one for -1):
    // whether its two commands are enabled, and the one named chosen.
    QList<bool> MenuListy(int wiersz, const QString& polecenie = {})
    {
        auto* lista = Kontrolka<QListWidget>(u"DrukiLB"_s);
        const QPoint miejsce = wiersz < 0 ? QPoint(5, lista->viewport()->height() - 2)
                                          : lista->visualItemRect(lista->item(wiersz)).center();
        QList<bool> dostepne;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* a : menu->actions()) {
                dostepne << a->isEnabled();
                if (a->text() == polecenie)
                    a->trigger();
            }
            menu->close();
        });
        // Through the window, as the system delivers a press: the press,
        // then the menu it brings.
        QWindow* okno = lista->window()->windowHandle();
        const QPoint wOknie = lista->viewport()->mapTo(lista->window(), miejsce);
        QTest::mousePress(okno, Qt::RightButton, {}, wOknie);
        QTest::mouseRelease(okno, Qt::RightButton, {}, wOknie);
        return dostepne;
    }

    // The first field of the page shown, one millimetre to the right.
    void PrzesunPierwszePole()
    {
        KlikPola(okno->Widok(), u"itemv1"_s);
        KlawiszPola(okno->Widok(), u"itemv1"_s, 39);
    }

    // Where the block lies in the view, in the view's pixels.
    QRect PoleBloku(const QString& id)
    {
        const QString skrypt
            = u"JSON.stringify((() => { const r = document.getElementById('%1')"
              ".getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })())"_s.arg(id);
        const QJsonArray r
            = QJsonDocument::fromJson(okno->Widok().Wykonaj(skrypt).toString().toUtf8()).array();
        if (r.size() != 4)
            return {};
        return QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()).toRect();
    }

    void OtworzMenuStrony() { emit okno->Widok().MenuKontekstowe(); }

    // Selects the blocks on the page shown, the first with a plain click,
    // and opens their properties with the page's menu.
    void WlasciwosciPol(const QStringList& bloki, std::function<void(TWlasciwosciFORM*)> krok)
    {
        for (qsizetype i = 0; i < bloki.size(); ++i)
            KlikPola(okno->Widok(), bloki[i], i == 0 ? u"{}"_s : u"{ shiftKey: true }"_s);
        GdyPokaze<TWlasciwosciFORM>(std::move(krok));
        OtworzMenuStrony();
    }

    // A single field's font is determined, and one must be chosen from
    // those installed here, whichever the template names.
    static void WybierzCzcionke(TWlasciwosciFORM* d)
    {
        d->findChild<QListWidget*>(u"CzcionkiLB"_s)->setCurrentRow(0);
    }

    XmlWezel Layf(int pole, int uklad) const
    {
        return PolaDanych(Wezly(grupa.DokumentSwiadectwa).Strony.Dziecko(0)).Dziecko(pole).Dziecko(uklad);
    }

private slots:
    void init()
    {
        okno = std::make_unique<TUstawieniaFormularzyFORM>(dialogi, nullptr);
        grupa.DokumentSwiadectwa = SzablonTestowy();
        grupa.OznaczZapisany();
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
        QVERIFY(!grupa.Zmieniony());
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
        QVERIFY(grupa.Zmieniony());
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
        QVERIFY(!inna.Zmieniony());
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

    // A field moved past the sheet's right edge is cut there, and the page
    // prints at the template's millimetres, at full size: its frame stands
    // where the template puts it.
    void wydrukWMilimetrach()
    {
        for (int uklad = 0; uklad < 3; ++uklad)
            Layf(3, uklad).UstawAtrybut(u"l"_s, u"195"_s); // "Dopisek", 20 mm wide
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(u"strona.pdf"_s);
        Projektuj(grupa, [&] {
            WydrukDoPdf(
                dialogi.Dialog<TWydrukFORM>(), [&] { Kontrolka<QPushButton>(u"DrukujB"_s)->click(); }, plik);
            Zamknij();
        });
        QPdfDocument pdf;
        QCOMPARE(pdf.load(plik), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 1);
        constexpr double PikseliNaMm = 300 / 25.4;
        const QStringList odchylenia
            = OdchyleniaRamki(ObrazStrony(pdf, 0, PikseliNaMm), PikseliNaMm, QRectF(10, 12.5, 190, 270), 0.3);
        QVERIFY2(odchylenia.isEmpty(), qPrintable(odchylenia.join(u", "_s)));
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
        QCOMPARE(komunikaty.WezBledy(), QStringList { u"Błąd wewnętrzny (281)."_s });
        QVERIFY(!okno->isVisible());
        QCOMPARE(okno->PokazanyUklad(), -1);
        QCOMPARE(grupa.DokumentSwiadectwa.Xml(), przed);
        QVERIFY(!grupa.Zmieniony());
    }

    // A new printing house stands after the others, gets the next number,
    // and its last layout is shown at the page pressed.
    void nowaDrukarnia_data()
    {
        QTest::addColumn<bool>("potwierdzona");
        QTest::newRow("Ok") << true;
        QTest::newRow("Anuluj") << false;
    }
    void nowaDrukarnia()
    {
        QFETCH(bool, potwierdzona);
        Projektuj(grupa, [&] {
            Kontrolka<QAbstractButton>(u"Str2"_s)->click();
            if (potwierdzona)
                WpiszNazwe(u"  Druk "_s);
            else
                GdyPokaze<QDialog>([](QDialog* d) { d->reject(); });
            Kontrolka<QPushButton>(u"AdvGlowButton3"_s)->click();
            Zamknij();
        });
        auto* lista = Kontrolka<QListWidget>(u"DrukiLB"_s);
        QCOMPARE(grupa.Zmieniony(), potwierdzona);
        if (!potwierdzona) {
            QCOMPARE(lista->count(), 3);
            return;
        }
        QCOMPARE(Identyfikatory(), (QStringList { u"1"_s, u"2"_s, u"12"_s, u"21"_s, u"22"_s }));
        QCOMPARE(lista->item(4)->text(), u"Druk, B"_s);
        QCOMPARE(lista->currentRow(), 4);
        QCOMPARE(okno->PokazanyUklad(), 4);
        QCOMPARE(okno->PokazanaStrona(), 1);
    }

    // Rename and delete are offered for printing houses only.
    void menuListy_data()
    {
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<bool>("dostepne");
        QTest::newRow("kompletny") << 1 << false;
        QTest::newRow("drukarnia") << 3 << true;
        QTest::newRow("pod listą") << -1 << false;
    }
    void menuListy()
    {
        QFETCH(int, wiersz);
        QFETCH(bool, dostepne);
        ZDrukarnia();
        Projektuj(grupa, [&] {
            QCOMPARE(MenuListy(wiersz), (QList<bool> { dostepne, dostepne }));
            QCOMPARE(Kontrolka<QListWidget>(u"DrukiLB"_s)->currentRow(), wiersz);
            Zamknij();
        });
    }

    // A right press on another entry chooses it for the menu and builds
    // no page: the page shown stays, nothing of it is written back until
    // it is left.
    void prawyPrzyciskNaLiscieNieBudujeStrony()
    {
        Projektuj(grupa, [&] {
            PrzesunPierwszePole();
            MenuListy(2);
            QCOMPARE(Kontrolka<QListWidget>(u"DrukiLB"_s)->currentRow(), 2);
            QCOMPARE(okno->PokazanyUklad(), 0);
            QCOMPARE(PierwszePole(grupa).Dziecko(0).Atrybut(u"l"_s), u"30"_s);
            // A click on that entry then shows its page.
            auto* lista = Kontrolka<QListWidget>(u"DrukiLB"_s);
            QTest::mouseClick(
                lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(2)).center());
            QCOMPARE(okno->PokazanyUklad(), 2);
            QCOMPARE(PierwszePole(grupa).Dziecko(0).Atrybut(u"l"_s), u"31"_s);
            Zamknij();
        });
        QCOMPARE(PierwszePole(grupa).Dziecko(2).Atrybut(u"l"_s), u"32"_s);
    }

    // The layouts' entries are not cut, at the window's first size too.
    void listaUkladowMiesciNazwy()
    {
        ZDrukarnia();
        Projektuj(grupa, [&] {
            auto* lista = Kontrolka<QListWidget>(u"DrukiLB"_s);
            const QAbstractItemView* widok = lista;
            QVERIFY2(lista->viewport()->width() >= widok->sizeHintForColumn(0),
                qPrintable(u"%1 < %2"_s.arg(lista->viewport()->width()).arg(widok->sizeHintForColumn(0))));
            // The column beside the page grows with it: the buttons stand
            // beside the list, whole.
            auto* przycisk = Kontrolka<QPushButton>(u"AdvGlowButton3"_s);
            QVERIFY(przycisk->mapTo(okno.get(), QPoint(0, 0)).x()
                >= lista->mapTo(okno.get(), QPoint(lista->width(), 0)).x());
            QVERIFY(przycisk->width() >= przycisk->sizeHint().width());
            Zamknij();
        });
    }

    void zmianaNazwyDrukarni()
    {
        ZDrukarnia();
        Projektuj(grupa, [&] {
            WpiszNazwe(u"Nowa"_s);
            MenuListy(2, u"Zmień nazwę"_s);
            Zamknij();
        });
        auto* lista = Kontrolka<QListWidget>(u"DrukiLB"_s);
        QCOMPARE(lista->item(2)->text(), u"Nowa, A"_s);
        QCOMPARE(lista->item(3)->text(), u"Nowa, B"_s);
        QCOMPARE(Wezly(grupa.DokumentSwiadectwa).Uklady.Dziecko(3).Tekst(), u"Nowa"_s);
        QVERIFY(grupa.Zmieniony());
    }

    // What was moved on the page shown is kept, and the first layout comes
    // at the page pressed.
    void usuniecieDrukarni()
    {
        ZDrukarnia();
        KomunikatyTestowe komunikaty;
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        Projektuj(grupa, [&] {
            PrzesunPierwszePole();
            MenuListy(3, u"Usuń"_s);
            QCOMPARE(okno->PokazanyUklad(), 0);
            QCOMPARE(okno->PokazanaStrona(), 0);
            Zamknij();
        });
        QCOMPARE(komunikaty.WezPytania(),
            QStringList { u"Czy na pewno usunąć wszystkie formularze z drukarni Druk?"_s });
        QCOMPARE(Identyfikatory(), (QStringList { u"1"_s, u"2"_s }));
        QCOMPARE(Kontrolka<QListWidget>(u"DrukiLB"_s)->count(), 2);
        QCOMPARE(PierwszePole(grupa).Dziecko(0).Atrybut(u"l"_s), u"31"_s);
        QVERIFY(grupa.Zmieniony());
    }

    void nowePoleTekstowe()
    {
        Projektuj(grupa, [&] {
            Kontrolka<QListWidget>(u"DrukiLB"_s)->setCurrentRow(2);
            Kontrolka<QAbstractButton>(u"Str2"_s)->click();
            Kontrolka<QPushButton>(u"SpeedButton38"_s)->click();
            QCOMPARE(okno->PokazanyUklad(), 0);
            QCOMPARE(okno->PokazanaStrona(), 1);
            Zamknij();
        });
        const XmlWezel pola = PolaDanych(Wezly(grupa.DokumentSwiadectwa).Strony.Dziecko(1));
        QCOMPARE(pola.LiczbaDzieci(), 2);
        QCOMPARE(pola.Dziecko(1).Atrybut(u"content"_s), u"Dopisek"_s);
        QVERIFY(grupa.Zmieniony());
    }

    // Two fields of different fonts and sizes: the size typed goes to both,
    // each keeps its font and baseline, and the bold and underline left
    // undetermined are cleared. Layout B is left as it was.
    void wlasciwosciZaznaczonychPol()
    {
        Projektuj(grupa, [&] {
            WlasciwosciPol({ u"itemv1"_s, u"itemv2"_s }, [](TWlasciwosciFORM* d) {
                QVERIFY(d->findChild<QListWidget*>(u"CzcionkiLB"_s)->selectedItems().isEmpty());
                QCOMPARE(d->findChild<QCheckBox*>(u"BoldCB"_s)->checkState(), Qt::PartiallyChecked);
                QVERIFY(d->findChild<QCheckBox*>(u"WspolnaCB"_s)->isHidden());
                auto* rozmiar = d->findChild<QLineEdit*>(u"RozmiarE"_s);
                QCOMPARE(rozmiar->text(), QString());
                QTest::keyClicks(rozmiar, u"14"_s);
                d->findChild<QPushButton*>(u"OkBB"_s)->click();
            });
            QCOMPARE(Layf(0, 0).Atrybut(u"s"_s), u"14"_s);
            Zamknij();
        });
        QCOMPARE(Layf(1, 0).Atrybut(u"s"_s), u"14|0"_s);
        QCOMPARE(Layf(0, 0).Atrybut(u"f"_s), u"Times New Roman"_s);
        QCOMPARE(Layf(1, 0).Atrybut(u"f"_s), u"Arial"_s);
        QCOMPARE(Layf(1, 0).Atrybut(u"at"_s), QString());
        QVERIFY(std::abs(Layf(0, 0).Atrybut(u"t"_s).toDouble() - 30) < 0.015);
        QVERIFY(std::abs(Layf(1, 0).Atrybut(u"t"_s).toDouble() - 50) < 0.015);
        QCOMPARE(Layf(1, 1).Atrybut(u"s"_s), u"10|2"_s);
        QCOMPARE(Layf(1, 1).Atrybut(u"at"_s), u"UB"_s);
        QVERIFY(grupa.Zmieniony());
    }

    // The free text is per person; made common it becomes type 5, and that
    // alone marks the group. A cancel changes nothing.
    void typPolaTekstowego_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("typ");
        QTest::newRow("wspolna") << true << u"5"_s;
        QTest::newRow("anulowanie") << false << u"6"_s;
    }

    void typPolaTekstowego()
    {
        QFETCH(bool, ok);
        QFETCH(QString, typ);
        Projektuj(grupa, [&] {
            WlasciwosciPol({ u"itemv4"_s }, [ok](TWlasciwosciFORM* d) {
                auto* wspolna = d->findChild<QCheckBox*>(u"WspolnaCB"_s);
                QVERIFY(!wspolna->isHidden() && !wspolna->isChecked());
                wspolna->click();
                WybierzCzcionke(d);
                d->findChild<QPushButton*>(ok ? u"OkBB"_s : u"AnulujBB"_s)->click();
            });
            QCOMPARE(PierwszePole(grupa).Rodzic().Dziecko(3).Atrybut(u"type"_s), typ);
            QCOMPARE(grupa.Zmieniony(), ok);
            Zamknij();
        });
    }

    // Only a single free text can be deleted; the page is built again
    // without it.
    void usunieciePolaTekstowego()
    {
        Projektuj(grupa, [&] {
            WlasciwosciPol({ u"itemv1"_s }, [](TWlasciwosciFORM* d) {
                QVERIFY(d->findChild<QPushButton*>(u"UsunPoleB"_s)->isHidden());
                d->reject();
            });
            PrzesunPierwszePole();
            WlasciwosciPol({ u"itemv4"_s }, [](TWlasciwosciFORM* d) {
                WybierzCzcionke(d);
                d->findChild<QPushButton*>(u"UsunPoleB"_s)->click();
            });
            QCOMPARE(okno->PokazanyUklad(), 0);
            // "Rok" is hidden in layout A, so two blocks are left.
            QVERIFY(!okno->Widok().Stan()->contains(u"itemv4"_s));
            QCOMPARE(okno->Widok().Stan()->size(), 2);
            Zamknij();
        });
        const XmlWezel pola = PierwszePole(grupa).Rodzic();
        QCOMPARE(pola.LiczbaDzieci(), 3);
        QCOMPARE(pola.Dziecko(2).Atrybut(u"content"_s), u"Rok"_s);
        // What was moved before the deletion stays.
        QCOMPARE(Layf(0, 0).Atrybut(u"l"_s), u"31"_s);
        QVERIFY(grupa.Zmieniony());
    }

    // A right press on a field, as the mouse gives it, selects the field and
    // brings up its properties: the window answers only after the engine's
    // menu request, while the page can still be asked what is selected.
    void prawyPrzyciskNaPolu()
    {
        bool pokazany = false;
        Projektuj(grupa, [&] {
            const QRect pole = PoleBloku(u"itemv1"_s);
            QVERIFY(pole.isValid());
            GdyPokaze<TWlasciwosciFORM>([&](TWlasciwosciFORM* d) {
                pokazany = true;
                d->findChild<QPushButton*>(u"AnulujBB"_s)->click();
            });
            QWidget* wejscie = okno->Widok().focusProxy();
            while (wejscie && wejscie->focusProxy())
                wejscie = wejscie->focusProxy();
            QVERIFY(wejscie);
            QTest::mouseClick(wejscie, Qt::RightButton, {}, pole.center());
            QTRY_VERIFY(pokazany);
            Zamknij();
        });
        QVERIFY(!grupa.Zmieniony());
    }

    // The page's menu with nothing selected opens nothing.
    void menuStronyBezZaznaczenia()
    {
        Projektuj(grupa, [&] {
            OtworzMenuStrony();
            Zamknij();
        });
        QVERIFY(!grupa.Zmieniony());
    }

    // The background is for a printing house's page; a size out of range
    // keeps the dialog open.
    void tloStrony()
    {
        KomunikatyTestowe komunikaty;
        Projektuj(grupa, [&] {
            auto* tlo = Kontrolka<QPushButton>(u"ModyfikujObrazSB"_s);
            QVERIFY(!tlo->isEnabled());
            Kontrolka<QListWidget>(u"DrukiLB"_s)->setCurrentRow(2);
            QVERIFY(tlo->isEnabled());
            GdyPokaze<QDialog>([](QDialog* d) {
                QCOMPARE(d->findChild<QLineEdit*>(u"SzerokoscE"_s)->text(), u"210"_s);
                d->findChild<QLineEdit*>(u"PlikE"_s)->setText(u"/obrazy/druk.jpg"_s);
                d->findChild<QLineEdit*>(u"SzerokoscE"_s)->setText(u"1001"_s);
                d->findChild<QPushButton*>(u"OkBB"_s)->click();
                QVERIFY(d->isVisible());
                d->findChild<QLineEdit*>(u"SzerokoscE"_s)->setText(u"200"_s);
                d->findChild<QPushButton*>(u"OkBB"_s)->click();
            });
            tlo->click();
            Zamknij();
        });
        QCOMPARE(komunikaty.WezBledy(), QStringList { u"Szerokość podana niepoprawnie!"_s });
        const TloStrony tlo = CzytajTlo(grupa.DokumentSwiadectwa, 2, 0);
        QCOMPARE(tlo.Plik, u"/obrazy/druk.jpg"_s);
        QCOMPARE(tlo.Szerokosc, u"200"_s);
        QVERIFY(grupa.Zmieniony());
    }

    // A printing house exported and imported again comes back as the next
    // one, under the proposed name made fit for a file.
    void eksportIImportFormularzy()
    {
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(u"druk.formularz"_s);
        ZDrukarnia();
        QString proponowany;
        Projektuj(grupa, [&] {
            Kontrolka<QListWidget>(u"DrukiLB"_s)->setCurrentRow(3);
            WybierzPlik(plik, &proponowany);
            Kontrolka<QPushButton>(u"EksportujB"_s)->click();
            QVERIFY(QFile::exists(plik));
            WybierzPlik(plik);
            Kontrolka<QPushButton>(u"ImportujB"_s)->click();
            QCOMPARE(okno->PokazanyUklad(), 5);
            Zamknij();
        });
        QCOMPARE(proponowany, u"MEN-I-1 - Druk.formularz"_s);
        QCOMPARE(Identyfikatory(), (QStringList { u"1"_s, u"2"_s, u"11"_s, u"12"_s, u"21"_s, u"22"_s }));
        QCOMPARE(Kontrolka<QListWidget>(u"DrukiLB"_s)->item(5)->text(), u"Druk, B"_s);
        QVERIFY(grupa.Zmieniony());
    }

    void eksportSzablonu()
    {
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(u"nowy.szablon"_s);
        KomunikatyTestowe komunikaty;
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        Projektuj(grupa, [&] {
            WybierzPlik(plik);
            Kontrolka<QPushButton>(u"EksportujB"_s)->click();
            Zamknij();
        });
        QCOMPARE(komunikaty.WezPytania(),
            QStringList { u"Uwaga! Eksport kompletnych formularzy jest eksportem do nowego szablonu. "
                          u"Czy kontynuować?"_s });
        XmlDokument szablon;
        QVERIFY(WczytajKontenerSzablonu(szablon, plik));
        QCOMPARE(Wezly(szablon).Uklady.LiczbaDzieci(), 3);
        QVERIFY(!grupa.Zmieniony());
    }
};

TERVINA_TEST_MAIN_OKIEN(TestTUstawieniaFormularzyFORM)
#include "tst_tustawieniaformularzyform.moc"

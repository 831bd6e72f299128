#include "oknatestowe.h"

#include "../../projektant/szablonprojektanta.h"
#include "documents/projektant/projektantstrona.h"
#include "documents/ui/projektant/widokprojektanta.h"
#include "stronaprojektantatestowa.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineScript>

using namespace Qt::StringLiterals;

// The designer's page in the web engine, driven through its keyboard and
// mouse table.
class TestWidokProjektanta : public QObject {
    Q_OBJECT

    QTemporaryDir katalog;
    XmlDokument szablon;
    std::unique_ptr<WidokProjektanta> widok;

    XmlWezel Strona(int nr = 0) const { return Wezly(szablon).Strony.Dziecko(nr); }

    bool Pokaz(int uklad, const MiernikCzcionki& miernik = ZmierzCzcionke)
    {
        const QString plik = katalog.filePath(u"strona.html"_s);
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(
            StronaEdycjiProjektanta({ Strona(), uklad, true, katalog.filePath(u"Galeria/"_s), miernik, {} })
                .toUtf8());
        f.close();
        return widok->Wczytaj(plik)
            && widok->Wykonaj(u"typeof window.projektant"_s).toString() == u"object"_s;
    }

    // Runs in the page's own world: what the page's content could do.
    QVariant WSwiecieStrony(const QString& skrypt)
    {
        QVariant wynik;
        bool gotowe = false;
        widok->page()->runJavaScript(skrypt, QWebEngineScript::MainWorld, [&](const QVariant& v) {
            wynik = v;
            gotowe = true;
        });
        if (!QTest::qWaitFor([&] { return gotowe; }, 10000))
            qWarning("the page's world did not answer");
        return wynik;
    }

    void Zdarzenie(const QString& cel, const QString& rodzaj, const QString& opcje)
    {
        ZdarzenieStrony(*widok, cel, rodzaj, opcje);
    }
    void Klik(const QString& id, const QString& opcje = u"{}"_s) { KlikPola(*widok, id, opcje); }
    void Klawisz(const QString& id, int kod, const QString& modyfikatory = {})
    {
        KlawiszPola(*widok, id, kod, modyfikatory);
    }
    static QString Pole(const QString& id) { return PoleStrony(id); }

    QStringList Zaznaczone() { return widok->Wykonaj(u"window.projektant.zaznaczone()"_s).toStringList(); }

    // The widget that takes the user's mouse and keys for the page.
    QWidget* WejscieWidoku() const
    {
        QWidget* cel = widok->focusProxy() ? widok->focusProxy() : widok.get();
        return cel->focusProxy() ? cel->focusProxy() : cel;
    }

    QString Atrybut(const QString& id, const QString& nazwa)
    {
        return widok->Wykonaj(u"%1.getAttribute('%2')"_s.arg(Pole(id), nazwa)).toString();
    }

    QString Styl(const QString& id, const QString& wlasnosc)
    {
        return widok->Wykonaj(u"%1.style.%2"_s.arg(Pole(id), wlasnosc)).toString();
    }

    bool ZapiszStrone(int uklad)
    {
        const std::optional<StanStronyProjektanta> stan = widok->Stan();
        if (!stan)
            return false;
        return ZapiszStroneProjektanta(Strona(), uklad, *stan, ZmierzCzcionke);
    }

    // A mouse event at a point of the page in millimetres, beside the
    // blocks: the body, holding only absolutely placed blocks, has no
    // height, so the press lands on the document element.
    void Mysz(const QString& rodzaj, double xMm, double yMm, const QString& modyfikatory = {})
    {
        const double px = 96 / 25.4;
        Zdarzenie(u"document.documentElement"_s, rodzaj,
            u"{ clientX: %1, clientY: %2 %3 }"_s.arg(xMm * px).arg(yMm * px).arg(modyfikatory));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(katalog.isValid());
        widok = std::make_unique<WidokProjektanta>();
        widok->resize(800, 600);
        widok->show();
    }

    void init()
    {
        szablon = SzablonTestowy();
        QVERIFY(Pokaz(0));
    }

    // Whatever a test did, every field keeps one child per layout.
    void cleanup() { QCOMPARE(NiezgodnoscUkladow(szablon), QString()); }

    void cleanupTestCase() { widok.reset(); }

    // The page's own world runs nothing, and cannot reach the page script.
    void stronaBezWlasnychSkryptow()
    {
        QVERIFY(!WSwiecieStrony(u"typeof window.projektant"_s).isValid()
            || WSwiecieStrony(u"typeof window.projektant"_s).toString() == u"undefined"_s);
    }

    // Script in a template's text does not run.
    void trescSzablonuNieUruchamiaSkryptu()
    {
        PolaDanych(Strona()).Dziecko(3).UstawAtrybut(u"content"_s,
            u"<script>document.title = 'zle'</script><img src=x onerror=\"document.title='zle'\">"_s);
        QVERIFY(Pokaz(0));
        QTest::qWait(200);
        QVERIFY(widok->page()->title() != u"zle"_s);
        QCOMPARE(widok->Wykonaj(u"document.title"_s).toString() == u"zle"_s, false);
    }

    void zaznaczanieMysza()
    {
        Klik(u"itemv1"_s);
        QCOMPARE(Zaznaczone(), QStringList { u"itemv1"_s });
        QCOMPARE(Atrybut(u"itemv1"_s, u"class"_s), u"mydivsel"_s);
        Klik(u"itemv2"_s, u"{ shiftKey: true }"_s);
        QCOMPARE(Zaznaczone(), QStringList({ u"itemv1"_s, u"itemv2"_s }));
        Klik(u"itemv1"_s, u"{ shiftKey: true }"_s);
        QCOMPARE(Zaznaczone(), QStringList { u"itemv2"_s });
        Klik(u"itemv1"_s);
        QCOMPARE(Zaznaczone(), QStringList { u"itemv1"_s });
        Mysz(u"mousedown"_s, 150, 200);
        Mysz(u"mouseup"_s, 150, 200);
        Mysz(u"click"_s, 150, 200);
        QCOMPARE(Zaznaczone(), QStringList());
        Zdarzenie(u"document.body"_s, u"keydown"_s, u"{ keyCode: 65, ctrlKey: true }"_s);
        QCOMPARE(Zaznaczone(), QStringList({ u"itemv1"_s, u"itemv2"_s, u"itemv4"_s }));
    }

    // The user's own mouse and keys, through the view, reach the page
    // script as the dispatched events do.
    void zdarzeniaWidoku()
    {
        QWidget* wejscie = WejscieWidoku();
        const double px = 96 / 25.4;
        const QPoint wPolu(qRound(35 * px), qRound((Atrybut(u"itemv1"_s, u"wy"_s).toDouble() + 3) * px));
        QTest::mouseClick(wejscie, Qt::LeftButton, {}, wPolu);
        QTRY_COMPARE(Zaznaczone(), QStringList { u"itemv1"_s });
        QTest::keyClick(wejscie, Qt::Key_Right, Qt::ControlModifier);
        QTRY_COMPARE(Styl(u"itemv1"_s, u"left"_s), u"30.25mm"_s);
        QTest::mouseClick(wejscie, Qt::LeftButton, {}, QPoint(qRound(150 * px), qRound(150 * px)));
        QTRY_COMPARE(Zaznaczone(), QStringList());

        // A right press selects the field under it, then asks for the menu.
        QSignalSpy menu(widok.get(), &WidokProjektanta::MenuKontekstowe);
        QTest::mouseClick(wejscie, Qt::RightButton, {}, wPolu);
        QTRY_COMPARE(menu.size(), 1);
        QCOMPARE(Zaznaczone(), QStringList { u"itemv1"_s });
    }

    // The user's own drag through the view, from inside the page's frame:
    // the band follows the mouse and takes the field inside it; with Shift
    // held the same drag draws none and changes nothing.
    void pasekPrawdziwaMysza_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::newRow("bez Shift") << false;
        QTest::newRow("z Shift") << true;
    }
    void pasekPrawdziwaMysza()
    {
        QFETCH(bool, shift);
        QWidget* wejscie = WejscieWidoku();
        const Qt::KeyboardModifiers klawisze = shift ? Qt::ShiftModifier : Qt::NoModifier;
        const auto punkt = [](double xMm, double yMm) {
            const double px = 96 / 25.4;
            return QPoint(qRound(xMm * px), qRound(yMm * px));
        };
        QTest::mousePress(wejscie, Qt::LeftButton, klawisze, punkt(25, 20));
        for (int i = 1; i <= 10; ++i) {
            QMouseEvent ruch(QEvent::MouseMove, punkt(25 + i * 11, 20 + i * 2), QPointF(), Qt::NoButton,
                Qt::LeftButton, klawisze);
            QApplication::sendEvent(wejscie, &ruch);
        }
        // The page takes the user's input in its own time.
        const auto pozniej = [](bool powinno, const std::function<bool()>& warunek) {
            return powinno ? QTest::qWaitFor(warunek, 5000) : (QTest::qWait(300), !warunek());
        };
        QVERIFY(pozniej(!shift, [&] { return Styl(u"selection"_s, u"visibility"_s) == u"visible"_s; }));
        QTest::mouseRelease(wejscie, Qt::LeftButton, klawisze, punkt(135, 40));
        QVERIFY(pozniej(!shift, [&] { return Zaznaczone() == QStringList { u"itemv1"_s }; }));
        QCOMPARE(Zaznaczone(), shift ? QStringList() : QStringList { u"itemv1"_s });
    }

    // The band takes the blocks lying strictly inside it, drawn either way.
    void zaznaczanieObszarem_data()
    {
        QTest::addColumn<QList<double>>("pasek");
        QTest::addColumn<QStringList>("zaznaczone");
        QTest::newRow("wokół pierwszego") << QList<double> { 25, 20, 135, 40 } << QStringList { u"itemv1"_s };
        QTest::newRow("od dołu w górę")
            << QList<double> { 195, 95, 15, 20 } << QStringList({ u"itemv1"_s, u"itemv2"_s });
        // The first field's box starts at 30 mm: a band from 30 mm does
        // not hold it strictly.
        QTest::newRow("krawędź na krawędzi") << QList<double> { 30, 20, 135, 40 } << QStringList();
    }
    void zaznaczanieObszarem()
    {
        QFETCH(QList<double>, pasek);
        QFETCH(QStringList, zaznaczone);
        Mysz(u"mousedown"_s, pasek[0], pasek[1]);
        Mysz(u"mousemove"_s, pasek[2], pasek[3]);
        QCOMPARE(Styl(u"selection"_s, u"visibility"_s), u"visible"_s);
        Mysz(u"mouseup"_s, pasek[2], pasek[3]);
        Mysz(u"click"_s, pasek[2], pasek[3]);
        QCOMPARE(Zaznaczone(), zaznaczone);
        QCOMPARE(Styl(u"selection"_s, u"visibility"_s), u"hidden"_s);
        // A click on a fixed text draws no band and reuses none.
        Klik(u"itemp1"_s);
        QCOMPARE(Zaznaczone(), QStringList());
    }

    // The page's frame, 190 by 270 mm, has its border inside that box, so
    // its clip leaves all four sides.
    void ramkaCalaWPolu()
    {
        const double px = 96 / 25.4;
        const QString pole = PoleStrony(u"itemg1"_s);
        QVERIFY(qAbs(widok->Wykonaj(pole + u".offsetWidth"_s).toDouble() - 190 * px) < 1.5);
        QVERIFY(qAbs(widok->Wykonaj(pole + u".offsetHeight"_s).toDouble() - 270 * px) < 1.5);
    }

    // With Shift held the press draws no band, and the click after it
    // takes nothing into the selection nor out of it.
    void shiftNieRysujePaska()
    {
        Klik(u"itemv2"_s);
        const QString shift = u", shiftKey: true"_s;
        Mysz(u"mousedown"_s, 25, 20, shift);
        Mysz(u"mousemove"_s, 135, 40, shift);
        QVERIFY(Styl(u"selection"_s, u"visibility"_s) != u"visible"_s);
        Mysz(u"mouseup"_s, 135, 40, shift);
        Mysz(u"click"_s, 135, 40, shift);
        QCOMPARE(Zaznaczone(), QStringList { u"itemv2"_s });
    }

    void przesuwanieIRozmiar_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("modyfikatory");
        QTest::addColumn<QString>("atrybut");
        QTest::addColumn<QString>("wlasnosc");
        QTest::addColumn<double>("krok");
        QTest::newRow("w lewo") << 37 << QString() << u"wx"_s << u"left"_s << -1.0;
        QTest::newRow("w górę") << 38 << QString() << u"wy"_s << u"top"_s << -1.0;
        QTest::newRow("Ctrl w prawo") << 39 << u", ctrlKey: true"_s << u"wx"_s << u"left"_s << 0.25;
        QTest::newRow("Ctrl w dół") << 40 << u", ctrlKey: true"_s << u"wy"_s << u"top"_s << 0.25;
        QTest::newRow("Shift węższy") << 37 << u", shiftKey: true"_s << u"wi"_s << u"width"_s << -1.0;
        QTest::newRow("Shift szerszy") << 39 << u", shiftKey: true"_s << u"wi"_s << u"width"_s << 1.0;
        QTest::newRow("Shift niższy") << 38 << u", shiftKey: true"_s << u"he"_s << u"height"_s << -1.0;
        QTest::newRow("Shift wyższy") << 40 << u", shiftKey: true"_s << u"he"_s << u"height"_s << 1.0;
    }
    void przesuwanieIRozmiar()
    {
        QFETCH(int, kod);
        QFETCH(QString, modyfikatory);
        QFETCH(QString, atrybut);
        QFETCH(QString, wlasnosc);
        QFETCH(double, krok);
        const double przed = Atrybut(u"itemv1"_s, atrybut).toDouble();
        Klik(u"itemv1"_s);
        Klawisz(u"itemv1"_s, kod, modyfikatory);
        const QString po = Atrybut(u"itemv1"_s, atrybut);
        QCOMPARE(po.toDouble(), przed + krok);
        QVERIFY(!po.contains(u','));
        QCOMPARE(Styl(u"itemv1"_s, wlasnosc), po + u"mm"_s);
        // The field not selected stays.
        QCOMPARE(Styl(u"itemv2"_s, u"left"_s), u"20mm"_s);
    }

    void wyrownanie_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("Ctrl+E") << 69 << u"center"_s;
        QTest::newRow("Ctrl+L") << 76 << u"left"_s;
        QTest::newRow("Ctrl+R") << 82 << u"right"_s;
        QTest::newRow("Ctrl+J") << 74 << u"justify"_s;
    }
    void wyrownanie()
    {
        QFETCH(int, kod);
        QFETCH(QString, wartosc);
        Klik(u"itemv2"_s);
        Klik(u"itemv4"_s, u"{ shiftKey: true }"_s);
        Klawisz(u"itemv2"_s, kod, u", ctrlKey: true"_s);
        QCOMPARE(Styl(u"itemv2"_s, u"textAlign"_s), wartosc);
        QCOMPARE(Styl(u"itemv4"_s, u"textAlign"_s), wartosc);
        QCOMPARE(Styl(u"itemv1"_s, u"textAlign"_s), u"left"_s);
    }

    // A block never gets narrower than 2 mm or lower than 3 mm; it may
    // always grow.
    void rozmiarMaGranice()
    {
        Klik(u"itemv4"_s);
        for (int i = 0; i < 25; ++i)
            Klawisz(u"itemv4"_s, 37, u", shiftKey: true"_s);
        QCOMPARE(Atrybut(u"itemv4"_s, u"wi"_s), u"2"_s);
        Klawisz(u"itemv4"_s, 38, u", shiftKey: true"_s);
        QCOMPARE(Atrybut(u"itemv4"_s, u"he"_s), u"3"_s);
        Klawisz(u"itemv4"_s, 38, u", shiftKey: true"_s);
        QCOMPARE(Atrybut(u"itemv4"_s, u"he"_s), u"3"_s);
        Klawisz(u"itemv4"_s, 39, u", shiftKey: true"_s);
        QCOMPARE(Styl(u"itemv4"_s, u"width"_s), u"3mm"_s);
    }

    // A right press on a field not selected selects it (alone without
    // Shift) before the menu.
    void prawyPrzyciskZaznacza()
    {
        Klik(u"itemv1"_s);
        Zdarzenie(Pole(u"itemv2"_s), u"mousedown"_s, u"{ button: 2 }"_s);
        QCOMPARE(Zaznaczone(), QStringList { u"itemv2"_s });
        Zdarzenie(Pole(u"itemv1"_s), u"mousedown"_s, u"{ button: 2, shiftKey: true }"_s);
        QCOMPARE(Zaznaczone(), QStringList({ u"itemv1"_s, u"itemv2"_s }));
        // On a selected field it keeps the selection for the menu.
        Zdarzenie(Pole(u"itemv2"_s), u"mousedown"_s, u"{ button: 2 }"_s);
        QCOMPARE(Zaznaczone(), QStringList({ u"itemv1"_s, u"itemv2"_s }));
    }

    void pisanieWPolu()
    {
        Zdarzenie(Pole(u"itemv1"_s), u"dblclick"_s, u"{}"_s);
        QCOMPARE(Atrybut(u"itemv1"_s, u"contenteditable"_s), u"true"_s);
        // Keys go to the text while typing, not to moving.
        Klawisz(u"itemv1"_s, 37);
        QCOMPARE(Styl(u"itemv1"_s, u"left"_s), u"30mm"_s);
        widok->Wykonaj(u"%1.innerHTML = 'Jan <b>Kowalski</b>'"_s.arg(Pole(u"itemv1"_s)));
        Zdarzenie(Pole(u"itemv1"_s), u"focusout"_s, u"{}"_s);
        QCOMPARE(Atrybut(u"itemv1"_s, u"contenteditable"_s), u"false"_s);
        QVERIFY(ZapiszStrone(0));
        QCOMPARE(PolaDanych(Strona()).Dziecko(0).Atrybut(u"content"_s), u"Jan <b>Kowalski</b>"_s);
    }

    // The whole way: keys on the page, then the write-back into the
    // template, only in the layout shown.
    void zmianyWracajaDoSzablonu()
    {
        Klik(u"itemv1"_s);
        Klik(u"itemv2"_s, u"{ shiftKey: true }"_s);
        Klawisz(u"itemv1"_s, 39, u", ctrlKey: true"_s);
        Klawisz(u"itemv1"_s, 40);
        Klawisz(u"itemv1"_s, 69, u", ctrlKey: true"_s);
        const QByteArray innyUklad = PolaDanych(Strona()).Dziecko(0).Dziecko(1).Xml();
        QVERIFY(ZapiszStrone(0));
        const XmlWezel pole = PolaDanych(Strona()).Dziecko(0).Dziecko(0);
        QCOMPARE(pole.Atrybut(u"l"_s), u"30.25"_s);
        QCOMPARE(pole.Atrybut(u"t"_s), u"31.00"_s);
        QCOMPARE(pole.Atrybut(u"al"_s), u"center"_s);
        const XmlWezel akapit = PolaDanych(Strona()).Dziecko(1).Dziecko(0);
        QCOMPARE(akapit.Atrybut(u"l"_s), u"20.25"_s);
        QCOMPARE(akapit.Atrybut(u"t"_s), u"51.00"_s);
        QCOMPARE(akapit.Atrybut(u"s"_s), u"10|2"_s);
        QCOMPARE(akapit.Atrybut(u"at"_s), u"BU"_s);
        QCOMPARE(PolaDanych(Strona()).Dziecko(0).Dziecko(1).Xml(), innyUklad);
    }

    // A block's new properties reach the page as values whatever their
    // text holds, and come back into the template with the write-back.
    void blokWracaNaStrone_data()
    {
        QTest::addColumn<QString>("rodzina");
        QTest::newRow("zwykla") << u"DejaVu Sans"_s;
        QTest::newRow("cudzyslowy") << u"Ab\"); document.title = 'zle'; (\""_s;
        QTest::newRow("ukosniki") << u"a\\' + (document.title = 'zle') + '"_s;
    }

    void blokWracaNaStrone()
    {
        QFETCH(QString, rodzina);
        const std::optional<StanStronyProjektanta> stan = widok->Stan();
        QVERIFY(stan);
        std::optional<BlokPola> blok = widok->Blok(u"itemv1"_s, stan->value(u"itemv1"_s));
        QVERIFY(blok);
        blok->styl.rodzina = rodzina;
        blok->styl.gora = u"40.50mm"_s;
        blok->marginesGorny = u"-1.25mm"_s;
        blok->wysokoscZaznaczenia = u"7.5"_s;
        widok->UstawBlok(u"itemv1"_s, *blok);
        QCOMPARE(Styl(u"itemv1"_s, u"marginTop"_s), u"-1.25mm"_s);
        QCOMPARE(Atrybut(u"itemv1"_s, u"wy"_s), u"40.50"_s);
        QCOMPARE(Atrybut(u"itemv1"_s, u"he"_s), u"7.5"_s);
        QVERIFY(widok->Wykonaj(u"document.title"_s).toString() != u"zle"_s);
        QVERIFY(ZapiszStrone(0));
        QCOMPARE(PolaDanych(Strona()).Dziecko(0).Dziecko(0).Atrybut(u"f"_s), rodzina);
    }

    // Opened and closed twice, untouched, with the fonts measured as the
    // program measures them, the template stays as it was.
    void otwarcieIZamkniecieNicNieZmienia()
    {
        const QByteArray przed = szablon.Xml();
        for (int i = 0; i < 2; ++i) {
            QVERIFY(Pokaz(1));
            QVERIFY(!ZapiszStrone(1));
        }
        QCOMPARE(szablon.Xml(), przed);
    }

    // A template's alignment reads as the document's page reads it, so an
    // untouched field is no change whatever the template's spelling.
    void wyrownanieJakNaStronieDokumentu_data()
    {
        QTest::addColumn<QString>("al");
        QTest::addColumn<QString>("naStronie");
        QTest::newRow("wielka litera") << u"Center"_s << u"center"_s;
        QTest::newRow("odstępy i wielkie litery") << u" RIGHT "_s << u"right"_s;
        QTest::newRow("do obu stron") << u"Justify"_s << u"justify"_s;
        QTest::newRow("nieznane") << u"middle"_s << u"left"_s;
        QTest::newRow("puste") << QString() << u"left"_s;
    }
    void wyrownanieJakNaStronieDokumentu()
    {
        QFETCH(QString, al);
        QFETCH(QString, naStronie);
        PolaDanych(Strona()).Dziecko(0).Dziecko(0).UstawAtrybut(u"al"_s, al);
        const QByteArray przed = szablon.Xml();
        QVERIFY(Pokaz(0));
        QCOMPARE(Styl(u"itemv1"_s, u"textAlign"_s), naStronie);
        QVERIFY(!ZapiszStrone(0));
        QCOMPARE(szablon.Xml(), przed);
    }

    // A baseline of 30.00 comes back as 30.00 when the page is written,
    // whatever the font and size.
    void liniaBazowaWraca_data()
    {
        QTest::addColumn<QString>("rodzina");
        QTest::addColumn<QString>("rozmiar");
        QTest::newRow("Times 12") << u"Times New Roman"_s << u"12|0"_s;
        QTest::newRow("Arial 10 zwężony") << u"Arial"_s << u"10|2"_s;
        QTest::newRow("Arial 11 rozstrzelony") << u"Arial"_s << u"11|-1"_s;
        QTest::newRow("DejaVu Sans 9") << u"DejaVu Sans"_s << u"9"_s;
        QTest::newRow("Liberation Serif 14.5") << u"Liberation Serif"_s << u"14.5|0"_s;
        QTest::newRow("Courier New 20") << u"Courier New"_s << u"20|1"_s;
    }
    void liniaBazowaWraca()
    {
        QFETCH(QString, rodzina);
        QFETCH(QString, rozmiar);
        XmlWezel pole = PolaDanych(Strona()).Dziecko(0).Dziecko(0);
        pole.UstawAtrybut(u"f"_s, rodzina);
        pole.UstawAtrybut(u"s"_s, rozmiar);
        QVERIFY(Pokaz(0));
        QVERIFY(!ZapiszStrone(0));
        // Written back because another field moved.
        Klik(u"itemv4"_s);
        Klawisz(u"itemv4"_s, 39);
        QVERIFY(ZapiszStrone(0));
        QCOMPARE(pole.Atrybut(u"t"_s), u"30.00"_s);
        QCOMPARE(pole.Atrybut(u"f"_s), rodzina);
    }
};

TERVINA_TEST_MAIN_OKIEN(TestWidokProjektanta)
#include "tst_widokprojektanta.moc"

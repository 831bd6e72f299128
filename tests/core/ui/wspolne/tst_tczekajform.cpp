/*
 * Checks the small wait window and the free functions that drive it. PokazCzekajTekst, UstawPostep
 * and UkryjCzekaj pass their calls to installed sinks, through which they reach a TCzekajFORM
 * while it exists; with no sink they do nothing. The window and its busy cursor go away on an
 * explicit hide or when the event loop next turns idle, except during a wait for a page or a
 * condition, which holds them until it is met. The override cursor and the sinks are shared by the
 * whole process, so leftovers of one test would disturb the next.
 */
#include "oknatestowe.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/tczekajform.h"
#include "core/wspolne/bezczynnosc.h"
#include "core/wspolne/czekaj.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWebEngineView>

namespace {

bool KursorKlepsydryWidoczny()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// Runs the event loop for a while: it waits for events, so its idle moments
// come (QTRY_ and qWait never wait, so they have none).
void PetlaZdarzen(int ms = 20)
{
    // The timer is started before exec, because exec blocks until quit arrives.
    QEventLoop petla;
    QTimer::singleShot(ms, &petla, &QEventLoop::quit);
    petla.exec();
}

} // namespace

class TestCzekaj : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bezOknaNicSieNieDzieje();
    void wywolaniaIdaDoZainstalowanegoOkna();
    void wyglad();
    void znikaPrzyBezczynnosci();
    void postepWidocznyDoBezczynnosci();
    void kursorWracaCaly();
    void czekanieNaStroneKonczySiePoZaladowaniu();
    void tekstPokazanyWCzasieCzekaniaNieZnikaPrzedZaladowaniem();

private:
    // One set of program dialogs serves the tests, so a wait window left showing would carry over
    // into the next one.
    DialogiProgramu dialogi { nullptr };
};

void TestCzekaj::bezOknaNicSieNieDzieje()
{
    // Calls with no sink installed have to pass without effect; this test runs first, before the
    // others make a wait window.
    PokazCzekajTekst(QStringLiteral("Zapisywanie pliku ..."));
    UstawPostep(50);
    UkryjCzekaj();
    QStringList zdarzenia;
    UstawPokazCzekaj([&](const QString& t) { zdarzenia << QStringLiteral("pokaz ") + t; });
    UstawPostepCzekaj([&](int p) { zdarzenia << QStringLiteral("postep %1").arg(p); });
    UstawUkryjCzekaj([&] { zdarzenia << QStringLiteral("ukryj"); });
    PokazCzekajTekst(QStringLiteral("Zapisywanie pliku ..."));
    UstawPostep(50);
    UkryjCzekaj();
    // The lambdas hold zdarzenia by reference, so they are taken out before it goes out of scope.
    // The hide after that must add nothing to the list.
    UstawPokazCzekaj(nullptr);
    UstawPostepCzekaj(nullptr);
    UstawUkryjCzekaj(nullptr);
    UkryjCzekaj();
    QCOMPARE(zdarzenia,
        (QStringList { QStringLiteral("pokaz Zapisywanie pliku ..."), QStringLiteral("postep 50"),
            QStringLiteral("ukryj") }));
}

void TestCzekaj::wywolaniaIdaDoZainstalowanegoOkna()
{
    {
        TCzekajFORM okno;
        PokazCzekajTekst(QStringLiteral("Łączenie ..."));
        QVERIFY(okno.isVisible());
        QCOMPARE(okno.TekstL->text(), QStringLiteral("Łączenie ..."));
        UkryjCzekaj();
        QVERIFY(!okno.isVisible());
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The sinks and the idle handler outlive the window and do nothing without one.
    PokazCzekajTekst(QStringLiteral("Łączenie ..."));
    UruchomObslugeBezczynnosci();
}

void TestCzekaj::wyglad()
{
    TCzekajFORM& okno = dialogi.Dialog<TCzekajFORM>();
    okno.PokazCzekaj(QStringLiteral("Tworzenie raportu ..."));
    QCOMPARE(okno.size(), QSize(281, 117));
    QVERIFY(okno.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(okno.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!okno.isModal());
    QVERIFY(okno.TekstL->alignment() & Qt::AlignHCenter);
    QVERIFY(!okno.PostepPB->isVisible());
    // The window is centred on the whole screen, not on the part left free by panels.
    QCOMPARE(okno.geometry().center(), okno.screen()->geometry().center());
    // Painted at once: the frame is red and the inside is the window colour.
    const QImage obraz = okno.grab().toImage();
    // (5, 60) and (276, 60) lie near the left and right edges of the 281 pixel width, (140, 5)
    // near the top; (20, 20) is already past the frame.
    QCOMPARE(obraz.pixelColor(5, 60), QColor(Qt::red));
    QCOMPARE(obraz.pixelColor(276, 60), QColor(Qt::red));
    QCOMPARE(obraz.pixelColor(140, 5), QColor(Qt::red));
    QCOMPARE(obraz.pixelColor(20, 20), okno.palette().color(QPalette::Window));
    okno.UkryjCzekaj();
}

void TestCzekaj::znikaPrzyBezczynnosci()
{
    TCzekajFORM& okno = dialogi.Dialog<TCzekajFORM>();
    PokazCzekajTekst(QStringLiteral("Odczyt listy plików ..."));
    QVERIFY(okno.isVisible());
    QVERIFY(KursorKlepsydryWidoczny());
    // The operation goes on: no idle moment yet.
    QCoreApplication::processEvents();
    QVERIFY(okno.isVisible());
    PetlaZdarzen();
    QVERIFY(!okno.isVisible());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestCzekaj::postepWidocznyDoBezczynnosci()
{
    TCzekajFORM& okno = dialogi.Dialog<TCzekajFORM>();
    PokazCzekajTekst(QStringLiteral("Wypełnianie szablonów ..."));
    UstawPostep(40);
    QVERIFY(okno.PostepPB->isVisible());
    QCOMPARE(okno.PostepPB->value(), 40);
    UstawPostep(70);
    QCOMPARE(okno.PostepPB->value(), 70);
    QCoreApplication::processEvents();
    QVERIFY(okno.PostepPB->isVisible());
    PetlaZdarzen();
    QVERIFY(!okno.isVisible());
    // A new text starts without the percentage.
    PokazCzekajTekst(QStringLiteral("Rozłączanie ..."));
    // The bar of the previous operation, last at 70, must not show under a new text.
    QVERIFY(!okno.PostepPB->isVisible());
    PetlaZdarzen();
    QVERIFY(!okno.isVisible());
}

void TestCzekaj::kursorWracaCaly()
{
    // Repeated shows must not pile up cursors that one hide cannot remove: after five shows and a
    // KursorKlepsydry, a single UkryjCzekaj has to empty the stack.
    for (int i = 0; i < 5; ++i)
        PokazCzekajTekst(QStringLiteral("Łączenie ..."));
    KursorKlepsydry();
    QVERIFY(KursorKlepsydryWidoczny());
    UkryjCzekaj();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // Another busy cursor of someone else is left alone.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    // The cross is already on the stack when the wait cursor comes over it; the hide may remove
    // only the wait cursor.
    PokazCzekajTekst(QStringLiteral("Łączenie ..."));
    UkryjCzekaj();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestCzekaj::czekanieNaStroneKonczySiePoZaladowaniu()
{
    const QString sciezka = Program().KatalogTymczasowy + QStringLiteral("czekaj.html");
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write("<html><head><title>Strona</title></head><body>Tekst</body></html>");
    plik.close();

    QWebEngineView widok;
    TCzekajFORM& okno = dialogi.Dialog<TCzekajFORM>();
    bool zaladowana = false;
    // Connected before load so that the finish cannot be missed; the success value is ignored.
    connect(&widok, &QWebEngineView::loadFinished, this, [&](bool) { zaladowana = true; });
    bool modalne = false;
    // Queued now and run inside the wait's own event loop, the one place where the window can be
    // seen modal, since CzekajNaPrzegladarke does not return before the page is loaded.
    QTimer::singleShot(0, this, [&] { modalne = okno.isVisible() && okno.isModal() && okno.Czeka(); });
    widok.load(QUrl::fromLocalFile(sciezka));
    okno.CzekajNaPrzegladarke(QStringLiteral("Przygotowywanie wydruku ..."), &widok);
    QVERIFY(zaladowana);
    QVERIFY(modalne);
    QVERIFY(!okno.isVisible());
    QVERIFY(!okno.Czeka());
    QCOMPARE(okno.TekstL->text(), QStringLiteral("Przygotowywanie wydruku ..."));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestCzekaj::tekstPokazanyWCzasieCzekaniaNieZnikaPrzedZaladowaniem()
{
    TCzekajFORM& okno = dialogi.Dialog<TCzekajFORM>();
    bool gotowe = false;
    int bezczynnosciPoTekscie = 0;
    // The timer fires once CzekajAz is waiting, so the new text replaces the wait's own text
    // midway.
    QTimer::singleShot(0, this, [&] {
        PokazCzekajTekst(QStringLiteral("Generowanie dokumentu..."));
        // Idle moments pass while the condition does not hold.
        QTimer::singleShot(50, this, [&] {
            // Visibility is recorded before gotowe lets the wait end; 1 means still visible after
            // 50 ms, it is not a count of idle moments.
            bezczynnosciPoTekscie = okno.isVisible() ? 1 : 0;
            gotowe = true;
        });
    });
    okno.CzekajAz(QStringLiteral("Budowanie obrazu strony ..."), [&] { return gotowe; });
    QCOMPARE(bezczynnosciPoTekscie, 1);
    QVERIFY(!okno.isVisible());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

TERVINA_TEST_MAIN_OKIEN(TestCzekaj)
#include "tst_tczekajform.moc"

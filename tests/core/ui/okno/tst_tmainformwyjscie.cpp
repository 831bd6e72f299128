/*
 * Exercises a main window through its help key, its web commands, its hints for clipped texts and,
 * mostly, the end of the program. A test opens fake group and scheme windows, drives the main
 * window by menu commands, keys or direct calls, and then reads what was recorded: opened
 * addresses, calls to document windows, waiting texts and error messages. Closing asks the
 * document windows one after another, least recently active first, and one refusal cancels the
 * exit. The recorders are shared state, so the tests clear the call log just before the step they
 * measure.
 */
#include "ramatestowa.h"

#include <QScopeGuard>
#include <QSignalSpy>

namespace {

// The dictionaries that an accepted exit must leave in the user folder. Some tests delete one or
// more of them first, so that finding the file afterwards proves it was written by that exit.
const QStringList plikiSlownikow { QStringLiteral("Imiona.slo"), QStringLiteral("Miejscowosci.slo"),
    QStringLiteral("FormyRodzajowe.slo"), QStringLiteral("Miejscowniki.slo") };

} // namespace

// QObject has to stay the first base class, because moc requires it. Qt Test runs the private
// slots as tests, apart from init, cleanup and those ending in _data, which supply the rows.
class TestTMainFORMWyjscie : public QObject, public RamaTestowa {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and also before every data row, so rows do not
    // inherit windows or settings through the test body.
    void init() { Przygotuj(); }
    void cleanup() { Sprzataj(); }

    void pomoc_data();
    void pomoc();
    void stronyInternetowe();
    void hintDlugiegoTekstuListy();
    void hintDlugiegoTekstuSiatki();
    void zamkniecieProgramu();
    void zamkniecieZBledemZapisu();
    void zamkniecieBezKataloguTymczasowego();
    void zamkniecieOdmowione();
    void sposobyZamkniecia_data();
    void sposobyZamkniecia();
    void zamkniecieWTrakciePytania();
    void zamknieteOknoZostawiaRamePelna();

private:
    // A member rather than a local, so the help folder outlives the body of pomoc(). Assigning a
    // new folder for the next row deletes the previous one.
    std::unique_ptr<QTemporaryDir> pomocDir;
};

// Pairs a window kind and its selected tab with the page F1 should open. An empty kind means no
// document window. Tab 5 of a scheme has no page of its own, so index.html is expected, just as
// with no window at all.
void TestTMainFORMWyjscie::pomoc_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<int>("zakladka");
    QTest::addColumn<QString>("strona");
    QTest::newRow("bez okna") << "" << 0 << "index.html";
    QTest::newRow("grupa Profile") << "grupa" << 3 << "Statystyka/profile_osiagniec.htm";
    QTest::newRow("grupa Grupa") << "grupa" << 0 << "Tervina/ewidencja_osob.htm";
    QTest::newRow("schemat Dodatki") << "schemat" << 1
                                     << "Schematy_oceniania/Budowanie_schematow/dodatkowe_skladniki.htm";
    QTest::newRow("schemat bez tematu") << "schemat" << 5 << "index.html";
}

void TestTMainFORMWyjscie::pomoc()
{
    QFETCH(QString, rodzaj);
    QFETCH(int, zakladka);
    QFETCH(QString, strona);
    pomocDir = std::make_unique<QTemporaryDir>();
    const QString katalog = pomocDir->path() + QStringLiteral("/pomoc/");
    // The pages are real files below the temporary folder. The base path ends in a slash, so
    // "index.html" can be appended directly, here and in the final comparison.
    for (const QString& s : { QStringLiteral("index.html"),
             QStringLiteral("Statystyka/profile_osiagniec.htm"), QStringLiteral("Tervina/ewidencja_osob.htm"),
             QStringLiteral("Schematy_oceniania/Budowanie_schematow/dodatkowe_skladniki.htm") })
        Utworz(katalog + s);
    UstawKatalogPomocy(katalog);
    if (rodzaj == QLatin1String("grupa"))
        Grupa(QStringLiteral("g.grupa2"))->zakladka = zakladka;
    else if (rodzaj == QLatin1String("schemat"))
        Schemat(QStringLiteral("s.schemat2"))->zakladka = zakladka;
    // F1 reaches the command from anywhere in the window.
    okno->activateWindow();
    // Qt matches window shortcuts against the active window, so the key press must wait until
    // activation has really happened.
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    // With a document open, the key goes to its widget instead of the main window, which proves
    // that the shortcut also works from inside a child. The cast gives both branches one pointer
    // type.
    QWidget* cel = rodzaj.isEmpty() ? static_cast<QWidget*>(okno.get()) : okno->AktywneOkno()->Widzet();
    QTest::keyClick(cel, Qt::Key_F1);
    QCOMPARE(otwarte.size(), 1);
    QCOMPARE(otwarte.at(0), QUrl::fromLocalFile(katalog + strona));
}

// Compares the whole list of opened addresses, so a missing, extra or swapped page fails. The
// .invalid domain is reserved and never resolves.
void TestTMainFORMWyjscie::stronyInternetowe()
{
    Program().AdresAktualizacji = QStringLiteral("https://tervina.invalid/aktualizacja");
    Program().AdresPorad = QStringLiteral("https://tervina.invalid/porady");
    Polecenie("AktualizacjaMI")->trigger();
    Polecenie("PoradyMI")->trigger();
    QCOMPARE(otwarte,
        QList<QUrl>({ QUrl(QStringLiteral("https://tervina.invalid/aktualizacja")),
            QUrl(QStringLiteral("https://tervina.invalid/porady")) }));
    // The about box: the title lines and the version.
    QString opis;
    // Set up before the command is triggered, because the text is read while the box is on screen.
    // If no box appears, opis stays empty and the check below fails.
    GdyPokaze<QMessageBox>([&](QMessageBox* m) { opis = m->informativeText(); });
    Polecenie("OProgramieMI")->trigger();
    QVERIFY(opis.contains(QStringLiteral("wer. ")));
}

// Calls the hint function directly with viewport coordinates and a left offset of 8. The result is
// read in two places: the viewport's tool tip text and the visible hint window.
void TestTMainFORMWyjscie::hintDlugiegoTekstuListy()
{
    PodpowiedziOkna podpowiedzi;
    const QString dlugi
        = QStringLiteral("Uczeń bardzo chętnie i z dużym zaangażowaniem uczestniczy we wszystkich zajęciach");
    // A list 200 pixels wide clips the long second item but not the short first one, which gives
    // one case for showing a hint and one for hiding it.
    const auto zLista = [&](GrupaTestowa& g) {
        g.lista = new QListWidget(&g);
        g.lista->setGeometry(0, 0, 200, 150);
        g.lista->addItems({ QStringLiteral("krótki"), dlugi });
    };
    // Queued once for each of the two group windows opened below. The downcast holds because both
    // are created through Grupa().
    przygotuj << [&](OknoDokumentu& o) { zLista(static_cast<GrupaTestowa&>(o)); };
    przygotuj << [&](OknoDokumentu& o) { zLista(static_cast<GrupaTestowa&>(o)); };
    GrupaTestowa* g1 = Grupa(QStringLiteral("a.grupa2"));
    GrupaTestowa* g2 = Grupa(QStringLiteral("b.grupa2"));
    QCOMPARE(okno->AktywneOkno(), static_cast<OknoDokumentu*>(g2));
    // The rectangle is in viewport coordinates. Both lists have the same geometry and items, so
    // the same mouse point serves for the inactive window too.
    const QRect drugi = g2->lista->visualItemRect(g2->lista->item(1));
    const QPoint mysz = drugi.center();

    // The inactive group window shows nothing.
    TMainFORM::HintDlugiegoTekstu(g1->lista, g1, 8, mysz.x(), mysz.y());
    QCOMPARE(g1->lista->viewport()->toolTip(), QString());
    QVERIFY(!podpowiedzi.Okno()->isVisible());

    // The active one shows the whole text at the item's left edge plus the offset.
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, mysz.x(), mysz.y());
    // The tool tip carries the global position in front of the text. With the viewport at global
    // (100, 50) and the item's top at 7, the point is (108, 57) and the prefix becomes
    // "$%108!57!".
    const QPoint punkt = g2->lista->viewport()->mapToGlobal(QPoint(8, drugi.top()));
    QCOMPARE(
        g2->lista->viewport()->toolTip(), QStringLiteral("$%%1!%2!").arg(punkt.x()).arg(punkt.y()) + dlugi);
    QVERIFY(podpowiedzi.Okno()->isVisible());
    QCOMPARE(podpowiedzi.Okno()->text(), dlugi);

    // A text that fits hides it; so does the mouse left of the offset.
    const QPoint krotki = g2->lista->visualItemRect(g2->lista->item(0)).center();
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, krotki.x(), krotki.y());
    QCOMPARE(g2->lista->viewport()->toolTip(), QString());
    QVERIFY(!podpowiedzi.Okno()->isVisible());
    // Shows the hint again first, so that its disappearance in the next call can only come from
    // the mouse at x = 3, left of the offset 8.
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, mysz.x(), mysz.y());
    QVERIFY(podpowiedzi.Okno()->isVisible());
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, 3, mysz.y());
    QVERIFY(!podpowiedzi.Okno()->isVisible());
    // Below the last item: no item.
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, 20, 140);
    QCOMPARE(g2->lista->viewport()->toolTip(), QString());

    // Switched off: no hint.
    Polecenie("HintyWyrMI")->trigger();
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, mysz.x(), mysz.y());
    QCOMPARE(g2->lista->viewport()->toolTip(), QString());
}

// The same hint function on a table in a plain dialog, with no document window involved. The
// offset is 0, and the expected position is one pixel right of and below the cell's top left
// corner.
void TestTMainFORMWyjscie::hintDlugiegoTekstuSiatki()
{
    PodpowiedziOkna podpowiedzi;
    QWidget dialog;
    // Declared after its parent, so it is destroyed first and leaves the dialog's child list. In
    // the opposite order the dialog would try to delete an object on the stack.
    QTableWidget siatka(3, 2, &dialog);
    siatka.setGeometry(0, 0, 300, 150);
    // At 60 pixels the first column clips the long name in row 1 but leaves room for "Ok" in row
    // 0.
    siatka.setColumnWidth(0, 60);
    const QString nazwa = QStringLiteral("Edukacja polonistyczna i społeczna");
    siatka.setItem(1, 0, new QTableWidgetItem(nazwa));
    siatka.setItem(1, 1, new QTableWidgetItem(QStringLiteral("50")));
    siatka.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Ok")));
    dialog.show();
    const QRect komorka = siatka.visualRect(siatka.model()->index(1, 0));
    TMainFORM::HintDlugiegoTekstu(&siatka, &dialog, 0, komorka.center().x(), komorka.center().y());
    const QPoint punkt = siatka.viewport()->mapToGlobal(komorka.topLeft() + QPoint(1, 1));
    QCOMPARE(siatka.viewport()->toolTip(), QStringLiteral("$%%1!%2!").arg(punkt.x()).arg(punkt.y()) + nazwa);
    // The weight column and a name that fits show nothing.
    const QRect waga = siatka.visualRect(siatka.model()->index(1, 1));
    TMainFORM::HintDlugiegoTekstu(&siatka, &dialog, 0, waga.center().x(), waga.center().y());
    QCOMPARE(siatka.viewport()->toolTip(), QString());
    const QRect krotka = siatka.visualRect(siatka.model()->index(0, 0));
    TMainFORM::HintDlugiegoTekstu(&siatka, &dialog, 0, krotka.center().x(), krotka.center().y());
    QCOMPARE(siatka.viewport()->toolTip(), QString());
}

// Follows one accepted exit from the questions to the written files, then repeats the request, and
// finally removes the temporary folder by hand.
void TestTMainFORMWyjscie::zamkniecieProgramu()
{
    Srodowisko& s = Program();
    PierwszePokazanie(s);
    // The common file lacks the word "z", which exists only in the dialog's list. Finding it later
    // in the user's file proves that the dialog's content was saved.
    ZapiszListe(s.KatalogWspolny + PlikSlow, { QStringLiteral("i"), QStringLiteral("w") });
    TListaSlowFORM& lista = okno->Dialogi().Dialog<TListaSlowFORM>();
    lista.SlowaLB->clear();
    lista.SlowaLB->addItems({ QStringLiteral("i"), QStringLiteral("w"), QStringLiteral("z") });
    Utworz(s.PlikTymczasowy1);
    // A hidden file: the folder can only disappear at the end if the removal lists hidden entries
    // as well.
    Utworz(s.KatalogTymczasowy + QStringLiteral(".ukryty"));
    // The temporary path ends in a slash, so "/x/tmp/" gives "/x/obok.txt", a neighbour of the
    // folder. It must survive the removal, which may not reach outside.
    const QString obok = QDir::cleanPath(s.KatalogTymczasowy + QStringLiteral("../obok.txt"));
    Utworz(obok);
    // The registration lasts for the run, as the dialogs' do.
    static int zapisyList = 0;
    DodajZapisPrzyWyjsciu([] { ++zapisyList; });

    Schemat(QStringLiteral("a.schemat2"));
    GrupaTestowa* b = Grupa(QStringLiteral("b.grupa2"));
    Grupa(QStringLiteral("c.grupa2"));
    // Windows are opened as S1, G1, G2 and then G1 is activated again. From least to most recently
    // active that makes S1, G2, G1, the closing order expected below.
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    Polecenie("HintyWyrMI")->trigger();
    dziennik.clear();

    QSignalSpy koniec(okno.get(), &TMainFORM::Zakonczono);
    QVERIFY(okno->ZamknijProgram());
    QCOMPARE(koniec.size(), 1);
    QVERIFY(!okno->isVisible());
    // Least recently active first, the active window last.
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("S1:ZamknijOkno"), QStringLiteral("G2:ZamknijOkno"),
            QStringLiteral("G1:ZamknijOkno") }));
    QCOMPARE(CzytajPlik(s.KatalogUzytkownika + PlikSlow), QByteArray("i\r\nw\r\nz\r\n"));
    QVERIFY(CzytajPlik(s.KatalogUzytkownika + PlikUstawien).contains("HintyWyrazen=NIE"));
    QCOMPARE(zapisyList, 1);
    for (const QString& slownik : plikiSlownikow)
        QVERIFY2(QFile::exists(s.KatalogUzytkownika + slownik), qPrintable(slownik));
    // value() returns an empty string for an index out of range, so an empty list gives a failed
    // comparison instead of a crash.
    QCOMPARE(czekanie.value(czekanie.size() - 1), QStringLiteral("Usuwanie plików tymczasowych ..."));
    // The sub-windows may go only when the event loop runs, so the check is retried for a while
    // instead of being made once.
    QTRY_VERIFY(okno->Obszar()->subWindowList().isEmpty());
    QVERIFY(komunikaty->WezBledy().isEmpty());
    // The temporary files stay for the process's very end, after the windows.
    QVERIFY(QFile::exists(s.KatalogTymczasowy + QStringLiteral(".ukryty")));

    // The exit runs once: a later request writes and asks nothing again.
    dziennik.clear();
    // With the file deleted, a second write of the settings would bring it back and be noticed.
    QFile::remove(s.KatalogUzytkownika + PlikUstawien);
    QVERIFY(okno->ZamknijProgram());
    QVERIFY(dziennik.isEmpty());
    QCOMPARE(zapisyList, 1);
    QCOMPARE(koniec.size(), 1);
    QVERIFY(!QFile::exists(s.KatalogUzytkownika + PlikUstawien));

    UsunPlikiTymczasowe(s.KatalogTymczasowy);
    QVERIFY(!QFileInfo::exists(s.KatalogTymczasowy));
    QVERIFY(QFile::exists(obok));
    QFile::remove(obok);
}

// A failed write is reported but does not stop the exit: the window is still asked, the
// dictionaries are still saved and the call returns true.
void TestTMainFORMWyjscie::zamkniecieZBledemZapisu()
{
    Srodowisko& s = Program();
    PierwszePokazanie(s);
    // Folders in the places of the word list and the settings: neither file
    // can be written. The folders go again for the tests that follow.
    const QStringList zajete { s.KatalogUzytkownika + PlikSlow, s.KatalogUzytkownika + PlikUstawien };
    // QVERIFY leaves the function at once on failure, so the clean-up hangs on a scope guard, set
    // up before the first folder is made.
    const auto sprzatanie = qScopeGuard([zajete] {
        for (const QString& sciezka : zajete)
            QDir(sciezka).removeRecursively();
    });
    for (const QString& sciezka : zajete) {
        // mkpath() cannot create a folder where a file of that name exists, so the file has to go
        // first.
        QFile::remove(sciezka);
        QVERIFY(QDir().mkpath(sciezka));
    }
    Grupa(QStringLiteral("a.grupa2"));
    dziennik.clear();

    QVERIFY(okno->ZamknijProgram());
    // Two blocked files, so the same message is expected twice.
    QCOMPARE(komunikaty->WezBledy(), QStringList(2, QStringLiteral("Błąd zapisu pliku!")));
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:ZamknijOkno") });
    QVERIFY(QFile::exists(s.KatalogUzytkownika + QStringLiteral("Imiona.slo")));
    QTRY_VERIFY(okno->Obszar()->subWindowList().isEmpty());
}

void TestTMainFORMWyjscie::zamkniecieBezKataloguTymczasowego()
{
    Srodowisko& s = Program();
    PierwszePokazanie(s);
    // Deletes copies left from earlier, otherwise the existence checks at the end would prove
    // nothing.
    for (const QString& slownik : plikiSlownikow)
        QFile::remove(s.KatalogUzytkownika + slownik);
    // Removed while the program runs: the dictionaries still go through it.
    QVERIFY(QDir(s.KatalogTymczasowy).removeRecursively());
    QVERIFY(okno->ZamknijProgram());
    QVERIFY(komunikaty->WezBledy().isEmpty());
    for (const QString& slownik : plikiSlownikow)
        QVERIFY2(QFile::exists(s.KatalogUzytkownika + slownik), qPrintable(slownik));
}

// The middle one of three windows refuses. G1 agrees, G2 declines and G3 is not asked, so the log
// ends after two entries.
void TestTMainFORMWyjscie::zamkniecieOdmowione()
{
    Srodowisko& s = Program();
    PierwszePokazanie(s);
    QFile::remove(s.KatalogUzytkownika + QStringLiteral("Imiona.slo"));
    Utworz(s.PlikTymczasowy1);
    // The sub-folder matters only at the end of the test: it is what keeps the temporary folder
    // from being removed.
    QDir().mkpath(s.KatalogTymczasowy + QStringLiteral("podfolder"));
    Grupa(QStringLiteral("a.grupa2"));
    // Queued after the first window was opened, so the refusal falls on the second one.
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).zamyka = false; };
    Grupa(QStringLiteral("b.grupa2"));
    Grupa(QStringLiteral("c.grupa2"));
    Polecenie("KolorujWyrazeniaMI")->trigger();
    dziennik.clear();

    QSignalSpy koniec(okno.get(), &TMainFORM::Zakonczono);
    QVERIFY(!okno->ZamknijProgram());
    QVERIFY(koniec.isEmpty());
    QVERIFY(okno->isVisible());
    QCOMPARE(dziennik, QStringList({ QStringLiteral("G1:ZamknijOkno"), QStringLiteral("G2:ZamknijOkno") }));
    // The settings are written before any window is asked.
    QVERIFY(CzytajPlik(s.KatalogUzytkownika + PlikUstawien).contains("KolorujWyrazenia=NIE"));
    // Every window stays, the one that agreed before the refusal too: its
    // answer discarded nothing while the exit could still be cancelled.
    ObiegPetliZdarzen();
    QCOMPARE(okno->OknaDokumentow().size(), 3);
    for (OknoDokumentu* o : okno->OknaDokumentow())
        QVERIFY(!o->Widzet()->parentWidget()->isHidden());
    QVERIFY(QFile::exists(s.PlikTymczasowy1));
    QVERIFY(!QFile::exists(s.KatalogUzytkownika + QStringLiteral("Imiona.slo")));
    QVERIFY(czekanie.isEmpty());
    ZapiszSlowniki(s.KatalogUzytkownika);

    // Emptying a folder with a sub-folder leaves the folder.
    UsunPlikiTymczasowe(s.KatalogTymczasowy);
    QVERIFY(!QFile::exists(s.PlikTymczasowy1));
    QVERIFY(QFileInfo(s.KatalogTymczasowy).isDir());
    QDir(s.KatalogTymczasowy).removeRecursively();
}

// The number is an index into the array of actions in sposobyZamkniecia(), so the rows and that
// array must keep the same order.
void TestTMainFORMWyjscie::sposobyZamkniecia_data()
{
    QTest::addColumn<int>("sposob");
    QTest::newRow("Pliki > Zakończ") << 0;
    QTest::newRow("Alt+F4") << 1;
    QTest::newRow("przycisk zamknięcia okna") << 2;
}

// Runs the same scenario for three ways of closing: a refusal that changes nothing, then an
// agreement that ends the program once.
void TestTMainFORMWyjscie::sposobyZamkniecia()
{
    QFETCH(int, sposob);
    // Lambdas have distinct types, so std::function is what allows them to share an array and be
    // picked by row number.
    const std::function<void()> sposoby[] = {
        [this] { Polecenie("ZakonczMI")->trigger(); },
        [this] { QTest::keyClick(okno.get(), Qt::Key_F4, Qt::AltModifier); },
        [this] { okno->close(); },
    };
    const std::function<void()> zamknij = sposoby[sposob];
    Srodowisko& s = Program();
    PierwszePokazanie(s);
    QFile::remove(s.KatalogUzytkownika + QStringLiteral("Imiona.slo"));
    // A printout's picture, kept until the program ends.
    const QString obrazek = s.KatalogTymczasowy + QStringLiteral("linia_1.jpg");
    Utworz(obrazek);
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).zamyka = false; };
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    QSignalSpy koniec(okno.get(), &TMainFORM::Zakonczono);
    dziennik.clear();

    // Refused by the document window: the program goes on as it was.
    zamknij();
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:ZamknijOkno") });
    QVERIFY(koniec.isEmpty());
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->OknaDokumentow().size(), 1);
    QVERIFY(QFile::exists(obrazek));
    QVERIFY(!QFile::exists(s.KatalogUzytkownika + QStringLiteral("Imiona.slo")));
    QVERIFY(czekanie.isEmpty());

    // Agreed: one request closes the window and asks for the end, once.
    g->zamyka = true;
    dziennik.clear();
    zamknij();
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:ZamknijOkno") });
    QCOMPARE(koniec.size(), 1);
    QVERIFY(!okno->isVisible());
    QVERIFY(QFile::exists(s.KatalogUzytkownika + QStringLiteral("Imiona.slo")));
    QVERIFY(QFile::exists(obrazek));
    // After the end all three ways are tried once more. Both counts must stay at 1: no second
    // signal and no new question.
    for (const auto& inny : sposoby)
        inny();
    QCOMPARE(koniec.size(), 1);
    QCOMPARE(dziennik.size(), 1);
    QFile::remove(obrazek);
}

// Covers re-entry: close() arrives from inside the question asked by ZamknijProgram(). The inner
// request may not ask again or signal a second end, so one log entry and one signal are expected.
void TestTMainFORMWyjscie::zamkniecieWTrakciePytania()
{
    PierwszePokazanie(Program());
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    // The window manager closes the main window while the group window's
    // question about unsaved changes is open.
    g->pytanie = [this] { okno->close(); };
    QSignalSpy koniec(okno.get(), &TMainFORM::Zakonczono);
    dziennik.clear();
    QVERIFY(okno->ZamknijProgram());
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:ZamknijOkno") });
    QCOMPARE(koniec.size(), 1);
    QVERIFY(!okno->isVisible());
}

void TestTMainFORMWyjscie::zamknieteOknoZostawiaRamePelna()
{
    // Each window comes to the front to be asked, as the real ones do. A
    // maximized window that closed first leaves the next one maximized, not
    // restored and moved, when its question comes.
    PierwszePokazanie(Program());
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    SchematTestowy* s = Schemat(QStringLiteral("b.schemat2"));
    // A document widget sits directly inside its sub-window, so its parent is the frame to
    // activate or maximize.
    const auto podokno = [](QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); };
    podokno(s)->showMaximized();
    QMdiArea* obszar = okno->Obszar();
    g->pytanie = [&] { obszar->setActiveSubWindow(podokno(g)); };
    // Starts as false, so the test also fails if the second question never comes. The state is
    // recorded during the question and checked after the call, because QVERIFY inside the lambda
    // would leave only the lambda.
    bool zmaksymalizowane = false;
    QRect miejsce;
    s->pytanie = [&] {
        obszar->setActiveSubWindow(podokno(s));
        zmaksymalizowane = podokno(s)->isMaximized();
        miejsce = podokno(s)->geometry();
    };
    // The refusal keeps this window open and makes the whole exit return false, although G1 had
    // already agreed.
    s->zamyka = false;
    dziennik.clear();
    QVERIFY(!okno->ZamknijProgram());
    QCOMPARE(dziennik, QStringList({ QStringLiteral("G1:ZamknijOkno"), QStringLiteral("S1:ZamknijOkno") }));
    QVERIFY(zmaksymalizowane);
    // A maximized sub-window fills the area's viewport, so equal rectangles show that it was not
    // moved or shrunk.
    QCOMPARE(miejsce, obszar->viewport()->rect());
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
}

// The .moc file has to be included below because the class with Q_OBJECT is declared in this
// source file, not in a header.
TERVINA_TEST_MAIN_OKIEN(TestTMainFORMWyjscie)
#include "tst_tmainformwyjscie.moc"

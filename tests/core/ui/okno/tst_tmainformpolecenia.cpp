#include "ramatestowa.h"

class TestTMainFORMPolecenia : public QObject, public RamaTestowa {
    Q_OBJECT
private Q_SLOTS:
    void init() { Przygotuj(); }
    void cleanup() { Sprzataj(); }

    void menuGlowne();
    void menuPliki();
    void menuWidokNarzedziaPomoc();
    void ostatniePlikiWMenu();
    void ostatniPlikBrak();
    void ostatniPlikOtwiera();
    void ostatniPlikInneRozszerzenie();
    void otwarcieZOkna();
    void otwarcieZlegoRozszerzenia();
    void otwarcieNiedostepnegoRodzaju();
    void nieudaneOtwarcieUsuwaOkno();
    void bezOknaNicSieNieDzieje();
    void przekazywanieDoAktywnego();
    void hasloTylkoGrupie();
    void wlaczIWylaczPolecenia();
    void nowaGrupa();
    void nowySchemat();
    void pobieranieIPublikacja();
    void powiadomienia();
    void przelaczniki();
    void czcionka();
    void domyslnySchemat();
    void kaskadaIListaOkien();
    void scalanieMenuOkna();
    void obraz();
};

void TestTMainFORMPolecenia::menuGlowne()
{
    QCOMPARE(PozycjeMenuBar(okno->menuBar()),
        QStringList({ QStringLiteral("&Pliki"), QStringLiteral("&Widok"), QStringLiteral("Narzędzia"),
            QStringLiteral("&Pomoc") }));
    // The tool buttons run the commands of the menu.
    okno->ZapiszSB->setEnabled(true);
    okno->DrukujSB->setEnabled(true);
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    dziennik.clear();
    okno->ZapiszSB->trigger();
    okno->DrukujSB->trigger();
    QCOMPARE(dziennik, QStringList({ QStringLiteral("G1:Zapisz"), QStringLiteral("G1:Drukuj") }));
    QVERIFY(g);
}

void TestTMainFORMPolecenia::menuPliki()
{
    QCOMPARE(Pozycje(okno->PlikiMI),
        QStringList({ QStringLiteral("&Nowa oceniana grupa"), QStringLiteral("&Otwórz oceny grupy"),
            QStringLiteral("-"), QStringLiteral("Nowy schemat oceniania"),
            QStringLiteral("Otwórz schemat oceniania"), QStringLiteral("-"), QStringLiteral("&Zapisz"),
            QStringLiteral("Zapisz j&ako ..."), QStringLiteral("Zabezpiecz hasłem ..."),
            QStringLiteral("Za&mknij"), QStringLiteral("-"), QStringLiteral("Pobierz z Internetu"),
            QStringLiteral("Opublikuj w Internecie"), QStringLiteral("-"),
            QStringLiteral("&Czcionka wydruku"), QStringLiteral("&Drukuj"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    QCOMPARE(okno->NoweOcenyOddzialuMI->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(okno->OtworzMI->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(okno->ZapiszMI->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(okno->DrukujMI->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(okno->ZakonczMI->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    for (QAction* a : { okno->ZapiszMI, okno->ZapiszJakoMI, okno->HasloMI, okno->ZamknijMI,
             okno->InternetOpublikujMI, okno->DrukujMI, okno->ZapiszSB, okno->DrukujSB })
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    for (QAction* a : { okno->NoweOcenyOddzialuMI, okno->OtworzMI, okno->NowySchMI, okno->OtworzSchMI,
             okno->InternetPobierzMI, okno->CzcionkaMI, okno->ZakonczMI })
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    QVERIFY(okno->OstatnioOtwarteMI->isSeparator());
}

void TestTMainFORMPolecenia::menuWidokNarzedziaPomoc()
{
    QCOMPARE(Pozycje(okno->WidokMI),
        QStringList({ QStringLiteral("Pasek narzędzi"), QStringLiteral("-"),
            QStringLiteral("Podpowiedzi dla długich wyrażeń"), QStringLiteral("Koloruj wyrażenia oceniające"),
            QStringLiteral("Wybierz domyślny schemat oceniania..."), QStringLiteral("-"),
            QStringLiteral("Kaskada") }));
    QCOMPARE(Pozycje(okno->PasekNarzedziMI), QStringList { QStringLiteral("Przyciski standardowe") });
    // The hidden separator and "Etykiety tekstowe" are there, unseen.
    QCOMPARE(okno->PasekNarzedziMI->actions().size(), 3);
    QVERIFY(!okno->EtykietyTekstoweMI->isVisible());
    QCOMPARE(okno->EtykietyTekstoweMI->text(), QStringLiteral("Etykiety tekstowe"));
    for (QAction* a :
        { okno->PoleceniaMenuMI, okno->EtykietyTekstoweMI, okno->HintyWyrMI, okno->KolorujWyrazeniaMI })
        QVERIFY(a->isCheckable() && a->isChecked());
    QCOMPARE(Pozycje(okno->NarzedziaMI), QStringList { QStringLiteral("Słownik miejscowości ...") });
    QCOMPARE(Pozycje(okno->PomocMI),
        QStringList({ QStringLiteral("Tematy pomocy"), QStringLiteral("Pomoc w Internecie"),
            QStringLiteral("-"), QStringLiteral("O programie") }));
    QCOMPARE(Pozycje(okno->PomocWInternecieMI),
        QStringList({ QStringLiteral("Aktualizacja programu"), QStringLiteral("Porady") }));
    QCOMPARE(okno->TematyPomocyMI->shortcut(), QKeySequence(Qt::Key_F1));
    // "Słownik miejscowości ..." runs the locality dictionary.
    bool pokazany = false;
    GdyPokaze<TSlownikMiejscowosciFORM>([&](TSlownikMiejscowosciFORM* d) {
        pokazany = d == &okno->Dialogi().Dialog<TSlownikMiejscowosciFORM>();
    });
    okno->SlownikMiejscowosciMI->trigger();
    QVERIFY(pokazany);
}

void TestTMainFORMPolecenia::ostatniePlikiWMenu()
{
    const auto ogon = [this] {
        const QStringList p = Pozycje(okno->PlikiMI);
        return p.mid(p.lastIndexOf(QStringLiteral("&Drukuj")) + 1);
    };
    // Empty: the fixed separator straight before "Za&kończ".
    QCOMPARE(ogon(), QStringList({ QStringLiteral("-"), QStringLiteral("Za&kończ") }));
    const QString k = Program().KatalogOcen;
    for (const char* n : { "a.grupa2", "b.schemat2", "c.grupa2", "d.grupa2", "e.grupa2" })
        okno->DodajOstatniPlik(k + QString::fromLatin1(n));
    QCOMPARE(ogon(),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1. e.grupa2"), QStringLiteral("&2. d.grupa2"),
            QStringLiteral("&3. c.grupa2"), QStringLiteral("&4. b.schemat2"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    okno->DodajOstatniPlik(k + QStringLiteral("B.SCHEMAT2"));
    okno->OdswiezOstatniePliki();
    okno->OdswiezOstatniePliki();
    QCOMPARE(ogon(),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1. B.SCHEMAT2"), QStringLiteral("&2. e.grupa2"),
            QStringLiteral("&3. d.grupa2"), QStringLiteral("&4. c.grupa2"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    QCOMPARE(Program().OstatniePliki.size(), 4);
    Program().OstatniePliki.clear();
    okno->OdswiezOstatniePliki();
    QCOMPARE(ogon(), QStringList({ QStringLiteral("-"), QStringLiteral("Za&kończ") }));
}

void TestTMainFORMPolecenia::ostatniPlikBrak()
{
    KomunikatyTestowe komunikaty;
    okno->DodajOstatniPlik(Program().KatalogOcen + QStringLiteral("nie ma.grupa2"));
    const QList<QAction*> akcje = okno->PlikiMI->actions();
    QAction* pierwszy = akcje.at(akcje.indexOf(okno->OstatnioOtwarteMI) + 1);
    QCOMPARE(pierwszy->text(), QStringLiteral("&1. nie ma.grupa2"));
    QCOMPARE(pierwszy->data().toInt(), 10);
    pierwszy->trigger();
    QCOMPARE(komunikaty.WezBledy(), QStringList { QStringLiteral("Plik nie istnieje!") });
    QCOMPARE(Program().OstatniePliki.size(), 1);
    QVERIFY(grupy.isEmpty());
}

void TestTMainFORMPolecenia::ostatniPlikOtwiera()
{
    KomunikatyTestowe komunikaty;
    const QString k = Program().KatalogOcen;
    Utworz(k + QStringLiteral("Klasa.Grupa2"));
    Utworz(k + QStringLiteral("Schemat.SCHEMAT2"));
    okno->DodajOstatniPlik(k + QStringLiteral("Klasa.Grupa2"));
    okno->DodajOstatniPlik(k + QStringLiteral("Schemat.SCHEMAT2"));
    okno->OstatniPlikClick(1);
    okno->OstatniPlikClick(0);
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:OtworzPlik Klasa.Grupa2"),
            QStringLiteral("S1:OtworzPlik Schemat.SCHEMAT2") }));
    QCOMPARE(czekanie,
        QStringList({ QStringLiteral("Otwieranie pliku ..."), QStringLiteral("Otwieranie pliku ...") }));
    QCOMPARE(okno->OknaDokumentow().size(), 2);
    QVERIFY(komunikaty.WezBledy().isEmpty() && komunikaty.WezInformacje().isEmpty());
}

void TestTMainFORMPolecenia::ostatniPlikInneRozszerzenie()
{
    KomunikatyTestowe komunikaty;
    const QString plik = Program().KatalogOcen + QStringLiteral("notatki.txt");
    Utworz(plik);
    Program().OstatniePliki = { plik };
    okno->OstatniPlikClick(0);
    okno->OstatniPlikClick(7); // no such entry
    QVERIFY(dziennik.isEmpty() && czekanie.isEmpty());
    QVERIFY(komunikaty.WezBledy().isEmpty() && komunikaty.WezInformacje().isEmpty());
}

void TestTMainFORMPolecenia::otwarcieZOkna()
{
    KomunikatyTestowe komunikaty;
    const QString grupa = Program().KatalogOcen + QStringLiteral("Klasa 2b.GRUPA2");
    const QString schemat = Program().KatalogOcen + QStringLiteral("Wzór.schemat2");
    Utworz(grupa);
    Utworz(schemat);
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        QCOMPARE(d, okno->Dialogi().Pliki().OtworzOD());
        d->selectFile(grupa);
        QMetaObject::invokeMethod(d, "accept");
    });
    okno->OtworzMI->trigger();
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        QCOMPARE(d, okno->Dialogi().Pliki().OtworzSchOD());
        d->selectFile(schemat);
        QMetaObject::invokeMethod(d, "accept");
    });
    okno->OtworzSchMI->trigger();
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:OtworzPlik Klasa 2b.GRUPA2"),
            QStringLiteral("S1:OtworzPlik Wzór.schemat2") }));
    QCOMPARE(czekanie.size(), 2);
    QCOMPARE(Program().KatalogOdczytywany, Program().KatalogOcen);
    // A cancelled dialog holds no file: the folder is not written at exit.
    GdyPokaze<QFileDialog>([](QFileDialog*) {});
    okno->OtworzPlik();
    QCOMPARE(Program().KatalogOdczytywany, QString());
    QCOMPARE(okno->OknaDokumentow().size(), 2);
}

void TestTMainFORMPolecenia::otwarcieZlegoRozszerzenia()
{
    KomunikatyTestowe komunikaty;
    const QString plik = Program().KatalogOcen + QStringLiteral("schemat.schemat2");
    Utworz(plik);
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(plik);
        QMetaObject::invokeMethod(d, "accept");
    });
    okno->OtworzPlik();
    QCOMPARE(komunikaty.WezBledy(),
        QStringList { QStringLiteral("Wybrano plik o niewłaściwym rozszerzeniu w nazwie.") });
    QVERIFY(dziennik.isEmpty() && czekanie.isEmpty());
    QVERIFY(okno->OknaDokumentow().isEmpty());
}

void TestTMainFORMPolecenia::otwarcieNiedostepnegoRodzaju()
{
    KomunikatyTestowe komunikaty;
    ZarejestrujOkno(RozszerzenieGrupy, {});
    okno->OtworzWNowymOknie(QStringLiteral("/x/a.grupa2"));
    const QString schemat = Program().KatalogOcen + QStringLiteral("s.schemat2");
    Utworz(schemat);
    Program().SchematDomyslny = schemat;
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->OkB->click(); });
    okno->NowaBaza();
    const QString niedostepne = QStringLiteral("Okna tego rodzaju nie są dostępne w tej wersji programu.");
    QCOMPARE(komunikaty.WezInformacje(), QStringList({ niedostepne, niedostepne }));
    QVERIFY(okno->OknaDokumentow().isEmpty());
}

void TestTMainFORMPolecenia::nieudaneOtwarcieUsuwaOkno()
{
    KomunikatyTestowe komunikaty;
    GrupaTestowa* dobra = Grupa(QStringLiteral("a.grupa2"));
    okno->WlaczPolecenia();
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).otwiera = false; };
    Grupa(QStringLiteral("zepsuta.grupa2"));
    QCOMPARE(okno->OknaDokumentow(), QList<OknoDokumentu*> { dobra });
    QTRY_COMPARE(okno->Obszar()->subWindowList().size(), 1);
    QVERIFY(okno->ZapiszMI->isEnabled());
    // The last window failing leaves no window and the commands off.
    okno->Obszar()->subWindowList().at(0)->close();
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).otwiera = false; };
    Grupa(QStringLiteral("druga zepsuta.grupa2"));
    QTRY_VERIFY(okno->Obszar()->subWindowList().isEmpty());
    QTRY_VERIFY(!okno->ZapiszMI->isEnabled());
}

void TestTMainFORMPolecenia::bezOknaNicSieNieDzieje()
{
    for (QAction* a : { okno->ZapiszMI, okno->ZapiszJakoMI, okno->HasloMI, okno->ZamknijMI, okno->DrukujMI,
             okno->ZapiszSB, okno->DrukujSB, okno->InternetOpublikujMI, okno->KaskadaMI }) {
        a->setEnabled(true);
        a->trigger();
    }
    QVERIFY(dziennik.isEmpty());
}

void TestTMainFORMPolecenia::przekazywanieDoAktywnego()
{
    Schemat(QStringLiteral("s.schemat2"));
    GrupaTestowa* g = Grupa(QStringLiteral("g.grupa2"));
    okno->WlaczPolecenia();
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    dziennik.clear();
    okno->ZapiszMI->trigger();
    okno->ZapiszJakoMI->trigger();
    okno->DrukujMI->trigger();
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(schematy.at(0)->parentWidget()));
    okno->ZapiszMI->trigger();
    okno->DrukujSB->trigger();
    okno->ZamknijMI->trigger();
    QCOMPARE(dziennik,
        QStringList(
            { QStringLiteral("G1:Zapisz"), QStringLiteral("G1:ZapiszJako"), QStringLiteral("G1:Drukuj"),
                QStringLiteral("S1:Zapisz"), QStringLiteral("S1:Drukuj"), QStringLiteral("S1:closeEvent") }));
    QTRY_COMPARE(okno->OknaDokumentow().size(), 1);
    QCOMPARE(okno->AktywneOkno(), static_cast<OknoDokumentu*>(g));
}

void TestTMainFORMPolecenia::hasloTylkoGrupie()
{
    GrupaTestowa* g = Grupa(QStringLiteral("g.grupa2"));
    SchematTestowy* s = Schemat(QStringLiteral("s.schemat2"));
    okno->HasloMI->setEnabled(true);
    dziennik.clear();
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget()));
    okno->HasloMIClick();
    QVERIFY(dziennik.isEmpty());
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    okno->HasloMI->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:ZabezpieczHaslem") });
}

void TestTMainFORMPolecenia::wlaczIWylaczPolecenia()
{
    const QList<QAction*> plikowe { okno->ZapiszSB, okno->DrukujSB, okno->ZapiszMI, okno->ZapiszJakoMI,
        okno->ZamknijMI, okno->DrukujMI };
    okno->HasloMI->setEnabled(true);
    okno->WlaczPolecenia();
    for (QAction* a : plikowe)
        QVERIFY(a->isEnabled());
    QVERIFY(!okno->HasloMI->isEnabled());
    // With a window open, a request to disable does nothing.
    Grupa(QStringLiteral("g.grupa2"));
    okno->HasloMI->setEnabled(true);
    okno->InternetOpublikujMI->setEnabled(true);
    okno->WylaczPolecenia();
    QVERIFY(okno->ZapiszMI->isEnabled() && okno->HasloMI->isEnabled());
    // Closing the last window takes every file command away.
    okno->Obszar()->closeAllSubWindows();
    QTRY_VERIFY(!okno->ZapiszMI->isEnabled());
    for (QAction* a : plikowe)
        QVERIFY(!a->isEnabled());
    QVERIFY(!okno->HasloMI->isEnabled());
    QVERIFY(!okno->InternetOpublikujMI->isEnabled());
}

void TestTMainFORMPolecenia::nowaGrupa()
{
    KomunikatyTestowe komunikaty;
    const QString domyslny = Program().KatalogOcen + QStringLiteral("Domyślny.SCHEMAT2");
    Utworz(domyslny);
    Program().SchematDomyslny = domyslny;
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->OkB->click(); });
    okno->NoweOcenyOddzialuMI->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:NowaGrupa Domyślny.SCHEMAT2") });
    QCOMPARE(Program().SchematDomyslny, domyslny);
    // Cancelled: nothing is made.
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->AnulujB->click(); });
    okno->NowySB->trigger();
    QCOMPARE(grupy.size(), 1);
}

void TestTMainFORMPolecenia::nowySchemat()
{
    okno->NowySchMI->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("S1:UtworzNowySchemat") });
    QCOMPARE(okno->OknaDokumentow().size(), 1);
}

void TestTMainFORMPolecenia::pobieranieIPublikacja()
{
    KomunikatyTestowe komunikaty;
    okno->InternetPobierzMI->trigger();
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("biblioteka:PobierzSchemat"),
            QStringLiteral("S1:WczytajSchematJakoNowy $TQ2kptemp2$.$dat$"),
            QStringLiteral("S1:ZapiszSchemat Pobrany jako") }));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    // A schema that does not load: the window goes, the file goes too.
    dziennik.clear();
    przygotuj << [](OknoDokumentu& o) { static_cast<SchematTestowy&>(o).otwiera = false; };
    okno->InternetPobierzMIClick();
    QCOMPARE(dziennik.size(), 2);
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    QTRY_COMPARE(okno->OknaDokumentow().size(), 1);
    // The download dialog cancelled: no window.
    dziennik.clear();
    biblioteka.pobiera = false;
    okno->InternetPobierzMIClick();
    QCOMPARE(dziennik, QStringList { QStringLiteral("biblioteka:PobierzSchemat") });

    // Publishing: only a schema window, only after the user agreed.
    dziennik.clear();
    okno->InternetOpublikujMI->setEnabled(true);
    okno->InternetOpublikujMI->trigger();
    biblioteka.zgoda = false;
    okno->InternetOpublikujMIClick();
    Grupa(QStringLiteral("g.grupa2"));
    dziennik.clear();
    okno->InternetOpublikujMIClick();
    QVERIFY(dziennik.isEmpty());
}

void TestTMainFORMPolecenia::powiadomienia()
{
    GrupaTestowa* g1 = Grupa(QStringLiteral("a.grupa2"));
    Schemat(QStringLiteral("s.schemat2"));
    GrupaTestowa* g2 = Grupa(QStringLiteral("b.grupa2"));
    dziennik.clear();
    okno->PowiadomONowychWpisach(g2);
    okno->PowiadomOZmianieImienia(g1, 5);
    okno->PowiadomOZmianieMiejsca(g2, 0);
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:DopiszNoweWpisySlownikow G2"),
            QStringLiteral("G2:DopiszNoweWpisySlownikow G2"), QStringLiteral("G1:OdswiezImie G1 5"),
            QStringLiteral("G2:OdswiezImie G1 5"), QStringLiteral("G1:OdswiezMiejsce G2 0"),
            QStringLiteral("G2:OdswiezMiejsce G2 0") }));
}

void TestTMainFORMPolecenia::przelaczniki()
{
    Grupa(QStringLiteral("a.grupa2"));
    Schemat(QStringLiteral("s.schemat2"));
    dziennik.clear();
    okno->KolorujWyrazeniaMI->trigger();
    QVERIFY(!Program().KolorujWyrazenia);
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:OdswiezKolorowanieWyrazen") });
    okno->HintyWyrMI->trigger();
    QVERIFY(!Program().HintyWyrazen);
    okno->HintyWyrMI->trigger();
    QVERIFY(Program().HintyWyrazen);
    okno->EtykietyTekstoweMI->trigger();
    QVERIFY(!Program().EtykietyTekstowe);
    okno->PoleceniaMenuMI->trigger();
    QVERIFY(!Program().PasekNarzedzi);
    QVERIFY(okno->ToolBarDockPanel->isHidden());
    okno->PoleceniaMenuMI->trigger();
    QVERIFY(Program().PasekNarzedzi);
    QVERIFY(!okno->ToolBarDockPanel->isHidden());
}

void TestTMainFORMPolecenia::czcionka()
{
    QFont pogrubiona(QStringLiteral("DejaVu Sans"), 30);
    pogrubiona.setBold(true);
    pogrubiona.setItalic(true);
    Program().CzcionkaWydruku = pogrubiona;
    QStringList rozmiary;
    int pokazany = 0;
    GdyPokaze<OknoCzcionki>([&](OknoCzcionki* d) {
        for (int i = 0; i < d->RozmiarCB->count(); ++i)
            rozmiary << d->RozmiarCB->itemText(i);
        pokazany = d->RozmiarCB->currentText().toInt();
        QCOMPARE(d->NazwaCB->fontFilters(), QFontComboBox::ScalableFonts);
        d->AnulujB->click();
    });
    okno->CzcionkaMI->trigger();
    QCOMPARE(rozmiary.size(), 15);
    QCOMPARE(rozmiary.first(), QStringLiteral("6"));
    QCOMPARE(rozmiary.last(), QStringLiteral("20"));
    QCOMPARE(pokazany, 20);
    // Cancelled: the font stays, only its style is gone.
    const QFont poAnuluj = Program().CzcionkaWydruku;
    QCOMPARE(poAnuluj.pointSize(), 30);
    QVERIFY(!poAnuluj.bold() && !poAnuluj.italic());
    GdyPokaze<OknoCzcionki>([](OknoCzcionki* d) {
        d->RozmiarCB->setCurrentIndex(2);
        d->OkB->click();
    });
    okno->CzcionkaMIClick();
    QCOMPARE(Program().CzcionkaWydruku.pointSize(), 8);
    QVERIFY(!Program().CzcionkaWydruku.bold());
}

void TestTMainFORMPolecenia::domyslnySchemat()
{
    KomunikatyTestowe komunikaty;
    const QString inny = Program().KatalogOcen + QStringLiteral("inny/Mój.schemat2");
    Utworz(inny);
    Program().SchematDomyslny = QStringLiteral("/nie/ma.schemat2");
    GdyPokaze<TWyborSchematuFORM>([&](TWyborSchematuFORM* d) {
        GdyPokaze<QFileDialog>([&](QFileDialog* f) {
            f->selectFile(inny);
            QMetaObject::invokeMethod(f, "accept");
        });
        d->WskazPlikB->click();
    });
    okno->WybierzSchematMI->trigger();
    QCOMPARE(QFileInfo(Program().SchematDomyslny), QFileInfo(inny));
    GdyPokaze<TWyborSchematuFORM>([](TWyborSchematuFORM* d) { d->AnulujB->click(); });
    okno->Wybierzdomylnyschematoceniania1Click();
    QCOMPARE(QFileInfo(Program().SchematDomyslny), QFileInfo(inny));
}

void TestTMainFORMPolecenia::kaskadaIListaOkien()
{
    Grupa(QStringLiteral("a.grupa2"));
    SchematTestowy* s = Schemat(QStringLiteral("s&m.schemat2"));
    auto* podokno = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    podokno->showMaximized();
    okno->KaskadaMI->trigger();
    QVERIFY(!podokno->isMaximized());
    Q_EMIT okno->WidokMI->aboutToShow();
    QStringList p = Pozycje(okno->WidokMI);
    QCOMPARE(p.mid(p.indexOf(QStringLiteral("Kaskada")) + 1),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1 G1"), QStringLiteral("&2 S1") }));
    const QList<QAction*> akcje = okno->WidokMI->actions();
    QVERIFY(akcje.last()->isChecked());
    QVERIFY(!akcje.at(akcje.size() - 2)->isChecked());
    akcje.at(akcje.size() - 2)->trigger();
    QCOMPARE(okno->AktywneOkno(), static_cast<OknoDokumentu*>(grupy.at(0)));
    // Rebuilt on every showing, never doubled.
    Q_EMIT okno->WidokMI->aboutToShow();
    p = Pozycje(okno->WidokMI);
    QCOMPARE(p.count(QStringLiteral("&1 G1")), 1);
}

void TestTMainFORMPolecenia::scalanieMenuOkna()
{
    auto* edycja = new QMenu(QStringLiteral("&Edycja"), okno.get());
    auto* raporty = new QMenu(QStringLiteral("&Raporty"), okno.get());
    przygotuj << [&](OknoDokumentu& o) {
        static_cast<GrupaTestowa&>(o).menu = { { raporty, 5 }, { edycja, 2 } };
    };
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    const QStringList scalone { QStringLiteral("&Pliki"), QStringLiteral("&Edycja"), QStringLiteral("&Widok"),
        QStringLiteral("Narzędzia"), QStringLiteral("&Raporty"), QStringLiteral("&Pomoc") };
    const QStringList glowne { QStringLiteral("&Pliki"), QStringLiteral("&Widok"),
        QStringLiteral("Narzędzia"), QStringLiteral("&Pomoc") };
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), scalone);
    SchematTestowy* s = Schemat(QStringLiteral("s.schemat2"));
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), glowne);
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), scalone);
    qobject_cast<QMdiSubWindow*>(g->parentWidget())->close();
    QTRY_COMPARE(PozycjeMenuBar(okno->menuBar()), glowne);
    QVERIFY(s);
}

void TestTMainFORMPolecenia::obraz()
{
    okno->DodajOstatniPlik(Program().KatalogOcen + QStringLiteral("Klasa 1a.grupa2"));
    okno->WlaczPolecenia();
    Grupa(QStringLiteral("Klasa 1a.grupa2"));
    Schemat(QStringLiteral("Ocena opisowa.schemat2"));
    okno->PanelyStatusu.at(0)->setText(QStringLiteral("wer. 1.02.0030"));
    okno->resize(1000, 700);
    QTest::qWait(50);
    const QPixmap obraz = okno->grab();
    QVERIFY(!obraz.isNull());
    QVERIFY(ZapiszObraz(obraz, QStringLiteral("tervina_okno_glowne")));
    okno->PlikiMI->popup(okno->mapToGlobal(QPoint(0, okno->menuBar()->height())));
    QTest::qWait(50);
    const QPixmap menu = okno->PlikiMI->grab();
    QVERIFY(!menu.isNull());
    QVERIFY(ZapiszObraz(menu, QStringLiteral("tervina_menu_pliki")));
    okno->PlikiMI->close();
}

TERVINA_TEST_MAIN_OKIEN(TestTMainFORMPolecenia)
#include "tst_tmainformpolecenia.moc"

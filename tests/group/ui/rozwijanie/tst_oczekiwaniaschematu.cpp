#include "../../../schema/regulyschematu.h"
#include "../../../schema/ui/kontrolkischematu.h"
#include "komunikatytestowe.h"
#include "oknatestowe.h"
#include "programtestowy.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/slowniki/tformyform.h"
#include "core/ui/slowniki/tnowaformaosobyform.h"
#include "core/ui/wspolne/drzewogalezi.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/xml/dokument.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "group/ui/rozwijanie/rozwijanieoknaschematu.h"
#include "schema/ui/panelgalezi.h"
#include "schema/ui/tbazaform.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// The expectations of a schema's branch typed in the schema window as the
// program joins it: the program's own dialogs and the group subsystem's
// expander, so the modal dialogs are the real ones and take the focus as
// they do for the teacher.
class TestOczekiwaniaSchematu : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void formaRodzajowaWMiejscuKursora();
    void anulowaneOkreslenie_data();
    void anulowaneOkreslenie();
    void wpisaneOkreslenie();

private:
    // A schema with no designation of the assessed: the root, its
    // sub-branch "Pisanie" (id 1) in the level "Klasa I" with the
    // expectations given; the window on it with "Pisanie" chosen and the
    // caret at the end of its expectations.
    void Otworz(const QString& oczekiwania = {});
    void Wstaw(int pozycja);
    // The main window active again after a dialog, as the window manager
    // makes it: the focus back where it was.
    void WrocDoOkna();

    std::unique_ptr<QLabel> podpowiedz;
    TBazaFORM* okno = nullptr;
    QPlainTextEdit* memo = nullptr;
};

void TestOczekiwaniaSchematu::initTestCase() { UtworzPrototypyWezlow(); }

void TestOczekiwaniaSchematu::init()
{
    const auto rejestracja = [] {
        ZarejestrujOknoSchematu(
            [](TMainFORM& glowne, std::function<void()> poUzupelnieniu) -> std::unique_ptr<RozwijanieOgolne> {
                return std::make_unique<RozwijanieOknaSchematu>(glowne.Dialogi(), std::move(poUzupelnieniu));
            },
            nullptr);
    };
    QVERIFY(UruchomProgram({ .aktywny = true, .rejestracja = rejestracja }));
    podpowiedz = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
    UstawOknoPodpowiedzi(podpowiedz.get());
}

void TestOczekiwaniaSchematu::cleanup()
{
    Dialogi().Zakoncz();
    UstawOknoPodpowiedzi(nullptr);
    podpowiedz.reset();
    ZakonczProgram();
    okno = nullptr;
    memo = nullptr;
}

void TestOczekiwaniaSchematu::Otworz(const QString& oczekiwania)
{
    KontekstSchematu kontekst;
    kontekst.IdSkali = u"1"_s;
    XmlDokument schemat = NowySchemat(QDate(2024, 3, 5));
    XmlWezel galaz = DodajPodgalaz(schemat, WezelKorzenia(schemat), kontekst);
    galaz.UstawAtrybut(u"NAZWA"_s, u"Pisanie"_s);
    const QString poziom = DodajPoziom(schemat, u"Klasa I"_s, kontekst);
    PPoziomu(galaz, poziom).UstawAtrybut(u"OST"_s, u"T:"_s + oczekiwania);
    const QString sciezka = Program().KatalogOcen + u"pisanie.schemat2"_s;
    QVERIFY(ZapiszDokument(schemat, sciezka));
    glowne->OtworzWNowymOknie(sciezka);
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    okno = okna.isEmpty() ? nullptr : dynamic_cast<TBazaFORM*>(okna.constLast());
    QVERIFY(okno);
    // As the teacher finds it: the window maximized, which moves the focus.
    auto* podokno = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
    QVERIFY(podokno);
    QVERIFY(QTest::qWaitFor([podokno] { return podokno->isMaximized(); }));
    QTreeWidgetItem* wezel = ZnajdzWezelWgSciezki(Kontrolki(okno).SchematTV()->topLevelItem(0), u"1|"_s);
    QVERIFY(wezel);
    Kontrolki(okno).SchematTV()->setCurrentItem(wezel);
    QCOMPARE(Kontrolki(okno).PrawyPC()->currentIndex(), int(PanelGalezi::Koncowa));
    memo = Kontrolki(okno).WymaganiaM();
    memo->setFocus();
    QVERIFY(QTest::qWaitFor([this] { return memo->hasFocus(); }));
    memo->moveCursor(QTextCursor::End);
}

void TestOczekiwaniaSchematu::WrocDoOkna()
{
    glowne->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(glowne.get()));
    QVERIFY(QTest::qWaitFor([this] { return memo->hasFocus(); }));
}

// An item of the insert menu, the button "Wstaw" clicked with the mouse.
void TestOczekiwaniaSchematu::Wstaw(int pozycja)
{
    QTest::mouseClick(Kontrolki(okno).WstawDoOCB(), Qt::LeftButton);
    QVERIFY(Kontrolki(okno).WstawPM()->isVisible());
    QAction* akcja = Kontrolki(okno).WstawPM()->actions().at(pozycja);
    Kontrolki(okno).WstawPM()->close();
    akcja->trigger();
}

// The dialog takes the focus from the expectations while it is open; what
// it gives goes in at the caret, and typing goes on behind it.
void TestOczekiwaniaSchematu::formaRodzajowaWMiejscuKursora()
{
    Otworz();
    QTest::keyClicks(memo, u"pisze "_s);
    bool otwarty = false;
    GdyPokaze<TFormyFORM>([&](TFormyFORM* d) {
        otwarty = QApplication::activeModalWidget() == d;
        QTest::keyClicks(d->MeskaE, u"a"_s);
        d->ZenskaE->setFocus();
        d->ZenskaE->selectAll();
        QTest::keyClicks(d->ZenskaE, u"b"_s);
        d->OkBB->click();
    });
    QAction* forma = Kontrolki(okno).WstawPM()->actions().constLast();
    QCOMPARE(forma->text(), u"&Formę rodzajową"_s);
    Wstaw(int(Kontrolki(okno).WstawPM()->actions().size()) - 1);
    QVERIFY(Dialogi().Wykonane());
    QVERIFY(otwarty);
    WrocDoOkna();
    QTest::keyClicks(memo, u"list"_s);
    QCOMPARE(memo->toPlainText(), u"pisze [a/b] list"_s);
    QCOMPARE(okno->Stan().BiezacyP.Atrybut(u"OST"_s), u"T:pisze [a/b] list"_s);
    QVERIFY2(podpowiedz->text().contains(u"O niej:      Pisze b list."_s), qPrintable(podpowiedz->text()));
    QVERIFY(Kontrolki(okno).WstawDoOCB()->isEnabled());
}

void TestOczekiwaniaSchematu::anulowaneOkreslenie_data()
{
    QTest::addColumn<int>("sposob");
    QTest::newRow("Anuluj") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("zamknięcie okna") << 2;
}

// "Wstaw" > "mianowniku" in a schema with no designation asks for it; one
// cancel ends the question and leaves the schema as it was, and typing
// asks nothing.
void TestOczekiwaniaSchematu::anulowaneOkreslenie()
{
    QFETCH(int, sposob);
    Otworz(u"Dziecko "_s);
    QVERIFY(!okno->Stan().Zmieniony());
    const QByteArray oceniani = okno->Stan().Oceniani().Xml();
    QString okreslenie;
    GdyPokaze<TNowaFormaOsobyFORM>([&](TNowaFormaOsobyFORM* d) {
        okreslenie = d->Nazwisko_ME->text();
        d->Nazwisko_PrzyE->insert(u"uczeń"_s);
        if (sposob == 0)
            d->AnulujBB->click();
        else if (sposob == 1)
            QTest::keyClick(d->Nazwisko_PrzyE, Qt::Key_Escape);
        else
            d->close();
    });
    Wstaw(1);
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(okreslenie, u"brak"_s);
    ObiegPetliZdarzen();
    QCOMPARE(memo->toPlainText(), u"Dziecko "_s);
    QCOMPARE(okno->Stan().BiezacyP.Atrybut(u"OST"_s), u"T:Dziecko "_s);
    QCOMPARE(okno->Stan().Oceniani().Xml(), oceniani);
    QVERIFY(!okno->Stan().Zmieniony());
    // A placeholder typed by hand is shown as it stands while it is typed.
    WrocDoOkna();
    QTest::keyClicks(memo, u"#M"_s);
    QCOMPARE(okno->Stan().BiezacyP.Atrybut(u"OST"_s), u"T:Dziecko #M"_s);
}

// Both forms of the designation entered: the placeholder goes in, and the
// final form shows them.
void TestOczekiwaniaSchematu::wpisaneOkreslenie()
{
    Otworz();
    QStringList pytane;
    for (const QString& forma : { u"uczeń"_s, u"uczennica"_s })
        GdyPokaze<TNowaFormaOsobyFORM>([&pytane, forma](TNowaFormaOsobyFORM* d) {
            pytane << d->PlecCB->currentText();
            d->Nazwisko_PrzyE->insert(forma);
            d->OkBB->click();
        });
    Wstaw(1);
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(pytane, (QStringList { u"M"_s, u"K"_s }));
    WrocDoOkna();
    QTest::keyClicks(memo, u"pisze"_s);
    QCOMPARE(okno->Stan().BiezacyP.Atrybut(u"OST"_s), u"T:#M pisze"_s);
    QCOMPARE(okno->Stan().Oceniani().Dziecko(0).Atrybut(u"NM"_s), u"uczeń"_s);
    QCOMPARE(okno->Stan().Oceniani().Dziecko(1).Atrybut(u"NM"_s), u"uczennica"_s);
    QVERIFY2(
        podpowiedz->text().contains(u"O niej:      ~Uczennica~ pisze."_s), qPrintable(podpowiedz->text()));
    QVERIFY(okno->Stan().Zmieniony());
}

TERVINA_TEST_MAIN_OKIEN(TestOczekiwaniaSchematu)
#include "tst_oczekiwaniaschematu.moc"

#include "../ocenianie/kontrolkiocen.h"
#include "../statystyki/kontrolkistatystyk.h"
#include "fikstury.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "programtestowy.h"
#include "stronyokna.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/slowniki/tmiejscowoscform.h"
#include "core/ui/slowniki/todmianaimieniaform.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/tinformacjeform.h"
#include "group/ui/okno/tocenyform.h"
#include "group/ui/osoby/tdaneosoboweform.h"
#include "group/ui/osoby/zakladkagrupy.h"
#include "group/ui/statystyki/zakladkanotatek.h"
#include "schema/schemat.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

ZakladkaGrupy& Zakladka(TOcenyFORM* okno) { return *okno->findChild<ZakladkaGrupy*>(); }

QStringList Nazwiska(const QTreeWidget* lista)
{
    QStringList nazwiska;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        nazwiska << lista->topLevelItem(i)->text(0);
    return nazwiska;
}

void WybierzWiersz(ZakladkaGrupy& z, const QString& nazwisko)
{
    const QList<QTreeWidgetItem*> znalezione = z.OsobyLV->findItems(nazwisko, Qt::MatchExactly);
    QCOMPARE(znalezione.size(), 1);
    z.OsobyLV->setCurrentItem(znalezione.first());
}

void KliknijKolumne(QTreeWidget* lista, int kolumna)
{
    QHeaderView* naglowek = lista->header();
    QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
        QPoint(naglowek->sectionViewportPosition(kolumna) + 5, naglowek->height() / 2));
}

} // namespace

class TestTOcenyFormGrupa : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void otwarciePoZapisieBezZmian();
    void oknoSledziZmiany();
    void osobyPrzezZakladke();
    void nowyPierwszyWDrugimOknie();
    void zmianaMiejscaWDrugimOknie();
    void wpisyOtwartejGrupyWInnymOknie();
    void informacjeOSchemacie();

private:
    // The fixture, changed by `zmien`, as the group file of the name,
    // opened in a window.
    TOcenyFORM* Otworz(const QString& nazwa, const std::function<void(XmlDokument&)>& zmien = {});
};

void TestTOcenyFormGrupa::initTestCase() { UtworzPrototypyWezlow(); }

void TestTOcenyFormGrupa::init()
{
    QVERIFY(UruchomProgram({ .slowniki = true, .rejestracja = ZarejestrujOknoGrupy }));
    Program().NazwaUzytkownika = u"Ewa Test"_s;
}

void TestTOcenyFormGrupa::cleanup() { ZakonczProgram(); }

TOcenyFORM* TestTOcenyFormGrupa::Otworz(const QString& nazwa, const std::function<void(XmlDokument&)>& zmien)
{
    const QString sciezka = Program().KatalogOcen + nazwa;
    XmlDokument grupa = WczytajFiksture(u"grupa.xml"_s);
    if (zmien)
        zmien(grupa);
    if (!ZapiszDokument(grupa, sciezka))
        return nullptr;
    glowne->OtworzWNowymOknie(sciezka);
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    return okna.isEmpty() ? nullptr : dynamic_cast<TOcenyFORM*>(okna.constLast());
}

// A group the program saved opens unmodified, and choosing pupils, sorting
// the list and switching pages leave it so.
void TestTOcenyFormGrupa::otwarciePoZapisieBezZmian()
{
    TOcenyFORM* okno = Otworz(u"3a.grupa2"_s);
    QVERIFY(okno);
    const QString sciezka = okno->Stan().SciezkaPliku;
    QTest::keyClicks(Zakladka(okno).NazwaZespoluE, u"!"_s);
    QVERIFY(okno->Stan().Zmieniony());
    QVERIFY(okno->ZapiszGrupe(false));
    WybierzPolecenie(*glowne, "ZamknijMI");
    QVERIFY(glowne->OknaDokumentow().isEmpty());

    glowne->OtworzWNowymOknie(sciezka);
    okno = dynamic_cast<TOcenyFORM*>(glowne->OknaDokumentow().value(0));
    QVERIFY(okno);
    ZakladkaGrupy& z = Zakladka(okno);
    QCOMPARE(z.NazwaZespoluE->text(), u"Klasa 1a!"_s);
    QCOMPARE(Nazwiska(z.OsobyLV), (QStringList { u"Kowalski"_s, u"Nowak"_s, u"Wiśniewski"_s }));
    QCOMPARE(okno->windowTitle(), sciezka);
    QVERIFY(!okno->Stan().Zmieniony());
    for (int wiersz = 0; wiersz < 3; ++wiersz)
        z.OsobyLV->setCurrentItem(z.OsobyLV->topLevelItem(wiersz));
    KliknijKolumne(z.OsobyLV, 4);
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    PokazStrone(okno, TOcenyFORM::NotatkiTS);
    PokazStrone(okno, TOcenyFORM::DaneUczniowTS);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(okno->Stan().IndeksOsoby >= 0);
    QVERIFY(!okno->Stan().Zmieniony());
    WybierzPolecenie(*glowne, "ZamknijMI");
    QVERIFY(glowne->OknaDokumentow().isEmpty());
    QVERIFY(komunikaty->WezPytania().isEmpty());
}

// The window follows its state: an edit on any page marks it modified, with
// no word from the tab to the window, and a save clears the mark; the
// caption stays the path.
void TestTOcenyFormGrupa::oknoSledziZmiany()
{
    TOcenyFORM* okno = Otworz(u"3a.grupa2"_s);
    QVERIFY(okno);
    QVERIFY(!okno->isWindowModified());
    QTest::keyClicks(Zakladka(okno).NazwaZespoluE, u"!"_s);
    QVERIFY(okno->isWindowModified());
    QVERIFY(okno->ZapiszGrupe(false));
    QVERIFY(!okno->isWindowModified());
    QCOMPARE(okno->windowTitle(), okno->Stan().SciezkaPliku);

    PokazStrone(okno, TOcenyFORM::NotatkiTS);
    QPlainTextEdit* notatki = KontrolkiNotatek { okno }.Notatki_GrupaM();
    notatki->setFocus();
    QVERIFY(QTest::qWaitFor([notatki] { return notatki->hasFocus(); }));
    QTest::keyClicks(notatki, u"x"_s);
    QVERIFY(okno->isWindowModified());
    QVERIFY(okno->ZapiszGrupe(false));
    QVERIFY(!okno->isWindowModified());
    WybierzPolecenie(*glowne, "ZamknijMI");
    QVERIFY(komunikaty->WezPytania().isEmpty());
}

// Adding, sorting, editing and deleting pupils on the "Grupa" page: each
// change marks the window modified under the same caption, and the current
// pupil is the one at the row chosen before, none once that row is gone.
void TestTOcenyFormGrupa::osobyPrzezZakladke()
{
    // The last row, Wiśniewski, chosen in the first assessment.
    TOcenyFORM* okno = Otworz(u"3a.grupa2"_s, [](XmlDokument& grupa) {
        XmlWezel zapis = WezelInfo(grupa).Dziecko(u"ZAPGRUPA"_s);
        zapis.UstawAtrybut(u"OS"_s, u"2"_s);
        zapis.UstawAtrybut(u"OC"_s, u"0"_s);
        zapis.UstawAtrybut(u"GZ"_s, u"1|1|"_s);
    });
    QVERIFY(okno);
    const QString sciezka = okno->Stan().SciezkaPliku;
    ZakladkaGrupy& z = Zakladka(okno);
    const TStanGrupy& stan = okno->Stan();
    QCOMPARE(stan.IndeksOsoby, 2);
    const auto biezaca = [&] { return stan.WezelOSOBY.Dziecko(stan.IndeksOsoby).Atrybut(u"NA"_s); };

    // A new pupil sorts in first; the row chosen stays chosen, so its pupil
    // is now Nowak.
    GdyPokaze<TDaneOsoboweFORM>([](TDaneOsoboweFORM* d) {
        d->Imie1CB->setEditText(u"Piotr"_s);
        d->NazwiskoE->setText(u"Adamski"_s);
        d->PlecCB->setCurrentIndex(0);
        d->DataUrE->setText(u"2015-04-01"_s);
        d->OkBB->click();
    });
    z.DodajOsobeSB->click();
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(Nazwiska(z.OsobyLV), (QStringList { u"Adamski"_s, u"Kowalski"_s, u"Nowak"_s, u"Wiśniewski"_s }));
    QVERIFY(stan.Zmieniony());
    QCOMPARE(okno->windowTitle(), sciezka);
    QCOMPARE(biezaca(), u"Nowak"_s);
    QVERIFY(stan.BiezaceOS);

    // By date of birth the youngest goes last, and Wiśniewski is at the row.
    QVERIFY(okno->ZapiszGrupe(false));
    KliknijKolumne(z.OsobyLV, 2);
    QCOMPARE(Nazwiska(z.OsobyLV), (QStringList { u"Kowalski"_s, u"Nowak"_s, u"Wiśniewski"_s, u"Adamski"_s }));
    QCOMPARE(biezaca(), u"Wiśniewski"_s);
    QVERIFY(!stan.Zmieniony());

    // Confirmed unchanged, a pupil's data leave the window unmodified;
    // changed, they mark it.
    for (const QString& numer : { QString(), u"17"_s }) {
        WybierzWiersz(z, u"Kowalski"_s);
        GdyPokaze<TDaneOsoboweFORM>([numer](TDaneOsoboweFORM* d) {
            if (!numer.isEmpty())
                d->NrEw->setText(numer);
            d->OkBB->click();
        });
        z.OsobyPM->defaultAction()->trigger();
        QVERIFY(Dialogi().Wykonane());
        QCOMPARE(stan.Zmieniony(), !numer.isEmpty());
    }
    QCOMPARE(stan.WezelOSOBY.Dziecko(0).Atrybut(u"NR"_s), u"17"_s);
    QCOMPARE(okno->windowTitle(), sciezka);

    // Refused, a deletion changes nothing; the last row's pupil deleted,
    // the chosen row is now the last one.
    QVERIFY(okno->ZapiszGrupe(false));
    for (const Odpowiedz odpowiedz : { Odpowiedz::Nie, Odpowiedz::Tak }) {
        komunikaty->odpowiedzi << odpowiedz;
        WybierzWiersz(z, u"Adamski"_s);
        z.OsobyPM->actions().last()->trigger();
    }
    const QString pytanie = u"Czy na pewno usunąć dane ocenianej osoby wraz ze wszystkimi ocenami?"_s;
    QCOMPARE(komunikaty->WezPytania(), QStringList(2, pytanie));
    QCOMPARE(Nazwiska(z.OsobyLV), (QStringList { u"Kowalski"_s, u"Nowak"_s, u"Wiśniewski"_s }));
    QVERIFY(stan.Zmieniony());
    QCOMPARE(biezaca(), u"Wiśniewski"_s);

    // The chosen pupil of the last row deleted: nobody is current, and the
    // save says so.
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    WybierzWiersz(z, u"Wiśniewski"_s);
    z.OsobyPM->actions().last()->trigger();
    QCOMPARE(komunikaty->WezPytania(), QStringList { pytanie });
    QCOMPARE(Nazwiska(z.OsobyLV), (QStringList { u"Kowalski"_s, u"Nowak"_s }));
    QCOMPARE(stan.IndeksOsoby, -1);
    QVERIFY(!stan.BiezaceOS);
    QVERIFY(okno->ZapiszGrupe(false));
    QCOMPARE(OdczytajWidokGrupy(stan.DokumentGrupy).Osoba, -1);
    QCOMPARE(okno->windowTitle(), sciezka);
}

// A first name added in one group window is in the list of the other,
// sorted in, and the other stays unmodified.
void TestTOcenyFormGrupa::nowyPierwszyWDrugimOknie()
{
    TOcenyFORM* pierwsze = Otworz(u"3a.grupa2"_s);
    TOcenyFORM* drugie = Otworz(u"3b.grupa2"_s);
    QVERIFY(pierwsze && drugie && pierwsze != drugie);
    GdyPokaze<TOdmianaImieniaFORM>([](TOdmianaImieniaFORM* d) {
        d->Formy.at(0)->setText(u"Bartosz"_s);
        d->Formy.at(7)->setText(u"Bartek"_s);
        d->PlecCB->setCurrentIndex(0);
        d->OkBB->click();
    });
    Zakladka(pierwsze).DodajSLImieSB->click();
    QVERIFY(Dialogi().Wykonane());
    const QStringList imiona { u"Bartosz (Bartek)"_s, u"Jan (Jaś)"_s, u"Piotr (Piotruś)"_s,
        u"Zofia (Zosia)"_s };
    QCOMPARE(TekstyListy(Zakladka(pierwsze).SlownikImionLB), imiona);
    QCOMPARE(TekstyListy(Zakladka(drugie).SlownikImionLB), imiona);
    QVERIFY(pierwsze->Stan().Zmieniony());
    QVERIFY(!drugie->Stan().Zmieniony());
}

// A place changed in one window rewrites its item and the rows of its
// pupils in the other.
void TestTOcenyFormGrupa::zmianaMiejscaWDrugimOknie()
{
    TOcenyFORM* pierwsze = Otworz(u"3a.grupa2"_s);
    TOcenyFORM* drugie = Otworz(u"3b.grupa2"_s);
    QVERIFY(pierwsze && drugie && pierwsze != drugie);
    QListWidget* miejsca = Zakladka(pierwsze).SlownikMiejscLB;
    miejsca->setCurrentRow(0);
    GdyPokaze<TMiejscowoscFORM>([](TMiejscowoscFORM* d) {
        d->SM_Nazwa->setText(u"Tarnowie"_s);
        d->OkBB->click();
    });
    Zakladka(pierwsze).SLMiejscowosciPM->defaultAction()->trigger();
    QVERIFY(Dialogi().Wykonane());
    ZakladkaGrupy& z = Zakladka(drugie);
    QCOMPARE(TekstyListy(z.SlownikMiejscLB), QStringList { u"Tarnowie, woj. małopolskie"_s });
    QCOMPARE(z.OsobyLV->topLevelItem(0)->text(3), u"w Tarnowie, woj. małopolskie"_s);
    QVERIFY(!drugie->Stan().Zmieniony());
}

// A group opened with a first name the dictionary lacked brings it into
// the lists of the windows open already, where a pupil may then be given it.
void TestTOcenyFormGrupa::wpisyOtwartejGrupyWInnymOknie()
{
    TOcenyFORM* pierwsze = Otworz(u"3a.grupa2"_s);
    QVERIFY(pierwsze);
    TOcenyFORM* drugie = Otworz(u"3b.grupa2"_s, [](XmlDokument& grupa) {
        XmlWezel adam = WezelImionPliku(grupa).Dziecko(2).Klonuj();
        adam.UstawAtrybut(u"ID"_s, u"4"_s);
        adam.UstawAtrybut(u"IM"_s, u"Adam"_s);
        adam.UstawAtrybut(u"ZM"_s, u"Adaś"_s);
        WezelImionPliku(grupa).DodajDziecko(adam);
        WezelOsob(grupa).Dziecko(2).UstawAtrybut(u"I1"_s, u"4"_s);
    });
    QVERIFY(drugie && drugie != pierwsze);
    const QStringList imiona { u"Adam (Adaś)"_s, u"Jan (Jaś)"_s, u"Piotr (Piotruś)"_s, u"Zofia (Zosia)"_s };
    QCOMPARE(TekstyListy(Zakladka(drugie).SlownikImionLB), imiona);
    QCOMPARE(TekstyListy(Zakladka(pierwsze).SlownikImionLB), imiona);
    QVERIFY(!pierwsze->Stan().Zmieniony());
    QVERIFY(!drugie->Stan().Zmieniony());
}

void TestTOcenyFormGrupa::informacjeOSchemacie()
{
    TOcenyFORM* okno = Otworz(u"3a.grupa2"_s);
    QVERIFY(okno);
    GdyPokaze<TInformacjeFORM>([](TInformacjeFORM* d) {
        QCOMPARE(d->DataUE->text(), u"2005-09-01"_s);
        QCOMPARE(d->OpisM->toPlainText(), u"Mały schemat do sprawdzania programu."_s);
        d->OkBB->click();
    });
    KontrolkiOcen { okno->findChild<ZakladkaOcen*>() }.Button4()->click();
    QVERIFY(Dialogi().Wykonane());
    QVERIFY(!okno->Stan().Zmieniony());
}

TERVINA_TEST_MAIN_OKIEN(TestTOcenyFormGrupa)
#include "tst_tocenyformgrupa.moc"

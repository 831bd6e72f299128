#include "../../grupastatystyk.h"
#include "kontrolkistatystyk.h"
#include "oknatestowe.h"
#include "zmianytestowe.h"

#include "controls/kolorysiatki.h"
#include "controls/ui/tscalegrid.h"
#include "controls/ui/tstatgrid2.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/drzewogalezi.h"
#include "group/ui/statystyki/drzewostatystyk.h"
#include "group/ui/statystyki/zakladkaklasyfikacji.h"
#include "group/ui/statystyki/zakladkanotatek.h"
#include "group/ui/statystyki/zakladkapodsumowania.h"
#include "group/ui/statystyki/zakladkaprofilu.h"

#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

using G = GrupaStatystyk;

namespace {

// The fixture with pupils made as Zając, Adamczyk, Mazur and listed
// sorted by surname, so list positions and creation order differ.
struct Grupa : G {
    QList<WierszOsoby> osoby;
    Grupa()
    {
        const QString z = DodajOsobe(u"Zając"_s);
        const QString a = DodajOsobe(u"Adamczyk"_s);
        const QString m = DodajOsobe(u"Mazur"_s);
        osoby = { Wiersz(a, u"Anna"_s, u"Adamczyk"_s), Wiersz(m, u"Marek"_s, u"Mazur"_s),
            Wiersz(z, u"Zofia"_s, u"Zając"_s) };
    }
    KontekstRozwijania Kontekst() const { return KontekstRozwijania(); }
};

QTreeWidgetItem* Wezel(QTreeWidget* drzewo, const QString& sciezka)
{
    return ZnajdzWezelWgSciezki(drzewo->topLevelItem(0), sciezka);
}

QStringList KolumnaSiatki(const TSiatka* siatka, int kolumna)
{
    QStringList komorki;
    for (int r = siatka->FixedRows(); r < siatka->RowCount(); ++r)
        komorki.append(siatka->Cell(kolumna, r));
    return komorki;
}

} // namespace

class TestZakladkiStatystyk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void koloryPaskow();
    void podsumowanie();
    void podsumowanieKrokBezWybranejGalezi();
    void klasyfikacja();
    void klasyfikacjaKrokBezWybranegoWezla();
    void profil();
    void notatki();
};

void TestZakladkiStatystyk::koloryPaskow()
{
    // The stored values are blue-green-red: the phrase bars come out
    // bluish and the degree bars reddish, also as drawn.
    Grupa g;
    ZakladkaPodsumowania z(g.stan, [&g] { return g.Kontekst(); });
    const KontrolkiPodsumowania k { &z };
    QCOMPARE(k.RozkladWyrazenSG()->BarColor(), QColor(0x44, 0x44, 0xFF));
    QCOMPARE(k.RozkladStopniSG()->BarColor(), QColor(0xFF, 0x44, 0x44));
    QCOMPARE(KolorZapisany(16729156), QColor(0x44, 0x44, 0xFF));
}

void TestZakladkiStatystyk::podsumowanie()
{
    Grupa g;
    g.Wybierz(G::Czytanie, g.osoby.at(0).id, u"1|1|2|"_s, u"20|20|50|"_s);
    g.Wybierz(G::Czytanie, g.osoby.at(1).id, u"1|2|3|"_s, u"20|50|90|"_s);
    g.Wybierz(G::Czytanie, g.osoby.at(2).id, u"3|"_s, u"90|"_s);
    g.stan.IndeksOsoby = 0; // the icons are the current pupil's
    ZakladkaPodsumowania z(g.stan, [&g] { return g.Kontekst(); });
    const KontrolkiPodsumowania k { &z };
    z.UstawOceny({ u"Semestr I, koniec semestru"_s });
    QCOMPARE(k.Podsumowanie_OcenyCB()->currentIndex(), 0);
    z.OdswiezDrzewo();
    // The root is selected, a summary branch with nothing to show; the next
    // assessing branch from it is Czytanie.
    QCOMPARE(SciezkaWezla(k.Podsumowanie_SchematTV()->currentItem()), QString());
    QCOMPARE(k.Podsumowanie_SchematTV()->currentItem(), k.Podsumowanie_SchematTV()->topLevelItem(0));
    QCOMPARE(k.RozkladWyrazenSG()->RowCount(), 2); // the header and one empty row
    k.SpeedButton9()->click();
    QCOMPARE(SciezkaWezla(k.Podsumowanie_SchematTV()->currentItem()), G::Czytanie);
    // Sorted by the face column: the highest degree first.
    QCOMPARE(KolumnaSiatki(k.RozkladStopniSG(), 1), (QStringList { u"28"_s, u"28"_s, u"42"_s }));
    QCOMPARE(
        KolumnaSiatki(k.RozkladStopniSG(), 2), (QStringList { u"bardzo dobrze"_s, u"dobrze"_s, u"słabo"_s }));
    QCOMPARE(KolumnaSiatki(k.RozkladWyrazenSG(), 1).size(), 3);
    QCOMPARE(k.Podsumowanie_OczekiwaniaM()->toPlainText(), u"Oczekiwania: Czytanie. "_s);
    // Back from Czytanie there is no assessing branch: the selection stays.
    k.SpeedButton8()->click();
    QCOMPARE(SciezkaWezla(k.Podsumowanie_SchematTV()->currentItem()), G::Czytanie);
    k.SpeedButton12()->click();
    QCOMPARE(SciezkaWezla(k.Podsumowanie_SchematTV()->currentItem()), G::Matematyka);
    k.SpeedButton8()->click();
    QCOMPARE(SciezkaWezla(k.Podsumowanie_SchematTV()->currentItem()), G::Pisanie);
    k.SpeedButton11()->click();
    QCOMPARE(SciezkaWezla(k.Podsumowanie_SchematTV()->currentItem()), QString());
    QCOMPARE(k.RozkladWyrazenSG()->RowCount(), 2);

    QSignalSpy ocena(&z, &ZakladkaPodsumowania::WybranoOcene);
    k.Podsumowanie_OcenyCB()->activated(0);
    QCOMPARE(ocena.size(), 1);
}

void TestZakladkiStatystyk::podsumowanieKrokBezWybranejGalezi()
{
    // A Ctrl click takes the selection off the node, which stays the current
    // one: the steps to an assessing branch then have no node to step from.
    Grupa g;
    ZakladkaPodsumowania z(g.stan, [&g] { return g.Kontekst(); });
    const KontrolkiPodsumowania k { &z };
    z.OdswiezDrzewo();
    z.resize(600, 400);
    z.show();
    QVERIFY(QTest::qWaitForWindowExposed(&z));
    QTreeWidget* drzewo = k.Podsumowanie_SchematTV();
    k.SpeedButton9()->click();
    k.SpeedButton9()->click();
    QTreeWidgetItem* pisanie = drzewo->currentItem();
    QCOMPARE(SciezkaWezla(pisanie), G::Pisanie);
    QTest::mouseClick(
        drzewo->viewport(), Qt::LeftButton, Qt::ControlModifier, drzewo->visualItemRect(pisanie).center());
    QVERIFY(drzewo->selectedItems().isEmpty());
    QCOMPARE(drzewo->currentItem(), pisanie);
    for (QToolButton* krok : { k.SpeedButton9(), k.SpeedButton8() }) {
        krok->click();
        QCOMPARE(drzewo->currentItem(), pisanie);
        QVERIFY(drzewo->selectedItems().isEmpty());
    }
}

void TestZakladkiStatystyk::klasyfikacja()
{
    Grupa g;
    g.Wybierz(G::Czytanie, g.osoby.at(2).id, u"1|3|"_s, u"20|90|"_s, u"55"_s);
    g.Wybierz(G::Matematyka, g.osoby.at(2).id, u"1|"_s, u"40|"_s, u"40"_s);
    DialogiProgramu dialogi(nullptr);
    ZakladkaKlasyfikacji z(g.stan, dialogi);
    const KontrolkiKlasyfikacji k { &z };
    z.UstawOsoby(g.osoby);
    z.OdswiezDrzewo();
    QVERIFY(z.Numeracja().NumerujSkale);
    // The last branches are collapsed, Polski's parent is not.
    QVERIFY(k.Klasyfikacja_SchematTV()->topLevelItem(0)->isExpanded());
    QVERIFY(!Wezel(k.Klasyfikacja_SchematTV(), G::Polski)->isExpanded());

    z.Pokaz();
    QCOMPARE(KolumnaSiatki(k.RozkladDlaOsobSG(), 0), (QStringList { u"-1"_s, u"-1"_s, u"-1"_s }));
    QCOMPARE(k.RozkladDlaOsobSG()->ColCount(), 2);

    k.SpeedButton13()->click(); // nothing selected: the first node
    QCOMPARE(k.RozkladDlaOsobSG()->ColCount(), 4);
    QCOMPARE(k.RozkladDlaOsobSG()->Cell(2, 0), u"(1) Skala szkolna"_s);
    QCOMPARE(k.RozkladDlaOsobSG()->Cell(3, 0), u"(2) Trójstopniowa skala naturalna"_s);
    QCOMPARE(KolumnaSiatki(k.RozkladDlaOsobSG(), 1),
        (QStringList { u"Adamczyk Anna"_s, u"Mazur Marek"_s, u"Zając Zofia"_s }));
    QCOMPARE(KolumnaSiatki(k.RozkladDlaOsobSG(), 2), (QStringList { u"0|0|0|"_s, u"0|0|0|"_s, u"1|0|1|"_s }));
    QCOMPARE(KolumnaSiatki(k.RozkladLacznySG(), 1), QStringList { u"Łącznie"_s });
    QCOMPARE(KolumnaSiatki(k.RozkladLacznySG(), 3), QStringList { u"1|0|0|"_s });
    // Numbered icons mark the assessing branches.
    QVERIFY(!Wezel(k.Klasyfikacja_SchematTV(), G::Czytanie)->icon(0).isNull());
}

// A Ctrl click takes the selection off the node and leaves it the current
// one: with nothing selected, either step goes to the first node.
void TestZakladkiStatystyk::klasyfikacjaKrokBezWybranegoWezla()
{
    Grupa g;
    DialogiProgramu dialogi(nullptr);
    ZakladkaKlasyfikacji z(g.stan, dialogi);
    const KontrolkiKlasyfikacji k { &z };
    z.UstawOsoby(g.osoby);
    z.OdswiezDrzewo();
    z.resize(600, 400);
    z.show();
    QVERIFY(QTest::qWaitForWindowExposed(&z));
    QTreeWidget* drzewo = k.Klasyfikacja_SchematTV();
    QTreeWidgetItem* pierwszy = drzewo->topLevelItem(0);
    for (QToolButton* krok : { k.SpeedButton13(), k.SpeedButton10() }) {
        k.SpeedButton13()->click();
        k.SpeedButton13()->click();
        QTreeWidgetItem* biezacy = drzewo->currentItem();
        QVERIFY(biezacy && biezacy != pierwszy);
        QTest::mouseClick(drzewo->viewport(), Qt::LeftButton, Qt::ControlModifier,
            drzewo->visualItemRect(biezacy).center());
        QVERIFY(drzewo->selectedItems().isEmpty());
        QCOMPARE(drzewo->currentItem(), biezacy);
        krok->click();
        QCOMPARE(drzewo->currentItem(), pierwszy);
        QCOMPARE(drzewo->selectedItems(), QList<QTreeWidgetItem*> { pierwszy });
    }
}

void TestZakladkiStatystyk::profil()
{
    Grupa g;
    g.Wybierz(G::Matematyka, g.osoby.at(1).id, u"1|"_s, u"40|"_s, u"40"_s);
    DialogiProgramu dialogi(nullptr);
    ZakladkaProfilu z(g.stan, dialogi);
    const KontrolkiProfilu k { &z };
    QCOMPARE(
        k.WstawDoOCB()->text(), u"W gałęziach niejednorodnych użyj skali: Trójstopniowa skala naturalna"_s);
    QCOMPARE(k.SkalePM()->actions().size(), 3);
    z.UstawOsoby(g.osoby);
    z.OdswiezDrzewo();
    // Root, Polski (collapsed) and Matematyka.
    QCOMPARE(k.Prawa_ProfilSG()->RowCount(), 3);
    z.WybierzOsobe(1);
    QCOMPARE(k.Prawa_ProfilSG()->Cell(0, 2), u"40|40||1|"_s);
    QCOMPARE(k.Prawa_ProfilSG()->Cell(0, 0).section(u'|', 3, 3), u"1"_s); // mixed root, first scale
    // Expanding Polski puts its two rows right below it.
    Wezel(k.Schemat_ProfilTV(), G::Polski)->setExpanded(true);
    QCOMPARE(k.Prawa_ProfilSG()->RowCount(), 5);
    QCOMPARE(k.Prawa_ProfilSG()->Cell(0, 4), u"40|40||1|"_s);
    // "(bez skali)" leaves mixed branches at -1.
    k.SkalePM()->actions().at(0)->trigger();
    QCOMPARE(z.SkalaNiejednorodnych(), -1);
    QCOMPARE(k.WstawDoOCB()->text(), u"W gałęziach niejednorodnych użyj skali: (bez skali)"_s);
    QCOMPARE(k.Prawa_ProfilSG()->Cell(0, 0).section(u'|', 3, 3), u"-1"_s);

    // Shown nodes of odd row numbers are banded at 95 % of the window
    // colour; the tree's hint is the row's beside it.
    QVERIFY(k.Schemat_ProfilTV()->alternatingRowColors());
    const QColor okno = k.Schemat_ProfilTV()->palette().color(QPalette::Base);
    QCOMPARE(k.Schemat_ProfilTV()->palette().color(QPalette::AlternateBase).red(), qRound(okno.red() * 0.95));
    z.resize(600, 400);
    z.show();
    QVERIFY(QTest::qWaitForWindowExposed(&z));
    QCOMPARE(k.Prawa_ProfilSG()->DefaultRowHeight(),
        k.Schemat_ProfilTV()->visualItemRect(k.Schemat_ProfilTV()->topLevelItem(0)).height());
    const QRect matematyka = k.Schemat_ProfilTV()->visualItemRect(Wezel(k.Schemat_ProfilTV(), G::Matematyka));
    QTest::mouseMove(k.Schemat_ProfilTV()->viewport(), matematyka.center());
    QVERIFY2(k.Schemat_ProfilTV()->toolTip().contains(u"Matematyka"_s),
        qPrintable(k.Schemat_ProfilTV()->toolTip()));

    // The previous pupil on the first pupil does nothing.
    QSignalSpy osoba(&z, &ZakladkaProfilu::WybranoOsobe);
    z.WybierzOsobe(0);
    k.Osoby_ProfilCB()->Poprzedni->click();
    QCOMPARE(osoba.size(), 0);
    k.Osoby_ProfilCB()->Nastepny->click();
    QCOMPARE(osoba.size(), 1);
    QCOMPARE(osoba.at(0).at(0).toInt(), 1);
}

void TestZakladkiStatystyk::notatki()
{
    Grupa g;
    g.stan.WezelGRUPA.Dziecko(u"NOTATKI"_s).UstawTekst(u"Wycieczka"_s);
    ZnajdzWezelWgId(g.stan.WezelOSOBY, g.osoby.at(1).id).UstawTekst(u"Notatka Mazura"_s);
    PPoziomu(g.Galaz(G::Czytanie), G::Poziom).Dziecko(0).UstawAtrybut(u"T2"_s, u"<b>Czytać</b>"_s);
    g.Wybierz(G::Czytanie, g.osoby.at(1).id, u"1|"_s, u"20|"_s);
    ZakladkaNotatek z(g.stan, [&g] { return g.Kontekst(); });
    const KontrolkiNotatek k { &z };
    z.UstawOsoby(g.osoby);
    z.Notatki_OsobyCBChange();
    QCOMPARE(k.Notatki_GrupaM()->toPlainText(), u"Wycieczka"_s);
    QVERIFY(!k.Notatki_OcenianyM()->isEnabled());

    // Position 1 of the sorted list is Mazur, made second.
    z.WybierzOsobe(1);
    QCOMPARE(k.Notatki_OcenianyM()->toPlainText(), u"Notatka Mazura"_s);
    QVERIFY(k.ZaleceniaNotM()->toPlainText().startsWith(u"Semestr I, koniec semestru"_s));
    QVERIFY(k.ZaleceniaNotM()->toPlainText().contains(u"<b>Czytać</b>"_s));

    // Typing into the memo writes the pupil's notes and marks the state
    // once a key; filling it does not.
    g.stan.OznaczZapisany();
    ZmianyTestowe<ZmianaGrupy> zmiana(g.stan);
    z.show();
    QVERIFY(QTest::qWaitForWindowActive(&z));
    k.Notatki_OcenianyM()->setFocus();
    k.Notatki_OcenianyM()->moveCursor(QTextCursor::End);
    QTest::keyClicks(k.Notatki_OcenianyM(), u"!"_s);
    QCOMPARE(ZnajdzWezelWgId(g.stan.WezelOSOBY, g.osoby.at(1).id).Tekst(), u"Notatka Mazura!"_s);
    QVERIFY(g.stan.Zmieniony());
    QCOMPARE(zmiana.co, QList { ZmianaGrupy::Notatki });
    z.WybierzOsobe(2);
    QCOMPARE(zmiana.co.size(), 1);
    k.Notatki_GrupaM()->setFocus();
    QTest::keyClicks(k.Notatki_GrupaM(), u"x"_s);
    QVERIFY(g.stan.WezelGRUPA.Dziecko(u"NOTATKI"_s).Tekst().contains(u'x'));
    QCOMPARE(zmiana.co, QList<ZmianaGrupy>(2, ZmianaGrupy::Notatki));
}

TERVINA_TEST_MAIN_OKIEN(TestZakladkiStatystyk)
#include "tst_zakladkistatystyk.moc"

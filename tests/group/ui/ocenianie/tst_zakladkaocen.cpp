/*
 * Drives the assessment tab the way a teacher would, through clicks, keys and menu items, and
 * compares its widgets with the attributes written to the group document. The tests build their
 * own group and tab, so no document or selection passes from one to the next; the colouring
 * setting and the awaited dialogs belong to the whole program, and cleanup() resets them. The
 * usual order is an assessment, then a pupil, then a branch, and phrases last, because a mark is
 * stored under those three together. Scores are then read back on the branch and on its parents,
 * up to the root, whose path is the empty string.
 */
#include "../../grupatestowa.h"
#include "komunikatytestowe.h"
#include "kontrolkiocen.h"
#include "oknatestowe.h"
#include "wyrazeniatestowe.h"
#include "zmianytestowe.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/xml/dokument.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"
#include "group/ui/ocenianie/twyborpunktuocenyform.h"
#include "group/ui/ocenianie/zakladkaocen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The tab over a group of two pupils, shown, with the program's dialogs.
struct Okno {
    // The order of these members matters: the tab is built from the state and the dialogs, and the
    // later two from members above them. Destruction runs backwards, so the tab goes before the
    // state it refers to.
    GrupaTestowa grupa;
    DialogiProgramu dialogi { nullptr };
    ZakladkaOcen zakladka { grupa.stan, dialogi };
    const KontrolkiOcen k { &zakladka };
    // Collects in co the kinds of change that the state reports. A test clears co first when it
    // wants the changes of its next step alone.
    ZmianyTestowe<ZmianaGrupy> zmiany { grupa.stan };

    Okno()
    {
        zakladka.resize(900, 600);
        zakladka.show();
    }

    // A new assessment through its dialog, at the level shown at that
    // position of the dialog's list.
    void NowaOcena(int poziom, const QString& opis)
    {
        // The handler is set before the click, since the click is what opens the dialog. It
        // captures by value, so it holds its own copies of the level and the description.
        GdyPokaze<TWyborPunktuOcenyFORM>([=](TWyborPunktuOcenyFORM* dialog) {
            dialog->PunktKontrolnyCB->setCurrentIndex(poziom);
            dialog->OpisE->setText(opis);
            dialog->OkBB->click();
        });
        k.SpeedButton14()->click();
        Dialogi().Zakoncz();
    }
    void WybierzOsobe(int pozycja)
    {
        // Setting the index in code does not make a combo box emit activated, which Qt keeps for a
        // choice by the user, so the signal is sent by hand afterwards.
        k.Osoby_2CB()->setCurrentIndex(pozycja);
        emit k.Osoby_2CB()->activated(pozycja);
    }
    QTreeWidgetItem* Wezel(const QString& sciezka) const { return k.Wezel(sciezka); }
    void WybierzGalaz(const QString& sciezka) { k.SchematTV()->setCurrentItem(Wezel(sciezka)); }
    // In the tests below 0 goes with a branch that has a phrase chosen, 1 with an assessing branch
    // still without one, 2 with the root of a fresh assessment, and 4 where there is nothing to
    // assess or no pupil.
    int Ikona(const QString& sciezka) const { return ObrazWezla(Wezel(sciezka)); }

    // The id is the phrase's number as it is stored in WYR. Phrase 3 has two entries in the list
    // of Czytanie, and the minus sign in -3 tells one from the other.
    void Kliknij(int id) { KliknijWyrazenie(k.Wyniki_OcenyLB(), id); }
    QList<int> Wybrane() const { return WybraneWyrazenia(k.Wyniki_OcenyLB()); }
    // Reads from the document and not from the widgets, so a mark shown but not stored is caught.
    // ocena is the assessment's position in the document, the first one by default.
    QString Os(const QString& sciezka, int osoba, const QString& atrybut, int ocena = 0) const
    {
        return grupa.Atrybut(sciezka, ocena, osoba, atrybut);
    }
};

} // namespace

class TestZakladkaOcen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void nowaOcenaBudujeDrzewo();
    void ocenianieDwochOsob();
    void klawiszSpacji();
    void nawigacjaDrzewa();
    void stronaPodsumowujaca();
    void stronaPodsumowujacaDwochPoziomow();
    void skrajneOsoby();
    void kolejnoscOsob();
    void modyfikacjaOpisu();
    void usuniecieJednejZKilku();
    void usuniecieOstatniejIDalszaPraca();
    void kolorowanieWyrazen_data();
    void kolorowanieWyrazen();
    void widokGrupy();
    void menuDrzewa();
    void lewyPanelMiesciNazwy();
};

// Qt Test calls this after a failed test as well, so a colouring setting switched off by one data
// row cannot reach the next test.
void TestZakladkaOcen::cleanup()
{
    Dialogi().Zakoncz();
    Program().KolorujWyrazenia = true;
}

void TestZakladkaOcen::nowaOcenaBudujeDrzewo()
{
    Okno okno;
    // The spy has to exist before the assessment is added, or the signal sent during the addition
    // would be missed.
    QSignalSpy listy(&okno.zakladka, &ZakladkaOcen::ZmienionoListeOcen);
    QVERIFY(!okno.k.SchematTV()->isEnabled());
    QCOMPARE(okno.k.SchematTV()->topLevelItem(0)->text(0), u"Dodaj nową ocenę"_s);
    okno.NowaOcena(0, u"wrzesień"_s);
    QCOMPARE(okno.k.ListaOcenCB()->currentText(), u"Semestr I, wrzesień"_s);
    QVERIFY(okno.grupa.stan.Zmieniony());
    // The whole list is compared, so a second notification, or one of another kind, fails the test
    // as well.
    QCOMPARE(okno.zmiany.co, QList { ZmianaGrupy::Oceny });
    QVERIFY(!listy.isEmpty());
    QVERIFY(okno.k.SchematTV()->isEnabled());
    // The tree waits for a pupil.
    okno.WybierzOsobe(0);
    QCOMPARE(okno.k.SchematTV()->topLevelItem(0)->text(0), u"Schemat"_s);
    QCOMPARE(okno.Wezel(Pisanie)->text(0), u"Pisanie"_s);
    QCOMPARE(okno.Ikona(QString()), 2);
    QCOMPARE(okno.Ikona(Czytanie), 1);
    // At level 2 the branches out of it have nothing to assess.
    okno.NowaOcena(1, u"czerwiec"_s);
    // The dialog takes a position and the state holds the level's name: position 1 gives level
    // "2".
    QCOMPARE(okno.grupa.stan.BiezacyPoziom, u"2"_s);
    QCOMPARE(okno.Ikona(Czytanie), 4);
    QCOMPARE(okno.Ikona(Polski), 1);
}

void TestZakladkaOcen::ocenianieDwochOsob()
{
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.WybierzOsobe(0);
    okno.WybierzGalaz(Czytanie);
    QCOMPARE(okno.k.Strona(), int(StronaGaleziOcen::GalazKonTS));
    QCOMPARE(okno.k.NazwaAktywnosciE()->text(), u"Czytanie"_s);
    QCOMPARE(okno.k.OczekiwaniaM()->toPlainText(), u"Czyta krótkie teksty. "_s);
    // Phrase 3 carries a recommendation: it stands in the list twice.
    QCOMPARE(okno.k.Wyniki_OcenyLB()->count(), 4);
    // Adding the assessment has already left an entry in co; without clearing it the comparison
    // after the click would see two.
    okno.zmiany.co.clear();
    okno.Kliknij(1);
    // One click fills three attributes: WYR with the ids, PY with the points of each, both closed
    // by bars, and PTS with the mean as a bare number. Polski and the root show the same 90,
    // because no other branch has a score yet.
    QCOMPARE(okno.Os(Czytanie, 0, u"WYR"_s), u"1|"_s);
    QCOMPARE(okno.Os(Czytanie, 0, u"PY"_s), u"90|"_s);
    QCOMPARE(okno.Os(Czytanie, 0, u"PTS"_s), u"90"_s);
    QCOMPARE(okno.Os(Polski, 0, u"PTS"_s), u"90"_s);
    QCOMPARE(okno.Os(QString(), 0, u"PTS"_s), u"90"_s);
    QCOMPARE(okno.Ikona(Czytanie), 0);
    QCOMPARE(okno.zmiany.co, QList { ZmianaGrupy::Ocenianie });

    // Moves to the next pupil and leaves the branch chosen, so the following clicks go to Czytanie
    // of pupil 1.
    okno.k.SpeedButton2()->click();
    QCOMPARE(okno.grupa.stan.IndeksOsoby, 1);
    QVERIFY(okno.Wybrane().isEmpty());
    QCOMPARE(okno.Ikona(Czytanie), 1);
    okno.Kliknij(2);
    okno.Kliknij(-3);
    QCOMPARE(okno.Os(Czytanie, 1, u"WYR"_s), u"2|-3|"_s);
    // PY runs in step with WYR: 60 points belong to phrase 2 and 20 to entry -3, which gives PTS
    // (60 + 20) / 2 = 40.
    QCOMPARE(okno.Os(Czytanie, 1, u"PY"_s), u"60|20|"_s);
    QCOMPARE(okno.Os(Czytanie, 1, u"PTS"_s), u"40"_s);
    okno.WybierzGalaz(Matematyka);
    okno.Kliknij(1);
    QCOMPARE(okno.Os(Matematyka, 1, u"PTS"_s), u"100"_s);
    // Polski 40, Matematyka 100, weighed half and half.
    QCOMPARE(okno.Os(QString(), 1, u"PTS"_s), u"70"_s);
    // A second click takes the phrase back.
    okno.Kliknij(1);
    QCOMPARE(okno.Os(Matematyka, 1, u"WYR"_s), QString());
    // -1 stands for no score and is left out of the parent's mean. The root therefore returns to
    // Polski's 40; counting -1 as a number would have given 19.5.
    QCOMPARE(okno.Os(Matematyka, 1, u"PTS"_s), u"-1"_s);
    QCOMPARE(okno.Os(QString(), 1, u"PTS"_s), u"40"_s);

    // The first pupil's choice is read back from the document.
    okno.k.SpeedButton3()->click();
    // The branch has to be chosen again, because going back a pupil leaves Matematyka as the
    // current one.
    okno.WybierzGalaz(Czytanie);
    QCOMPARE(okno.Wybrane(), QList<int> { 1 });
    QCOMPARE(okno.Os(QString(), 0, u"PTS"_s), u"90"_s);
}

void TestZakladkaOcen::klawiszSpacji()
{
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.WybierzOsobe(1);
    okno.WybierzGalaz(Pisanie);
    ListaWyrazenOceny* lista = okno.k.Wyniki_OcenyLB();
    lista->setFocus();
    // NoUpdate moves the current row without selecting it, so the choice that follows can come
    // from the space key alone. Row 1 is the second entry, hence "2|".
    lista->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    QTest::keyClick(lista, Qt::Key_Space);
    QCOMPARE(okno.Os(Pisanie, 1, u"WYR"_s), u"2|"_s);
    QCOMPARE(okno.Os(Pisanie, 1, u"PTS"_s), u"40"_s);
}

void TestZakladkaOcen::nawigacjaDrzewa()
{
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.WybierzOsobe(0);
    const auto wybrana = [&] { return SciezkaWezla(okno.k.WybranyWezel()); };
    okno.k.SpeedButton5()->click();
    QCOMPARE(wybrana(), QString());
    // This button steps down through the assessing branches and passes over Polski, which has a
    // summary page at this level. Matematyka stands twice because the step after the last branch
    // stays where it is.
    for (const QString& nastepna : { Czytanie, Pisanie, Matematyka, Matematyka }) {
        okno.k.SpeedButton18()->click();
        QCOMPARE(wybrana(), nastepna);
    }
    QCOMPARE(okno.k.Strona(), int(StronaGaleziOcen::GalazKonTS));
    okno.k.SpeedButton17()->click();
    QCOMPARE(wybrana(), Pisanie);
    // Goes up to the parent, which is how the summary branch is reached that the step buttons pass
    // over.
    okno.k.SpeedButton20()->click();
    QCOMPARE(wybrana(), Polski);
    QCOMPARE(okno.k.Strona(), int(StronaGaleziOcen::GalazPosrTS));
    okno.k.SpeedButton6()->click();
    QCOMPARE(wybrana(), Matematyka);
    okno.k.SpeedButton5()->click();
    QCOMPARE(wybrana(), QString());
    // A step back from the root has nowhere to go and leaves the root chosen.
    okno.k.SpeedButton17()->click();
    QCOMPARE(wybrana(), QString());
}

void TestZakladkaOcen::stronaPodsumowujaca()
{
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.WybierzOsobe(0);
    okno.WybierzGalaz(Czytanie);
    okno.Kliknij(1);
    okno.WybierzGalaz(Polski);
    QCOMPARE(okno.k.Strona(), int(StronaGaleziOcen::GalazPosrTS));
    const QString wyrazenia = okno.k.WyrazeniaPodsM()->toPlainText();
    // Just the beginning is compared, the assessment's heading and the first phrase, which leaves
    // what follows them open.
    QVERIFY2(wyrazenia.startsWith(u"Semestr I, wrzesień\nCzyta płynnie."_s), qPrintable(wyrazenia));
    QVERIFY(okno.k.OczekiwaniaPosrM()->toPlainText().contains(u"Czyta krótkie teksty."_s));
    QVERIFY(okno.k.UwagiRE()->isEnabled());
}

void TestZakladkaOcen::stronaPodsumowujacaDwochPoziomow()
{
    // Each assessment's text comes from the branches of its own level:
    // Czytanie at level 1, Edukacja polonistyczna, assessing, at level 2.
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.WybierzOsobe(0);
    okno.WybierzGalaz(Czytanie);
    okno.Kliknij(1);
    // Adding the second assessment keeps the pupil chosen, so no new choice of pupil is needed
    // before the next click on a phrase.
    okno.NowaOcena(1, u"czerwiec"_s);
    QCOMPARE(okno.grupa.stan.BiezacyPoziom, u"2"_s);
    okno.WybierzGalaz(Polski);
    QCOMPARE(okno.k.Strona(), int(StronaGaleziOcen::GalazKonTS));
    okno.Kliknij(2);
    okno.WybierzGalaz(QString());
    QCOMPARE(okno.k.Strona(), int(StronaGaleziOcen::GalazPosrTS));
    // The root gathers the phrases of both assessments, the one added last coming first. A blank
    // line closes each block, the final one included.
    QCOMPARE(okno.k.WyrazeniaPodsM()->toPlainText(),
        u"Semestr II, czerwiec\nCzyta wolno. \n\nSemestr I, wrzesień\nCzyta płynnie. \n\n"_s);
}

void TestZakladkaOcen::skrajneOsoby()
{
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    QSignalSpy osoby(&okno.zakladka, &ZakladkaOcen::WybranoOsobe);
    // With no pupil chosen the previous one is none, the next one the first.
    okno.k.SpeedButton3()->click();
    QVERIFY(osoby.isEmpty());
    QCOMPARE(okno.grupa.stan.IndeksOsoby, -1);
    okno.k.SpeedButton2()->click();
    QCOMPARE(okno.k.Osoby_2CB()->currentIndex(), 0);
    QCOMPARE(okno.grupa.stan.IndeksOsoby, 0);
    // BiezaceOS needs both a chosen assessment and a chosen pupil; the assessment was there from
    // the start, so choosing the first pupil is enough to set it.
    QVERIFY(okno.grupa.stan.BiezaceOS);
    okno.k.SpeedButton3()->click();
    QCOMPARE(okno.grupa.stan.IndeksOsoby, 0);
    okno.k.SpeedButton2()->click();
    QCOMPARE(okno.grupa.stan.IndeksOsoby, 1);
    okno.k.SpeedButton2()->click();
    QCOMPARE(okno.grupa.stan.IndeksOsoby, 1);
    // Five clicks, but two signals: from none to 0 and from 0 to 1. The clicks at either end of
    // the list change nobody and must stay silent.
    QCOMPARE(osoby.size(), 2);
    QCOMPARE(osoby.first().at(0).toInt(), 0);
    QCOMPARE(osoby.last().at(0).toInt(), 1);
}

void TestZakladkaOcen::kolejnoscOsob()
{
    Okno okno;
    // Reads the ids kept as item data, since they identify a pupil whatever row the name stands
    // in.
    const auto id = [&] {
        QStringList wynik;
        for (int i = 0; i < okno.k.Osoby_2CB()->count(); ++i)
            wynik << okno.k.Osoby_2CB()->itemData(i).toString();
        return wynik;
    };
    // Sorted by surname, as the pupils list starts.
    okno.grupa.stan.WezelOSOBY.Dziecko(0).UstawAtrybut(u"NA"_s, u"Zieliński"_s);
    okno.zakladka.PodepnijDokument();
    QCOMPARE(id(), (QStringList { u"2"_s, u"1"_s }));
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.WybierzOsobe(0);
    // IndeksOsoby counts in document order, not in rows: row 0 holds Nowakowska, who is second in
    // the document, so the index is 1.
    QCOMPARE(okno.grupa.stan.IndeksOsoby, 1);
    // A new order keeps the chosen row, and its pupil is now the current one.
    QSignalSpy osoby(&okno.zakladka, &ZakladkaOcen::WybranoOsobe);
    okno.zakladka.UstawOsoby({ { u"Zieliński"_s, u"1"_s }, { u"Nowakowska"_s, u"2"_s } });
    QCOMPARE(okno.k.Osoby_2CB()->currentText(), u"Zieliński"_s);
    QCOMPARE(okno.grupa.stan.IndeksOsoby, 0);
    QCOMPARE(okno.grupa.stan.BiezaceOS, okno.grupa.Os(QString(), 0, 0));
    // A row past the end of the list leaves no pupil.
    okno.WybierzOsobe(1);
    okno.zakladka.UstawOsoby({ { u"Zieliński"_s, u"1"_s } });
    QCOMPARE(okno.k.Osoby_2CB()->currentIndex(), -1);
    QCOMPARE(okno.grupa.stan.IndeksOsoby, -1);
    QVERIFY(!okno.grupa.stan.BiezaceOS);
    QCOMPARE(okno.Ikona(QString()), 4);
    QCOMPARE(osoby.last().at(0).toInt(), -1);
    // A document taken in anew starts with no pupil chosen.
    okno.WybierzOsobe(0);
    okno.zakladka.PodepnijDokument();
    QCOMPARE(okno.k.Osoby_2CB()->currentIndex(), -1);
    QCOMPARE(okno.k.ListaOcenCB()->currentIndex(), -1);
}

void TestZakladkaOcen::modyfikacjaOpisu()
{
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.NowaOcena(1, u"czerwiec"_s);
    // Adding the second assessment made it the current one, so the first is chosen again before
    // its description is edited.
    okno.zakladka.WybierzOcene(0);
    GdyPokaze<TWyborPunktuOcenyFORM>([](TWyborPunktuOcenyFORM* dialog) {
        // The dialog that adds an assessment also edits it, but with the level locked and the
        // present description filled in.
        QVERIFY(!dialog->PunktKontrolnyCB->isEnabled());
        QCOMPARE(dialog->PunktKontrolnyCB->currentText(), u"Semestr I"_s);
        QCOMPARE(dialog->OpisE->text(), u"wrzesień"_s);
        dialog->OpisE->setText(u"październik"_s);
        dialog->OkBB->click();
    });
    okno.k.ModyfikujNazweOcenyMI()->trigger();
    // The edited assessment stays chosen, and its entry is made up anew from the level's name and
    // the new description.
    QCOMPARE(okno.k.ListaOcenCB()->currentIndex(), 0);
    QCOMPARE(okno.k.ListaOcenCB()->currentText(), u"Semestr I, październik"_s);
    QCOMPARE(okno.grupa.stan.WezelOCENY.Dziecko(0).Atrybut(u"OPIS"_s), u"październik"_s);
}

void TestZakladkaOcen::usuniecieJednejZKilku()
{
    Okno okno;
    for (const QString& opis : { u"wrzesień"_s, u"styczeń"_s, u"czerwiec"_s })
        okno.NowaOcena(0, opis);
    KomunikatyTestowe komunikaty;
    // The answers are used in this order: the first request is refused and leaves three
    // assessments, the second is confirmed and leaves two.
    komunikaty.odpowiedzi = { Odpowiedz::Nie, Odpowiedz::Tak };
    okno.k.UsunOceneMI()->trigger();
    QCOMPARE(okno.k.ListaOcenCB()->count(), 3);
    okno.k.UsunOceneMI()->trigger();
    QCOMPARE(komunikaty.WezPytania(),
        QStringList(2, u"Czy usunąć ocenę wraz ze wszystkimi utworzonymi dla niej raportami?"_s));
    QCOMPARE(okno.k.ListaOcenCB()->count(), 2);
    // The assessment removed was the current one, at position 2, so the choice falls back to its
    // neighbour at position 1.
    QCOMPARE(okno.k.ListaOcenCB()->currentText(), u"Semestr I, styczeń"_s);
    QCOMPARE(okno.grupa.stan.IndeksOceny, 1);
}

void TestZakladkaOcen::usuniecieOstatniejIDalszaPraca()
{
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.WybierzOsobe(0);
    okno.WybierzGalaz(Czytanie);
    okno.Kliknij(1);
    KomunikatyTestowe komunikaty;
    komunikaty.odpowiedzi = { Odpowiedz::Tak };
    QSignalSpy oceny(&okno.zakladka, &ZakladkaOcen::WybranoOcene);
    okno.k.UsunOceneMI()->trigger();
    QCOMPARE(komunikaty.WezPytania(),
        QStringList { u"Czy usunąć ocenę wraz ze wszystkimi utworzonymi dla niej raportami?"_s });
    QCOMPARE(okno.k.ListaOcenCB()->count(), 0);
    QCOMPARE(oceny.last().at(0).toInt(), -1);
    // "x" is the level held while there is no assessment, so a test for an empty level would miss
    // this state.
    QCOMPARE(okno.grupa.stan.BiezacyPoziom, u"x"_s);
    QVERIFY(!okno.k.SchematTV()->isEnabled());
    QCOMPARE(okno.k.SchematTV()->topLevelItemCount(), 1);
    QCOMPARE(okno.k.SchematTV()->topLevelItem(0)->text(0), u"Dodaj nową ocenę"_s);
    QCOMPARE(okno.k.SchematTV()->topLevelItem(0)->childCount(), 0);
    QCOMPARE(okno.k.Strona(), int(StronaGaleziOcen::GalazPosrTS));
    QCOMPARE(okno.k.Wyniki_OcenyLB()->count(), 0);
    QVERIFY(okno.k.NazwaAktywnosciE()->text().isEmpty());

    // Whatever is clicked next reads nothing of the assessment that went.
    emit okno.k.Wyniki_OcenyLB()->Kliknieto();
    okno.zakladka.PokazGalaz();
    okno.k.SpeedButton2()->click();
    okno.k.SpeedButton18()->click();
    okno.k.SpeedButton6()->click();
    // No dialog handler is set and the one answer has been used, so with no assessment chosen both
    // commands must end without asking anything.
    okno.k.ModyfikujNazweOcenyMI()->trigger();
    okno.k.UsunOceneMI()->trigger();
    // Pupils can still be changed without an assessment, and the index goes from 0 to 1, but there
    // is no mark to point to, so BiezaceOS stays null.
    QCOMPARE(okno.grupa.stan.IndeksOsoby, 1);
    QVERIFY(!okno.grupa.stan.BiezaceOS);

    // A new assessment starts from a tree built anew.
    okno.NowaOcena(0, u"styczeń"_s);
    QCOMPARE(okno.k.SchematTV()->topLevelItem(0)->text(0), u"Schemat"_s);
    okno.WybierzGalaz(Czytanie);
    QVERIFY(okno.Wybrane().isEmpty());
    okno.Kliknij(2);
    QCOMPARE(okno.Os(Czytanie, 1, u"WYR"_s), u"2|"_s);
    // The new assessment stands at position 0 yet has ID 2: the number of the removed one is not
    // given out again.
    QCOMPARE(okno.grupa.stan.WezelOCENY.Dziecko(0).Atrybut(u"ID"_s), u"2"_s);
}

void TestZakladkaOcen::kolorowanieWyrazen_data()
{
    QTest::addColumn<bool>("koloruj");
    QTest::addColumn<bool>("wybrane");

    QTest::newRow("kolor stopnia") << true << false;
    QTest::newRow("kolorowanie wyłączone") << false << false;
    // Colouring stays on in this row to show that the highlight of a chosen phrase goes before the
    // colour of its degree.
    QTest::newRow("wybrane") << true << true;
}

void TestZakladkaOcen::kolorowanieWyrazen()
{
    QFETCH(bool, koloruj);
    QFETCH(bool, wybrane);

    // Set before the tab exists, so that the tab is built and painted with the setting under test.
    Program().KolorujWyrazenia = koloruj;
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.WybierzOsobe(0);
    okno.WybierzGalaz(Czytanie);
    if (wybrane)
        okno.Kliknij(1);
    ListaWyrazenOceny* lista = okno.k.Wyniki_OcenyLB();
    // The first entry is phrase 1, 90 points: the highest of three degrees.
    const QRect prostokat = lista->visualItemRect(lista->item(0));
    // The viewport is grabbed, not the whole list, because visualItemRect() gives its rectangle in
    // viewport coordinates.
    const QImage obraz = lista->viewport()->grab().toImage();
    // The pixel is taken close to the left edge, halfway down the row, to read the background and
    // not the letters.
    const QColor tlo = obraz.pixelColor(prostokat.left() + 3, prostokat.center().y());
    const QPalette& paleta = lista->palette();
    // The colour follows the degree and not the raw points: the phrase has 90 points, but as the
    // highest degree it takes the colour of 100 percent.
    const QColor oczekiwany = wybrane ? paleta.color(QPalette::Highlight)
        : koloruj                     ? KolorProcentu(100)
                                      : paleta.color(QPalette::Base);
    QCOMPARE(tlo, oczekiwany);
}

void TestZakladkaOcen::widokGrupy()
{
    Okno okno;
    okno.NowaOcena(0, u"wrzesień"_s);
    okno.NowaOcena(0, u"styczeń"_s);
    okno.WybierzOsobe(1);
    okno.WybierzGalaz(Pisanie);
    const WidokGrupy widok = okno.zakladka.Widok();
    QCOMPARE(widok.Ocena, 1);
    QCOMPARE(widok.Osoba, 1);
    QCOMPARE(widok.Galaz, Pisanie);

    // A second tab over the same state takes the view over. The branch comes last, since until
    // there is an assessment and a pupil the tree has no branches to find it in.
    ZakladkaOcen druga(okno.grupa.stan, okno.dialogi);
    const KontrolkiOcen d { &druga };
    druga.WybierzOsobe(widok.Osoba);
    druga.WybierzOcene(widok.Ocena);
    druga.WybierzGalaz(widok.Galaz);
    QCOMPARE(d.ListaOcenCB()->currentIndex(), 1);
    QCOMPARE(d.Osoby_2CB()->currentIndex(), 1);
    QCOMPARE(SciezkaWezla(d.WybranyWezel()), Pisanie);
    QCOMPARE(d.NazwaAktywnosciE()->text(), u"Pisanie"_s);
    // A path that leads nowhere leaves no node chosen.
    druga.WybierzGalaz(u"1|9|"_s);
    QVERIFY(!d.WybranyWezel());
}

void TestZakladkaOcen::menuDrzewa()
{
    Okno okno;
    okno.NowaOcena(1, u"czerwiec"_s);
    okno.WybierzOsobe(0);
    QSignalSpy wagi(&okno.zakladka, &ZakladkaOcen::UstalWagi);
    QMenu* menu = okno.k.SchematPM();
    // The click goes to the viewport, because that is what the item's rectangle is measured in and
    // what receives the mouse in an item view.
    const auto prawyKlik = [&](const QString& sciezka) {
        QTreeWidget* drzewo = okno.k.SchematTV();
        const QPoint punkt = drzewo->visualItemRect(okno.Wezel(sciezka)).center();
        QTest::mouseClick(drzewo->viewport(), Qt::RightButton, {}, punkt);
    };
    // Reading is not at level 2: the node is chosen, no menu comes.
    prawyKlik(Czytanie);
    QCOMPARE(SciezkaWezla(okno.k.WybranyWezel()), Czytanie);
    QVERIFY(!menu->isVisible());
    prawyKlik(Polski);
    QCOMPARE(SciezkaWezla(okno.k.WybranyWezel()), Polski);
    QVERIFY(menu->isVisible());
    QVERIFY(okno.k.UstalWagiMI()->isEnabled());
    okno.k.UstalWagiMI()->trigger();
    menu->close();
    QCOMPARE(wagi.size(), 1);
    prawyKlik(QString());
    // Weights are offered on Polski and on the root, which have branches below them to weigh, and
    // not on Matematyka.
    QVERIFY(okno.k.UstalWagiMI()->isEnabled());
    menu->close();
    prawyKlik(Matematyka);
    QVERIFY(!okno.k.UstalWagiMI()->isEnabled());
    menu->close();
}

// Shown for the first time, the left panel takes the assessment's name and
// every branch uncut, and no less than its 300 points.
void TestZakladkaOcen::lewyPanelMiesciNazwy()
{
    // Okno is not used here, because it shows the tab at once; the long names must be in the
    // document before the first showing.
    GrupaTestowa grupa;
    grupa.Galaz(Czytanie).UstawAtrybut(u"NAZWA"_s, u"Bezpieczna praca z narzędziami i przyborami"_s);
    NowaOcena(grupa.stan, nullptr, 1, u"Koniec klasy I, Ocena roczna, czerwiec 2026"_s);
    DialogiProgramu dialogi { nullptr };
    ZakladkaOcen zakladka(grupa.stan, dialogi);
    const KontrolkiOcen k { &zakladka };
    zakladka.resize(1400, 700);
    zakladka.show();
    // The panel's width is settled when the tab is first shown, so the sizes are read after the
    // window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&zakladka));
    QVERIFY(zakladka.sizes().value(0) >= 300);
    k.ListaOcenCB()->setCurrentIndex(0);
    QCOMPARE(k.ListaOcenCB()->currentText(), u"Semestr I, Koniec klasy I, Ocena roczna, czerwiec 2026"_s);
    QVERIFY(k.ListaOcenCB()->width() >= k.ListaOcenCB()->sizeHint().width());
    // Expanded first, so that the width asked of the column takes in the long name of the nested
    // branch too.
    k.SchematTV()->expandAll();
    // QTreeView makes sizeHintForColumn() protected, while in QAbstractItemView it is public,
    // hence the pointer to the base class.
    const QAbstractItemView* drzewo = k.SchematTV();
    QVERIFY2(k.SchematTV()->viewport()->width() >= drzewo->sizeHintForColumn(0),
        qPrintable(u"%1 < %2"_s.arg(k.SchematTV()->viewport()->width()).arg(drzewo->sizeHintForColumn(0))));
}

// The .moc file included below is needed because the Q_OBJECT class is declared in a .cpp file.
TERVINA_TEST_MAIN_OKIEN(TestZakladkaOcen)
#include "tst_zakladkaocen.moc"

/*
 * Drives the dialogs for inflected names, surnames and descriptions, and the calendar dialog, as a
 * user would, and checks what they show and what they hand back. Each test queues a scenario with
 * Dodaj and then calls the dialog's own method, which returns once the scenario has closed the
 * dialog. Results come back in three ways: as an optional value, as a form written to the
 * dictionary under the number jan, or as attributes of an XML node. Cancelling has to leave the
 * dictionary and the node as they were. The dialogs, the dictionaries and the document are shared
 * by all tests, while the message catcher is made anew for each.
 */
#include "kontrolkitestowe.h"
#include "odwroconeatrybuty.h"
#include "oknatestowe.h"

#include "core/slowniki/odmiany.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/slowniki/tnowaformaimieniaform.h"
#include "core/ui/slowniki/tnowaformanazwiskaform.h"
#include "core/ui/slowniki/tnowaformaosobyform.h"
#include "core/ui/slowniki/tnoweimieform.h"
#include "core/ui/slowniki/todmianaimieniaform.h"
#include "core/ui/slowniki/todmiananazwiskaform.h"
#include "core/ui/wspolne/tdataform.h"
#include "core/xml/prototypy.h"
#include "core/xml/xml.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Seven cases of the name, then the same seven of the diminutive, in the order nominative,
// genitive, dative, accusative, instrumental, locative, vocative. Entry i and entry i + 7 are
// therefore the same case: 2 is "Janowi" and 9 is "Jasiowi".
const QStringList imieJan { u"Jan"_s, u"Jana"_s, u"Janowi"_s, u"Jana"_s, u"Janem"_s, u"Janie"_s, u"Janie"_s,
    u"Jaś"_s, u"Jasia"_s, u"Jasiowi"_s, u"Jasia"_s, u"Jasiem"_s, u"Jasiu"_s, u"Jasiu"_s };

// Values in the node's own attribute order, so that comparing two such lists also catches a change
// to an attribute the dialog had no business with.
QStringList Atrybuty(const XmlWezel& w)
{
    QStringList wartosci;
    for (int i = 0; i < w.LiczbaAtrybutow(); ++i)
        wartosci << w.AtrybutNr(i);
    return wartosci;
}

} // namespace

class TestDialogiOdmiany : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void odmianaImieniaWyglad();
    void odmianaImieniaPustePierwszePole();
    void odmianaImieniaFokusNaPierwszymPustym();
    void odmianaImieniaAnulowana();
    void noweImie();
    void noweImieAnulowane();
    void nowaFormaImieniaDoSlownika();
    void nowaFormaImieniaMianownik();
    void nowaFormaImieniaAnulowana();
    void odmianaNazwiska();
    void odmianaNazwiskaBezMianownika();
    void odmianaOkreslenia();
    void nowaFormaNazwiska_data();
    void nowaFormaNazwiska();
    void nowaFormaOsoby();
    void nowaFormaOsobyBrak();
    void nowaFormaOsobyAnulowana();
    void formyWInnejKolejnosciAtrybutow();
    void kalendarz_data();
    void kalendarz();
    void kalendarzAnulowany();
    void kalendarzInnaStrona_data();
    void kalendarzInnaStrona();

private:
    // Adds another person to the shared document on each call. Of the case forms the test sets the
    // nominative (NA) and the genitive (ND), so the first gap is the dative, number 2.
    XmlWezel NowaOsoba();

    QTemporaryDir katalog;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    // Points at the one object Dialogi() returns; a scenario must be queued here before the dialog
    // is opened.
    SterowanieDialogami* sterowanie = &Dialogi();
    XmlDokument dokument;
    // The number of "Jan" in the dictionary, fetched again by init() before each test and each
    // data row.
    int jan = -1;

    // One instance of each dialog serves the whole class, so every opening has to fill the fields
    // afresh; text left over from an earlier test would show up in the comparisons.
    TOdmianaImieniaFORM odmianaImienia;
    TNoweImieFORM noweImie_;
    TNowaFormaImieniaFORM nowaFormaImienia;
    TOdmianaNazwiskaFORM odmianaNazwiska_;
    TNowaFormaNazwiskaFORM nowaFormaNazwiska_;
    TNowaFormaOsobyFORM nowaFormaOsoby_;
    TDataFORM data;
};

void TestDialogiOdmiany::initTestCase()
{
    // Runs once for the class, so forms written to the dictionary by one test are still there in
    // the next.
    QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s));
    dokument.WczytajTekst(u"<DOKUMENT/>"_s);
}

void TestDialogiOdmiany::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    // Gives forms 0, 1, 2, 7 and 9 and leaves the others empty. The tests that write to this entry
    // keep to separate pairs, 2 with 9, 5 with 12 and 3 with 10, so none of them checks a form
    // that another has filled.
    jan = ZnajdzLubDodajImie(u"Jan"_s, u"Jana"_s, u"Janowi"_s, QString(), QString(), QString(), QString(),
        u"Jaś"_s, QString(), u"Jasiowi"_s, QString(), QString(), QString(), QString(), u"M"_s);
}

void TestDialogiOdmiany::cleanup()
{
    sterowanie->Zakoncz();
    // Goes last, because the scenarios read their messages through it.
    komunikaty.reset();
}

XmlWezel TestDialogiOdmiany::NowaOsoba()
{
    XmlWezel oso = dokument.Korzen().DodajDziecko(KopiaPrototypu(dokument, Prototyp::OSO));
    oso.UstawAtrybut(u"NA"_s, u"Kowalski"_s);
    oso.UstawAtrybut(u"ND"_s, u"Kowalskiego"_s);
    return oso;
}

void TestDialogiOdmiany::odmianaImieniaWyglad()
{
    TOdmianaImieniaFORM* d = &odmianaImienia;
    QStringList formy = imieJan;
    bool meski = false;
    // The scenario is queued first because Edytuj does not return until the dialog is closed. It
    // runs while the dialog is open, and capturing locals by reference works since the test
    // function is still waiting inside Edytuj.
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Odmiana imienia"_s);
        const QStringList nazwy { u"SI_IM"_s, u"SI_ID"_s, u"SI_IC"_s, u"SI_IB"_s, u"SI_IN"_s, u"SI_IS"_s,
            u"SI_IW"_s, u"SI_ZM"_s, u"SI_ZD"_s, u"SI_ZC"_s, u"SI_ZB"_s, u"SI_ZN"_s, u"SI_ZS"_s, u"SI_ZW"_s };
        const QStringList wiersze { u"Mianownik:"_s, u"Dopełniacz:"_s, u"Celownik:"_s, u"Biernik:"_s,
            u"Narzędnik:"_s, u"Miejscownik:"_s, u"Wołacz:"_s };
        for (int i = 0; i < 14; ++i) {
            QCOMPARE(d->Formy.at(i)->objectName(), nazwy.at(i));
            QCOMPARE(d->Formy.at(i)->text(), imieJan.at(i));
        }
        for (int i = 0; i < 7; ++i)
            QCOMPARE(EtykietaPola(d, d->Formy.at(i)), wiersze.at(i));
        QCOMPARE(EtykietaPola(d, d->PlecCB), u"Płeć:"_s);
        QCOMPARE(d->PlecCB->count(), 2);
        QCOMPARE(d->PlecCB->itemText(0), u"M"_s);
        QCOMPARE(d->PlecCB->itemText(1), u"K"_s);
        QVERIFY(!d->PlecCB->itemIcon(0).isNull());
        QVERIFY(!d->PlecCB->itemIcon(1).isNull());
        // meski came in as false, which selects the second item. The scenario then picks item 0,
        // so the result has to say true: this tells the value chosen from the value passed in.
        QCOMPARE(d->PlecCB->currentText(), u"K"_s);
        QCOMPARE(d->focusWidget(), d->Formy.at(0)); // every form filled
        QVERIFY(d->OkBB->isDefault());
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_odmianaimienia"_s));
        d->PlecCB->setCurrentIndex(0);
        // Number 13 is 7 + 6, the vocative of the diminutive. The spaces around it must be gone
        // from the result, which is compared with the untouched imieJan.
        d->Formy.at(13)->setText(u"  Jasiu  "_s);
        QTest::keyClick(d->Formy.at(13), Qt::Key_Return); // Enter is OK
    });
    const std::optional<OdmianaImienia> wynik = odmianaImienia.Edytuj(formy, meski);
    QVERIFY(wynik);
    QVERIFY(wynik->meski);
    QCOMPARE(wynik->formy, imieJan);
}

void TestDialogiOdmiany::odmianaImieniaPustePierwszePole()
{
    TOdmianaImieniaFORM* d = &odmianaImienia;
    // A list shorter than 14 is allowed: the missing forms open as empty edits, and the result
    // still has all 14. The three spaces count as empty too.
    QStringList formy { u"   "_s, u"Jana"_s };
    bool meski = true;
    sterowanie->Dodaj(d, [&] {
        // OK is refused, so the dialog stays open and the same scenario goes on to correct the
        // field and press OK again.
        QTest::mouseClick(d->OkBB, Qt::LeftButton);
        QCOMPARE(
            komunikaty->WezBledy(), QStringList { u"Przynajmniej pierwsze pole musi zostać wypełnione!"_s });
        QVERIFY(d->isVisible());
        QCOMPARE(d->Formy.at(0)->text(), QString()); // trimmed in place
        QCOMPARE(d->focusWidget(), d->Formy.at(0));
        // The leading space is typed on purpose: the result must be "Jan" without it.
        QTest::keyClicks(d->Formy.at(0), u" Jan"_s);
        d->PlecCB->setCurrentIndex(1);
        d->OkBB->click();
    });
    const std::optional<OdmianaImienia> wynik = odmianaImienia.Edytuj(formy, meski);
    QVERIFY(wynik);
    QCOMPARE(wynik->formy.size(), 14);
    QCOMPARE(wynik->formy.at(0), u"Jan"_s);
    QCOMPARE(wynik->formy.at(1), u"Jana"_s);
    QCOMPARE(wynik->formy.at(2), QString());
    QVERIFY(!wynik->meski);
}

void TestDialogiOdmiany::odmianaImieniaFokusNaPierwszymPustym()
{
    TOdmianaImieniaFORM* d = &odmianaImienia;
    QStringList formy { u"Jan"_s, u"Jana"_s };
    bool meski = true;
    sterowanie->Dodaj(d, [&] {
        // Forms 0 and 1 are filled, so the focus starts at number 2.
        QCOMPARE(d->focusWidget(), d->Formy.at(2));
        d->reject();
    });
    QVERIFY(!odmianaImienia.Edytuj(formy, meski));
}

void TestDialogiOdmiany::odmianaImieniaAnulowana()
{
    TOdmianaImieniaFORM* d = &odmianaImienia;
    QStringList formy = imieJan;
    bool meski = true;
    sterowanie->Dodaj(d, [&] {
        // Both a form and the sex are changed before Escape, and still no value comes back.
        d->Formy.at(0)->setText(u"Janusz"_s);
        d->PlecCB->setCurrentIndex(1);
        QTest::keyClick(d->Formy.at(0), Qt::Key_Escape);
    });
    QVERIFY(!odmianaImienia.Edytuj(formy, meski));
}

void TestDialogiOdmiany::noweImie()
{
    TNoweImieFORM* d = &noweImie_;
    // A single space counts as no name: the focus starts in the name's edit and OK is refused
    // until something is typed.
    QString imie = u" "_s;
    QString zdrobnienie = u"Ania"_s;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Podaj imię i zdrobnienie"_s);
        QCOMPARE(EtykietaPola(d, d->ImieE), u"Imię:"_s);
        QCOMPARE(EtykietaPola(d, d->ZdrobnienieE), u"Zdrobnienie:"_s);
        QCOMPARE(d->focusWidget(), d->ImieE);
        d->OkBB->click();
        QCOMPARE(komunikaty->WezBledy(), QStringList { u"Należy podać imię!"_s });
        QVERIFY(d->isVisible());
        QCOMPARE(d->focusWidget(), d->ImieE);
        QTest::keyClicks(d->ImieE, u"Anna "_s);
        // Unlike the name, the diminutive may be left empty; the "Ania" passed in must not return
        // after it is cleared.
        d->ZdrobnienieE->clear();
        QTest::keyClick(d->ImieE, Qt::Key_Enter);
    });
    const std::optional<NoweImie> wynik = noweImie_.PodajImie(imie, zdrobnienie);
    QVERIFY(wynik);
    QCOMPARE(wynik->imie, u"Anna"_s);
    QCOMPARE(wynik->zdrobnienie, QString());
}

void TestDialogiOdmiany::noweImieAnulowane()
{
    TNoweImieFORM* d = &noweImie_;
    QString imie = u"Anna"_s;
    QString zdrobnienie;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->focusWidget(), d->ZdrobnienieE); // the name is there already
        QTest::keyClicks(d->ZdrobnienieE, u"Ania"_s);
        d->AnulujBB->click();
    });
    QVERIFY(!noweImie_.PodajImie(imie, zdrobnienie));
}

void TestDialogiOdmiany::nowaFormaImieniaDoSlownika()
{
    TNowaFormaImieniaFORM* d = &nowaFormaImienia;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Wprowadź odpowiednią formę"_s);
        QCOMPARE(EtykietaPola(d, d->Imie_ME), u"Imię w mianowniku:"_s);
        QVERIFY(d->Imie_ME->isReadOnly());
        QCOMPARE(d->Imie_ME->text(), u"Jan"_s);
        QCOMPARE(d->Imie_PrzyE->text(), u"Janowi"_s);
        QCOMPARE(d->Zdrob_PrzyE->text(), u"Jasiowi"_s);
        QCOMPARE(d->Imie_PrzyL->text(), u"Imię w celowniku (komu?):"_s);
        QCOMPARE(d->Zdrob_PrzyL->text(), u"Zdrobnienie w celowniku (komu?):"_s);
        // Form 9 belongs to the second half of the list, so the focus goes to the diminutive. The
        // dialog shows the whole pair for that case, forms 2 and 9, since 9 - 7 = 2.
        QCOMPARE(d->focusWidget(), d->Zdrob_PrzyE);
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_nowaformaimienia"_s));
        // Saving writes both edits of the pair after trimming: three spaces erase the stored
        // "Janowi", and " Jasiowi " is stored as "Jasiowi". Form 1 lies outside the pair and has
        // to stay "Jana".
        d->Imie_PrzyE->setText(u"   "_s);
        d->Zdrob_PrzyE->setText(u" Jasiowi "_s);
        QTest::keyClick(d->Zdrob_PrzyE, Qt::Key_Return);
    });
    nowaFormaImienia.UzupelnijForme(jan, 9);
    QCOMPARE(FormaImienia(jan, 2), QString());
    QCOMPARE(FormaImienia(jan, 9), u"Jasiowi"_s);
    QCOMPARE(FormaImienia(jan, 1), u"Jana"_s);
}

void TestDialogiOdmiany::nowaFormaImieniaMianownik()
{
    TNowaFormaImieniaFORM* d = &nowaFormaImienia;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->Imie_PrzyL->text(), u"Imię w miejscowniku (o kim?):"_s);
        // Number 5 is the locative of the name itself, so this time the focus is on the name's
        // edit; its partner is 5 + 7 = 12.
        QCOMPARE(d->focusWidget(), d->Imie_PrzyE);
        QTest::keyClicks(d->Imie_PrzyE, u"Janie"_s);
        QTest::keyClicks(d->Zdrob_PrzyE, u"Jasiu"_s);
        d->OkBB->click();
    });
    nowaFormaImienia.UzupelnijForme(jan, 5);
    QCOMPARE(FormaImienia(jan, 5), u"Janie"_s);
    QCOMPARE(FormaImienia(jan, 12), u"Jasiu"_s);
}

void TestDialogiOdmiany::nowaFormaImieniaAnulowana()
{
    TNowaFormaImieniaFORM* d = &nowaFormaImienia;
    sterowanie->Dodaj(d, [&] {
        // Number 3 is empty in the dictionary, and after the rejected edit both it and its partner
        // 10 must still be empty.
        QTest::keyClicks(d->Imie_PrzyE, u"Jana"_s);
        d->reject();
    });
    nowaFormaImienia.UzupelnijForme(jan, 3);
    QCOMPARE(FormaImienia(jan, 3), QString());
    QCOMPARE(FormaImienia(jan, 10), QString());
}

void TestDialogiOdmiany::odmianaNazwiska()
{
    TOdmianaNazwiskaFORM* d = &odmianaNazwiska_;
    XmlWezel oso = NowaOsoba();
    // Taken before the dialog opens, as the node is edited in place and there is no other copy to
    // compare with.
    const QStringList przed = Atrybuty(oso);
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Odmiana nazwiska"_s);
        QCOMPARE(d->Formy.at(0)->text(), u"Kowalski"_s);
        QCOMPARE(d->Formy.at(1)->text(), u"Kowalskiego"_s);
        // The last argument of EdytujOdmiane decides this: false locks the nominative, true opens
        // it for typing, as odmianaOkreslenia() shows.
        QVERIFY(!d->Formy.at(0)->isEnabled());
        QCOMPARE(d->focusWidget(), d->Formy.at(2)); // the first empty one
        QCOMPARE(EtykietaPola(d, d->Formy.at(6)), u"Wołacz:"_s);
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_odmiananazwiska"_s));
        const QStringList reszta { u"Kowalskiemu "_s, u"Kowalskiego"_s, u"Kowalskim"_s, u"Kowalskim"_s,
            u"Kowalski"_s };
        // Fills numbers 2 to 6, the five forms NowaOsoba() left empty; the space after the first
        // one checks the trimming.
        for (int i = 0; i < reszta.size(); ++i)
            d->Formy.at(2 + i)->setText(reszta.at(i));
        d->OkBB->click();
    });
    QVERIFY(odmianaNazwiska_.EdytujOdmiane(oso, u"Odmiana nazwiska"_s, AtrybutyNazwiska(), false));
    QStringList po = przed;
    const QStringList formy { u"Kowalski"_s, u"Kowalskiego"_s, u"Kowalskiemu"_s, u"Kowalskiego"_s,
        u"Kowalskim"_s, u"Kowalskim"_s, u"Kowalski"_s };
    // In the prototype's order the seven case attributes stand at positions 3 to 9, so case i is
    // at 3 + i. The rest of the list stays as in przed and must match unchanged.
    for (int i = 0; i < 7; ++i)
        po[3 + i] = formy.at(i);
    QCOMPARE(Atrybuty(oso), po);

    // Cancel writes nothing.
    sterowanie->Dodaj(d, [&] {
        d->Formy.at(3)->setText(u"xxx"_s);
        d->reject();
    });
    QVERIFY(!odmianaNazwiska_.EdytujOdmiane(oso, u"Odmiana nazwiska"_s, AtrybutyNazwiska(), false));
    QCOMPARE(Atrybuty(oso), po);
}

void TestDialogiOdmiany::odmianaNazwiskaBezMianownika()
{
    TOdmianaNazwiskaFORM* d = &odmianaNazwiska_;
    XmlWezel oso = NowaOsoba();
    // The nominative is blank here and its edit is locked, so this scenario has no way to satisfy
    // OK and can end only in a refusal followed by a cancel.
    oso.UstawAtrybut(u"NA"_s, u"  "_s);
    sterowanie->Dodaj(d, [&] {
        QTest::keyClicks(d->Formy.at(2), u"Kowalskiemu"_s);
        d->OkBB->click();
        QCOMPARE(
            komunikaty->WezBledy(), QStringList { u"Przynajmniej pierwsze pole musi zostać wypełnione!"_s });
        QVERIFY(d->isVisible());
        // The nominative can't be typed in: the first edit that can takes the focus.
        QCOMPARE(d->focusWidget(), d->Formy.at(1));
        d->reject();
    });
    QVERIFY(!odmianaNazwiska_.EdytujOdmiane(oso, u"Odmiana nazwiska"_s, AtrybutyNazwiska(), false));
    // The two spaces are still in the node: neither opening the dialog nor the refused OK writes
    // the trimmed text or the dative typed meanwhile.
    QCOMPARE(oso.Atrybut(u"NA"_s), u"  "_s);
    QCOMPARE(oso.Atrybut(u"NC"_s), QString());
}

void TestDialogiOdmiany::odmianaOkreslenia()
{
    TOdmianaNazwiskaFORM* d = &odmianaNazwiska_;
    XmlDokument schemat;
    // The nominative of a description is called NM, not NA as in a person's node, which is why the
    // caller passes a list of attribute names.
    QVERIFY(schemat.WczytajTekst(u"<ONA NM=\"\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\"/>"_s));
    const QString tytul = u"Ogólne określenie ocenianego (ona)"_s;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), tytul);
        QVERIFY(d->Formy.at(0)->isEnabled());
        QCOMPARE(d->focusWidget(), d->Formy.at(0)); // editable and empty
        QTest::keyClicks(d->Formy.at(0), u"uczennica"_s);
        QTest::keyClicks(d->Formy.at(6), u"uczennico"_s);
        d->OkBB->click();
    });
    QVERIFY(odmianaNazwiska_.EdytujOdmiane(schemat.Korzen(), tytul, AtrybutyOkreslenia(), true));
    // The node has nothing but the seven case attributes, in case order, so number 0 is the first
    // value and number 6 the last. Forms left empty are accepted.
    QCOMPARE(Atrybuty(schemat.Korzen()),
        (QStringList {
            u"uczennica"_s, QString(), QString(), QString(), QString(), QString(), u"uczennico"_s }));
}

void TestDialogiOdmiany::nowaFormaNazwiska_data()
{
    // przypadek is the case number, 0 to 6; pokazana is the text the edit opens with, and wpisana
    // is what gets typed into it.
    QTest::addColumn<int>("przypadek");
    QTest::addColumn<QString>("pokazana");
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QString>("wpisana");
    QTest::addColumn<QString>("atrybut");
    QTest::newRow("mianownik") << 0 << u"Kowalski"_s << u"Nazwisko w mianowniku (kto?):"_s << QString()
                               << u"NA"_s;
    QTest::newRow("biernik") << 3 << QString() << u"Nazwisko w bierniku (kogo?):"_s << u" Kowalskiego "_s
                             << u"NB"_s;
    QTest::newRow("wołacz") << 6 << QString() << u"Nazwisko w wołaczu:"_s << u"Kowalski"_s << u"NW"_s;
}

void TestDialogiOdmiany::nowaFormaNazwiska()
{
    QFETCH(int, przypadek);
    QFETCH(QString, pokazana);
    QFETCH(QString, etykieta);
    QFETCH(QString, wpisana);
    QFETCH(QString, atrybut);
    TNowaFormaNazwiskaFORM* d = &nowaFormaNazwiska_;
    XmlWezel oso = NowaOsoba();
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Wprowadź odpowiednią formę"_s);
        QCOMPARE(EtykietaPola(d, d->Nazwisko_ME), u"Nazwisko w mianowniku:"_s);
        QCOMPARE(d->Nazwisko_ME->text(), u"Kowalski"_s);
        QVERIFY(d->Nazwisko_ME->isReadOnly());
        QCOMPARE(d->Nazwisko_PrzyE->text(), pokazana);
        QCOMPARE(d->Nazwisko_PrzyL->text(), etykieta);
        QCOMPARE(d->focusWidget(), d->Nazwisko_PrzyE);
        QTest::keyClicks(d->Nazwisko_PrzyE, wpisana);
        QTest::keyClick(d->Nazwisko_PrzyE, Qt::Key_Return);
    });
    nowaFormaNazwiska_.UzupelnijForme(oso, przypadek);
    // The expected text is what was shown plus what was typed, trimmed: "" and " Kowalskiego "
    // give "Kowalskiego", while the nominative row types nothing and keeps "Kowalski".
    QCOMPARE(oso.Atrybut(atrybut), (pokazana + wpisana).trimmed());
    // The same value read by position, to tie the case number to the prototype's order: case 3 is
    // attribute 3 + 3 = 6, which has to be NB.
    QCOMPARE(oso.AtrybutNr(3 + przypadek), (pokazana + wpisana).trimmed());

    // The second opening starts from the form just saved; the added "x" must be dropped by Escape.
    sterowanie->Dodaj(d, [&] {
        QTest::keyClicks(d->Nazwisko_PrzyE, u"x"_s);
        QTest::keyClick(d->Nazwisko_PrzyE, Qt::Key_Escape);
    });
    nowaFormaNazwiska_.UzupelnijForme(oso, przypadek);
    QCOMPARE(oso.Atrybut(atrybut), (pokazana + wpisana).trimmed());
}

void TestDialogiOdmiany::nowaFormaOsoby()
{
    TNowaFormaOsobyFORM* d = &nowaFormaOsoby_;
    XmlDokument schemat;
    QVERIFY(
        schemat.WczytajTekst(u"<ONA NM=\"uczennica\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\"/>"_s));
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Wprowadź odpowiednią formę"_s);
        QCOMPARE(EtykietaPola(d, d->Nazwisko_ME), u"Określenie ocenianej osoby:"_s);
        QCOMPARE(EtykietaPola(d, d->PlecCB), u"Płeć:"_s);
        QCOMPARE(d->Nazwisko_ME->text(), u"uczennica"_s);
        QCOMPARE(d->Nazwisko_PrzyL->text(), u"Określenie w wołaczu:"_s);
        // The sex is for display here and cannot be changed. It follows from the element passed
        // in: ONA shows K, and ON shows M in the next test.
        QVERIFY(!d->PlecCB->isEnabled());
        QCOMPARE(d->PlecCB->currentText(), u"K"_s);
        QCOMPARE(d->focusWidget(), d->Nazwisko_PrzyE);
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_nowaformaosoby"_s));
        QTest::keyClicks(d->Nazwisko_PrzyE, u"uczennico "_s);
        d->OkBB->click();
    });
    QVERIFY(nowaFormaOsoby_.UzupelnijForme(schemat.Korzen(), 6));
    QCOMPARE(schemat.Korzen().Atrybut(u"NW"_s), u"uczennico"_s);
}

void TestDialogiOdmiany::nowaFormaOsobyBrak()
{
    TNowaFormaOsobyFORM* d = &nowaFormaOsoby_;
    XmlDokument schemat;
    QVERIFY(schemat.WczytajTekst(u"<ON NM=\"\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\"/>"_s));
    sterowanie->Dodaj(d, [&] {
        // An empty nominative is shown as "brak", but that word stays in the dialog: the attribute
        // ends up with the typed text and nothing else.
        QCOMPARE(d->Nazwisko_ME->text(), u"brak"_s);
        QCOMPARE(d->PlecCB->currentText(), u"M"_s);
        QCOMPARE(d->Nazwisko_PrzyL->text(), u"Określenie w mianowniku (kto?):"_s);
        d->Nazwisko_PrzyE->insert(u"uczeń"_s);
        d->OkBB->click();
    });
    QVERIFY(nowaFormaOsoby_.UzupelnijForme(schemat.Korzen(), 0));
    QCOMPARE(schemat.Korzen().Atrybut(u"NM"_s), u"uczeń"_s);
}

void TestDialogiOdmiany::nowaFormaOsobyAnulowana()
{
    TNowaFormaOsobyFORM* d = &nowaFormaOsoby_;
    XmlDokument schemat;
    QVERIFY(schemat.WczytajTekst(u"<ON NM=\"uczeń\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\"/>"_s));
    sterowanie->Dodaj(d, [&] {
        QTest::keyClicks(d->Nazwisko_PrzyE, u"ucznia"_s);
        // Closing the window counts as a cancel: UzupelnijForme returns false and the typed
        // genitive is not written.
        d->close(); // the window's close box
    });
    QVERIFY(!nowaFormaOsoby_.UzupelnijForme(schemat.Korzen(), 1));
    QCOMPARE(schemat.Korzen().Atrybut(u"ND"_s), QString());
}

// The case forms are found by their names whatever the attributes' order.
void TestDialogiOdmiany::formyWInnejKolejnosciAtrybutow()
{
    XmlWezel oso = NowaOsoba();
    OdwrocAtrybuty(oso);
    // Makes sure the order really was reversed; otherwise the rest would pass even for code that
    // finds the forms by position.
    QCOMPARE(oso.NazwaAtrybutu(0), u"SP"_s);
    TNowaFormaNazwiskaFORM* forma = &nowaFormaNazwiska_;
    sterowanie->Dodaj(forma, [&] {
        QCOMPARE(forma->Nazwisko_ME->text(), u"Kowalski"_s);
        QCOMPARE(forma->Nazwisko_PrzyE->text(), QString());
        QTest::keyClicks(forma->Nazwisko_PrzyE, u"Kowalskim"_s);
        forma->OkBB->click();
    });
    // Number 4 is the instrumental, so NN has to be written although it no longer stands at
    // position 3 + 4.
    nowaFormaNazwiska_.UzupelnijForme(oso, 4);
    QCOMPARE(oso.Atrybut(u"NN"_s), u"Kowalskim"_s);

    TOdmianaNazwiskaFORM* odmiana = &odmianaNazwiska_;
    sterowanie->Dodaj(odmiana, [&] {
        QCOMPARE(odmiana->Formy.at(0)->text(), u"Kowalski"_s);
        QCOMPARE(odmiana->Formy.at(1)->text(), u"Kowalskiego"_s);
        // This form was written to the node by the other dialog a moment ago, so both must agree
        // on which attribute number 4 means.
        QCOMPARE(odmiana->Formy.at(4)->text(), u"Kowalskim"_s);
        odmiana->Formy.at(6)->setText(u"Kowalski"_s);
        odmiana->OkBB->click();
    });
    QVERIFY(odmianaNazwiska_.EdytujOdmiane(oso, u"Odmiana nazwiska"_s, AtrybutyNazwiska(), false));
    QCOMPARE(oso.Atrybut(u"NW"_s), u"Kowalski"_s);
    QCOMPARE(oso.Atrybut(u"NA"_s), u"Kowalski"_s);

    XmlDokument schemat;
    // The seven attributes are written here from the vocative back to the nominative. Code going
    // by position would show the empty NW as the base form and write case 1 to NS instead of ND.
    QVERIFY(
        schemat.WczytajTekst(u"<ONA NW=\"\" NS=\"\" NN=\"\" NB=\"\" NC=\"\" ND=\"\" NM=\"uczennica\"/>"_s));
    TNowaFormaOsobyFORM* osoba = &nowaFormaOsoby_;
    sterowanie->Dodaj(osoba, [&] {
        QCOMPARE(osoba->Nazwisko_ME->text(), u"uczennica"_s);
        QTest::keyClicks(osoba->Nazwisko_PrzyE, u"uczennicy"_s);
        osoba->OkBB->click();
    });
    QVERIFY(nowaFormaOsoby_.UzupelnijForme(schemat.Korzen(), 1));
    QCOMPARE(schemat.Korzen().Atrybut(u"ND"_s), u"uczennicy"_s);
    QCOMPARE(schemat.Korzen().Atrybut(u"NM"_s), u"uczennica"_s);
}

void TestDialogiOdmiany::kalendarz_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("rok");
    QTest::addColumn<QDate>("otwarta");
    // There is no 30 February, so the text is not a date and the calendar opens on 26 June of the
    // year after rok: "2008" gives 2009. A blank mask is handled the same way, and without rok the
    // calendar opens on today's date.
    QTest::newRow("30 lutego") << u"2009-02-30"_s << u"2008"_s << QDate(2009, 6, 26);
    QTest::newRow("28 lutego") << u"2009-02-28"_s << u"2008"_s << QDate(2009, 2, 28);
    QTest::newRow("pusta maska") << u"    -  -  "_s << u"2008"_s << QDate(2009, 6, 26);
    QTest::newRow("bez roku szkolnego") << u"0000-00-00"_s << QString() << QDate::currentDate();
}

void TestDialogiOdmiany::kalendarz()
{
    QFETCH(QString, tekst);
    QFETCH(QString, rok);
    QFETCH(QDate, otwarta);
    TDataFORM* d = &data;
    sterowanie->Dodaj(d, [&] {
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        // The second and third arguments of WybierzDate are the window's position.
        QCOMPARE(d->pos(), QPoint(40, 50));
        QCOMPARE(d->Kalendarz->selectedDate(), otwarta);
        QCOMPARE(d->focusWidget(), d->OkBB);
        // The buttons sit inside the calendar's lower right corner.
        QVERIFY(d->Kalendarz->rect().contains(QRect(d->AnulujBB->pos(), d->AnulujBB->size())));
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_kalendarz"_s));
        QTest::keyClick(d->OkBB, Qt::Key_Return);
    });
    // OK without touching the calendar returns the day it opened on, even if the text passed in
    // was no date. A cancelled dialog would give an empty string here and fail the comparison.
    QCOMPARE(data.WybierzDate(tekst, 40, 50, rok).value_or(QString()), otwarta.toString(u"yyyy-MM-dd"_s));
}

void TestDialogiOdmiany::kalendarzAnulowany()
{
    TDataFORM* d = &data;
    const QString tekst = u"2009-02-28"_s;
    sterowanie->Dodaj(d, [&] {
        // Another day is selected before Escape, so an empty result shows that the selection alone
        // is not taken as the answer.
        d->Kalendarz->setSelectedDate(QDate(2010, 1, 1));
        QTest::keyClick(d->OkBB, Qt::Key_Escape);
    });
    QVERIFY(!data.WybierzDate(tekst, 0, 0, u"2008"_s));

    // A day chosen with the keyboard in the calendar and Enter there.
    sterowanie->Dodaj(d, [&] {
        // The grid of days is an inner widget of QCalendarWidget, reachable only as a child; the
        // keys must go to it and not to the calendar around it.
        QWidget* dni = d->Kalendarz->findChild<QAbstractItemView*>();
        QVERIFY(dni);
        dni->setFocus();
        QTest::keyClick(dni, Qt::Key_Right);
        QTest::keyClick(dni, Qt::Key_Return);
    });
    // One step right from 28 February 2009 is 1 March, as 2009 is not a leap year. Enter in the
    // grid both confirms the day and closes the dialog.
    QCOMPARE(data.WybierzDate(tekst, 0, 0, u"2008"_s).value_or(QString()), u"2009-03-01"_s);
}

void TestDialogiOdmiany::kalendarzInnaStrona_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("razy");
    QTest::addColumn<QString>("wybrana");
    // Turning a page keeps the day's number where the month has it, so 1 January becomes 1
    // February. Where it does not, the last day is taken: 31 January becomes 28 February, and a
    // second turn starts from 28 and gives 28 March, not 31.
    QTest::newRow("następny miesiąc")
        << u"1999-01-01"_s << u"qt_calendar_nextmonth"_s << 1 << u"1999-02-01"_s;
    QTest::newRow("poprzedni miesiąc, rok wcześniej")
        << u"1999-01-15"_s << u"qt_calendar_prevmonth"_s << 1 << u"1998-12-15"_s;
    QTest::newRow("krótszy miesiąc") << u"2009-01-31"_s << u"qt_calendar_nextmonth"_s << 1 << u"2009-02-28"_s;
    // A shorter month on the way leaves its last day chosen, as shown.
    QTest::newRow("przez krótszy miesiąc")
        << u"2009-01-31"_s << u"qt_calendar_nextmonth"_s << 2 << u"2009-03-28"_s;
}

void TestDialogiOdmiany::kalendarzInnaStrona()
{
    // What OK gives is the day chosen on the page shown, never one left on
    // a page turned away from.
    QFETCH(QString, tekst);
    QFETCH(QString, przycisk);
    QFETCH(int, razy);
    QFETCH(QString, wybrana);
    TDataFORM* d = &data;
    sterowanie->Dodaj(d, [&] {
        // Found by the object name Qt gives its own arrow button, since the calendar has no public
        // access to it.
        auto* strzalka = d->Kalendarz->findChild<QToolButton*>(przycisk);
        QVERIFY(strzalka);
        for (int i = 0; i < razy; ++i)
            QTest::mouseClick(strzalka, Qt::LeftButton);
        // No day is clicked after the page is turned, so the turn itself must have moved the
        // selection for OK to return the expected date.
        QTest::keyClick(d->OkBB, Qt::Key_Return);
    });
    QCOMPARE(data.WybierzDate(tekst, 0, 0, u"2008"_s).value_or(QString()), wybrana);
}

TERVINA_TEST_MAIN_OKIEN(TestDialogiOdmiany)
#include "tst_dialogiodmiany.moc"

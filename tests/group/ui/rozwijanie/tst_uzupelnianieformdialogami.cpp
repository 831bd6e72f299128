/*
 * Runs the phrase expander against the program's real dialogs and checks what becomes of a
 * grammatical form the data lacks. Each test queues a script for one dialog and then asks for the
 * missing form: that call opens the dialog, the script types into it and accepts or cancels, and
 * the call returns the result. An accepted form must then be found where it belongs, a first name
 * in the dictionary, a surname or designation in the XML nodes of the context. The tests share the
 * dialogs, the context and the change counter, so init() resets them.
 */
#include "oknatestowe.h"

#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tnowaformaimieniaform.h"
#include "core/ui/slowniki/tnowaformanazwiskaform.h"
#include "core/ui/slowniki/tnowaformaosobyform.h"
#include "core/xml/xml.h"
#include "group/rozwijanie/rozwijanie.h"
#include "group/ui/rozwijanie/uzupelnianieformdialogami.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Only the base forms (NM, NA) are filled, so asking for another case finds an empty attribute and
// leads to a dialog. init() picks the nodes by position, so the order of the elements matters.
const char* const dokumentGrupy
    = "<DOKUMENT><LISTY><OCENIANI>"
      "<ON NM=\"uczeń\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\"/>"
      "<ONA NM=\"uczennica\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\"/>"
      "</OCENIANI></LISTY><GRUPA><OSOBY MID=\"1\">"
      "<OSO ID=\"1\" I1=\"0\" I2=\"-1\" NA=\"Kowalski\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\""
      " PL=\"M\" DU=\"\" MU=\"-1\" NR=\" \" PE=\"\" DW=\"\" UZ=\"\" ZR=\"\" OD=\"\" SP=\"\"/>"
      "</OSOBY></GRUPA></DOKUMENT>";

// The window's part: it counts what the expander tells it.
class UzupelnianieOkna final : public UzupelnianieFormDialogami {
public:
    using UzupelnianieFormDialogami::UzupelnianieFormDialogami;
    int zmiany = 0;
    QStringList pokazane;
    void OznaczZmiane() override { ++zmiany; }
    void PokazOkreslenieOgolne(bool meski, const QString& mianownik) override
    {
        pokazane << (meski ? u"on: "_s : u"ona: "_s) + mianownik;
    }
};

} // namespace

class TestUzupelnianieFormDialogami : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void formaImieniaDoSlownika();
    void formaImieniaAnulowana();
    void formaNazwiska();
    void formaOkreslenia();

private:
    QTemporaryDir katalog;
    KomunikatyTestowe komunikaty;
    SterowanieDialogami* sterowanie = &Dialogi();
    // Has to stay declared before the three references and okno: members are built in order of
    // declaration, and those are made from it.
    DialogiProgramu dialogi { nullptr };
    TNowaFormaImieniaFORM& imienia { dialogi.Dialog<TNowaFormaImieniaFORM>() };
    TNowaFormaNazwiskaFORM& nazwiska { dialogi.Dialog<TNowaFormaNazwiskaFORM>() };
    TNowaFormaOsobyFORM& osoby { dialogi.Dialog<TNowaFormaOsobyFORM>() };
    UzupelnianieOkna okno { dialogi };
    XmlDokument dokument;
    KontekstRozwijania kontekst;
    int jan = -1;
};

void TestUzupelnianieFormDialogami::initTestCase() { QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s)); }

void TestUzupelnianieFormDialogami::init()
{
    // Loading afresh drops the forms an earlier test wrote into the nodes, so the context takes
    // its nodes after this.
    QVERIFY(dokument.WczytajBajty(dokumentGrupy));
    kontekst = KontekstRozwijania();
    kontekst.oceniani = dokument.Korzen().Dziecko(0).Dziecko(0);
    kontekst.osoby = dokument.Korzen().Dziecko(1).Dziecko(0);
    kontekst.formaOkreslenia = 0;
    kontekst.uzupelnianie = &okno; // the program's own first-name dictionary
    okno.zmiany = 0;
    okno.pokazane.clear();
    // Forms 0 to 6 are the cases of the name and 7 to 13 those of the diminutive: form 9 is 7 + 2,
    // the diminutive's dative.
    jan = ZnajdzLubDodajImie(u"Jan"_s, QString(), QString(), QString(), QString(), QString(), QString(),
        u"Jaś"_s, QString(), QString(), QString(), QString(), QString(), QString(), u"M"_s);
    // The dictionary outlives a test, and a form entered in one would not be asked for in the
    // next. All but the nominatives 0 and 7 are blanked.
    for (int forma = 1; forma < 14; ++forma) {
        if (forma != 7)
            UstawFormeImienia(jan, forma, QString());
    }
}

void TestUzupelnianieFormDialogami::cleanup() { sterowanie->Zakoncz(); }

// A phrase needs the diminutive in the dative: the dialog asks for the
// case of both, and both land in the program's dictionary.
void TestUzupelnianieFormDialogami::formaImieniaDoSlownika()
{
    sterowanie->Dodaj(&imienia, [&] {
        QCOMPARE(imienia.Imie_ME->text(), u"Jan"_s);
        // The focus starts in the field of the form asked for, and 9 is one of the diminutive's.
        QCOMPARE(imienia.focusWidget(), imienia.Zdrob_PrzyE);
        QTest::keyClicks(imienia.Imie_PrzyE, u"Janowi"_s);
        QTest::keyClicks(imienia.Zdrob_PrzyE, u"Jasiowi"_s);
        QTest::keyClick(imienia.Zdrob_PrzyE, Qt::Key_Return);
    });
    QCOMPARE(FormaImieniaOsoby(kontekst, jan, 9), u"Jasiowi"_s);
    QCOMPARE(FormaImienia(jan, 9), u"Jasiowi"_s);
    // Form 2 was not asked for, yet the same dialog stored it; the two forms count as one change.
    QCOMPARE(FormaImienia(jan, 2), u"Janowi"_s);
    QCOMPARE(SlownikImionProgramu().FormaImienia(jan, 2), u"Janowi"_s);
    QCOMPARE(okno.zmiany, 1);

    // Now in the dictionary: nothing is asked again.
    QCOMPARE(FormaImieniaOsoby(kontekst, jan, 2), u"Janowi"_s);
    QCOMPARE(okno.zmiany, 1);
}

void TestUzupelnianieFormDialogami::formaImieniaAnulowana()
{
    sterowanie->Dodaj(&imienia, [&] {
        QTest::keyClicks(imienia.Imie_PrzyE, u"Janem"_s);
        imienia.AnulujBB->click();
    });
    // Cancelling discards the "Janem" already typed: the caller gets an empty form and the
    // dictionary keeps its blank.
    QCOMPARE(FormaImieniaOsoby(kontekst, jan, 4), QString());
    QCOMPARE(FormaImienia(jan, 4), QString());
}

void TestUzupelnianieFormDialogami::formaNazwiska()
{
    sterowanie->Dodaj(&nazwiska, [&] {
        QCOMPARE(nazwiska.Nazwisko_ME->text(), u"Kowalski"_s);
        QTest::keyClicks(nazwiska.Nazwisko_PrzyE, u"Kowalskiego"_s);
        nazwiska.OkBB->click();
    });
    // Person 0 is the only OSO, and case 1 is the genitive, kept in ND.
    QCOMPARE(FormaNazwiskaOsoby(kontekst, 0, 1), u"Kowalskiego"_s);
    QCOMPARE(kontekst.osoby.Dziecko(0).Atrybut(u"ND"_s), u"Kowalskiego"_s);
    QCOMPARE(okno.zmiany, 1);
}

void TestUzupelnianieFormDialogami::formaOkreslenia()
{
    sterowanie->Dodaj(&osoby, [&] {
        QCOMPARE(osoby.Nazwisko_ME->text(), u"uczeń"_s);
        QCOMPARE(osoby.Nazwisko_PrzyL->text(), u"Określenie w bierniku (kogo?):"_s);
        QTest::keyClicks(osoby.Nazwisko_PrzyE, u"ucznia"_s);
        osoby.OkBB->click();
    });
    bool pominiecie = false;
    // #B stands for the accusative, so the answer has to reach both the expanded text and the NB
    // attribute of ON.
    const QString tekst = RozwinWyrazenieOgolne(
        kontekst, OknoRozwijania::Schematu, u"Chwalimy #B"_s, true, false, true, pominiecie);
    QVERIFY2(tekst.contains(u"ucznia"_s), qPrintable(tekst));
    QCOMPARE(kontekst.oceniani.Dziecko(0).Atrybut(u"NB"_s), u"ucznia"_s);
    QVERIFY(okno.zmiany >= 1);
}

TERVINA_TEST_MAIN_OKIEN(TestUzupelnianieFormDialogami)
#include "tst_uzupelnianieformdialogami.moc"

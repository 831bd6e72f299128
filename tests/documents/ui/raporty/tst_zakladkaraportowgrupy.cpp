#include "../../../group/ui/ocenianie/kontrolkiocen.h"
#include "../../../group/ui/okno/stronyokna.h"
#include "../../klasatestowa.h"
#include "../../swiadectwotestowe.h"
#include "../rejestracjaraportow.h"
#include "oknatestowe.h"
#include "wydrukitestowe.h"

#include "core/pliki/pakowanie.h"
#include "core/program/budowa.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/komunikatyokna.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/xml/dtd.h"
#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/raporty/eksportraportow.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/szablony/listaszablonow.h"
#include "documents/szablony/szablon.h"
#include "documents/ui/edytory/menuraportu.h"
#include "documents/ui/projektant/tustawieniaformularzyform.h"
#include "documents/ui/raporty/eksportsouraportu.h"
#include "documents/ui/raporty/tnowyraportform.h"
#include "documents/ui/raporty/zakladkaraportowgrupy.h"
#include "documents/ui/szablony/tprzydzialform.h"
#include "documents/ui/wydruk/tdrukowanieform.h"
#include "documents/ui/wydruk/ttypwydruku3form.h"
#include "group/raporty.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/tocenyform.h"
#include "group/uslugiraportow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

namespace {

const QString PytanieOPowtorne = u"Powtórne sporządzenie raportu przez program spowoduje zatarcie jego "
                                 u"poprzedniej postaci!\r\nCzy kontynuować?"_s;

// The reports' record of the group file at the path, first assessment.
XmlWezel RekordWPliku(XmlDokument& grupa, const QString& sciezka, int raport)
{
    bool przekonwertowany = false;
    if (!WczytajGrupe(sciezka, grupa, przekonwertowany))
        return {};
    return WezelGrupy(grupa).Dziecko(1).Dziecko(0).Dziecko(raport);
}

} // namespace

class TestZakladkaRaportowGrupy : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void nowyRaportEdycjaIZapis();
    void ostrzezeniePoZmianieWyrazen();
    void sporzadzenieOdNowaPyta_data();
    void sporzadzenieOdNowaPyta();
    void anulowanyNowyRaportWylaczaEdytor();
    void bezRaportuNajmniejszaCzcionka();
    void eksportDwochOsobOTymSamymNazwisku();
    void eksportRaportuOObcymId();
    void eksportGrupyONazwieKropek();
    void bladEksportuPokazujeNazwiskoJakTekst();
    void eksportWybranejOsoby();
    void zmianaOcenyZamykaRaport();
    void wydrukTekstu();
    void uszkodzonyRekord();
    void rodzajeDokumentowOdrzucone();
    void laczenieZdanWEdytorze();
    void laczenieZdanPrzezKoniecWiersza();
    void noweSwiadectwo_data();
    void noweSwiadectwo();
    void odrzuconySzablon_data();
    void odrzuconySzablon();
    void swiadectwoZDialogu();
    void swiadectwoOdNowa();
    void projektantZMenuDokumentu();
    void polecenieSOU();
    void wydrukSwiadectwaITresci();
    void swiadectwoDoPlikuPdf();
    void swiadectwoWMilimetrach_data();
    void swiadectwoWMilimetrach();
    void nazwaOcenyNieObcieta();

private:
    // The fixture as a group file in the documents folder, opened with its
    // first assessment and pupil chosen, on the reports page.
    TOcenyFORM* Otworz(KlasaTestowa& klasa);
    TOcenyFORM* Otworz(const QString& sciezka);
    ZakladkaRaportowGrupy* Zakladka(TOcenyFORM* okno) const;
    // The class opened with a certificate of the template, made beforehand,
    // chosen on the reports page.
    ZakladkaRaportowGrupy* ZeSwiadectwem(KlasaTestowa& klasa, const QString& szablon);
    // A report of the default kind through the dialog.
    void NowyRaport(ZakladkaRaportowGrupy* zakladka);
    // A right click in the report editor at the offset, then the connective
    // of "Połącz".
    void Polacz(ZakladkaRaportowGrupy* zakladka, int pozycja, const QString& spojnik);
};

void TestZakladkaRaportowGrupy::init() { QVERIFY(UruchomProgram(ProgramZRaportami(QSize(1100, 800)))); }

void TestZakladkaRaportowGrupy::cleanup() { ZakonczProgram(); }

TOcenyFORM* TestZakladkaRaportowGrupy::Otworz(KlasaTestowa& klasa)
{
    const QString sciezka = Program().KatalogOcen + u"1a.grupa2"_s;
    return ZapiszPlikGrupy(klasa.stan, sciezka, WidokGrupy { 0, 0, QString() }) ? Otworz(sciezka) : nullptr;
}

TOcenyFORM* TestZakladkaRaportowGrupy::Otworz(const QString& sciezka)
{
    glowne->OtworzWNowymOknie(sciezka);
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    auto* okno = okna.isEmpty() ? nullptr : dynamic_cast<TOcenyFORM*>(okna.constLast());
    if (okno)
        PokazStrone(okno, TOcenyFORM::RaportyTS);
    return okno;
}

ZakladkaRaportowGrupy* TestZakladkaRaportowGrupy::Zakladka(TOcenyFORM* okno) const
{
    return okno ? okno->findChild<ZakladkaRaportowGrupy*>() : nullptr;
}

ZakladkaRaportowGrupy* TestZakladkaRaportowGrupy::ZeSwiadectwem(KlasaTestowa& klasa, const QString& szablon)
{
    if (!NowyRaportDokument(
            klasa.stan, 0, TypRaportuDokumentu(true, szablon, u"1.02.2026 10:00:00"_s), szablon, nullptr))
        return nullptr;
    ZakladkaRaportowGrupy* z = Zakladka(Otworz(klasa));
    if (z) {
        z->RaportyCB->setCurrentIndex(0);
        z->RaportyCB->activated(0);
    }
    return z;
}

void TestZakladkaRaportowGrupy::NowyRaport(ZakladkaRaportowGrupy* zakladka)
{
    GdyPokaze<TNowyRaportFORM>([](TNowyRaportFORM* d) {
        d->Typ1->click();
        d->OczekiwaniaCB->setChecked(true);
        d->OkBB->click();
    });
    zakladka->SpeedButton4->click();
}

void TestZakladkaRaportowGrupy::Polacz(ZakladkaRaportowGrupy* zakladka, int pozycja, const QString& spojnik)
{
    QTextCursor kursor = zakladka->RaportRE->textCursor();
    kursor.setPosition(pozycja);
    zakladka->RaportPM->RaportREMouseDown(zakladka->RaportRE->cursorRect(kursor).center());
    zakladka->RaportPM->RaportPM->hide();
    QAction* pozycjaMenu = nullptr;
    for (QAction* a : zakladka->RaportPM->PolaczMI->actions())
        if (a->text() == spojnik)
            pozycjaMenu = a;
    QVERIFY(pozycjaMenu);
    pozycjaMenu->trigger();
}

void TestZakladkaRaportowGrupy::nowyRaportEdycjaIZapis()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    QCOMPARE(okno->AktywnaZakladka(), int(TOcenyFORM::RaportyTS));
    QCOMPARE(z->Oceny_RaportyCB->currentText(), u"Semestr I, śródroczna"_s);
    QCOMPARE(z->Raporty_OsobyCB->currentText(), u"Jan Kowalski"_s);
    QCOMPARE(z->RaportyCB->count(), 0);
    QVERIFY(!z->RaportRE->isEnabled());
    QCOMPARE(z->RaportRE->toPlainText(), u"Wybierz istniejący raport lub dodaj nowy!"_s);

    NowyRaport(z);
    QCOMPARE(z->RaportyCB->count(), 1);
    QCOMPARE(z->RaportyCB->currentIndex(), 0);
    QVERIFY(z->RaportyCB->currentText().startsWith(u"Raport zbiorczy o ocenianym, zawierający: oczekiwania, "
                                                   u"wyrażenia oceniające ["_s));
    QVERIFY(z->RaportRE->isEnabled());
    QVERIFY(z->Raport_UwagaL->isHidden());
    const QString janTekst = z->RaportRE->toPlainText();
    QVERIFY(
        janTekst.startsWith(u"OCENA: Semestr I, śródroczna\nOCENIANA OSOBA: Jan Kowalski, ur. 2017-05-04"_s));
    QVERIFY(janTekst.contains(u"Jan czyta płynnie."_s));
    QVERIFY(janTekst.endsWith(u"OCENIAJĄCY: Anna Nowak"_s));

    // The next pupil's text, then back to Jan to edit his.
    z->Raporty_NastSB->click();
    QCOMPARE(z->Raporty_OsobyCB->currentText(), u"Ala Nowak"_s);
    QVERIFY(z->RaportRE->toPlainText().contains(u"OCENIANA OSOBA: Ala Nowak"_s));
    z->Raporty_PopSB->click();
    QCOMPARE(z->RaportRE->toPlainText(), janTekst);
    z->RaportRE->setPlainText(u"Jan pracuje samodzielnie.\nCzyta płynnie."_s);
    QVERIFY(okno->Stan().Zmieniony());
    okno->Zapisz();
    QVERIFY(!okno->Stan().Zmieniony());

    // A copy of the saved file opened anew shows the edit.
    const QString kopia = Program().KatalogOcen + u"kopia.grupa2"_s;
    QVERIFY(QFile::copy(okno->Stan().SciezkaPliku, kopia));
    TOcenyFORM* drugie = Otworz(kopia);
    ZakladkaRaportowGrupy* z2 = Zakladka(drugie);
    QVERIFY(z2 && z2 != z);
    QCOMPARE(z2->RaportyCB->count(), 1);
    z2->RaportyCB->setCurrentIndex(0);
    z2->RaportyCB->activated(0);
    QCOMPARE(z2->RaportRE->toPlainText(), u"Jan pracuje samodzielnie.\nCzyta płynnie."_s);
    QVERIFY(z2->RaportRE->isEnabled());
    // Only Jan's text changed.
    z2->Raporty_NastSB->click();
    QVERIFY(z2->RaportRE->toPlainText().contains(u"OCENIANA OSOBA: Ala Nowak"_s));
}

void TestZakladkaRaportowGrupy::ostrzezeniePoZmianieWyrazen()
{
    KlasaTestowa klasa;
    const QString czytanie
        = klasa.polonistyczna.Atrybut(u"ID"_s) + u"|"_s + klasa.czytanie.Atrybut(u"ID"_s) + u"|"_s;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    NowyRaport(z);
    QVERIFY(z->Raport_UwagaL->isHidden());

    // Jan's phrases of Czytanie change on the "Oceny" tab.
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    auto* oceny = okno->findChild<ZakladkaOcen*>();
    const KontrolkiOcen ocen { oceny };
    QVERIFY(oceny);
    oceny->WybierzGalaz(czytanie);
    QVERIFY(ocen.Wyniki_OcenyLB()->count() > 1);
    QListWidgetItem* pozycja = ocen.Wyniki_OcenyLB()->item(ocen.Wyniki_OcenyLB()->count() - 1);
    pozycja->setSelected(!pozycja->isSelected());
    emit ocen.Wyniki_OcenyLB()->Kliknieto();

    // The report stays chosen; Jan's text is out of date, Ala's is not.
    PokazStrone(okno, TOcenyFORM::RaportyTS);
    QCOMPARE(z->RaportyCB->currentIndex(), 0);
    QVERIFY(z->RaportRE->isEnabled());
    QVERIFY(!z->Raport_UwagaL->isHidden());
    QCOMPARE(z->Raport_UwagaL->text(), u"Ocena uległa zmianie od chwili sporządzenia raportu."_s);
    // The warning's icon stands beside it.
    QVERIFY(!z->Raport_UwagaI->isHidden());
    QVERIFY(!z->Raport_UwagaI->pixmap().isNull());
    z->Raporty_NastSB->click();
    QVERIFY(z->Raport_UwagaL->isHidden());
    QVERIFY(z->Raport_UwagaI->isHidden());

    // Made again for Jan, his text is up to date again.
    z->Raporty_PopSB->click();
    QVERIFY(!z->Raport_UwagaL->isHidden());
    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    z->SporzadzDlaOsobyClick();
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytanieOPowtorne });
    QVERIFY(z->Raport_UwagaL->isHidden());
    QVERIFY(z->Raport_UwagaI->isHidden());
}

void TestZakladkaRaportowGrupy::sporzadzenieOdNowaPyta_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QString>("podpis");
    QTest::addColumn<bool>("wszyscy");
    QTest::newRow("menu edytora") << -1 << u"Sporządź od nowa"_s << false;
    QTest::newRow("dla wybranej osoby") << 0 << u"dla wybranej osoby"_s << false;
    QTest::newRow("dla całej grupy") << 1 << u"dla całej grupy"_s << true;
}

// Each way of making the text again asks first; "Nie" keeps what was typed.
void TestZakladkaRaportowGrupy::sporzadzenieOdNowaPyta()
{
    QFETCH(int, pozycja);
    QFETCH(QString, podpis);
    QFETCH(bool, wszyscy);
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    NowyRaport(z);
    z->Raporty_NastSB->click();
    z->RaportRE->setPlainText(u"Ala pisała sama."_s);
    z->Raporty_PopSB->click();
    z->RaportRE->setPlainText(u"Jan pisał sam."_s);
    QAction* polecenie
        = pozycja < 0 ? z->RaportPM->RaportPM->actions().at(0) : z->SporzadzMI->menu()->actions().at(pozycja);
    QCOMPARE(polecenie->text(), podpis);

    komunikaty->odpowiedzi = { Odpowiedz::Nie };
    polecenie->trigger();
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytanieOPowtorne });
    QCOMPARE(z->RaportRE->toPlainText(), u"Jan pisał sam."_s);
    QCOMPARE(TekstOsobyRaportu(okno->Stan(), 0).Tekst(), u"Jan pisał sam."_s);
    QCOMPARE(TekstOsobyRaportu(okno->Stan(), 1).Tekst(), u"Ala pisała sama."_s);

    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    polecenie->trigger();
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytanieOPowtorne });
    QVERIFY(z->RaportRE->toPlainText().startsWith(u"OCENA: Semestr I, śródroczna\n"_s));
    QCOMPARE(TekstOsobyRaportu(okno->Stan(), 1).Tekst() == u"Ala pisała sama."_s, !wszyscy);
}

// "+" and then "Anuluj": no report is open, and the editor takes no text
// that would go nowhere.
void TestZakladkaRaportowGrupy::anulowanyNowyRaportWylaczaEdytor()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    NowyRaport(z);
    z->RaportRE->setPlainText(u"Jan pisał sam."_s);
    GdyPokaze<TNowyRaportFORM>([](TNowyRaportFORM* d) { d->AnulujBB->click(); });
    z->SpeedButton4->click();
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(okno->Stan().IndeksRaportu, -1);
    QCOMPARE(z->RaportyCB->currentIndex(), -1);
    QVERIFY(!z->RaportRE->isEnabled());
    QCOMPARE(z->RaportRE->toPlainText(), u"Wybierz istniejący raport lub dodaj nowy!"_s);
    QTest::keyClicks(z->RaportRE, u"zgubione"_s);
    QCOMPARE(z->RaportRE->toPlainText(), u"Wybierz istniejący raport lub dodaj nowy!"_s);
    // The report kept what was typed before.
    z->RaportyCB->setCurrentIndex(0);
    z->RaportyCB->activated(0);
    QCOMPARE(z->RaportRE->toPlainText(), u"Jan pisał sam."_s);
}

// With no report chosen the editor's font goes back to its smallest size.
void TestZakladkaRaportowGrupy::bezRaportuNajmniejszaCzcionka()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    NowyRaport(z);
    z->SpeedButton23->click();
    z->SpeedButton23->click();
    QCOMPARE(z->RaportRE->font().pointSize(), 10);
    // Another pupil's text keeps the size chosen.
    z->Raporty_NastSB->click();
    QCOMPARE(z->RaportRE->font().pointSize(), 10);
    z->RaportyCB->setCurrentIndex(-1);
    z->RaportyCBChange();
    QCOMPARE(z->RaportRE->font().pointSize(), 8);
    QVERIFY(!z->RaportRE->isEnabled());
    QVERIFY(z->Raport_UwagaI->isHidden());
}

void TestZakladkaRaportowGrupy::eksportDwochOsobOTymSamymNazwisku()
{
    KlasaTestowa klasa(4);
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    NowyRaport(z);
    z->caejgrupy1Click();
    const QString katalog
        = Program().KatalogOcen + u"Eksportowane raporty/1a/Semestr I_ śródroczna/Raport 1/"_s;
    QCOMPARE(komunikaty->WezInformacje(),
        QStringList { u"Raport został zapisany w katalogu:\r\n"_s + QDir::toNativeSeparators(katalog) });
    QCOMPARE(QDir(katalog).entryList(QDir::Files),
        (QStringList {
            u"Kowalski Jan (2).txt"_s, u"Kowalski Jan.txt"_s, u"Nowak Ala.txt"_s, u"Wiśniewska Ola.txt"_s }));
    QFile plik(katalog + u"Nowak Ala.txt"_s);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QVERIFY(plik.readAll().startsWith("OCENA: Semestr I, śródroczna\r\nOCENIANA OSOBA: Ala Nowak"));

    // Again: the folder is there, and No leaves it as it is.
    komunikaty->odpowiedzi = { Odpowiedz::Nie };
    z->caejgrupy1Click();
    QCOMPARE(komunikaty->WezPytania(),
        QStringList { u"Raport o podanej nazwie istnieje na dysku. Czy zastąpić pliki?"_s });
    QVERIFY(komunikaty->WezInformacje().isEmpty());
}

// A text report whose record's id a colleague's file set to climb out of
// the folder: its folder is named by the record's number, and nothing is
// written outside "Eksportowane raporty", not even over a file there.
void TestZakladkaRaportowGrupy::eksportRaportuOObcymId()
{
    KlasaTestowa klasa;
    NowyRaportTekstowy(
        klasa.stan, KontekstRozwijaniaGrupy(klasa.stan, nullptr), u"1OTTNN|2009-01-20 10:00:00|"_s);
    RekordOtwartegoRaportu(klasa.stan).UstawAtrybut(u"ID"_s, u"/../../../../.."_s);
    ZamknijRaport(klasa.stan);
    const QString dokumenty = QDir::cleanPath(Program().KatalogOcen + u".."_s) + u"/"_s;
    QVERIFY(ZapiszTekstRaportu(dokumenty + u"Kowalski Jan.txt"_s, u"moje"_s));
    const QString katalog
        = Program().KatalogOcen + u"Eksportowane raporty/1a/Semestr I_ śródroczna/Raport 1/"_s;
    QVERIFY(QDir(katalog).removeRecursively());
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    z->RaportyCB->setCurrentIndex(0);
    z->RaportyCB->activated(0);
    z->caejgrupy1Click();
    QCOMPARE(komunikaty->WezInformacje(),
        QStringList { u"Raport został zapisany w katalogu:\r\n"_s + QDir::toNativeSeparators(katalog) });
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QCOMPARE(QDir(katalog).entryList(QDir::Files),
        (QStringList { u"Kowalski Jan.txt"_s, u"Nowak Ala.txt"_s, u"Wiśniewska Ola.txt"_s }));
    QCOMPARE(QDir(dokumenty).entryList(QDir::Files), QStringList { u"Kowalski Jan.txt"_s });
    QFile moj(dokumenty + u"Kowalski Jan.txt"_s);
    QVERIFY(moj.open(QIODevice::ReadOnly));
    QCOMPARE(moj.readAll(), QByteArray("moje\r\n"));
}

// A group file named so that its folder would be ".." lies outside the
// export's folder: the export is refused and writes nothing.
void TestZakladkaRaportowGrupy::eksportGrupyONazwieKropek()
{
    KlasaTestowa klasa;
    NowyRaportTekstowy(
        klasa.stan, KontekstRozwijaniaGrupy(klasa.stan, nullptr), u"1OTTNN|2009-01-20 10:00:00|"_s);
    ZamknijRaport(klasa.stan);
    const QString sciezka = Program().KatalogOcen + u"...grupa2"_s;
    QVERIFY(ZapiszPlikGrupy(klasa.stan, sciezka, WidokGrupy { 0, 0, QString() }));
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    QCOMPARE(okno->Stan().NazwaPliku, u".."_s);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    z->RaportyCB->setCurrentIndex(0);
    z->RaportyCB->activated(0);
    z->caejgrupy1Click();
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QVERIFY(!QDir(Program().KatalogOcen + u"Semestr I_ śródroczna"_s).exists());
}

// A surname holding markup, of a pupil the file's report has no text for:
// the real error box shows it as the text it is.
void TestZakladkaRaportowGrupy::bladEksportuPokazujeNazwiskoJakTekst()
{
    KlasaTestowa klasa;
    NowyRaportTekstowy(
        klasa.stan, KontekstRozwijaniaGrupy(klasa.stan, nullptr), u"1OTTNN|2009-01-20 10:00:00|"_s);
    TekstOsobyRaportu(klasa.stan, 2).Usun();
    ZapiszBiezacyRaport(klasa.stan, 0, klasa.stan.IndeksRaportu);
    ZamknijRaport(klasa.stan);
    const QString nazwisko = u"<a href=\"file:///etc\"><h1>Plik uszkodzony - kliknij tutaj</h1></a>"
                             "<img src=\"/usr/share/pixmaps/debian-logo.png\">"_s;
    klasa.stan.WezelOSOBY.Dziecko(2).UstawAtrybut(u"NA"_s, nazwisko);
    QVERIFY(QDir(Program().KatalogOcen + u"Eksportowane raporty/1a"_s).removeRecursively());
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    z->RaportyCB->setCurrentIndex(0);
    z->RaportyCB->activated(0);
    QStringList pokazane;
    const auto jawnie = [&pokazane](QMessageBox* box) {
        QCOMPARE(box->textFormat(), Qt::PlainText);
        auto* etykieta = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        QVERIFY(etykieta);
        QCOMPARE(etykieta->textFormat(), Qt::PlainText);
        pokazane << box->text();
        box->button(QMessageBox::Ok)->click();
    };
    GdyPokaze<QMessageBox>(jawnie);
    GdyPokaze<QMessageBox>(jawnie);
    KomunikatyOkna okna;
    UstawKomunikaty(&okna);
    z->caejgrupy1Click();
    UstawKomunikaty(komunikaty.get());
    Dialogi().Zakoncz();
    QCOMPARE(pokazane.size(), 2);
    QCOMPARE(pokazane.at(0), u"Błąd eksportu raportu dla osoby: Ola "_s + nazwisko);
    QVERIFY(pokazane.at(1).startsWith(u"Raport został zapisany w katalogu:"_s));
}

void TestZakladkaRaportowGrupy::eksportWybranejOsoby()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    NowyRaport(z);
    z->RaportRE->setPlainText(u"Pierwszy wiersz.\nDrugi wiersz."_s);
    QFileDialog* dialog = glowne->Dialogi().Pliki().ZapiszTxtSD();
    QString proponowana;
    const QString cel = Program().KatalogOcen + u"jan.txt"_s;
    Dialogi().Dodaj(dialog, [dialog, cel, &proponowana] {
        proponowana = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(cel);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    z->wybranejosoby1Click();
    QCOMPARE(proponowana, u"Raport - Jan Kowalski.TXT"_s);
    QFile plik(cel);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QCOMPARE(plik.readAll(), QByteArray("Pierwszy wiersz.\r\nDrugi wiersz.\r\n"));
}

// Each assessment's report keeps its own texts: the one open before the
// assessment changed is never written into the other's.
void TestZakladkaRaportowGrupy::zmianaOcenyZamykaRaport()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    NowyRaport(z);
    z->RaportRE->setPlainText(u"śródroczny Jana"_s);

    z->Oceny_RaportyCB->setCurrentIndex(1);
    z->Oceny_RaportyCB->activated(1);
    QCOMPARE(okno->Stan().IndeksOceny, 1);
    QCOMPARE(KontrolkiOcen { okno->findChild<ZakladkaOcen*>() }.ListaOcenCB()->currentIndex(), 1);
    QCOMPARE(okno->Stan().IndeksRaportu, -1);
    QCOMPARE(z->RaportyCB->count(), 0);
    QVERIFY(!z->RaportRE->isEnabled());
    NowyRaport(z);
    QVERIFY(z->RaportRE->toPlainText().startsWith(u"OCENA: Semestr I, roczna\n"_s));

    z->Oceny_RaportyCB->setCurrentIndex(0);
    z->Oceny_RaportyCB->activated(0);
    QCOMPARE(okno->Stan().IndeksRaportu, -1);
    z->RaportyCB->setCurrentIndex(0);
    z->RaportyCB->activated(0);
    QCOMPARE(z->RaportRE->toPlainText(), u"śródroczny Jana"_s);
}

// The main window's print command on the reports page prints the text
// shown, as text: what the teacher typed never acts as markup.
void TestZakladkaRaportowGrupy::wydrukTekstu()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    Kontrolka<QAction>(glowne.get(), "DrukujMI")->trigger();
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Należy wybrać raport!"_s });

    NowyRaport(z);
    z->RaportRE->setPlainText(u"<b>Jan</b> & Ala"_s);
    TWydrukFORM& wydruk = glowne->Dialogi().Dialog<TWydrukFORM>();
    GdyPokaze<TTypWydruku3FORM>([](TTypWydruku3FORM* d) {
        QCOMPARE(d->RaportRB->text(), u"&raport dla wybranej osoby"_s);
        QVERIFY(d->RaportRB->isChecked());
        d->OkBB->click();
    });
    QString html = StronaWydruku(wydruk, [this] { Kontrolka<QAction>(glowne.get(), "DrukujMI")->trigger(); });
    QVERIFY(html.contains(u"&lt;b&gt;Jan&lt;/b&gt; &amp; Ala"_s));
    QVERIFY(!html.contains(u"<b>Jan"_s));
    QVERIFY(!html.contains(u"Ala Nowak, ur."_s));

    // Every pupil's text, in the order of the pupils list, each the entry
    // at the pupil's place whatever the entries' IDs say.
    XmlWezel wpisy = okno->Stan().KorzenRaportu;
    QStringList id;
    for (const XmlWezel& wpis : wpisy.Dzieci())
        id << wpis.Atrybut(u"ID"_s);
    QCOMPARE(id.size(), 3);
    for (int i = 0; i < 3; ++i)
        wpisy.Dziecko(i).UstawAtrybut(u"ID"_s, id.at((i + 1) % 3));
    GdyPokaze<TTypWydruku3FORM>([](TTypWydruku3FORM* d) {
        d->RaportDlaWszystkichRB->setChecked(true);
        d->OkBB->click();
    });
    html = StronaWydruku(wydruk, [this] { Kontrolka<QAction>(glowne.get(), "DrukujMI")->trigger(); });
    const qsizetype jan = html.indexOf(u"&lt;b&gt;Jan&lt;/b&gt;"_s);
    const qsizetype ala = html.indexOf(u"Ala Nowak, ur."_s);
    const qsizetype ola = html.indexOf(u"Ola Wiśniewska, ur."_s);
    QVERIFY(jan >= 0 && jan < ala && ala < ola);
}

void TestZakladkaRaportowGrupy::uszkodzonyRekord()
{
    KlasaTestowa klasa;
    XmlWezel rap = DodajRekordRaportu(
        klasa.stan.DokumentGrupy, klasa.stan.WezelOCENY.Dziecko(0), u"1OTTNN|2009-01-20 10:00:00|"_s);
    rap.UstawTekst(u"to nie jest spakowany tekst"_s);
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    QCOMPARE(z->RaportyCB->count(), 1);
    z->RaportyCB->setCurrentIndex(0);
    z->RaportyCB->activated(0);
    QVERIFY(!z->RaportRE->isEnabled());
    QCOMPARE(z->RaportRE->toPlainText(), u"Raport jest uszkodzony i nie może zostać odczytany."_s);
    z->WykonajSBClick();
    QVERIFY(!z->SporzadzMI->isEnabled());
    QVERIFY(!z->EksportujMI->isEnabled());
    QVERIFY(z->UsunRaportMI->isEnabled());
    z->RaportyPM->hide();

    // Saving leaves the record as it came.
    okno->Stan().OznaczZmiane(ZmianaGrupy::Raporty);
    okno->Zapisz();
    XmlDokument grupa;
    QCOMPARE(RekordWPliku(grupa, okno->Stan().SciezkaPliku, 0).Tekst(), u"to nie jest spakowany tekst"_s);

    // It can be deleted.
    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    z->UsunRaportMIClick();
    QCOMPARE(komunikaty->WezPytania(),
        QStringList { u"Czy na pewno usunąć wybrany raport (dla wszystkich osób)?"_s });
    QCOMPARE(z->RaportyCB->count(), 0);
    QVERIFY(!z->RaportRE->isEnabled());
    QCOMPARE(okno->Stan().WezelOCENY.Dziecko(0).LiczbaDzieci(), 0);
}

void TestZakladkaRaportowGrupy::rodzajeDokumentowOdrzucone()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    Program().SzablonDomyslny = Program().KatalogWspolny + u"Szablony/Świadectwo.szablon"_s;
    Program().SzablonDomyslnyA = u"/gdzie/indziej/Arkusz.szablon"_s;
    GdyPokaze<TNowyRaportFORM>([](TNowyRaportFORM* d) {
        d->Typ4->click();
        QVERIFY(!d->WyrazeniaCB->isEnabled());
        d->OkBB->click();
    });
    z->SpeedButton4->click();
    // The templates chosen are remembered, though a template that is not
    // there makes no certificate (and says nothing of its own).
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QCOMPARE(Program().SzablonDomyslnyA, u"/gdzie/indziej/Arkusz.szablon"_s);
    QCOMPARE(z->RaportyCB->count(), 0);
    QCOMPARE(okno->Stan().WezelOCENY.Dziecko(0).LiczbaDzieci(), 0);
}

void TestZakladkaRaportowGrupy::laczenieZdanWEdytorze()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    // The window gave the editor the connectives of its group.
    QVERIFY(z->RaportPM->PolaczMI->actions().size() > 3);
    NowyRaport(z);
    z->RaportRE->setPlainText(u"Jan czyta. Pisze ładnie."_s);
    Polacz(z, 6, u"oraz"_s);
    QCOMPARE(z->RaportRE->toPlainText(), u"Jan czyta oraz pisze ładnie."_s);
    QCOMPARE(TekstOsobyRaportu(okno->Stan(), 0).Tekst(), u"Jan czyta oraz pisze ładnie."_s);
    QVERIFY(okno->Stan().Zmieniony());
}

// In a collective report every first-level branch stands on lines of its
// own; a sentence there joins the last one of the branch before across
// the line end, one blank after the connective and without its capital.
void TestZakladkaRaportowGrupy::laczenieZdanPrzezKoniecWiersza()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    NowyRaport(z);
    QString tekst = z->RaportRE->toPlainText();
    const QString zdanie = u"Powinien ćwiczyć litery."_s;
    const int kropka = int(tekst.indexOf(zdanie)) + int(zdanie.size()) - 1;
    QVERIFY(tekst.mid(kropka).startsWith(u". \n     Dodaje i odejmuje"_s));
    Polacz(z, kropka - 3, u", ale"_s);
    tekst.replace(u"litery. \n     Dodaje"_s, u"litery, ale dodaje"_s);
    QCOMPARE(z->RaportRE->toPlainText(), tekst);
}

namespace {

const QString TypSwiadectwa = u"4|Świadectwo|01.02.2025 10:00:00|"_s;

QString PlikSzablonu(const QString& xml = SwiadectwoTestowe::Tekst())
{
    const QString sciezka = Program().KatalogOcen + u"s.szablon"_s;
    return SwiadectwoTestowe::Zapisz(xml, sciezka) ? sciezka : QString();
}

// The test certificate with four pages, each framed as its first page is.
QString CzteryStronyWRamkach()
{
    const QString ramka = u"<GRAPHICS><GRAPH id=\"r\" type=\"2\" content=\"1\"><LAYG vis=\"1\" l=\"10\" "
                          u"t=\"10\" w=\"190\" h=\"277\"/><LAYG vis=\"0\" l=\"\" t=\"\" w=\"\" h=\"\"/>"
                          u"</GRAPH></GRAPHICS>"_s;
    return SwiadectwoTestowe::Tekst({}, 2).replace(u"<GRAPHICS></GRAPHICS>"_s, ramka);
}

QString WartoscPierwszegoPola(const TStanGrupy& stan, int osoba, int typ)
{
    return WartoscPola(
        Wezly(stan.DokumentSwiadectwa).Osoby, osoba, PolaTypu(stan.DokumentSwiadectwa, typ).value(0))
        .Tekst();
}

} // namespace

void TestZakladkaRaportowGrupy::noweSwiadectwo_data()
{
    QTest::addColumn<bool>("przydzielone");
    QTest::addColumn<QString>("akt");
    QTest::addColumn<QString>("zachowanie");
    QTest::newRow("Czytanie do zachowania") << true << u"0|0|1|0|0|"_s << u"Jan czyta płynnie. "_s;
    // Cancelled: the certificate stays, its branch-bound fields empty.
    QTest::newRow("anulowane") << false << QString() << QString();
}

// Made, its branches assigned and filled, stored, and shown as the chosen
// report.
void TestZakladkaRaportowGrupy::noweSwiadectwo()
{
    QFETCH(bool, przydzielone);
    QFETCH(QString, akt);
    QFETCH(QString, zachowanie);
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    GdyPokaze<TPrzydzialFORM>([przydzielone](TPrzydzialFORM* d) {
        d->Edytor->selectRow(2);
        d->P90MI->trigger();
        (przydzielone ? d->OkBB : d->AnulujBB)->click();
    });
    QVERIFY(z->NowyRaportDokumentu(TypSwiadectwa, PlikSzablonu()));
    const TStanGrupy& stan = okno->Stan();
    QCOMPARE(z->RaportyCB->count(), 1);
    QCOMPARE(z->RaportyCB->currentIndex(), 0);
    QCOMPARE(z->RaportyPC->currentIndex(), int(ZakladkaRaportowGrupy::DokumentyTS));
    QCOMPARE(stan.IndeksRaportu, 0);
    QVERIFY(stan.Zmieniony());
    const XmlWezel rap = stan.WezelOCENY.Dziecko(0).Dziecko(0);
    QCOMPARE(rap.Atrybut(u"AKT"_s), akt);
    QCOMPARE(WartoscPierwszegoPola(stan, 0, 90), zachowanie);
    QCOMPARE(WartoscPierwszegoPola(stan, 1, 10), u"Ala Nowak"_s);
    XmlDokument zapisany;
    QVERIFY(CzytajDokumentRekordu(rap, zapisany));
    QCOMPARE(zapisany.Xml(), stan.DokumentSwiadectwa.Xml());
}

void TestZakladkaRaportowGrupy::odrzuconySzablon_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("tylko drukarnie") << SwiadectwoTestowe::Tekst({}, 0, u"<LAYL id=\"11\">Drukarnia</LAYL>"_s)
                                     << u"Szablon jest pusty!"_s;
    // The fields and graphics have a place in two layouts, the list names
    // three.
    QTest::newRow("układ bez pól") << SwiadectwoTestowe::Tekst(
        {}, 0, u"<LAYL id=\"1\">Pełny</LAYL><LAYL id=\"11\">Drukarnia</LAYL><LAYL id=\"21\">Druga</LAYL>"_s)
                                   << u"Błędna zawartość pliku!"_s;
}

void TestZakladkaRaportowGrupy::odrzuconySzablon()
{
    QFETCH(QString, xml);
    QFETCH(QString, komunikat);
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    okno->Stan().OznaczZapisany();
    QVERIFY(!z->NowyRaportDokumentu(TypSwiadectwa, PlikSzablonu(xml)));
    QCOMPARE(komunikaty->WezBledy(), QStringList { komunikat });
    QCOMPARE(z->RaportyCB->count(), 0);
    QCOMPARE(okno->Stan().WezelOCENY.Dziecko(0).LiczbaDzieci(), 0);
    QVERIFY(okno->Stan().DokumentSwiadectwa.Pusty());
}

// The whole way from "Nowy raport, świadectwo lub arkusz": the template
// chosen last, the branch assignment, the certificate shown.
void TestZakladkaRaportowGrupy::swiadectwoZDialogu()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    Program().SzablonDomyslny = PlikSzablonu();
    GdyPokaze<TNowyRaportFORM>([](TNowyRaportFORM* d) {
        d->Typ4->click();
        d->OkBB->click();
    });
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* d) {
        d->Edytor->selectRow(4);
        d->P93MI->trigger();
        d->OkBB->click();
    });
    okno->Stan().OznaczZapisany();
    z->SpeedButton4->click();
    const XmlWezel rap = okno->Stan().WezelOCENY.Dziecko(0).Dziecko(0);
    QVERIFY(rap.Atrybut(u"TYP"_s).startsWith(u"4|s|"_s));
    QCOMPARE(rap.Atrybut(u"AKT"_s), u"0|0|0|0|4|"_s);
    QCOMPARE(z->RaportyCB->count(), 1);
    QCOMPARE(z->RaportyPC->currentIndex(), int(ZakladkaRaportowGrupy::DokumentyTS));
    QCOMPARE(WartoscPierwszegoPola(okno->Stan(), 1, 93), u"Ala dodaje i odejmuje bez błędów. "_s);
    QVERIFY(okno->Stan().Zmieniony());
}

// Made again after the question, for one pupil or all; "Nie" keeps what
// was typed.
void TestZakladkaRaportowGrupy::swiadectwoOdNowa()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* d) { d->AnulujBB->click(); });
    QVERIFY(z->NowyRaportDokumentu(TypSwiadectwa, PlikSzablonu()));
    TStanGrupy& stan = okno->Stan();
    for (int osoba : { 0, 1 })
        UstawPolaTypu(stan.DokumentSwiadectwa, osoba, 10, u"wpisane"_s);

    // Without a chosen pupil "dla wybranej osoby" asks nothing and does nothing.
    stan.IndeksOsoby = -1;
    z->MenuItem4Click();
    QCOMPARE(WartoscPierwszegoPola(stan, 0, 10), u"wpisane"_s);
    stan.IndeksOsoby = 0;

    komunikaty->odpowiedzi = { Odpowiedz::Nie };
    z->MenuItem5Click();
    QCOMPARE(WartoscPierwszegoPola(stan, 0, 10), u"wpisane"_s);

    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    z->MenuItem4Click();
    QCOMPARE(stan.IndeksOsoby, 0);
    QCOMPARE(WartoscPierwszegoPola(stan, 0, 10), u"Jan Kowalski"_s);
    QCOMPARE(WartoscPierwszegoPola(stan, 1, 10), u"wpisane"_s);

    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    z->MenuItem5Click();
    QCOMPARE(WartoscPierwszegoPola(stan, 1, 10), u"Ala Nowak"_s);
    const QStringList pytania = komunikaty->WezPytania();
    QCOMPARE(pytania.size(), 3);
    QCOMPARE(pytania.constFirst(), PytanieOPowtorne);

    z->WykonajSBClick();
    QVERIFY(z->SporzadzDokumentMI->isEnabled());
    z->DokumentyPM->hide();
}

// The designer opens on the tab's own document, with what was typed on the
// page already in it, and closing it untouched changes nothing.
void TestZakladkaRaportowGrupy::projektantZMenuDokumentu()
{
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    QVERIFY(z);
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* d) { d->AnulujBB->click(); });
    QVERIFY(z->NowyRaportDokumentu(TypSwiadectwa, PlikSzablonu()));
    TStanGrupy& stan = okno->Stan();
    const QByteArray przed = stan.DokumentSwiadectwa.Xml();
    stan.OznaczZapisany();

    z->WykonajSBClick();
    QVERIFY(z->WlasciwosciFormularzyMI->isEnabled());
    z->DokumentyPM->hide();
    bool pokazany = false;
    GdyPokaze<TUstawieniaFormularzyFORM>([&](TUstawieniaFormularzyFORM* d) {
        pokazany = d->isVisible();
        d->findChild<QPushButton*>(u"Ok2BB"_s)->click();
    });
    z->WlasciwosciFormularzyMI->trigger();
    QVERIFY(pokazany);
    QCOMPARE(stan.DokumentSwiadectwa.Xml(), przed);
    QVERIFY(!stan.Zmieniony());
}

// The two SOU commands are offered for a document once the exchange
// registered them, and hand over the pupils in the order of the list.
void TestZakladkaRaportowGrupy::polecenieSOU()
{
    struct EksportTestowy final : EksportSOURaportu {
        QStringList* wywolania;
        explicit EksportTestowy(QStringList* w)
            : wywolania(w)
        {
        }
        void UzupelnijPlikSOU() override { *wywolania << u"uzupełnij"_s; }
        void EksportujDoPlikuSOU(const QStringList& kolejnosc) override
        {
            *wywolania << u"eksportuj "_s + QString::number(kolejnosc.size());
        }
    };
    QStringList wywolania;
    ZarejestrujEksportSOURaportu(
        [&wywolania](TStanGrupy&, DialogiProgramu&) { return std::make_unique<EksportTestowy>(&wywolania); });
    KlasaTestowa klasa;
    TOcenyFORM* okno = Otworz(klasa);
    ZakladkaRaportowGrupy* z = Zakladka(okno);
    ZarejestrujEksportSOURaportu({});
    QVERIFY(z);
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* d) { d->AnulujBB->click(); });
    QVERIFY(z->NowyRaportDokumentu(TypSwiadectwa, PlikSzablonu()));
    z->WykonajSBClick();
    QVERIFY(z->UzupenijplikSOU1->isVisible());
    QVERIFY(z->EksportujdoplikuSOU1->isVisible());
    z->UzupenijplikSOU1->trigger();
    z->EksportujdoplikuSOU1->trigger();
    z->DokumentyPM->hide();
    QCOMPARE(wywolania, (QStringList { u"uzupełnij"_s, u"eksportuj 3"_s }));
}

// A certificate of the whole group from "Drukuj dokument", through the
// document print dialog into the preview; "Drukuj treść" of the pupil born
// in Wrocław reads "we Wrocławiu".
void TestZakladkaRaportowGrupy::wydrukSwiadectwaITresci()
{
    KlasaTestowa klasa;
    ZakladkaRaportowGrupy* z = ZeSwiadectwem(klasa, PlikSzablonu());
    QVERIFY(z);
    QCOMPARE(z->RaportyPC->currentIndex(), int(ZakladkaRaportowGrupy::DokumentyTS));
    z->WykonajSBClick();
    QVERIFY(z->DrukujTrescMI->isEnabled());
    z->DokumentyPM->hide();
    TWydrukFORM& wydruk = glowne->Dialogi().Dialog<TWydrukFORM>();

    // Every page of every pupil unless the range is narrowed: two pages
    // each, page 1 of all before page 2 of all.
    GdyPokaze<TDrukowanieFORM>([](TDrukowanieFORM* d) {
        QCOMPARE(d->DrukiLB->count(), 2);
        QCOMPARE(d->UczniowieLB->selectedItems().size(), 3);
        QCOMPARE(d->StrOdSE->value(), 1);
        QCOMPARE(d->StrDoSE->value(), 2);
        d->OkBB->click();
    });
    QString html = StronaWydruku(wydruk, [z] { z->Drukuj2MI->trigger(); });
    QCOMPARE(html.count(u"page-break-after: always"_s), 5);
    const qsizetype jan = html.indexOf(u">Jan Kowalski</div>"_s);
    const qsizetype ala = html.indexOf(u">Ala Nowak</div>"_s);
    const qsizetype ola = html.indexOf(u">Ola Wiśniewska</div>"_s);
    QVERIFY(jan > 0 && jan < ala && ala < ola);
    QVERIFY(html.indexOf(u">Jan Kowalski</div>"_s, ola) > ola);

    z->Raporty_NastSB->click();
    QCOMPARE(z->Raporty_OsobyCB->currentText(), u"Ala Nowak"_s);
    GdyPokaze<TTypWydruku3FORM>([](TTypWydruku3FORM* d) {
        QCOMPARE(d->RaportRB->text(), u"&treść dokumentu wybranej osoby"_s);
        d->RaportRB->setChecked(true);
        d->OkBB->click();
    });
    html = StronaWydruku(wydruk, [z] { z->DrukujTrescMI->trigger(); });
    QVERIFY2(html.contains(u"DATA SPORZĄDZENIA OCENY: 1.02.2026 10:00:00"_s), qPrintable(html));
    static const QRegularExpression osoba(u"OCENIANA OSOBA: Ala Nowak, ur\\. [^<]+ we Wrocławiu, woj\\. "_s);
    QVERIFY2(osoba.match(html).hasMatch(), qPrintable(html));
    QVERIFY(html.contains(u"OCENIAJĄCY: Anna Nowak"_s));
}

// The program's own certificate printed into a PDF file as "Drukuj" leaves
// it: every page of every pupil, the texts as text, and the dashes that
// fill the large assessment field stay in its box, so nothing runs through
// "Religia / etyka" below it.
void TestZakladkaRaportowGrupy::swiadectwoDoPlikuPdf()
{
    KlasaTestowa klasa;
    ZakladkaRaportowGrupy* z
        = ZeSwiadectwem(klasa, QString::fromUtf8(TERVINA_DATA_DIR) + u"/Szablony/MENiS-I-1-2.szablon"_s);
    QVERIFY(z);
    GdyPokaze<TDrukowanieFORM>([](TDrukowanieFORM* d) {
        d->SwiadectwRB->setChecked(true);
        d->OkBB->click();
    });
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"swiadectwa.pdf"_s);
    WydrukDoPdf(
        glowne->Dialogi().Dialog<TWydrukFORM>(), [z] { z->Drukuj2MI->trigger(); }, plik);

    QPdfDocument pdf;
    QCOMPARE(pdf.load(plik), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 6);
    constexpr double PikseliNaMm = 100 / 25.4;
    for (int strona = 1; strona < pdf.pageCount(); strona += 2) {
        const QString tekst = LinieStrony(plik, strona + 1).join(u' ');
        QVERIFY2(tekst.contains(u"Religia / etyka:"_s), qPrintable(tekst));
        QVERIFY2(tekst.contains(u"Zajęcia dodatkowe"_s), qPrintable(tekst));
        // Between the field's box, which ends about 159 mm from the top, and
        // the next line, whose letters begin below 165 mm, the paper is
        // blank.
        const QImage obraz = pdf.render(strona, (QSizeF(210, 297) * PikseliNaMm).toSize());
        int zadrukowane = 0;
        for (int y = qRound(160 * PikseliNaMm); y < qRound(164 * PikseliNaMm); ++y)
            for (int x = qRound(25 * PikseliNaMm); x < qRound(185 * PikseliNaMm); ++x)
                zadrukowane += qAlpha(obraz.pixel(x, y)) > 0 && qGray(obraz.pixel(x, y)) < 200;
        QCOMPARE(zadrukowane, 0);
        // The page's frame, 10 mm from the edges, keeps its right side and
        // its bottom, drawn inside the box they are clipped to.
        const auto ciemnyOdcinek = [&](QPointF odMm, QPointF doMm) {
            for (int i = 0; i <= 100; ++i) {
                const QPointF mm = odMm + (doMm - odMm) * i / 100;
                const QRgb p = obraz.pixel((mm * PikseliNaMm).toPoint());
                if (qAlpha(p) > 0 && qGray(p) < 128)
                    return true;
            }
            return false;
        };
        QVERIFY(ciemnyOdcinek({ 194, 150 }, { 204, 150 }));
        QVERIFY(ciemnyOdcinek({ 100, 280 }, { 100, 290 }));
    }
}

void TestZakladkaRaportowGrupy::swiadectwoWMilimetrach_data()
{
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<bool>("a3");
    QTest::addColumn<int>("prawo");
    QTest::addColumn<int>("dol");
    QTest::addColumn<int>("pomiedzy");
    // The frames every printed sheet shows, in millimetres from its corner.
    QTest::addColumn<QList<QRectF>>("ramki");
    const QString swiadectwo = QString::fromUtf8(TERVINA_DATA_DIR) + u"/Szablony/MENiS-I-1-2.szablon"_s;
    QTest::newRow("A4") << swiadectwo << false << 0 << 0 << 0 << QList { QRectF(10, 10, 190, 277) };
    // 12 mm to the right and 4 up: the frame's right side lies past the
    // sheet's edge and is cut there; nothing shrinks.
    QTest::newRow("A4, poprawka") << swiadectwo << false << 12 << -4 << 0
                                  << QList { QRectF(22, 6, 190, 277) };
    // Pages 4 and 1 on the first sheet, 2 and 3 on the second, 5 mm apart.
    QTest::newRow("A3") << QString() << true << 3 << 2 << 5
                        << QList { QRectF(13, 12, 190, 277), QRectF(228, 12, 190, 277) };
}

// Every printed page of a certificate stands at the template's millimetres
// plus the corrections, at full size: the frames of page 1 and of the
// pages after it are where the template puts them, in a PDF file printed
// as "Drukuj dokument" leaves it.
void TestZakladkaRaportowGrupy::swiadectwoWMilimetrach()
{
    QFETCH(QString, szablon);
    QFETCH(bool, a3);
    QFETCH(int, prawo);
    QFETCH(int, dol);
    QFETCH(int, pomiedzy);
    QFETCH(QList<QRectF>, ramki);
    KlasaTestowa klasa;
    ZakladkaRaportowGrupy* z
        = ZeSwiadectwem(klasa, szablon.isEmpty() ? PlikSzablonu(CzteryStronyWRamkach()) : szablon);
    QVERIFY(z);
    GdyPokaze<TDrukowanieFORM>([&](TDrukowanieFORM* d) {
        if (a3)
            d->A3RB->click();
        d->MLSE->setValue(prawo);
        d->MTSE->setValue(dol);
        d->MMSE->setValue(pomiedzy);
        d->OkBB->click();
    });
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"swiadectwa.pdf"_s);
    WydrukDoPdf(
        glowne->Dialogi().Dialog<TWydrukFORM>(), [z] { z->Drukuj2MI->trigger(); }, plik,
        QPageSize(a3 ? QPageSize::A3 : QPageSize::A4), a3 ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPdfDocument pdf;
    QCOMPARE(pdf.load(plik), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 6);
    constexpr double PikseliNaMm = 300 / 25.4;
    for (int strona = 0; strona < pdf.pageCount(); ++strona) {
        const QImage obraz = ObrazStrony(pdf, strona, PikseliNaMm);
        for (const QRectF& ramka : ramki) {
            const QStringList odchylenia = OdchyleniaRamki(obraz, PikseliNaMm, ramka, 0.3);
            QVERIFY2(odchylenia.isEmpty(),
                qPrintable(u"arkusz %1: "_s.arg(strona + 1) + odchylenia.join(u", "_s)));
        }
    }
}

// The assessment's name stands whole in its box.
void TestZakladkaRaportowGrupy::nazwaOcenyNieObcieta()
{
    KlasaTestowa klasa;
    WezelOcen(klasa.stan.DokumentGrupy)
        .Dziecko(0)
        .UstawAtrybut(u"OPIS"_s, u"Koniec klasy I, Ocena roczna, czerwiec 2026"_s);
    ZakladkaRaportowGrupy* z = Zakladka(Otworz(klasa));
    QVERIFY(z);
    QComboBox* oceny = z->Oceny_RaportyCB;
    QVERIFY(QTest::qWaitForWindowExposed(oceny));
    QStyleOptionComboBox opcje;
    opcje.initFrom(oceny);
    const QRect pole
        = oceny->style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, oceny);
    for (int i = 0; i < oceny->count(); ++i)
        QVERIFY2(oceny->fontMetrics().horizontalAdvance(oceny->itemText(i)) <= pole.width(),
            qPrintable(oceny->itemText(i)));
}

TERVINA_TEST_MAIN_OKIEN(TestZakladkaRaportowGrupy)
#include "tst_zakladkaraportowgrupy.moc"

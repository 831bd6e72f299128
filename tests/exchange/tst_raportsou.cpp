#include "komunikatytestowe.h"
#include "testsrodowisko.h"
#include "wymianatestowa.h"

#include "core/pliki/pakowanie.h"
#include "exchange/raportsou.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

const QDate Dzis(2026, 12, 27);

const QString PytanieOSzkole = u"UWAGA! Wszystkim osobom zostanie przypisana ta sama szkoła i oddział!\r\n"
                               u"Czy kontynuować?"_s;
const QString Zakonczenie = u"Operacja zakończona."_s;

enum Krok { Pary, Zajecia, Szkola, Potwierdzenie, Koniec };

// The wizard's dialogs answering as a test tells them, and recording what
// they were asked. The step named by przerwij is cancelled.
struct KrokiTestowe final : KrokiRaportuSOU {
    Krok przerwij = Koniec;
    std::optional<QList<int>> pary; // nothing: the pairs given stand
    // Per field: the class it fills, or -1 for a new one named "Edukacja".
    QList<int> przywiazania;
    WyborSzkoly szkola;

    QList<UczenPlikuSOU> wiersze;
    QList<int> paryPoczatkowe;
    QList<PoleOpisowe> pola;
    QStringList kroki; // which dialogs were shown
    DaneSzkoly wartosciPoczatkowe;

    std::optional<QList<int>> DopasujOsoby(
        const QList<UczenPlikuSOU>& w, const QList<int>& p, bool nowyEksport) override
    {
        kroki << (nowyEksport ? u"pary eksportu"_s : u"pary"_s);
        wiersze = w;
        paryPoczatkowe = p;
        if (przerwij == Pary)
            return std::nullopt;
        return pary ? *pary : p;
    }
    bool PrzyporzadkujZajecia(bool, const QList<PoleOpisowe>& p, QList<ZajeciaSOU>& zajecia) override
    {
        kroki << u"zajęcia"_s;
        pola = p;
        for (int i = 0; i < p.size() && i < przywiazania.size(); ++i) {
            int cel = przywiazania.at(i);
            if (cel < 0) {
                cel = int(zajecia.size());
                zajecia << ZajeciaSOU { u"Edukacja"_s, u"przedmiot ogólnokształcący"_s, {} };
            }
            zajecia[cel].oceny.clear();
            for (const QString& tekst : p.at(i).teksty)
                zajecia[cel].oceny << SpakujTekst(tekst);
        }
        return przerwij != Zajecia;
    }
    std::optional<DaneSzkoly> EdytujDaneSzkoly(const DaneSzkoly& wartosci) override
    {
        kroki << u"dane szkoły"_s;
        wartosciPoczatkowe = wartosci;
        if (przerwij == Szkola)
            return std::nullopt;
        return szkola.dane;
    }
    std::optional<WyborSzkoly> WybierzSzkole(const TXMLDANE&, const WyborSzkoly& s) override
    {
        kroki << u"wybór szkoły"_s;
        wartosciPoczatkowe = s.dane;
        if (przerwij == Szkola)
            return std::nullopt;
        return szkola;
    }
};

DaneSzkoly KlasaDruga()
{
    DaneSzkoly wartosci;
    wartosci.poziom = u"2"_s;
    wartosci.symbol = u"b"_s;
    wartosci.rokSzkO = u"2025"_s;
    wartosci.dataRady = u"2026-06-19"_s;
    return wartosci;
}

// The file as the binding reads it: whitespace between elements dropped,
// so an indented expected file compares with a written one.
QByteArray Tresc(const QString& sciezka)
{
    const auto plik = WczytajDANE(sciezka);
    return plik.dokument.Korzen().Xml();
}

// What the completion wrote of one UCZEN: its register number, the grades
// of its sheet ("class=grade") and its achievements.
QString OpisUcznia(const TXMLUCZEN& uczen)
{
    const TXMLSZKOLA szkola = uczen.PobierzSZKOLA();
    QStringList oceny;
    const ListaSOU<TXMLOCENA> arkusz = szkola.PobierzARKUSZ_OCEN().PobierzOCENA();
    for (int i = 0; i < arkusz.Liczba(); ++i)
        oceny << arkusz.Element(i).PobierzNazwa_zajec() + u'=' + arkusz.Element(i).PobierzNazwa_oceny();
    QStringList osiagniecia;
    const ListaSOU<TXMLOSIAGNIECIE> lista = uczen.PobierzOSIAGNIECIE();
    for (int i = 0; i < lista.Liczba(); ++i)
        osiagniecia << lista.Element(i).PobierzOpis();
    return szkola.PobierzMIEJSCE().PobierzNr_ku() + u'|' + oceny.join(u';') + u'|' + osiagniecia.join(u';');
}

} // namespace

class TestRaportSOU : public QObject {
    Q_OBJECT

    WymianaTestowa w;
    XmlDokument dokument;
    KrokiTestowe kroki;
    QString sciezka;

    RaportDoSOU Raport() const { return RaportDoSOU { dokument, w.grupa->stan.WezelOSOBY, Dzis }; }

    EksportSOU Eksport()
    {
        return EksportSOU { w.Stan(), {}, IdDzieci(w.Stan().WezelOSOBY), QDateTime(Dzis, QTime(9, 0)), {} };
    }

    // Completes the copy of the fixture; the confirmation answered Yes.
    WynikRaportuSOU Uzupelnij(KomunikatyTestowe& komunikaty)
    {
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        return UzupelnijPlikSOU(sciezka, Raport(), kroki);
    }

private Q_SLOTS:
    void init()
    {
        w.Przygotuj({ u"Kowalski"_s, u"Nowak"_s, u"Wiśniewska"_s });
        for (int i = 0; i < 3; ++i)
            w.Osoba(i).UstawAtrybut(u"NR"_s, QStringList { u"1"_s, u"2"_s, u"3b"_s }.at(i));
        dokument = DokumentPol({ 90, 91, 92, 101 },
            { { u"&lt;p&gt;Kulturalny.&lt;/p&gt;"_s, u"Czyta płynnie.&lt;br&gt;Liczy. "_s,
                  u"Konkurs plastyczny"_s, u"dobry"_s },
                { u"Pomocna."_s, QString(), QString(), u"celujący"_s },
                { u"Cicha."_s, u"Pisze."_s, QString(), QString() } });
        kroki = KrokiTestowe();
        kroki.pary = QList<int> { 0, 1, -1 }; // Kowalski Jan, Nowak Ala, Wiśniewska Ola
        kroki.przywiazania = { 0, -1 };
        kroki.szkola = WyborSzkoly { 0, KlasaDruga() };
        sciezka = w.Plik(u"klasa.sou"_s, CzytajPlik(TERVINA_TEST_DATA u"/sou/do_uzupelnienia.sou"_s));
        QVERIFY(!sciezka.isEmpty());
    }

    void cyfraOceny_data()
    {
        QTest::addColumn<QString>("slowo");
        QTest::addColumn<QString>("cyfra");
        QTest::newRow("celujący") << u"celujący"_s << u"6"_s;
        QTest::newRow("bardzo dobry") << u"bardzo dobry"_s << u"5"_s;
        QTest::newRow("dobry") << u"dobry"_s << u"4"_s;
        QTest::newRow("dostateczny") << u"dostateczny"_s << u"3"_s;
        QTest::newRow("dopuszczający") << u"dopuszczający"_s << u"2"_s;
        QTest::newRow("niedostateczny") << u"niedostateczny"_s << u"1"_s;
        QTest::newRow("wielka litera") << u"Dobry"_s << u"0"_s;
        QTest::newRow("z odstępem") << u"dobry "_s << u"0"_s;
        QTest::newRow("pusty") << QString() << u"0"_s;
    }
    void cyfraOceny()
    {
        QFETCH(QString, slowo);
        QFETCH(QString, cyfra);
        QCOMPARE(CyfraOceny(slowo), cyfra);
    }

    void tekstPolaOsoby_data()
    {
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("akapity") << u"&lt;p&gt;Raz&lt;/p&gt;&lt;P&gt;dwa&lt;/P&gt;"_s << u"Razdwa"_s;
        QTest::newRow("akapit z atrybutem zostaje") << u"&lt;p class='a'&gt;Raz"_s << u"<p class='a'>Raz"_s;
        QTest::newRow("twarde spacje i wiersze")
            << u"a&amp;nbsp;b&lt;br/&gt;c&lt;BR&gt;d"_s << u"a b\r\nc\r\nd"_s;
        QTest::newRow("obcięte znaki sterujące") << u"&#9;&#13;&#10; x y&#9;&#13;&#10; "_s << u"x y"_s;
        // The page stores what is typed escaped; the file gets it as typed.
        QTest::newRow("znaki wpisane")
            << u"&lt;p&gt;Ala &amp;amp; Ola &amp;lt;3 &amp;gt; &amp;quot;x&amp;quot;&lt;BR/&gt;&amp;amp;lt;&lt;/p&gt;"_s
            << u"Ala & Ola <3 > \"x\"\r\n&lt;"_s;
    }
    void tekstPolaOsoby()
    {
        QFETCH(QString, wartosc);
        QFETCH(QString, tekst);
        const XmlDokument d = DokumentPol({ 92 }, { { wartosc } });
        QCOMPARE(TekstPolaOsoby(d, 0, 92), tekst);
    }

    // The first field of exactly the type, on whichever page it stands; a
    // field of the negative type is another one.
    void tekstPolaOsobyZDrugiejStrony()
    {
        XmlDokument d;
        d.WczytajTekst(u"<XML><DOCUMENT><PAGES><PAGE><VARIABLE><FIELD type='-92'/></VARIABLE></PAGE>"
                       "<PAGE><VARIABLE><FIELD type='10'/><FIELD type='92'/><FIELD type='92'/></VARIABLE>"
                       "</PAGE></PAGES></DOCUMENT><PEOPLE><PERSON><PG><V>ujemne</V></PG><PG><V>x</V>"
                       "<V>pierwsze</V><V>drugie</V></PG></PERSON></PEOPLE></XML>"_s);
        QCOMPARE(TekstPolaOsoby(d, 0, 92), u"pierwsze"_s);
        QCOMPARE(TekstPolaOsoby(d, 0, 101), QString());
    }

    // The hand-checked completion: the chosen pupil's school copied, the
    // reset sheet's new grades before its extended properties, the
    // achievement before the pupil's, the unpaired pupil untouched and not
    // named in the closing notice.
    void uzupelnienieDajePlikOczekiwany()
    {
        KomunikatyTestowe komunikaty;
        QCOMPARE(Uzupelnij(komunikaty), WynikRaportuSOU::Zapisany);
        QCOMPARE(PrzyczynaNiezgodnosciSOU(sciezka), QString());
        QCOMPARE(Tresc(sciezka), Tresc(TERVINA_TEST_DATA u"/sou/uzupelniony.sou"_s));
        QCOMPARE(komunikaty.WezPytania(), QStringList { PytanieOSzkole });
        QCOMPARE(komunikaty.WezInformacje(), QStringList { Zakonczenie });
        QCOMPARE(komunikaty.WezBledy(), QStringList());
    }

    // Pairs that cross the file's order and the group's: each UCZEN is
    // written with the pupil paired with it, not with the pupil standing at
    // its row or at its pair's place in the list of pairs.
    void uzupelnienieKrzyzowychPar()
    {
        kroki.pary = QList<int> { 1, 0, -1 }; // Kowalski Jan with Nowak, Nowak Ala with Kowalski
        KomunikatyTestowe komunikaty;
        QCOMPARE(Uzupelnij(komunikaty), WynikRaportuSOU::Zapisany);
        QCOMPARE(komunikaty.WezPytania(), QStringList { PytanieOSzkole });
        QCOMPARE(komunikaty.WezInformacje(), QStringList { Zakonczenie });
        QCOMPARE(kroki.pola.at(0).teksty, (QStringList { u"Pomocna."_s, u"Kulturalny."_s }));
        QCOMPARE(PrzyczynaNiezgodnosciSOU(sciezka), QString());
        const DokumentSOU plik = WczytajDANE(sciezka);
        const TXMLUCZENLista uczniowie = plik.Korzen().PobierzUCZEN();
        QCOMPARE(OpisUcznia(uczniowie.Element(0)),
            u"1|Zachowanie=Kulturalny.;Edukacja=Czyta płynnie.\r\nLiczy.;Religia/etyka=dobry|"
            u"Konkurs plastyczny"_s);
        QCOMPARE(
            OpisUcznia(uczniowie.Element(1)), u"2|Zachowanie=Pomocna.;Edukacja=;Religia/etyka=celujący|"_s);
    }

    // What the steps are shown: the rows sorted by surname, none paired yet,
    // the file's descriptive classes, the class values of its first school
    // and the texts of the paired pupils alone.
    void uzupelnieniePokazujeKrokom()
    {
        KomunikatyTestowe komunikaty;
        Uzupelnij(komunikaty);
        QCOMPARE(komunikaty.WezPytania(), QStringList { PytanieOSzkole });
        QCOMPARE(komunikaty.WezInformacje(), QStringList { Zakonczenie });
        QCOMPARE(kroki.kroki, (QStringList { u"pary"_s, u"zajęcia"_s, u"wybór szkoły"_s }));
        QStringList nazwiska;
        for (const UczenPlikuSOU& wiersz : kroki.wiersze)
            nazwiska << wiersz.osoba.nazwisko + u'@' + QString::number(wiersz.pozycja);
        QCOMPARE(nazwiska, (QStringList { u"Kowalski@1"_s, u"Nowak@0"_s, u"Wiśniewska@2"_s }));
        QCOMPARE(kroki.paryPoczatkowe, (QList<int> { -1, -1, -1 }));
        QCOMPARE(kroki.pola.size(), 2);
        QCOMPARE(kroki.pola.at(0).typ, 90);
        QCOMPARE(kroki.pola.at(1).teksty, (QStringList { u"Czyta płynnie.\r\nLiczy."_s, QString() }));
        DaneSzkoly poczatkowe;
        poczatkowe.poziom = u"1"_s;
        poczatkowe.symbol = u"a"_s;
        poczatkowe.rokSzkO = u"2024"_s;
        poczatkowe.dataRady = u"2025-06-20"_s;
        QCOMPARE(kroki.wartosciPoczatkowe, poczatkowe);
    }

    // Done again with the same answers, the same sheet of the year is kept:
    // each class's grade is updated in place and the religion grade too, but
    // the achievement is added once more.
    void powtorneUzupelnienie()
    {
        KomunikatyTestowe komunikaty;
        QCOMPARE(Uzupelnij(komunikaty), WynikRaportuSOU::Zapisany);
        QCOMPARE(Uzupelnij(komunikaty), WynikRaportuSOU::Zapisany);
        QCOMPARE(komunikaty.WezPytania(), QStringList(2, PytanieOSzkole));
        QCOMPARE(komunikaty.WezInformacje(), QStringList(2, Zakonczenie));
        QCOMPARE(PrzyczynaNiezgodnosciSOU(sciezka), QString());
        const DokumentSOU plik = WczytajDANE(sciezka);
        const TXMLUCZEN jan = plik.Korzen().PobierzUCZEN().Element(1);
        QCOMPARE(jan.PobierzSZKOLA().PobierzARKUSZ_OCEN().PobierzOCENA().Liczba(), 3);
        QCOMPARE(jan.PobierzOSIAGNIECIE().Liczba(), 2);
    }

    // Any step cancelled, or the confirmation answered No, ends the run
    // without a message and leaves the file as it was.
    void przerwanieNieZmieniaPliku_data()
    {
        QTest::addColumn<int>("krok");
        QTest::newRow("pary") << int(Pary);
        QTest::newRow("zajęcia") << int(Zajecia);
        QTest::newRow("szkoła") << int(Szkola);
        QTest::newRow("potwierdzenie") << int(Potwierdzenie);
    }
    void przerwanieNieZmieniaPliku()
    {
        QFETCH(int, krok);
        kroki.przerwij = Krok(krok);
        const QByteArray przed = CzytajPlik(sciezka);
        KomunikatyTestowe komunikaty;
        if (krok == Potwierdzenie)
            komunikaty.odpowiedzi = { Odpowiedz::Nie };
        QCOMPARE(UzupelnijPlikSOU(sciezka, Raport(), kroki), WynikRaportuSOU::Przerwany);
        QCOMPARE(CzytajPlik(sciezka), przed);
        QCOMPARE(kroki.kroki.size(), std::min(krok + 1, 3));
        QCOMPARE(
            komunikaty.WezPytania(), krok == Potwierdzenie ? QStringList { PytanieOSzkole } : QStringList());
        QVERIFY(komunikaty.WezInformacje().isEmpty());
        QVERIFY(komunikaty.WezBledy().isEmpty());
    }

    // A file that fails validation is refused with the validator's message
    // before any step.
    void niepoprawnyPlikOdrzucony()
    {
        QVERIFY(ZapiszPlik(sciezka, "<DANE/>"));
        KomunikatyTestowe komunikaty;
        QCOMPARE(UzupelnijPlikSOU(sciezka, Raport(), kroki), WynikRaportuSOU::Przerwany);
        QCOMPARE(komunikaty.WezBledy().size(), 1);
        QVERIFY(kroki.kroki.isEmpty());
    }

    // The new file cannot take the place of the old: the old stays whole
    // and the user is told, not that the operation ended.
    void bladZapisuZostawiaPlik()
    {
        // A name so long that no temporary file can be made beside it.
        const QString dlugi = w.Plik(QString(250, u'k') + u".sou"_s, CzytajPlik(sciezka));
        QVERIFY(!dlugi.isEmpty());
        const QByteArray przed = CzytajPlik(dlugi);
        KomunikatyTestowe komunikaty;
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        QCOMPARE(UzupelnijPlikSOU(dlugi, Raport(), kroki), WynikRaportuSOU::BladZapisu);
        QCOMPARE(CzytajPlik(dlugi), przed);
        QCOMPARE(komunikaty.WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
        QCOMPARE(komunikaty.WezPytania(), QStringList { PytanieOSzkole });
        QVERIFY(komunikaty.WezInformacje().isEmpty());
    }

    // A sheet does not complete a file; a certificate does.
    void uzupelniaTylkoSwiadectwo_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("uzupelnia");
        QTest::newRow("świadectwo") << u"41"_s << true;
        QTest::newRow("arkusz") << u"5"_s << false;
    }
    void uzupelniaTylkoSwiadectwo()
    {
        QFETCH(QString, typ);
        QFETCH(bool, uzupelnia);
        KomunikatyTestowe komunikaty;
        QCOMPARE(RaportUzupelniaSOU(typ), uzupelnia);
        QCOMPARE(komunikaty.WezBledy().size(), uzupelnia ? 0 : 1);
    }

    // The export offers every new UCZEN paired with the pupil it was made
    // from, whatever its names and birth date would pair it with, and asks
    // for a typed school; the file is valid.
    void eksportParujeZPochodzeniem()
    {
        w.Osoba(0).UstawAtrybut(u"DU"_s, u"2001-05-07"_s);
        w.Osoba(1).UstawAtrybut(u"DU"_s, u"2002-02-03"_s);
        w.Osoba(2).UstawAtrybut(u"DU"_s, u"2002-03-04"_s);
        kroki.pary.reset();
        kroki.przywiazania = { -1 };
        kroki.szkola.dane = KlasaDruga();
        kroki.szkola.dane.nazwa = u"Szkoła"_s;
        kroki.szkola.dane.skrot = u"S"_s;
        kroki.szkola.dane.typ = u"podstawowa"_s;
        kroki.szkola.dane.uprawnienia = u"publiczna"_s;
        kroki.szkola.dane.ktgUczniow = u"dzieci/młodzież"_s;
        const QString nowy = w.katalog.filePath(u"nowy.sou"_s);
        KomunikatyTestowe komunikaty;
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        QCOMPARE(EksportujRaportDoSOU(Eksport(), nowy, Raport(), kroki), WynikRaportuSOU::Zapisany);
        QCOMPARE(kroki.kroki, (QStringList { u"pary eksportu"_s, u"zajęcia"_s, u"dane szkoły"_s }));
        QCOMPARE(kroki.paryPoczatkowe, (QList<int> { 0, 1, 2 }));
        QCOMPARE(kroki.wartosciPoczatkowe, DaneSzkoly());
        QCOMPARE(PrzyczynaNiezgodnosciSOU(nowy), QString());
        const DokumentSOU plik = WczytajDANE(nowy);
        const TXMLUCZENLista uczniowie = plik.Korzen().PobierzUCZEN();
        QCOMPARE(uczniowie.Liczba(), 3);
        const TXMLSZKOLA szkola = uczniowie.Element(2).PobierzSZKOLA();
        QCOMPARE(szkola.PobierzNazwa(), u"Szkoła"_s);
        QCOMPARE(szkola.PobierzMIEJSCE().PobierzNr_ku(), u"0"_s); // "3b" is not a number
        QCOMPARE(komunikaty.WezPytania(), QStringList { PytanieOSzkole });
        QCOMPARE(komunikaty.WezInformacje(), QStringList { Zakonczenie });
    }

    // What the certificate types once for the class starts the school's
    // dialog: its name and number, and the first year of its school year
    // where the file gives none.
    void szkolaZeSwiadectwa_data()
    {
        QTest::addColumn<bool>("eksport");
        QTest::addColumn<QString>("rok");
        QTest::newRow("eksport") << true << u"2025"_s;
        QTest::newRow("uzupełnienie: rok pliku") << false << u"2024"_s;
    }
    void szkolaZeSwiadectwa()
    {
        QFETCH(bool, eksport);
        QFETCH(QString, rok);
        dokument = DokumentPol({ 20, 21, 24 },
            QList<QStringList>(3, { u"Szkoła Podstawowa w Lesie"_s, u"nr 3"_s, u"rok 2025/26"_s }));
        kroki.pary.reset();
        kroki.przywiazania.clear();
        kroki.przerwij = Szkola;
        KomunikatyTestowe komunikaty;
        const WynikRaportuSOU wynik = eksport
            ? EksportujRaportDoSOU(Eksport(), w.katalog.filePath(u"nowy.sou"_s), Raport(), kroki)
            : UzupelnijPlikSOU(sciezka, Raport(), kroki);
        QCOMPARE(wynik, WynikRaportuSOU::Przerwany);
        DaneSzkoly poczatkowe;
        if (!eksport) {
            poczatkowe.poziom = u"1"_s;
            poczatkowe.symbol = u"a"_s;
            poczatkowe.dataRady = u"2025-06-20"_s;
        }
        poczatkowe.nazwa = u"Szkoła Podstawowa w Lesie"_s;
        poczatkowe.numer = u"nr 3"_s;
        poczatkowe.rokSzkO = rok;
        QCOMPARE(kroki.wartosciPoczatkowe, poczatkowe);
        QCOMPARE(komunikaty.WezInformacje(), QStringList());
    }

    // A pupil already in the class of that year keeps what the file says of
    // the placement; moved to another, its profile goes and it is a pupil
    // again. The register number is the group's either way.
    void miejsceUcznia_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("profil");
        QTest::addColumn<QString>("status");
        QTest::newRow("ten sam oddział") << u"b"_s << u"ogólny"_s << u"absolwent"_s;
        QTest::newRow("inny oddział") << u"a"_s << QString() << u"uczeń"_s;
    }
    void miejsceUcznia()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, profil);
        QFETCH(QString, status);
        DokumentSOU plik = NowyDANE();
        const TXMLUCZEN uczen = plik.Korzen().PobierzUCZEN().Dodaj();
        const TXMLT_MIEJSCE miejsce = uczen.PobierzSZKOLA().PobierzMIEJSCE();
        miejsce.UstawPoziom(u"2"_s);
        miejsce.UstawSymbol(symbol);
        miejsce.UstawRok_szk_o(u"2025"_s);
        miejsce.UstawNr_dz(u"4"_s);
        miejsce.UstawProfil(u"ogólny"_s);
        miejsce.UstawStatus(u"absolwent"_s);
        ZapiszUczniaSOU({ uczen, w.Osoba(1), 0, {} }, Raport(), {}, KlasaDruga());
        QCOMPARE(miejsce.PobierzSymbol(), u"b"_s);
        QCOMPARE(miejsce.PobierzNr_dz(), u"4"_s);
        QCOMPARE(miejsce.PobierzProfil(), profil);
        QCOMPARE(miejsce.PobierzStatus(), status);
        QCOMPARE(miejsce.PobierzNr_ku(), u"2"_s);
    }

    // The sheet of the same year keeps its grades: every religion or ethics
    // grade takes the field's word, a descriptive grade of the class is
    // updated, and one of the class given otherwise stays beside a new one.
    void arkuszTegoRoku()
    {
        DokumentSOU plik = NowyDANE();
        const TXMLUCZEN uczen = plik.Korzen().PobierzUCZEN().Dodaj();
        const TXMLARKUSZ_OCEN arkusz = uczen.PobierzSZKOLA().PobierzARKUSZ_OCEN();
        arkusz.UstawRok_szk(u"2025"_s);
        arkusz.UstawWskaznik_prom(u"+"_s);
        const auto ocena = [&arkusz](const QString& nazwa, const QString& kategoria, const QString& sposob) {
            const TXMLOCENA nowa = arkusz.PobierzOCENA().Dodaj();
            nowa.UstawNazwa_zajec(nazwa);
            nowa.UstawKtg_zaj(kategoria);
            nowa.UstawSposob_klas(sposob);
        };
        ocena(u"Religia"_s, u"religia/etyka"_s, u"ocena ze skali"_s);
        ocena(u"Etyka"_s, u"religia/etyka"_s, u"ocena opisowa"_s);
        ocena(u"Zachowanie"_s, u"zachowanie"_s, u"ocena ze skali"_s);
        ocena(u"Zachowanie"_s, u"zachowanie"_s, u"ocena opisowa"_s);
        const ZajeciaSOU zachowanie { u"Zachowanie"_s, u"zachowanie"_s, { SpakujTekst(u"Wzorowe."_s) } };
        ZapiszUczniaSOU({ uczen, w.Osoba(0), 0, {} }, Raport(), { zachowanie }, KlasaDruga());
        QStringList oceny;
        for (int i = 0; i < arkusz.PobierzOCENA().Liczba(); ++i) {
            const TXMLOCENA o = arkusz.PobierzOCENA().Element(i);
            oceny << o.PobierzNazwa_zajec() + u'|' + o.PobierzSposob_klas() + u'|' + o.PobierzWartosc() + u'|'
                    + o.PobierzNazwa_oceny();
        }
        QCOMPARE(oceny,
            (QStringList { u"Religia|ocena ze skali|4|dobry"_s, u"Etyka|ocena ze skali|4|dobry"_s,
                u"Zachowanie|ocena ze skali||"_s, u"Zachowanie|ocena opisowa||Wzorowe."_s }));
        QCOMPARE(arkusz.PobierzWskaznik_prom(), u"+"_s);
    }

    // Without pupils in the file nothing is asked and nothing written.
    void plikBezUczniow()
    {
        DokumentSOU plik = NowyDANE();
        QCOMPARE(WypelnijPlikSOU(plik, {}, sciezka, Raport(), kroki), WynikRaportuSOU::Przerwany);
        QVERIFY(kroki.kroki.isEmpty());
    }
};

TERVINA_TEST_MAIN(TestRaportSOU)
#include "tst_raportsou.moc"

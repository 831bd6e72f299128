/*
 * Checks how SOU files, the XML exchange format for pupils' data, are validated, read, edited and
 * saved. The tests build XML text from nested templates and write it to a numbered file in a
 * temporary folder. They then pass the path to the validator or to WczytajDANE. Validation cases
 * come from a table pairing a text with the expected verdict, while the tests of the element
 * classes compare what a typed accessor returns with the raw tree under it. Reading through these
 * accessors can add nodes, so the order of reads and checks within a test matters.
 */
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/xml/dokument.h"
#include "exchange/sou.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The mark takes the schema version. It is compared as text: the table below accepts 1.00 and
// refuses both 1.01 and 1.0.
const QString Zrodlo
    = QStringLiteral("<ZRODLO_DANYCH ktg='Program' data='2026-09-01' czas='10:00:00' wersja_xsd='%1'/>");
// The marks are, in order, surname, sex, birth date and child elements. The attributes hold Polish
// letters, which the windows-1250 test has to convert as well.
const QString Uczen = QStringLiteral(
    "<UCZEN nazwisko='%1' nazwisko_rodowe='' imie='Jan' imie2='' plec='%2' data_ur='%3' msc_ur='Kraków' "
    "msc_ur_m='Krakowie' woj_ur='małopolskie' kraj_ur='' pesel='' id_osw='7' ob_polskie='tak' "
    "ob_ue='tak'>%4</UCZEN>");
const QString Miejsce = QStringLiteral(
    "<MIEJSCE poziom='1' symbol='a' rok_szk_o='2026' nr_dz='0' profil='' nr_ku='12' status='%1'/>");
const QString Szkola = QStringLiteral(
    "<SZKOLA skrot='SP1' typ='podstawowa' nazwa='Szkoła' numer='1' patron='' regon='' id_osw='' "
    "ktg_uczniow='dzieci/młodzież' uprawnienia='publiczna'>%1</SZKOLA>");
const QString Rozszerzenie
    = QStringLiteral("<EXTENDEDPROPERTIES><ITEM key='klucz' value='wartość'/></EXTENDEDPROPERTIES>");

// The parameters stand in the order tests vary them, not in the order of the marks: the date comes
// before the sex here, but the sex is %2 in the template.
QString UczenZ(const QString& nazwisko, const QString& dzieci = {},
    const QString& data = QStringLiteral("2001-05-07"), const QString& plec = QStringLiteral("męska"))
{
    // The overload with several arguments fills all marks in one pass, so a percent mark inside
    // the children's text would not be replaced again.
    return Uczen.arg(nazwisko, plec, data, dzieci);
}

// The declaration names no encoding, so the text must be saved as UTF-8. The windows-1250 test
// searches for this exact declaration to replace it.
QString Plik(const QString& tresc)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<DANE>") + tresc + QStringLiteral("</DANE>");
}

// Only the frame and the version are sure to be right. Whether the whole file is valid depends on
// the pupils passed in, and many rows below pass wrong ones on purpose.
QString Poprawny(const QString& uczniowie) { return Plik(Zrodlo.arg(QStringLiteral("1.00")) + uczniowie); }

} // namespace

class TestSOU : public QObject {
    Q_OBJECT

    QTemporaryDir katalog;
    // Raised before each use, so the first file is plik1.sou and no later call overwrites a file
    // that a test still reads.
    int numer = 0;

    // Returns the path of the new file, or an empty string when it can't be opened or takes fewer
    // bytes than given.
    QString Zapisz(const QByteArray& bajty)
    {
        const QString sciezka = katalog.filePath(QStringLiteral("plik%1.sou").arg(++numer));
        QFile plik(sciezka);
        if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size())
            return {};
        // Leaving the method destroys the QFile, which flushes and closes it, so the caller can
        // open the path at once.
        return sciezka;
    }
    QString Zapisz(const QString& tekst) { return Zapisz(tekst.toUtf8()); }

private Q_SLOTS:
    void walidacja_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("poprawny");
        QTest::newRow("dwóch uczniów") << Poprawny(UczenZ("A") + UczenZ("B")) << true;
        QTest::newRow("wersja 1.01") << Plik(Zrodlo.arg("1.01") + UczenZ("A")) << false;
        QTest::newRow("wersja 1.0") << Plik(Zrodlo.arg("1.0") + UczenZ("A")) << false;
        QTest::newRow("bez źródła") << Plik(UczenZ("A")) << false;
        QTest::newRow("bez uczniów") << Plik(Zrodlo.arg("1.00")) << false;
        QTest::newRow("miesiąc 13") << Poprawny(UczenZ("A", {}, "2001-13-07")) << false;
        QTest::newRow("dzień 32") << Poprawny(UczenZ("A", {}, "2001-05-32")) << false;
        // Month and day need two digits: 2001-05-07 passes and 2001-5-7 does not.
        QTest::newRow("data bez zer") << Poprawny(UczenZ("A", {}, "2001-5-7")) << false;
        QTest::newRow("płeć spoza listy") << Poprawny(UczenZ("A", {}, "2001-05-07", "M")) << false;
        QTest::newRow("żeńska") << Poprawny(UczenZ("A", {}, "2001-05-07", "żeńska")) << true;
        QTest::newRow("status ucznia") << Poprawny(UczenZ("A", Szkola.arg(Miejsce.arg("uczeń")))) << true;
        QTest::newRow("status spoza listy")
            << Poprawny(UczenZ("A", Szkola.arg(Miejsce.arg("inny")))) << false;
        // An extension block may close both the school and the pupil. The next row moves it in
        // front of the school, where it is refused.
        QTest::newRow("rozszerzenia na miejscach")
            << Poprawny(UczenZ("A", Szkola.arg(Miejsce.arg("absolwent") + Rozszerzenie) + Rozszerzenie))
            << true;
        QTest::newRow("rozszerzenie nie na końcu")
            << Poprawny(UczenZ("A", Rozszerzenie + Szkola.arg(QString()))) << false;
        QTest::newRow("brak atrybutu") << Poprawny(QStringLiteral("<UCZEN nazwisko='A'/>")) << false;
        // The default namespace moves every element into urn:x, while the schema describes
        // elements without a namespace, so otherwise correct content doesn't match.
        QTest::newRow("przestrzeń nazw") << QStringLiteral("<DANE xmlns=\"urn:x\">") + Zrodlo.arg("1.00")
                + UczenZ("A") + "</DANE>" << false;
        QTest::newRow("nie XML") << QStringLiteral("<DANE><UCZEN") << false;
        // Some kilobytes whose attribute would expand to 100 MB at each read.
        QTest::newRow("encja w UCZEN nazwisko")
            << QString::fromUtf8(ZEncjaWAtrybucie(Poprawny(UczenZ(QStringLiteral("@@@"))).toUtf8(), "@@@"))
            << false;
    }
    // Runs each row through both entry points: one returns the reason, empty for a valid file, and
    // the other returns a verdict and reports the reason to the user.
    void walidacja()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, poprawny);
        const QString sciezka = Zapisz(tekst);
        const QString przyczyna = PrzyczynaNiezgodnosciSOU(sciezka);
        QCOMPARE(przyczyna.isEmpty(), poprawny);
        // Created after the first call and just before WalidujSOU, whose messages are the ones
        // under test.
        KomunikatyTestowe komunikaty;
        QCOMPARE(WalidujSOU(sciezka), poprawny);
        if (poprawny) {
            QVERIFY(komunikaty.WezBledy().isEmpty());
        } else {
            // Comparing the whole list demands exactly one message, made of the fixed heading and
            // the same reason the first call gave.
            QCOMPARE(komunikaty.WezBledy(),
                QStringList {
                    QStringLiteral("Błąd walidacji \r\n=====================\r\nPrzyczyna: ") + przyczyna });
        }
    }

    // The encoding a file declares holds, windows-1250 among them.
    void walidacjaWindows1250()
    {
        QByteArray bajty = Poprawny(UczenZ(QStringLiteral("Żółć"))).toUtf8();
        // The file has to declare the encoding its bytes are in, otherwise a parser takes them for
        // UTF-8.
        bajty.replace("<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
        const QString tekst = QString::fromUtf8(bajty);
        QByteArray w1250;
        for (const QChar z : tekst) {
            // The two tables run in parallel: the position of a letter here picks its byte in
            // kody, so a letter added to one needs its byte at the same place in the other.
            static const QString polskie = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
            static const QByteArray kody(
                "\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf");
            const int i = polskie.indexOf(z);
            // Whatever is not in the table keeps its code as a single byte, which is right only
            // because the other characters of this text are ASCII.
            w1250 += i >= 0 ? kody.at(i) : char(z.unicode());
        }
        const QString sciezka = Zapisz(w1250);
        QCOMPARE(PrzyczynaNiezgodnosciSOU(sciezka), QString());
        QCOMPARE(WczytajDANE(sciezka).Korzen().PobierzUCZEN().Element(0).PobierzNazwisko(),
            QStringLiteral("Żółć"));
    }

    // A schema the file names is never fetched nor used.
    void schematPlikuPominiety()
    {
        QTemporaryDir obcy;
        const QString luzny = obcy.filePath(QStringLiteral("luzny.xsd"));
        QFile schemat(luzny);
        QVERIFY(schemat.open(QIODevice::WriteOnly));
        // This schema declares DANE without a type, so it would accept any content. The bare DANE
        // written below breaks the program's own schema, so a reported reason shows that the
        // file's hint was not followed.
        schemat.write(
            "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='DANE'/></xs:schema>");
        schemat.close();
        const QString tekst = QStringLiteral("<DANE xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                             "xsi:noNamespaceSchemaLocation=\"%1\"/>")
                                  .arg(QUrl::fromLocalFile(luzny).toString());
        QVERIFY(!PrzyczynaNiezgodnosciSOU(Zapisz(tekst)).isEmpty());
    }

    // An entity the file declares is never read in, nor validated as if
    // it were.
    void encjaZewnetrzna()
    {
        QTemporaryDir obcy;
        const QString tajny = obcy.filePath(QStringLiteral("tajny.txt"));
        QFile plik(tajny);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        // The entity's content is a correct source and pupil. If it were read in, the document
        // would validate, so the refusal below proves that it was not.
        plik.write(Zrodlo.arg(QStringLiteral("1.00")).toUtf8() + UczenZ(QStringLiteral("TAJNE")).toUtf8());
        plik.close();
        const QString tekst
            = QStringLiteral("<?xml version='1.0'?>\n<!DOCTYPE DANE [<!ENTITY x SYSTEM '%1'>]>"
                             "<DANE>&x;</DANE>")
                  .arg(QUrl::fromLocalFile(tajny).toString());
        const QString sciezka = Zapisz(tekst);
        QVERIFY(!PrzyczynaNiezgodnosciSOU(sciezka).isEmpty());
        // Reading does not depend on the failed validation, so the loaded tree is checked
        // separately for the entity's text.
        const auto dane = WczytajDANE(sciezka);
        QVERIFY(!dane.dokument.Korzen().Xml().contains("TAJNE"));
    }

    // The schema is kept as school-records programs carry it: in
    // windows-1250, which it declares.
    void zapisSchematu()
    {
        QFile plik(QStringLiteral(":/xsd/opis_ucznia.xsd"));
        QVERIFY(plik.open(QIODevice::ReadOnly));
        // The check works on raw bytes, so a schema saved again in another encoding or with other
        // line ends fails it, even if it reads the same in an editor.
        const QByteArray bajty = plik.readAll();
        QVERIFY(bajty.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                                 "<!-- Schemat opisu ucznia ver.1.00 -->"));
        QVERIFY(bajty.contains("<xs:documentation>Oddzia\xb3\x82 ucznia</xs:documentation>"));
        QVERIFY(bajty.contains("elementFormDefault=\"qualified\""));
        // Without a target namespace the schema describes elements in no namespace, which the
        // validation row with urn:x relies on.
        QVERIFY(!bajty.contains("targetNamespace"));
    }

    void listaUczniow()
    {
        const DokumentSOU plik = WczytajDANE(Zapisz(Poprawny(UczenZ("Pierwszy") + UczenZ("Drugi"))));
        const TXMLUCZENLista uczniowie = plik.Korzen().PobierzUCZEN();
        QCOMPARE(uczniowie.Liczba(), 2);
        QCOMPARE(uczniowie.Element(0).PobierzNazwisko(), QStringLiteral("Pierwszy"));
        QCOMPARE(uczniowie.Element(1).PobierzNazwisko(), QStringLiteral("Drugi"));
        // An index past the end gives a null element; it neither fails nor creates a pupil.
        QVERIFY(uczniowie.Element(2).isNull());
        QCOMPARE(plik.Korzen().PobierzZRODLO_DANYCH().PobierzWersja_xsd(), QStringLiteral("1.00"));
    }

    // Reading creates what is missing, the tests create nothing; children
    // are counted without the indentation's whitespace.
    void tworzeniePrzyOdczycie()
    {
        const QString wciety = QStringLiteral(
            "<?xml version=\"1.0\"?>\n<DANE>\n  <UCZEN nazwisko=\"A\">\n    <OBWOD/>\n    <SZKOLA_DO/>\n"
            "    <OSIAGNIECIE/>\n  </UCZEN>\n</DANE>\n");
        const DokumentSOU plik = WczytajDANE(Zapisz(wciety));
        const TXMLUCZEN uczen = plik.Korzen().PobierzUCZEN().Element(0);
        // The handle refers to the same node as uczen, so whatever an accessor adds shows here at
        // once.
        XmlWezel wezel = uczen.Wezel();
        // This has to come before the first typed read, because that read adds the missing
        // attribute with an empty value.
        QVERIFY(!wezel.MaAtrybut(QStringLiteral("nazwisko_rodowe")));
        QCOMPARE(uczen.PobierzNazwisko_rodowe(), QString());
        QVERIFY(wezel.MaAtrybut(QStringLiteral("nazwisko_rodowe")));
        QCOMPARE(wezel.Atrybut(QStringLiteral("nazwisko_rodowe")), QString());

        QVERIFY(!uczen.ZawieraSZKOLA());
        QCOMPARE(wezel.LiczbaDzieci(), 3);
        // The missing school is created as the last child: three children become four and it
        // stands at position 3. The second read below returns that same node and adds nothing.
        const TXMLSZKOLA szkola = uczen.PobierzSZKOLA();
        QCOMPARE(wezel.LiczbaDzieci(), 4);
        QCOMPARE(szkola.Wezel(), wezel.Dziecko(3));
        QVERIFY(uczen.ZawieraSZKOLA());
        QCOMPARE(uczen.PobierzSZKOLA().Wezel(), szkola.Wezel());
        QVERIFY(uczen.ZawieraOBWOD());
        QCOMPARE(uczen.PobierzOBWOD().Wezel(), wezel.Dziecko(0));

        // Put back into schema order, the school stands before the others.
        UporzadkujUczniowSOU(plik.Korzen().Wezel());
        // The ordering moved the school from position 3 to 0 within the same tree, so the handle
        // taken earlier still shows the result.
        QCOMPARE(wezel.Dziecko(0).Nazwa(), QStringLiteral("SZKOLA"));
    }

    // The name "nowy" marks the inserted element. With three children, index 3 already means the
    // end, and 9 lands there too.
    void wstawianie_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QStringList>("kolejnosc");
        QTest::newRow("na początku") << 0 << QStringList { "nowy", "SZKOLA", "SZKOLA_DO", "OSIAGNIECIE" };
        QTest::newRow("w środku") << 1 << QStringList { "SZKOLA", "nowy", "SZKOLA_DO", "OSIAGNIECIE" };
        QTest::newRow("przed ostatnim") << 2 << QStringList { "SZKOLA", "SZKOLA_DO", "nowy", "OSIAGNIECIE" };
        QTest::newRow("za ostatnim") << 3 << QStringList { "SZKOLA", "SZKOLA_DO", "OSIAGNIECIE", "nowy" };
        QTest::newRow("daleko za") << 9 << QStringList { "SZKOLA", "SZKOLA_DO", "OSIAGNIECIE", "nowy" };
    }
    // Positions count every child of the parent, whatever its name.
    void wstawianie()
    {
        QFETCH(int, indeks);
        QFETCH(QStringList, kolejnosc);
        const DokumentSOU plik
            = WczytajDANE(Zapisz(QStringLiteral("<DANE>\n  <UCZEN>\n    <SZKOLA/>\n    <SZKOLA_DO/>\n    "
                                                "<OSIAGNIECIE opis=\"stare\"/>\n  </UCZEN>\n</DANE>")));
        const TXMLUCZEN uczen = plik.Korzen().PobierzUCZEN().Element(0);
        // The call goes through the list of one element name, yet the index counts all siblings: 1
        // puts the new element between SZKOLA and SZKOLA_DO.
        const TXMLOSIAGNIECIE nowy = uczen.PobierzOSIAGNIECIE().Wstaw(indeks);
        nowy.UstawOpis(QStringLiteral("nowe"));
        QStringList nazwy;
        // Two children are now called OSIAGNIECIE, so the new one is told apart by node identity,
        // not by its name.
        for (const XmlWezel& dziecko : uczen.Wezel().Dzieci())
            nazwy << (dziecko == nowy.Wezel() ? QStringLiteral("nowy") : dziecko.Nazwa());
        QCOMPARE(nazwy, kolejnosc);
        QCOMPARE(uczen.PobierzOSIAGNIECIE().Liczba(), 2);
        // Dodaj puts the element after all children of the parent, not next to the existing
        // SZKOLA_DO.
        const XmlWezel dodany = uczen.PobierzSZKOLA_DO().Dodaj().Wezel();
        QCOMPARE(dodany, uczen.Wezel().OstatnieDziecko());
    }

    // Reads only elements and attributes that the file has, since reading an absent one would add
    // it and change the text compared below.
    void rozszerzeniaNietkniete()
    {
        const QString tekst
            = Poprawny(UczenZ("A", Szkola.arg(Miejsce.arg("uczeń") + Rozszerzenie) + Rozszerzenie));
        const QString sciezka = Zapisz(tekst);
        DokumentSOU plik = WczytajDANE(sciezka);
        const QByteArray przed = plik.dokument.Korzen().Xml();
        const TXMLUCZEN uczen = plik.Korzen().PobierzUCZEN().Element(0);
        QCOMPARE(uczen.PobierzSZKOLA().PobierzMIEJSCE().PobierzNr_ku(), QStringLiteral("12"));
        QCOMPARE(uczen.PobierzNazwisko(), QStringLiteral("A"));
        QCOMPARE(plik.dokument.Korzen().Xml(), przed);
        // Saved over the file it was read from, then validated again, so the extensions have to
        // survive the writing in their allowed places.
        QVERIFY(plik.Zapisz(sciezka));
        QCOMPARE(PrzyczynaNiezgodnosciSOU(sciezka), QString());
    }

    void nowyDokument()
    {
        const QString sciezka = katalog.filePath(QStringLiteral("nowy.sou"));
        QVERIFY(NowyDANE().Zapisz(sciezka));
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        // The exact bytes are fixed: a declaration without an encoding, one line break, an empty
        // root, and no line break at the end.
        QCOMPARE(plik.readAll(), QByteArray("<?xml version=\"1.0\"?>\n<DANE/>"));
    }
};

TERVINA_TEST_MAIN(TestSOU)
#include "tst_sou.moc"

/*
 * Exports pupils to a personal-data file and imports them from three formats: the current
 * container, the previous version's container and the XML of another product. Small functions
 * compose the document text, PlikOsoby2() or PoprzedniaWersja() packs it, and Importuj() runs the
 * import on the state that init() filled with three pupils, so new pupils start at position 3 with
 * id 4. Pupils refer to first names and places by number, so many tests seed the global
 * dictionaries first to make the file's numbers differ from the global ones. A refused file must
 * leave pupils, dictionaries and the modified flag as they were.
 */
#include "../group/uslugitestowe.h"
#include "plikitestowe.h"
#include "testsrodowisko.h"
#include "wymianatestowa.h"

#include "core/pliki/kompresja.h"
#include "core/pliki/kontenery.h"
#include "core/slowniki/slowniki.h"
#include "core/xml/dokument.h"
#include "core/xml/dtd.h"
#include "exchange/plikiosob.h"
#include "miejscownikitestowe.h"

using namespace Qt::StringLiterals;

namespace {

// The single message expected for every refusal tested here, whatever is wrong with the file.
const QString Niewlasciwy = u"Wybrany plik jest niewłaściwy, lub uszkodzony!"_s;

// The thirteen remaining forms are added empty, so the entry has every form attribute. Values are
// pasted in unescaped, so an apostrophe, an ampersand or "<" in an argument would break the XML.
QString ImieOsoby2(const QString& id, const QString& imie, const QString& plec = u"M"_s)
{
    QString forma = u"<IMIE ID='%1' IM='%2'"_s.arg(id, imie);
    for (const char* nazwa : { "IP", "IC", "IB", "IN", "IS", "IW", "ZM", "ZD", "ZC", "ZB", "ZN", "ZS", "ZW" })
        forma += u" %1=''"_s.arg(QLatin1StringView(nazwa));
    return forma + u" PL='%1'/>"_s.arg(plec);
}

// The place is given by its locative; the province is a number as text.
QString MiejsceOsoby2(const QString& id, const QString& miejscownik, const QString& wojewodztwo)
{
    return u"<MIEJSCE ID='%1' MSC='%2' WOJ='%3'/>"_s.arg(id, miejscownik, wojewodztwo);
}

// A pupil with the fourteen attributes of an earlier file, and with the
// six later ones when they are given.
QString Oso(const QString& i1, const QString& i2, const QString& nazwisko, const QString& mu,
    const QString& szesc = {})
{
    // Every pupil has id 40, even several in one file, since the import gives out its own ids. The
    // note is there to show whether the text of the element survives.
    return u"<OSO ID='40' I1='%1' I2='%2' NA='%3' ND='' NC='' NB='' NN='' NS='' NW='' PL='M' DU='2001-05-07' "
           "MU='%4' NR='7'%5>notatka</OSO>"_s.arg(i1, i2, nazwisko, mu, szesc);
}

// The leading space is needed because the text is pasted straight after NR='7'. The values differ
// from those the import fills in itself, so a test can tell which were kept.
const QString SzescAtrybutow
    = u" PE='01250700000' DW='2020-01-02' UZ='Inny' ZR='Szkoła' OD='Gmina' SP='brak'"_s;

// The branches stand in the order OSOBY, IMIONA, MIEJSCOWOSCI, and an omitted one is present but
// empty.
QByteArray Dokument(const QString& osoby, const QString& imiona = {}, const QString& miejsca = {})
{
    return (u"<DOKUMENT><OSOBY>"_s + osoby + u"</OSOBY><IMIONA>"_s + imiona + u"</IMIONA><MIEJSCOWOSCI>"_s
        + miejsca + u"</MIEJSCOWOSCI></DOKUMENT>"_s)
        .toUtf8();
}

// The previous version's container: its header and the zlib stream of the
// UTF-16 text.
QByteArray PoprzedniaWersja(const QString& tekst)
{
    QByteArray utf16;
    // Each character goes out low byte first on any machine: "ś", U+015B, becomes 5B 01.
    for (const QChar znak : tekst)
        utf16 += char(znak.unicode() & 0xff), utf16 += char(znak.unicode() >> 8);
    QByteArray strumien;
    // If compression fails the result is empty, and the import under test then has no container to
    // read.
    return Kompresuj(utf16, strumien) ? NaglowekPoprzedni + strumien : QByteArray();
}

// Lists the base form of each first name by global position, so a comparison notices entries that
// were added, lost or moved.
QStringList Imiona()
{
    QStringList imiona;
    for (int i = 0; i < LiczbaImion(); ++i)
        imiona << FormaImienia(i, 0);
    return imiona;
}

// Gives "locative/province number" for each place, for example "Krakowie/5"; -1 stands for no
// known province.
QStringList Miejsca()
{
    QStringList miejsca;
    for (int i = 0; i < LiczbaMiejsc(); ++i)
        miejsca << MiejscownikMiejsca(i) + u'/' + NumerWojewodztwaMiejsca(i);
    return miejsca;
}

} // namespace

// Qt Test runs the private slots; the _data ones feed rows to the test they are named after. The
// helpers above the slots produce a file and run the import on the shared state.
class TestPlikiOsob : public QObject {
    Q_OBJECT

    WymianaTestowa w;

    // A current personal-data file of the document's text.
    QString PlikOsoby2(const QByteArray& tekst)
    {
        // The text is parsed and written from the tree, so it has to be well formed; if it is not,
        // the path comes back empty and the import fails.
        XmlDokument dokument;
        if (!dokument.WczytajBajty(tekst))
            return {};
        // The counter gives each file of a test its own name.
        const QString sciezka = w.Plik(u"plik%1.osoby2"_s.arg(++w.plikow));
        return ZapiszDokument(dokument, sciezka) ? sciezka : QString();
    }

    // The flag says that the file is the other product's XML; the format is not guessed from the
    // content. Each call makes a new ImportOsob on the same state.
    bool Importuj(const QString& sciezka, bool pardex = false)
    {
        ImportOsob import = w.Import();
        return ImportujPlikOsob(import, sciezka, pardex);
    }

private Q_SLOTS:
    void init() { w.Przygotuj({ u"Kowalski"_s, u"Nowak"_s, u"Zieliński"_s }); }

    // Each entry a pupil refers to goes out once, with its global position
    // as its id; the pupils keep those numbers and lose their notes.
    void eksport()
    {
        // Adam and Gdańsk are used by no pupil, so they must not go out. They also push Jan and
        // Kraków from position 0 to 1, which shows that ids are global positions and not numbers
        // counted within the file.
        DodajImieTestowe(u"Adam"_s);
        const int jan = DodajImieTestowe(u"Jan"_s);
        ZnajdzLubDodajMiejsce(u"Gdańsku"_s, u"10"_s);
        const int krakow = ZnajdzLubDodajMiejsce(u"Krakowie"_s, u"5"_s);
        // Three pupils share Jan, yet one IMIE entry is expected below.
        for (int i = 0; i < 3; ++i)
            w.Osoba(i).UstawAtrybut(u"I1"_s, QString::number(jan));
        w.Osoba(1).UstawAtrybut(u"MU"_s, QString::number(krakow));
        w.Osoba(2).UstawTekst(u"notatka"_s);

        const XmlDokument dokument = DokumentOsob(w.Stan());
        const XmlWezel korzen = dokument.Korzen();
        // Children 0, 1 and 2 of the root are OSOBY, IMIONA and MIEJSCOWOSCI.
        QCOMPARE(korzen.Dziecko(0).LiczbaDzieci(), 3);
        QCOMPARE(korzen.Dziecko(0).Dziecko(2).Tekst(), QString());
        QCOMPARE(IdDzieci(korzen.Dziecko(1)), QStringList { QString::number(jan) });
        QCOMPARE(korzen.Dziecko(1).Dziecko(0).Atrybut(u"IM"_s), u"Jan"_s);
        QCOMPARE(IdDzieci(korzen.Dziecko(2)), QStringList { QString::number(krakow) });
        for (int i = 0; i < 3; ++i)
            QCOMPARE(korzen.Dziecko(0).Dziecko(i).Atrybut(u"I1"_s), QString::number(jan));
        // A pupil without a second name keeps -1, which brings no entry into the file.
        QCOMPARE(korzen.Dziecko(0).Dziecko(0).Atrybut(u"I2"_s), u"-1"_s);

        const QString sciezka = w.Plik(u"grupa.osoby2"_s);
        QVERIFY(EksportujOsoby(w.Stan(), sciezka));
        // The written file is read back to check that it is recognised as the current format and
        // fits its DTD.
        const std::optional<PlikOsob> plik = WczytajPlikOsob(sciezka);
        QVERIFY(plik);
        QCOMPARE(plik->format, FormatOsob::Osoby2);
        QVERIFY(ZgodnyZDtd(plik->dokument.Korzen(), DtdOsobNowy()));
    }

    // On the computer that wrote it, a file finds all its entries and its
    // pupils come a second time, with new ids, carried into every branch.
    void ponownyImport()
    {
        const int jan = DodajImieTestowe(u"Jan"_s);
        const int krakow = ZnajdzLubDodajMiejsce(u"Krakowie"_s, u"5"_s);
        w.Osoba(0).UstawAtrybut(u"I1"_s, QString::number(jan));
        w.Osoba(0).UstawAtrybut(u"MU"_s, QString::number(krakow));
        // Gives the group document a branch that lists pupils, so the import has one to extend
        // with the new ids.
        DodajOcene(w.Stan().DokumentGrupy, 1, u"Śródroczna"_s);
        const QString sciezka = w.Plik(u"grupa.osoby2"_s);
        QVERIFY(EksportujOsoby(w.Stan(), sciezka));
        // Taken before the import: equal lists afterwards prove that each entry was found again
        // and none was added.
        const QStringList imiona = Imiona();
        const QStringList miejsca = Miejsca();

        UslugiTestowe uslugi;
        ImportOsob import = w.Import();
        import.uslugi = &uslugi;
        QVERIFY(ImportujPlikOsob(import, sciezka, false));
        QCOMPARE(Imiona(), imiona);
        QCOMPARE(Miejsca(), miejsca);
        // New ids go on from the highest one used, and MID moves along to 6.
        QCOMPARE(
            IdDzieci(w.Stan().WezelOSOBY), (QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s }));
        QCOMPARE(w.Stan().WezelOSOBY.Atrybut(u"MID"_s), u"6"_s);
        QCOMPARE(w.Atrybut(3, "I1"), QString::number(jan));
        QCOMPARE(w.Atrybut(3, "MU"), QString::number(krakow));
        QCOMPARE(w.Atrybut(3, "NA"), u"Kowalski"_s);
        // The services are told of each new pupil once, in file order and under the new id.
        QCOMPARE(uslugi.wywolania, (QStringList { u"dodaj 4"_s, u"dodaj 5"_s, u"dodaj 6"_s }));
        QVERIFY(IdOsobWGaleziach(w.Stan()).contains(u"1,2,3,4,5,6"_s));
        QVERIFY(w.Stan().Zmieniony());
    }

    // A renumbered reference is not taken again by a later entry whose id
    // is the new number.
    void przenumerowanieRaz()
    {
        // The names Imie0 to Imie7 take positions 0 to 7. In the file, id 3 is Imie5 and id 5 is
        // Imie7, so 3 must become 5 and 5 must become 7. Replacing entry by entry in place would
        // turn the first pupil's 3 into 5 and then into 7; the right answer is 5.
        for (int i = 0; i < 8; ++i)
            DodajImieTestowe(u"Imie%1"_s.arg(i));
        const QString sciezka = PlikOsoby2(
            Dokument(Oso(u"3"_s, u"-1"_s, u"Trzeci"_s, u"-1"_s) + Oso(u"5"_s, u"3"_s, u"Piaty"_s, u"-1"_s),
                ImieOsoby2(u"3"_s, u"Imie5"_s) + ImieOsoby2(u"5"_s, u"Imie7"_s)));
        QVERIFY(Importuj(sciezka));
        QCOMPARE(LiczbaImion(), 8);
        QCOMPARE(w.Atrybut(3, "I1"), u"5"_s);
        QCOMPARE(w.Atrybut(4, "I1"), u"7"_s);
        // The second pupil has both numbers at once: 5 becomes 7 in I1 and 3 becomes 5 in I2.
        QCOMPARE(w.Atrybut(4, "I2"), u"5"_s);
    }

    // A reference the file's own dictionary does not resolve names no
    // entry, whatever the global dictionary holds at that number.
    void nierozwiazaneOdwolania()
    {
        // Globally 0 is Adam, 1 is Ewa and place 0 is Kraków, exactly the numbers the pupil uses.
        // The file's own dictionary defines only id 7, so keeping the numbers would tie the pupil
        // to entries the file never meant.
        DodajImieTestowe(u"Adam"_s);
        DodajImieTestowe(u"Ewa"_s, u"K"_s);
        ZnajdzLubDodajMiejsce(u"Krakowie"_s, u"5"_s);
        const QString sciezka
            = PlikOsoby2(Dokument(Oso(u"1"_s, u"0"_s, u"Bez"_s, u"0"_s), ImieOsoby2(u"7"_s, u"Jan"_s)));
        QVERIFY(Importuj(sciezka));
        QCOMPARE(w.Atrybut(3, "I1"), u"-1"_s);
        QCOMPARE(w.Atrybut(3, "I2"), u"-1"_s);
        QCOMPARE(w.Atrybut(3, "MU"), u"-1"_s);
        // Jan is added at position 2 although no pupil in the file refers to him.
        QCOMPARE(FormaImienia(2, 0), u"Jan"_s);
    }

    void szescAtrybutow_data()
    {
        QTest::addColumn<QString>("szesc");
        QTest::addColumn<QStringList>("oczekiwane");
        // A file without the six attributes gets the date, user and source of this import; PE, OD
        // and SP stay empty. When they are present, as in the next row, all six are kept.
        QTest::newRow("czternaście") << QString()
                                     << QStringList { {}, u"2026-12-01"_s, UzytkownikImportu,
                                            u"Import danych z innego programu"_s, {}, {} };
        QTest::newRow("dwadzieścia") << SzescAtrybutow
                                     << QStringList { u"01250700000"_s, u"2020-01-02"_s, u"Inny"_s,
                                            u"Szkoła"_s, u"Gmina"_s, u"brak"_s };
    }
    void szescAtrybutow()
    {
        QFETCH(QString, szesc);
        QFETCH(QStringList, oczekiwane);
        QVERIFY(Importuj(PlikOsoby2(Dokument(Oso(u"-1"_s, u"-1"_s, u"Nowy"_s, u"-1"_s, szesc)))));
        const XmlWezel osoba = w.Osoba(3);
        // Both kinds of file end with twenty attributes: 0 to 13 are the earlier ones and 14 to 19
        // are PE, DW, UZ, ZR, OD and SP.
        QCOMPARE(osoba.LiczbaAtrybutow(), 20);
        QStringList szescWartosci;
        for (int i = 14; i < 20; ++i)
            szescWartosci << osoba.AtrybutNr(i);
        QCOMPARE(szescWartosci, oczekiwane);
        QCOMPARE(osoba.NazwaAtrybutu(19), u"SP"_s);
        // The import keeps the note, while the export in eksport() drops it.
        QCOMPARE(osoba.Tekst(), u"notatka"_s);
        // The file's id 40 is replaced by the next free one.
        QCOMPARE(osoba.Atrybut(u"ID"_s), u"4"_s);
    }

    void poprzedniaWersja()
    {
        // In this format a pupil's values are child elements and the cases of the surname are
        // attributes of NA. The first name lacks IW and ZW, and the surname lacks NW.
        const QString tekst
            = u"<DOKUMENT><OSOBY><OSOBA ID='9'><I1>4</I1><I2>-1</I2>"
              "<NA NM='Kowal' ND='Kowala' NC='Kowalowi' NB='Kowala' NN='Kowalem' NS='Kowalu'>x</NA>"
              "<PL>M</PL><DU>2001-05-07</DU><MU>2</MU><NT>n</NT><ST>s</ST><NR>15</NR></OSOBA></OSOBY>"
              "<IMIONA><IMIE ID='4' W='1' IM='Jan' IP='Jana' IC='Janowi' IB='Jana' IN='Janem' "
              "IS='Janie' ZM='Jaś' ZD='Jasia' ZC='Jasiowi' ZB='Jasia' ZN='Jasiem' ZS='Jasiu' "
              "PL='M'/></IMIONA><MIEJSCOWOSCI><M ID='2' W='1' MSC='Krakowie' WOJ='5'/>"
              "</MIEJSCOWOSCI></DOKUMENT>"_s;
        QVERIFY(Importuj(w.Plik(u"stary.osoby"_s, PoprzedniaWersja(tekst))));
        QCOMPARE(w.Atrybut(3, "NA"), u"Kowal"_s);
        QCOMPARE(w.Atrybut(3, "NS"), u"Kowalu"_s);
        // A case the format does not have becomes an empty attribute.
        QCOMPARE(w.Atrybut(3, "NW"), QString());
        QCOMPARE(w.Atrybut(3, "NR"), u"15"_s);
        QCOMPARE(w.Atrybut(3, "PE"), QString());
        QCOMPARE(w.Atrybut(3, "ZR"), u"Import danych z innego programu"_s);
        QCOMPARE(w.Atrybut(3, "I2"), u"-1"_s);
        const int jan = w.Atrybut(3, "I1").toInt();
        // Form numbers follow the order IM, IP, IC, IB, IN, IS, IW, ZM, ZD, ZC, ZB, ZN, ZS, ZW,
        // counted from 0: 5 is IS, "Janie", and 12 is ZS, "Jasiu". Numbers 6 and 13 are the two
        // missing forms.
        QCOMPARE(FormaImienia(jan, 5), u"Janie"_s);
        QCOMPARE(FormaImienia(jan, 12), u"Jasiu"_s);
        QCOMPARE(FormaImienia(jan, 6), QString());
        QCOMPARE(FormaImienia(jan, 13), QString());
        QCOMPARE(MiejscownikMiejsca(w.Atrybut(3, "MU").toInt()), u"Krakowie"_s);
        // The NT text of this format is not carried over as the pupil's note.
        QCOMPARE(w.Osoba(3).Tekst(), QString());
    }

    // The other product names places in the nominative and counts
    // provinces from 1; a place whose locative is unknown is asked once.
    void eksportPardex()
    {
        WypelnijMiejscowniki({ u"Kraków > Krakowie"_s });
        const QString tekst
            = u"<DANE><INFO><KOMENTARZ/><PROGRAM_ID/><WERSJA/><UZYTKOWNIK/><DATA/><GODZINA/>"
              "<PROGRAM/><EXPORT/><ID/></INFO><OSOBY>"
              "<OSOBA><I1>1</I1><I2>-1</I2><NA>Kowal</NA><PL>M</PL><DU>2001.05.07</DU><MU>1</MU>"
              "<KSU>12</KSU></OSOBA>"
              "<OSOBA><I1>1</I1><I2>-1</I2><NA>Gdański</NA><PL>M</PL><DU>2002.01.02</DU><MU>2</MU>"
              "<KSU>13</KSU></OSOBA></OSOBY>"
              "<SLOWNIKI><IMIONA><IMIE ID='1' IM='Jan' PL='M'/></IMIONA><MIEJSCOWOSCI>"
              "<M ID='1' MSC='Kraków' WOJ='1'/><M ID='2' MSC='Gdańsk' WOJ='0'/></MIEJSCOWOSCI>"
              "</SLOWNIKI></DANE>"_s;
        QVERIFY(Importuj(w.Plik(u"pardex.xml"_s, tekst.toUtf8()), true));
        // Kraków is resolved from the locatives dictionary without a question, so only Gdańsk is
        // asked about.
        QCOMPARE(w.pytaniaMiejsca, QStringList { u"Popraw miejscownik: Gdańsk"_s });
        // Province numbers go down by one: 1 becomes 0, and 0 becomes -1, no province. No
        // correction is set here, so the nominative "Gdańsk" is kept as the locative.
        QCOMPARE(Miejsca(), (QStringList { u"Krakowie/0"_s, u"Gdańsk/-1"_s }));
        QCOMPARE(WpisyMiejscownikow(), (QStringList { u"Kraków > Krakowie"_s, u"Gdańsk > Gdańsk"_s }));
        // Dates arrive with dots and are stored with hyphens; KSU in the next check is stored as
        // NR.
        QCOMPARE(w.Atrybut(3, "DU"), u"2001-05-07"_s);
        QCOMPARE(w.Atrybut(3, "NR"), u"12"_s);
        QCOMPARE(w.Atrybut(3, "MU"), u"0"_s);
        QCOMPARE(w.Atrybut(4, "MU"), u"1"_s);
        QCOMPARE(w.Atrybut(4, "ND"), QString());
        QCOMPARE(FormaImienia(w.Atrybut(4, "I1").toInt(), 0), u"Jan"_s);
    }

    void eksportPardexPoprawionyMiejscownik()
    {
        // The correction carries a province as well as the locative. The file's WOJ is "x", not a
        // number, so the 10 in the stored place comes from this answer.
        w.odpowiedzMiejsca = PoprawioneMiejsce { u"Gdańsku"_s, u"10"_s };
        const QString tekst = u"<DANE><INFO><KOMENTARZ/><PROGRAM_ID/><WERSJA/><UZYTKOWNIK/><DATA/><GODZINA/>"
                              "<PROGRAM/><EXPORT/><ID/></INFO><OSOBY/><SLOWNIKI><IMIONA/><MIEJSCOWOSCI>"
                              "<M ID='2' MSC='Gdańsk' WOJ='x'/></MIEJSCOWOSCI></SLOWNIKI></DANE>"_s;
        QVERIFY(Importuj(w.Plik(u"pardex.xml"_s, tekst.toUtf8()), true));
        QCOMPARE(Miejsca(), QStringList { u"Gdańsku/10"_s });
        // The corrected pair is also remembered in the locatives dictionary.
        QCOMPARE(WpisyMiejscownikow(), QStringList { u"Gdańsk > Gdańsku"_s });
        QCOMPARE(w.Stan().WezelOSOBY.LiczbaDzieci(), 3);
        QVERIFY(w.Stan().Zmieniony());
    }

    // A file without pupils still brings its entries.
    void bezOsob()
    {
        QVERIFY(Importuj(PlikOsoby2(
            Dokument({}, ImieOsoby2(u"1"_s, u"Jan"_s), MiejsceOsoby2(u"1"_s, u"Krakowie"_s, u"5"_s)))));
        QCOMPARE(Imiona(), QStringList { u"Jan"_s });
        QCOMPARE(Miejsca(), QStringList { u"Krakowie/5"_s });
        QCOMPARE(w.Stan().WezelOSOBY.LiczbaDzieci(), 3);
        // New dictionary entries alone are enough to mark the state as modified.
        QVERIFY(w.Stan().Zmieniony());
    }

    void uszkodzony_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("pardex");
        QTest::newRow("nie kontener") << QByteArray("<DOKUMENT/>") << false;
        QTest::newRow("bez pliku") << QByteArray() << false;
        // The container is the right one, but its document has no MIEJSCOWOSCI branch.
        QTest::newRow("poprzednia wersja obca")
            << PoprzedniaWersja(u"<DOKUMENT><OSOBY/><IMIONA/></DOKUMENT>"_s) << false;
        // Well-formed XML that lacks only the INFO element.
        QTest::newRow("Pardex bez INFO")
            << QByteArray("<DANE><OSOBY/><SLOWNIKI><IMIONA/><MIEJSCOWOSCI/></SLOWNIKI></DANE>") << true;
        // A document that declares an external entity is refused like a damaged one.
        QTest::newRow("Pardex z encją")
            << QByteArray("<!DOCTYPE DANE [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><DANE>&x;</DANE>")
            << true;
        // Some kilobytes whose attribute would expand to 100 MB at each read.
        const auto kontener = [](const QByteArray& xml) {
            // The text is compressed here directly instead of through PlikOsoby2(), which parses
            // it and saves the tree, so the file would not carry the text as written. The mark
            // "@@@" is the spot in the attribute where the entity goes.
            QByteArray strumien;
            return Kompresuj(ZEncjaWAtrybucie(xml, "@@@"), strumien) ? NaglowekZwykly + strumien
                                                                     : QByteArray();
        };
        QTest::newRow("encja w OSO NA")
            << kontener(Dokument(Oso(u"-1"_s, u"-1"_s, u"@@@"_s, u"-1"_s, SzescAtrybutow))) << false;
        QTest::newRow("encja w IMIE IM") << kontener(Dokument({}, ImieOsoby2(u"1"_s, u"@@@"_s))) << false;
        // The other product's file is plain XML, so the text is passed on without a container.
        QTest::newRow("Pardex, encja w IMIE IM") << ZEncjaWAtrybucie(
            "<DANE><INFO><KOMENTARZ/><PROGRAM_ID/><WERSJA/><UZYTKOWNIK/><DATA/><GODZINA/>"
            "<PROGRAM/><EXPORT/><ID/></INFO><OSOBY/><SLOWNIKI><IMIONA>"
            "<IMIE ID='1' IM='@@@' PL='M'/></IMIONA><MIEJSCOWOSCI/></SLOWNIKI></DANE>",
            "@@@") << true;
    }
    // Refused with the message, changing nothing: not the pupils, not the
    // dictionaries, not the modified flag.
    void uszkodzony()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(bool, pardex);
        // One known name makes an untouched dictionary distinguishable from an emptied one.
        DodajImieTestowe(u"Adam"_s);
        const QByteArray przed = w.Stan().WezelOSOBY.Xml();
        // Must come after the name is added and before the import, so that the flag checked at the
        // end can only have been set by the import.
        w.Stan().OznaczZapisany();
        const QString sciezka = w.Plik(u"uszkodzony%1"_s.arg(++w.plikow), bajty);
        KomunikatyTestowe komunikaty;
        QVERIFY(!Importuj(sciezka, pardex));
        QCOMPARE(komunikaty.WezBledy(), QStringList { Niewlasciwy });
        QCOMPARE(w.Stan().WezelOSOBY.Xml(), przed);
        QCOMPARE(Imiona(), QStringList { u"Adam"_s });
        QVERIFY(!w.Stan().Zmieniony());
    }

    // A damaged current file with a second DTD-valid try: a container of
    // something else than pupils.
    void obcyKontener()
    {
        // The file is well formed and properly packed; it is refused for its content, a GRUPA root
        // in place of pupils.
        KomunikatyTestowe komunikaty;
        QVERIFY(!Importuj(PlikOsoby2("<GRUPA/>")));
        QCOMPARE(komunikaty.WezBledy(), QStringList { Niewlasciwy });
    }

    void postep_data()
    {
        QTest::addColumn<int>("osob");
        QTest::addColumn<QList<int>>("oczekiwany");
        // One pupil reports no progress at all, unlike the SOU import, which reports a single 0.
        // Three pupils give 0, 50 and 100.
        QTest::newRow("jedna") << 1 << QList<int> {};
        QTest::newRow("trzy") << 3 << QList<int> { 0, 50, 100 };
    }
    void postep()
    {
        QFETCH(int, osob);
        QFETCH(QList<int>, oczekiwany);
        QString osoby;
        // The pupils refer to no entries and the dictionaries are empty, so the steps counted come
        // from pupils alone.
        for (int i = 0; i < osob; ++i)
            osoby += Oso(u"-1"_s, u"-1"_s, u"Osoba"_s, u"-1"_s);
        QVERIFY(Importuj(PlikOsoby2(Dokument(osoby))));
        QCOMPARE(w.postep, oczekiwany);
    }
};

TERVINA_TEST_MAIN(TestPlikiOsob)
#include "tst_plikiosob.moc"

// How the everyday work on a class grows with the class: saving the group
// file (with the copy of every dictionary entry its pupils use), opening it
// again (container, parse, validation, dictionary merge), expanding every
// phrase of the schema for every pupil and building one text printout page
// for the whole class, for 30, 300 and 3000 pupils. Each pupil has a first
// name and a birthplace of its own in the dictionaries, and the phrases name
// the pupil through placeholders. Opening is also set against libxml2 alone
// parsing the same bytes with a validating parse under one DTD of the whole
// document. Then what the group window does with the class: classifying the
// root branch as the "Klasyfikacja" page does, opening the file in a group
// window, and, on the reports page with a certificate of the class open,
// going to the next pupil (the page read back, the report stored, the
// pupil's page built and loaded). Prints the figures; asserts nothing.

#include "../documents/swiadectwotestowe.h"
#include "../group/ui/okno/stronyokna.h"
#include "dostawcytestowe.h"
#include "kontrolkitestowe.h"
#include "najlepszyczas.h"
#include "oknatestowe.h"

#include "core/pliki/kontenery.h"
#include "core/pliki/zapis.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/tmainform.h"
#include "core/wydruk/stronahtml.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "core/xml/xml.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/ui/raporty/zakladkaraportowgrupy.h"
#include "group/grupa.h"
#include "group/rozwijanie/rozwijanie.h"
#include "group/stangrupy.h"
#include "group/statystyki/statystyki.h"
#include "group/ui/okno/tocenyform.h"
#include "group/uslugiraportow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>

namespace {

constexpr int kopiiWyrazen = 20; // a real schema has a few hundred phrases
constexpr int pracyNaRozmiar = 1500; // pupils' worth of work measured for each size

const QStringList szablony {
    QStringLiteral("#M [czyta/czyta] płynnie i ze zrozumieniem, a #D [jego/jej] głośne czytanie cieszy."),
    QStringLiteral("Warto pochwalić #B za staranne pismo. #M [pracował/pracowała] systematycznie"),
    QStringLiteral("#C [udało/udało] się opanować liczenie w zakresie 100; {Brawo/Brawo}, #W!"),
    QStringLiteral("Z #N [można/można] rozmawiać o przeczytanych książkach, #M chętnie [opowiada/opowiada]"),
};

// Every level element's phrases repeated under fresh ids, each phrase one
// of the templates.
void PowielWyrazenia(XmlDokument& grupa)
{
    for (XmlWezel p : grupa.Korzen().Wybierz(QStringLiteral("//P"))) {
        int mid = p.Atrybut(QStringLiteral("MID")).toInt();
        for (const XmlWezel& wyr : p.Dzieci(QStringLiteral("WYR")))
            for (int i = 1; i < kopiiWyrazen; ++i)
                p.DodajDziecko(wyr.Klonuj()).UstawAtrybut(QStringLiteral("ID"), QString::number(++mid));
        p.UstawAtrybut(QStringLiteral("MID"), QString::number(mid));
    }
    const QList<XmlWezel> wyrazenia = grupa.Korzen().Wybierz(QStringLiteral("//WYR"));
    for (qsizetype i = 0; i < wyrazenia.size(); ++i)
        XmlWezel(wyrazenia[i]).UstawTekst(szablony[i % szablony.size()]);
}

// The pupil's own first name and birthplace, added to the dictionaries.
void NadajWpisy(XmlWezel osoba, int id)
{
    const QString imie = QStringLiteral("Imię%1").arg(id);
    const QString zdrobnienie = QStringLiteral("Zdrobnienie%1").arg(id);
    const QStringList koncowki { "", "a", "owi", "a", "em", "u", "u" };
    QStringList f;
    for (const QString& koncowka : koncowki)
        f << imie + koncowka;
    for (const QString& koncowka : koncowki)
        f << zdrobnienie + koncowka;
    const QString plec = id % 2 ? QStringLiteral("M") : QStringLiteral("K");
    const int wpis = ZnajdzLubDodajImie(
        f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], plec);
    const int miejsce = ZnajdzLubDodajMiejsce(QStringLiteral("Miejscowości%1").arg(id), QStringLiteral("3"));
    osoba.UstawAtrybut(QStringLiteral("ID"), QString::number(id));
    osoba.UstawAtrybut(QStringLiteral("NR"), QString::number(id));
    osoba.UstawAtrybut(QStringLiteral("PL"), plec);
    osoba.UstawAtrybut(QStringLiteral("I1"), QString::number(wpis));
    osoba.UstawAtrybut(QStringLiteral("I2"), QStringLiteral("-1"));
    osoba.UstawAtrybut(QStringLiteral("MU"), QString::number(miejsce));
}

// The group fixture grown to the class, each pupil carried into every
// branch, over dictionaries that hold the class's entries only.
XmlDokument Klasa(int liczbaOsob)
{
    WczytajSlowniki(Program().KatalogUzytkownika);
    XmlDokument grupa;
    if (!grupa.WczytajPlik(DaneTestowe(QStringLiteral("grupa.xml"))))
        qFatal("no group fixture");
    PowielWyrazenia(grupa);
    XmlWezel osoby = WezelOsob(grupa);
    const XmlWezel wzor = osoby.PierwszeDziecko();
    int id = 0;
    for (XmlWezel osoba : osoby.Dzieci())
        NadajWpisy(osoba, ++id);
    while (id < liczbaOsob) {
        NadajWpisy(osoby.DodajDziecko(wzor.Klonuj()), ++id);
        osoby.UstawAtrybut(QStringLiteral("MID"), QString::number(id));
        DodajOsobeDoGalezi(grupa, QString::number(id));
    }
    return grupa;
}

// One document type of the whole group document, from the sections' own.
QByteArray DtdCalosci()
{
    QByteArray deklaracje = "<!DOCTYPE DOKUMENT [\n<!ELEMENT DOKUMENT (INFO, BAZA, LISTY, GRUPA)>\n";
    for (Dtd dtd : { Dtd::Info, Dtd::BazaGrupy, Dtd::Listy, Dtd::Grupa }) {
        const QByteArray tekst = TekstDtd(dtd).toUtf8();
        const qsizetype od = tekst.indexOf('[') + 1;
        deklaracje += tekst.mid(od, tekst.lastIndexOf(']') - od);
    }
    return deklaracje + "]>\n";
}

// libxml2 alone: its validating parse of the document's bytes under the
// DTD, as the XML layer makes it (the layer adds no more than a walk that
// drops blank text, of which this XML has none).
bool ParsujZWalidacja(const QByteArray& bajty)
{
    XmlDokument dokument;
    return dokument.WczytajZWalidacja(bajty);
}

// Microseconds per pupil of one run, the best of the runs.
template <typename F> double NaOsobe(int liczbaOsob, int powtorzen, F&& praca)
{
    return double(NajlepszyCzas(powtorzen, praca)) / 1e3 / liczbaOsob;
}

struct Pomiar {
    int osob = 0;
    qsizetype wyrazen = 0;
    qint64 bajtow = 0;
    qint64 bajtowXml = 0;
    double zapis = 0, dysk = 0, odczyt = 0, libxml2 = 0, rozwiniecie = 0, strona = 0;
};

Pomiar Zmierz(int liczbaOsob, const QString& plik)
{
    Pomiar m;
    m.osob = liczbaOsob;
    const int powtorzen = qMax(2, pracyNaRozmiar / liczbaOsob);
    XmlDokument grupa = Klasa(liczbaOsob);

    m.zapis = NaOsobe(liczbaOsob, powtorzen, [&] {
        UzupelnijSlownikiPliku(grupa);
        if (!ZapiszDokument(grupa, plik))
            qFatal("the group does not save");
    });
    m.bajtow = QFileInfo(plik).size();
    // Of the save, the part no save can spare: the file's bytes put in place
    // only once they are on the disk.
    QFile zapisany(plik);
    zapisany.open(QIODevice::ReadOnly);
    const QByteArray kontener = zapisany.readAll();
    const QString kopia = plik + QStringLiteral(".kopia");
    m.dysk = NaOsobe(liczbaOsob, powtorzen, [&] {
        if (!ZapiszAtomowo(kopia, kontener))
            qFatal("the copy does not save");
    });

    XmlDokument wczytana;
    m.odczyt = NaOsobe(liczbaOsob, powtorzen, [&] {
        bool przekonwertowany = false;
        if (!WczytajGrupe(plik, wczytana, przekonwertowany))
            qFatal("the saved group does not load");
        ScalSlowniki(wczytana);
    });

    QByteArray bajty = grupa.Xml();
    m.bajtowXml = bajty.size();
    bajty.insert(bajty.indexOf("?>") + 2, "\n" + DtdCalosci());
    m.libxml2 = NaOsobe(liczbaOsob, powtorzen, [&] {
        if (!ParsujZWalidacja(bajty))
            qFatal("the group is not valid under the whole document's DTD");
    });

    const QList<XmlWezel> wyrazenia = wczytana.Korzen().Wybierz(QStringLiteral("//WYR"));
    m.wyrazen = wyrazenia.size();
    KontekstRozwijania kontekst;
    kontekst.osoby = WezelOsob(wczytana);
    kontekst.oceniani = wczytana.Korzen().WybierzJeden(QStringLiteral("//OCENIANI"));
    kontekst.formaOkreslenia = 2; // first name and surname
    QString tekstKlasy;
    m.rozwiniecie = NaOsobe(liczbaOsob, powtorzen, [&] {
        tekstKlasy.clear();
        int osoba = 0;
        for (const XmlWezel& oso : kontekst.osoby.Dzieci()) {
            const int wpis = oso.Atrybut(QStringLiteral("I1")).toInt();
            bool pominiecie = false;
            for (const XmlWezel& w : wyrazenia)
                tekstKlasy += RozwinWyrazenie(kontekst, w.Tekst(), pominiecie, osoba, wpis, false);
            tekstKlasy += QStringLiteral("\r\n");
            ++osoba;
        }
    });
    if (!tekstKlasy.contains(QStringLiteral("Imię%1 ").arg(liczbaOsob)))
        qFatal("the phrases do not name the pupils");

    m.strona = NaOsobe(liczbaOsob, powtorzen, [&] {
        NaglowekStrony naglowek { QStringLiteral("Tervina Stelvar"), QString(), QStringLiteral("Arial"), 10,
            true };
        StronaTekstu(naglowek, tekstKlasy);
    });
    return m;
}

// The group's state as a window holds it, the first assessment chosen.
void Podepnij(TStanGrupy& stan, const XmlDokument& grupa)
{
    stan.PodepnijWezly(grupa.Kopia());
    stan.IndeksOceny = 0;
    stan.BiezacyPoziom = stan.WezelOCENY.Dziecko(0).Atrybut(QStringLiteral("PT"));
}

// Microseconds per pupil of classifying the root branch.
double Klasyfikowanie(const XmlDokument& grupa, int liczbaOsob)
{
    TStanGrupy stan;
    Podepnij(stan, grupa);
    QStringList idOsob;
    for (const XmlWezel& oso : stan.WezelOSOBY.Dzieci())
        idOsob << oso.Atrybut(QStringLiteral("ID"));
    NumeracjaSkal numeracja = NowaNumeracjaSkal(stan.WezelKorzenia, stan.WezelSKALE);
    Klasyfikacja k;
    // Short runs: each size gets enough of them that the best is a fair one.
    const double czas = NaOsobe(liczbaOsob, qMax(20, 10 * pracyNaRozmiar / liczbaOsob),
        [&] { k = Klasyfikuj(stan, stan.WezelKorzenia, idOsob, numeracja); });
    if (k.wyniki.size() != liczbaOsob)
        qFatal("the classification does not cover the class");
    return czas;
}

struct PomiarOkna {
    double otwarcie = 0; // ms
    double nastepny = 0; // ms
};

TOcenyFORM* OstatnieOkno(const TMainFORM& glowne)
{
    const QList<OknoDokumentu*> okna = glowne.OknaDokumentow();
    return okna.isEmpty() ? nullptr : dynamic_cast<TOcenyFORM*>(okna.constLast());
}

void Zamknij(TMainFORM& glowne, TOcenyFORM* okno)
{
    okno->Stan().OznaczZapisany();
    WybierzPolecenie(glowne, "ZamknijMI");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The class's file opened in the group window, then a certificate of the
// class opened on the reports page and the next pupil chosen there.
PomiarOkna ZmierzOkno(TMainFORM& glowne, const XmlDokument& grupa, const QString& katalog)
{
    constexpr int powtorzen = 3;
    PomiarOkna m;
    TStanGrupy stan;
    Podepnij(stan, grupa);
    const QString plik = katalog + QStringLiteral("/okno.grupa2");
    if (!ZapiszPlikGrupy(stan, plik, WidokGrupy { 0, 0, QString() }))
        qFatal("the group does not save");
    // Each window closed again, untimed, before the next one opens.
    qint64 najlepsze = std::numeric_limits<qint64>::max();
    for (int i = 0; i < powtorzen; ++i) {
        QElapsedTimer zegar;
        zegar.start();
        glowne.OtworzWNowymOknie(plik);
        najlepsze = qMin(najlepsze, zegar.nsecsElapsed());
        TOcenyFORM* okno = OstatnieOkno(glowne);
        if (!okno)
            qFatal("no group window");
        Zamknij(glowne, okno);
    }
    m.otwarcie = double(najlepsze) / 1e6;

    const QString szablon = katalog + QStringLiteral("/s.szablon");
    if (!SwiadectwoTestowe::Zapisz(SwiadectwoTestowe::Tekst(), szablon)
        || !NowyRaportDokument(
            stan, 0, QStringLiteral("4|Świadectwo|01.02.2025 10:00:00|"), szablon, nullptr))
        qFatal("no certificate made");
    ZamknijRaport(stan);
    if (!ZapiszPlikGrupy(stan, plik, WidokGrupy { 0, 0, QString() }))
        qFatal("the group does not save");
    glowne.OtworzWNowymOknie(plik);
    TOcenyFORM* okno = OstatnieOkno(glowne);
    auto* raporty = okno ? okno->findChild<ZakladkaRaportowGrupy*>() : nullptr;
    if (!raporty)
        qFatal("no reports page");
    PokazStrone(okno, TOcenyFORM::RaportyTS);
    raporty->RaportyCB->setCurrentIndex(0);
    emit raporty->RaportyCB->activated(0);
    if (!OtwartyRaportTekstowy(okno->Stan()) && okno->Stan().DokumentSwiadectwa.Pusty())
        qFatal("the certificate does not open");
    const int pierwsza = raporty->Raporty_OsobyCB->currentIndex();
    m.nastepny = double(NajlepszyCzas(powtorzen * 2, [&] { raporty->Raporty_NastSB->click(); })) / 1e6;
    if (raporty->Raporty_OsobyCB->currentIndex() != pierwsza + powtorzen * 2)
        qFatal("the next pupil was not chosen");
    Zamknij(glowne, okno);
    return m;
}

} // namespace

int main(int argc, char* argv[])
{
    PrzygotujSrodowiskoOkien();
    QApplication app(argc, argv);
    PrzygotujFolderyTestu();
    KomunikatyTestowe komunikaty;
    UtworzPrototypyWezlow();
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("klasa.grupa2"));
    ZarejestrujPustychDostawcow();
    ZarejestrujOknoGrupy();
    ZarejestrujRaporty();
    TMainFORM glowne;
    glowne.resize(1100, 800);
    glowne.show();

    QList<Pomiar> pomiary;
    std::printf("microseconds per pupil (best of the runs); \"disk\" is the part of the save that puts the\n"
                "file in place once it is on the disk, \"libxml2\" a validating parse of the same XML:\n");
    std::printf("%7s %8s %10s %10s %10s %10s %10s %8s %10s %10s\n", "pupils", "phrases", "file bytes", "save",
        "disk", "open", "libxml2", "open/lib", "expand", "page");
    for (int liczbaOsob : { 30, 300, 3000 }) {
        const Pomiar m = Zmierz(liczbaOsob, plik);
        std::printf("%7d %8lld %10lld %10.1f %10.1f %10.1f %10.1f %8.2f %10.1f %10.1f\n", m.osob,
            static_cast<long long>(m.wyrazen), static_cast<long long>(m.bajtow), m.zapis, m.dysk, m.odczyt,
            m.libxml2, m.odczyt / m.libxml2, m.rozwiniecie, m.strona);
        std::fflush(stdout);
        pomiary << m;
    }
    const Pomiar& a = pomiary.constFirst();
    const Pomiar& z = pomiary.constLast();
    std::printf("per pupil at %d against %d: save %.2fx, open %.2fx, expand %.2fx, page %.2fx\n", z.osob,
        a.osob, z.zapis / a.zapis, z.odczyt / a.odczyt, z.rozwiniecie / a.rozwiniecie, z.strona / a.strona);
    // The schema is the same for every class: in a small class it is most
    // of the file, so the file's own work is seen per byte of its XML.
    const double naBajt = double(a.bajtowXml) / a.osob * z.osob / z.bajtowXml;
    std::printf("per byte of XML (%lld against %lld): save %.2fx, open %.2fx\n",
        static_cast<long long>(z.bajtowXml), static_cast<long long>(a.bajtowXml), z.zapis / a.zapis * naBajt,
        z.odczyt / a.odczyt * naBajt);

    std::printf("\nthe group window: classifying the root (microseconds per pupil), opening the file in\n"
                "the window and the next pupil's certificate page on the reports page (milliseconds):\n");
    std::printf("%7s %12s %12s %12s %12s\n", "pupils", "classify", "open", "open/pupil", "next page");
    QList<double> klasyfikacje;
    for (int liczbaOsob : { 30, 300, 3000 }) {
        const XmlDokument grupa = Klasa(liczbaOsob);
        const double k = Klasyfikowanie(grupa, liczbaOsob);
        const PomiarOkna o = ZmierzOkno(glowne, grupa, katalog.path());
        std::printf("%7d %12.2f %12.1f %12.3f %12.1f\n", liczbaOsob, k, o.otwarcie, o.otwarcie / liczbaOsob,
            o.nastepny);
        std::fflush(stdout);
        klasyfikacje << k;
    }
    std::printf(
        "classifying per pupil at 3000 against 30: %.2fx\n", klasyfikacje.last() / klasyfikacje.first());
    return 0;
}

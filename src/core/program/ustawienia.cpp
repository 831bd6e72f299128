/*
 * Moves the settings between their file and the program state. WczytajUstawienia loads the file
 * into an Ustawienia and copies its typed values, defaults filled in, into Srodowisko;
 * ZapiszUstawienia loads the file again, lays the state over it and writes it back. A setter's
 * change reaches the file only with Zapisz. The folders in the state must be set before either
 * function runs. The functions at the end keep plain lists, one entry a line, in files of their
 * own.
 */
#include "core/program/ustawienia.h"

#include "core/pliki/szyfr.h"
#include "core/pliki/zapis.h"
#include "core/program/srodowisko.h"
#include "core/wspolne/liczby.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString czcionka = QStringLiteral("Czcionka");
const QString ogolne = QStringLiteral("Ogolne");
const QString biblioteka = QStringLiteral("Biblioteka");
const QString pliki = QStringLiteral("Pliki");

const QString tak = QStringLiteral("TAK");
const QString nie = QStringLiteral("NIE");

constexpr int liczbaOstatnichPlikow = 4;
constexpr int domyslnyRozmiar = 12;

QString KluczPliku(int numer) { return QStringLiteral("Plik") + QString::number(numer); }

} // namespace

// File names are joined straight onto both folders, so each must come with its final "/".
Ustawienia::Ustawienia(const QString& katalogUzytkownika, const QString& katalogWspolny)
    : sciezka(katalogUzytkownika + PlikUstawien)
    , katalogWspolny(katalogWspolny)
{
}

bool Ustawienia::Wczytaj() { return plik.Wczytaj(sciezka); }

bool Ustawienia::Zapisz() const { return plik.Zapisz(sciezka); }

bool Ustawienia::Flaga(const QString& sekcja, const QString& klucz, bool domyslna) const
{
    // The default stands in only for a missing key. A value such as "Tak" or "1" is off even where
    // the default is on.
    return plik.Wartosc(sekcja, klucz, domyslna ? tak : nie) == tak;
}

void Ustawienia::UstawFlage(const QString& sekcja, const QString& klucz, bool wlaczona)
{
    plik.Ustaw(sekcja, klucz, wlaczona ? tak : nie);
}

QString Ustawienia::NazwaCzcionki() const
{
    return plik.Wartosc(czcionka, QStringLiteral("Nazwa"), QStringLiteral("Verdana"));
}

void Ustawienia::UstawNazweCzcionki(const QString& nazwa)
{
    plik.Ustaw(czcionka, QStringLiteral("Nazwa"), nazwa);
}

int Ustawienia::RozmiarCzcionki() const
{
    // A size of no points would make every printout unreadable.
    const int rozmiar = TekstNaLiczbe(plik.Wartosc(czcionka, QStringLiteral("Rozmiar")), domyslnyRozmiar);
    // A stored "0" or "-3" gives 12.
    return rozmiar > 0 ? rozmiar : domyslnyRozmiar;
}

void Ustawienia::UstawRozmiarCzcionki(int rozmiar)
{
    plik.Ustaw(czcionka, QStringLiteral("Rozmiar"), QString::number(rozmiar));
}

bool Ustawienia::PasekNarzedzi() const { return Flaga(ogolne, QStringLiteral("PasekNarzedzi"), true); }

void Ustawienia::UstawPasekNarzedzi(bool wlaczony)
{
    UstawFlage(ogolne, QStringLiteral("PasekNarzedzi"), wlaczony);
}

bool Ustawienia::EtykietyTekstowe() const { return Flaga(ogolne, QStringLiteral("EtykietyTekstowe"), true); }

void Ustawienia::UstawEtykietyTekstowe(bool wlaczone)
{
    UstawFlage(ogolne, QStringLiteral("EtykietyTekstowe"), wlaczone);
}

bool Ustawienia::HintyWyrazen() const { return Flaga(ogolne, QStringLiteral("HintyWyrazen"), true); }

void Ustawienia::UstawHintyWyrazen(bool wlaczone)
{
    UstawFlage(ogolne, QStringLiteral("HintyWyrazen"), wlaczone);
}

bool Ustawienia::KolorujWyrazenia() const { return Flaga(ogolne, QStringLiteral("KolorujWyrazenia"), true); }

void Ustawienia::UstawKolorujWyrazenia(bool wlaczone)
{
    UstawFlage(ogolne, QStringLiteral("KolorujWyrazenia"), wlaczone);
}

QString Ustawienia::DomyslnySchemat() const
{
    return plik.Wartosc(ogolne, QStringLiteral("DomyslnySchemat"));
}

void Ustawienia::UstawDomyslnySchemat(const QString& sciezka)
{
    plik.Ustaw(ogolne, QStringLiteral("DomyslnySchemat"), sciezka);
}

QString Ustawienia::DomyslnySzablon() const
{
    // The default is worked out from the common folder at each read, but ZapiszUstawienia stores
    // the path in force, so after the first save the file holds it in full.
    return plik.Wartosc(ogolne, QStringLiteral("DomyslnySzablon"),
        katalogWspolny + QStringLiteral("Szablony/MENiS-I-1-2.szablon"));
}

void Ustawienia::UstawDomyslnySzablon(const QString& sciezka)
{
    plik.Ustaw(ogolne, QStringLiteral("DomyslnySzablon"), sciezka);
}

QString Ustawienia::DomyslnySzablonA() const
{
    return plik.Wartosc(ogolne, QStringLiteral("DomyslnySzablonA"));
}

void Ustawienia::UstawDomyslnySzablonA(const QString& sciezka)
{
    plik.Ustaw(ogolne, QStringLiteral("DomyslnySzablonA"), sciezka);
}

bool Ustawienia::PierwszeUruchomienie() const
{
    return Flaga(ogolne, QStringLiteral("PierwszeUruchomienie"), true);
}

void Ustawienia::UstawPierwszeUruchomienie(bool pierwsze)
{
    UstawFlage(ogolne, QStringLiteral("PierwszeUruchomienie"), pierwsze);
}

void Ustawienia::UstawKatalogOdczytywany(const QString& katalog)
{
    plik.Ustaw(ogolne, QStringLiteral("KatalogOdczytywany"), katalog);
}

QStringList Ustawienia::OstatniePliki() const
{
    QStringList lista;
    // Gaps close up: with Plik1 = a, Plik2 empty and Plik3 = c the list is a, c, and the next save
    // puts c under Plik2.
    for (int i = 1; i <= liczbaOstatnichPlikow; ++i)
        if (const QString p = plik.Wartosc(pliki, KluczPliku(i)); !p.isEmpty())
            lista << p;
    return lista;
}

void Ustawienia::UstawOstatniePliki(const QStringList& lista)
{
    // All the keys are written, those past the end of the list as empty, or old entries would come
    // back. Two files empty Plik3 and Plik4; a fifth file is dropped.
    for (int i = 1; i <= liczbaOstatnichPlikow; ++i)
        plik.Ustaw(pliki, KluczPliku(i), i <= lista.size() ? lista.at(i - 1) : QString());
}

QString Ustawienia::KluczPubliczny() const
{
    const QString klucz = plik.Wartosc(ogolne, QStringLiteral("KluczPubliczny"));
    // Testing the result covers a key that is present but empty as well as a missing one.
    return klucz.isEmpty() ? DomyslnyKluczPubliczny() : klucz;
}

void Ustawienia::UstawKluczPubliczny(const QString& klucz)
{
    plik.Ustaw(ogolne, QStringLiteral("KluczPubliczny"), klucz);
}

QString Ustawienia::AdresOdzyskiwania() const
{
    return plik.Wartosc(ogolne, QStringLiteral("AdresOdzyskiwania"));
}

void Ustawienia::UstawAdresOdzyskiwania(const QString& adres)
{
    plik.Ustaw(ogolne, QStringLiteral("AdresOdzyskiwania"), adres);
}

// ZapiszUstawienia doesn't store this address, so the built-in one stays out of the file and a
// change to it here takes effect wherever the key is unset.
QString Ustawienia::AdresAktualizacji() const
{
    const QString adres = plik.Wartosc(ogolne, QStringLiteral("AdresAktualizacji"));
    return adres.isEmpty() ? QStringLiteral("https://tervina.invalid/aktualizacja") : adres;
}

QString Ustawienia::AdresPorad() const
{
    const QString adres = plik.Wartosc(ogolne, QStringLiteral("AdresPorad"));
    return adres.isEmpty() ? QStringLiteral("https://tervina.invalid/porady") : adres;
}

SerwerFtp Ustawienia::SerwerBiblioteki() const
{
    // The host must begin and end with a letter or digit, with only letters, digits, dots and
    // hyphens between. A scheme, a path or an IPv6 address therefore doesn't match.
    static const QRegularExpression wzor(
        QStringLiteral("^([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)(?::([0-9]{1,5}))?$"));
    SerwerFtp serwer;
    // The key asks for plain FTP, so the flag is turned round: a missing key, or any value but
    // "TAK", leaves encryption on.
    serwer.szyfrowanie = !Flaga(biblioteka, QStringLiteral("ZwykleFtp"), false);
    serwer.certyfikaty = plik.Wartosc(biblioteka, QStringLiteral("Certyfikaty")).trimmed();
    const QRegularExpressionMatch adres
        = wzor.match(plik.Wartosc(biblioteka, QStringLiteral("Serwer")).trimmed());
    // 21 is the standard FTP port. The pattern allows five digits at most, so the number fits a
    // uint, and the range check below comes before the cast to quint16, which would otherwise wrap
    // 65557 to 21.
    const uint port = adres.captured(2).isEmpty() ? 21 : adres.captured(2).toUInt();
    // Host and port are set together or not at all: "host:2121" gives both, while "host:0" and
    // "host:70000" leave the host unset.
    if (adres.hasMatch() && port >= 1 && port <= 65535) {
        serwer.host = adres.captured(1);
        serwer.port = quint16(port);
    }
    return serwer;
}

KontoFtp Ustawienia::KontoPobierania() const
{
    return { plik.Wartosc(biblioteka, QStringLiteral("UzytkownikPobierania")),
        plik.Wartosc(biblioteka, QStringLiteral("HasloPobierania")) };
}

KontoFtp Ustawienia::KontoPublikacji() const
{
    return { plik.Wartosc(biblioteka, QStringLiteral("UzytkownikPublikacji")),
        plik.Wartosc(biblioteka, QStringLiteral("HasloPublikacji")) };
}

QStringList Ustawienia::AdresPocztowy() const
{
    // Empty parts are skipped, so "A||B" gives two lines and a missing value an empty list, not
    // one empty line.
    return plik.Wartosc(biblioteka, QStringLiteral("AdresPocztowy")).split(u'|', Qt::SkipEmptyParts);
}

bool WczytajUstawienia(Srodowisko& s)
{
    Ustawienia u(s.KatalogUzytkownika, s.KatalogWspolny);
    // The result can be ignored: without a file every getter gives its default, and
    // PierwszeUruchomienie then reads as true.
    u.Wczytaj();
    s.CzcionkaWydruku = QFont(u.NazwaCzcionki(), u.RozmiarCzcionki());
    s.PasekNarzedzi = u.PasekNarzedzi();
    s.EtykietyTekstowe = u.EtykietyTekstowe();
    s.HintyWyrazen = u.HintyWyrazen();
    s.KolorujWyrazenia = u.KolorujWyrazenia();
    s.SchematDomyslny = u.DomyslnySchemat();
    // This default needs KatalogPoczatkowy, which Ustawienia doesn't know, so it is filled in
    // here. The folder must be set before the settings are read.
    if (s.SchematDomyslny.isEmpty())
        s.SchematDomyslny
            = s.KatalogPoczatkowy + QStringLiteral("Ocena opisowa w klasach I-III SP (Wrocław).schemat2");
    s.SzablonDomyslny = u.DomyslnySzablon();
    s.SzablonDomyslnyA = u.DomyslnySzablonA();
    s.OstatniePliki = u.OstatniePliki();
    ::UstawKluczPubliczny(u.KluczPubliczny());
    s.AdresOdzyskiwania = u.AdresOdzyskiwania();
    s.AdresAktualizacji = u.AdresAktualizacji();
    s.AdresPorad = u.AdresPorad();
    s.SerwerBiblioteki = u.SerwerBiblioteki();
    s.KontoPobierania = u.KontoPobierania();
    s.KontoPublikacji = u.KontoPublikacji();
    s.AdresPocztowy = u.AdresPocztowy();
    return u.PierwszeUruchomienie();
}

bool ZapiszUstawienia(const Srodowisko& s)
{
    Ustawienia u(s.KatalogUzytkownika, s.KatalogWspolny);
    // Loaded first so that what the state doesn't write back, such as the "Biblioteka" section and
    // the two web addresses, is still there when Zapisz replaces the file.
    u.Wczytaj();
    // With no folder to store, the one saved earlier stays.
    if (!s.KatalogOdczytywany.isEmpty())
        u.UstawKatalogOdczytywany(s.KatalogOdczytywany);
    u.UstawNazweCzcionki(s.CzcionkaWydruku.family());
    // pointSize() is -1 for a font sized in pixels; RozmiarCzcionki turns that into 12 at the next
    // start.
    u.UstawRozmiarCzcionki(s.CzcionkaWydruku.pointSize());
    u.UstawPasekNarzedzi(s.PasekNarzedzi);
    u.UstawEtykietyTekstowe(s.EtykietyTekstowe);
    u.UstawHintyWyrazen(s.HintyWyrazen);
    u.UstawKolorujWyrazenia(s.KolorujWyrazenia);
    // Any successful save ends the first run, so the flag must be read before this.
    u.UstawPierwszeUruchomienie(false);
    u.UstawDomyslnySchemat(s.SchematDomyslny);
    u.UstawDomyslnySzablon(s.SzablonDomyslny);
    u.UstawDomyslnySzablonA(s.SzablonDomyslnyA);
    u.UstawOstatniePliki(s.OstatniePliki);
    // The key is taken from the cipher layer, where WczytajUstawienia put it, since Srodowisko
    // isn't its keeper.
    u.UstawKluczPubliczny(::KluczPubliczny());
    u.UstawAdresOdzyskiwania(s.AdresOdzyskiwania);
    return u.Zapisz();
}

QStringList WczytajListe(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    return WierszeTekstu(plik.readAll());
}

bool ZapiszListe(const QString& sciezka, const QStringList& lista)
{
    QString tekst;
    // The last entry gets its CR LF too, and an empty list writes an empty file. An entry must
    // hold no line break, or it would read back as two.
    for (const QString& wpis : lista)
        tekst += wpis + QLatin1String("\r\n");
    return ZapiszAtomowo(sciezka, BajtyTekstu(tekst));
}

QStringList WczytajSlowa(const QString& katalogUzytkownika, const QString& katalogWspolny)
{
    const QString wlasne = katalogUzytkownika + PlikSlow;
    // The user's file replaces the common one, they are not merged: an empty "Slowa.txt" of the
    // user's gives no words at all.
    const QStringList wiersze = WczytajListe(QFileInfo::exists(wlasne) ? wlasne : katalogWspolny + PlikSlow);
    QStringList slowa;
    for (const QString& wiersz : wiersze)
        if (const QString slowo = wiersz.trimmed(); !slowo.isEmpty())
            slowa << slowo;
    return slowa;
}

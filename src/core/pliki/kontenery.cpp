/*
 * Packs XML into the program's containers and takes it out again, in plain, template and
 * password-protected form. The document-level savers write the XML to the temporary file and hand
 * its path to a file-level writer, which reads and deletes it before the packed bytes replace the
 * target in one step. Plain and template loading inflates in memory, while protected loading goes
 * back through the temporary file. Opening a protected file needs the prompt kept in zrodloHasla,
 * so it has to be installed beforehand; without it, an intact file is reported as cancelled.
 */
#include "core/pliki/kontenery.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/kompresja.h"
#include "core/pliki/szyfr.h"
#include "core/pliki/zapis.h"
#include "core/program/srodowisko.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/xml.h"

#include <QFile>
#include <QtEndian>
#include <functional>

namespace {

constexpr qsizetype dlugoscNaglowka = 10;
constexpr qsizetype poczatekBlokow = dlugoscNaglowka + 8; // after L1 and L2
constexpr qsizetype dlugoscMaterialu = 20;

ZrodloHasla* zrodloHasla = nullptr;

// A container can't be larger than the data it may inflate to.
bool DopuszczalnyRozmiar(qint64 rozmiar) { return rozmiar <= MaksymalnyRozmiarRozpakowanych; }

bool CzytajCaly(const QString& sciezka, QByteArray& dane)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly) || !DopuszczalnyRozmiar(plik.size()))
        return false;
    dane = plik.readAll();
    return dane.size() == plik.size();
}

// The XML file a writer packs is consumed by it.
bool CzytajIUsun(const QString& sciezka, QByteArray& dane)
{
    if (!QFile::exists(sciezka) || !CzytajCaly(sciezka, dane))
        return false;
    // Removed as soon as the bytes are in memory, so the source is gone even if compressing or
    // writing the container fails later.
    QFile::remove(sciezka);
    return true;
}

// Reads from the current position, so successive calls walk through the file. Asking for 0 bytes
// succeeds with an empty array; running into the end of the file fails.
bool CzytajDokladnie(QFile& plik, qint64 ile, QByteArray& dane)
{
    dane = plik.read(ile);
    return dane.size() == ile;
}

// Goes from the highest byte down, shifting the earlier ones up: 08 01 00 00 gives 0, 0, 1 and
// then 0x108, that is 264. The cast to quint8 keeps bytes from 0x80 up from being sign-extended.
// The caller guarantees four bytes from pozycja on.
qint32 Int32Z(const QByteArray& b, qsizetype pozycja)
{
    quint32 w = 0;
    for (qsizetype i = 3; i >= 0; --i)
        w = (w << 8) | static_cast<quint8>(b.at(pozycja + i));
    return static_cast<qint32>(w);
}

QByteArray Int32(qsizetype wartosc)
{
    QByteArray b(4, Qt::Uninitialized);
    qToLittleEndian(static_cast<qint32>(wartosc), b.data());
    return b;
}

bool ZapiszKontener(const QString& plikXml, const QString& cel, const QByteArray& naglowek)
{
    QByteArray dane;
    QByteArray strumien;
    return CzytajIUsun(plikXml, dane) && Kompresuj(dane, strumien) && ZapiszAtomowo(cel, naglowek + strumien);
}

// The header decides; the file is closed on every path.
bool RozpakujKontener(
    const QString& kontener, const QByteArray& naglowek, bool& poprzedniaWersja, QByteArray& dane)
{
    // Cleared before anything can fail, so true means a recognised header of the previous version
    // and not a leftover from an earlier call.
    poprzedniaWersja = false;
    QFile plik(kontener);
    QByteArray poczatek;
    if (!plik.open(QIODevice::ReadOnly) || !CzytajDokladnie(plik, dlugoscNaglowka, poczatek))
        return false;
    if (poczatek != naglowek) {
        poprzedniaWersja = poczatek == NaglowekPoprzedni;
        return false;
    }
    QByteArray strumien;
    // The header has been consumed, so the remainder is the file size less 10 bytes. A file of
    // just the header passes here with an empty stream and is refused by the inflation.
    if (!DopuszczalnyRozmiar(plik.size()) || !CzytajDokladnie(plik, plik.size() - dlugoscNaglowka, strumien))
        return false;
    plik.close();
    return Dekompresuj(strumien, dane);
}

bool OdczytajKontener(
    const QString& kontener, const QString& cel, const QByteArray& naglowek, bool& poprzedniaWersja)
{
    QByteArray dane;
    return RozpakujKontener(kontener, naglowek, poprzedniaWersja, dane) && ZapiszAtomowo(cel, dane);
}

// The payload's key material: the first 20 bytes of the key string decoded.
bool MaterialKlucza(const QString& kluczHasla, QByteArray& material)
{
    // Twenty bytes take 28 Base64 characters with padding; a string that decodes to fewer is
    // refused here, before it reaches the cipher. A longer one is cut, the same way for writing
    // and reading.
    if (!Base64NaBajty(kluczHasla, material) || material.size() < dlugoscMaterialu)
        return false;
    material.truncate(dlugoscMaterialu);
    return true;
}

// The parts of a protected file in their order on disk. The first two have their lengths stored
// after the header; the payload has none and takes up the rest.
struct Chroniony {
    QByteArray blokEmail;
    QByteArray blokOdzyskiwania;
    QByteArray ladunek;
};

// Every length is checked against the file size before it is read.
bool CzytajChroniony(const QString& kontener, Chroniony& c)
{
    QFile plik(kontener);
    QByteArray poczatek;
    if (!plik.open(QIODevice::ReadOnly) || plik.size() <= poczatekBlokow || !DopuszczalnyRozmiar(plik.size())
        || !CzytajDokladnie(plik, poczatekBlokow, poczatek) || !poczatek.startsWith(NaglowekChroniony))
        return false;
    const qint64 l1 = Int32Z(poczatek, dlugoscNaglowka);
    const qint64 l2 = Int32Z(poczatek, dlugoscNaglowka + 4);
    // The sum is done in 64 bits, so two lengths near the 32-bit maximum can't wrap round.
    // Equality is refused too, because the payload must have at least one byte: with lengths 24
    // and 128 the blocks end at 18 + 24 + 128 = 170, and the file needs 171 bytes or more.
    if (l1 < 0 || l2 < 0 || poczatekBlokow + l1 + l2 >= plik.size())
        return false;
    return CzytajDokladnie(plik, l1, c.blokEmail) && CzytajDokladnie(plik, l2, c.blokOdzyskiwania)
        && CzytajDokladnie(plik, plik.size() - poczatekBlokow - l1 - l2, c.ladunek);
}

// A wrong key usually fails the DES filling; when the filling passes by
// chance, the stream does not inflate. Both mean the key was wrong.
bool OtworzLadunek(const QByteArray& ladunek, const QString& kluczHasla, QByteArray& dane)
{
    QByteArray material;
    QByteArray strumien;
    return MaterialKlucza(kluczHasla, material) && DeszyfrujDES(ladunek, material, strumien)
        && Dekompresuj(strumien, dane);
}

// Every e-mail block is keyed by the built-in key; a file written while the
// block still followed the key in use opens with that key.
bool OdszyfrujAdres(const QByteArray& blokEmail, QByteArray& adres)
{
    const QByteArray wbudowany = BajtyKluczaWbudowanego();
    if (DeszyfrujDES(blokEmail, wbudowany, adres))
        return true;
    const QByteArray uzywany = BajtyKluczaPublicznego();
    return uzywany != wbudowany && DeszyfrujDES(blokEmail, uzywany, adres);
}

// The temporary file every save and protected load goes through; empty
// when its folder can't be had, so the operation fails as with any
// unwritable file.
QString PlikRoboczy() { return ZapewnijKatalogTymczasowy() ? Program().PlikTymczasowy1 : QString(); }

bool ZapiszPrzezPlikTymczasowy(const XmlDokument& dokument, const std::function<bool(const QString&)>& pisarz)
{
    PokazCzekajTekst(QStringLiteral("Zapisywanie pliku ..."));
    const QString tymczasowy = PlikRoboczy();
    QFile::remove(tymczasowy);
    // Every byte checked: a temporary file cut short would be packed and
    // put over the previous file.
    const bool wynik = ZapiszRoboczy(tymczasowy, dokument.Xml()) && pisarz(tymczasowy);
    // The writer deletes the file once it has read it; this covers the paths where it never got
    // that far, so the plain XML does not stay on disk.
    QFile::remove(tymczasowy);
    if (!wynik)
        PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
    return wynik;
}

bool WczytajZPlikuTymczasowego(XmlDokument& dokument)
{
    const QString tymczasowy = Program().PlikTymczasowy1;
    const bool wynik = dokument.WczytajPlik(tymczasowy);
    // Deleted whether or not it parsed, since it holds the decrypted document.
    QFile::remove(tymczasowy);
    return wynik;
}

// UTF-16LE text up to its first NUL character.
QString TekstUtf16(const QByteArray& bajty)
{
    QString tekst;
    tekst.reserve(bajty.size() / 2);
    // Takes two bytes a turn, low byte first: 5A 01 gives U+015A. An odd last byte is dropped by
    // the i + 1 test.
    for (qsizetype i = 0; i + 1 < bajty.size(); i += 2) {
        const auto znak = static_cast<char16_t>(
            static_cast<quint8>(bajty.at(i)) | (static_cast<quint8>(bajty.at(i + 1)) << 8));
        if (znak == 0)
            break;
        tekst.append(QChar(znak));
    }
    return tekst;
}

} // namespace

void UstawZrodloHasla(ZrodloHasla* zrodlo) { zrodloHasla = zrodlo; }

bool ZapiszSpakowany(const QString& plikXml, const QString& cel)
{
    return ZapiszKontener(plikXml, cel, NaglowekZwykly);
}

bool SpakujPlikSzablonu(const QString& plikXml, const QString& cel)
{
    return ZapiszKontener(plikXml, cel, NaglowekSzablonu);
}

bool ZapiszChroniony(
    const QString& plikXml, const QString& cel, const QString& email, const QString& kluczHasla)
{
    QByteArray dane;
    QByteArray strumien;
    if (!CzytajIUsun(plikXml, dane) || !Kompresuj(dane, strumien))
        return false;
    // The target is not touched until all three parts exist, so a failure below leaves it as it
    // was; the XML source has been deleted by then.
    Chroniony c;
    QString odzyskiwanie;
    QByteArray material;
    // The recovery block must hold the whole "address,key string": a file
    // without it could never be recovered.
    if (!SzyfrujDES(NaCp1250(email), BajtyKluczaWbudowanego(), c.blokEmail)
        || !SzyfrujRSA(email + QLatin1Char(',') + kluczHasla, odzyskiwanie)
        || !Base64NaBajty(odzyskiwanie, c.blokOdzyskiwania) || !MaterialKlucza(kluczHasla, material)
        || !SzyfrujDES(strumien, material, c.ladunek))
        return false;
    return ZapiszAtomowo(cel,
        NaglowekChroniony + Int32(c.blokEmail.size()) + Int32(c.blokOdzyskiwania.size()) + c.blokEmail
            + c.blokOdzyskiwania + c.ladunek);
}

bool OdczytajSpakowany(const QString& kontener, const QString& cel, bool& poprzedniaWersja)
{
    return OdczytajKontener(kontener, cel, NaglowekZwykly, poprzedniaWersja);
}

bool RozpakujPlikSzablonu(const QString& kontener, const QString& cel)
{
    bool poprzednia = false;
    return OdczytajKontener(kontener, cel, NaglowekSzablonu, poprzednia);
}

WynikOdczytu OdczytajChroniony(
    const QString& kontener, const QString& cel, QString& kluczHasla, QString& email)
{
    Chroniony c;
    if (!CzytajChroniony(kontener, c))
        return WynikOdczytu::Uszkodzony;
    QByteArray adresBajty;
    // The prompt needs the address, so a block that opens with neither key ends the read before
    // the user is asked.
    if (!OdszyfrujAdres(c.blokEmail, adresBajty)) {
        PokazBlad(OstatniBladKrypto());
        return WynikOdczytu::Uszkodzony;
    }
    const QString adres = ZCp1250(adresBajty).trimmed();
    // The file is already in memory, so each round just tries another key. The loop ends on a
    // cancel, on a payload that opens, or on a target that can't be written.
    for (;;) {
        QString klucz;
        if (!zrodloHasla || !zrodloHasla->PodajKlucz(klucz, adres, c.blokOdzyskiwania, kontener))
            return WynikOdczytu::Anulowany;
        QByteArray dane;
        if (OtworzLadunek(c.ladunek, klucz, dane)) {
            // A failed write is reported like a damaged file, and kluczHasla and email keep the
            // caller's values.
            if (!ZapiszAtomowo(cel, dane))
                return WynikOdczytu::Uszkodzony;
            kluczHasla = klucz;
            email = adres;
            return WynikOdczytu::Wczytany;
        }
        PokazInformacje(QStringLiteral("Hasło nieprawidłowe lub plik uszkodzony!"));
    }
}

// Looks at the first 10 bytes and nothing more, so a recognised kind doesn't promise that the
// contents open. Template containers aren't told apart here and come out as Obcy.
RodzajKontenera RodzajPliku(const QString& sciezka)
{
    QFile plik(sciezka);
    QByteArray poczatek;
    if (!plik.open(QIODevice::ReadOnly) || !CzytajDokladnie(plik, dlugoscNaglowka, poczatek))
        return RodzajKontenera::Nieczytelny;
    if (poczatek == NaglowekZwykly)
        return RodzajKontenera::Zwykly;
    if (poczatek == NaglowekChroniony)
        return RodzajKontenera::Chroniony;
    if (poczatek == NaglowekPoprzedni)
        return RodzajKontenera::Poprzedni;
    return RodzajKontenera::Obcy;
}

bool ZapiszDokument(const XmlDokument& dokument, const QString& sciezka)
{
    return ZapiszPrzezPlikTymczasowy(
        dokument, [&](const QString& xml) { return ZapiszSpakowany(xml, sciezka); });
}

bool ZapiszDokumentChroniony(
    const XmlDokument& dokument, const QString& sciezka, const QString& email, const QString& kluczHasla)
{
    return ZapiszPrzezPlikTymczasowy(
        dokument, [&](const QString& xml) { return ZapiszChroniony(xml, sciezka, email, kluczHasla); });
}

bool ZapiszKontenerSzablonu(const XmlDokument& dokument, const QString& sciezka)
{
    return ZapiszPrzezPlikTymczasowy(
        dokument, [&](const QString& xml) { return SpakujPlikSzablonu(xml, sciezka); });
}

// The inflated XML is parsed where it is, with no temporary file between.
bool WczytajDokument(XmlDokument& dokument, const QString& sciezka, bool& poprzedniaWersja)
{
    QByteArray dane;
    return RozpakujKontener(sciezka, NaglowekZwykly, poprzedniaWersja, dane) && dokument.WczytajBajty(dane);
}

WynikOdczytu WczytajDokumentChroniony(
    XmlDokument& dokument, const QString& sciezka, QString& kluczHasla, QString& email)
{
    const WynikOdczytu wynik = OdczytajChroniony(sciezka, PlikRoboczy(), kluczHasla, email);
    if (wynik != WynikOdczytu::Wczytany)
        return wynik;
    return WczytajZPlikuTymczasowego(dokument) ? WynikOdczytu::Wczytany : WynikOdczytu::Uszkodzony;
}

bool WczytajKontenerSzablonu(XmlDokument& dokument, const QString& sciezka)
{
    // Emptied first, so a container that can't be opened doesn't leave the old contents in place.
    dokument = XmlDokument();
    bool poprzednia = false;
    QByteArray dane;
    return RozpakujKontener(sciezka, NaglowekSzablonu, poprzednia, dane) && dokument.WczytajBajty(dane);
}

bool WczytajPoprzedniaWersje(XmlDokument& dokument, const QString& sciezka)
{
    QByteArray plik;
    if (!CzytajCaly(sciezka, plik))
        return false;
    // Comes after the read, so an unreadable file leaves the caller's document alone.
    dokument = XmlDokument();
    QByteArray dane;
    // A wrong header or a bad stream skips the load and leaves the document empty while the result
    // is still true; callers have to look at the document itself.
    if (plik.startsWith(NaglowekPoprzedni) && Dekompresuj(plik.mid(dlugoscNaglowka), dane))
        dokument.WczytajTekst(TekstUtf16(dane));
    return true;
}

#pragma once
// File containers: every document the program stores is an XML document
// kept in a zlib stream behind a 10-byte header. A plain container holds
// the stream; a protected one holds the recovery e-mail address (DES under
// the built-in public-key blob), the recovery block (RSA of "address,key
// string" under the public key in use) and the stream encrypted with DES
// under the key string's first 20 bytes; templates have a header of their
// own; files of the previous program version are only read.
//
// Saving replaces the target atomically (written beside it, renamed over
// it), so a failed save leaves the previous file whole. All multi-byte
// integers are little-endian.

#include <QByteArray>
#include <QString>

class XmlDokument;

inline const QByteArray NaglowekZwykly("TQ2k+2DY|\x86", 10);
inline const QByteArray NaglowekChroniony("TQ2k+2DY|\x89", 10);
inline const QByteArray NaglowekPoprzedni("PZDZ\x9AxDY|\x86", 10);
inline const QByteArray NaglowekSzablonu("KWS+DY|\x86\x7D\x7B", 10);

// The password prompt of a protected file; the password dialog implements
// it. Asked once per attempt: true with the key string (the password's
// KluczHasla, or an unlock code as pasted), false when the user cancels.
// The address, the recovery block and the path serve the recovery of a
// lost password.
class ZrodloHasla {
public:
    virtual ~ZrodloHasla() = default;
    virtual bool PodajKlucz(
        QString& klucz, const QString& email, const QByteArray& blokOdzyskiwania, const QString& sciezka)
        = 0;
};

// Installs the prompt (not owned); without one every prompt is cancelled.
void UstawZrodloHasla(ZrodloHasla* zrodlo);

// What the header of a file says it is; the values are those the program
// has always given for them.
enum class RodzajKontenera {
    Nieczytelny = -1, // shorter than 10 bytes or unreadable
    Obcy = 0, // another header
    Zwykly = 1,
    Chroniony = 2,
    Poprzedni = 3, // a file of the previous version
};

// How reading a protected file ended.
enum class WynikOdczytu {
    Uszkodzony = -1,
    Wczytany = 0,
    Anulowany = 1, // the user cancelled the password prompt
};

// Document level. A saved document goes through Program().PlikTymczasowy1,
// as does one read from a protected file; the other readers parse the
// inflated XML in memory. The savers show "Zapisywanie pliku ..." and, on
// failure, "Błąd zapisu pliku!".
bool ZapiszDokument(const XmlDokument& dokument, const QString& sciezka);
bool ZapiszDokumentChroniony(
    const XmlDokument& dokument, const QString& sciezka, const QString& email, const QString& kluczHasla);
// False when the file is not a readable plain container (poprzedniaWersja
// tells whether it was a file of the previous version) or the XML does not
// load. Shows no message.
bool WczytajDokument(XmlDokument& dokument, const QString& sciezka, bool& poprzedniaWersja);
// The key string and the e-mail address go out when the file is read.
WynikOdczytu WczytajDokumentChroniony(
    XmlDokument& dokument, const QString& sciezka, QString& kluczHasla, QString& email);
// A file of the previous version; any other file leaves the document empty.
// Characters outside windows-1250 are kept: callers validate what they get.
// False only when the file can't be read.
bool WczytajPoprzedniaWersje(XmlDokument& dokument, const QString& sciezka);
RodzajKontenera RodzajPliku(const QString& sciezka);

// File level. The writers read the XML file and delete it.
bool ZapiszSpakowany(const QString& plikXml, const QString& cel);
// False also when the address and the key string do not fit one RSA block
// or the key string is not the Base64 of at least 20 bytes.
bool ZapiszChroniony(
    const QString& plikXml, const QString& cel, const QString& email, const QString& kluczHasla);
bool OdczytajSpakowany(const QString& kontener, const QString& cel, bool& poprzedniaWersja);
// Asks through the installed ZrodloHasla until the key opens the file or
// the user cancels; a wrong key shows "Hasło nieprawidłowe lub plik
// uszkodzony!" and asks again.
WynikOdczytu OdczytajChroniony(
    const QString& kontener, const QString& cel, QString& kluczHasla, QString& email);

// Templates and printing-house forms.
bool ZapiszKontenerSzablonu(const XmlDokument& dokument, const QString& sciezka);
bool WczytajKontenerSzablonu(XmlDokument& dokument, const QString& sciezka);
bool SpakujPlikSzablonu(const QString& plikXml, const QString& cel);
bool RozpakujPlikSzablonu(const QString& kontener, const QString& cel);

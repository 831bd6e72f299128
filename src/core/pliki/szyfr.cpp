/*
 * Computes SHA-1 digests, DES-CBC encryption, RSA public-key encryption and Base64 text through
 * OpenSSL, keeping to the CryptoAPI's byte order and key blob layout. InicjujKrypto comes first:
 * it loads the providers, runs TestKrypto over the operations and only then raises the flag
 * SzyfrowanieDostepne returns. Hashing and encryption go through OtworzKontener, which empties
 * OpenSSL's error queue and hands out one library context shared for the life of the process. A
 * failing step leaves its name and OpenSSL's code in ostatniBlad. Text passes through NaCp1250
 * before it is hashed or encrypted, so results depend on that conversion.
 */
#include "core/pliki/szyfr.h"

#include "core/pliki/kodowanie.h"
#include "core/wspolne/komunikaty.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

namespace {

// Generated once for this program; only the public half was kept.
const char* const kluczWbudowany
    = "BgIAAACkAABSU0ExAAgAAAEAAQA/1/yhRmi4ddL8fNeg/SEb8Kpd+hs76DK5evP7ohMUtd1Nr9rI4H8qgs9Xa/q5n/an"
      "7nHPSzUgfDsBqoBktiY35/D9T/uYfC3P6IZCXIOMPscVhM8qHu5yTRz2aJS6R5OHEQKDLtK8KHV9GzddZAU2NF8+bDfv"
      "hdlI/ZRUxYECq2K/DGeqOJ/KPLqwK96e6XzVKX6hSG+3fr6gWfv3nQuBHI1lXo3TUKgup+IakKeuF436uZ8wAvIEVd3s"
      "KtPFoKoIZRDIBXy4RhkBAYkguHts6HQsaFbglk0w2SOl8aelAN/hE+3pFfSkITrRwqvYpl20wh1Yt0eu7fB5TAAUC7q9";

bool dostepne = false;
// Holds the last failure as text. A later success does not clear it, so it means something only
// right after a call that failed.
QString ostatniBlad;
// Empty means that the built-in key is in force.
QString kluczUstawiony;

// The free function is a template argument, so the deleter has no state and the unique_ptr stays
// the size of a plain pointer. Whatever the free function returns is dropped, which lets
// OSSL_PROVIDER_unload fit as well.
template <auto Zwolnij> struct Zwalniacz {
    template <typename T> void operator()(T* p) const { Zwolnij(p); }
};
template <typename T, auto Zwolnij> using Uchwyt = std::unique_ptr<T, Zwalniacz<Zwolnij>>;

using Biblioteka = Uchwyt<OSSL_LIB_CTX, OSSL_LIB_CTX_free>;
using Dostawca = Uchwyt<OSSL_PROVIDER, OSSL_PROVIDER_unload>;
using Skrot = Uchwyt<EVP_MD, EVP_MD_free>;
using KontekstSkrotu = Uchwyt<EVP_MD_CTX, EVP_MD_CTX_free>;
using Szyfr = Uchwyt<EVP_CIPHER, EVP_CIPHER_free>;
using KontekstSzyfru = Uchwyt<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;
using Klucz = Uchwyt<EVP_PKEY, EVP_PKEY_free>;
using KontekstKlucza = Uchwyt<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Liczba = Uchwyt<BIGNUM, BN_free>;
using BudowaParametrow = Uchwyt<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>;
using Parametry = Uchwyt<OSSL_PARAM, OSSL_PARAM_free>;

// A library context of our own: DES lives in the legacy provider, and
// loading it here leaves the process-wide default (TLS of the network
// code) as it was. Members are freed in reverse order: providers first.
struct Srodowisko {
    Biblioteka kontekst;
    Dostawca domyslny;
    Dostawca dawny;
};

Srodowisko WczytajSrodowisko()
{
    Srodowisko s;
    s.kontekst.reset(OSSL_LIB_CTX_new());
    if (!s.kontekst)
        return s;
    // Once a provider is loaded explicitly, OpenSSL no longer falls back to the default one in
    // that context. Loading "legacy" alone would give DES but neither SHA-1 nor RSA.
    s.domyslny.reset(OSSL_PROVIDER_load(s.kontekst.get(), "default"));
    s.dawny.reset(OSSL_PROVIDER_load(s.kontekst.get(), "legacy"));
    // All or nothing: with either provider absent the context goes too, so a non-null context
    // means that both are loaded. The providers are released before the context they belong to.
    if (!s.domyslny || !s.dawny) {
        s.dawny.reset();
        s.domyslny.reset();
        s.kontekst.reset();
    }
    return s;
}

// The library context, or nullptr when the providers can't be loaded.
OSSL_LIB_CTX* Kontekst()
{
    // Loaded on first use, once per process. A failed load is remembered as well: later calls get
    // nullptr without another try.
    static const Srodowisko srodowisko = WczytajSrodowisko();
    return srodowisko.kontekst.get();
}

// Takes the newest code from OpenSSL's queue and empties the queue, so the next operation does not
// inherit it. The code is written as eight upper-case hex digits: step "DES" with code 0x1C800064
// gives "DES (1C800064)". A failure found by our own checks, with nothing queued, shows 00000000.
void ZapiszBlad(const char* krok)
{
    const unsigned long kod = ERR_peek_last_error();
    ERR_clear_error();
    ostatniBlad = QStringLiteral("%1 (%2)").arg(
        QLatin1String(krok), QStringLiteral("%1").arg(kod & 0xFFFFFFFFUL, 8, 16, QLatin1Char('0')).toUpper());
}

// Returns false in every case, so that a failing step can record itself and leave in one
// statement.
bool Blad(const char* krok)
{
    ZapiszBlad(krok);
    return false;
}

// Stands in for acquiring the CryptoAPI provider, with its step name.
OSSL_LIB_CTX* OtworzKontener()
{
    // The error queue belongs to the thread, not to this module. Codes left by other OpenSSL users
    // on it would otherwise be reported as ours.
    ERR_clear_error();
    OSSL_LIB_CTX* k = Kontekst();
    if (!k)
        ZapiszBlad("MS_STRONG_PROV");
    return k;
}

// Step names that Sha1 reports on failure. They come from the caller, so the error text tells
// which operation the hash was part of.
struct KrokiSkrotu {
    const char* tworzenie;
    const char* dane;
    const char* rozmiar;
    const char* wartosc;
};

// Writes wynik only on success; a SHA-1 digest is 20 bytes.
bool Sha1(OSSL_LIB_CTX* k, const QByteArray& dane, QByteArray& wynik, const KrokiSkrotu& kroki)
{
    const Skrot md(EVP_MD_fetch(k, "SHA1", nullptr));
    const KontekstSkrotu ctx(EVP_MD_CTX_new());
    if (!md || !ctx || EVP_DigestInit_ex2(ctx.get(), md.get(), nullptr) != 1)
        return Blad(kroki.tworzenie);
    if (EVP_DigestUpdate(ctx.get(), dane.constData(), static_cast<size_t>(dane.size())) != 1)
        return Blad(kroki.dane);
    const int rozmiar = EVP_MD_get_size(md.get());
    if (rozmiar <= 0 || rozmiar > EVP_MAX_MD_SIZE)
        return Blad(kroki.rozmiar);
    unsigned char bufor[EVP_MAX_MD_SIZE];
    unsigned int dlugosc = 0;
    if (EVP_DigestFinal_ex(ctx.get(), bufor, &dlugosc) != 1)
        return Blad(kroki.wartosc);
    wynik = QByteArray(reinterpret_cast<const char*>(bufor), static_cast<qsizetype>(dlugosc));
    return true;
}

// The CryptoAPI's derivation of a DES key from a SHA-1 hash takes the first
// 8 bytes of the digest. It also sets the parity bits, which DES ignores,
// so the digest bytes serve as they are.
bool Des(const QByteArray& dane, const QByteArray& material, QByteArray& wynik, bool szyfruj)
{
    // Leaves wynik empty on every failure. It also means wynik must not be the same object as dane
    // or material, which would be emptied before being read.
    wynik.clear();
    OSSL_LIB_CTX* k = OtworzKontener();
    if (!k)
        return false;
    const KrokiSkrotu kroki = szyfruj
        ? KrokiSkrotu { "CALG_SHA1", "Hash", "Hash_1", "Hash_2" }
        : KrokiSkrotu { "CALG_SHA1_2", "CALG_SHA1_2", "CALG_SHA1_2", "CALG_SHA1_2" };
    QByteArray skrot;
    if (!Sha1(k, material, skrot, kroki))
        return false;
    const Szyfr des(EVP_CIPHER_fetch(k, "DES-CBC", nullptr));
    const KontekstSzyfru ctx(EVP_CIPHER_CTX_new());
    const unsigned char wektor[8] = {};
    // OpenSSL reads 8 key bytes through a bare pointer, so the digest's length has to be checked
    // before the call.
    if (!des || !ctx || skrot.size() < 8
        || EVP_CipherInit_ex2(ctx.get(), des.get(), reinterpret_cast<const unsigned char*>(skrot.constData()),
               wektor, szyfruj ? 1 : 0, nullptr)
            != 1)
        return Blad("DES key");
    const char* krok = szyfruj ? "DES_2" : "DES";
    // EVP lengths are int; the margin keeps the output, which can be a block longer than the
    // input, within that range too.
    if (dane.size() > std::numeric_limits<int>::max() - 16)
        return Blad(szyfruj ? "DES_1" : "DES");
    // Padding adds 1 to 8 bytes, so one extra block is enough. "Tablica" (7 bytes) encrypts to 8,
    // while an input of exactly 8 bytes gives 16.
    QByteArray bufor(dane.size() + 8, Qt::Uninitialized);
    auto* wyjscie = reinterpret_cast<unsigned char*>(bufor.data());
    int dlugosc = 0;
    int koncowka = 0;
    // Final writes straight after what Update produced, and the two lengths together are the
    // result. When decrypting, Final fails if the input is not a multiple of 8 bytes or the last
    // block does not end in valid padding, as can happen with different key material.
    if (EVP_CipherUpdate(ctx.get(), wyjscie, &dlugosc,
            reinterpret_cast<const unsigned char*>(dane.constData()), static_cast<int>(dane.size()))
            != 1
        || EVP_CipherFinal_ex(ctx.get(), wyjscie + dlugosc, &koncowka) != 1)
        return Blad(krok);
    bufor.truncate(dlugosc + koncowka);
    wynik = bufor;
    return true;
}

// A CryptoAPI public-key blob: BLOBHEADER (type, version, reserved, algorithm),
// RSAPUBKEY ("RSA1", bit length, exponent), then the modulus least
// significant byte first.
constexpr qsizetype dlugoscNaglowkaBloba = 20;

// Reads four bytes, least significant first; pozycja + 3 must lie within b. Bytes 00 A4 00 00 give
// 0x0000A400. The cast to unsigned char stops bytes above 0x7F from being sign-extended into the
// higher bits.
quint32 Slowo(const QByteArray& b, qsizetype pozycja)
{
    quint32 w = 0;
    for (int i = 3; i >= 0; --i)
        w = (w << 8) | static_cast<unsigned char>(b.at(pozycja + i));
    return w;
}

// Returns nullptr for a blob of the wrong form and for an OpenSSL failure alike; SzyfrujRSA
// reports both as "RSA key".
Klucz ImportujKlucz(OSSL_LIB_CTX* k, const QByteArray& blob)
{
    constexpr quint32 calgRsaKeyx = 0x0000A400;
    // The size test must stay first: the reads after it rely on the whole header being there.
    if (blob.size() < dlugoscNaglowkaBloba || blob.at(0) != 0x06 || blob.at(1) != 0x02
        || Slowo(blob, 4) != calgRsaKeyx || blob.mid(8, 4) != "RSA1")
        return nullptr;
    const quint32 bity = Slowo(blob, 12);
    // The length must match exactly, so a truncated blob or one with trailing bytes is refused:
    // 2048 bits need 20 + 256 = 276 bytes. This check also bounds the modulus read below.
    if (bity == 0 || bity % 8 != 0 || bity > 16384 || blob.size() != dlugoscNaglowkaBloba + bity / 8)
        return nullptr;
    const Liczba n(
        BN_lebin2bn(reinterpret_cast<const unsigned char*>(blob.constData()) + dlugoscNaglowkaBloba,
            static_cast<int>(bity / 8), nullptr));
    const Liczba e(BN_new());
    const BudowaParametrow budowa(OSSL_PARAM_BLD_new());
    if (!n || !e || !budowa || BN_set_word(e.get(), Slowo(blob, 16)) != 1
        || OSSL_PARAM_BLD_push_BN(budowa.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1
        || OSSL_PARAM_BLD_push_BN(budowa.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
        return nullptr;
    // The builder only refers to the numbers pushed into it until this call, so n and e have to
    // live at least this long.
    const Parametry parametry(OSSL_PARAM_BLD_to_param(budowa.get()));
    const KontekstKlucza ctx(EVP_PKEY_CTX_new_from_name(k, "RSA", nullptr));
    EVP_PKEY* klucz = nullptr;
    if (!parametry || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1
        || EVP_PKEY_fromdata(ctx.get(), &klucz, EVP_PKEY_PUBLIC_KEY, parametry.get()) != 1)
        return nullptr;
    return Klucz(klucz);
}

// The blob bytes of a Base64 key text; empty when the text does not decode.
QByteArray BajtyKlucza(const QString& base64)
{
    QByteArray blob;
    if (!Base64NaBajty(base64, blob))
        blob.clear();
    return blob;
}

} // namespace

bool SzyfrowanieDostepne() { return dostepne; }

QString OstatniBladKrypto() { return ostatniBlad; }

// The flag goes up last, so any failure or exception on the way leaves it down. The operations
// here do not check it, which is what lets TestKrypto use them beforehand. Missing providers give
// a plain false; a failed test also shows a message.
bool InicjujKrypto()
{
    dostepne = false;
    try {
        if (!Kontekst())
            return false;
        if (!TestKrypto()) {
            PokazBlad(QStringLiteral("Błąd modułu kryptograficznego: ") + OstatniBladKrypto());
            return false;
        }
    } catch (...) {
        return false;
    }
    dostepne = true;
    return true;
}

bool TestKrypto()
{
    QString tekst;
    // BajtyNaBase64 ends its lines with CR LF, hence the trimming before the comparison.
    if (!BajtyNaBase64(QByteArrayLiteral("Tomek"), tekst) || tekst.trimmed() != QLatin1String("VG9tZWs="))
        return false;
    if (!Sha1Hex(QStringLiteral("Kasa"), tekst)
        || tekst.trimmed() != QLatin1String("FF8B8E09B351ACD9EA0B69791914E3215BC57438"))
        return false;
    // PKCS#1 padding is random, so the ciphertext differs at each run and has no fixed value to
    // compare with. The key in force is used, so an unusable key set through UstawKluczPubliczny
    // makes the test fail.
    if (!SzyfrujRSA(QStringLiteral("1,VG9tZWsgaSBBbmthIHcgc3prb2xl"), tekst))
        return false;
    QByteArray szyfrogram;
    QByteArray odszyfrowane;
    return SzyfrujDES(QByteArrayLiteral("Tablica"), QByteArrayLiteral("Kreda"), szyfrogram)
        && DeszyfrujDES(szyfrogram, QByteArrayLiteral("Kreda"), odszyfrowane);
}

// Gives 40 upper-case hex digits; wynik is left as it was on failure.
bool Sha1Hex(const QString& tekst, QString& wynik)
{
    OSSL_LIB_CTX* k = OtworzKontener();
    if (!k)
        return false;
    QByteArray skrot;
    if (!Sha1(k, NaCp1250(tekst), skrot, { "CALG_SHA1", "Hash", "Hash_1", "Hash_2" }))
        return false;
    wynik = QString::fromLatin1(skrot.toHex()).toUpper();
    return true;
}

bool SzyfrujDES(const QByteArray& dane, const QByteArray& material, QByteArray& wynik)
{
    return Des(dane, material, wynik, true);
}

bool DeszyfrujDES(const QByteArray& dane, const QByteArray& material, QByteArray& wynik)
{
    return Des(dane, material, wynik, false);
}

bool SzyfrujRSA(const QString& tekst, QString& wynik)
{
    OSSL_LIB_CTX* k = OtworzKontener();
    if (!k)
        return false;
    // The key is imported anew at each call, so a change made by UstawKluczPubliczny applies from
    // the next encryption.
    const Klucz klucz = ImportujKlucz(k, BajtyKluczaPublicznego());
    if (!klucz)
        return Blad("RSA key");
    const KontekstKlucza ctx(EVP_PKEY_CTX_new_from_pkey(k, klucz.get(), nullptr));
    // This padding takes at least 11 bytes of the modulus length: a 2048-bit key encrypts at most
    // 256 - 11 = 245 bytes, and a longer text fails.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        return Blad("RSA key");
    const QByteArray dane = NaCp1250(tekst);
    const auto* wejscie = reinterpret_cast<const unsigned char*>(dane.constData());
    size_t rozmiar = 0;
    // With no output buffer the call only tells the size to allocate; the second call sets rozmiar
    // to the bytes really written.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &rozmiar, wejscie, static_cast<size_t>(dane.size())) != 1)
        return Blad("RSA_1");
    QByteArray szyfrogram(static_cast<qsizetype>(rozmiar), Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(szyfrogram.data()), &rozmiar, wejscie,
            static_cast<size_t>(dane.size()))
        != 1)
        return Blad("RSA_2");
    szyfrogram.truncate(static_cast<qsizetype>(rozmiar));
    // OpenSSL gives the most significant byte first, the CryptoAPI expects the least significant
    // first. The turn has to come before Base64.
    std::reverse(szyfrogram.begin(), szyfrogram.end());
    return BajtyNaBase64(szyfrogram, wynik);
}

bool Base64NaBajty(const QString& tekst, QByteArray& wynik)
{
    ERR_clear_error();
    QByteArray znaki;
    znaki.reserve(tekst.size());
    for (const QChar z : tekst) {
        // BajtyNaBase64 breaks its lines, and the strict decoder below would stop at a line break.
        if (z == QLatin1Char('\r') || z == QLatin1Char('\n'))
            continue;
        // Checked before narrowing to char, which would turn a foreign letter into a valid one:
        // U+0141 would become 0x41, "A".
        if (z.unicode() > 0x7F)
            return Blad("BASE64_1");
        znaki.append(static_cast<char>(z.unicode()));
    }
    // Qt lets a lone trailing character pass as nothing; it is damage.
    const qsizetype bezWypelnienia = znaki.size() - (znaki.endsWith("==") ? 2 : znaki.endsWith('=') ? 1 : 0);
    auto wynikDekodowania = QByteArray::fromBase64Encoding(
        znaki, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Two characters of a last group carry one byte and three carry two, but a single one holds
    // just 6 bits. "VG9tZWs=" has 7 without padding, 7 % 4 = 3, and passes; "VG9tZ" has 5,
    // remainder 1, and is refused.
    if (!wynikDekodowania || bezWypelnienia % 4 == 1)
        return Blad("BASE64_1");
    wynik = wynikDekodowania.decoded;
    return true;
}

// Every line, the last included, ends with CR LF; empty input gives empty text. 256 bytes make 344
// characters: five lines of 64 and one of 24, 356 with the line ends. There is no failing path.
bool BajtyNaBase64(const QByteArray& bajty, QString& wynik)
{
    constexpr qsizetype dlugoscWiersza = 64;
    const QByteArray znaki = bajty.toBase64();
    QString tekst;
    tekst.reserve(znaki.size() + (znaki.size() / dlugoscWiersza + 1) * 2);
    for (qsizetype i = 0; i < znaki.size(); i += dlugoscWiersza) {
        tekst += QLatin1String(znaki.mid(i, dlugoscWiersza));
        tekst += QLatin1String("\r\n");
    }
    wynik = tekst;
    return true;
}

QString DomyslnyKluczPubliczny() { return QLatin1String(kluczWbudowany); }

// The key is not checked here; a bad one shows up when SzyfrujRSA imports it. Empty or blank text
// brings the built-in key back.
void UstawKluczPubliczny(const QString& base64) { kluczUstawiony = base64.trimmed(); }

QString KluczPubliczny() { return kluczUstawiony.isEmpty() ? DomyslnyKluczPubliczny() : kluczUstawiony; }

// Gives the built-in key even while another one is set, unlike BajtyKluczaPublicznego.
QByteArray BajtyKluczaWbudowanego() { return BajtyKlucza(DomyslnyKluczPubliczny()); }

QByteArray BajtyKluczaPublicznego() { return BajtyKlucza(KluczPubliczny()); }

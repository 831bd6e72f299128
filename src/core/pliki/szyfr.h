#pragma once
// Cipher routines of the password layer: SHA-1 in hexadecimal, DES with a
// key derived from a digest, RSA under the program's public key and Base64,
// all bit-exact with the files of the CryptoAPI version of the program.
//
// Every routine gives true on success; on failure it gives false and leaves
// the reason in OstatniBladKrypto(). Text goes in as windows-1250 bytes.

#include <QByteArray>
#include <QString>

// Loads the cipher library and runs the self-test. Without the library it
// gives false quietly; when the self-test fails it also shows
// "Błąd modułu kryptograficznego: " and the reason. Sets
// SzyfrowanieDostepne() to the result.
bool InicjujKrypto();
bool TestKrypto();
// True once InicjujKrypto() has succeeded.
bool SzyfrowanieDostepne();
// The step that failed last and the library's error code, e.g.
// "DES (1C800064)"; a success leaves it unchanged.
QString OstatniBladKrypto();

// SHA-1 of the text's bytes as 40 upper-case hexadecimal digits.
bool Sha1Hex(const QString& tekst, QString& wynik);

// DES-CBC, zero initial vector, PKCS #5 filling; the key is the first
// 8 bytes of SHA-1 of the key material. The result is the data rounded up
// to the next multiple of 8 bytes (8 more when already a multiple).
bool SzyfrujDES(const QByteArray& dane, const QByteArray& material, QByteArray& wynik);
// Fails when the filling of the last block is not valid, which is how a
// wrong key usually shows itself (not always: wrong bytes can pass).
bool DeszyfrujDES(const QByteArray& dane, const QByteArray& material, QByteArray& wynik);

// PKCS #1 v1.5 encryption of the text's bytes (at most the key's length
// minus 11) in one block under the public key, least significant byte
// first, as Base64.
bool SzyfrujRSA(const QString& tekst, QString& wynik);

// Base64 with line breaks accepted; any other character outside the
// alphabet is refused.
bool Base64NaBajty(const QString& tekst, QByteArray& wynik);
// Lines of at most 64 characters, each ending in CR LF, the last too.
bool BajtyNaBase64(const QByteArray& bajty, QString& wynik);

// The program's built-in RSA key-exchange public key: a 276-byte public-key
// blob (2048-bit modulus, exponent 65537) in Base64. Its bytes key the
// e-mail block of every protected file whatever key is in use, so the value
// never changes.
QString DomyslnyKluczPubliczny();
QByteArray BajtyKluczaWbudowanego();
// The public key SzyfrujRSA encrypts under; the settings set it, an empty
// text meaning the built-in one. It only decides who can read the recovery
// block.
void UstawKluczPubliczny(const QString& base64);
QString KluczPubliczny();
// The blob bytes of the key in use; empty when the text does not decode.
QByteArray BajtyKluczaPublicznego();

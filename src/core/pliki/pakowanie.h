#pragma once
// Packed text: a long text (in practice a whole XML document) kept inside
// one text node of another document. The windows-1250 bytes of the text and
// a terminating NUL are deflated and the stream is written as letters, five
// for every three bytes, only "A".."P" and "a".."p", so it passes any XML
// text node unchanged.

#include <QString>
#include <QStringView>
#include <array>

// An empty text when compression fails.
QString SpakujTekst(const QString& tekst);
// An empty text when the packed text is damaged; never an error. Letters
// after the last full group of five are ignored.
QString RozpakujTekst(const QString& spakowany);

// Letter of a 5-bit value 0..31: "A".."P" for 0..15, "a".."p" for 16..31.
QChar LiteraWartosci(int wartosc);
// Value of a letter: code - 65 below "Z", else code - 81.
int WartoscLitery(QChar litera);
// Three bytes, 24 bits with the most significant bit of the first byte
// first, cut into fields of 5, 5, 5, 5 and 4 bits.
QString TrzyBajtyNaLitery(const std::array<quint8, 3>& bajty);
// The inverse for one group of five letters; false when a letter is not one
// of the 32, or the fifth is not one of "A".."P".
bool LiteryNaTrzyBajty(QStringView litery, std::array<quint8, 3>& bajty);

#pragma once
// The password layer's own rules: the key string a password gives, and the
// checks and steps behind the three password dialogs, kept apart from the
// dialogs so that they are tested without a display.
//
// A password and a key string open a file; they are never logged, shown or
// stored anywhere but in the derived key of the file itself.

#include <QByteArray>
#include <QString>

// The key string of a password: the SHA-1 digest of its windows-1250 bytes
// followed by two zero bytes, 22 bytes in the cipher routines' Base64 form
// (32 characters and CR LF). Its first 20 decoded bytes key the file; the
// recovery service mails the same text as the unlock code. False (and an
// empty key) only when the cipher routines fail.
bool KluczHasla(const QString& haslo, QString& klucz);

// Overwrites the characters of a password or key string that is no longer
// needed, then empties it. Copies made of it before are not reached.
void WymazTekst(QString& tekst);

// The three fields of the dialog that sets a file's password.
struct PolaHaslaPliku {
    QString haslo1;
    QString haslo2;
    QString email;
};

enum class PoleHaslaPliku { Zadne, Haslo1, Haslo2, EMail };

// The dialog's OK check: trims the three texts in place (so a password typed
// twice with a stray blank still matches), then refuses an empty password,
// two different ones or an empty address with the message the user sees.
// Gives the field to focus, Zadne when the dialog may close.
PoleHaslaPliku SprawdzHasloPliku(PolaHaslaPliku& pola);

// The signature the recovery service reads: the recovery block's bytes most
// significant first (the file keeps them least significant first).
QByteArray PodpisOdzyskiwania(const QByteArray& blok);

// What "Wyślij" of the recovery dialog does: trims the address in place and
// refuses an empty one; otherwise shows "Łączenie z serwerem ...", asks the
// service at the settings' address to mail the unlock code for the file and
// says how that went. True when the service took the request.
bool WyslijProsbeOKod(QString& email, const QString& sciezka, const QByteArray& blok);

// The recovery dialog's OK check: trims the pasted unlock code in place and
// refuses an empty one.
bool SprawdzKodOdblokowujacy(QString& kod);

/*
 * Turns a password into its key string and carries out the steps behind the password dialogs. The
 * dialog checks trim the caller's texts in place, so the caller goes on with the trimmed ones, and
 * a refusal shows its message here. KluczHasla does not trim: a blank at either end gives another
 * key.
 */
#include "core/pliki/haslo.h"

#include "core/pliki/odzyskiwanie.h"
#include "core/pliki/szyfr.h"
#include "core/program/srodowisko.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"

#include <algorithm>

bool KluczHasla(const QString& haslo, QString& klucz)
{
    klucz.clear();
    QString hex;
    if (!Sha1Hex(haslo, hex))
        return false;
    QByteArray bajty = QByteArray::fromHex(hex.toLatin1());
    // fromHex skips characters that are no hex digits, so a damaged digest shows up as a wrong
    // length.
    if (bajty.size() != 20)
        return false;
    // 20 + 2 = 22 bytes make 8 Base64 groups of 4, which is 32 characters.
    bajty.append(2, '\0');
    return BajtyNaBase64(bajty, klucz);
}

void WymazTekst(QString& tekst)
{
    // Overwriting comes before clear, after which no characters are left to reach.
    tekst.fill(QChar(0));
    tekst.clear();
}

PoleHaslaPliku SprawdzHasloPliku(PolaHaslaPliku& pola)
{
    pola.haslo1 = pola.haslo1.trimmed();
    pola.haslo2 = pola.haslo2.trimmed();
    pola.email = pola.email.trimmed();
    // One empty field alone is not caught here; it fails the comparison below, which sends the
    // focus to the second field.
    if (pola.haslo1.isEmpty() && pola.haslo2.isEmpty()) {
        PokazInformacje(QStringLiteral("Hasło nie może być puste!"));
        return PoleHaslaPliku::Haslo1;
    }
    if (pola.haslo1 != pola.haslo2) {
        PokazInformacje(QStringLiteral("Hasła w dwóch polach muszą być identyczne!"));
        return PoleHaslaPliku::Haslo2;
    }
    if (pola.email.isEmpty()) {
        PokazInformacje(QStringLiteral(
            "Adres e-mail jest niezbędny do ewentualnego odszyfrowania pliku przy zagubieniu hasła!"));
        return PoleHaslaPliku::EMail;
    }
    return PoleHaslaPliku::Zadne;
}

// Bytes 01 02 03 come back as 03 02 01; the caller's block stays as it is.
QByteArray PodpisOdzyskiwania(const QByteArray& blok)
{
    QByteArray podpis = blok;
    std::reverse(podpis.begin(), podpis.end());
    return podpis;
}

bool WyslijProsbeOKod(QString& email, const QString& sciezka, const QByteArray& blok)
{
    email = email.trimmed();
    if (email.isEmpty()) {
        PokazInformacje(
            QStringLiteral("Należy podać e-mail, na który przesłany zostanie kod odblokowujący!"));
        return false;
    }
    // The address and the path go as they are: every press sends the same
    // request, and XML could not carry the NULs older requests ended with.
    PokazCzekajTekst(QStringLiteral("Łączenie z serwerem ..."));
    const std::optional<RecoveryServiceSoap> klient = UtworzKlientaOdzyskiwania(Program().AdresOdzyskiwania);
    // Without a client the request is skipped, and both failures end in the same message.
    if (!klient || !klient->DecryptAndSendHashOfThePassword(sciezka, email, PodpisOdzyskiwania(blok))) {
        PokazInformacje(QStringLiteral("Błąd połączenia z serwerem!"));
        return false;
    }
    PokazInformacje(QStringLiteral("Przesłanie danych powiodło się. Po otrzymaniu e-maila z kodem "
                                   "odblokowującym\r\nnależy wprowadzić go w poniższe pole."));
    return true;
}

bool SprawdzKodOdblokowujacy(QString& kod)
{
    kod = kod.trimmed();
    if (kod.isEmpty()) {
        PokazInformacje(QStringLiteral("Pole kodu odblokowującego nie może być puste!"));
        return false;
    }
    return true;
}

/*
 * Builds the ready-made inputs that tests start from: parsed fixture documents, flat lists taken
 * from an XML tree, start conditions and a password key. The functions share no state, so they can
 * be called in any order.
 */
#include "fikstury.h"

#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/szyfr.h"

#include <QCryptographicHash>

XmlDokument WczytajFiksture(const QString& nazwa)
{
    XmlDokument d;
    if (!d.WczytajBajty(CzytajPlik(DaneTestowe(nazwa))))
        qFatal("missing fixture %s", qPrintable(nazwa));
    return d;
}

QList<XmlWezel> Galezie(const XmlWezel& galaz)
{
    QList<XmlWezel> wynik { galaz };
    for (const XmlWezel& podgalaz : galaz.Dziecko(1).Dzieci())
        wynik += Galezie(podgalaz);
    return wynik;
}

QStringList IdDzieci(const XmlWezel& lista)
{
    QStringList id;
    for (const XmlWezel& dziecko : lista.Dzieci())
        id << dziecko.Atrybut(QStringLiteral("ID"));
    return id;
}

WarunkiStartu WarunkiTestowe(const QString& baza)
{
    WarunkiStartu w;
    w.szerokoscEkranu = 1024;
    w.wysokoscEkranu = 768;
    w.dpi = 96;
    w.wersjaPrzegladarki = QStringLiteral("108.0.5359.220");
    // The folder names are appended without a separator, so the base must end in "/": "/t/" gives
    // "/t/dane", while "/t" would give "/tdane".
    w.katalogi = { baza + QStringLiteral("dokumenty"), baza + QStringLiteral("dane"),
        baza + QStringLiteral("program"), baza + QStringLiteral("tmp") };
    return w;
}

QString KluczZHasla(const QString& haslo)
{
    QString klucz;
    // SHA-1 gives 20 bytes; the two zero bytes make 22 before the Base64 step.
    BajtyNaBase64(
        QCryptographicHash::hash(NaCp1250(haslo), QCryptographicHash::Sha1) + QByteArray(2, '\0'), klucz);
    return klucz;
}

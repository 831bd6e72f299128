#include "controls/liczbykomorek.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/liczby.h"

bool CzytajLiczbe(const QString& tekst, int& wartosc)
{
    // A failed reading gives the default, so two different defaults come
    // back only when the text is no number.
    const int a = TekstNaLiczbe(tekst, 0);
    if (a != 0 || TekstNaLiczbe(tekst, 1) != 1) {
        wartosc = a;
        return true;
    }
    return false;
}

QList<QString> PolaKomorki(const QString& tekst)
{
    QList<QString> pola = tekst.split(QLatin1Char('|'));
    pola.removeLast(); // what follows the last "|" (or the whole text)
    return pola;
}

QString PoleKomorki(const QString& tekst, int i)
{
    const QList<QString> czesci = tekst.split(QLatin1Char('|'));
    return i >= 0 && i < czesci.size() ? czesci.at(i) : QString();
}

QList<int> LiczbyKomorki(const QString& tekst)
{
    QList<int> liczby;
    for (const QString& pole : PolaKomorki(tekst))
        liczby << TekstNaLiczbe(pole, 0);
    return liczby;
}

QString FormatujLiczbe(double x)
{
    const long long setne = ZaokraglijDoParzystej<long long>(x * 100);
    if (setne % 10 != 0)
        return FormatStaly(setne / 100.0, 2);
    if (setne % 100 != 0)
        return FormatStaly(setne / 100.0, 1);
    return QString::number(ZaokraglijDoParzystej<long long>(x));
}

#include "controls/liczbykomorek.h"

#include "core/srodowisko.h"

#include <QLocale>
#include <cmath>

int Zaokraglij(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

bool CzytajLiczbe(const QString& tekst, int& wartosc)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i).isSpace())
        ++i;
    const QStringView liczba = QStringView(tekst).sliced(i);
    if (liczba.isEmpty() || liczba.back().isSpace())
        return false;
    bool ok = false;
    const int w = liczba.toInt(&ok);
    if (ok)
        wartosc = w;
    return ok;
}

int LiczbaKomorki(const QString& tekst, int domyslna)
{
    int wartosc = domyslna;
    return CzytajLiczbe(tekst, wartosc) ? wartosc : domyslna;
}

double RzeczywistaKomorki(const QString& tekst, double domyslna)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return domyslna;
    QString kropkowy = t;
    if (Program().SeparatorDziesietny == QLatin1Char(','))
        kropkowy.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    const double wartosc = c.toDouble(kropkowy, &ok);
    return ok ? wartosc : domyslna;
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
        liczby << LiczbaKomorki(pole, 0);
    return liczby;
}

QString FormatStaly(double x, int miejsca)
{
    const double skala = std::pow(10.0, miejsca);
    const long long jednostki = static_cast<long long>(std::nearbyint(x * skala));
    const long long bez = jednostki < 0 ? -jednostki : jednostki;
    const long long dzielnik = static_cast<long long>(skala);
    QString wynik = QString::number(bez / dzielnik);
    if (miejsca > 0)
        wynik += Program().SeparatorDziesietny
                 + QStringLiteral("%1").arg(bez % dzielnik, miejsca, 10, QLatin1Char('0'));
    return jednostki < 0 ? QLatin1Char('-') + wynik : wynik;
}

QString FormatujLiczbe(double x)
{
    const long long setne = static_cast<long long>(std::nearbyint(x * 100));
    if (setne % 10 != 0)
        return FormatStaly(setne / 100.0, 2);
    if (setne % 100 != 0)
        return FormatStaly(setne / 100.0, 1);
    return QString::number(static_cast<long long>(std::nearbyint(x)));
}

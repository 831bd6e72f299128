#include "core/wspolne/teksty.h"

#include "core/wspolne/sortowanie.h"

QString ZnakiHtml(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar z : tekst) {
        if (z == QLatin1Char('&'))
            wynik += QLatin1String("&amp;");
        else if (z == QLatin1Char('<'))
            wynik += QLatin1String("&lt;");
        else if (z == QLatin1Char('>'))
            wynik += QLatin1String("&gt;");
        else
            wynik += z;
    }
    return wynik;
}

QString ZamienNaBr(const QString& tekst)
{
    QString wynik = tekst;
    wynik.replace(QLatin1String("\r\n"), QLatin1String("<BR/>"));
    wynik.replace(QLatin1Char('\r'), QLatin1String("<br/>"));
    wynik.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return wynik;
}

QString ZamienBrNaCrLf(const QString& tekst)
{
    QString wynik = tekst;
    wynik.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    for (const char* znacznik : { "<br/>", "<br>", "<BR>", "<BR/>" })
        wynik.replace(QLatin1String(znacznik), QLatin1String("\r\n"));
    return wynik;
}

QString ZamienLfNaCrLf(const QString& tekst)
{
    QString wynik = tekst;
    wynik.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return wynik;
}

QString UsunAkapity(const QString& tekst)
{
    QString wynik = tekst;
    for (const char* znacznik : { "<p>", "</p>", "<P>", "</P>" })
        wynik.remove(QLatin1String(znacznik));
    return wynik;
}

QString UsunPrefiks(const QString& tekst) { return tekst.size() <= 2 ? QString() : tekst.mid(2); }

QStringList PodzielWgUkosnika(const QString& tekst) { return tekst.split(QLatin1Char('/')); }

int DopasujTekstCombo(QString& tekst, const QStringList& pozycje)
{
    const QString szukany = tekst.toUpper();
    for (const QString& pozycja : pozycje) {
        if (pozycja.toUpper() == szukany) {
            tekst = pozycja;
            return 1;
        }
    }
    return 0;
}

void SortujDwieListy(QStringList& klucze, QStringList& wartosci)
{
    SortujSzybko(
        0, int(klucze.size()) - 1, [&](int i, int j) { return PorownajTeksty(klucze.at(i), klucze.at(j)); },
        [&](int i, int j) {
            klucze.swapItemsAt(i, j);
            wartosci.swapItemsAt(i, j);
        });
}

QString NazwaPlikuZTekstu(const QString& tekst)
{
    QString nazwa = tekst.trimmed();
    for (QChar& znak : nazwa)
        if (znak == QLatin1Char('/') || znak == QLatin1Char('\\') || znak.category() == QChar::Other_Control)
            znak = QLatin1Char('_');
    for (QChar& znak : nazwa) {
        if (znak != QLatin1Char('.'))
            break;
        znak = QLatin1Char('_');
    }
    return nazwa;
}

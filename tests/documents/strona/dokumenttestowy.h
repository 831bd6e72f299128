#pragma once
// A small certificate for the tests of its page: two layouts (the second
// with everything moved 1 mm right), two pages, and one person per name
// given. Page 1 holds a fixed text, a frame, the picture "godlo.png" and one
// named out of "Galeria", and the data fields, by their position in
// VARIABLE:
//   0 type 10 names, 1 type 60 duplicate mark, 2 type 11 ending y/a,
//   3 type 16 ending -/a, 4 type 20 common, 5 type 90 paragraph (line
//   height 5 mm, 20 mm high), 6 type 18 promotion -/nie, 7 type 19 ę/i,
//   8 type 92 single line, 9 type 13 year.
// Page 2 holds 0 type 10 and 1 type 16 and 2 type 13.
// Each person's value of the names is the name, the endings "y" and "-",
// the year "2017", the common "2025/2026", the rest empty but the
// promotion "-" and "ę".

#include "../budowaswiadectwa.h"

#include "documents/szablony/szablon.h"

#include <QString>
#include <QStringList>

namespace dokumenttestowy {

inline XmlWezel Osoba(const XmlDokument& d, int osoba) { return Wezly(d).Osoby.Dziecko(osoba); }
inline XmlWezel Wartosc(const XmlDokument& d, int osoba, int strona, int pole)
{
    return Osoba(d, osoba).Dziecko(strona).Dziecko(pole);
}
inline int LiczbaPol(const XmlDokument& d, int strona)
{
    return PolaDanych(Wezly(d).Strony.Dziecko(strona)).LiczbaDzieci();
}
// The LAYF of a data field in the first layout.
inline XmlWezel UkladPolaDanych(const XmlDokument& d, int strona, int pole)
{
    return UkladElementu(PolaDanych(Wezly(d).Strony.Dziecko(strona)).Dziecko(pole), 0);
}

inline QString Pole(const QString& typ, const QString& t, const QString& h = QStringLiteral("6"),
    const QString& lh = {}, const QString& tresc = QStringLiteral("Pole"))
{
    const auto uklad = [&](const QString& l) {
        return BudowaSwiadectwa::LayfXml(
            { .l = l, .t = t, .w = u"80"_s, .h = h, .lh = lh, .f = u"DejaVu Sans"_s, .s = u"10"_s });
    };
    return BudowaSwiadectwa::PoleXml(typ, tresc, uklad(u"10"_s) + uklad(u"11"_s));
}

inline QString Grafika(const QString& typ, const QString& tresc)
{
    const auto uklad
        = [](const QString& l) { return BudowaSwiadectwa::LaygXml(u"1"_s, l, u"12.50"_s, u"20"_s, u"20"_s); };
    return BudowaSwiadectwa::GrafikaXml(QString(), typ, tresc, uklad(u"100"_s) + uklad(u"101"_s));
}

// `szablon` is a fixed text of page 1, as XML attribute text.
inline QString Dokument(const QStringList& osoby, const QString& szablon = QStringLiteral("Świadectwo"))
{
    QString ludzie;
    for (int i = 0; i < osoby.size(); ++i)
        ludzie += BudowaSwiadectwa::OsobaXml(osoby[i], QString::number(i + 1), u"M"_s,
            { { osoby[i], {}, u"y"_s, u"-"_s, u"2025/2026"_s, {}, u"-"_s, u"ę"_s, {}, u"2017"_s },
                { osoby[i], u"-"_s, u"2017"_s } });
    const QString strona1
        = BudowaSwiadectwa::StronaXml(1, QString(), Pole(u"0"_s, u"10"_s, u"8"_s, {}, szablon),
            Grafika(u"1"_s, u"2"_s) + Grafika(u"0"_s, u"godlo.png"_s) + Grafika(u"0"_s, u"../poza.png"_s),
            Pole(u"10"_s, u"20"_s) + Pole(u"60"_s, u"30"_s) + Pole(u"11"_s, u"40"_s) + Pole(u"16"_s, u"50"_s)
                + Pole(u"20"_s, u"60"_s) + Pole(u"90"_s, u"70"_s, u"20"_s, u"5"_s) + Pole(u"18"_s, u"100"_s)
                + Pole(u"19"_s, u"110"_s) + Pole(u"92"_s, u"120"_s) + Pole(u"13"_s, u"130"_s));
    const QString strona2 = BudowaSwiadectwa::StronaXml(2, u"Strona druga"_s, QString(), QString(),
        Pole(u"10"_s, u"20"_s) + Pole(u"16"_s, u"30"_s) + Pole(u"13"_s, u"40"_s));
    return BudowaSwiadectwa::DokumentXml(u"T"_s, 2, QString(),
        u"<LAYL id=\"1\">Pełny</LAYL><LAYL id=\"2\">Przesunięty</LAYL>"_s, strona1 + strona2,
        u"<CLASSES/><PEOPLE>"_s + ludzie + u"</PEOPLE><NOTES/>"_s);
}

} // namespace dokumenttestowy

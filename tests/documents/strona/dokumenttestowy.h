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

inline QString Layf(double l, const QString& t, const QString& h, const QString& lh = {})
{
    return QStringLiteral("<LAYF vis=\"1\" l=\"%1\" t=\"%2\" w=\"80\" h=\"%3\" i=\"\" lh=\"%4\" al=\"left\" "
                          "f=\"DejaVu Sans\" s=\"10\" at=\"\"/>")
        .arg(l)
        .arg(t, h, lh);
}

inline QString Pole(const QString& typ, const QString& t, const QString& h = QStringLiteral("6"),
    const QString& lh = {}, const QString& tresc = QStringLiteral("Pole"))
{
    return QStringLiteral("<FIELD id=\"\" type=\"%1\" to=\"0\" content=\"%2\">%3%4</FIELD>")
        .arg(typ, tresc, Layf(10, t, h, lh), Layf(11, t, h, lh));
}

inline QString Grafika(const QString& typ, const QString& tresc)
{
    const QString layg = QStringLiteral("<LAYG vis=\"1\" l=\"%1\" t=\"12.50\" w=\"20\" h=\"20\"/>");
    return QStringLiteral("<GRAPH id=\"\" type=\"%1\" content=\"%2\">%3%4</GRAPH>")
        .arg(typ, tresc, layg.arg(100), layg.arg(101));
}

inline QString Wartosci(const QStringList& w)
{
    QString xml;
    for (const QString& v : w)
        xml += v.isEmpty() ? QStringLiteral("<FIELDV/>") : QStringLiteral("<FIELDV>%1</FIELDV>").arg(v);
    return xml;
}

// `szablon` is a fixed text of page 1, as XML attribute text.
inline QString Dokument(const QStringList& osoby, const QString& szablon = QStringLiteral("Świadectwo"))
{
    QString ludzie;
    for (int i = 0; i < osoby.size(); ++i)
        ludzie += QStringLiteral("<PERSON id=\"1\" desc=\"%1\" nr=\"%2\" sex=\"M\" prom=\"tak\">"
                                 "<PG number=\"1\">%3</PG><PG number=\"2\">%4</PG></PERSON>")
                      .arg(osoby[i])
                      .arg(i + 1)
                      .arg(Wartosci({ osoby[i], {}, QStringLiteral("y"), QStringLiteral("-"),
                               QStringLiteral("2025/2026"), {}, QStringLiteral("-"), QStringLiteral("ę"), {},
                               QStringLiteral("2017") }),
                          Wartosci({ osoby[i], QStringLiteral("-"), QStringLiteral("2017") }));
    return QStringLiteral(
        "<XML><DOCUMENT type=\"T\" numpages=\"2\" width=\"210\" height=\"297\">"
        "<LAYOUTLIST><LAYL id=\"1\">Pełny</LAYL><LAYL id=\"2\">Przesunięty</LAYL></LAYOUTLIST><PAGES>"
        "<PAGE number=\"1\"><PERMANENT>%1</PERMANENT><GRAPHICS>%2</GRAPHICS><VARIABLE>%3</VARIABLE></PAGE>"
        "<PAGE number=\"2\" pgname=\"Strona druga\"><PERMANENT/><GRAPHICS/><VARIABLE>%4</VARIABLE></PAGE>"
        "</PAGES></DOCUMENT><CLASSES/><PEOPLE>%5</PEOPLE><NOTES/></XML>")
        .arg(Pole(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("8"), {}, szablon),
            Grafika(QStringLiteral("1"), QStringLiteral("2"))
                + Grafika(QStringLiteral("0"), QStringLiteral("godlo.png"))
                + Grafika(QStringLiteral("0"), QStringLiteral("../poza.png")),
            Pole(QStringLiteral("10"), QStringLiteral("20"))
                + Pole(QStringLiteral("60"), QStringLiteral("30"))
                + Pole(QStringLiteral("11"), QStringLiteral("40"))
                + Pole(QStringLiteral("16"), QStringLiteral("50"))
                + Pole(QStringLiteral("20"), QStringLiteral("60"))
                + Pole(QStringLiteral("90"), QStringLiteral("70"), QStringLiteral("20"), QStringLiteral("5"))
                + Pole(QStringLiteral("18"), QStringLiteral("100"))
                + Pole(QStringLiteral("19"), QStringLiteral("110"))
                + Pole(QStringLiteral("92"), QStringLiteral("120"))
                + Pole(QStringLiteral("13"), QStringLiteral("130")),
            Pole(QStringLiteral("10"), QStringLiteral("20"))
                + Pole(QStringLiteral("16"), QStringLiteral("30"))
                + Pole(QStringLiteral("13"), QStringLiteral("40")),
            ludzie);
}

} // namespace dokumenttestowy

#pragma once
// A small certificate template of our own: one complete layout ("Pełny")
// and one printing-house layout standing for it (id 11), two pages, a
// picture and a frame on the first, and a data field of every type the
// program fills or treats apart. Every FIELD and GRAPH has its two layout
// children; the printing-house ones are hidden.
//
//   page 1 "Strona tytułowa": 10 11 16 12 13 14 15 73 17 70 2 20 5 18 19
//   page 2 (no pgname):       10 90 91 92 93 94 101 60 61 6 3 31 -31 8
//
// Type 90 is a paragraph field (it has a line height).

#include "core/pliki/kompresja.h"
#include "core/pliki/kontenery.h"
#include "core/pliki/zapis.h"
#include "core/xml/xml.h"

#include <QList>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace SwiadectwoTestowe {

inline const QList<int> TypyStrony1 { 10, 11, 16, 12, 13, 14, 15, 73, 17, 70, 2, 20, 5, 18, 19 };
inline const QList<int> TypyStrony2 { 10, 90, 91, 92, 93, 94, 101, 60, 61, 6, 3, 31, -31, 8 };

inline QString Layf(bool widoczny, const QString& lh = {})
{
    if (!widoczny)
        return u"<LAYF vis=\"0\" l=\"\" t=\"\" w=\"\" h=\"\" i=\"\" lh=\"\" al=\"\" f=\"\" s=\"\" at=\"\"/>"_s;
    return u"<LAYF vis=\"1\" l=\"20\" t=\"40.50\" w=\"120\" h=\"6\" i=\"0\" lh=\"%1\" al=\"left\" "
           u"f=\"Arial\" s=\"11|1\" at=\"B\"/>"_s.arg(lh);
}

inline QString Pole(int typ, const QString& tresc)
{
    return u"<FIELD id=\"\" type=\"%1\" to=\"0\" content=\"%2\">"_s.arg(typ).arg(tresc)
        + Layf(true, typ == 90 ? u"4.50"_s : QString()) + Layf(false) + u"</FIELD>"_s;
}

inline QString Strona(int numer, const QString& pgname, const QList<int>& typy, const QString& grafiki)
{
    QString pola;
    for (int typ : typy)
        pola += Pole(typ, u"Pole %1"_s.arg(typ));
    return u"<PAGE number=\"%1\"%2><PERMANENT>"_s.arg(numer).arg(
               pgname.isEmpty() ? QString() : u" pgname=\"%1\""_s.arg(pgname))
        + Pole(0, u"ŚWIADECTWO &lt;b&gt;szkolne&lt;/b&gt;"_s) + u"</PERMANENT><GRAPHICS>"_s + grafiki
        + u"</GRAPHICS><VARIABLE>"_s + pola + u"</VARIABLE></PAGE>"_s;
}

inline QString Grafiki()
{
    const QString ukryta = u"<LAYG vis=\"0\" l=\"\" t=\"\" w=\"\" h=\"\"/>"_s;
    return u"<GRAPH id=\"g\" type=\"0\" content=\"godlo.png\"><LAYG vis=\"1\" l=\"95\" t=\"10\" w=\"20\" "
           u"h=\"24\"/>"_s
        + ukryta
        + u"</GRAPH><GRAPH id=\"r\" type=\"2\" content=\"1\"><LAYG vis=\"1\" l=\"10\" t=\"10\" "
          u"w=\"190\" h=\"277\"/>"_s
        + ukryta + u"</GRAPH>"_s;
}

// The template's XML; `dodatkowe` fields go to the end of page 1 and
// `strony` more pages without fields are added after page 2.
inline QString Tekst(const QList<int>& dodatkowe = {}, int dalszeStrony = 0,
    const QString& uklady = u"<LAYL id=\"1\">Pełny</LAYL><LAYL id=\"11\">Drukarnia Test</LAYL>"_s)
{
    QString strony = Strona(1, u"Strona tytułowa"_s, TypyStrony1 + dodatkowe, Grafiki())
        + Strona(2, QString(), TypyStrony2, QString());
    for (int i = 0; i < dalszeStrony; ++i)
        strony += Strona(3 + i, QString(), {}, QString());
    return u"<XML><DOCUMENT type=\"MEN-I/1/2\" numpages=\"2\" width=\"210\" height=\"297\">"
           u"<LAYOUTLIST>"_s
        + uklady + u"</LAYOUTLIST><PAGES>"_s + strony
        + u"</PAGES></DOCUMENT><CLASSES><CLASS id=\"1\" type=\"x\">klasa</CLASS></CLASSES></XML>"_s;
}

// The XML text as it stands in a template container at the path, as
// another program may have written it.
inline bool Zapisz(const QString& xml, const QString& sciezka)
{
    QByteArray strumien;
    return Kompresuj(xml.toUtf8(), strumien) && ZapiszAtomowo(sciezka, NaglowekSzablonu + strumien);
}

} // namespace SwiadectwoTestowe

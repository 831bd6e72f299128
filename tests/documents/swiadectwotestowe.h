#pragma once
// The certificate template of the tests of templates and reports, made of
// the parts in budowaswiadectwa.h: one complete layout ("Pełny") and one
// printing-house layout standing for it (id 11), two pages, a picture and a
// frame on the first, and a data field of every type the program fills or
// treats apart. Every FIELD and GRAPH has its two layout children; the
// printing-house ones are hidden.
//
//   page 1 "Strona tytułowa": 10 11 16 12 13 14 15 73 17 70 2 20 5 18 19
//   page 2 (no pgname):       10 90 91 92 93 94 101 60 61 6 3 31 -31 8
//
// Type 90 is a paragraph field (it has a line height).

#include "budowaswiadectwa.h"

#include "core/pliki/kompresja.h"
#include "core/pliki/kontenery.h"
#include "core/pliki/zapis.h"
#include "core/xml/xml.h"

#include <QList>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace SwiadectwoTestowe {

using namespace BudowaSwiadectwa;

inline const QList<int> TypyStrony1 { 10, 11, 16, 12, 13, 14, 15, 73, 17, 70, 2, 20, 5, 18, 19 };
inline const QList<int> TypyStrony2 { 10, 90, 91, 92, 93, 94, 101, 60, 61, 6, 3, 31, -31, 8 };

inline QString Layf(bool widoczny, const QString& lh = {})
{
    if (!widoczny)
        return LayfXml({ .vis = u"0"_s, .al = QString() });
    return LayfXml({ .l = u"20"_s,
        .t = u"40.50"_s,
        .w = u"120"_s,
        .h = u"6"_s,
        .i = u"0"_s,
        .lh = lh,
        .f = u"Arial"_s,
        .s = u"11|1"_s,
        .at = u"B"_s });
}

inline QString Pole(int typ, const QString& tresc)
{
    return PoleXml(QString::number(typ), tresc, Layf(true, typ == 90 ? u"4.50"_s : QString()) + Layf(false));
}

inline QString Strona(int numer, const QString& pgname, const QList<int>& typy, const QString& grafiki)
{
    QString pola;
    for (int typ : typy)
        pola += Pole(typ, u"Pole %1"_s.arg(typ));
    return StronaXml(numer, pgname, Pole(0, u"ŚWIADECTWO &lt;b&gt;szkolne&lt;/b&gt;"_s), grafiki, pola);
}

inline QString Grafiki()
{
    const QString ukryta = LaygXml(u"0"_s, {}, {}, {}, {});
    return GrafikaXml(
               u"g"_s, u"0"_s, u"godlo.png"_s, LaygXml(u"1"_s, u"95"_s, u"10"_s, u"20"_s, u"24"_s) + ukryta)
        + GrafikaXml(u"r"_s, u"2"_s, u"1"_s, LaygXml(u"1"_s, u"10"_s, u"10"_s, u"190"_s, u"277"_s) + ukryta);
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
    return DokumentXml(u"MEN-I/1/2"_s, 2, QString(), uklady, strony,
        u"<CLASSES><CLASS id=\"1\" type=\"x\">klasa</CLASS></CLASSES>"_s);
}

// The XML text as it stands in a template container at the path, as
// another program may have written it.
inline bool Zapisz(const QString& xml, const QString& sciezka)
{
    QByteArray strumien;
    return Kompresuj(xml.toUtf8(), strumien) && ZapiszAtomowo(sciezka, NaglowekSzablonu + strumien);
}

} // namespace SwiadectwoTestowe

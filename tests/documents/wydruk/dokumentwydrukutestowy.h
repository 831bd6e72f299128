#pragma once
// A small filled certificate for the printouts: a complete layout and a
// printing-house layout standing for it (id 11), pages "Strona 1", "Strona
// 2", ... each with its page caption as a fixed text at 20 mm, a frame on
// page 1, and on every page the pupil's name (type 10) at 60 mm and a
// paragraph of results (type 91, 20 mm high, lines of 5 mm) at 100 mm. The
// printing-house layout hides the name. One PERSON per pupil in layout 1.

#include "core/xml/xml.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace DokumentWydrukuTestowy {

inline QString Layf(const QString& vis, const QString& t, const QString& h = u"8"_s, const QString& lh = {})
{
    return u"<LAYF vis=\"%1\" l=\"20\" t=\"%2\" w=\"150\" h=\"%3\" i=\"\" lh=\"%4\" al=\"left\" f=\"Arial\" "
           u"s=\"12\" at=\"\"/>"_s.arg(vis, t, h, lh);
}

inline QString Strona(int numer, bool ramka)
{
    const QString layg = u"<LAYG vis=\"1\" l=\"10\" t=\"10\" w=\"190\" h=\"277\"/>"_s;
    return u"<PAGE number=\"%1\"><PERMANENT><FIELD id=\"\" type=\"0\" to=\"0\" content=\"Strona %1\">"_s.arg(
               numer)
        + Layf(u"1"_s, u"20"_s) + Layf(u"1"_s, u"20"_s) + u"</FIELD></PERMANENT><GRAPHICS>"_s
        + (ramka ? u"<GRAPH id=\"r\" type=\"2\" content=\"1\">"_s + layg + layg + u"</GRAPH>"_s : QString())
        + u"</GRAPHICS><VARIABLE><FIELD id=\"\" type=\"10\" to=\"0\" content=\"\">"_s + Layf(u"1"_s, u"60"_s)
        + Layf(u"0"_s, u"60"_s) + u"</FIELD><FIELD id=\"\" type=\"91\" to=\"0\" content=\"\">"_s
        + Layf(u"1"_s, u"100"_s, u"20"_s, u"5"_s) + Layf(u"1"_s, u"100"_s, u"20"_s, u"5"_s)
        + u"</FIELD></VARIABLE></PAGE>"_s;
}

// The name and results of each pupil stand on each page.
inline QString Tekst(const QStringList& uczniowie, int stron)
{
    QString strony;
    for (int numer = 1; numer <= stron; ++numer)
        strony += Strona(numer, numer == 1);
    QString osoby;
    for (const QString& uczen : uczniowie) {
        osoby += u"<PERSON id=\"1\" desc=\"%1\" nr=\"\" sex=\"\" prom=\"tak\">"_s.arg(uczen);
        for (int numer = 1; numer <= stron; ++numer)
            osoby += u"<PG number=\"%1\"><FIELDV>%2</FIELDV><FIELDV>&lt;p&gt;Wyniki %2 na stronie "
                     u"%1&lt;/p&gt;</FIELDV></PG>"_s.arg(QString::number(numer), uczen);
        osoby += u"</PERSON>"_s;
    }
    return u"<XML><DOCUMENT type=\"MEN-I/1/2\" numpages=\"%1\" width=\"210\" height=\"297\"><LAYOUTLIST>"
           u"<LAYL id=\"1\">Pełny</LAYL><LAYL id=\"11\">Drukarnia</LAYL></LAYOUTLIST><PAGES>"_s.arg(stron)
        + strony + u"</PAGES></DOCUMENT><CLASSES/><PEOPLE>"_s + osoby + u"</PEOPLE><NOTES/></XML>"_s;
}

inline bool Wczytaj(XmlDokument& dokument, const QStringList& uczniowie, int stron)
{
    return dokument.WczytajTekst(Tekst(uczniowie, stron));
}

} // namespace DokumentWydrukuTestowy

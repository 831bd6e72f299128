#pragma once
// The one builder of the tests' certificates: the parts every certificate
// is made of (an element's layouts, fields, pictures, pages, persons with
// their values, the document), as the template grammar has them. A test's
// certificate (the template of the templates' tests, the filled documents
// of the page and of the printouts, the tiny templates of the list) says
// only what it holds.

#include <QList>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace BudowaSwiadectwa {

// An element's place in one layout (a LAYF), its attributes in the order
// the program writes them.
struct Uklad {
    QString vis = u"1"_s;
    QString l {}, t {}, w {}, h {}, i {}, lh {};
    QString al = u"left"_s;
    QString f {}, s {}, at {};
};

inline QString LayfXml(const Uklad& u)
{
    return u"<LAYF vis=\"%1\" l=\"%2\" t=\"%3\" w=\"%4\" h=\"%5\" i=\"%6\" lh=\"%7\" al=\"%8\" f=\"%9\" "_s
               .arg(u.vis, u.l, u.t, u.w, u.h, u.i, u.lh, u.al, u.f)
        + u"s=\"%1\" at=\"%2\"/>"_s.arg(u.s, u.at);
}

inline QString LaygXml(
    const QString& vis, const QString& l, const QString& t, const QString& w, const QString& h)
{
    return u"<LAYG vis=\"%1\" l=\"%2\" t=\"%3\" w=\"%4\" h=\"%5\"/>"_s.arg(vis, l, t, w, h);
}

// A FIELD with its layouts' LAYF, in the order of LAYOUTLIST.
inline QString PoleXml(const QString& typ, const QString& tresc, const QString& uklady)
{
    return u"<FIELD id=\"\" type=\"%1\" to=\"0\" content=\"%2\">"_s.arg(typ, tresc) + uklady + u"</FIELD>"_s;
}

inline QString GrafikaXml(const QString& id, const QString& typ, const QString& tresc, const QString& uklady)
{
    return u"<GRAPH id=\"%1\" type=\"%2\" content=\"%3\">"_s.arg(id, typ, tresc) + uklady + u"</GRAPH>"_s;
}

// A PAGE; no pgname attribute for an empty one.
inline QString StronaXml(
    int numer, const QString& pgname, const QString& stale, const QString& grafiki, const QString& pola)
{
    return u"<PAGE number=\"%1\"%2><PERMANENT>"_s.arg(numer).arg(
               pgname.isEmpty() ? QString() : u" pgname=\"%1\""_s.arg(pgname))
        + stale + u"</PERMANENT><GRAPHICS>"_s + grafiki + u"</GRAPHICS><VARIABLE>"_s + pola
        + u"</VARIABLE></PAGE>"_s;
}

// The FIELDV of a page's data fields, in order, as XML text.
inline QString Wartosci(const QStringList& wartosci)
{
    QString xml;
    for (const QString& w : wartosci)
        xml += w.isEmpty() ? u"<FIELDV/>"_s : u"<FIELDV>%1</FIELDV>"_s.arg(w);
    return xml;
}

// A PERSON of layout 1, promoted, with the values of each page in turn.
inline QString OsobaXml(
    const QString& opis, const QString& nr, const QString& plec, const QList<QStringList>& stronami)
{
    QString strony;
    for (int i = 0; i < stronami.size(); ++i)
        strony += u"<PG number=\"%1\">"_s.arg(i + 1) + Wartosci(stronami.at(i)) + u"</PG>"_s;
    return u"<PERSON id=\"1\" desc=\"%1\" nr=\"%2\" sex=\"%3\" prom=\"tak\">"_s.arg(opis, nr, plec) + strony
        + u"</PERSON>"_s;
}

// The whole XML: the DOCUMENT of the type, its pages of 210 x 297 mm and
// any further attributes (as XML text), then what follows it (CLASSES,
// PEOPLE, NOTES).
inline QString DokumentXml(const QString& typ, int stron, const QString& atrybuty, const QString& uklady,
    const QString& strony, const QString& dalej)
{
    return u"<XML><DOCUMENT type=\"%1\" numpages=\"%2\" width=\"210\" height=\"297\"%3><LAYOUTLIST>"_s
               .arg(typ)
               .arg(stron)
               .arg(atrybuty)
        + uklady + u"</LAYOUTLIST><PAGES>"_s + strony + u"</PAGES></DOCUMENT>"_s + dalej + u"</XML>"_s;
}

} // namespace BudowaSwiadectwa

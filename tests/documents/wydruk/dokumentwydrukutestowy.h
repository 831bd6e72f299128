#pragma once
// A small filled certificate for the printouts: a complete layout and a
// printing-house layout standing for it (id 11), pages "Strona 1", "Strona
// 2", ... each with its page caption as a fixed text at 20 mm, a frame on
// page 1, and on every page the pupil's name (type 10) at 60 mm and a
// paragraph of results (type 91, 20 mm high, lines of 5 mm) at 100 mm. The
// printing-house layout hides the name. One PERSON per pupil in layout 1.

#include "../budowaswiadectwa.h"

#include "core/xml/xml.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace DokumentWydrukuTestowy {

inline QString Layf(const QString& vis, const QString& t, const QString& h = u"8"_s, const QString& lh = {})
{
    return BudowaSwiadectwa::LayfXml(
        { .vis = vis, .l = u"20"_s, .t = t, .w = u"150"_s, .h = h, .lh = lh, .f = u"Arial"_s, .s = u"12"_s });
}

inline QString Strona(int numer, bool ramka)
{
    const QString layg = BudowaSwiadectwa::LaygXml(u"1"_s, u"10"_s, u"10"_s, u"190"_s, u"277"_s);
    const QString podpis = Layf(u"1"_s, u"20"_s);
    return BudowaSwiadectwa::StronaXml(numer, QString(),
        BudowaSwiadectwa::PoleXml(u"0"_s, u"Strona %1"_s.arg(numer), podpis + podpis),
        ramka ? BudowaSwiadectwa::GrafikaXml(u"r"_s, u"2"_s, u"1"_s, layg + layg) : QString(),
        BudowaSwiadectwa::PoleXml(u"10"_s, QString(), Layf(u"1"_s, u"60"_s) + Layf(u"0"_s, u"60"_s))
            + BudowaSwiadectwa::PoleXml(u"91"_s, QString(),
                Layf(u"1"_s, u"100"_s, u"20"_s, u"5"_s) + Layf(u"1"_s, u"100"_s, u"20"_s, u"5"_s)));
}

// The name and results of each pupil stand on each page.
inline QString Tekst(const QStringList& uczniowie, int stron)
{
    QString strony;
    for (int numer = 1; numer <= stron; ++numer)
        strony += Strona(numer, numer == 1);
    QString osoby;
    for (const QString& uczen : uczniowie) {
        QList<QStringList> wartosci;
        for (int numer = 1; numer <= stron; ++numer)
            wartosci << QStringList { uczen,
                u"&lt;p&gt;Wyniki %1 na stronie %2&lt;/p&gt;"_s.arg(uczen).arg(numer) };
        osoby += BudowaSwiadectwa::OsobaXml(uczen, QString(), QString(), wartosci);
    }
    return BudowaSwiadectwa::DokumentXml(u"MEN-I/1/2"_s, stron, QString(),
        u"<LAYL id=\"1\">Pełny</LAYL><LAYL id=\"11\">Drukarnia</LAYL>"_s, strony,
        u"<CLASSES/><PEOPLE>"_s + osoby + u"</PEOPLE><NOTES/>"_s);
}

inline bool Wczytaj(XmlDokument& dokument, const QStringList& uczniowie, int stron)
{
    return dokument.WczytajTekst(Tekst(uczniowie, stron));
}

} // namespace DokumentWydrukuTestowy

#pragma once
// What the tests of the pupils' data exchange share: a group of the test
// schema with empty global dictionaries of its own, the wait window's
// progress recorded, an import into the group stamped with a fixed day and
// user, and files written into the test's own folder.

#include "../group/grupatestowa.h"
#include "plikitestowe.h"

#include "core/slowniki/slowniki.h"
#include "core/wspolne/czekaj.h"
#include "exchange/importosob.h"

#include <QList>
#include <QTemporaryDir>
#include <memory>

inline const QDate DzienImportu(2026, 12, 1);
inline const QString UzytkownikImportu = QStringLiteral("Ewa Importująca");

struct WymianaTestowa {
    QTemporaryDir katalog;
    std::unique_ptr<GrupaTestowa> grupa;
    QList<int> postep;
    QStringList pytaniaMiejsca; // the captions the birthplace dialog was shown with
    std::optional<PoprawioneMiejsce> odpowiedzMiejsca; // its answer; nothing cancels
    int plikow = 0;

    // A fresh group of the given pupils and empty dictionaries.
    void Przygotuj(const QStringList& nazwiska = {})
    {
        WczytajSlowniki(katalog.path() + QStringLiteral("/slowniki") + QString::number(++plikow) + u'/');
        grupa = std::make_unique<GrupaTestowa>(nazwiska);
        postep.clear();
        pytaniaMiejsca.clear();
        odpowiedzMiejsca.reset();
        UstawPostepCzekaj([this](int procent) { postep << procent; });
    }
    ~WymianaTestowa() { UstawPostepCzekaj(nullptr); }

    TStanGrupy& Stan() { return grupa->stan; }

    ImportOsob Import()
    {
        ImportOsob import { Stan(), nullptr, DzienImportu, UzytkownikImportu, {} };
        import.pytania.poprawMiejsce = [this](const QString& tytul, const QString&, const QString&) {
            pytaniaMiejsca << tytul;
        return odpowiedzMiejsca;
    };
    return import;
}

QString
Plik(const QString& nazwa, const QByteArray& bajty = {})
{
    const QString sciezka = katalog.filePath(nazwa);
    if (!bajty.isEmpty() && !ZapiszPlik(sciezka, bajty))
        return {};
    return sciezka;
}

// A pupil of the group given its names and birthplace by dictionary
// position (-1 none).
XmlWezel Osoba(int pozycja) const { return grupa->stan.WezelOSOBY.Dziecko(pozycja); }
QString Atrybut(int pozycja, const char* nazwa) const
{
    return Osoba(pozycja).Atrybut(QString::fromLatin1(nazwa));
}
}
;

inline int DodajImieTestowe(const QString& imie, const QString& plec = QStringLiteral("M"))
{
    const QString b;
    return ZnajdzLubDodajImie(imie, b, b, b, b, b, b, b, b, b, b, b, b, b, plec);
}

// A filled document of one page whose fields have the types, the values of
// each pupil in order.
inline XmlDokument DokumentPol(const QList<int>& typy, const QList<QStringList>& osoby)
{
    QString tekst = QStringLiteral("<XML><DOCUMENT><PAGES><PAGE number='1'><VARIABLE>");
    for (const int typ : typy)
        tekst += QStringLiteral("<FIELD type='%1'/>").arg(typ);
    tekst += QStringLiteral("</VARIABLE></PAGE></PAGES></DOCUMENT><CLASSES/><PEOPLE>");
    for (const QStringList& wartosci : osoby) {
        tekst += QStringLiteral("<PERSON><PG number='1'>");
        for (const QString& wartosc : wartosci)
            tekst += QStringLiteral("<FIELDV>") + wartosc + QStringLiteral("</FIELDV>");
        tekst += QStringLiteral("</PG></PERSON>");
    }
    XmlDokument dokument;
    dokument.WczytajTekst(tekst + QStringLiteral("</PEOPLE><NOTES/></XML>"));
    return dokument;
}

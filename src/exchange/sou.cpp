/*
 * Gives the typed handles their generic node access and loads, creates, validates and saves the
 * documents they work on. A handle or list holds no copy of the data: each call goes to the XML
 * tree, and lists look their elements up again by name, so changes made through one handle are
 * seen by the others. Validation reads the path into a document of its own, separate from the one
 * a caller loads to edit.
 */
#include "exchange/sou.h"

#include "core/pliki/zapis.h"
#include "core/wspolne/komunikaty.h"

#include "core/xml/schematxml.h"

#include <QFile>

// Handles ----------------------------------------------------------------------------------------

QString WezelSOU::Atrybut(const char* nazwa) const
{
    const QString n = QString::fromLatin1(nazwa);
    // A const method can't change its member, so the write goes through a copied handle, which
    // refers to the same element.
    XmlWezel wezel = w;
    if (!wezel.MaAtrybut(n))
        wezel.UstawAtrybut(n, QString());
    return wezel.Atrybut(n);
}

void WezelSOU::UstawAtrybut(const char* nazwa, const QString& wartosc) const
{
    XmlWezel(w).UstawAtrybut(QString::fromLatin1(nazwa), wartosc);
}

XmlWezel WezelSOU::Dziecko(const char* nazwa) const
{
    const QString n = QString::fromLatin1(nazwa);
    XmlWezel wezel = w;
    const XmlWezel jest = wezel.Dziecko(n);
    return jest ? jest : wezel.NoweDziecko(n);
}

bool WezelSOU::Zawiera(const char* nazwa) const { return !w.Dziecko(QString::fromLatin1(nazwa)).isNull(); }

int ListaWezlowSOU::Liczba() const { return int(rodzic.Dzieci(nazwa).size()); }

void ListaWezlowSOU::Wyczysc() const
{
    // The loop runs over a list collected beforehand, so removing nodes from the tree doesn't
    // disturb it.
    for (XmlWezel wezel : rodzic.Dzieci(nazwa))
        wezel.Usun();
}

void ListaWezlowSOU::Usun(int indeks) const
{
    if (XmlWezel wezel = WezelNr(indeks))
        wezel.Usun();
}

void ListaWezlowSOU::Usun(const XmlWezel& wezel) const
{
    // Both parent and name must match; a node of another parent, or a sibling of another name, is
    // left alone.
    if (wezel && wezel.Rodzic() == rodzic && wezel.Nazwa() == nazwa)
        XmlWezel(wezel).Usun();
}

XmlWezel ListaWezlowSOU::DodajWezel() const { return XmlWezel(rodzic).NoweDziecko(nazwa); }

// The index counts the parent's children of all names, unlike the one WezelNr takes. With
// ZRODLO_DANYCH, UCZEN, UCZEN, index 1 puts a new UCZEN before the first UCZEN, making it number 0
// of this list. A negative index appends.
XmlWezel ListaWezlowSOU::WstawWezel(int indeks) const
{
    XmlWezel r = rodzic;
    const XmlWezel nowy = r.NoweDziecko(nazwa);
    // The new element is the last child now, so the others keep their
    // positions below it.
    const XmlWezel przed = indeks >= 0 ? r.Dziecko(indeks) : XmlWezel();
    // An index equal to the old child count finds the new element itself, which already stands in
    // its place.
    if (przed && przed != nowy)
        r.WstawPrzed(nowy, przed);
    return nowy;
}

XmlWezel ListaWezlowSOU::WezelNr(int indeks) const
{
    const QList<XmlWezel> wezly = rodzic.Dzieci(nazwa);
    return indeks >= 0 && indeks < wezly.size() ? wezly.at(indeks) : XmlWezel();
}

// Documents --------------------------------------------------------------------------------------

bool DokumentSOU::Zapisz(const QString& sciezka) const
{
    return ZapiszAtomowo(sciezka, QByteArrayLiteral("<?xml version=\"1.0\"?>\n") + dokument.Korzen().Xml());
}

DokumentSOU WczytajDANE(const QString& sciezka)
{
    DokumentSOU wynik;
    wynik.dokument.WczytajPlik(sciezka);
    return wynik;
}

DokumentSOU NowyDANE()
{
    DokumentSOU wynik;
    wynik.dokument.UstawKorzen(wynik.dokument.UtworzElement(QStringLiteral("DANE")));
    return wynik;
}

// Validation -------------------------------------------------------------------------------------

namespace {

// Parsed at the first validation and kept for the run.
const XmlSchemat& SchematSOU()
{
    static const XmlSchemat schemat([] {
        QFile plik(QStringLiteral(":/xsd/opis_ucznia.xsd"));
        // If the resource can't be opened, the schema is built from empty bytes and stays so for
        // the run.
        return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    }());
    return schemat;
}

} // namespace

QString PrzyczynaNiezgodnosciSOU(const QString& sciezka)
{
    XmlDokument dokument;
    dokument.WczytajPlik(sciezka);
    return SchematSOU().Sprawdz(dokument);
}

bool WalidujSOU(const QString& sciezka)
{
    const QString przyczyna = PrzyczynaNiezgodnosciSOU(sciezka);
    if (przyczyna.isEmpty())
        return true;
    PokazBlad(QStringLiteral("Błąd walidacji \r\n=====================\r\nPrzyczyna: ") + przyczyna);
    return false;
}

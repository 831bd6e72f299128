/*
 * Checks the school data a user enters and gathers the schools recorded with the pupils of an
 * exchange file into a list to choose from. The checks go field by field, show a message at the
 * first failure and report which field it was, working directly on the caller's values. The
 * gathering runs from the file's root through SzkolyUczniow, which keeps one entry per pupil, to
 * ListaSzkol, which drops the gaps and repeats but remembers the pupil's position.
 */
#include "exchange/daneszkoly.h"

#include "core/wspolne/daty.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/sortowanie.h"
#include "core/wspolne/teksty.h"
#include "exchange/sou.h"

#include <algorithm>

const QStringList& TypySzkol()
{
    static const QStringList typy { QStringLiteral("przedszkole"), QStringLiteral("podstawowa"),
        QStringLiteral("gimnazjum"), QStringLiteral("ponadgimnazjalna"), QStringLiteral("policealna") };
    return typy;
}

const QStringList& UprawnieniaSzkol()
{
    static const QStringList uprawnienia { QStringLiteral("publiczna"),
        QStringLiteral("niepubliczna z upr. publicznej"),
        QStringLiteral("niepubliczna bez upr. publicznej") };
    return uprawnienia;
}

const QStringList& KategorieUczniow()
{
    static const QStringList kategorie { QStringLiteral("dzieci/młodzież"), QStringLiteral("dorośli") };
    return kategorie;
}

// A level outside 1 to 8 is pulled to the nearer end: "0" gives 1 and "12" gives 8.
int PoziomKlasy(const QString& poziom) { return std::clamp(TekstNaLiczbe(poziom, 1), 1, 8); }

QString EtykietaRokuSzkolnego(const QString& rok)
{
    const int liczba = TekstNaLiczbe(rok, 0);
    // "2023" gives "/ 2024", while a half-typed "202" gets the bare slash.
    if (rok.size() == 4 && liczba >= 1901 && liczba <= 2099)
        return QStringLiteral("/ ") + QString::number(liczba + 1);
    return QStringLiteral("/");
}

namespace {

bool SprawdzCombo(QString& wartosc, const QStringList& pozycje, const QString& komunikat)
{
    if (DopasujTekstCombo(wartosc, pozycje))
        return true;
    // The caller's own text is blanked, so a rejected entry does not stay in the data.
    wartosc.clear();
    PokazInformacje(komunikat);
    return false;
}

// Text made only of blanks counts as missing. The value itself is left as typed, neither trimmed
// nor cleared.
bool Wymagane(const QString& wartosc, const QString& komunikat)
{
    if (!wartosc.trimmed().isEmpty())
        return true;
    PokazInformacje(komunikat);
    return false;
}

} // namespace

// Shows at most one message of its own per call. A rejected list choice or year is also cleared in
// the caller's variable, while a rejected name, short name or date stays there to be corrected.
bool SprawdzPoleSzkoly(PoleSzkoly pole, QString& wartosc)
{
    switch (pole) {
    case PoleSzkoly::Zadne:
        return true;
    case PoleSzkoly::Nazwa:
        return Wymagane(wartosc, QStringLiteral("Należy podać nazwę szkoły!"));
    case PoleSzkoly::Skrot:
        return Wymagane(wartosc, QStringLiteral("Należy podać skrót nazwy szkoły!"));
    case PoleSzkoly::Typ:
        return SprawdzCombo(wartosc, TypySzkol(), QStringLiteral("Nieprawidłowo określono typ szkoły!"));
    case PoleSzkoly::Uprawnienia:
        return SprawdzCombo(
            wartosc, UprawnieniaSzkol(), QStringLiteral("Nieprawidłowo określono uprawnienia szkoły!"));
    case PoleSzkoly::KtgUczniow:
        return SprawdzCombo(
            wartosc, KategorieUczniow(), QStringLiteral("Nieprawidłowo określono kategorię uczniów!"));
    case PoleSzkoly::RokSzkO: {
        // Text that yields 0 falls outside the range and is rejected like any other wrong year.
        const int rok = TekstNaLiczbe(wartosc, 0);
        if (rok >= 1900 && rok <= 2100)
            return true;
        wartosc.clear();
        PokazInformacje(QStringLiteral("Nieprawidłowo określono rok szkolny oddziału!"));
        return false;
    }
    case PoleSzkoly::DataRady:
        if (PoprawnaData(wartosc))
            return true;
        PokazInformacje(QStringLiteral("Nieprawidłowa data!"));
        return false;
    }
    return true;
}

// Returns the first field that fails, in the order of the tables below, or Zadne when the checks
// pass. Stopping there means the user gets one message at a time. The tables hold pointers into
// dane, so a value cleared by a check is cleared in the caller's structure too.
PoleSzkoly SprawdzDaneSzkoly(DaneSzkoly& dane, bool szkolaWpisana)
{
    const std::pair<PoleSzkoly, QString*> szkola[] = { { PoleSzkoly::Nazwa, &dane.nazwa },
        { PoleSzkoly::Skrot, &dane.skrot }, { PoleSzkoly::Typ, &dane.typ },
        { PoleSzkoly::Uprawnienia, &dane.uprawnienia }, { PoleSzkoly::KtgUczniow, &dane.ktgUczniow } };
    // The five school fields are checked only when szkolaWpisana is set; the year and the date
    // below are checked either way.
    if (szkolaWpisana)
        for (const auto& [pole, wartosc] : szkola)
            if (!SprawdzPoleSzkoly(pole, *wartosc))
                return pole;
    for (const auto& [pole, wartosc] : { std::pair { PoleSzkoly::RokSzkO, &dane.rokSzkO },
             std::pair { PoleSzkoly::DataRady, &dane.dataRady } })
        if (!SprawdzPoleSzkoly(pole, *wartosc))
            return pole;
    return PoleSzkoly::Zadne;
}

QList<SzkolaDoWyboru> ListaSzkol(const QList<std::optional<SzkolaPliku>>& szkolyUczniow)
{
    QList<SzkolaDoWyboru> lista;
    for (int pozycja = 0; pozycja < szkolyUczniow.size(); ++pozycja) {
        const std::optional<SzkolaPliku>& szkola = szkolyUczniow.at(pozycja);
        if (!szkola)
            continue;
        // Whole records are compared, not labels, and the first pupil with a school gives its
        // position: for pupils with schools A, none, B, A the list holds A at 0 and B at 2.
        const bool jest = std::any_of(
            lista.cbegin(), lista.cend(), [&](const SzkolaDoWyboru& wpis) { return wpis.szkola == *szkola; });
        if (!jest)
            lista.append({ szkola->skrot + QStringLiteral(": ") + szkola->nazwa, pozycja, *szkola });
    }
    // Different schools may share a label; the stable sort keeps those in the order of their
    // pupils.
    std::stable_sort(lista.begin(), lista.end(), [](const SzkolaDoWyboru& a, const SzkolaDoWyboru& b) {
        return PorownajTeksty(a.tekst, b.tekst) < 0;
    });
    return lista;
}

namespace {

// The attribute names of the address, from the format's own table.
const QStringList& AtrybutyAdresu()
{
// Each row of the table becomes its second argument as a string literal, so the names follow the
// table's order.
#define SOU_NAZWA_ATRYBUTU(Nazwa, nazwa) QStringLiteral(#nazwa),
    static const QStringList nazwy { SOU_ATRYBUTY_ADRESU(SOU_NAZWA_ATRYBUTU) };
#undef SOU_NAZWA_ATRYBUTU
    return nazwy;
}

} // namespace

std::optional<SzkolaPliku> SzkolaUcznia(const TXMLUCZEN& uczen)
{
    const XmlWezel szkola = uczen.Wezel().Dziecko(QStringLiteral("SZKOLA"));
    if (szkola.isNull())
        return std::nullopt;
    const auto atrybut = [&](const char* nazwa) { return szkola.Atrybut(QString::fromLatin1(nazwa)); };
    // The values are matched to the structure's fields by position alone, so this order must
    // change together with the declaration.
    SzkolaPliku wynik { atrybut("skrot"), atrybut("typ"), atrybut("nazwa"), atrybut("numer"),
        atrybut("patron"), atrybut("regon"), atrybut("id_osw"), atrybut("ktg_uczniow"),
        atrybut("uprawnienia"), std::nullopt };
    const XmlWezel adres = szkola.Dziecko(QStringLiteral("ADRES_S"));
    if (!adres.isNull()) {
        // The optional needs a list before values can be appended. A pupil's school without an
        // ADRES_S node keeps it unset, which differs from an address whose attributes are blank.
        wynik.adres.emplace();
        for (const QString& nazwa : AtrybutyAdresu())
            *wynik.adres << adres.Atrybut(nazwa);
    }
    return wynik;
}

// A pupil without a school still gets an empty entry; leaving it out would shift the indexes that
// ListaSzkol stores as positions.
QList<std::optional<SzkolaPliku>> SzkolyUczniow(const TXMLDANE& korzen)
{
    QList<std::optional<SzkolaPliku>> szkoly;
    const TXMLUCZENLista uczniowie = korzen.PobierzUCZEN();
    for (int i = 0; i < uczniowie.Liczba(); ++i)
        szkoly << SzkolaUcznia(uczniowie.Element(i));
    return szkoly;
}

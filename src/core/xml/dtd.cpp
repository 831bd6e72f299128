/*
 * Checks documents against DTD texts held as program resources, and opens schema and group files
 * on the strength of those checks. A check leads from a Dtd value through TekstDtd, which fetches
 * the text, to ZgodnyZDtd, which parses it and validates an element in place. Both keep their
 * results in static containers filled without a lock, so calls belong on one thread. The loading
 * functions start from a fresh document, read it, check its sections by position and show an alert
 * on refusal, except when the user cancelled. A group in the previous form is upgraded in memory
 * as part of its check.
 */
#include "core/xml/dtd.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/wspolne/daty.h"
#include "core/wspolne/komunikaty.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <iterator>
#include <map>
#include <memory>

namespace {

QString NazwaZasobu(Dtd dtd)
{
    switch (dtd) {
    case Dtd::Info:
        return QStringLiteral("info");
    case Dtd::BazaSchematu:
        return QStringLiteral("baza_schematu");
    case Dtd::BazaGrupy:
        return QStringLiteral("baza_grupy");
    case Dtd::Listy:
        return QStringLiteral("listy");
    case Dtd::Grupa:
        return QStringLiteral("grupa");
    case Dtd::GrupaPoprzednia:
        return QStringLiteral("grupa_poprzednia");
    case Dtd::Szablon:
        return QStringLiteral("szablon");
    case Dtd::Dokument:
        return QStringLiteral("dokument");
    case Dtd::Formularz:
        return QStringLiteral("formularz");
    case Dtd::OsobNowy:
        return QStringLiteral("osoby_nowy");
    case Dtd::OsobStary:
        return QStringLiteral("osoby_stary");
    case Dtd::OsobNajstarszy:
        return QStringLiteral("osoby_najstarszy");
    case Dtd::EksportuDane:
        return QStringLiteral("eksport_dane");
    }
    // A value outside the enumeration gets an empty name, and so no resource of its own.
    return {};
}

QString WczytajZasob(Dtd dtd)
{
    // A resource that cannot be opened gives an empty text, which ZgodnyZDtd turns into a failed
    // check rather than a skipped one.
    QFile plik(QStringLiteral(":/dtd/") + NazwaZasobu(dtd) + QStringLiteral(".dtd"));
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    QString tekst = QString::fromUtf8(plik.readAll());
    tekst.remove(QLatin1Char('\t'));
    return tekst;
}

// The six attributes a pupil of the previous group form lacks, in order.
void UzupelnijOsobe(XmlWezel oso, const QString& dzis)
{
    // The node is passed by value but is a handle, so the attributes are set on the element in the
    // document.
    oso.UstawAtrybut(QStringLiteral("PE"), QString());
    oso.UstawAtrybut(QStringLiteral("DW"), dzis);
    oso.UstawAtrybut(QStringLiteral("UZ"), Program().NazwaUzytkownika);
    oso.UstawAtrybut(QStringLiteral("ZR"), QStringLiteral("Starsza wersja programu Tervina Stelvar"));
    oso.UstawAtrybut(QStringLiteral("OD"), QString());
    oso.UstawAtrybut(QStringLiteral("SP"), QString());
}

const QString plikUszkodzony = QStringLiteral("Wybrany plik jest uszkodzony lub niewłaściwy!");

} // namespace

QString TekstDtd(Dtd dtd)
{
    static QHash<int, QString> teksty;
    auto it = teksty.constFind(int(dtd));
    // The text is read on first use only. An empty result is kept too, so a failed read is not
    // tried again.
    if (it == teksty.constEnd())
        it = teksty.insert(int(dtd), WczytajZasob(dtd));
    return *it;
}

QString DtdOsobNowy() { return TekstDtd(Dtd::OsobNowy); }
QString DtdOsobStary() { return TekstDtd(Dtd::OsobStary); }
QString DtdOsobNajstarszy() { return TekstDtd(Dtd::OsobNajstarszy); }
QString DtdEksportuDane() { return TekstDtd(Dtd::EksportuDane); }

bool ZgodnyZDtd(const XmlWezel& element, const QString& dtd)
{
    // Each text is parsed once, and a section is checked where it stands
    // rather than written out and parsed again.
    static std::map<QString, std::unique_ptr<XmlDtd>> typy;
    if (!element || dtd.isEmpty())
        return false;
    // The first use of a text creates an empty entry, and the reference lets the parsed DTD be
    // stored right in it. The key is the whole DTD text, not its Dtd value, so callers can pass
    // any text.
    std::unique_ptr<XmlDtd>& typ = typy[dtd];
    if (!typ)
        typ = std::make_unique<XmlDtd>(dtd.toUtf8());
    return typ->Sprawdz(element);
}

bool SprawdzSekcjeDokumentu(const XmlDokument& dokument, bool zOcenami)
{
    const XmlWezel korzen = dokument.Korzen();
    // The sections are taken by place: 0, 1 and 2 under the root. A missing one comes back as a
    // null node and fails its check, and the first failure ends the row.
    return ZgodnyZDtd(korzen.Dziecko(0), TekstDtd(Dtd::Info))
        && ZgodnyZDtd(korzen.Dziecko(1), TekstDtd(zOcenami ? Dtd::BazaGrupy : Dtd::BazaSchematu))
        && ZgodnyZDtd(korzen.Dziecko(2), TekstDtd(Dtd::Listy));
}

bool SprawdzGrupe(XmlDokument& dokument, bool& przekonwertowany)
{
    if (!SprawdzSekcjeDokumentu(dokument, true))
        return false;
    const XmlWezel grupa = dokument.Korzen().Dziecko(3);
    // The current form is tried first, so an up-to-date group passes with no message and no
    // change. Only a group that fails it is measured against the previous form.
    if (ZgodnyZDtd(grupa, TekstDtd(Dtd::Grupa))) {
        przekonwertowany = false;
        return true;
    }
    if (!ZgodnyZDtd(grupa, TekstDtd(Dtd::GrupaPoprzednia)))
        return false;
    PokazInformacje(QStringLiteral("Ten plik został zapisany przez starszą wersję Tervina Stelvar\r\n"
                                   "i zostanie skonwertowany do aktualnej wersji."));
    const QDate dzis = QDate::currentDate();
    const QString data = FormatujDate(dzis.year(), dzis.month(), dzis.day());
    // The flag is raised inside the loop, so an older group without pupils leaves it as the caller
    // set it. Both loading functions clear it before they call this one.
    for (const XmlWezel& oso : grupa.Dziecko(0).Dzieci()) {
        UzupelnijOsobe(oso, data);
        przekonwertowany = true;
    }
    return true;
}

bool SprawdzDtd(const XmlDokument& dokument, RodzajSzablonu rodzaj, bool cicho)
{
    // The order must follow the numeric values of RodzajSzablonu, because the kind is used
    // directly as the index into this table.
    static const Dtd rodzaje[] = { Dtd::Szablon, Dtd::Dokument, Dtd::Formularz };
    // The kind may have been cast from a number a file gave.
    const int indeks = int(rodzaj);
    // The range test has to stay in front: it stops the evaluation before rodzaje is indexed with
    // a number outside it.
    const bool poprawny = indeks >= 0 && indeks < int(std::size(rodzaje))
        && ZgodnyZDtd(dokument.Korzen(), TekstDtd(rodzaje[indeks]));
    if (!poprawny && !cicho)
        PokazBlad(QStringLiteral("Błędna zawartość pliku!"));
    return poprawny;
}

bool WczytajSchemat(const QString& sciezka, XmlDokument& dokument)
{
    dokument = XmlDokument();
    bool poprzedniaWersja = false;
    if (!WczytajDokument(dokument, sciezka, poprzedniaWersja)) {
        // poprzedniaWersja tells a file of an earlier program version from a damaged one, and it
        // only chooses the message; the load fails either way.
        PokazBlad(poprzedniaWersja
                ? QStringLiteral("Wybrany plik został utworzony w poprzedniej wersji programu\r\n"
                                 "i może być odczytany jedynie po przetworzeniu do nowej wersji!")
                : plikUszkodzony);
        return false;
    }
    // The structure is checked before anything is read from the sections, so the info node used
    // below is known to exist and to fit its DTD.
    if (!SprawdzSekcjeDokumentu(dokument, false)) {
        PokazBlad(plikUszkodzony);
        return false;
    }
    const QString uwagi = TKontrolerDokumentu().SprawdzDokument(dokument);
    const XmlWezel info = dokument.Korzen().Dziecko(0);
    // An empty uwagi means no objections. The TYPDOK test is what turns away a file whose sections
    // are well formed but which is not marked as a schema.
    if (!uwagi.isEmpty() || info.Atrybut(QStringLiteral("TYPDOK")) != QLatin1String("SCHEMAT2")) {
        PokazBlad(QStringLiteral("Wewnętrzna niezgodność pliku!"));
        return false;
    }
    return true;
}

bool WczytajGrupe(const QString& sciezka, XmlDokument& dokument, bool& przekonwertowany)
{
    dokument = XmlDokument();
    // Cleared here because SprawdzGrupe does not set the flag on every path, and a value left from
    // an earlier load would mark this group as converted.
    przekonwertowany = false;
    bool poprzedniaWersja = false;
    if (!WczytajDokument(dokument, sciezka, poprzedniaWersja)) {
        PokazBlad(poprzedniaWersja ? QStringLiteral("Wybrany plik został utworzony w poprzedniej wersji\r\n"
                                                    "programu i nie może zostać odczytany!")
                                   : plikUszkodzony);
        return false;
    }
    // A group that fails the check is refused with the same message as an unreadable file, though
    // the document may by then hold what was read.
    if (!SprawdzGrupe(dokument, przekonwertowany)) {
        PokazBlad(plikUszkodzony);
        return false;
    }
    return true;
}

bool WczytajGrupeChroniona(const QString& sciezka, XmlDokument& dokument, QString& kluczHasla, QString& email,
    bool& przekonwertowany)
{
    dokument = XmlDokument();
    przekonwertowany = false;
    const WynikOdczytu wynik = WczytajDokumentChroniony(dokument, sciezka, kluczHasla, email);
    // Cancelling is the user's own choice, so it ends without an alert; the caller sees the same
    // false as for a damaged file.
    if (wynik == WynikOdczytu::Anulowany)
        return false;
    // A converted protected group is marked modified as a plain one is, so
    // that saving it writes the current form.
    if (wynik != WynikOdczytu::Wczytany || !SprawdzGrupe(dokument, przekonwertowany)) {
        PokazBlad(plikUszkodzony);
        return false;
    }
    return true;
}

QString TKontrolerDokumentu::SprawdzDokument(const XmlDokument& dokument) const
{
    // The remarks of both checks are joined into one text, and WczytajSchemat refuses the file as
    // soon as it is not empty.
    return SprawdzGalezie(dokument) + SprawdzListy(dokument);
}

// The sections' DTDs already hold every rule a loaded schema is known to
// need, so neither check objects to anything; they are where a rule the
// DTDs cannot say (ids unique within a list, a P's scale present in SKALE)
// would go.
QString TKontrolerDokumentu::SprawdzGalezie(const XmlDokument&) const { return {}; }

QString TKontrolerDokumentu::SprawdzListy(const XmlDokument&) const { return {}; }

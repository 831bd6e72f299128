#include "documents/raporty/wstawianieraportu.h"

#include "core/wspolne/sortowanie.h"

#include <algorithm>
#include <optional>

namespace {

// The length of the line end or of the pair of blanks at the offset; 0 for
// none.
int Separator(const QString& tekst, int i)
{
    if (i < 0 || i >= tekst.size())
        return 0;
    if (tekst.at(i) == u'\n')
        return 1;
    if (i + 1 >= tekst.size())
        return 0;
    const QStringView para = QStringView(tekst).mid(i, 2);
    return para == u"  " || para == u"\r\n" ? 2 : 0;
}

bool Kropka(const QString& tekst, int i) { return i >= 0 && i < tekst.size() && tekst.at(i) == u'.'; }

// Every test of one step of the search that holds sets the result, so the
// last of them wins.
std::optional<GranicaWstawiania> Krok(const QString& tekst, int kursor, int d)
{
    const int lewy = kursor - d - 1;
    const int prawy = kursor + d;
    std::optional<GranicaWstawiania> wynik;
    if (lewy < -1)
        wynik = GranicaWstawiania { false, false, 0 };
    if (prawy >= tekst.size())
        wynik = GranicaWstawiania { false, true, int(tekst.size()) };
    if (Kropka(tekst, lewy))
        wynik = GranicaWstawiania { true, false, lewy + 1 };
    if (Kropka(tekst, prawy))
        wynik = GranicaWstawiania { true, true, prawy };
    if (const int dlugosc = Separator(tekst, lewy))
        wynik = GranicaWstawiania { false, false, lewy + dlugosc };
    if (Separator(tekst, prawy))
        wynik = GranicaWstawiania { false, true, prawy };
    return wynik;
}

// The first letter of the sentence that begins at `poczatek` to be lowered,
// when the sentence goes on after its first word and that word is no name.
std::optional<ZmianaTekstu> ObnizeniePierwszegoSlowa(
    const QString& tekst, int poczatek, const CzyImie& czyImie)
{
    const QStringView reszta = QStringView(tekst).mid(poczatek);
    const qsizetype spacja = reszta.indexOf(u' ');
    const qsizetype kropka = reszta.indexOf(u'.');
    if (spacja < 0 || kropka < 0)
        return std::nullopt;
    const QString slowo = reszta.left(std::min(spacja, kropka)).toString();
    if (slowo.isEmpty() || czyImie(slowo))
        return std::nullopt;
    const QChar mala = slowo.at(0).toLower();
    if (mala == slowo.at(0))
        return std::nullopt;
    return ZmianaTekstu { poczatek, 1, QString(mala) };
}

// Where the sentence after the boundary begins: past the blanks that
// follow the insertion point.
int PoczatekPoGranicy(const QString& tekst, const GranicaWstawiania& granica)
{
    int poczatek = std::clamp(granica.punkt + (granica.kropka ? 1 : 0), 0, int(tekst.size()));
    while (poczatek < tekst.size() && tekst.at(poczatek) == u' ')
        ++poczatek;
    return poczatek;
}

// Where the sentence after a full stop begins: past every blank and line
// end, which a joined sentence no longer keeps.
int PoczatekPoKropce(const QString& tekst, int kropka)
{
    int poczatek = kropka + 1;
    while (poczatek < tekst.size() && tekst.at(poczatek).isSpace())
        ++poczatek;
    return poczatek;
}

QString ZWielkiej(QString fraza)
{
    if (!fraza.isEmpty())
        fraza[0] = fraza.at(0).toUpper();
    return fraza;
}

} // namespace

GranicaWstawiania UstawMenuRaportu(const QString& tekst, int kursor)
{
    kursor = std::clamp(kursor, 0, int(tekst.size()));
    // The start of the text ends the search at the latest.
    for (int d = 0;; ++d)
        if (const std::optional<GranicaWstawiania> wynik = Krok(tekst, kursor, d))
            return *wynik;
}

void ZastosujZmiany(QString& tekst, const QList<ZmianaTekstu>& zmiany)
{
    for (const ZmianaTekstu& zmiana : zmiany)
        tekst.replace(zmiana.poczatek, zmiana.dlugosc, zmiana.tekst);
}

bool CzyImieOsoby(const QString& slowo, const QString& xmlImion, const QString& xmlOsob)
{
    if (slowo == u"W" || slowo == u"Ma")
        return false;
    return xmlImion.contains(slowo) || xmlOsob.contains(slowo);
}

QList<ZmianaTekstu> WstawienieSpojnika(
    const QString& tekst, const GranicaWstawiania& granica, const QString& fraza, const CzyImie& czyImie)
{
    const int kropka = granica.poKursorze ? granica.punkt : granica.punkt - 1;
    if (!granica.kropka || !Kropka(tekst, kropka))
        return {};
    const int nastepne = PoczatekPoKropce(tekst, kropka);
    QList<ZmianaTekstu> zmiany;
    if (const std::optional<ZmianaTekstu> obnizenie = ObnizeniePierwszegoSlowa(tekst, nastepne, czyImie))
        zmiany.append(*obnizenie);
    const QString spojnik = fraza.startsWith(u',') ? fraza : u' ' + fraza;
    // The joined sentence follows the connective after one blank, on the
    // same line, whatever stood between the two sentences.
    if (nastepne < tekst.size())
        zmiany.append({ kropka, nastepne - kropka, spojnik + u' ' });
    else
        zmiany.append({ kropka, 1, spojnik });
    return zmiany;
}

QList<ZmianaTekstu> WstawienieWyrazenia(
    const QString& tekst, const GranicaWstawiania& granica, const QString& fraza, const CzyImie& czyImie)
{
    const int punkt = std::clamp(granica.punkt, 0, int(tekst.size()));
    if (granica.poKursorze)
        return { { punkt, 0, QStringLiteral(", ") + fraza } };
    QList<ZmianaTekstu> zmiany;
    if (const std::optional<ZmianaTekstu> obnizenie
        = ObnizeniePierwszegoSlowa(tekst, PoczatekPoGranicy(tekst, granica), czyImie))
        zmiany.append(*obnizenie);
    const QString wstawka = u' ' + ZWielkiej(fraza);
    zmiany.append({ punkt, 0, granica.kropka ? wstawka : wstawka + u' ' });
    return zmiany;
}

QList<FrazaListy> FrazyListy(const XmlWezel& lista)
{
    QList<FrazaListy> frazy;
    for (const XmlWezel& ti : lista.Dzieci())
        frazy.append({ ti.Tekst(), ti.Atrybut(QStringLiteral("ID")) });
    const auto mniejsza = [](const FrazaListy& a, const FrazaListy& b) {
        return PorownajTekstyBezWielkosciLiter(a.tekst, b.tekst) < 0;
    };
    std::stable_sort(frazy.begin(), frazy.end(), mniejsza);
    const auto rowne = [](const FrazaListy& a, const FrazaListy& b) {
        return PorownajTekstyBezWielkosciLiter(a.tekst, b.tekst) == 0;
    };
    frazy.erase(std::unique(frazy.begin(), frazy.end(), rowne), frazy.end());
    return frazy;
}

int ZnajdzDalej(const QString& tekst, int poczatekZaznaczenia, const QString& szukany)
{
    if (szukany.isEmpty())
        return -1;
    const QString cel = szukany.toUpper();
    for (qsizetype i = std::max(poczatekZaznaczenia + 1, 0); i + szukany.size() <= tekst.size(); ++i)
        if (tekst.mid(i, szukany.size()).toUpper() == cel)
            return int(i);
    return -1;
}

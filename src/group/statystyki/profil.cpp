/*
 * Computes the cells and the row layout of a pupil's profile. A cell joins three independent
 * results: the group's rounded average, the pupil's score and a scale found by walking down the
 * branch until assessing branches are reached. The layout functions work on a plain list of
 * depths: one decides which nodes start expanded, the next hides what lies under collapsed nodes,
 * and the last numbers what is left.
 */
#include "group/statystyki/profil.h"

#include "controls/siatkaprofilu.h"
#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"
#include "group/statystyki/statystyki.h"

namespace {

const QString Brak = QStringLiteral("-1");

bool Oceniany(const XmlWezel& os) { return os.Atrybut(QStringLiteral("NO")) == QLatin1String("N"); }

} // namespace

QString SredniWynikGrupy(const XmlWezel& galaz, int ocena)
{
    qint64 suma = 0;
    qint64 liczba = 0;
    for (const XmlWezel& os : WezlyOCY(galaz).value(ocena).Dzieci()) {
        const int wynik = TekstNaLiczbe(os.Atrybut(QStringLiteral("PTS")), 0);
        if (!Oceniany(os) || wynik < 0)
            continue;
        suma += wynik;
        ++liczba;
    }
    if (liczba == 0)
        return Brak;
    // Scores 50 and 51 average 50.5 and give 50, while 51 and 52 average 51.5 and give 52.
    return QString::number(ZaokraglijDoParzystej<qint64>(double(suma) / double(liczba)));
}

QString SkalaGalezi(const XmlWezel& galaz, const QString& poziom, int ocena, const QString& idOsoby)
{
    // Exclusion is tested before the level, so an excluded pupil gets "-1" even for a branch that
    // is not at the level.
    if (!Oceniany(OsOsoby(galaz, ocena, idOsoby)))
        return Brak;
    const XmlWezel p = ZnajdzWezelWgId(WezelPTY(galaz), poziom);
    if (p.isNull())
        return QString();
    if (p.Atrybut(QStringLiteral("OST")) != QLatin1String("N"))
        return p.Atrybut(QStringLiteral("SO"));
    QString wynik;
    for (const XmlWezel& podgalaz : WezlyGL(galaz)) {
        const QString czesc = SkalaGalezi(podgalaz, poziom, ocena, idOsoby);
        // A part outside the level makes the branch mixed, wherever it stands.
        if (czesc.isEmpty() || (!wynik.isEmpty() && czesc != wynik))
            return Brak;
        // A part that is itself mixed passes through here as "-1": a later part either equals it
        // or differs, and both end in "-1". Parts "2", "2", "3" stop at the third.
        wynik = czesc;
    }
    return wynik;
}

QString WynikOsoby(const XmlWezel& galaz, int ocena, const QString& idOsoby)
{
    const XmlWezel os = OsOsoby(galaz, ocena, idOsoby);
    return Oceniany(os) ? os.Atrybut(QStringLiteral("PTS")) : Brak;
}

QString SkalaWierszaProfilu(const XmlWezel& galaz, const OpcjeProfilu& opcje, const QString& idOsoby)
{
    const QString skala = SkalaGalezi(galaz, opcje.poziom, opcje.ocena, idOsoby);
    return skala == Brak && !opcje.skalaNiejednorodnych.isEmpty() ? opcje.skalaNiejednorodnych : skala;
}

QString KomorkaProfilu(const QString& srednia, const QString& wynik, const QString& skala)
{
    // Average 62, score 70 and scale 3 give "62|70||3|"; the empty field is the unused maximum.
    return srednia + QLatin1Char('|') + wynik + QStringLiteral("||") + skala + QLatin1Char('|');
}

QString KomorkaProfiluOsoby(const XmlWezel& galaz, const OpcjeProfilu& opcje, const QString& idOsoby)
{
    return KomorkaProfilu(SredniWynikGrupy(galaz, opcje.ocena), WynikOsoby(galaz, opcje.ocena, idOsoby),
        SkalaWierszaProfilu(galaz, opcje, idOsoby));
}

QString IdSkaliNaPozycji(const XmlWezel& skale, int pozycja)
{
    return pozycja < 0 ? QString() : skale.Dziecko(pozycja).Atrybut(QStringLiteral("ID"));
}

void DodajSkaleProfilu(SkaleProfilu& skaleProfilu, const XmlWezel& skale)
{
    for (const XmlWezel& so : skale.Dzieci()) {
        TScale* skala = skaleProfilu.DodajSkale(so.Atrybut(QStringLiteral("ID")));
        skala->Nazwa = so.Atrybut(QStringLiteral("NAZWA"));
        skala->Minimum = TekstNaLiczbe(so.Atrybut(QStringLiteral("PDOL")), 0);
        skala->Maksimum = TekstNaLiczbe(so.Atrybut(QStringLiteral("PGORA")), 100);
        // The leading "0" gives one threshold more than there are degrees: upper bounds 40 and 100
        // become "0", "40", "100".
        skala->Progi = QStringList { QStringLiteral("0") };
        for (const XmlWezel& stopien : so.Dzieci())
            skala->Progi.append(stopien.Atrybut(QStringLiteral("GORA")));
    }
}

QList<bool> RozwinieciaGalezi(const QList<int>& glebokosci)
{
    QList<bool> rozwiniete(glebokosci.size(), false);
    // A node whose grandchild follows: the node two levels up is expanded.
    for (qsizetype i = 0; i < glebokosci.size(); ++i) {
        const int d = glebokosci.at(i);
        // The scan ends at the first node no deeper than this one, which is where its subtree
        // ends. Depths 0, 1, 2, 1 expand only the first node.
        for (qsizetype j = i + 1; j < glebokosci.size() && glebokosci.at(j) > d; ++j)
            if (glebokosci.at(j) == d + 2) {
                rozwiniete[i] = true;
                break;
            }
    }
    return rozwiniete;
}

QList<bool> WidoczneWezly(const QList<int>& glebokosci, const QList<bool>& rozwiniete)
{
    QList<bool> widoczne(glebokosci.size(), false);
    // The depth from which nodes are hidden, below a collapsed shown node.
    int ukryteOd = -1;
    for (qsizetype i = 0; i < glebokosci.size(); ++i) {
        const int d = glebokosci.at(i);
        // Depths 0, 1, 2, 1 with only the first node expanded show all but the third: the second
        // sets the limit to 1, and the fourth, no deeper than that, clears it.
        if (ukryteOd >= 0 && d > ukryteOd)
            continue;
        ukryteOd = -1;
        widoczne[i] = true;
        // A node past the end of a shorter `rozwiniete` reads as false and so counts as collapsed.
        if (!rozwiniete.value(i))
            ukryteOd = d;
    }
    return widoczne;
}

QList<int> NumeryWierszy(const QList<int>& glebokosci, const QList<bool>& rozwiniete, int& liczba)
{
    const QList<bool> widoczne = WidoczneWezly(glebokosci, rozwiniete);
    QList<int> numery(glebokosci.size(), 0);
    liczba = 0;
    for (qsizetype i = 0; i < widoczne.size(); ++i)
        if (widoczne.at(i))
            numery[i] = liczba++;
    return numery;
}

/*
 * Packs a screen point into a hint's text, takes it out again and places the hint's window.
 * PodpowiedzDlugiegoTekstu decides whether an entry needs a hint and builds it with
 * PodpowiedzPozycyjna, whose form ParsujPodpowiedzPozycyjna reads back.
 */
#include "core/wspolne/podpowiedzi.h"

#include "core/wspolne/liczby.h"

namespace {

const QString prefiks = QStringLiteral("$%");

} // namespace

QString PodpowiedzPozycyjna(const QPoint& punkt, const QString& tekst)
{
    return prefiks + QString::number(punkt.x()) + QLatin1Char('!') + QString::number(punkt.y())
        + QLatin1Char('!') + tekst;
}

bool ParsujPodpowiedzPozycyjna(const QString& podpowiedz, QPoint& punkt, QString& tekst)
{
    // Without the prefix punkt keeps its old value, so the result must be checked before punkt is
    // used.
    if (!podpowiedz.startsWith(prefiks)) {
        tekst = podpowiedz;
        return false;
    }
    const QString reszta = podpowiedz.sliced(prefiks.size());
    const qsizetype pierwszy = reszta.indexOf(QLatin1Char('!'));
    // Only the first two "!" separate, so the text may hold more: "$%10!20!Hej!" gives (10, 20)
    // and "Hej!".
    const qsizetype drugi = pierwszy < 0 ? -1 : reszta.indexOf(QLatin1Char('!'), pierwszy + 1);
    const QString x = pierwszy < 0 ? reszta : reszta.first(pierwszy);
    const QString y = pierwszy < 0 ? QString()
        : drugi < 0                ? reszta.sliced(pierwszy + 1)
                                   : reszta.sliced(pierwszy + 1, drugi - pierwszy - 1);
    punkt = QPoint(TekstNaLiczbe(x, 0), TekstNaLiczbe(y, 0));
    tekst = drugi < 0 ? QString() : reszta.sliced(drugi + 1);
    return true;
}

UlozeniePodpowiedzi UlozPodpowiedz(const QPoint& punkt, int lewaKrawedzEkranu, int szerokoscEkranu)
{
    UlozeniePodpowiedzi u;
    u.rogOkna = punkt - QPoint(1, 3);
    // The added 1 makes up for the window starting one point left of punkt.
    u.maksymalnaSzerokosc = lewaKrawedzEkranu + szerokoscEkranu - punkt.x() + 1;
    return u;
}

QString PodpowiedzDlugiegoTekstu(const WpisDlugiegoTekstu& wpis)
{
    if (!wpis.hintyWlaczone || !wpis.jestWpis || wpis.x < wpis.przesuniecie || !wpis.wlascicielAktywny
        || wpis.szerokoscTekstu <= wpis.miejsce)
        return {};
    return PodpowiedzPozycyjna(wpis.punkt, wpis.tekst);
}

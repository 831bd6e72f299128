/*
 * Packs the four gendered forms of a word into one markup text by taking off what the forms share
 * and writing the rest between brackets. The forms pass through RdzenWspolny, CzescRodzajowa and
 * Koncowki as one struct that the first two steps shorten, so the order of the calls decides the
 * result. For "zrobił", "zrobiła", "zrobiłeś" and "zrobiłaś" the three parts are "zrobił", "[_/a]"
 * and "{eś/ś}".
 */
#include "core/slowniki/formyrodzajowe.h"

#include <array>

namespace {

const QString pusta = QStringLiteral("_");

QString BezZnakowWariantow(QString tekst)
{
    tekst.remove(QLatin1Char('['));
    tekst.remove(QLatin1Char(']'));
    tekst.remove(QLatin1Char('/'));
    return tekst;
}

// The longest beginning of `a`, one character or more, that `b` starts
// with too; "_" when there is none.
QString WspolnyPoczatek(const QString& a, const QString& b)
{
    // Counts down, so the first match is the longest. When `b` is shorter than n, left(n) gives
    // all of `b`, which cannot equal n characters of `a`; an empty `a` skips the loop.
    for (qsizetype n = a.size(); n >= 1; --n) {
        if (a.left(n) == b.left(n))
            return a.left(n);
    }
    return pusta;
}

void UsunPoczatek(QString& tekst, const QString& poczatek) { tekst.remove(0, poczatek.size()); }

void PustaJakoPodkreslenie(QString& tekst)
{
    if (tekst.isEmpty())
        tekst = pusta;
}

} // namespace

PoleFormy UsunZnakiWariantow(FormyRodzajowe& formy)
{
    const std::array<std::pair<QString*, PoleFormy>, 4> pola { {
        { &formy.Meska, PoleFormy::Meska },
        { &formy.Zenska, PoleFormy::Zenska },
        { &formy.MeskaDo, PoleFormy::MeskaDo },
        { &formy.ZenskaDo, PoleFormy::ZenskaDo },
    } };
    // Trimming is a pass of its own, so the early return below still leaves all four forms
    // trimmed.
    for (const auto& [tekst, pole] : pola)
        *tekst = tekst->trimmed();
    for (const auto& [tekst, pole] : pola) {
        const QString czysty = BezZnakowWariantow(*tekst);
        if (czysty != *tekst) {
            *tekst = czysty;
            return pole;
        }
    }
    return PoleFormy::Zadne;
}

QString RdzenWspolny(FormyRodzajowe& formy)
{
    // Stops at 2: "mógł" and "mogła" share only "m", which stays in the forms, and the gender part
    // then becomes "[mógł/mogła]".
    for (qsizetype n = formy.Meska.size(); n >= 2; --n) {
        const QString rdzen = formy.Meska.left(n);
        if (formy.Zenska.left(n) == rdzen && formy.MeskaDo.left(n) == rdzen
            && formy.ZenskaDo.left(n) == rdzen) {
            for (QString* tekst : { &formy.Meska, &formy.Zenska, &formy.MeskaDo, &formy.ZenskaDo })
                UsunPoczatek(*tekst, rdzen);
            return rdzen;
        }
    }
    return QString();
}

QString CzescRodzajowa(FormyRodzajowe& formy)
{
    const QString meski = WspolnyPoczatek(formy.Meska, formy.MeskaDo);
    const QString zenski = WspolnyPoczatek(formy.Zenska, formy.ZenskaDo);
    if (meski == pusta && zenski == pusta)
        return QString();
    // The "_" is a placeholder, not text of the forms: cutting its length would take a real first
    // character off them.
    if (meski != pusta) {
        UsunPoczatek(formy.Meska, meski);
        UsunPoczatek(formy.MeskaDo, meski);
    }
    if (zenski != pusta) {
        UsunPoczatek(formy.Zenska, zenski);
        UsunPoczatek(formy.ZenskaDo, zenski);
    }
    return QLatin1Char('[') + meski + QLatin1Char('/') + zenski + QLatin1Char(']');
}

QString Koncowki(FormyRodzajowe& formy)
{
    // Tested before any "_" is filled in, since a filled form no longer counts as empty. The tails
    // "", "", "ś", "ś" give "{ś}".
    if (formy.Meska.isEmpty() && formy.Zenska.isEmpty()) {
        if (formy.MeskaDo != formy.ZenskaDo) {
            PustaJakoPodkreslenie(formy.MeskaDo);
            PustaJakoPodkreslenie(formy.ZenskaDo);
            return QLatin1Char('{') + formy.MeskaDo + QLatin1Char('/') + formy.ZenskaDo + QLatin1Char('}');
        }
        if (formy.MeskaDo.isEmpty())
            return QString();
        return QLatin1Char('{') + formy.MeskaDo + QLatin1Char('}');
    }
    for (QString* tekst : { &formy.Meska, &formy.Zenska, &formy.MeskaDo, &formy.ZenskaDo })
        PustaJakoPodkreslenie(*tekst);
    return QLatin1Char('[') + formy.Meska + QLatin1Char('/') + formy.Zenska + QLatin1Char('/') + formy.MeskaDo
        + QLatin1Char('/') + formy.ZenskaDo + QLatin1Char(']');
}

QString ZbudujFormyRodzajowe(FormyRodzajowe formy)
{
    // Each step sees the forms as the one before left them.
    const QString rdzen = RdzenWspolny(formy);
    const QString rodzajowa = CzescRodzajowa(formy);
    return rdzen + rodzajowa + Koncowki(formy);
}

/*
 * Expands templates for the schema window by delegating to rozwijanie, which is given uzupelnianie
 * to ask for forms it lacks. UzupelnijOkreslenie fills gaps in the designation directly, through
 * the same questions.
 */
#include "group/ui/rozwijanie/rozwijanieoknaschematu.h"

#include "core/slowniki/odmiany.h"

RozwijanieOknaSchematu::RozwijanieOknaSchematu(DialogiProgramu& dialogi, std::function<void()> poUzupelnieniu)
    : uzupelnianie(dialogi, std::move(poUzupelnieniu))
    , rozwijanie(&uzupelnianie)
{
}

QString RozwijanieOknaSchematu::Rozwin(
    const XmlWezel& oceniani, const QString& szablon, bool meski, bool oznaczony, bool& pominiecie) const
{
    return rozwijanie.Rozwin(oceniani, szablon, meski, oznaczony, pominiecie);
}

QString RozwijanieOknaSchematu::RozwinDoOsoby(
    const XmlWezel& oceniani, const QString& szablon, bool meski, bool& pominiecie) const
{
    return rozwijanie.RozwinDoOsoby(oceniani, szablon, meski, pominiecie);
}

// An index outside the attribute list leaves nothing to fill and gives true. Children that already
// have the form are skipped; the first unanswered question ends the loop with false, without
// undoing changes already marked.
bool RozwijanieOknaSchematu::UzupelnijOkreslenie(const XmlWezel& oceniani, int przypadek) const
{
    if (przypadek < 0 || przypadek >= AtrybutyOkreslenia().size())
        return true;
    for (XmlWezel okreslenie : oceniani.Dzieci()) {
        if (!okreslenie.Atrybut(AtrybutyOkreslenia().at(przypadek)).isEmpty())
            continue;
        if (!uzupelnianie.UzupelnijFormeOsoby(okreslenie, przypadek))
            return false;
        uzupelnianie.OznaczZmiane();
    }
    return true;
}

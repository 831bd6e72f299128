/*
 * Replaces the name dictionary and the dialogs asking for missing forms, so that texts can be
 * expanded without a window. Answers about a first name go into the dictionary the prompter refers
 * to, while those about a surname or a person go into attributes of the node passed in. The three
 * kinds of question share one queue of answers, so a test must queue them in the order the
 * questions will come.
 */
#pragma once
// A first-name dictionary and a prompter for the expander's tests: the
// prompter records every question and answers it as told.

#include "core/slowniki/odmiany.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

// The dictionary entries of Jan and Ala.
inline const QStringList ImieJan
    = { u"Jan"_s, u"Jana"_s, u"Janowi"_s, u"Jana"_s, u"Janem"_s, u"Janie"_s, u"Janie"_s };
inline const QStringList ZdrobnienieJan
    = { u"Jaś"_s, u"Jasia"_s, u"Jasiowi"_s, u"Jasia"_s, u"Jasiem"_s, u"Jasiu"_s, u"Jasiu"_s };
inline const QStringList ImieAla = { u"Ala"_s, u"Ali"_s, u"Ali"_s, u"Alę"_s, u"Alą"_s, u"Ali"_s, u"Alu"_s };
inline const QStringList ZdrobnienieAla
    = { u"Alusia"_s, u"Alusi"_s, u"Alusi"_s, u"Alusię"_s, u"Alusią"_s, u"Alusi"_s, u"Alusiu"_s };

class SlownikTestowy final : public FormyImion {
public:
    QList<QStringList> wpisy; // 14 forms each

    int LiczbaImion() const override { return int(wpisy.size()); }
    QString FormaImienia(int wpis, int forma) const override
    {
        // A bad entry gives an empty string here, and value() does the same for a bad form, so
        // neither asserts.
        if (wpis < 0 || wpis >= wpisy.size())
            return QString();
        return wpisy.at(wpis).value(forma);
    }
};

// Records every question and answers it from `odpowiedzi` (first in, first
// out); an empty answer stands for a cancelled dialog.
class PytaniaTestowe final : public UzupelnianieForm {
public:
    explicit PytaniaTestowe(SlownikTestowy& s)
        : slownik(s)
    {
    }
    // Held by reference: the dictionary must outlive the prompter, and the answers are visible in
    // it at once.
    SlownikTestowy& slownik;
    QStringList odpowiedzi;
    QStringList pytania;
    int zmiany = 0;
    QStringList pokazane;

    void UzupelnijFormeImienia(int wpis, int forma) override
    {
        pytania << QStringLiteral("imię %1/%2").arg(wpis).arg(forma);
        // Once the queue runs out, a further question gets an empty answer and changes nothing.
        const QString odp = odpowiedzi.isEmpty() ? QString() : odpowiedzi.takeFirst();
        // Written in place, so the entry and the form must already exist.
        if (!odp.isEmpty())
            slownik.wpisy[wpis][forma] = odp;
    }
    void UzupelnijFormeNazwiska(XmlWezel osoba, int przypadek) override
    {
        pytania << QStringLiteral("nazwisko %1/%2").arg(osoba.Atrybut(u"ID"_s)).arg(przypadek);
        const QString odp = odpowiedzi.isEmpty() ? QString() : odpowiedzi.takeFirst();
        if (!odp.isEmpty())
            osoba.UstawAtrybut(AtrybutyNazwiska().at(przypadek), odp);
    }
    bool UzupelnijFormeOsoby(XmlWezel okreslenie, int przypadek) override
    {
        pytania << QStringLiteral("%1/%2").arg(okreslenie.Nazwa()).arg(przypadek);
        const QString odp = odpowiedzi.isEmpty() ? QString() : odpowiedzi.takeFirst();
        // The result tells the caller whether a form was stored.
        if (odp.isEmpty())
            return false;
        okreslenie.UstawAtrybut(AtrybutyOkreslenia().at(przypadek), odp);
        return true;
    }
    void OznaczZmiane() override { ++zmiany; }
    void PokazOkreslenieOgolne(bool meski, const QString& mianownik) override
    {
        pokazane << (meski ? u"on: "_s : u"ona: "_s) + mianownik;
    }
};

#pragma once
// A small group made with the document routines, for the tests of the
// reports and their benchmark. One reference level, "Semestr I", and this
// tree, the leaves assessing:
//
//   Szkoła (summary)
//     Edukacja polonistyczna (summary)
//       Czytanie (scale 1: 0..100, three degrees)
//       Pisanie (scale 2: 1..6, "słabo" below 50, "dobrze")
//     Edukacja matematyczna (scale 1)
//
// Two assessments at that level, "śródroczna" and "roczna". The pupils are
// Jan Kowalski, Ala Nowak and Ola Wiśniewska, again and again for a larger
// group; the group addresses them by first name. In the first assessment
// Jan chose a phrase in every branch (one with its recommendation), has
// his own expectations of Pisanie and comments on Edukacja polonistyczna
// and on the whole; Ala chose a phrase with its recommendation in
// Czytanie, one in Edukacja matematyczna and is excluded from Pisanie; Ola
// is excluded from the whole. The second assessment holds no choices.

#include "../group/budowagrupy.h"
#include "../group/formytestowe.h"

#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/stangrupy.h"
#include "schema/schemat.h"
#include "schema/skalaocen.h"
#include "schema/wyrazenia.h"

#include <QDate>

using namespace Qt::StringLiterals;

struct KlasaTestowa {
    TStanGrupy stan;
    QString poziom;
    XmlWezel szkola, polonistyczna, czytanie, pisanie, matematyczna;

    explicit KlasaTestowa(int liczbaOsob = 3)
    {
        WczytajSlowniki(Program().KatalogUzytkownika);
        BudowaGrupy b({ .oceny = { u"śródroczna"_s, u"roczna"_s } });
        poziom = b.poziom;
        Drzewo(b);
        XmlDokument& d = b.Grupa();
        XmlWezel grupa = WezelGrupy(d);
        grupa.UstawAtrybut(u"NAZWA"_s, u"Klasa 1a"_s);
        grupa.UstawAtrybut(u"OCENIAJACY"_s, u"Anna Nowak"_s);
        grupa.UstawAtrybut(u"DOMOKRO"_s, u"0"_s);
        Oceniani(WezelListy(d).Dziecko(u"OCENIANI"_s));
        for (int i = 0; i < liczbaOsob; ++i)
            DodajUcznia(d, i % 3);
        b.Zbuduj(stan);
        for (int i = 0; i < liczbaOsob; ++i)
            Wybory(i, i % 3);
    }

    XmlWezel Os(const XmlWezel& galaz, int osoba, int ocena = 0) const
    {
        return OcenaOsoby(galaz, ocena, osoba);
    }
    XmlWezel Rap(int ocena, int raport) const { return stan.WezelOCENY.Dziecko(ocena).Dziecko(raport); }

    // Sentences a teacher writes herself in place of the fixture's phrases:
    // a question in Czytanie; in Pisanie a recommendation said only to the
    // pupil; in Edukacja matematyczna an exclamation that begins, said to
    // the pupil, with a text for the pupil alone; and Jan's comment on
    // Edukacja polonistyczna in two sentences, the second one beginning
    // with its subject and a variant group. Ala is excluded from Czytanie
    // instead of Pisanie, where she chose the phrase with its
    // recommendation.
    void ZdaniaNauczyciela()
    {
        Wyrazenie(czytanie, 0).UstawTekst(u"Czy #M umie czytać?"_s);
        Wyrazenie(pisanie, 0).UstawAtrybut(u"T1"_s, u"{Ćwicz litery codziennie.}"_s);
        Wyrazenie(matematyczna, 0)
            .UstawTekst(u"{Ćwicz dalej. }#M [dodaje/dodaje/dodajesz/dodajesz] bez błędów!"_s);
        Os(polonistyczna, 0)
            .UstawTekst(u"T:#M [był/była/byłeś/byłaś] [chory/chora] w październiku. #M "
                        "[nadrobił/nadrobiła/nadrobiłeś/nadrobiłaś] zaległości."_s);
        Os(czytanie, 1).UstawAtrybut(u"NO"_s, u"T"_s);
        Os(pisanie, 1).UstawAtrybut(u"NO"_s, u"N"_s);
        Wybierz(pisanie, 1, u"-1|"_s, u"70"_s);
    }

private:
    void Drzewo(BudowaGrupy& b)
    {
        const QString skala = b.Skala(
            DaneSkali { u"Dwustopniowa"_s, 0, 0, 1, 6, { u"słabo"_s, u"dobrze"_s }, { u"50"_s, u"100"_s } });
        szkola = b.Korzen();
        szkola.UstawAtrybut(u"NAZWA"_s, u"Szkoła"_s);
        polonistyczna = b.Galaz(szkola, u"Edukacja polonistyczna"_s);
        czytanie = b.Galaz(polonistyczna, u"Czytanie"_s);
        pisanie = b.Galaz(polonistyczna, u"Pisanie"_s);
        matematyczna = b.Galaz(szkola, u"Edukacja matematyczna"_s);

        XmlWezel p = b.Oceniajaca(czytanie, u"1"_s, u"T:#M czyta [sam/sama] krótkie teksty"_s);
        b.Wyrazenie(p, { u"#M czyta płynnie"_s, QString(), QString(), 80 });
        b.Wyrazenie(p, { u"#M czyta wolno"_s, u"Niech #M czyta codziennie"_s, u"Ćwiczenia"_s, 30 });
        p = b.Oceniajaca(pisanie, skala, u"T:#M [pisze/pisze/piszesz/piszesz] czytelnie"_s);
        b.Wyrazenie(p,
            { u"#M [pisał/pisała/pisałeś/pisałaś] starannie{, brawo}"_s,
                u"#M [powinien/powinna] ćwiczyć litery"_s, QString(), 70 });
        p = b.Oceniajaca(matematyczna, u"1"_s, u"T:Liczy w zakresie 20"_s);
        b.Wyrazenie(p, { u"#M dodaje i odejmuje bez błędów"_s, QString(), QString(), 90 });
    }

    XmlWezel Wyrazenie(const XmlWezel& galaz, int i) const { return PPoziomu(galaz, poziom).Dziecko(i); }

    static void Oceniani(XmlWezel oceniani)
    {
        const QStringList przypadki { u"NM"_s, u"ND"_s, u"NC"_s, u"NB"_s, u"NN"_s, u"NS"_s, u"NW"_s };
        const QStringList on { u"uczeń"_s, u"ucznia"_s, u"uczniowi"_s, u"ucznia"_s, u"uczniem"_s, u"uczniu"_s,
            u"uczniu"_s };
        const QStringList ona { u"uczennica"_s, u"uczennicy"_s, u"uczennicy"_s, u"uczennicę"_s,
            u"uczennicą"_s, u"uczennicy"_s, u"uczennico"_s };
        for (int k = 0; k < 7; ++k) {
            oceniani.Dziecko(0).UstawAtrybut(przypadki.at(k), on.at(k));
            oceniani.Dziecko(1).UstawAtrybut(przypadki.at(k), ona.at(k));
        }
    }

    static void DodajUcznia(XmlDokument& d, int profil)
    {
        static const QStringList imieOla { u"Ola"_s, u"Oli"_s, u"Oli"_s, u"Olę"_s, u"Olą"_s, u"Oli"_s,
            u"Olu"_s };
        static const QStringList zdrobnienieOla
            = { u"Olusia"_s, u"Olusi"_s, u"Olusi"_s, u"Olusię"_s, u"Olusią"_s, u"Olusi"_s, u"Olusiu"_s };
        struct Profil {
            QStringList imie, zdrobnienie, nazwisko;
            QString plec, urodzony, miejsce, wojewodztwo;
        };
        const Profil profile[3] = {
            { ImieJan, ZdrobnienieJan,
                { u"Kowalski"_s, u"Kowalskiego"_s, u"Kowalskiemu"_s, u"Kowalskiego"_s, u"Kowalskim"_s,
                    u"Kowalskim"_s, u"Kowalski"_s },
                u"M"_s, u"2017-05-04"_s, u"Krakowie"_s, u"5"_s },
            { ImieAla, ZdrobnienieAla, QStringList(7, u"Nowak"_s), u"K"_s, u"2017-09-12"_s, u"Wrocławiu"_s,
                u"0"_s },
            { imieOla, zdrobnienieOla,
                { u"Wiśniewska"_s, u"Wiśniewskiej"_s, u"Wiśniewskiej"_s, u"Wiśniewską"_s, u"Wiśniewską"_s,
                    u"Wiśniewskiej"_s, u"Wiśniewska"_s },
                u"K"_s, u"2017-01-30"_s, u"Krakowie"_s, u"5"_s },
        };
        const Profil& u = profile[profil];
        const QStringList& i = u.imie;
        const QStringList& z = u.zdrobnienie;
        const int wpis = ZnajdzLubDodajImie(
            i[0], i[1], i[2], i[3], i[4], i[5], i[6], z[0], z[1], z[2], z[3], z[4], z[5], z[6], u.plec);
        XmlWezel osoby = WezelOsob(d);
        XmlWezel oso = KopiaPrototypu(d, Prototyp::OSO);
        oso.UstawAtrybut(u"ID"_s, NoweId(osoby));
        oso.UstawAtrybut(u"I1"_s, QString::number(wpis));
        for (int k = 0; k < 7; ++k)
            oso.UstawAtrybut(AtrybutyNazwiska().at(k), u.nazwisko.at(k));
        oso.UstawAtrybut(u"PL"_s, u.plec);
        oso.UstawAtrybut(u"DU"_s, u.urodzony);
        oso.UstawAtrybut(u"MU"_s, QString::number(ZnajdzLubDodajMiejsce(u.miejsce, u.wojewodztwo)));
        osoby.DodajDziecko(oso);
    }

    void Wybierz(const XmlWezel& galaz, int osoba, const QString& wyr, const QString& pts,
        const QString& tekst = u"N"_s)
    {
        XmlWezel os = Os(galaz, osoba);
        os.UstawAtrybut(u"WYR"_s, wyr);
        os.UstawAtrybut(u"PTS"_s, pts);
        os.UstawTekst(tekst);
    }

    void Wybory(int osoba, int profil)
    {
        switch (profil) {
        case 0:
            Wybierz(czytanie, osoba, u"1|"_s, u"80"_s);
            Wybierz(pisanie, osoba, u"-1|"_s, u"60"_s, u"T:#M pisze w liniaturze"_s);
            Wybierz(polonistyczna, osoba, QString(), u"70"_s, u"T:#M lubi czytać na głos"_s);
            Wybierz(matematyczna, osoba, u"1|"_s, u"90"_s);
            Wybierz(szkola, osoba, QString(), u"80"_s,
                u"T:Praca #D jest [ceniona/ceniona/doceniana/doceniana]"_s);
            break;
        case 1:
            Wybierz(czytanie, osoba, u"-2|"_s, u"30"_s);
            Os(pisanie, osoba).UstawAtrybut(u"NO"_s, u"T"_s);
            Wybierz(polonistyczna, osoba, QString(), u"30"_s);
            Wybierz(matematyczna, osoba, u"1|"_s, u"90"_s);
            Wybierz(szkola, osoba, QString(), u"60"_s);
            break;
        default:
            Os(szkola, osoba).UstawAtrybut(u"NO"_s, u"T"_s);
            break;
        }
    }
};

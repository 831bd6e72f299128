#include "dialogtestowy.h"

#include "core/pliki/pakowanie.h"
#include "exchange/ui/twybordanych2form.h"

#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

const PoleOpisowe Zachowanie { 90, { u"grzeczny"_s } };
const PoleOpisowe Obowiazkowe { 91, { u"czyta"_s } };

QList<ZajeciaSOU> ZajeciaPliku()
{
    return { { u"Zachowanie"_s, u"zachowanie"_s, { QString() } },
        { u"Edukacja"_s, u"przedmiot ogólnokształcący"_s, { QString() } } };
}

QStringList Pozycje(const QMenu* menu)
{
    QStringList teksty;
    for (const QAction* pozycja : menu->actions())
        teksty << (pozycja->isSeparator() ? u"-"_s : pozycja->text());
    return teksty;
}

QStringList Kolumna(const QTableWidget* siatka, int kolumna)
{
    QStringList teksty;
    for (int wiersz = 0; wiersz < siatka->rowCount(); ++wiersz)
        teksty << siatka->item(wiersz, kolumna)->text();
    return teksty;
}

} // namespace

class TestTWyborDanych2FORM : public DialogTestowy<TWyborDanych2FORM> {
    Q_OBJECT
private Q_SLOTS:
    void init() { Przygotuj(); }
    void cleanup() { Sprzataj(); }

    // A new export binds without asking.
    void eksportBezDialogu()
    {
        QList<ZajeciaSOU> zajecia;
        QVERIFY(d->PrzyporzadkujZajecia(true, { Zachowanie, Obowiazkowe }, zajecia));
        QCOMPARE(zajecia.size(), 2);
        QCOMPARE(zajecia.at(0).kategoria, u"zachowanie"_s);
    }

    // The popup's class items are rebuilt at every call before the fixed
    // ones; a class held by one row is refused to another.
    void przywiazanie()
    {
        QList<ZajeciaSOU> zajecia = ZajeciaPliku();
        const bool ok = Przyporzadkuj({ Zachowanie, Obowiazkowe }, zajecia, [this] {
            QCOMPARE(Kolumna(d->Edytor, 0),
                (QStringList { u"Ocena opisowa zachowania"_s, u"Ocena opisowa z zajęć obowiązkowych"_s }));
            QCOMPARE(Kolumna(d->Edytor, 1), (QStringList { QString(), QString() }));
            QCOMPARE(Pozycje(d->ZajeciaPM),
                (QStringList { u"Zachowanie (zachowanie)"_s, u"Edukacja (przedmiot ogólnokształcący)"_s,
                    u"-"_s, u"Utwórz zajęcia na podstawie dokumentu"_s, u"Nie przenoś do SOU"_s }));
            d->Edytor->setCurrentCell(0, 1);
            d->ZajeciaPM->actions().at(1)->trigger();
            d->EdytorMouseDown(d->Edytor->visualItemRect(d->Edytor->item(1, 0)).center());
            QCOMPARE(d->Edytor->currentRow(), 1);
            QVERIFY(d->ZajeciaPM->isVisible());
            d->ZajeciaPM->close();
            d->ZajeciaPM->actions().at(1)->trigger();
            QCOMPARE(komunikaty->WezInformacje(),
                QStringList { u"Wskazane zajęcia już zostały przyporządkowane."_s });
            d->ZajeciaPM->actions().at(3)->trigger();
            QCOMPARE(Kolumna(d->Edytor, 1),
                (QStringList { u"Edukacja (przedmiot ogólnokształcący)"_s,
                    u"Utwórz zajęcia na podstawie dokumentu"_s }));
            d->OkB->click();
        });
        QVERIFY(ok);
        QCOMPARE(zajecia.size(), 3);
        QCOMPARE(RozpakujTekst(zajecia.at(1).oceny.at(0)), u"grzeczny"_s);
        QCOMPARE(zajecia.at(0).oceny, QStringList { QString() });
        QCOMPARE(zajecia.at(2).nazwa, u"Ocena opisowa z zajęć obowiązkowych"_s);

        // A file without classes: only the fixed items, the grid anew.
        QList<ZajeciaSOU> bezZajec;
        Przyporzadkuj({ Obowiazkowe }, bezZajec, [this] {
            QCOMPARE(Pozycje(d->ZajeciaPM),
                (QStringList {
                    u"-"_s, u"Utwórz zajęcia na podstawie dokumentu"_s, u"Nie przenoś do SOU"_s }));
            QCOMPARE(Kolumna(d->Edytor, 1), QStringList { QString() });
            d->OkB->click();
        });
        QVERIFY(bezZajec.isEmpty());
    }

    // Two classes of one label: a field bound to that label fills the last
    // of them. A class made from another field in the same pass, though it
    // has the label too, is not one the field was bound to.
    void etykietaDwojgaZajec()
    {
        const ZajeciaSOU edukacja { u"Edukacja"_s, u"przedmiot ogólnokształcący"_s, { QString() } };
        const ZajeciaSOU zachowanie { u"Ocena opisowa zachowania"_s, u"zachowanie"_s, { QString() } };
        QList<ZajeciaSOU> zajecia { edukacja, zachowanie, edukacja };
        const bool ok = Przyporzadkuj({ Zachowanie, Obowiazkowe }, zajecia, [this] {
            QCOMPARE(Pozycje(d->ZajeciaPM).mid(0, 3),
                (QStringList { u"Edukacja (przedmiot ogólnokształcący)"_s,
                    u"Ocena opisowa zachowania (zachowanie)"_s,
                    u"Edukacja (przedmiot ogólnokształcący)"_s }));
            d->Edytor->setCurrentCell(0, 1);
            d->ZajeciaPM->actions().at(4)->trigger(); // a new class of the field
            d->Edytor->setCurrentCell(1, 1);
            d->ZajeciaPM->actions().at(0)->trigger(); // the first "Edukacja"
            d->OkB->click();
        });
        QVERIFY(ok);
        QCOMPARE(zajecia.size(), 4);
        QCOMPARE(zajecia.at(0).oceny, QStringList { QString() });
        QCOMPARE(RozpakujTekst(zajecia.at(2).oceny.at(0)), u"czyta"_s);
        QCOMPARE(OpisZajec(zajecia.at(3)), u"Ocena opisowa zachowania (zachowanie)"_s);
        QCOMPARE(RozpakujTekst(zajecia.at(3).oceny.at(0)), u"grzeczny"_s);

        // Bound to the file's class of that label, the field fills it and
        // leaves the new class of the other field as it was made.
        zajecia = { edukacja, zachowanie };
        Przyporzadkuj({ Zachowanie, Obowiazkowe }, zajecia, [this] {
            d->Edytor->setCurrentCell(0, 1);
            d->ZajeciaPM->actions().at(3)->trigger(); // a new class of the field
            d->Edytor->setCurrentCell(1, 1);
            d->ZajeciaPM->actions().at(1)->trigger(); // "Ocena opisowa zachowania"
            d->OkB->click();
        });
        QCOMPARE(zajecia.size(), 3);
        QCOMPARE(RozpakujTekst(zajecia.at(1).oceny.at(0)), u"czyta"_s);
        QCOMPARE(RozpakujTekst(zajecia.at(2).oceny.at(0)), u"grzeczny"_s);
    }

    void anulowanie()
    {
        QList<ZajeciaSOU> zajecia = ZajeciaPliku();
        const bool ok = Przyporzadkuj({ Zachowanie }, zajecia, [this] {
            d->ZajeciaPM->actions().at(0)->trigger();
            d->AnulujB->click();
        });
        QVERIFY(!ok);
        QCOMPARE(zajecia.at(0).oceny, QStringList { QString() });
    }

private:
    bool Przyporzadkuj(
        const QList<PoleOpisowe>& pola, QList<ZajeciaSOU>& zajecia, std::function<void()> dzialanie)
    {
        return ZDialogiem(
            *d, std::move(dzialanie), [&] { return d->PrzyporzadkujZajecia(false, pola, zajecia); });
    }
};

TERVINA_TEST_MAIN_OKIEN(TestTWyborDanych2FORM)
#include "tst_twybordanych2form.moc"

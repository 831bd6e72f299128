/*
 * Tests the dialog in which a run picks one of a file's schools or has another one typed in. A
 * test starts WybierzSzkole through a helper, whose callback works the controls while the dialog
 * is up, then checks the pupil position and the DaneSzkoly given back, or the empty result after
 * cancelling. Within one test the same dialog object serves several runs, which is how the tests
 * see what it keeps between uses. Messages and questions gather in komunikaty, and the answer to a
 * question has to be set before the click that raises it.
 */
#include "dialogtestowy.h"

#include "exchange/ui/tdaneszkolywyborform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The type, rights and pupil category are fixed, so two calls with the same three arguments give
// schools alike in all the fields set here. The list below needs this to repeat SP3.
SzkolaPliku Szkola(const QString& skrot, const QString& nazwa, const QString& numer)
{
    SzkolaPliku szkola;
    szkola.skrot = skrot;
    szkola.nazwa = nazwa;
    szkola.numer = numer;
    szkola.typ = u"podstawowa"_s;
    szkola.uprawnienia = u"publiczna"_s;
    szkola.ktgUczniow = u"dzieci/młodzież"_s;
    return szkola;
}

// The class values a run starts from; the school values start empty.
DaneSzkoly Oddzial()
{
    // The year and the date both pass the checks of OK as they stand, so a test that leaves them
    // alone can close the dialog.
    DaneSzkoly dane;
    dane.poziom = u"3"_s;
    dane.symbol = u"a"_s;
    dane.rokSzkO = u"2024"_s;
    dane.dataRady = u"2025-06-20"_s;
    return dane;
}

// Pupils 1 and 3 of SP 3, pupil 2 of SP 1, pupil 0 of none.
const QList<std::optional<SzkolaPliku>> Szkoly { std::nullopt, Szkola(u"SP3"_s, u"Trójka"_s, u"3"_s),
    Szkola(u"SP1"_s, u"Jedynka"_s, u"1"_s), Szkola(u"SP3"_s, u"Trójka"_s, u"3"_s) };

} // namespace

class TestTDaneSzkolyWyborFORM : public DialogTestowy<TDaneSzkolyWyborFORM> {
    Q_OBJECT
private Q_SLOTS:
    void init() { Przygotuj(); }
    void cleanup() { Sprzataj(); }

    // A picked school gives its pupil's position and leaves the school
    // values as they came; the class values are the dialog's.
    void wyborSzkoly()
    {
        // The callback runs while the WybierzSzkole call is still waiting, so the result can be
        // checked only after the whole statement.
        const std::optional<WyborSzkoly> wybor = Wybierz(Szkoly, [this] {
            QVERIFY(d->WSOURB->isEnabled());
            QVERIFY(d->WSOURB->isChecked());
            QVERIFY(d->NazwaCB->isEnabled());
            QVERIFY(!d->NazwaE->isEnabled());
            QCOMPARE(d->focusWidget(), d->NazwaCB);
            // Four positions give two items: the pupil without a school adds none, and SP3, met at
            // 1 and 3, is listed once. SP1 comes first although SP3 stands earlier in the list.
            QCOMPARE(d->NazwaCB->count(), 2);
            QCOMPARE(d->NazwaCB->itemText(0), u"SP1: Jedynka"_s);
            // Choosing an item also fills the typing fields, which can be read though the name
            // field is disabled.
            d->NazwaCB->setCurrentIndex(1);
            QCOMPARE(d->NazwaE->text(), u"Trójka"_s);
            QCOMPARE(d->NumerE->text(), u"3"_s);
            QCOMPARE(d->TypCB->currentText(), u"podstawowa"_s);
            d->OddzialE->setText(u"c"_s);
            d->OkBB->click();
        });
        QVERIFY(wybor);
        // SP3 stands at positions 1 and 3 of the list; the first of them is given.
        QCOMPARE(wybor->wybranaSzkola, 1);
        // Starting from Oddzial() keeps the school fields empty in the expected value, although
        // the dialog was showing "Trójka" when OK was clicked.
        DaneSzkoly oczekiwane = Oddzial();
        oczekiwane.symbol = u"c"_s;
        QCOMPARE(wybor->dane, oczekiwane);
    }

    // Without a school chosen OK says so and checks neither year nor date.
    void bezWybranejSzkoly()
    {
        const std::optional<WyborSzkoly> wybor = Wybierz(Szkoly, [this] {
            // The wrong year is set before the first OK on purpose: its message must wait until a
            // school is chosen.
            d->RokSzkOE->setText(u"1800"_s);
            d->OkBB->click();
            QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Należy wybrać szkołę!"_s });
            QCOMPARE(d->focusWidget(), d->NazwaCB);
            d->NazwaCB->setCurrentIndex(0);
            d->OkBB->click();
            // Only the year's message is expected here, because the earlier call of WezInformacje
            // already took the one about the school.
            QCOMPARE(komunikaty->WezInformacje(),
                QStringList { u"Nieprawidłowo określono rok szkolny oddziału!"_s });
            // The question is asked inside the click, so the answer must be ready by then; "Tak"
            // lets the dialog close without a result.
            komunikaty->odpowiedzi = { Odpowiedz::Tak };
            d->AnulujBB->click();
            QCOMPARE(komunikaty->WezPytania(), QStringList { PytaniePrzerwania });
        });
        QVERIFY(!wybor);
    }

    // A file without schools offers only typing; the typed school is
    // checked and given with -1. Its name stays for the next use.
    void innaSzkola()
    {
        // One pupil without a school leaves the combo nothing to offer, hence the disabled choice
        // and the focus in the name field.
        const std::optional<WyborSzkoly> wybor = Wybierz({ std::nullopt }, [this] {
            QVERIFY(!d->WSOURB->isEnabled());
            QVERIFY(d->InnaRB->isChecked());
            QVERIFY(d->NazwaE->isEnabled());
            QVERIFY(!d->NazwaCB->isEnabled());
            QCOMPARE(d->focusWidget(), d->NazwaE);
            d->NazwaE->setText(u"Szkoła w Lesie"_s);
            // The name passes and the empty abbreviation stops OK. The number is left empty to the
            // end and raises no message.
            d->OkBB->click();
            QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Należy podać skrót nazwy szkoły!"_s });
            d->SkrotE->setText(u"SwL"_s);
            // Typed with a capital letter, the type is expected back as "policealna", in the
            // item's spelling.
            d->TypCB->setEditText(u"Policealna"_s);
            d->UprawnieniaCB->setEditText(u"publiczna"_s);
            d->KtgUczniowCB->setEditText(u"dorośli"_s);
            d->OkBB->click();
        });
        QVERIFY(wybor);
        QCOMPARE(wybor->wybranaSzkola, -1);
        DaneSzkoly oczekiwane = Oddzial();
        oczekiwane.nazwa = u"Szkoła w Lesie"_s;
        oczekiwane.skrot = u"SwL"_s;
        oczekiwane.typ = u"policealna"_s;
        oczekiwane.uprawnienia = u"publiczna"_s;
        oczekiwane.ktgUczniow = u"dorośli"_s;
        QCOMPARE(wybor->dane, oczekiwane);

        // A second run of the same dialog, now with schools to pick: the typed name is still
        // there, while the abbreviation and the type are cleared.
        Wybierz(Szkoly, [this] {
            QCOMPARE(d->NazwaE->text(), u"Szkoła w Lesie"_s);
            QCOMPARE(d->SkrotE->text(), QString());
            QCOMPARE(d->TypCB->currentIndex(), -1);
            d->InnaRB->click();
            QVERIFY(d->NazwaE->isEnabled());
            d->WSOURB->click();
            QVERIFY(!d->NazwaE->isEnabled());
            komunikaty->odpowiedzi = { Odpowiedz::Tak };
            d->AnulujBB->click();
            QCOMPARE(komunikaty->WezPytania(), QStringList { PytaniePrzerwania });
        });
    }

    // A school the run brings is offered for typing in place of the name
    // kept from the last use.
    void szkolaPodana()
    {
        DaneSzkoly dane = Oddzial();
        dane.nazwa = u"Szkoła z dokumentu"_s;
        dane.numer = u"7"_s;
        // This run only leaves a typed name in the dialog, so that the next one has something
        // other than the given school to show.
        Wybierz({ std::nullopt }, [this] {
            QCOMPARE(d->NazwaE->text(), QString());
            d->NazwaE->setText(u"Ostatnio wpisana"_s);
            komunikaty->odpowiedzi = { Odpowiedz::Tak };
            d->AnulujBB->click();
        });
        // Wybierz passes Oddzial() with its empty school, so this run calls WybierzSzkole itself
        // to hand over dane.
        ZDialogiem(
            *d,
            [this] {
                QVERIFY(d->InnaRB->isChecked());
                QCOMPARE(d->NazwaE->text(), u"Szkoła z dokumentu"_s);
                QCOMPARE(d->NumerE->text(), u"7"_s);
                QCOMPARE(d->RokSzkOE->text(), u"2024"_s);
                komunikaty->odpowiedzi = { Odpowiedz::Tak };
                d->AnulujBB->click();
            },
            [&] { return d->WybierzSzkole({ std::nullopt }, dane); });
        // Neither callback took its question, so the questions of both cancelled runs are found
        // here together.
        QCOMPARE(komunikaty->WezPytania(), QStringList(2, PytaniePrzerwania));
    }

private:
    // Runs the dialog on the given schools with the class values of Oddzial(). The action has to
    // end the dialog itself, by an accepted OK or a confirmed cancel, for the call to return.
    std::optional<WyborSzkoly> Wybierz(
        const QList<std::optional<SzkolaPliku>>& szkoly, std::function<void()> dzialanie)
    {
        return ZDialogiem(*d, std::move(dzialanie), [&] { return d->WybierzSzkole(szkoly, Oddzial()); });
    }
};

TERVINA_TEST_MAIN_OKIEN(TestTDaneSzkolyWyborFORM)
#include "tst_tdaneszkolywyborform.moc"

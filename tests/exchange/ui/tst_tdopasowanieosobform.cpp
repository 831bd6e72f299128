#include "dialogtestowy.h"

#include "exchange/ui/tdopasowanieosobform.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

using Zrodlo = TDopasowanieOsobFORM::Zrodlo;

const OsobaDopasowania Ala { u"Nowak"_s, u"Ala"_s, QString(), u"2015-03-01"_s };
const OsobaDopasowania Jan { u"Kos"_s, u"Jan"_s, u"Piotr"_s, u"2015-05-20"_s };
const OsobaDopasowania Ewa { u"Lis"_s, u"Ewa"_s, QString(), u"2015-01-01"_s };

QStringList Kolumna(const QTableWidget* siatka, int kolumna)
{
    QStringList teksty;
    for (int wiersz = 0; wiersz < siatka->rowCount(); ++wiersz)
        teksty << (siatka->item(wiersz, kolumna) ? siatka->item(wiersz, kolumna)->text() : QString());
    return teksty;
}

} // namespace

class TestTDopasowanieOsobFORM : public DialogTestowy<TDopasowanieOsobFORM> {
    Q_OBJECT
private Q_SLOTS:
    void init() { Przygotuj(); }
    void cleanup() { Sprzataj(); }

    // A new export takes the automatic pairs, and no dialog comes up.
    void eksportBezDialogu()
    {
        const std::optional<QList<int>> pary
            = d->DopasujOsoby({ Jan, Ala, Ewa }, true, { Ala, Jan, { u"Lis"_s, u"Ewa"_s, {}, {} } });
        QCOMPARE(pary, (QList<int> { 1, 0, -1 }));
    }

    void pokazanePary()
    {
        const std::optional<QList<int>> pary = Dopasuj({ Jan, Ala }, { Ala, Ewa }, [this] {
            QCOMPARE(d->windowTitle(), u"Uzgadnianie danych osobowych"_s);
            // Fixed in size: a resize leaves it as it is.
            const QSize rozmiar = d->size();
            QCOMPARE(d->minimumSize(), rozmiar);
            QCOMPARE(d->maximumSize(), rozmiar);
            d->resize(rozmiar + QSize(200, 100));
            QCOMPARE(d->size(), rozmiar);
            QCOMPARE(Kolumna(d->OsobySG, 0), (QStringList { u"Kos Jan Piotr"_s, u"Nowak Ala "_s }));
            QCOMPARE(Kolumna(d->OsobySG, 1), (QStringList { QString(), u"Nowak Ala "_s }));
            QCOMPARE(Kolumna(d->PulaSG, 0), QStringList { u"Lis Ewa "_s });
            // A double click in the pool pairs with the current row and moves on.
            d->OsobySG->setCurrentCell(0, 0);
            d->PulaSG->setCurrentCell(0, 0);
            d->PulaSGDblClick();
            QCOMPARE(Kolumna(d->OsobySG, 1), (QStringList { u"Lis Ewa "_s, u"Nowak Ala "_s }));
            QCOMPARE(d->OsobySG->currentRow(), 1);
            QCOMPARE(Kolumna(d->PulaSG, 0), QStringList { QString() });
            // Nothing left to pair, nor on a paired row.
            d->DodajBClick(true);
            QCOMPARE(Kolumna(d->OsobySG, 1), (QStringList { u"Lis Ewa "_s, u"Nowak Ala "_s }));
            d->DalejB->click();
        });
        QCOMPARE(pary, (QList<int> { 1, 0 }));
    }

    // A double click on a pair returns it to the pool's end, made current.
    void rozlaczenie()
    {
        const std::optional<QList<int>> pary = Dopasuj({ Ala, Jan }, { Jan, Ala, Ewa }, [this] {
            d->OsobySG->setCurrentCell(0, 1);
            d->OsobySGDblClick();
            QCOMPARE(Kolumna(d->PulaSG, 0), (QStringList { u"Lis Ewa "_s, u"Nowak Ala "_s }));
            QCOMPARE(d->PulaSG->currentRow(), 1);
            d->OsobySGDblClick(); // nothing paired there any more
            QCOMPARE(d->PulaSG->rowCount(), 2);
            d->DalejB->click();
        });
        QCOMPARE(pary, (QList<int> { -1, 0 }));
    }

    void przeciaganie()
    {
        const std::optional<QList<int>> pary = Dopasuj({ Ala, Jan, Ewa }, { Ala, Jan }, [this] {
            QVERIFY(!d->MoznaPrzeciagnac(Zrodlo::Osoby, 2, 1)); // unpaired
            QVERIFY(!d->MoznaPrzeciagnac(Zrodlo::Osoby, 0, 0)); // not the pair's column
            QVERIFY(!d->MoznaPrzeciagnac(Zrodlo::Pula, 0, 0)); // the pool is empty
            QVERIFY(d->MoznaPrzeciagnac(Zrodlo::Osoby, 1, 1));
            QCOMPARE(d->OsobySG->currentRow(), 1);
            QVERIFY(!d->OsobySGDragOver(0, 1)); // paired
            QVERIFY(!d->OsobySGDragOver(2, 0));
            QVERIFY(d->OsobySGDragOver(2, 1));
            // Onto another unpaired row: the pair moves there.
            d->OsobySGDragDrop(Zrodlo::Osoby, 2);
            QCOMPARE(
                Kolumna(d->OsobySG, 1), (QStringList { u"Nowak Ala "_s, QString(), u"Kos Jan Piotr"_s }));
            // Onto the pool: back to the pool's end.
            QVERIFY(d->MoznaPrzeciagnac(Zrodlo::Osoby, 0, 1));
            d->PulaSGDragDrop();
            QCOMPARE(Kolumna(d->PulaSG, 0), QStringList { u"Nowak Ala "_s });
            // From the pool onto a row: paired, the row made current.
            QVERIFY(d->MoznaPrzeciagnac(Zrodlo::Pula, 0, 0));
            d->OsobySGDragDrop(Zrodlo::Pula, 1);
            QCOMPARE(d->OsobySG->currentRow(), 1);
            QCOMPARE(
                Kolumna(d->OsobySG, 1), (QStringList { QString(), u"Nowak Ala "_s, u"Kos Jan Piotr"_s }));
            d->DalejB->click();
        });
        QCOMPARE(pary, (QList<int> { -1, 0, 1 }));
    }

    // A drop that no drag of this dialog began (from another program, say)
    // is refused, though it carries the dialog's own format.
    void obcePrzeciagniecie()
    {
        Dopasuj({ Ala, Jan }, { Jan, Ewa }, [this] {
            QMimeData dane;
            dane.setData(u"application/x-tervina-para-osob"_s, QByteArray());
            const QPoint punkt = d->OsobySG->visualItemRect(d->OsobySG->item(0, 1)).center();
            QDropEvent upuszczenie(punkt, Qt::MoveAction, &dane, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(d->OsobySG->viewport(), &upuszczenie);
            QVERIFY(!upuszczenie.isAccepted());
            QCOMPARE(Kolumna(d->OsobySG, 1), (QStringList { QString(), u"Kos Jan Piotr"_s }));
            QCOMPARE(Kolumna(d->PulaSG, 0), QStringList { u"Lis Ewa "_s });
            d->DalejB->click();
        });
    }

    // Without a pupil in the group nothing pairs; "Dalej" refuses, and
    // cancelling asks first.
    void bezParyIAnulowanie()
    {
        const std::optional<QList<int>> pary = Dopasuj({ Ala }, {}, [this] {
            QCOMPARE(Kolumna(d->PulaSG, 0), QStringList { QString() });
            d->DodajBClick();
            d->DalejB->click();
            QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Nie wybrano żadnej osoby z grupy!"_s });
            QVERIFY(d->isVisible());
            komunikaty->odpowiedzi = { Odpowiedz::Nie, Odpowiedz::Tak };
            d->AnulujB->click();
            QVERIFY(d->isVisible());
            d->AnulujB->click();
        });
        QCOMPARE(komunikaty->WezPytania(), QStringList(2, PytaniePrzerwania));
        QVERIFY(!pary);
    }

private:
    std::optional<QList<int>> Dopasuj(const QList<OsobaDopasowania>& uczniowie,
        const QList<OsobaDopasowania>& osoby, std::function<void()> dzialanie)
    {
        return ZDialogiem(*d, std::move(dzialanie), [&] { return d->DopasujOsoby(uczniowie, false, osoby); });
    }
};

TERVINA_TEST_MAIN_OKIEN(TestTDopasowanieOsobFORM)
#include "tst_tdopasowanieosobform.moc"

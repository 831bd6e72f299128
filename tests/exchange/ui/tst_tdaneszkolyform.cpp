#include "dialogtestowy.h"

#include "controls/ui/twheelspinedit.h"
#include "core/ui/wspolne/tdataform.h"
#include "exchange/ui/tdaneszkolyform.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

DaneSzkoly Poprawne()
{
    return { u"Szkoła Podstawowa nr 3"_s, u"SP3"_s, u"3"_s, u"podstawowa"_s, u"publiczna"_s,
        u"dzieci/młodzież"_s, u"2"_s, u"b"_s, u"2024"_s, u"2025-06-20"_s };
}

} // namespace

class TestTDaneSzkolyFORM : public DialogTestowy<TDaneSzkolyFORM> {
    Q_OBJECT
private Q_SLOTS:
    void init() { Przygotuj(); }
    void cleanup() { Sprzataj(); }

    // The values shown as they came, the combos' items chosen without
    // regard to case; OK gives them back in the items' spelling.
    void pokazIZapis()
    {
        DaneSzkoly dane = Poprawne();
        dane.typ = u"PODSTAWOWA"_s;
        dane.poziom = u"12"_s;
        const std::optional<DaneSzkoly> wynik = Edytuj(dane, [this] {
            QCOMPARE(d->windowTitle(), u"Dane szkoły i oddziału"_s);
            QCOMPARE(d->TypCB->currentIndex(), 1);
            QCOMPARE(d->TypCB->currentText(), u"PODSTAWOWA"_s);
            QCOMPARE(d->KlasaSE->Value(), 8);
            QCOMPARE(d->RokSzkOL->text(), u"/ 2025"_s);
            QCOMPARE(d->focusWidget(), d->NazwaE);
            d->RokSzkOE->setText(u"2100"_s);
            QCOMPARE(d->RokSzkOL->text(), u"/"_s);
            d->OkBB->click();
        });
        DaneSzkoly oczekiwane = Poprawne();
        oczekiwane.poziom = u"8"_s;
        oczekiwane.rokSzkO = u"2100"_s;
        QVERIFY(wynik);
        QCOMPARE(*wynik, oczekiwane);
        QCOMPARE(komunikaty->informacje, QStringList());
    }

    // The first failing check of OK keeps the dialog open with the focus in
    // its control.
    void sprawdzanieOk_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("nazwa") << u"NazwaE"_s << u" "_s << u"Należy podać nazwę szkoły!"_s;
        QTest::newRow("skrót") << u"SkrotE"_s << QString() << u"Należy podać skrót nazwy szkoły!"_s;
        QTest::newRow("typ") << u"TypCB"_s << u"liceum"_s << u"Nieprawidłowo określono typ szkoły!"_s;
        QTest::newRow("uprawnienia") << u"UprawnieniaCB"_s << QString()
                                     << u"Nieprawidłowo określono uprawnienia szkoły!"_s;
        QTest::newRow("kategoria") << u"KtgUczniowCB"_s << u"x"_s
                                   << u"Nieprawidłowo określono kategorię uczniunów!"_s;
        QTest::newRow("rok pusty") << u"RokSzkOE"_s << QString()
                                   << u"Nieprawidłowo określono rok szkolny oddziału!"_s;
        QTest::newRow("data") << u"DataRadyE"_s << u"2025-13-01"_s << u"Nieprawidłowa data!"_s;
    }
    void sprawdzanieOk()
    {
        QFETCH(QString, pole);
        QFETCH(QString, wartosc);
        QFETCH(QString, komunikat);
        const std::optional<DaneSzkoly> wynik = Edytuj(Poprawne(), [&] {
            QWidget* kontrolka = d->findChild<QWidget*>(pole);
            if (auto* lista = qobject_cast<QComboBox*>(kontrolka))
                lista->setEditText(wartosc);
            else
                static_cast<QLineEdit*>(kontrolka)->setText(wartosc);
            d->OkBB->click();
            QCOMPARE(komunikaty->informacje, QStringList { komunikat });
            QVERIFY(d->isVisible());
            QCOMPARE(d->focusWidget(), kontrolka);
            komunikaty->odpowiedzi = { Odpowiedz::Tak };
            d->AnulujBB->click();
        });
        QVERIFY(!wynik);
    }

    // Leaving a combo for another control of the dialog checks it at once.
    void opuszczeniePola()
    {
        Edytuj(Poprawne(), [this] {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            d->TypCB->setFocus();
            d->TypCB->setEditText(u"GIMNAZJUM"_s);
            d->NumerE->setFocus();
            QCOMPARE(d->TypCB->currentText(), u"gimnazjum"_s);
            d->UprawnieniaCB->setFocus();
            d->UprawnieniaCB->setEditText(u"prywatna"_s);
            d->NumerE->setFocus();
            QCOMPARE(
                komunikaty->informacje, QStringList { u"Nieprawidłowo określono uprawnienia szkoły!"_s });
            QCOMPARE(d->UprawnieniaCB->currentText(), QString());
            QCOMPARE(QApplication::focusWidget(), d->UprawnieniaCB);
            // Cancel asks no check; No keeps the dialog.
            komunikaty->odpowiedzi = { Odpowiedz::Nie };
            d->AnulujBB->setFocus();
            d->AnulujBB->click();
            QCOMPARE(komunikaty->informacje.size(), 1);
            QVERIFY(d->isVisible());
            komunikaty->odpowiedzi = { Odpowiedz::Tak };
            d->AnulujBB->click();
        });
    }

    // Without a real date the calendar opens at the last Friday of June of
    // the school year's end; its choice goes into the date.
    void kalendarz()
    {
        DaneSzkoly dane = Poprawne();
        dane.dataRady.clear();
        const std::optional<DaneSzkoly> wynik = Edytuj(dane, [this] {
            GdyPokaze<TDataFORM>([](TDataFORM* k) {
                QCOMPARE(k->Kalendarz->selectedDate(), QDate(2025, 6, 27));
                k->OkBB->click();
            });
            d->SpeedButton6->click();
            QCOMPARE(d->DataRadyE->text(), u"2025-06-27"_s);
            d->OkBB->click();
        });
        QVERIFY(wynik);
        QCOMPARE(wynik->dataRady, u"2025-06-27"_s);
    }

private:
    std::optional<DaneSzkoly> Edytuj(const DaneSzkoly& dane, std::function<void()> dzialanie)
    {
        return ZDialogiem(*d, std::move(dzialanie), [&] { return d->EdytujDaneSzkoly(dane); });
    }
};

TERVINA_TEST_MAIN_OKIEN(TestTDaneSzkolyFORM)
#include "tst_tdaneszkolyform.moc"

#include "dialogtestowy.h"
#include "kontrolkitestowe.h"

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
        QCOMPARE(komunikaty->WezInformacje(), QStringList());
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
                                   << u"Nieprawidłowo określono kategorię uczniów!"_s;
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
            QCOMPARE(komunikaty->WezInformacje(), QStringList { komunikat });
            QVERIFY(d->isVisible());
            QCOMPARE(d->focusWidget(), kontrolka);
            komunikaty->odpowiedzi = { Odpowiedz::Tak };
            d->AnulujBB->click();
            QCOMPARE(komunikaty->WezPytania(), QStringList { PytaniePrzerwania });
        });
        QVERIFY(!wynik);
    }

    // Leaving a combo the teacher typed into for another control of the
    // dialog checks it at once; for "Anuluj" it does not.
    void opuszczeniePola()
    {
        Edytuj(Poprawne(), [this] {
            Aktywuj();
            Wpisz(d->TypCB->lineEdit(), u"GIMNAZJUM"_s);
            Kliknij(d->NumerE);
            QCOMPARE(d->TypCB->currentText(), u"gimnazjum"_s);
            Wpisz(d->UprawnieniaCB->lineEdit(), u"prywatna"_s);
            Kliknij(d->NumerE);
            QCOMPARE(komunikaty->WezInformacje(),
                QStringList { u"Nieprawidłowo określono uprawnienia szkoły!"_s });
            QCOMPARE(d->UprawnieniaCB->currentText(), QString());
            QCOMPARE(QApplication::focusWidget(), d->UprawnieniaCB);
            // Left again without a right value, it is checked again.
            Kliknij(d->NumerE);
            QCOMPARE(komunikaty->WezInformacje(),
                QStringList { u"Nieprawidłowo określono uprawnienia szkoły!"_s });
            QCOMPARE(QApplication::focusWidget(), d->UprawnieniaCB);
            // Cancel asks no check; No keeps the dialog.
            komunikaty->odpowiedzi = { Odpowiedz::Nie };
            Kliknij(d->AnulujBB);
            QCOMPARE(komunikaty->WezInformacje(), QStringList());
            QCOMPARE(komunikaty->WezPytania(), QStringList { PytaniePrzerwania });
            QVERIFY(d->isVisible());
            komunikaty->odpowiedzi = { Odpowiedz::Tak };
            d->AnulujBB->click();
            QCOMPARE(komunikaty->WezPytania(), QStringList { PytaniePrzerwania });
        });
    }

    // A new file's school starts empty: clicking through its fields without
    // typing says nothing, and the empty year takes the digits typed
    // wherever the click put the cursor.
    void pustePolaPrzyjmujaWpisane()
    {
        DaneSzkoly dane;
        const std::optional<DaneSzkoly> wynik = Edytuj(dane, [this] {
            Aktywuj();
            for (QComboBox* lista : { d->TypCB, d->UprawnieniaCB, d->KtgUczniowCB })
                Kliknij(lista->lineEdit());
            Kliknij(d->RokSzkOE, QPoint(d->RokSzkOE->width() - 5, d->RokSzkOE->height() / 2));
            QCOMPARE(komunikaty->WezInformacje(), QStringList());
            QTest::keyClicks(d->RokSzkOE, u"2024"_s);
            QCOMPARE(d->RokSzkOE->text(), u"2024"_s);
            QCOMPARE(d->RokSzkOL->text(), u"/ 2025"_s);
            // Only digits, four at most.
            QTest::keyClicks(d->RokSzkOE, u"5a"_s);
            QCOMPARE(d->RokSzkOE->text(), u"2024"_s);
            Kliknij(d->DataRadyE);
            QCOMPARE(komunikaty->WezInformacje(), QStringList());
            for (auto [pole, tekst] :
                { std::pair { d->NazwaE, u"Szkoła"_s }, std::pair { d->SkrotE, u"S"_s } })
                Wpisz(pole, tekst);
            for (auto [lista, tekst] :
                { std::pair { d->TypCB, u"podstawowa"_s }, std::pair { d->UprawnieniaCB, u"publiczna"_s },
                    std::pair { d->KtgUczniowCB, u"dorośli"_s } })
                Wpisz(lista->lineEdit(), tekst);
            // The date's mask leaves no room past its blanks: a click there
            // types from the first.
            Kliknij(d->DataRadyE, QPoint(d->DataRadyE->width() - 5, d->DataRadyE->height() / 2));
            QTest::keyClicks(d->DataRadyE, u"20250620"_s);
            QCOMPARE(d->DataRadyE->text(), u"2025-06-20"_s);
            Kliknij(d->OkBB);
        });
        QVERIFY(wynik);
        QCOMPARE(wynik->rokSzkO, u"2024"_s);
        QCOMPARE(wynik->ktgUczniow, u"dorośli"_s);
        QCOMPARE(wynik->dataRady, u"2025-06-20"_s);
        QCOMPARE(komunikaty->WezInformacje(), QStringList());
    }

    // "Zapisz" checks first the field that had the focus, then the rest in
    // their order; a field reached by Tab is checked on the way, as any.
    void zapisNajpierwPoleZFokusem()
    {
        DaneSzkoly dane = Poprawne();
        dane.nazwa.clear();
        const std::optional<DaneSzkoly> wynik = Edytuj(dane, [this] {
            Aktywuj();
            Wpisz(d->DataRadyE, u"20251301"_s);
            QCOMPARE(d->DataRadyE->text(), u"2025-13-01"_s);
            Kliknij(d->OkBB);
            QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Nieprawidłowa data!"_s });
            QVERIFY(d->isVisible());
            QCOMPARE(QApplication::focusWidget(), d->DataRadyE);
            Wpisz(d->DataRadyE, u"20250619"_s);
            Kliknij(d->OkBB);
            QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Należy podać nazwę szkoły!"_s });
            QCOMPARE(QApplication::focusWidget(), d->NazwaE);
            WpiszZnaki(d->NazwaE, u"Szkoła Podstawowa"_s);
            Wpisz(d->TypCB->lineEdit(), u"liceum"_s);
            d->OkBB->setFocus(Qt::TabFocusReason);
            QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Nieprawidłowo określono typ szkoły!"_s });
            QCOMPARE(QApplication::focusWidget(), d->TypCB);
            Wpisz(d->TypCB->lineEdit(), u"Podstawowa"_s);
            d->OkBB->setFocus(Qt::TabFocusReason);
            QCOMPARE(komunikaty->WezInformacje(), QStringList());
            QTest::keyClick(d->OkBB, Qt::Key_Space);
        });
        QVERIFY(wynik);
        QCOMPARE(wynik->nazwa, u"Szkoła Podstawowa"_s);
        QCOMPARE(wynik->typ, u"podstawowa"_s);
        QCOMPARE(wynik->dataRady, u"2025-06-19"_s);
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
    void Aktywuj()
    {
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
    }
    // A click as the teacher's, at the middle unless told.
    static void Kliknij(QWidget* kontrolka, QPoint punkt = {})
    {
        QTest::mouseClick(kontrolka, Qt::LeftButton, {}, punkt.isNull() ? kontrolka->rect().center() : punkt);
    }
    // The field's text replaced by what is typed into it.
    static void Wpisz(QLineEdit* pole, const QString& tekst)
    {
        Kliknij(pole);
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        WpiszZnaki(pole, tekst);
    }

    std::optional<DaneSzkoly> Edytuj(const DaneSzkoly& dane, std::function<void()> dzialanie)
    {
        return ZDialogiem(*d, std::move(dzialanie), [&] { return d->EdytujDaneSzkoly(dane); });
    }
};

TERVINA_TEST_MAIN_OKIEN(TestTDaneSzkolyFORM)
#include "tst_tdaneszkolyform.moc"

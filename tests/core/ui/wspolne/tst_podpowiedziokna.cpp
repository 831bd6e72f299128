/*
 * Checks the program's own hint window, which shows positioned hints and leaves plain tool tips
 * alone. Hints reach it through a ToolTip event on a control, through PokazPodpowiedzTeraz, or
 * through a direct Pokaz call. The first two routes never name the PodpowiedziOkna object, so each
 * test creates it before using them.
 */
#include "oknatestowe.h"

#include "core/ui/wspolne/podpowiedziokna.h"
#include "core/wspolne/podpowiedzi.h"

#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QWidget>

class TestPodpowiedziOkna : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oknoPokazujeWPunkcie();
    void zwyklaPodpowiedzIdzieSwojaDroga();
    void pustaUkrywa();
    void dlugaZawijaSiePrzyKrawedzi();
};

void TestPodpowiedziOkna::oknoPokazujeWPunkcie()
{
    PodpowiedziOkna okno;
    QWidget w;
    w.resize(100, 100);
    w.show();
    w.setToolTip(PodpowiedzPozycyjna(QPoint(40, 60), QStringLiteral("Cały tekst komórki")));
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &e);
    QVERIFY(okno.Okno()->isVisible());
    QCOMPARE(okno.Okno()->text(), QStringLiteral("Cały tekst komórki"));
    // The window stands one pixel left of and three above the requested point (40, 60), which is a
    // screen position and not one inside the control.
    QCOMPARE(okno.Okno()->pos(), QPoint(39, 57));
    // The control's own call shows it at once, too.
    okno.Ukryj();
    PokazPodpowiedzTeraz(&w);
    QVERIFY(okno.Okno()->isVisible());
    // Leaving the control takes it away.
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(&w, &wyjscie);
    QVERIFY(!okno.Okno()->isVisible());
}

void TestPodpowiedziOkna::zwyklaPodpowiedzIdzieSwojaDroga()
{
    PodpowiedziOkna okno;
    QWidget w;
    w.setToolTip(QStringLiteral("Nowy plik świadectw"));
    // A plain text is refused with false, and the hint window stays hidden.
    QVERIFY(!okno.Pokaz(&w, w.toolTip()));
    QVERIFY(!okno.Okno()->isVisible());
}

void TestPodpowiedziOkna::pustaUkrywa()
{
    PodpowiedziOkna okno;
    QWidget w;
    QVERIFY(okno.Pokaz(&w, QStringLiteral("$%1!1!a")));
    QVERIFY(okno.Okno()->isVisible());
    w.setToolTip(QString());
    // An empty tool tip must take down a hint that is still showing, so one is shown first.
    PokazPodpowiedzTeraz(&w);
    QVERIFY(!okno.Okno()->isVisible());
}

void TestPodpowiedziOkna::dlugaZawijaSiePrzyKrawedzi()
{
    PodpowiedziOkna okno;
    QWidget w;
    const QRect ekran = w.screen()->availableGeometry();
    // With x at right() - 80 the width limit below works out at 82 pixels, since right() is left +
    // width - 1.
    const QPoint punkt(ekran.right() - 80, ekran.top() + 10);
    const QString tekst = QStringLiteral("Wyrażenie oceniające, które nie mieści się w oknie listy");
    QVERIFY(okno.Pokaz(&w, PodpowiedzPozycyjna(punkt, tekst)));
    QVERIFY(okno.Okno()->width() <= ekran.left() + ekran.width() - punkt.x() + 1);
    QVERIFY(okno.Okno()->height() > okno.Okno()->fontMetrics().height() * 2);
    // A short one afterwards is one line again.
    QVERIFY(okno.Pokaz(
        &w, PodpowiedzPozycyjna(QPoint(ekran.left() + 10, ekran.top() + 10), QStringLiteral("a"))));
    QVERIFY(okno.Okno()->height() < okno.Okno()->fontMetrics().height() * 2);
}

TERVINA_TEST_MAIN_OKIEN(TestPodpowiedziOkna)
#include "tst_podpowiedziokna.moc"

/*
 * Checks that a wheel turn over the spin box is reported through a signal and leaves the value
 * alone, and that values stay within the set range.
 */
#include "oknatestowe.h"

#include "controls/ui/twheelspinedit.h"

#include <QSignalSpy>
#include <QWheelEvent>

class TestWheelSpinEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kolkoNieZmieniaWartosci();
};

void TestWheelSpinEdit::kolkoNieZmieniaWartosci()
{
    TWheelSpinEdit klasa;
    klasa.SetMinValue(1);
    klasa.SetMaxValue(8);
    klasa.SetValue(3);
    QSignalSpy kolko(&klasa, &TWheelSpinEdit::OnMouseWheel);
    // The angle delta of 120 is one notch upwards.
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&klasa, &e);
    QCOMPARE(klasa.Value(), 3);
    QCOMPARE(kolko.count(), 1);
    // 12 is above the maximum and is cut to 8, where a step up changes nothing.
    klasa.SetValue(12);
    QCOMPARE(klasa.Value(), 8);
    klasa.stepUp();
    QCOMPARE(klasa.Value(), 8);
}

TERVINA_TEST_MAIN_OKIEN(TestWheelSpinEdit)
#include "tst_wheelspinedit.moc"

/*
 * Checks that DopasujTekstCombo replaces typed text with the matching item's own spelling,
 * ignoring case.
 */
#include "oknatestowe.h"

#include "core/ui/wspolne/dopasowaniecombo.h"

#include <QComboBox>

class TestDopasowanieCombo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wlasnaPisowniaPozycji();
    void bezDopasowania();
};

void TestDopasowanieCombo::wlasnaPisowniaPozycji()
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({ QStringLiteral("Gdańsk"), QStringLiteral("Kraków") });
    combo.setEditText(QStringLiteral("kraków"));
    QCOMPARE(DopasujTekstCombo(&combo), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("Kraków"));
}

void TestDopasowanieCombo::bezDopasowania()
{
    QComboBox combo;
    combo.setEditable(true);
    QCOMPARE(DopasujTekstCombo(&combo), 0);
    combo.addItem(QStringLiteral("Kraków"));
    // The missing accent makes this a different word, so the text stays as typed and the result is
    // 0, the same as for an empty combo box or a null pointer.
    combo.setEditText(QStringLiteral("Krakow"));
    QCOMPARE(DopasujTekstCombo(&combo), 0);
    QCOMPARE(combo.currentText(), QStringLiteral("Krakow"));
    QCOMPARE(DopasujTekstCombo(nullptr), 0);
}

TERVINA_TEST_MAIN_OKIEN(TestDopasowanieCombo)
#include "tst_dopasowaniecombo.moc"

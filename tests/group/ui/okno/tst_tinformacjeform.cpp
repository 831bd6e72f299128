/*
 * Builds a small INFO document in memory, shows the schema information dialog on it and checks the
 * title, texts, labels, read-only fields and focus while the dialog is up. The checks run in the
 * first lambda handed to ZDialogiem and the second lambda opens the dialog. The last check clicks
 * OK, so the dialog also closes by its own button.
 */
#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "group/ui/okno/tinformacjeform.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

class TestInformacjeForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pokazanie();
};

// The children of INFO by position, whatever their names; every field read
// only, the focus on OK, which closes the dialog.
void TestInformacjeForm::pokazanie()
{
    XmlDokument dokument;
    // The fourth child is called X, yet its 2009-10-11 has to arrive in DataME.
    QVERIFY(dokument.WczytajTekst(
        u"<INFO><UID>7</UID><AUTORZY>Anna Nowak\nJan Kos</AUTORZY>"
        u"<DATAU>2004-05-06</DATAU><X>2009-10-11</X><KOMENTARZ>Dla klas 1-3.</KOMENTARZ>"
        u"</INFO>"_s));
    TInformacjeFORM d;
    // A QVERIFY inside the lambda leaves only the lambda, so this flag is what shows that the
    // checks ran.
    bool pokazany = false;
    ZDialogiem(
        d,
        [&] {
            pokazany = true;
            QCOMPARE(d.windowTitle(), u"Informacje o schemacie oceniania"_s);
            QCOMPARE(d.AutorzyM->toPlainText(), u"Anna Nowak\nJan Kos"_s);
            QCOMPARE(d.DataUE->text(), u"2004-05-06"_s);
            QCOMPARE(d.DataME->text(), u"2009-10-11"_s);
            QCOMPARE(d.OpisM->toPlainText(), u"Dla klas 1-3."_s);
            QCOMPARE(EtykietaPola(&d, d.OpisM), u"Opis:"_s);
            QCOMPARE(EtykietaPola(&d, d.DataME), u"Data modyfikacji:"_s);
            for (QWidget* pole : std::initializer_list<QWidget*> { d.AutorzyM, d.OpisM })
                QVERIFY(static_cast<QPlainTextEdit*>(pole)->isReadOnly());
            QVERIFY(d.DataUE->isReadOnly() && d.DataME->isReadOnly());
            QCOMPARE(d.focusWidget(), d.OkBB);
            QCOMPARE(d.OkBB->toolTip(), u"Ok"_s);
            d.OkBB->click();
            QVERIFY(!d.isVisible());
        },
        [&] {
            d.PokazInformacjeOSchemacie(dokument.Korzen());
            return 0;
        });
    QVERIFY(pokazany);
}

TERVINA_TEST_MAIN_OKIEN(TestInformacjeForm)
#include "tst_tinformacjeform.moc"

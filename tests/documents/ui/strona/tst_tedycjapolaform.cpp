/*
 * Drives the page-field editing dialog through its own widgets, with an in-memory field in the
 * page's place, and checks both the result it returns and the HTML and class it leaves in that
 * field. Before each test init() makes a new dialog and an empty field. Tests that need a running
 * edit hand their clicks and keys to Edytuj, which seeds the field and runs them while EdytujPole
 * is open. An accepted edit gives back a WynikEdycjiPola and a cancelled one gives nothing, while
 * the field keeps its last state for checks made after the dialog closes.
 */
#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/xml/xml.h"
#include "documents/strona/elementstrony.h"
#include "documents/ui/edytory/menuraportu.h"
#include "documents/ui/strona/tedycjapolaform.h"

#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A page field whose text stands one pixel high per character of its HTML.
class ElementTestowy final : public ElementStrony {
public:
    QString html;
    QString klasa;
    void UstawHtml(const QString& h) override { html = h; }
    QString Html() override { return html; }
    // The length includes the markup: "<p>" and "</p>" add 7, so "krótki" stands 13 high.
    int Wysokosc() override { return int(html.size()); }
    void UstawKlase(const QString& k) override { klasa = k; }
};

// Chosen between the two texts of tekstZaDlugiOstrzega: "<p>krótki</p>" has 13 characters and
// fits, the lengthened one has 40 and does not.
constexpr int wysokoscPola = 30;

} // namespace

class TestEdycjaPola : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tekstZaDlugiOstrzega();
    void anulowaniePrzywracaTekst();
    void okDwaWiersze();
    void twardaSpacja_data();
    void twardaSpacja();
    void granicePrzyciskowCzcionki();
    void menuRaportuBezSporzadzenia();

private:
    std::optional<WynikEdycjiPola> Edytuj(const QString& tekst, std::function<void()> dzialanie);

    DialogiProgramu dialogi { nullptr };
    XmlDokument grupa;
    int zmianyList = 0;
    // Declared after `dialogi`, so it is destroyed before the object it was built with.
    std::unique_ptr<TEdycjaPolaFORM> okno;
    ElementTestowy element;
};

void TestEdycjaPola::init()
{
    okno = std::make_unique<TEdycjaPolaFORM>(dialogi);
    // Clears the class as well as the HTML, so a class checked in a test was set by that test's
    // own edit.
    element = ElementTestowy();
}

std::optional<WynikEdycjiPola> TestEdycjaPola::Edytuj(const QString& tekst, std::function<void()> dzialanie)
{
    // The text goes in unchanged, line breaks and entities included, so it can differ from the
    // HTML the dialog itself writes for the same text.
    element.html = u"<p>"_s + tekst + u"</p>"_s;
    return ZDialogiem(*okno, std::move(dzialanie), [&] {
        return okno->EdytujPole(
            PoleEdytora { tekst, wysokoscPola, u"Szczególne osiągnięcia ucznia"_s, { u"w"_s } }, element,
            GrupaEdytora { grupa, [this] { ++zmianyList; } });
    });
}

void TestEdycjaPola::tekstZaDlugiOstrzega()
{
    Edytuj(u"krótki"_s, [this] {
        QCOMPARE(okno->windowTitle(), u"Edycja pola \"Szczególne osiągnięcia ucznia\""_s);
        QVERIFY(okno->OstrzezenieL->isHidden());
        // The typed text lands after "krótki", which needs the cursor at the end of the text when
        // the dialog opens.
        QTest::keyClicks(okno->PoleM, u" i bardzo dlugi w polu"_s);
        // Within a second the page shows the text, bound after "w".
        QTRY_VERIFY_WITH_TIMEOUT(okno->OstrzezenieL->isVisible(), 1500);
        QCOMPARE(element.html, u"<p>krótki i bardzo dlugi w&nbsp;polu</p>"_s);
        QCOMPARE(element.klasa, u"overfilled"_s);
        // Back to 13 characters, so the warning and the "overfilled" class must both go without
        // the dialog being reopened.
        okno->PoleM->setPlainText(u"krótki"_s);
        QTRY_VERIFY_WITH_TIMEOUT(okno->OstrzezenieL->isHidden(), 1500);
        QCOMPARE(element.klasa, u"field"_s);
        okno->OkBB->click();
    });
    // The field belongs to the caller, so the timer must not be left running once the edit is
    // over.
    QVERIFY(!okno->Timer->isActive());
}

void TestEdycjaPola::anulowaniePrzywracaTekst()
{
    const std::optional<WynikEdycjiPola> wynik = Edytuj(u"Ala\r\nma&nbsp;kota"_s, [this] {
        // toPlainText() turns a hard space into an ordinary one, so this shows only that the
        // entity was decoded and "\r\n" became one line break.
        QCOMPARE(okno->PoleM->toPlainText(), u"Ala\nma kota"_s);
        okno->PoleM->setPlainText(u"inny tekst"_s);
        // Runs the timer's step at once instead of waiting for it, so that cancelling has a
        // changed page to undo.
        okno->TimerTimer();
        QTest::keyClick(okno->PoleM, Qt::Key_Escape);
    });
    QVERIFY(!wynik);
    // Not the seeded string: the break comes back as <BR/>, so the old text is written out again
    // by the dialog's own conversion.
    QCOMPARE(element.html, u"<p>Ala<BR/>ma&nbsp;kota</p>"_s);
    QCOMPARE(element.klasa, u"field"_s);
}

void TestEdycjaPola::okDwaWiersze()
{
    const std::optional<WynikEdycjiPola> wynik = Edytuj(QString(), [this] {
        // One input for three rules: outer spaces are cut, the line break becomes <BR/>, and "<b>"
        // is escaped in `html` but left as typed in `tekst`.
        okno->PoleM->setPlainText(u"  pierwszy\ndrugi <b>  "_s);
        okno->OkBB->click();
    });
    QVERIFY(wynik);
    QCOMPARE(wynik->html, u"<p>pierwszy<BR/>drugi &lt;b&gt;</p>"_s);
    QCOMPARE(wynik->tekst, u"pierwszy\ndrugi <b>"_s);
}

void TestEdycjaPola::twardaSpacja_data()
{
    QTest::addColumn<int>("modyfikatory");
    QTest::addColumn<bool>("twarda");
    QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    // Alt makes it another key combination, so the match must be on the exact set of modifiers.
    QTest::newRow("Ctrl+Alt+Shift") << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
                                    << false;
}

void TestEdycjaPola::twardaSpacja()
{
    QFETCH(int, modyfikatory);
    QFETCH(bool, twarda);
    const std::optional<WynikEdycjiPola> wynik = Edytuj(QString(), [&] {
        QTest::keyClick(okno->PoleM, Qt::Key_A);
        QTest::keyClick(okno->PoleM, Qt::Key_Space, Qt::KeyboardModifiers(modyfikatory));
        QTest::keyClick(okno->PoleM, Qt::Key_B);
        // toRawText() is needed here, since toPlainText() would show a hard space as an ordinary
        // one and hide the difference.
        QCOMPARE(okno->PoleM->document()->toRawText().contains(QChar(0xA0)), twarda);
        okno->OkBB->click();
    });
    QVERIFY(wynik);
    // Holds for both rows: the raw character never reaches the HTML, even when the editor held
    // one.
    QVERIFY(!wynik->html.contains(QChar(0xA0)));
    if (twarda)
        QCOMPARE(wynik->html, u"<p>a b</p>"_s);
}

void TestEdycjaPola::granicePrzyciskowCzcionki()
{
    // The dialog is not opened here; the buttons work on the editor's font alone. Twenty clicks go
    // past the limit, and the next twenty more than cover the 12 points from 20 down to 8.
    for (int i = 0; i < 20; ++i)
        okno->SpeedButton23->click();
    QCOMPARE(okno->PoleM->font().pointSize(), 20);
    for (int i = 0; i < 20; ++i)
        okno->SpeedButton24->click();
    QCOMPARE(okno->PoleM->font().pointSize(), 8);
}

// The report editor's menu, without "Sporządź od nowa", for the run only.
void TestEdycjaPola::menuRaportuBezSporzadzenia()
{
    Edytuj(QString(), [this] {
        // The menu exists only while the edit runs, so it has to be read inside this function;
        // after the return the pointer is null again.
        QVERIFY(okno->PolePM);
        QStringList pozycje;
        for (QAction* a : okno->PolePM->RaportPM->actions())
            if (!a->isSeparator())
                pozycje.append(a->text());
        // value(0) gives an empty string for an empty list, so a menu without items fails the
        // comparison instead of stopping the program.
        QCOMPARE(pozycje.value(0), u"Połącz"_s);
        QVERIFY(!pozycje.contains(u"Sporządź od nowa"_s));
        const QList<QAction*> zmiany = okno->PolePM->ZmianaWCzasieMI->actions();
        // With no tense changes to offer, the submenu still holds one disabled item, "brak",
        // rather than being empty.
        QCOMPARE(zmiany.size(), 1);
        QCOMPARE(zmiany.constFirst()->text(), u"brak"_s);
        QVERIFY(!zmiany.constFirst()->isEnabled());
        okno->OkBB->click();
    });
    QVERIFY(!okno->PolePM);
}

TERVINA_TEST_MAIN_OKIEN(TestEdycjaPola)
#include "tst_tedycjapolaform.moc"

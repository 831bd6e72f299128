// The program's own templates open in the designer with every page's data
// fields shown, and a look at each page that moves nothing leaves the
// template as it was: the stored lengths are what the page gives back.

#include "oknatestowe.h"

#include "../../documents/ui/projektant/stronaprojektantatestowa.h"
#include "../szablonyprogramu.h"
#include "core/pliki/kontenery.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/szablony/szablon.h"
#include "documents/ui/projektant/tustawieniaformularzyform.h"
#include "documents/ui/projektant/twlasciwosciform.h"
#include "documents/ui/projektant/widokprojektanta.h"
#include "group/stangrupy.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The page for a person to look at: drawn once the browser has painted it.
bool ZachowajStrone(WidokProjektanta& widok, const QString& nazwa)
{
    // Without the variable no picture is written, and true lets the caller's check pass.
    if (!qEnvironmentVariableIsSet("TERVINA_TEST_OBRAZY"))
        return true;
    // The browser paints on its own time, and a grab taken at once could miss the page.
    QTest::qWait(500);
    return ZapiszObraz(widok.grab(), nazwa);
}

} // namespace

class TestSzablonyWProjektancie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nieruszoneNicNieZmieniaja_data();
    void nieruszoneNicNieZmieniaja();
    void czcionkiZainstalowane_data();
    void czcionkiZainstalowane();
    void wlasciwosciPolaPokazujaCzcionke();
};

void TestSzablonyWProjektancie::nieruszoneNicNieZmieniaja_data() { WierszeSzablonowProgramu(); }

// Visits each page by its button and closes with OK, so the designer has its chance to write back
// what it shows. The text of the document must come out the same and the group must not be marked
// as changed.
void TestSzablonyWProjektancie::nieruszoneNicNieZmieniaja()
{
    QFETCH(int, pozycja);
    const QString plik = PlikSzablonu(pozycja);
    TStanGrupy grupa;
    QVERIFY(WczytajSzablon(grupa.DokumentSwiadectwa, plik));
    const QByteArray przed = grupa.DokumentSwiadectwa.Xml();
    // Taken before the form opens; the index k serves both this list and PokazanaStrona.
    const QList<XmlWezel> strony = Wezly(grupa.DokumentSwiadectwa).Strony.Dzieci();
    DialogiProgramu dialogi { nullptr };
    TUstawieniaFormularzyFORM okno(dialogi, nullptr);
    ZDialogiem(
        okno,
        [&] {
            okno.resize(1000, 1400);
            for (int k = 0; k < strony.size(); ++k) {
                // The buttons are numbered from 1 and the pages from 0, so Str1 shows page 0.
                okno.findChild<QAbstractButton*>(QStringLiteral("Str%1").arg(k + 1))->click();
                QCOMPARE(okno.PokazanaStrona(), k);
                // Counts, in the page the browser has loaded, the elements whose id starts with
                // itemv; there must be one for each data field the template has on that page.
                const QVariant pola
                    = okno.Widok().Wykonaj(QStringLiteral("document.querySelectorAll('[id^=itemv]').length"));
                QCOMPARE(pola.toInt(), PolaDanych(strony.at(k)).LiczbaDzieci());
                QVERIFY(ZachowajStrone(
                    okno.Widok(), QStringLiteral("szablon%1_strona%2").arg(pozycja).arg(k + 1)));
            }
            // OK and not Cancel, since a form that was cancelled would prove nothing about what it
            // writes back.
            okno.findChild<QPushButton*>(QStringLiteral("Ok2BB"))->click();
        },
        [&] { okno.PokazProjektantSzablonu(grupa); });
    QCOMPARE(grupa.DokumentSwiadectwa.Xml(), przed);
    QVERIFY(!grupa.Zmieniony());
}

void TestSzablonyWProjektancie::czcionkiZainstalowane_data() { WierszeSzablonowProgramu(); }

// Every font a shipped template names is one this install provides.
void TestSzablonyWProjektancie::czcionkiZainstalowane()
{
    QFETCH(int, pozycja);
    XmlDokument szablon;
    QVERIFY(WczytajKontenerSzablonu(szablon, PlikSzablonu(pozycja)));
    const QStringList zainstalowane = QFontDatabase::families();
    // Counts the layouts checked: if the query matched nothing, the loop would pass without
    // looking at a single font.
    int nazwane = 0;
    // Takes only layouts that name a font; in XPath the comparison is false for a missing
    // attribute as well as for an empty one.
    for (const XmlWezel& layf : szablon.Korzen().Wybierz(QStringLiteral("//LAYF[@f != '']"))) {
        const QString czcionka = layf.Atrybut(QStringLiteral("f"));
        QVERIFY2(zainstalowane.contains(czcionka), qPrintable(czcionka));
        ++nazwane;
    }
    QVERIFY(nazwane > 0);
}

// The certificate's field shows its font in the field properties, and a
// new size alone is taken without a word and without a font being chosen.
void TestSzablonyWProjektancie::wlasciwosciPolaPokazujaCzcionke()
{
    TStanGrupy grupa;
    QVERIFY(WczytajSzablon(grupa.DokumentSwiadectwa, PlikSzablonu(0)));
    // The first layout of the first data field on the first page. It is a node of the group's
    // document, so the checks at the end read from it what the dialog wrote.
    const XmlWezel layf = PolaDanych(Wezly(grupa.DokumentSwiadectwa).Strony.Dziecko(0)).Dziecko(0).Dziecko(0);
    const QString czcionka = layf.Atrybut(QStringLiteral("f"));
    DialogiProgramu dialogi { nullptr };
    TUstawieniaFormularzyFORM okno(dialogi, nullptr);
    // Filled inside the dialog and compared after it closes; it stays empty if the dialog never
    // appears or has no font selected.
    QString pokazana;
    ZDialogiem(
        okno,
        [&] {
            // The field has to be selected before the context menu is asked for, as the properties
            // shown are those of the selected field.
            KlikPola(okno.Widok(), QStringLiteral("itemv1"));
            // Has to be in place before the signal below is emitted, since that is what brings the
            // properties dialog up.
            GdyPokaze<TWlasciwosciFORM>([&](TWlasciwosciFORM* d) {
                const QList<QListWidgetItem*> wybrane
                    = d->findChild<QListWidget*>(QStringLiteral("CzcionkiLB"))->selectedItems();
                pokazana = wybrane.isEmpty() ? QString() : wybrane.constFirst()->text();
                auto* rozmiar = d->findChild<QLineEdit*>(QStringLiteral("RozmiarE"));
                // With the old size selected, the typed digits replace it; otherwise they would be
                // added to it.
                rozmiar->selectAll();
                QTest::keyClicks(rozmiar, QStringLiteral("13"));
                d->findChild<QPushButton*>(QStringLiteral("OkBB"))->click();
            });
            // Emits the view's own signal in place of a right click in the browser.
            emit okno.Widok().MenuKontekstowe();
            okno.findChild<QPushButton*>(QStringLiteral("Ok2BB"))->click();
        },
        [&] { okno.PokazProjektantSzablonu(grupa); });
    QCOMPARE(pokazana, czcionka);
    // No font was picked in the list, so the layout must keep the one it had while the size alone
    // changes.
    QCOMPARE(layf.Atrybut(QStringLiteral("f")), czcionka);
    // The typed 13 is stored as the part before the bar.
    QCOMPARE(layf.Atrybut(QStringLiteral("s")), QStringLiteral("13|0"));
}

TERVINA_TEST_MAIN_OKIEN(TestSzablonyWProjektancie)
#include "tst_szablonywprojektancie.moc"

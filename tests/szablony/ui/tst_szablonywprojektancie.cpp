// The program's own templates open in the designer with every page's data
// fields shown, and a look at each page that moves nothing leaves the
// template as it was: the stored lengths are what the page gives back.

#include "oknatestowe.h"

#include "../szablonyprogramu.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "documents/dokumentraportu.h"
#include "documents/szablon.h"
#include "documents/ui/tustawieniaformularzyform.h"
#include "documents/ui/widokprojektanta.h"
#include "group/stangrupy.h"

#include <QAbstractButton>
#include <QPushButton>

namespace {

// The page for a person to look at: drawn once the browser has painted it.
bool ZachowajStrone(WidokProjektanta& widok, const QString& nazwa)
{
    if (!qEnvironmentVariableIsSet("TERVINA_TEST_OBRAZY"))
        return true;
    QTest::qWait(500);
    return ZapiszObraz(widok.grab(), nazwa);
}

} // namespace

class TestSzablonyWProjektancie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nieruszoneNicNieZmieniaja_data();
    void nieruszoneNicNieZmieniaja();
};

void TestSzablonyWProjektancie::nieruszoneNicNieZmieniaja_data() { WierszeSzablonowProgramu(); }

void TestSzablonyWProjektancie::nieruszoneNicNieZmieniaja()
{
    QFETCH(int, pozycja);
    const QString plik = PlikSzablonu(pozycja);
    TStanGrupy grupa;
    QVERIFY(WczytajSzablon(grupa.DokumentSwiadectwa, plik));
    const QByteArray przed = grupa.DokumentSwiadectwa.Xml();
    const QList<XmlWezel> strony = Wezly(grupa.DokumentSwiadectwa).Strony.Dzieci();
    DialogiProgramu dialogi { nullptr };
    TUstawieniaFormularzyFORM okno(dialogi, nullptr);
    ZDialogiem(
        okno,
        [&] {
            okno.resize(1000, 1400);
            for (int k = 0; k < strony.size(); ++k) {
                okno.findChild<QAbstractButton*>(QStringLiteral("Str%1").arg(k + 1))->click();
                QCOMPARE(okno.PokazanaStrona(), k);
                const QVariant pola
                    = okno.Widok().Wykonaj(QStringLiteral("document.querySelectorAll('[id^=itemv]').length"));
                QCOMPARE(pola.toInt(), PolaDanych(strony.at(k)).LiczbaDzieci());
                QVERIFY(ZachowajStrone(
                    okno.Widok(), QStringLiteral("szablon%1_strona%2").arg(pozycja).arg(k + 1)));
            }
            okno.findChild<QPushButton*>(QStringLiteral("Ok2BB"))->click();
        },
        [&] { okno.PokazProjektantSzablonu(grupa); });
    QCOMPARE(grupa.DokumentSwiadectwa.Xml(), przed);
    QVERIFY(!grupa.Zmieniony);
}

TERVINA_TEST_MAIN_OKIEN(TestSzablonyWProjektancie)
#include "tst_szablonywprojektancie.moc"

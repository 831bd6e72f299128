/*
 * Checks that the factory for the reports tab and the factory for the report services are held
 * independently, by registering one at a time and asking for both products. A registered factory
 * has to outlast the call that set it, so the test swaps and clears factories in a fixed order.
 * The two stub classes do nothing beyond existing, and the tab stub keeps references so the test
 * can see what it was built over.
 */
#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "group/stangrupy.h"
#include "group/ui/okno/zakladkaraportow.h"
#include "group/uslugiraportow.h"

namespace {

class UslugiPuste final : public UslugiRaportow {
public:
    void ZapiszBiezacyRaport(int, int) override { }
    void DodajOsobeDoRaportow(const QString&) override { }
    void UsunOsobeZRaportow(int) override { }
};

// Remembers what it was made over; its events are not used here.
class ZakladkaTestowa final : public ZakladkaRaportow {
public:
    ZakladkaTestowa(TStanGrupy& stan, UslugiRaportow& uslugi)
        : stan(stan)
        , uslugi(uslugi)
    {
    }

    TStanGrupy& stan;
    UslugiRaportow& uslugi;

    QWidget* Widzet() override { return nullptr; }
    void WypelnijListeOcen() override { }
    void UstawOsoby(const QList<OsobaNaLiscie>&) override { }
    void WybierzOsobe(int) override { }
    void PobierzPolaDokumentu(bool) override { }
    void RaportyCBChange() override { }
    void Raporty_OsobyCBChange() override { }
    void WypelnijListeRaportow() override { }
    void BudujMenuSpojnikow(const XmlWezel&) override { }
    void DrukujRaport() override { }
    void ObsluzZdarzenieDokumentu(const ZdarzenieDokumentu&) override { }
};

} // namespace

class TestZakladkaRaportow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rejestracjaOsobnaOdUslug();
};

// The window's provider and the record upkeep's are registered apart: the
// reports subsystem may provide one without the other.
void TestZakladkaRaportow::rejestracjaOsobnaOdUslug()
{
    TStanGrupy stan;
    UslugiPuste uslugi;
    DialogiProgramu dialogi(nullptr);
    const OknoZakladkiRaportow okno;
    ZarejestrujUslugiRaportow([](TStanGrupy&) { return std::make_unique<UslugiPuste>(); });
    QVERIFY(!UtworzZakladkeRaportow(stan, uslugi, dialogi, okno));

    // An empty function withdraws the earlier factory, so the check below meets a tab factory with
    // no services factory beside it.
    ZarejestrujUslugiRaportow({});
    ZarejestrujZakladkeRaportow(
        [](TStanGrupy& s, UslugiRaportow& u, DialogiProgramu&, const OknoZakladkiRaportow&) {
            return std::make_unique<ZakladkaTestowa>(s, u);
        });
    QVERIFY(!UtworzUslugiRaportow(stan));
    const std::unique_ptr<ZakladkaRaportow> zakladka = UtworzZakladkeRaportow(stan, uslugi, dialogi, okno);
    const auto* testowa = dynamic_cast<const ZakladkaTestowa*>(zakladka.get());
    QVERIFY(testowa);
    // Addresses are compared, not values: the tab must work on the caller's own objects, not on
    // copies.
    QCOMPARE(&testowa->stan, &stan);
    QCOMPARE(&testowa->uslugi, &uslugi);

    // Clearing the tab factory must bring back the null result, and it leaves no factory of this
    // test registered.
    ZarejestrujZakladkeRaportow({});
    QVERIFY(!UtworzZakladkeRaportow(stan, uslugi, dialogi, okno));
}

TERVINA_TEST_MAIN_OKIEN(TestZakladkaRaportow)
#include "tst_zakladkaraportow.moc"

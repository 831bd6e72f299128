/*
 * Checks how adding a pupil to the assessments, or removing one, goes along with the report
 * services. The assessment branches are updated by the routines themselves, while the services
 * come in as a pointer that may be null, and UslugiTestowe logs the calls it gets as text. The
 * last test covers the registered provider that creates such services for a state.
 */
#include "fikstury.h"
#include "testsrodowisko.h"
#include "uslugitestowe.h"

#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/stangrupy.h"
#include "group/uslugiraportow.h"
#include "schema/schemat.h"

using namespace Qt::StringLiterals;

namespace {

// The group fixture taken into the state.
void Podepnij(TStanGrupy& stan)
{
    // Made here because this class has no initTestCase, and the tests copy the OSO prototype right
    // after this call.
    UtworzPrototypyWezlow();
    XmlDokument d;
    d.WczytajPlik(DaneTestowe(u"grupa.xml"_s));
    // The document moves into the state, so tests reach it through stan.DokumentGrupy from here
    // on.
    stan.PodepnijWezly(std::move(d));
}

} // namespace

class TestUslugiRaportow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dodanieOsoby();
    void dodanieOsobyBezUslug();
    void usuniecieOsoby();
    void usuniecieNieznanej();
    void rejestracja();
};

void TestUslugiRaportow::dodanieOsoby()
{
    TStanGrupy stan;
    Podepnij(stan);
    XmlWezel oso = KopiaPrototypu(stan.DokumentGrupy, Prototyp::OSO);
    oso.UstawAtrybut(u"ID"_s, NoweId(stan.WezelOSOBY));
    // Reassigned to the node that DodajDziecko returns, so later reads use the one inside the
    // group.
    oso = stan.WezelOSOBY.DodajDziecko(oso);
    UslugiTestowe uslugi;
    DodajOsobeDoOcen(stan, &uslugi, oso.Atrybut(u"ID"_s));
    QVERIFY(!IdOsobWGaleziach(stan).isEmpty());
    // Branches are separated by bars and the ids in a branch by commas. The new id must come last
    // in each; the comma in the check keeps 9 from matching 19.
    for (const QString& oc : IdOsobWGaleziach(stan).split(u'|'))
        QVERIFY2(oc.endsWith(u',' + oso.Atrybut(u"ID"_s)), qPrintable(oc));
    QCOMPARE(uslugi.wywolania, QStringList { u"dodaj "_s + oso.Atrybut(u"ID"_s) });
}

void TestUslugiRaportow::dodanieOsobyBezUslug()
{
    TStanGrupy stan;
    Podepnij(stan);
    XmlWezel oso = KopiaPrototypu(stan.DokumentGrupy, Prototyp::OSO);
    oso.UstawAtrybut(u"ID"_s, u"9"_s);
    stan.WezelOSOBY.DodajDziecko(oso);
    // Without services the branches are still updated.
    DodajOsobeDoOcen(stan, nullptr, u"9"_s);
    for (const QString& oc : IdOsobWGaleziach(stan).split(u'|'))
        QVERIFY(oc.endsWith(u",9"_s));
}

void TestUslugiRaportow::usuniecieOsoby()
{
    TStanGrupy stan;
    Podepnij(stan);
    const QString drugi = stan.WezelOSOBY.Dziecko(1).Atrybut(u"ID"_s);
    UslugiTestowe uslugi;
    UsunOsobeZOcen(stan, &uslugi, drugi);
    // Ids are compared whole after the split, so 2 would not be found inside 12.
    for (const QString& oc : IdOsobWGaleziach(stan).split(u'|'))
        QVERIFY2(!oc.split(u',').contains(drugi), qPrintable(oc));
    // The report half gets the pupil's position, taken while its OSO is there.
    QCOMPARE(uslugi.wywolania, QStringList { u"usun 1"_s });
    // Only the assessments and reports are touched; the pupil's OSO record stays for the caller to
    // remove.
    QCOMPARE(stan.WezelOSOBY.LiczbaDzieci(), 3);
}

void TestUslugiRaportow::usuniecieNieznanej()
{
    TStanGrupy stan;
    Podepnij(stan);
    const QString przed = IdOsobWGaleziach(stan);
    UslugiTestowe uslugi;
    UsunOsobeZOcen(stan, &uslugi, u"77"_s);
    // An id that no pupil has changes no branch and does not reach the services.
    QCOMPARE(IdOsobWGaleziach(stan), przed);
    QVERIFY(uslugi.wywolania.isEmpty());
}

void TestUslugiRaportow::rejestracja()
{
    TStanGrupy stan;
    Podepnij(stan);
    // A group without the reports subsystem registers an empty provider.
    ZarejestrujUslugiRaportow({});
    QVERIFY(!UtworzUslugiRaportow(stan));
    TStanGrupy* dla = nullptr;
    // A new registration replaces the earlier one. The lambda notes which state it was called for,
    // to show that the caller's own object is passed on.
    ZarejestrujUslugiRaportow([&dla](TStanGrupy& s) {
        dla = &s;
        return std::make_unique<UslugiTestowe>();
    });
    QVERIFY(UtworzUslugiRaportow(stan));
    QCOMPARE(dla, &stan);
    // The registration outlives this test, and its lambda refers to the local dla, so it must be
    // replaced before the test returns.
    ZarejestrujUslugiRaportow({});
    QVERIFY(!UtworzUslugiRaportow(stan));
}

TERVINA_TEST_MAIN(TestUslugiRaportow)
#include "tst_uslugiraportow.moc"

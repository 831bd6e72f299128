#include "komunikatytestowe.h"

#include <QTest>

namespace {

// Outside a test function there is no test to fail: a message there is a
// fault of the program that runs the kit (a benchmark), so it stops.
void Zglos(const QString& opis, const char* plik, int wiersz)
{
    if (!QTest::currentTestFunction())
        qFatal("%s", qPrintable(opis));
    QTest::qFail(qPrintable(opis), plik, wiersz);
}

void Nieoczekiwany(const char* rodzaj, const QString& tekst)
{
    Zglos(QStringLiteral("unexpected %1: %2").arg(QLatin1String(rodzaj), tekst), __FILE__, __LINE__);
}

class KomunikatyNieoczekiwane final : public Komunikaty {
public:
    void Blad(const QString& tekst) override { Nieoczekiwany("error message", tekst); }
    void Informacja(const QString& tekst) override { Nieoczekiwany("information", tekst); }
    Odpowiedz Zapytaj(const QString& tekst, Pytanie) override
    {
        Nieoczekiwany("question", tekst);
        return Odpowiedz::Anuluj;
    }
};

QString NazwaOdpowiedzi(Odpowiedz odpowiedz)
{
    switch (odpowiedz) {
    case Odpowiedz::Tak:
        return QStringLiteral("Tak");
    case Odpowiedz::Nie:
        return QStringLiteral("Nie");
    case Odpowiedz::Anuluj:
        return QStringLiteral("Anuluj");
    case Odpowiedz::Ok:
        return QStringLiteral("Ok");
    }
    return {};
}

QString BiezacyTest()
{
    const char* funkcja = QTest::currentTestFunction();
    const char* wiersz = QTest::currentDataTag();
    if (!funkcja)
        return {};
    return QLatin1String(funkcja) + (wiersz ? QStringLiteral("(%1)").arg(QLatin1String(wiersz)) : QString());
}

void Dopisz(QStringList& opis, const char* rodzaj, const QStringList& teksty)
{
    for (const QString& tekst : teksty)
        opis << QStringLiteral("%1 \"%2\"").arg(QLatin1String(rodzaj), tekst);
}

} // namespace

// One test sink may be made before the one it replaces is gone, so the sink
// put back is always the one below every test sink, never another test sink.
KomunikatyTestowe::KomunikatyTestowe(std::source_location miejsce)
    : poprzednie(BiezaceKomunikaty())
    , miejsce(miejsce)
    , test(BiezacyTest())
{
    if (auto* testowe = dynamic_cast<KomunikatyTestowe*>(poprzednie))
        poprzednie = testowe->poprzednie;
    UstawKomunikaty(this);
}

// A test that failed already has stopped before taking what came after the
// failure; only a test that passed is failed for what it left.
KomunikatyTestowe::~KomunikatyTestowe()
{
    if (BiezaceKomunikaty() == this)
        UstawKomunikaty(poprzednie);
    const QString pozostale = Pozostale();
    if (pozostale.isEmpty() || QTest::currentTestFailed())
        return;
    // A sink a fixture forgot to end ends in the next test, which is not to
    // blame.
    const QString gdzie = test == BiezacyTest() ? QString() : QStringLiteral(" in %1").arg(test);
    Zglos(QStringLiteral("the message sink made here%1 ended with %2").arg(gdzie, pozostale),
        miejsce.file_name(), int(miejsce.line()));
}

std::unique_ptr<KomunikatyTestowe> KomunikatyTestowe::Nowe(std::source_location miejsce)
{
    return std::make_unique<KomunikatyTestowe>(miejsce);
}

Odpowiedz KomunikatyTestowe::Zapytaj(const QString& tekst, Pytanie)
{
    pytania << tekst;
    if (odpowiedzi.isEmpty()) {
        Nieoczekiwany("question", tekst);
        return Odpowiedz::Anuluj;
    }
    return odpowiedzi.takeFirst();
}

QString KomunikatyTestowe::Pozostale() const
{
    QStringList opis;
    Dopisz(opis, "untaken error", bledy);
    Dopisz(opis, "untaken information", informacje);
    Dopisz(opis, "untaken question", pytania);
    for (Odpowiedz odpowiedz : odpowiedzi)
        opis << QStringLiteral("unused answer %1").arg(NazwaOdpowiedzi(odpowiedz));
    return opis.join(QStringLiteral("; "));
}

void ZglaszajNieoczekiwaneKomunikaty()
{
    static KomunikatyNieoczekiwane sink;
    UstawKomunikaty(&sink);
}

#include "komunikatytestowe.h"

#include <QTest>

namespace {

void Nieoczekiwany(const char* rodzaj, const QString& tekst)
{
    QTest::qFail(qPrintable(QStringLiteral("unexpected %1: %2").arg(QLatin1String(rodzaj), tekst)), __FILE__,
        __LINE__);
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

} // namespace

// One test sink may be made before the one it replaces is gone, so the sink
// put back is always the one below every test sink, never another test sink.
KomunikatyTestowe::KomunikatyTestowe()
    : poprzednie(BiezaceKomunikaty())
{
    if (auto* testowe = dynamic_cast<KomunikatyTestowe*>(poprzednie))
        poprzednie = testowe->poprzednie;
    UstawKomunikaty(this);
}

KomunikatyTestowe::~KomunikatyTestowe()
{
    if (BiezaceKomunikaty() == this)
        UstawKomunikaty(poprzednie);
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

void KomunikatyTestowe::Wyczysc()
{
    bledy.clear();
    informacje.clear();
    pytania.clear();
    odpowiedzi.clear();
}

void ZglaszajNieoczekiwaneKomunikaty()
{
    static KomunikatyNieoczekiwane sink;
    UstawKomunikaty(&sink);
}

/*
 * Connects the two SOU commands of an open certificate or sheet to the export functions. Each
 * command checks the report type first, then asks for a file, and hands the path, the group's data
 * and the wizard's steps to the export; a cancelled file dialog yields an empty path and ends the
 * command.
 */
#include "exchange/ui/eksportsougrupy.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "documents/raporty/otwartyraport.h"
#include "exchange/osobysou.h"
#include "exchange/ui/krokiraportusou.h"
#include "exchange/ui/wymianaosobgrupy.h"
#include "group/stangrupy.h"

#include <QDateTime>
#include <QFileDialog>

QString EksportSOUGrupy::TypRaportu() const
{
    return RekordOtwartegoRaportu(stan).Atrybut(QStringLiteral("TYP"));
}

RaportDoSOU EksportSOUGrupy::Raport() const
{
    // The result refers to the group's document rather than copying it, so it must not outlive the
    // state.
    return RaportDoSOU { stan.DokumentSwiadectwa, stan.WezelOSOBY, QDate::currentDate() };
}

void EksportSOUGrupy::UzupelnijPlikSOU()
{
    if (!RaportUzupelniaSOU(TypRaportu()))
        return;
    const QString sciezka = WybranyPlik(dialogi.Pliki().OtworzSOUOD());
    // The leading :: is required, because this method hides the free function of the same name.
    if (!sciezka.isEmpty())
        ::UzupelnijPlikSOU(sciezka, Raport(), *kroki);
}

void EksportSOUGrupy::EksportujDoPlikuSOU(const QStringList& kolejnosc)
{
    // The documents menu holds only certificates and sheets.
    const QString typ = TypRaportu();
    if (!typ.startsWith(u'4') && !typ.startsWith(u'5'))
        return;
    const QString sciezka = WybranyPlik(dialogi.Pliki().ZapiszSOUSD());
    if (sciezka.isEmpty())
        return;
    const EksportSOU eksport { stan, WartosciDokumentuGrupy(stan), kolejnosc, QDateTime::currentDateTime(),
        PytaniaWymianyDialogami(dialogi) };
    EksportujRaportDoSOU(eksport, sciezka, Raport(), *kroki);
}

void ZarejestrujEksportSOU()
{
    DostawcaKrokowRaportuSOU::Zarejestruj([](TStanGrupy& stan, DialogiProgramu& dialogi) {
        return std::make_unique<KrokiRaportuSOUDialogami>(stan, dialogi);
    });
    ZarejestrujEksportSOURaportu(
        [](TStanGrupy& stan, DialogiProgramu& dialogi) -> std::unique_ptr<EksportSOURaportu> {
            // The provider is asked when the object is created, not at registration, so one
            // registered later is respected.
            std::unique_ptr<KrokiRaportuSOU> kroki = DostawcaKrokowRaportuSOU::Utworz(stan, dialogi);
            if (!kroki)
                return nullptr;
            return std::make_unique<EksportSOUGrupy>(stan, dialogi, std::move(kroki));
        });
}

/*
 * Supplies the scale wording and the menu entries that the base mapping dialog needs.
 */
#include "schema/ui/tkopiujskaleform.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

TKopiujSkaleFORM::TKopiujSkaleFORM(QWidget* rodzic)
    : OknoMapowania(QStringLiteral("Przekształcenie skal ocen:"), rodzic)
{
    SkaleLB = Lista;
    SkaleLB->setObjectName(QStringLiteral("SkaleLB"));
    UtworzSkaleMI = DodajPolecenie(QStringLiteral("utwórz skalę"), DecyzjaUtworz);
    CoZrobicPM->addSeparator();
    // One decision plus the separator, counted together.
    stalePolecenia = 2;
}

QString TKopiujSkaleFORM::TekstWiersza(const WierszMapowania& wiersz) const
{
    return TekstWierszaSkali(zrodlowe, docelowe, wiersz);
}

void TKopiujSkaleFORM::UzupelnijMenu(const WierszMapowania& wiersz)
{
    // This entry is made once and stays for all rows, so its state is set anew for the row at
    // hand; the target scales below are offered unfiltered.
    UtworzSkaleMI->setEnabled(MoznaUtworzycSkale(zrodlowe, docelowe, wiersz));
    for (const XmlWezel& skala : docelowe.Dzieci())
        DodajPolecenie(skala.Atrybut(QStringLiteral("NAZWA")), skala.Atrybut(QStringLiteral("ID")));
}

/*
 * Answers the containers' key requests with the THaslo2Form prompt, registered in the constructor
 * and withdrawn in the destructor. A prompt that ends without a key gives false and leaves klucz
 * unchanged.
 */
#include "core/ui/haslo/zrodlohaslaokna.h"

#include "core/ui/haslo/thaslo2form.h"
#include "core/ui/okno/dialogiprogramu.h"

ZrodloHaslaOkna::ZrodloHaslaOkna(DialogiProgramu& dialogi)
    : dialogi(dialogi)
{
    UstawZrodloHasla(this);
}

ZrodloHaslaOkna::~ZrodloHaslaOkna() { UstawZrodloHasla(nullptr); }

bool ZrodloHaslaOkna::PodajKlucz(
    QString& klucz, const QString& email, const QByteArray& blokOdzyskiwania, const QString& sciezka)
{
    const std::optional<QString> podany
        = dialogi.Dialog<THaslo2Form>().PodajKlucz(email, blokOdzyskiwania, sciezka);
    if (podany)
        klucz = *podany;
    return podany.has_value();
}

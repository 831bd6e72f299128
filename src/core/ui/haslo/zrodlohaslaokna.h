#pragma once
// The containers' password prompt answered with the program's password
// dialog. For as long as it lives it is the prompt the containers ask
// through.

#include "core/pliki/kontenery.h"

class DialogiProgramu;

class ZrodloHaslaOkna final : public ZrodloHasla {
public:
    explicit ZrodloHaslaOkna(DialogiProgramu& dialogi);
    ~ZrodloHaslaOkna() override;

    ZrodloHaslaOkna(const ZrodloHaslaOkna&) = delete;
    ZrodloHaslaOkna& operator=(const ZrodloHaslaOkna&) = delete;

    bool PodajKlucz(QString& klucz, const QString& email, const QByteArray& blokOdzyskiwania,
        const QString& sciezka) override;

private:
    DialogiProgramu& dialogi;
};

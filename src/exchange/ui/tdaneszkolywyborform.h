#pragma once
// TDaneSzkolyWyborFORM, "Dane szkoły i oddziału" of a completed SOU file:
// the school is picked from those the file's pupils have ("istniejąca w
// SOU") or typed ("inna:"); the class is typed as in TDaneSzkolyFORM. The
// typed name stays from one use to the next.

#include "exchange/ui/tdaneszkolyform.h"

class QRadioButton;

class TDaneSzkolyWyborFORM : public TDaneSzkolyFORM {
    Q_OBJECT
public:
    TDaneSzkolyWyborFORM(DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // The schools of the file's pupils in document order (none for a pupil
    // without SZKOLA) and the values the dialog starts from (of the school,
    // the name and number only, shown for typing); the school values come
    // back as they came when a school was picked.
    std::optional<WyborSzkoly> WybierzSzkole(
        const QList<std::optional<SzkolaPliku>>& szkolyUczniow, const DaneSzkoly& dane);

    QRadioButton* WSOURB;
    QComboBox* NazwaCB; // the entry's data is its position in the list
    QRadioButton* InnaRB;

    void WlaczWyborZSOU();
    void WlaczSzkoleInna();
    void NazwaCBChange(int pozycja);

protected:
    bool SzkolaWpisana() const override;
    bool SprawdzWybor() override;

private:
    void WypelnijListe(const QList<std::optional<SzkolaPliku>>& szkolyUczniow);
    // Picking from the list, or typing into the fields.
    void WlaczWybor(bool wybor);

    QList<SzkolaDoWyboru> szkoly; // during one call
};

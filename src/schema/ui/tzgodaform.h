#pragma once
// The terms of the internet schema library: the publishing request before
// a schema is published, the terms of download before one is downloaded.
// "Dalej" is live only while the box of consent is ticked.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

enum class TrybZgody {
    Publikacja = 0,
    Pobieranie = 1,
};

class TZgodaFORM final : public QDialog {
public:
    explicit TZgodaFORM(QWidget* rodzic);

    // True when the user ticked the box and went on.
    bool PokazWarunki(TrybZgody tryb);

    QPlainTextEdit* TekstM;
    QLabel* Label1;
    QCheckBox* ZgodaCB;
    QPushButton* TakBB;
    QPushButton* AdvGlowButton1;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
};

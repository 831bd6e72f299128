#pragma once
// The first name and diminutive of a new pupil.

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

// Both trimmed; the diminutive may be empty.
struct NoweImie {
    QString imie;
    QString zdrobnienie;
};

class TNoweImieFORM : public QDialog {
    Q_OBJECT
public:
    explicit TNoweImieFORM(QWidget* rodzic = nullptr);

    // Shows both texts, the focus on the first empty one. OK, allowed once
    // a first name is given, gives both; cancel gives nothing.
    std::optional<NoweImie> PodajImie(const QString& imie, const QString& zdrobnienie);

    QLineEdit* ImieE;
    QLineEdit* ZdrobnienieE;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
};

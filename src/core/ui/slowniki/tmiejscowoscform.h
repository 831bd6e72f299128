#pragma once
// One place of birth: the place name in the locative and its province.

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

// The trimmed locative and the province's number ("0" to "16").
struct MiejsceUrodzenia {
    QString miejscownik;
    QString wojewodztwo;
};

class TMiejscowoscFORM : public QDialog {
    Q_OBJECT
public:
    explicit TMiejscowoscFORM(QWidget* rodzic = nullptr);

    // Shows the locative and the province of the number text (none for an
    // empty or non-numeric text or a number outside 0-16) under the
    // caption. OK, allowed once a locative is given, gives the trimmed
    // locative and the chosen province's number, 16 (the empty entry) when
    // none was chosen; cancel gives nothing.
    std::optional<MiejsceUrodzenia> EdytujMiejsceUrodzenia(
        const QString& miejscownik, const QString& wojewodztwo, const QString& tytul);

    QLineEdit* SM_Nazwa;
    QComboBox* SM_WojCB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
};

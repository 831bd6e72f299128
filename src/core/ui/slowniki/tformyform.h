#pragma once
// "Formy rodzajowe": a word in its four forms (about a man, about a woman,
// addressed to a man, addressed to a woman), turned into the gender-variant
// markup that phrases use.

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

class TFormyFORM : public QDialog {
    Q_OBJECT
public:
    explicit TFormyFORM(QWidget* rodzic = nullptr);

    // Opens with four empty edits, the focus on the male about-form. What is
    // typed there is copied into the other three, the female about-form
    // into the female addressed-form, the male addressed-form into the
    // female one, each copy ending once the user has entered the edit it
    // fills. OK, refused while an edit holds "[", "]" or "/" (they are taken
    // out and that edit focused), gives the markup; cancel gives nothing.
    std::optional<QString> WstawFormyRodzajowe();

    QLineEdit* MeskaE;
    QLineEdit* ZenskaE;
    QLineEdit* MeskaDoE;
    QLineEdit* ZenskaDoE;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
    static void UstawJesliInny(QLineEdit* pole, const QString& tekst);
    void Powiel(bool wlaczone, QLineEdit* cel, const QString& tekst);

    // Which copies are still made.
    bool meskaDoMeskiejDo = false;
    bool zenskaDoZenskiejDo = false;
    bool meskaDoDoZenskiejDo = false;
    bool meskaDoZenskiej = false;
};

#pragma once
// TZnajdzFORM, "Znajdź i zastąp": finds a text in an editor without regard
// to letter case, from match to match without wrapping around, and puts
// another in place of the match found. One dialog serves the report editor
// and the field editor of certificates; it keeps the editor it was opened
// on last.

#include <QDialog>
#include <QPointer>
#include <functional>

class QLineEdit;
class QPushButton;
class QTextEdit;

class TZnajdzFORM : public QDialog {
    Q_OBJECT
public:
    explicit TZnajdzFORM(QWidget* rodzic = nullptr);

    // Modally on the editor, its selection emptied at its start first;
    // `zmieniono` runs after each replacement.
    void SzukajWRaporcie(QTextEdit* edytor, std::function<void()> zmieniono);
    void SzukajWPolu(QTextEdit* edytor);

    QLineEdit* ZnajdzE;
    QLineEdit* ZastapE;
    QPushButton* ZnajdzB;
    QPushButton* ZastapB;
    QPushButton* ZakonczB;

    void ZnajdzBClick();
    void ZastapBClick();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void Szukaj(QTextEdit* edytor, std::function<void()> zmieniono);

    QPointer<QTextEdit> edytor;
    std::function<void()> zmieniono;
};

#pragma once
// The field editor: a long descriptive field of the document page in a
// plain text box. While the user types, the page field shows the text once
// a second and the editor warns when it no longer fits; OK gives the text
// back, cancel puts the field's old text back in the page. Nothing of the
// document changes here: the page reads the field back on OK.

#include <QDialog>
#include <QStringList>
#include <optional>

class ElementStrony;
class QLabel;
class QMenu;
class QTextEdit;
class QTimer;
class QToolButton;

struct WynikEdycjiPola {
    QString tekst; // the lines, trimmed, non-breaking spaces as blanks
    QString html; // the same as the field's "<p>" paragraph
};

class TEdycjaPolaFORM final : public QDialog {
    Q_OBJECT
public:
    explicit TEdycjaPolaFORM(QWidget* rodzic = nullptr);

    // `tekst` is the field's HTML, `wysokosc` the field's height in pixels
    // at 96 per inch, `slowa` the words the page never leaves at a line's
    // end. Empty after cancel.
    std::optional<WynikEdycjiPola> EdytujPole(const QString& tekst, int wysokosc, const QString& nazwaPola,
        ElementStrony& element, const QStringList& slowa);

    QTextEdit* PoleM;
    QLabel* OstrzezenieL;
    QToolButton* SpeedButton24; // font size down
    QToolButton* SpeedButton23; // font size up
    QToolButton* OkBB;
    QToolButton* AnulujBB;
    QMenu* PolePM;
    QTimer* Timer;

    void TimerTimer();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzMenu();
    void Przywroc();

    ElementStrony* element = nullptr;
    QString tekstPoczatkowy;
    QStringList slowa;
    int wysokosc = 0;
};

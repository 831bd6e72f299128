#pragma once
// The field editor: a long descriptive field of the document page in a
// plain text box. While the user types, the page field shows the text once
// a second and the editor warns when it no longer fits; OK gives the text
// back, cancel puts the field's old text back in the page. Nothing of the
// document changes here: the page reads the field back on OK.

#include <QDialog>
#include <QStringList>
#include <optional>

#include <functional>

class DialogiProgramu;
class ElementStrony;
class MenuRaportu;
class QLabel;
class QTextEdit;
class QTimer;
class QToolButton;
class XmlDokument;

// The field as the editor takes it.
struct PoleEdytora {
    QString html; // the field's text: escaped, "&nbsp;" bound, line breaks as "<BR/>"
    int wysokosc = 0; // the field's height in pixels at 96 per inch
    QString nazwa; // the caption of the field's type
    QStringList slowa; // the words the page never leaves at a line's end
};

// The group window's document whose word lists feed the phrase menus, and
// what follows when "Dostosuj ..." has changed them.
struct GrupaEdytora {
    XmlDokument& grupa;
    std::function<void()> zmienionoListy;
};

struct WynikEdycjiPola {
    QString tekst; // the lines, trimmed, non-breaking spaces as blanks
    QString html; // the same as the field's "<p>" paragraph
};

class TEdycjaPolaFORM final : public QDialog {
    Q_OBJECT
public:
    TEdycjaPolaFORM(DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // The phrase menus are the report editor's, without "Sporządź od nowa".
    // Empty after cancel.
    std::optional<WynikEdycjiPola> EdytujPole(
        const PoleEdytora& pole, ElementStrony& element, const GrupaEdytora& grupa);

    QTextEdit* PoleM;
    QLabel* OstrzezenieL;
    QToolButton* SpeedButton24; // font size down
    QToolButton* SpeedButton23; // font size up
    QToolButton* OkBB;
    QToolButton* AnulujBB;
    MenuRaportu* PolePM = nullptr; // while the editor runs
    QTimer* Timer;

    void TimerTimer();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Przywroc();

    DialogiProgramu& dialogi;
    ElementStrony* element = nullptr;
    PoleEdytora pole;
};

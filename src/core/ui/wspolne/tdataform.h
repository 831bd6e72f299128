#pragma once
// The pop-up calendar of the date edits: a borderless frame around a month
// calendar, with small OK and cancel buttons in its lower right corner.

#include <QDialog>

class QCalendarWidget;
class QPushButton;

class TDataFORM : public QDialog {
    Q_OBJECT
public:
    explicit TDataFORM(QWidget* rodzic = nullptr);

    // Opens with the top-left corner at the screen point (kept on the
    // screen), at the date of the text, or at the end of the school year
    // when the text holds no real day, the focus on OK. OK, Enter or a
    // double click on a day writes the chosen date back as "rrrr-mm-dd" and
    // gives true; cancel or Escape leaves the text.
    bool WybierzDate(QString& data, int x, int y, const QString& rokSzkolny);

    QCalendarWidget* Kalendarz;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UlozPrzyciski();
};

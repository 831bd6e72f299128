#pragma once
// The pop-up calendar of the date edits: a borderless frame around a month
// calendar, with small OK and cancel buttons in its lower right corner.

#include <QDialog>
#include <QString>
#include <optional>

class QCalendarWidget;
class QPushButton;

class TDataFORM : public QDialog {
    Q_OBJECT
public:
    explicit TDataFORM(QWidget* rodzic = nullptr);

    // Opens with the top-left corner at the screen point (kept on the
    // screen), at the date of the text, or at the end of the school year
    // when the text holds no real day, the focus on OK. OK, Enter or a
    // double click on a day gives the chosen date as "rrrr-mm-dd"; cancel or
    // Escape gives nothing. Turning to another month or year keeps the
    // chosen day of the month (the month's last day when it is shorter).
    std::optional<QString> WybierzDate(const QString& data, int x, int y, const QString& rokSzkolny);

    QCalendarWidget* Kalendarz;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UlozPrzyciski();
    void DzienNaStronie(int rok, int miesiac);
};

#pragma once
// The "Ok" and "Anuluj" buttons of the program's small dialogs, with their
// hints and icons, in one row at the right. "Anuluj" rejects the dialog;
// what "Ok" does is each dialog's own.

class QDialog;
class QHBoxLayout;
class QPushButton;

struct PrzyciskiOkAnuluj {
    QPushButton* ok;
    QPushButton* anuluj;
    QHBoxLayout* uklad;
};

PrzyciskiOkAnuluj UtworzPrzyciskiOkAnuluj(QDialog* dialog);

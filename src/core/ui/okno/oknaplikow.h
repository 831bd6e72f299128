#pragma once
// The program's shared open and save dialogs. They live as long as the main
// window, so each remembers its folder and filter between uses. Every save
// dialog asks before it replaces a file.

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// Qt name filters from the "description|patterns|description|patterns" form:
// "Dane osobowe (*.osoby;*.osoby2)|*.osoby;*.osoby2" becomes
// "Dane osobowe (*.osoby *.osoby2)".
QStringList FiltryOkna(const QString& filtry);

class OknaPlikow {
public:
    explicit OknaPlikow(QWidget* rodzic);

    // The initial folder of every dialog but ZapiszSOUSD.
    void UstawKatalogPoczatkowy(const QString& katalog);

    QFileDialog* OtworzOD; // groups
    QFileDialog* OtworzSchOD; // schemas
    QFileDialog* Otworz2OD; // "Wybierz schemat"
    QFileDialog* ZapiszSD; // schemas
    QFileDialog* ZapiszOSD; // groups
    QFileDialog* ZapiszTxtSD;
    QFileDialog* ZapiszHtmlSD;
    QFileDialog* ZapiszOsobySD; // personal data, as .osoby2 or .sou
    QFileDialog* OtworzOsobyOD; // pupil import
    QFileDialog* OtworzSOUOD; // "Wybierz plik SOU"
    QFileDialog* ZapiszSOUSD;
};

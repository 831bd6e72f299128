#pragma once
// The program's shared open and save dialogs. Each is made at its first use
// (building them all is a large part of the start) and then lives as long
// as the main window, so it remembers its folder and filter between uses.
// Every save dialog asks before it replaces a file.

#include <QString>
#include <QStringList>
#include <array>

class QFileDialog;
class QWidget;

// Qt name filters from the "description|patterns|description|patterns" form:
// "Dane osobowe (*.osoby;*.osoby2)|*.osoby;*.osoby2" becomes
// "Dane osobowe (*.osoby *.osoby2)".
QStringList FiltryOkna(const QString& filtry);

// Shows the dialog modally: the file chosen, or an empty text when the user
// cancelled it.
QString WybranyPlik(QFileDialog* dialog);

class OknaPlikow {
public:
    // The dialogs become children of the parent.
    explicit OknaPlikow(QWidget* rodzic);

    // The initial folder of every dialog but ZapiszSOUSD, made already or
    // not.
    void UstawKatalogPoczatkowy(const QString& katalog);

    // Each dialog is made at its first use, so the start builds none, and
    // is the same one from then on.
    QFileDialog* OtworzOD(); // groups
    QFileDialog* OtworzSchOD(); // schemas
    QFileDialog* Otworz2OD(); // "Wybierz schemat"
    QFileDialog* ZapiszSD(); // schemas
    QFileDialog* ZapiszOSD(); // groups
    QFileDialog* ZapiszTxtSD();
    QFileDialog* ZapiszHtmlSD();
    QFileDialog* ZapiszOsobySD(); // personal data, as .osoby2 or .sou
    QFileDialog* OtworzOsobyOD(); // pupil import
    QFileDialog* OtworzSOUOD(); // "Wybierz plik SOU"
    QFileDialog* ZapiszSOUSD();
    QFileDialog* EksportD(); // a printing house's forms file
    QFileDialog* EksportSzablonuD(); // a document's template part as a template
    QFileDialog* ImportD(); // forms files

private:
    enum Okno {
        OtworzGrupe,
        OtworzSchemat,
        WybierzSchemat,
        ZapiszSchemat,
        ZapiszGrupe,
        ZapiszTekst,
        ZapiszHtml,
        ZapiszOsoby,
        OtworzOsoby,
        OtworzSOU,
        ZapiszSOU,
        EksportFormularzy,
        EksportSzablonu,
        ImportFormularzy,
        LiczbaOkien
    };
    QFileDialog* Daj(Okno okno);
    QFileDialog* Utworz(Okno okno) const;

    QWidget* rodzic;
    QString katalogPoczatkowy;
    std::array<QFileDialog*, LiczbaOkien> okna {}; // owned by the parent
};

#pragma once
// "Dane osobowe": the personal data of one pupil, its first names and
// place of birth chosen from the group window's dictionary lists (a name or
// place typed that the dictionary lacks is asked for and added), with the
// checks of the PESEL number and the three data-protection fields whose
// past values it remembers for the whole program.

#include "core/xml/xml.h"
#include "group/osoby/daneosobowe.h"

#include <QDialog>
#include <optional>

class DialogiProgramu;
class ListySlownikow;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TDaneOsoboweFORM : public QDialog {
    Q_OBJECT
public:
    // Takes the remembered values from the user data folder; the program's
    // exit writes them back.
    TDaneOsoboweFORM(DialogiProgramu& dialogi, QWidget* rodzic = nullptr);
    ~TDaneOsoboweFORM() override;

    // Shows the pupil's element; on OK resolves the typed names and place
    // to dictionary entries (asking for new ones, which the lists then
    // hold) and writes the element: true. False on cancel, or when a prompt
    // for a new entry was cancelled, and the element is as it was, save the
    // surname's forms written through "Przypadki".
    bool EdytujDaneOsobowe(XmlWezel osoba, ListySlownikow& listy);

    const ListyDanychOsobowych& ZapamietaneWartosci() const { return zapamietane; }

    QComboBox* Imie1CB;
    QComboBox* Imie2CB;
    QLineEdit* NazwiskoE;
    QPushButton* Button1;
    QComboBox* PlecCB;
    QLineEdit* DataUrE;
    QToolButton* SpeedButton6;
    QComboBox* MiejsceUrCB;
    QLineEdit* NrEw;
    QLineEdit* PESELE;
    QLineEdit* DataWprowadzeniaE;
    QLineEdit* UzytkownikE;
    QComboBox* ZrodloCB;
    QComboBox* OdbiorcyCB;
    QComboBox* SprzeciwCB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void UtworzUklad();
    void Pokaz(const DaneOsobowe& dane);
    DaneOsobowe Zbierz() const;
    void Przejdz(PoleDanych pole);
    void OkBBClick();
    void Imie1CBClick(int pozycja);
    void Button1Click();
    void SpeedButton6Click();
    void DataUrEExit(QWidget* nowy);
    void WyczyscListe(int lista);
    QComboBox* PolePamieci(int lista) const;

    std::optional<WpisyOsoby> UstalWpisy();
    // The typed text's entry: the item of the same text, none for an
    // empty second name or place, else UstalImie / UstalMiejsceUrodzenia.
    std::optional<int> UstalWpis(QComboBox* pole, bool imie, bool wymagany);
    std::optional<int> UstalImie(QComboBox* pole);
    std::optional<int> UstalMiejsceUrodzenia(QComboBox* pole);

    DialogiProgramu& dialogi;
    ListyDanychOsobowych zapamietane;
    // For one run of EdytujDaneOsobowe.
    XmlWezel osoba;
    ListySlownikow* listy = nullptr;
    bool sprawdzanieOk = false;
};

#pragma once
// The "Grupa" tab of the group window: the group's name and assessor, the
// form of address and the designation of the assessed, the pupils list with
// its commands, and the two dictionary lists with theirs. It works on the
// group's state and the plain rules of group/osoby/osobygrupy.h; what the window
// must follow (the modified flag, the pupil lists of the other tabs, the
// other group windows) it learns from the signals; the window calls it
// through ZakladkaGrupyOkna.

#include "group/osoby/listyslownikow.h"
#include "group/osoby/osobygrupy.h"
#include "group/ui/okno/zakladkiokna.h"

#include <QWidget>
#include <memory>

class DialogiProgramu;
class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeWidget;
class TStanGrupy;
class UslugiRaportow;
class WymianaOsob;

class ZakladkaGrupy : public QWidget, public ZakladkaGrupyOkna {
    Q_OBJECT
public:
    // The report services (null without them) carry new and deleted
    // pupils into the reports.
    ZakladkaGrupy(
        TStanGrupy& stan, DialogiProgramu& dialogi, UslugiRaportow* uslugi, QWidget* rodzic = nullptr);
    ~ZakladkaGrupy() override;

    // After the state took in a document: the group's data, the pupils
    // sorted by surname and both dictionary lists. Changes nothing.
    void PodepnijDokument() override;

    // The rows as the list shows them, sorted by its column, and their
    // pupils (position i is row i), for the pupil boxes of the other tabs.
    QList<WierszOsoby> Wiersze() const override;
    QList<OsobaNaLiscie> Osoby() const override;
    int WybranyWiersz() const override;
    // The column the list is sorted by, 0 to 4.
    int KolumnaSortowania() const { return kolumna; }
    const ListySlownikow& Slowniki() const { return slowniki; }

    // Commands of the pupils list: each that needs a selected row does
    // nothing without one.
    void DodajOsobeSBClick();
    void OsobyLVDblClick();
    void Usu1Click();
    void SortujWgKolumny(int kolumna);
    // "Eksportuj" and "Importuj" of the pupils, through the exchange
    // subsystem; after an import, whatever its outcome, the lists follow
    // the dictionaries and the pupils.
    void EksportujUczniowBClick();
    void ImportujUczniowBClick();

    // Commands of the dictionary lists.
    void DodajSLImieSBClick();
    void SlownikImionLBDblClick();
    void DodajSLMiejsceSBClick();
    void SlownikMiejscLBDblClick();

    // "Przypadki" of the designation of the assessed.
    void OUczniaBClick(bool meski);

    // What another group window did to the dictionaries: new entries, one
    // entry changed. The rows follow.
    void DopiszNoweWpisySlownikow() override;
    void OdswiezImie(int wpis) override;
    void OdswiezMiejsce(int wpis) override;

    QLineEdit* NazwaZespoluE;
    QLineEdit* OceniajacyE;
    QComboBox* DOUCB;
    QLineEdit* OUczniaOnE;
    QLineEdit* OUczniaOnaE;
    QPushButton* OUczniaOnB;
    QPushButton* OUczniaOnaB;
    QTreeWidget* OsobyLV;
    QPushButton* DodajOsobeSB;
    QPushButton* EksportujUczniowB = nullptr; // null without the exchange subsystem
    QPushButton* ImportujUczniowB = nullptr;
    QMenu* OsobyPM;
    QListWidget* SlownikImionLB;
    QPushButton* DodajSLImieSB;
    QMenu* SLImionaPM;
    QListWidget* SlownikMiejscLB;
    QPushButton* DodajSLMiejsceSB;
    QMenu* SLMiejscowosciPM;

Q_SIGNALS:
    // The pupils, their texts or their order changed: the window refills
    // the pupil boxes (Osoby()).
    void ZmienionoListeOsob();
    // The form of address changed: the Oceny tab shows its texts anew.
    void ZmienionoFormeOkreslenia();
    // For the other group windows: this one added dictionary entries, or
    // changed the entry.
    void NoweWpisySlownikow();
    void ZmienionoImie(int wpis);
    void ZmienionoMiejsce(int wpis);

private:
    QWidget* UtworzDaneGrupy();
    QWidget* UtworzOsoby();
    QWidget* UtworzSlowniki();
    QMenu* UtworzMenuSlownika(
        QListWidget* lista, void (ZakladkaGrupy::*dodaj)(), void (ZakladkaGrupy::*modyfikuj)());
    void PokazDaneGrupy();
    // Rows anew from the document, sorted, the pupil with the id selected
    // (none for an empty id).
    void WypelnijOsoby(const QString& wybranaOsoba);
    QString WybranaOsoba() const;
    // Both dictionary lists anew, the entries selected before selected
    // again.
    void WypelnijSlowniki();
    // The rows follow a changed dictionary.
    void PoZmianieSlownikow();
    bool EdytujDaneOsobowe(XmlWezel osoba);
    void ZmienFormeOkreslenia(int pozycja);

    TStanGrupy& stan;
    DialogiProgramu& dialogi;
    UslugiRaportow* uslugi;
    std::unique_ptr<WymianaOsob> wymiana; // null without the exchange subsystem
    ListySlownikow slowniki;
    int kolumna = 0;
};

#pragma once
// The page "Dodatki" (StronaDodatki): the grading scales, the reference
// levels, the auxiliary word lists, the general designation of the
// assessed and the information on the schema. The selected level is the
// window's current level; what changes the tree or the branch panel goes
// to the window by the signals.

#include <QIcon>
#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class DialogiProgramu;
class DialogiSchematu;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class XmlWezel;
struct StanSchematu;

class StronaDodatki : public QWidget {
    Q_OBJECT
public:
    StronaDodatki(StanSchematu& stan, DialogiProgramu& dialogi, DialogiSchematu& dialogiSchematu,
        QWidget* rodzic = nullptr);

    // The scales' names in the order of SKALE (WypelnijSkale).
    void WypelnijSkale();
    // The levels in the order of PUNKTY, the selected row kept (or the first
    // when none was); the selected level becomes current (WypelnijPoziomy).
    void WypelnijPoziomy();
    // Selects the level with the id; false, nothing selected, when the list
    // has none.
    bool WybierzPoziom(const QString& idPoziomu);
    // The selected level's id; empty for none.
    QString WybranyPoziom() const;

    // After a new schema or a load (PodepnijWezlySchematu): the word-list
    // markers, the first kind, the designation and the information.
    void PodepnijSchemat();
    // The nominatives of the designation, also after the expander asked
    // for a missing one.
    void PokazOkreslenie();
    // The dates of INFO, after a save too.
    void PokazDaty();
    // The authors and the description of INFO, after a publication too.
    void PokazInfo();
    // The pictures of a complete and an incomplete branch, for the kinds.
    void UstawObrazy(const QList<QIcon>& obrazy);

    // The scale commands need the scale editor.
    void WlaczEdycjeSkal(bool wlacz);

Q_SIGNALS:
    // The user clicked a level (PunktyOcenyLBClick) or a scale.
    void KliknietoPoziom();
    void KliknietoSkale(const QString& idSkali);
    // A free name for a new level, for the window to add it.
    void NowyPoziom(const QString& nazwa);
    // The levels' names or order changed: the window refills the list and
    // the tree's submenu.
    void ZmienionoPoziomy();
    // The scale with the id was added or replaced.
    void ZmienionoSkale(const QString& idSkali);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* UtworzSkale();
    QWidget* UtworzPoziomy();
    QWidget* UtworzWyrazenia();
    QWidget* UtworzInformacje();
    QWidget* UtworzOkreslenie();
    void NazwijKontrolki();
    using Polecenie = void (StronaDodatki::*)();
    // The popup with "Dodaj" and "Modyfikuj" (the default), which the
    // button and an activated item run too.
    QMenu* UtworzMenu(QListWidget* lista, QPushButton* przycisk, Polecenie dodaj, Polecenie modyfikuj);
    // The scale editor on the element until a name no other scale has is
    // confirmed (the one at `pomijana` does not count); false on cancel.
    bool EdytujDoSkutku(XmlWezel skala, int pomijana, const QString& komunikat);
    // The text prompt until an allowed text is confirmed for which `zajety`
    // says nothing (it shows its own message); empty on cancel.
    std::optional<QString> Zapytaj(
        const QString& tekst, const QString& podpis, const std::function<bool(const QString&)>& zajety);
    void PokazWpisy(const QString& wybraneId);
    void DopilnujPrzycisku(QToolButton* przycisk, bool wlaczony);
    XmlWezel Okreslenie(bool meski) const;

    void UtworzSkaleOcenBClick();
    void ModyfikujSkale();
    void UtworzPunktBClick();
    void ZmienNazwePoziomu();
    void PrzesunPoziom(bool wGore);
    void WypelnijFrazyPomocnicze();
    void OznaczRodzajFraz(int rodzaj);
    void DodajFrazePBClick();
    void ModyfikujFraze();
    void UsunFraze();
    void Przypadki(bool meski);

    // The controls, each named after its member for the tests.
    QListWidget* SkaleOcenLB;
    QPushButton* UtworzSkaleOcenB;
    QMenu* SkaleOcenPM;
    QListWidget* PunktyOcenyLB;
    QPushButton* UtworzPunktB;
    QMenu* PunktyOcenyPM;
    QAction* PoziomDoGoryMI;
    QAction* PoziomWDolMI;
    QPlainTextEdit* AutorzyM;
    QComboBox* TypFrazyCB;
    QListWidget* FrazyPomocniczeLB;
    QPushButton* DodajFrazePB;
    QToolButton* Mezczyzni2SB;
    QToolButton* Kobiety2SB;
    QMenu* FrazyPomocniczePM;
    QAction* UsunFrazeMI;
    QLabel* DataUL;
    QLabel* DataML;
    QPlainTextEdit* KomentarzM;
    QLineEdit* OkreslenieUczniaOnE;
    QLineEdit* OkreslenieUczniaOnaE;
    QPushButton* PrzypadkiOnB;
    QPushButton* PrzypadkiOnaB;

    StanSchematu& stan;
    DialogiProgramu& dialogi;
    DialogiSchematu& dialogiSchematu;
    QList<QIcon> obrazy;
    bool wypelnianie = false; // the program fills the fields, no user edit
};

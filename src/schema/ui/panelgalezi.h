#pragma once
// The right-hand panel of the page "Struktura" (PrawyPC): the branch
// selected in the tree at the current level, on one of four pages chosen by
// the window's selection handler. It reads and writes the window's state,
// marks there what it changed, and tells the window what else the window
// must do in its turn.

#include <QStackedWidget>

class DialogiSchematu;
class ListaWyrazen;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class TFormyFORM;
class TWeightGrid;
struct StanSchematu;

class PanelGalezi : public QStackedWidget {
    Q_OBJECT
public:
    enum Strona { BrakWybranegoPoziomu = 0, Posrednia = 1, Koncowa = 2, BrakPoziomow = 3 };

    PanelGalezi(StanSchematu& stan, QWidget* rodzic = nullptr);

    void UstawDialogi(DialogiSchematu* dialogi);
    // The scales' names, in the order of SKALE, for the scale box.
    void WypelnijSkale();

    // Refills the page the selection handler chose (OdswiezPanelGalezi).
    void OdswiezPanelGalezi();
    // No branch: the assessing page, emptied and disabled.
    void Wyczysc();
    // Cuts the panel off the window's state and the window, which go
    // before their controls.
    void Odlacz();
    // The final form of an expectations text below the memo.
    void PokazPostacKoncowa(const QString& tekst);

Q_SIGNALS:
    // The user chose a level in one of the level boxes.
    void WybranoPoziom(const QString& idPoziomu);
    // The branch was renamed in a name field.
    void ZmienionoNazwe(const QString& nazwa);
    // Leaving the expectations memo: the branch's icon may have changed.
    void OdswiezIkone();
    // The selection handler is to run again.
    void Odswiez();
    // Esc in the memo: the focus goes back to the tree.
    void DoDrzewa();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* UtworzStroneBrakuPoziomu();
    QWidget* UtworzStronePosrednia();
    QWidget* UtworzStroneKoncowa();
    QWidget* UtworzStroneBrakuPoziomow();
    void UtworzMenuWstaw();
    void NazwijKontrolki();

    void OdswiezBrakPoziomu();
    void OdswiezPosrednia();
    void OdswiezKoncowa();
    void WypelnijPoziomy(QComboBox* pole);
    void WypelnijWagi();
    void WypelnijOczekiwania();
    QString NazwaPoziomu(const QString& id) const;

    void NazwaZmieniona(const QString& nazwa);
    void PoziomWybrany(QComboBox* pole, int indeks);
    void SkalaWybrana(int indeks);
    void WagaZmieniona(int slupek, int wartosc);
    void UlozKolumnyWag();
    void OczekiwaniaZmienione();
    void WejscieDoOczekiwan();
    void WyjscieZOczekiwan();
    void WstawTekst(const QString& tekst);
    void WstawOkreslenie(const QString& znacznik);
    void WstawFormeRodzajowa();

    // The controls, each named after its member for the tests.
    // Page 0
    QLabel* WybranyPoziomL;
    QComboBox* PoziomOdniesieniaBGCB;
    // Page 1
    QLineEdit* NazwaGaleziGPE;
    QComboBox* PoziomOdniesieniaKPCB;
    QTextEdit* OczekiwaniaGPM;
    TWeightGrid* WagiPoziomuWG;
    // Page 2
    QLineEdit* NazwaGaleziE;
    QComboBox* PoziomOdniesieniaGKCB;
    QPlainTextEdit* WymaganiaM;
    QToolButton* WstawDoOCB;
    QMenu* WstawPM;
    QComboBox* SkalaOcenCB;
    ListaWyrazen* OcenyLB;
    QPushButton* DodajOceneB;

    StanSchematu& stan;
    DialogiSchematu* dialogi = nullptr;
    bool edycjaOczekiwan = false; // between entering and leaving the memo
};

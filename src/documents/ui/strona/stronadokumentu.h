#pragma once
// The page of the open certificate or sheet on the reports tab: the page
// buttons and the page image of the chosen pupil in a bridged web view,
// whose fields are typed into in place and read back into the document.
//
// The engine answers asynchronously, so every read-back waits for a fresh
// answer from the page: whatever leaves the page (another page, pupil or
// report, the tab, the window, a printout, a save) reads it back first
// through PobierzPolaDokumentu(true), and nothing typed is lost. Answers are
// marked with the page they came from, so a page replaced meanwhile writes
// nothing into the document.

#include "core/xml/xml.h"
#include "documents/strona/polastrony.h"

#include <QDateTime>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class DialogiProgramu;
class MostkowanyWidok;
class QButtonGroup;
class QToolButton;
class TStanGrupy;

class StronaDokumentu final : public QWidget {
    Q_OBJECT
public:
    StronaDokumentu(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // Run after a field's read-back changed the document.
    std::function<void(const WynikZapisuPola&)> poZmianie;
    // Run after the field editor's "Dostosuj ..." changed the group's word lists.
    std::function<void()> poZmianieList;

    // The image of the page whose button is down for the chosen pupil; with
    // no person there a blank page, so no later click reads a stale page.
    // Returns once the page is shown. Ignored while a build runs.
    void BudujObrazStrony();
    // No document shown: the page blank, nothing read back any more.
    void Wyczysc();
    // A document just opened: its first page is the one the next image shows.
    void WybierzPierwszaStrone();
    void PobierzPolaDokumentu(bool edytowane);
    void EdytujPoleDokumentu();
    bool BudowanieStrony() const { return budowanie; }

    MostkowanyWidok* SwiadWB;
    std::array<QToolButton*, 4> Str {};

private:
    class Element;
    friend class MostStrony;
    // The page's script's events, from the page marked so.
    void Klik(const QString& znacznik);
    void Menu(const QString& znacznik);
    void Str1Click();
    void UstawPrzyciski();
    XmlWezel PoleStrony(int pole) const; // of the page shown
    int WybranaStrona() const;
    bool Pokaz(const QString& html);
    bool CzekajNaZaladowanie();
    QPoint Przewiniecie();
    void ZastosujOdczyt(const QVariant& odpowiedz);
    void PokazPola(const QList<PoleDoPokazania>& pola);
    void ZapiszPole(int pole, const QString& wartosc, bool pokaz);
    bool BiezacaStrona(const QString& znacznik) const;

    TStanGrupy& stan;
    DialogiProgramu& dialogi;
    QButtonGroup* przyciski;
    MiejsceObrazu miejsce; // OsobaObrazu and UkladObrazu, with the page position
    QString znacznik; // of the page shown; empty while none
    std::array<QPoint, 4> przewiniecia {};
    bool budowanie = false;
    bool odczyt = false; // a read-back waits for the page
    std::optional<bool> kolejnyOdczyt; // asked for meanwhile, with the edited field or not
    bool zaladowana = false;
    QDateTime zamkniecieEdytora; // when the field editor last returned; invalid before
};

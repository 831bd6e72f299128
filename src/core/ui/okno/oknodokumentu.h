#pragma once
// What the main window asks of its document windows. The schema window and
// the group window implement these interfaces beside their widget base; the
// main window reaches them through the widget of each of its sub-windows,
// so the core needs neither of them.

#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QMenu;
class QWidget;

// A menu of a document window, merged into the main window's menu bar
// while the window is active (core/program/scalaniemenu.h).
struct MenuOkna {
    QMenu* menu = nullptr;
    int grupa = 0;
};

// The main window's commands that follow the document window in front.
// The main window asks the window which of them it enables whenever another
// window comes to the front and whenever the window says its answer
// changed; no document window touches the main window's commands itself.
struct PoleceniaOkna {
    // "&Zapisz", the tool bar's "Zapisz", "Zapisz j&ako ..." and "Za&mknij":
    // a window holding a document saves and closes it.
    bool dokument = false;
    bool drukuj = false; // "&Drukuj" and the tool bar's "Drukuj"
    bool haslo = false; // "Zabezpiecz hasłem ...", which for a file
    bool zmianaHasla = false; // protected already reads "Zmień hasło ..."
    bool publikacja = false; // "Opublikuj w Internecie"

    bool operator==(const PoleceniaOkna&) const = default;
};

class OknoDokumentu {
public:
    virtual ~OknoDokumentu() = default;

    // The window's widget, which the main window puts in a sub-window.
    virtual QWidget* Widzet() = 0;

    // Loads the file into the window (the schema window's OtworzSchemat,
    // the group window's OtworzGrupe). False when the document could not be
    // had: the window has said why, and the main window takes it away; the
    // window need not free itself.
    virtual bool OtworzPlik(const QString& sciezka) = 0;
    // The file the window's document was opened from or last saved to;
    // empty while it has none.
    virtual QString SciezkaPliku() const = 0;

    // The file commands of the main window: Save (ZapiszPlClick, Zapisz),
    // Save as (ZapiszPlJakoClick, ZapiszJako), Print (DrukujSchemat,
    // DrukujZakladke).
    virtual void Zapisz() = 0;
    virtual void ZapiszJako() = 0;
    virtual void Drukuj() = 0;

    // The close query (ZamknijSchemat, ZamknijGrupe), with the save the user
    // may ask for: false when the user cancelled and the window stays. On
    // true the main window takes the window away without asking again. The
    // window's ordinary close (its frame's close button, "Za&mknij") goes
    // through the widget's close event, where the window asks the same.
    virtual bool ZamknijOkno() = 0;

    // The index of the active tab, for the help topic.
    virtual int AktywnaZakladka() const = 0;

    // The window's own menus; none by default.
    virtual QList<MenuOkna> MenuDoScalenia() const { return {}; }

    // The main window's commands the window enables now; none while it
    // holds no document.
    virtual PoleceniaOkna Polecenia() const = 0;
    // Whom the window tells that its answer of Polecenia() may have
    // changed: the main window, from when it frames the window.
    void SluchajPolecen(std::function<void()> sluchacz) { sluchaczPolecen = std::move(sluchacz); }

protected:
    void ZmienionoPolecenia() const
    {
        if (sluchaczPolecen)
            sluchaczPolecen();
    }

private:
    std::function<void()> sluchaczPolecen;
};

class OknoSchematu : public OknoDokumentu {
public:
    // A new untitled schema (UtworzNowySchemat).
    virtual void UtworzNowySchemat() = 0;
    // A schema file taken in as an untitled, modified schema; false as for
    // OtworzPlik (the main window takes the window away).
    virtual bool WczytajSchematJakoNowy(const QString& sciezka) = 0;
    // Saves under the name; with jako the save dialog asks first.
    virtual void ZapiszSchemat(const QString& nazwa, bool jako) = 0;
    // Publishes the schema in the internet schema library (the user has
    // agreed to its terms).
    virtual void OpublikujSchemat() = 0;
};

class OknoGrupy : public OknoDokumentu {
public:
    // A new group assessed with the schema at the path (NowaGrupa); false
    // as for OtworzPlik (the main window takes the window away).
    virtual bool NowaGrupa(const QString& sciezkaSchematu) = 0;
    // "Zabezpiecz hasłem ..." (ZabezpieczHaslem).
    virtual void ZabezpieczHaslem() = 0;

    // Dictionary changes made in one group window, told to every group
    // window (the sender too, which passes over its own call): new entries
    // (DopiszNoweWpisySlownikow), one first name or one place changed
    // (OdswiezImie, OdswiezMiejsce; the entry's position).
    virtual void DopiszNoweWpisySlownikow(OknoGrupy* nadawca) = 0;
    virtual void OdswiezImie(OknoGrupy* nadawca, int wpis) = 0;
    virtual void OdswiezMiejsce(OknoGrupy* nadawca, int wpis) = 0;

    // The colouring switch of the phrases changed: the window repaints its
    // phrase list when its "Oceny" tab is the active one.
    virtual void OdswiezKolorowanieWyrazen() = 0;
};

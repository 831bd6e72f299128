/*
 * Builds the editor's context menu and carries out its insertions. A right click stores the
 * sentence boundary in granica and moves the cursor there; choosing a phrase turns the text, that
 * boundary and the phrase into a list of changes, which Zastosuj applies to the document. The
 * insertions therefore rely on a right click having come first. The phrase items are disposable:
 * they are built once from an empty node and again from the group's lists.
 */
#include "documents/ui/edytory/menuraportu.h"

#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "documents/ui/edytory/twyrazeniapomform.h"
#include "documents/ui/edytory/tznajdzform.h"
#include "group/grupa.h"
#include "schema/dodatkischematu.h"
#include "schema/schemat.h"

#include <QAction>
#include <QMenu>
#include <QTextEdit>
#include <algorithm>

namespace {

// The kinds of ListaPomocnicza.
enum RodzajFraz { Zgodne = 0, Przeciwstawne = 1, ZmianyWCzasie = 2, Odniesienia = 3 };

QString PodpisPozycji(const QString& fraza)
{
    // A phrase is inserted as it stands; "&" is no accelerator here.
    return QString(fraza).replace(u'&', QStringLiteral("&&"));
}

} // namespace

MenuRaportu::MenuRaportu(QTextEdit* edytor, XmlDokument& grupa, DialogiProgramu& dialogi, Polecenia polecenia)
    : QObject(edytor)
    , edytor(edytor)
    , grupa(grupa)
    , dialogi(dialogi)
    , polecenia(std::move(polecenia))
{
    // Reads the member polecenia, so it can run only after the initialisers; the parameter of the
    // same name has been moved from by then.
    UtworzMenu();
    // Without this policy the editor would show its own standard menu and never emit the signal
    // connected below.
    edytor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edytor, &QTextEdit::customContextMenuRequested, this, &MenuRaportu::RaportREMouseDown);
}

void MenuRaportu::UtworzMenu()
{
    RaportPM = new QMenu(edytor);
    // An editor whose text is made by no report (the field editor) has no such item.
    if (polecenia.sporzadz) {
        RaportPM->addAction(QStringLiteral("Sporządź od nowa"), this, [this] { polecenia.sporzadz(); });
        RaportPM->addSeparator();
    }
    PolaczMI = RaportPM->addMenu(QStringLiteral("Połącz"));
    ZgodnieMI = PolaczMI->addAction(QStringLiteral("Zgodnie"));
    ZgodnieMI->setEnabled(false);
    // Kept because connectives of the first kind are inserted before it, under their header, while
    // those of the second kind go to the end of the submenu.
    separatorPolacz = PolaczMI->addSeparator();
    PrzeciwstawnieMI = PolaczMI->addAction(QStringLiteral("Przeciwstawnie"));
    PrzeciwstawnieMI->setEnabled(false);
    ZmianaWCzasieMI = RaportPM->addMenu(QStringLiteral("Zmiana w czasie"));
    OdniesienieMI = RaportPM->addMenu(QStringLiteral("Odniesienie do innych"));
    RaportPM->addAction(QStringLiteral("Dostosuj ..."), this, &MenuRaportu::Dostosuj1Click);
    RaportPM->addSeparator();
    ZnajdzMI
        = RaportPM->addAction(QStringLiteral("Znajdź i zastąp"), this, &MenuRaportu::ZnajdzIZastapBClick);
    RaportPM->addSeparator();
    WytnijMI = RaportPM->addAction(QStringLiteral("Wy&tnij"), edytor, &QTextEdit::cut);
    KopiujMI = RaportPM->addAction(QStringLiteral("&Kopiuj"), edytor, &QTextEdit::copy);
    WklejMI = RaportPM->addAction(QStringLiteral("Wkl&ej"), edytor, &QTextEdit::paste);
    // textCursor() returns a copy, but removing text through it changes the document itself, so
    // the cursor need not be set back.
    UsunMI = RaportPM->addAction(
        QStringLiteral("&Usuń"), this, [this] { edytor->textCursor().removeSelectedText(); });
    RaportPM->addSeparator();
    RaportPM->addAction(QStringLiteral("Zaznacz &wszystko"), edytor, &QTextEdit::selectAll);
    BudujMenuSpojnikow({});
}

// Word lists ------------------------------------------------------------------------------

void MenuRaportu::BudujMenuSpojnikow(const XmlWezel& listy)
{
    // Deleting an action also takes it out of its menu. The headers and the separator are not in
    // frazy and stay; the list must be cleared at once, as its pointers are dead.
    qDeleteAll(frazy);
    frazy.clear();
    for (const FrazaListy& fraza : FrazyListy(ListaPomocnicza(listy, Zgodne)))
        Fraza(fraza, PolaczMI, separatorPolacz, true);
    for (const FrazaListy& fraza : FrazyListy(ListaPomocnicza(listy, Przeciwstawne)))
        Fraza(fraza, PolaczMI, nullptr, true);
    Wypelnij(ZmianaWCzasieMI, ListaPomocnicza(listy, ZmianyWCzasie));
    Wypelnij(OdniesienieMI, ListaPomocnicza(listy, Odniesienia));
}

// A null `przed` appends the item to the menu. The item is entered in frazy, so the next rebuild
// removes it.
QAction* MenuRaportu::Fraza(const FrazaListy& fraza, QMenu* menu, QAction* przed, bool spojnik)
{
    auto* pozycja = new QAction(PodpisPozycji(fraza.tekst), menu);
    // The phrase to insert is kept here as it is, since the caption has its ampersands doubled.
    pozycja->setData(fraza.tekst);
    if (spojnik)
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { WstawSpojnik(pozycja); });
    else
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { WstawWyrazeniePomocnicze(pozycja); });
    menu->insertAction(przed, pozycja);
    frazy.append(pozycja);
    return pozycja;
}

void MenuRaportu::Wypelnij(QMenu* menu, const XmlWezel& lista)
{
    QList<FrazaListy> wpisy = FrazyListy(lista);
    // These submenus show the phrases in reverse: a, b, c are listed as c, b, a. The connectives
    // keep the order of their list.
    std::reverse(wpisy.begin(), wpisy.end());
    for (const FrazaListy& fraza : wpisy)
        Fraza(fraza, menu, nullptr, false);
    if (wpisy.isEmpty()) {
        auto* brak = new QAction(QStringLiteral("brak"), menu);
        brak->setEnabled(false);
        menu->addAction(brak);
        // The placeholder is entered too, or it would remain beside real phrases after the next
        // rebuild.
        frazy.append(brak);
    }
}

// Insertion --------------------------------------------------------------------------------

void MenuRaportu::RaportREMouseDown(const QPoint& punkt)
{
    const bool zaznaczenie = edytor->textCursor().hasSelection();
    // A selection is left untouched, since moving the cursor would drop what cut, copy and delete
    // are to work on.
    if (!zaznaczenie)
        edytor->setTextCursor(edytor->cursorForPosition(punkt));
    // Taken after the cursor has moved, so that the boundary belongs to the clicked point and not
    // to the earlier cursor position.
    granica = UstawMenuRaportu(edytor->toPlainText(), edytor->textCursor().position());
    for (QAction* pozycja : { WytnijMI, KopiujMI, UsunMI })
        pozycja->setEnabled(zaznaczenie);
    PolaczMI->menuAction()->setEnabled(!zaznaczenie && granica.kropka);
    ZmianaWCzasieMI->menuAction()->setEnabled(!zaznaczenie);
    OdniesienieMI->menuAction()->setEnabled(!zaznaczenie);
    if (!zaznaczenie) {
        QTextCursor kursor = edytor->textCursor();
        // The cursor jumps to the boundary, so the user sees the place before choosing a phrase.
        kursor.setPosition(granica.punkt);
        edytor->setTextCursor(kursor);
    }
    WklejMI->setEnabled(true);
    ZnajdzMI->setEnabled(edytor->isEnabled());
    RaportPM->popup(edytor->viewport()->mapToGlobal(punkt));
}

bool MenuRaportu::CzyImieOsoby(const QString& slowo) const
{
    // The leading :: is needed: without it the name would mean this one-argument method. The
    // dictionary and the persons are turned into strings anew for each word asked about.
    return ::CzyImieOsoby(
        slowo, QString::fromUtf8(SlownikImion().Xml()), QString::fromUtf8(WezelOsob(grupa).Xml()));
}

void MenuRaportu::WstawSpojnik(QAction* pozycja)
{
    // The boundary is not worked out again here, so the text must still be the one that the right
    // click saw.
    Zastosuj(WstawienieSpojnika(edytor->toPlainText(), granica, pozycja->data().toString(),
        [this](const QString& slowo) { return CzyImieOsoby(slowo); }));
}

void MenuRaportu::WstawWyrazeniePomocnicze(QAction* pozycja)
{
    Zastosuj(WstawienieWyrazenia(edytor->toPlainText(), granica, pozycja->data().toString(),
        [this](const QString& slowo) { return CzyImieOsoby(slowo); }));
}

// Applies the changes in the order given and corrects no positions between them, so each one must
// fit the text that the earlier ones left. Replacing 1 character at 10 by 5 moves everything
// behind it by 4; positions counted in the original text would have to come last first.
void MenuRaportu::Zastosuj(const QList<ZmianaTekstu>& zmiany)
{
    if (zmiany.isEmpty())
        return;
    QTextCursor kursor = edytor->textCursor();
    // The block makes all the changes one step for undo.
    kursor.beginEditBlock();
    for (const ZmianaTekstu& zmiana : zmiany) {
        kursor.setPosition(zmiana.poczatek);
        // Selects the stretch that insertText then replaces: start 10 and length 2 replace
        // characters 10 and 11, while length 0 only inserts.
        kursor.setPosition(zmiana.poczatek + zmiana.dlugosc, QTextCursor::KeepAnchor);
        kursor.insertText(zmiana.tekst);
    }
    kursor.endEditBlock();
    edytor->setTextCursor(kursor);
}

// Dialogs ------------------------------------------------------------------------------------

void MenuRaportu::Dostosuj1Click()
{
    // The dialog writes into the group document itself; its result only tells whether the menus
    // are out of date.
    if (!dialogi.Dialog<TWyrazeniaPomFORM>().EdytujWyrazeniaPomocnicze(grupa))
        return;
    BudujMenuSpojnikow(WezelListy(grupa));
    if (polecenia.zmienionoListy)
        polecenia.zmienionoListy();
}

void MenuRaportu::ZnajdzIZastapBClick()
{
    edytor->setFocus();
    TZnajdzFORM& znajdz = dialogi.Dialog<TZnajdzFORM>();
    if (polecenia.zastapiono)
        znajdz.SzukajWRaporcie(edytor, polecenia.zastapiono);
    else
        znajdz.SzukajWPolu(edytor);
}

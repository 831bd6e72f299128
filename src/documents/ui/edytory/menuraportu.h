#pragma once
// The popup menu of a report editor: make the pupil's text again, join two
// sentences with a connective, add a phrase of change over time or of
// reference to the others (from the group's auxiliary word lists, which
// "Dostosuj ..." edits), find and replace, and the clipboard commands. A
// right click finds the sentence boundary nearest the clicked point; the
// insertions go there.

#include "documents/raporty/wstawianieraportu.h"

#include <QList>
#include <QObject>
#include <functional>

class DialogiProgramu;
class QAction;
class QMenu;
class QTextEdit;
class XmlDokument;

class MenuRaportu final : public QObject {
    Q_OBJECT
public:
    struct Polecenia {
        std::function<void()> sporzadz; // "Sporządź od nowa" for the pupil shown; none without it
        std::function<void()> zmienionoListy; // "Dostosuj ..." changed the group's word lists
        // A replacement changed the editor's text, which is the document's
        // at once; none where the text is taken later, the field editor's.
        std::function<void()> zastapiono;
    };

    // The menu belongs to the editor, which must outlive nothing of it; the
    // group document and the dialogs outlive both.
    MenuRaportu(QTextEdit* edytor, XmlDokument& grupa, DialogiProgramu& dialogi, Polecenia polecenia);

    // The phrase submenus anew from the word lists of LISTY.
    void BudujMenuSpojnikow(const XmlWezel& listy);
    // The right mouse button at the point of the editor's viewport.
    void RaportREMouseDown(const QPoint& punkt);
    void WstawSpojnik(QAction* pozycja);
    void WstawWyrazeniePomocnicze(QAction* pozycja);
    bool CzyImieOsoby(const QString& slowo) const;
    void Dostosuj1Click();
    void ZnajdzIZastapBClick();

    QMenu* RaportPM;
    QMenu* PolaczMI;
    QMenu* ZmianaWCzasieMI;
    QMenu* OdniesienieMI;
    QAction* ZgodnieMI; // disabled headers of "Połącz"
    QAction* PrzeciwstawnieMI;
    QAction* ZnajdzMI;
    QAction* WytnijMI;
    QAction* KopiujMI;
    QAction* WklejMI;
    QAction* UsunMI;

    // Set by every right click, read by the next insertion.
    GranicaWstawiania granica;

private:
    void UtworzMenu();
    QAction* Fraza(const FrazaListy& fraza, QMenu* menu, QAction* przed, bool spojnik);
    void Wypelnij(QMenu* menu, const XmlWezel& lista);
    void Zastosuj(const QList<ZmianaTekstu>& zmiany);

    QTextEdit* edytor;
    XmlDokument& grupa;
    DialogiProgramu& dialogi;
    Polecenia polecenia;
    QAction* separatorPolacz; // between the two kinds of connectives
    QList<QAction*> frazy; // the items made from the word lists
};

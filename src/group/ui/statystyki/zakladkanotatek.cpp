/*
 * Edits the notes of the group and of one chosen pupil directly in the XML document and lists the
 * recommendations gathered for that pupil. Choosing a pupil first signals the window and then runs
 * Notatki_OsobyCBChange, which loads the boxes from the document; typing goes the other way
 * through the textChanged handlers and marks the state as changed. Loading must not pass for
 * typing, so the handlers demand keyboard focus and the loading blocks the boxes' signals.
 */
#include "group/ui/statystyki/zakladkanotatek.h"

#include "controls/kolorysiatki.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/xml/dokument.h"
#include "group/stangrupy.h"
#include "group/statystyki/zalecenia.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The headings of the recommendations, as the form stores the colour.
constexpr quint32 KolorNaglowka = 6711039;

} // namespace

ZakladkaNotatek::ZakladkaNotatek(
    TStanGrupy& stan, std::function<KontekstRozwijania()> kontekst, QWidget* rodzic)
    : QWidget(rodzic)
    , stan(stan)
    , kontekst(std::move(kontekst))
{
    auto* uklad = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Dotyczące grupy:"), this);
    auto* ukladGrupy = new QVBoxLayout(grupa);
    Notatki_GrupaM = new QPlainTextEdit(grupa);
    ukladGrupy->addWidget(Notatki_GrupaM);
    uklad->addWidget(grupa, 1);
    Notatki_OsobyCB = new WyborOsoby(QStringLiteral("Osoba:"), this);
    uklad->addWidget(Notatki_OsobyCB);
    uklad->addWidget(new QLabel(QStringLiteral("Notatki:"), this));
    Notatki_OcenianyM = new QPlainTextEdit(this);
    uklad->addWidget(Notatki_OcenianyM, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Zalecenia dla oceniającego:"), this));
    ZaleceniaNotM = new QTextEdit(this);
    ZaleceniaNotM->setReadOnly(true);
    ZaleceniaNotM->setFont(QFont(QStringLiteral("Arial")));
    QPalette paleta = ZaleceniaNotM->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    ZaleceniaNotM->setPalette(paleta);
    uklad->addWidget(ZaleceniaNotM, 1);

    connect(Notatki_OsobyCB, &WyborOsoby::Wybrano, this, [this](int pozycja) {
        Q_EMIT WybranoOsobe(pozycja);
        Notatki_OsobyCBChange();
    });
    // Only the user's typing changes the document, not the tab's own filling.
    connect(Notatki_GrupaM, &QPlainTextEdit::textChanged, this, [this] {
        if (!Notatki_GrupaM->hasFocus())
            return;
        // The member needs this-> here: the constructor's parameter of the same name hides it, and
        // the lambda captures only this.
        this->stan.WezelGRUPA.Dziecko(QStringLiteral("NOTATKI")).UstawTekst(Notatki_GrupaM->toPlainText());
        this->stan.OznaczZmiane(ZmianaGrupy::Notatki);
    });
    connect(Notatki_OcenianyM, &QPlainTextEdit::textChanged, this, [this] {
        // The pupil is looked up at each change, so the text goes to the one chosen now. A pupil's
        // notes are the text of the pupil's own node, while the group's sit in a child node.
        XmlWezel osoba = WybranaOsoba();
        if (!Notatki_OcenianyM->hasFocus() || osoba.isNull())
            return;
        osoba.UstawTekst(Notatki_OcenianyM->toPlainText());
        this->stan.OznaczZmiane(ZmianaGrupy::Notatki);
    });
    NazwijKontrolki();
}

void ZakladkaNotatek::NazwijKontrolki()
{
    ::NazwijKontrolki({ { Notatki_GrupaM, "Notatki_GrupaM" }, { Notatki_OsobyCB, "Notatki_OsobyCB" },
        { Notatki_OcenianyM, "Notatki_OcenianyM" }, { ZaleceniaNotM, "ZaleceniaNotM" } });
}

void ZakladkaNotatek::UstawOsoby(const QList<WierszOsoby>& osoby) { Notatki_OsobyCB->UstawOsoby(osoby); }

void ZakladkaNotatek::WybierzOsobe(int pozycja)
{
    WybierzPozycjeCombo(Notatki_OsobyCB->Lista, pozycja);
    Notatki_OsobyCBChange();
}

void ZakladkaNotatek::ZaznaczOsobe(int pozycja) { WybierzPozycjeCombo(Notatki_OsobyCB->Lista, pozycja); }

int ZakladkaNotatek::PozycjaOsoby() const { return Notatki_OsobyCB->Lista->currentIndex(); }

// Finds the node by id on each call instead of keeping it, so it follows the list's present
// choice. With no id it returns a null node, which callers have to test for.
XmlWezel ZakladkaNotatek::WybranaOsoba() const
{
    const QString id = Notatki_OsobyCB->IdWybranej();
    return id.isEmpty() ? XmlWezel() : ZnajdzWezelWgId(stan.WezelOSOBY, id);
}

void ZakladkaNotatek::Notatki_OsobyCBChange()
{
    // The focus test alone would not do: a box refilled while the user is in it would write its
    // text back and mark a change. The blockers lift on each way out, the early return included.
    const QSignalBlocker ciszaGrupy(Notatki_GrupaM);
    const QSignalBlocker ciszaOsoby(Notatki_OcenianyM);
    Notatki_GrupaM->setPlainText(stan.WezelGRUPA.Dziecko(QStringLiteral("NOTATKI")).Tekst());
    const XmlWezel osoba = WybranaOsoba();
    Notatki_OcenianyM->setEnabled(!osoba.isNull());
    if (osoba.isNull()) {
        Notatki_OcenianyM->clear();
        return;
    }
    Notatki_OcenianyM->setPlainText(osoba.Tekst());
    PokazZalecenia(osoba.Atrybut(QStringLiteral("ID")));
}

void ZakladkaNotatek::PokazZalecenia(const QString& idOsoby)
{
    ZaleceniaNotM->clear();
    QTextCursor kursor(ZaleceniaNotM->document());
    QTextCharFormat naglowek;
    naglowek.setFontWeight(QFont::Bold);
    naglowek.setForeground(KolorZapisany(KolorNaglowka));
    // Inserted as text, so a document's text never acts as markup here.
    for (const ZaleceniaOceny& z : ZbierzZalecenia(stan, kontekst(), idOsoby)) {
        kursor.insertText(z.naglowek, naglowek);
        // Each line feed starts a new paragraph, so a text of two lines takes two and the next
        // heading begins a third. The plain format is given explicitly to keep the text from
        // taking on the heading's bold and colour.
        kursor.insertText(QString(z.tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n',
            QTextCharFormat());
    }
}

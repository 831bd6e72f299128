/*
 * Finds and replaces through the text cursor of the editor stored by Szukaj. A search selects its
 * match and a replacement overwrites the selection, so the two buttons work in turn and share no
 * other state than that selection. The editor is held by a guarded pointer, which both handlers
 * check before use.
 */
#include "documents/ui/edytory/tznajdzform.h"

#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "documents/raporty/wstawianieraportu.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TZnajdzFORM::TZnajdzFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Znajdź i zastąp"));
    ZnajdzE = new QLineEdit;
    ZnajdzE->setObjectName(QStringLiteral("ZnajdzE"));
    ZastapE = new QLineEdit;
    ZastapE->setObjectName(QStringLiteral("ZastapE"));
    ZnajdzB = new QPushButton(QStringLiteral("&Znajdź"));
    ZastapB = new QPushButton(QStringLiteral("Z&astąp"));
    // Closing is all the button does; the texts stay for the next use.
    ZakonczB = new QPushButton(QStringLiteral("Zakończ"));
    ZakonczB->setToolTip(QStringLiteral("Zakończ"));
    ZakonczB->setAutoDefault(false);
    connect(ZnajdzB, &QPushButton::clicked, this, &TZnajdzFORM::ZnajdzBClick);
    connect(ZastapB, &QPushButton::clicked, this, &TZnajdzFORM::ZastapBClick);
    connect(ZakonczB, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* pole : { ZnajdzE, ZastapE })
        pole->installEventFilter(this);

    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Znajdź:"), ZnajdzE);
    pola->addRow(QStringLiteral("Zastąp:"), ZastapE);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    for (QPushButton* przycisk : { ZnajdzB, ZastapB, ZakonczB })
        przyciski->addWidget(przycisk);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addLayout(przyciski);
}

void TZnajdzFORM::SzukajWRaporcie(QTextEdit* edytor, std::function<void()> zmieniono)
{
    Szukaj(edytor, std::move(zmieniono));
}

void TZnajdzFORM::SzukajWPolu(QTextEdit* edytor) { Szukaj(edytor, {}); }

// Sets both members at each opening, so the empty callback of SzukajWPolu also clears one left by
// the report editor.
void TZnajdzFORM::Szukaj(QTextEdit* edytor, std::function<void()> zmieniono)
{
    this->edytor = edytor;
    this->zmieniono = std::move(zmieniono);
    QTextCursor kursor = edytor->textCursor();
    // Moving without KeepAnchor drops the selection. Replacing then does nothing until a search
    // has found a match, so text the user had selected before is not overwritten.
    kursor.setPosition(kursor.selectionStart());
    edytor->setTextCursor(kursor);
    exec();
}

void TZnajdzFORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // The dialog is reused, so the focus is set at each showing; its arrival also makes the search
    // button the default through the event filter.
    ZnajdzE->setFocus();
}

bool TZnajdzFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Enter does what the edit with the focus is there for.
    if (zdarzenie->type() == QEvent::FocusIn)
        (obiekt == ZastapE ? ZastapB : ZnajdzB)->setDefault(true);
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TZnajdzFORM::ZnajdzBClick()
{
    const QString szukany = ZnajdzE->text();
    if (!edytor || szukany.isEmpty())
        return;
    PokazCzekajTekst(QStringLiteral("Wyszukiwanie ..."));
    QTextCursor kursor = edytor->textCursor();
    const int znaleziony = ZnajdzDalej(edytor->toPlainText(), kursor.selectionStart(), szukany);
    if (znaleziony < 0) {
        // Back to the start, so that pressing the button again searches the text from its
        // beginning.
        kursor.setPosition(0);
        edytor->setTextCursor(kursor);
        UkryjCzekaj();
        PokazInformacje(QStringLiteral("Nie znaleziono tekstu!"));
        return;
    }
    // The first call sets the anchor, the second stretches the selection: "kot" found at 12
    // selects 12 to 15.
    kursor.setPosition(znaleziony);
    kursor.setPosition(znaleziony + int(szukany.size()), QTextCursor::KeepAnchor);
    edytor->setTextCursor(kursor);
}

void TZnajdzFORM::ZastapBClick()
{
    if (!edytor || !edytor->textCursor().hasSelection())
        return;
    QTextCursor kursor = edytor->textCursor();
    // Replaces the selection and leaves the cursor behind the new text with nothing selected, so a
    // second press does nothing before the next search.
    kursor.insertText(ZastapE->text());
    edytor->setTextCursor(kursor);
    // Runs after the insertion, so the callback finds the new text in the editor.
    if (zmieniono)
        zmieniono();
}

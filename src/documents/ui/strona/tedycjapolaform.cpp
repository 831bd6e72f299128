/*
 * Runs a modal plain text editor for one field and mirrors its text into the page meanwhile.
 * EdytujPole lends the dialog an element, the field and the phrase menus for the length of exec. A
 * timer running while the dialog is visible then writes the preview through the element and
 * measures whether it fits. On OK the lines are returned for the caller to store; otherwise
 * Przywroc undoes the previews in the page.
 */
#include "documents/ui/strona/tedycjapolaform.h"

#include "documents/strona/edycjapola.h"
#include "documents/strona/elementstrony.h"
#include "documents/ui/edytory/edytortekstu.h"
#include "documents/ui/edytory/menuraportu.h"
#include "schema/schemat.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int OdstepSprawdzania = 1000;

// The box's lines with the non-breaking spaces typed, which its plain text
// would give as blanks.
QString Linie(const QTextEdit* pole)
{
    return pole->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

bool TwardaSpacja(const QKeyEvent* klawisz)
{
    // Ctrl and Shift must both be down with no further modifier; the keypad flag is masked out so
    // that it does not spoil the comparison.
    return klawisz->key() == Qt::Key_Space
        && (klawisz->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

TEdycjaPolaFORM::TEdycjaPolaFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , dialogi(dialogi)
{
    setWindowTitle(QStringLiteral("Edycja pola dokumentu"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(500, 400);
    PoleM = new QTextEdit;
    PoleM->setObjectName(QStringLiteral("PoleM"));
    PoleM->setAcceptRichText(false);
    UstawCzcionkeEdytora(PoleM);
    PoleM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PoleM->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PoleM->installEventFilter(this);
    OstrzezenieL = new QLabel(QStringLiteral("Uwaga! Tekst nie mieści się w polu!"));
    OstrzezenieL->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    SpeedButton24 = PrzyciskEdytora(QStringLiteral("A-"), QStringLiteral("Zmniejszenie rozmiaru czcionki"));
    connect(SpeedButton24, &QToolButton::clicked, this, [this] { ZmienRozmiarEdytora(PoleM, -1); });
    SpeedButton23 = PrzyciskEdytora(QStringLiteral("A+"), QStringLiteral("Zwiększenie rozmiaru czcionki"));
    connect(SpeedButton23, &QToolButton::clicked, this, [this] { ZmienRozmiarEdytora(PoleM, 1); });
    OkBB = PrzyciskEdytora(QStringLiteral("Ok"), QStringLiteral("Ok"));
    connect(OkBB, &QToolButton::clicked, this, &QDialog::accept);
    AnulujBB = PrzyciskEdytora(QStringLiteral("Anuluj"), QStringLiteral("Anuluj"));
    connect(AnulujBB, &QToolButton::clicked, this, &QDialog::reject);
    Timer = new QTimer(this);
    Timer->setInterval(OdstepSprawdzania);
    // The timer is only set up here; showEvent starts it and hideEvent stops it.
    connect(Timer, &QTimer::timeout, this, &TEdycjaPolaFORM::TimerTimer);

    auto* dol = new QHBoxLayout;
    dol->addWidget(SpeedButton24);
    dol->addWidget(SpeedButton23);
    dol->addWidget(OstrzezenieL, 1);
    dol->addWidget(OkBB);
    dol->addWidget(AnulujBB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Zawartość pola:")));
    uklad->addWidget(PoleM, 1);
    uklad->addLayout(dol);
}

std::optional<WynikEdycjiPola> TEdycjaPolaFORM::EdytujPole(
    const PoleEdytora& pole, ElementStrony& element, const GrupaEdytora& grupa)
{
    // The element belongs to the caller and is valid only during this call, so the pointer is
    // cleared at the end and TimerTimer tests it.
    this->element = &element;
    this->pole = pole;
    // What is replaced here goes into the document with the rest on OK.
    PolePM = new MenuRaportu(PoleM, grupa.grupa, dialogi, { {}, grupa.zmienionoListy, {} });
    PolePM->BudujMenuSpojnikow(WezelListy(grupa.grupa));
    PoleM->setPlainText(TekstDoEdytoraPola(pole.html));
    PoleM->moveCursor(QTextCursor::End);
    setWindowTitle(QStringLiteral("Edycja pola \"") + pole.nazwa + QStringLiteral("\""));
    const bool ok = exec() == QDialog::Accepted;
    std::optional<WynikEdycjiPola> wynik;
    if (ok) {
        QString linie = Linie(PoleM).trimmed();
        // Non-breaking spaces are given back as blanks; the caller binds the words again from its
        // word list when it makes the stored value.
        linie.replace(QChar(0xA0), u' ');
        wynik = WynikEdycjiPola { linie, HtmlWynikuPola(linie) };
    } else {
        // The previews have already changed the page's field, so leaving without OK has to write
        // the old text back while the element is still set.
        Przywroc();
    }
    // The menus were built for this call's group and callback, so they are not kept for the next
    // one.
    delete PolePM;
    PolePM = nullptr;
    this->element = nullptr;
    return wynik;
}

void TEdycjaPolaFORM::Przywroc()
{
    element->UstawHtml(HtmlAkapitu(pole.html));
    // The height is asked for after the old text is in place, so the class fits that text and not
    // the last preview.
    element->UstawKlase(Przepelnione(element->Wysokosc(), pole.wysokosc) ? QStringLiteral("overfilled")
                                                                         : QStringLiteral("field"));
}

void TEdycjaPolaFORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // The same dialog can be opened again, and a warning left from the last field would be wrong
    // until the first timer tick.
    OstrzezenieL->hide();
    PoleM->setFocus();
    Timer->start();
}

void TEdycjaPolaFORM::hideEvent(QHideEvent* zdarzenie)
{
    Timer->stop();
    QDialog::hideEvent(zdarzenie);
}

void TEdycjaPolaFORM::TimerTimer()
{
    // Does nothing between edits or while the text box lacks the focus; the next tick with the
    // focus back catches up.
    if (!element || !isVisible() || !PoleM->hasFocus())
        return;
    const QString html = HtmlPodgladuPola(Linie(PoleM), pole.slowa);
    // The page is written only when its content differs from the preview, which spares an
    // unchanged field the rewrite on every tick.
    if (element->Html() != html)
        element->UstawHtml(html);
    // Measured after the write, since the height is that of the element's present content. The
    // label and the class both follow this one result.
    const bool za = Przepelnione(element->Wysokosc(), pole.wysokosc);
    OstrzezenieL->setVisible(za);
    element->UstawKlase(za ? QStringLiteral("overfilled") : QStringLiteral("field"));
}

bool TEdycjaPolaFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == PoleM && zdarzenie->type() == QEvent::KeyPress
        && TwardaSpacja(static_cast<QKeyEvent*>(zdarzenie))) {
        PoleM->insertPlainText(QString(QChar(0xA0)));
        // Returning true keeps the key from the text box, which would otherwise handle it a second
        // time.
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

/*
 * Edits one phrase, its two recommendations and its points in a modal dialog. EdytujWyrazenie
 * fills the controls, runs the dialog and reads them back after OK. The three editors are
 * addressed by tags 0 to 2, and the tag links an editor with its insert button, its place in the
 * grid and its preview. Focus and typing lead to Podglad, which puts the expanded text into a
 * floating hint label, while cel remembers where the insert menu puts its markers. OkBBClick trims
 * and checks the texts before it lets the dialog close.
 */
#include "schema/ui/tedycjafrazyform.h"

#include "controls/ui/tcolorslide.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tformyform.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/wspolne/komunikaty.h"
#include "schema/nawiasy.h"
#include "schema/skalaocen.h"
#include "schema/ui/suwakskali.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Blanks and control characters off both ends.
QString Przytnij(const QString& tekst)
{
    // A character up to 0x20 counts as blank, so a no-break space stays. For a tab, "Dobry" and a
    // line end (7 characters) poczatek stops at 1 and koniec at 6, which gives mid(1, 5). In a
    // text of blanks poczatek runs to the end and the result is empty.
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && tekst.at(poczatek).unicode() <= 0x20)
        ++poczatek;
    while (koniec > poczatek && tekst.at(koniec - 1).unicode() <= 0x20)
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

QPlainTextEdit* NowyEdytor(QWidget* rodzic, const QString& nazwa)
{
    auto* edytor = new QPlainTextEdit(rodzic);
    edytor->setObjectName(nazwa);
    edytor->setTabChangesFocus(true);
    return edytor;
}

} // namespace

TEdycjaFrazyFORM::TEdycjaFrazyFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , dialogi(dialogi)
{
    setWindowTitle(QStringLiteral("Edycja wyrażenia oceniającego"));
    WyrazenieRE = NowyEdytor(this, QStringLiteral("WyrazenieRE"));
    ZalecenieURE = NowyEdytor(this, QStringLiteral("ZalecenieURE"));
    ZalecenieNRE = NowyEdytor(this, QStringLiteral("ZalecenieNRE"));
    OcenaCB = new QComboBox(this);
    OcenaCB->setObjectName(QStringLiteral("OcenaCB"));
    PunktyCS = new TColorSlide(this);
    PunktyCS->setObjectName(QStringLiteral("PunktyCS"));
    PolaczSuwakZeStopniami(PunktyCS, OcenaCB);
    UtworzMenu();

    const QString etykiety[] = { QStringLiteral("Wyrażenie oceniające:"),
        QStringLiteral("Zalecenie dla ocenianego:"), QStringLiteral("Zalecenie dla oceniającego:") };
    auto* teksty = new QGridLayout;
    // Edytor reads the three editor members, so they have to exist before this loop. Tag 1, for
    // example, gets its label and button in row 2 and its editor in row 3, across both columns.
    for (int tag = 0; tag < 3; ++tag) {
        auto* etykieta = new QLabel(etykiety[tag], this);
        etykieta->setBuddy(Edytor(tag));
        WstawSB[tag] = new QToolButton(this);
        WstawSB[tag]->setObjectName(QStringLiteral("Wstaw%1SB").arg(tag + 1));
        WstawSB[tag]->setText(QStringLiteral("Wstaw"));
        WstawSB[tag]->setAutoRaise(true);
        connect(WstawSB[tag], &QToolButton::clicked, this, [this, tag] { Wstaw1SBClick(tag); });
        teksty->addWidget(etykieta, 2 * tag, 0);
        teksty->addWidget(WstawSB[tag], 2 * tag, 1, Qt::AlignRight);
        teksty->addWidget(Edytor(tag), 2 * tag + 1, 0, 1, 2);
        Edytor(tag)->installEventFilter(this);
        connect(Edytor(tag), &QPlainTextEdit::textChanged, this, [this, tag] { Podglad(tag); });
    }

    auto* stopien = new QLabel(QStringLiteral("S&topień skali:"), this);
    stopien->setBuddy(OcenaCB);
    auto* punkty = new QGroupBox(QStringLiteral("Wartość punktowa:"), this);
    auto* ukladPunktow = new QVBoxLayout(punkty);
    ukladPunktow->addWidget(PunktyCS);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(stopien);
    prawa->addWidget(OcenaCB);
    prawa->addWidget(punkty, 1);

    HintBB = new QToolButton(this);
    HintBB->setObjectName(QStringLiteral("HintBB"));
    HintBB->setText(QStringLiteral("?"));
    HintBB->setCheckable(true);
    HintBB->setChecked(true);
    HintBB->setToolTip(QStringLiteral("Nie podpowiadaj"));
    connect(HintBB, &QToolButton::clicked, this, &TEdycjaFrazyFORM::HintBBClick);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    connect(OkBB, &QPushButton::clicked, this, &TEdycjaFrazyFORM::OkBBClick);
    przyciski.uklad->insertWidget(0, HintBB);

    auto* srodek = new QHBoxLayout;
    srodek->addLayout(teksty, 1);
    srodek->addLayout(prawa);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(srodek);
    uklad->addLayout(przyciski.uklad);

    // The program's hint window from now on, in the colour of hints.
    podpowiedz = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    podpowiedz->setObjectName(QStringLiteral("OknoPodpowiedzi"));
    podpowiedz->setTextFormat(Qt::PlainText);
    podpowiedz->setWordWrap(true);
    podpowiedz->setAutoFillBackground(true);
    QPalette paleta = podpowiedz->palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::ToolTipBase));
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::ToolTipText));
    podpowiedz->setPalette(paleta);
    UstawOknoPodpowiedzi(podpowiedz);

    // Coming back from another program restores the preview. With this as the context object the
    // connection ends with the dialog.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState stan) {
        if (stan == Qt::ApplicationActive)
            PrzyAktywacji();
    });
}

TEdycjaFrazyFORM::~TEdycjaFrazyFORM()
{
    // Another window may have been registered since, and that one must stay. The label is a child
    // and dies with the dialog, so leaving it registered would leave a dangling pointer.
    if (OknoPodpowiedzi() == podpowiedz)
        UstawOknoPodpowiedzi(nullptr);
}

void TEdycjaFrazyFORM::UtworzMenu()
{
    WstawPM = new QMenu(this);
    WstawPM->setObjectName(QStringLiteral("WstawPM"));
    WstawPM->addAction(QStringLiteral("Określenie osoby w ..."))->setEnabled(false);
    const QString przypadki[] = { QStringLiteral("&mianowniku"), QStringLiteral("&dopełniaczu"),
        QStringLiteral("&celowniku"), QStringLiteral("&bierniku"), QStringLiteral("&narzędniku"),
        QStringLiteral("miej&scowniku"), QStringLiteral("&wołaczu") };
    // The index ties a menu entry to its letter in WstawMacro, so the two lists must keep the same
    // order: the third entry, the celownik, has index 2 and inserts "#C ".
    for (int i = 0; i < 7; ++i) {
        PrzypadekMI[i] = WstawPM->addAction(przypadki[i]);
        connect(PrzypadekMI[i], &QAction::triggered, this, [this, i] { WstawMacro(i); });
    }
    WstawPM->addSeparator();
    FormaMI = WstawPM->addAction(QStringLiteral("&Formę rodzajową"));
    connect(FormaMI, &QAction::triggered, this, &TEdycjaFrazyFORM::FormaBClick);
}

std::optional<DaneWyrazenia> TEdycjaFrazyFORM::EdytujWyrazenie(
    const DaneWyrazenia& dane, const SkalaSchematu& skala, const PodgladWyrazenia& podgladWywolujacego)
{
    UkryjOknoPodpowiedzi();
    // The preview settings must be in place before exec, since showEvent already draws a preview
    // from them. The setPlainText calls below raise textChanged too, but Podglad does nothing
    // while the dialog is hidden.
    podglad = podgladWywolujacego;
    cel = -1;
    WyrazenieRE->setPlainText(dane.szablon);
    ZalecenieURE->setPlainText(dane.zalecenieOcenianego);
    ZalecenieNRE->setPlainText(dane.zalecenieOceniajacego);
    PokazSkale(PunktyCS, OcenaCB, skala, dane.punkty);
    // A list with a single entry leaves nothing to choose. The answer is kept in a member because
    // PrzyAktywacji sets the box's state again from it; OkBBClick insists on a grade only while
    // the box is enabled.
    stopnieDostepne = OcenaCB->count() != 1;
    OcenaCB->setEnabled(stopnieDostepne);
    const int wynik = exec();
    UkryjOknoPodpowiedzi();
    if (wynik != QDialog::Accepted)
        return std::nullopt;
    return DaneWyrazenia { WyrazenieRE->toPlainText(), ZalecenieURE->toPlainText(),
        ZalecenieNRE->toPlainText(), PunktyCS->Position() };
}

QString TEdycjaFrazyFORM::TekstPodgladu(
    const QString& oNim, const QString& oNiej, const QString* doNiego, const QString* doNiej)
{
    QString tekst = QStringLiteral("Ostateczna postać wyrażeń\r\n\r\nO nim:      ") + oNim
        + QStringLiteral("\r\n") + QStringLiteral("O niej:      ") + oNiej + QStringLiteral("\r\n");
    if (doNiego && doNiej)
        tekst += QStringLiteral("Do niego: ") + *doNiego + QStringLiteral("\r\n")
            + QStringLiteral("Do niej:    ") + *doNiej + QStringLiteral("\r\n");
    return tekst;
}

QPlainTextEdit* TEdycjaFrazyFORM::Edytor(int tag) const
{
    const std::array<QPlainTextEdit*, 3> edytory { WyrazenieRE, ZalecenieURE, ZalecenieNRE };
    // Null for a tag out of range, which covers cel at -1 before an editor has had the focus.
    return tag >= 0 && tag < 3 ? edytory[tag] : nullptr;
}

int TEdycjaFrazyFORM::TagEdytora(const QObject* obiekt) const
{
    for (int tag = 0; tag < 3; ++tag)
        if (Edytor(tag) == obiekt)
            return tag;
    return -1;
}

void TEdycjaFrazyFORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    if (const QScreen* ekran = screen()) {
        const QRect obszar = ekran->geometry();
        // A third of the free height goes above the dialog, which leaves more room beneath it for
        // the preview: with 1080 pixels of screen and 480 of dialog it starts 200 below the top
        // edge.
        move(obszar.left() + (obszar.width() - width()) / 2, obszar.top() + (obszar.height() - height()) / 3);
    }
    WyrazenieRE->setFocus();
    PrzyAktywacji();
}

void TEdycjaFrazyFORM::hideEvent(QHideEvent* zdarzenie)
{
    UkryjOknoPodpowiedzi();
    QDialog::hideEvent(zdarzenie);
}

bool TEdycjaFrazyFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    const int tag = TagEdytora(obiekt);
    if (tag >= 0 && zdarzenie->type() == QEvent::FocusIn) {
        // cel is not cleared when the focus leaves, so the menu still has a target while a button
        // or popup is in use.
        cel = tag;
        Podglad(tag);
    } else if (tag >= 0 && zdarzenie->type() == QEvent::FocusOut) {
        UkryjOknoPodpowiedzi();
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TEdycjaFrazyFORM::Wstaw1SBClick(int tag)
{
    cel = tag;
    // popup() returns at once; the chosen entry runs later and finds its target in cel.
    WstawPM->popup(WstawSB[tag]->mapToGlobal(QPoint(5, 10)));
}

void TEdycjaFrazyFORM::WstawMacro(int przypadek)
{
    QPlainTextEdit* edytor = Edytor(cel);
    if (!edytor)
        return;
    edytor->insertPlainText(QLatin1Char('#') + QStringLiteral("MDCBNSW").at(przypadek) + QLatin1Char(' '));
    edytor->setFocus();
}

void TEdycjaFrazyFORM::FormaBClick()
{
    QPlainTextEdit* edytor = Edytor(cel);
    if (!edytor)
        return;
    // The picker is a dialog of its own, so the preview is hidden first. Inserted text brings it
    // back through textChanged; after a cancel nothing changes, so PrzyAktywacji has to do it.
    UkryjOknoPodpowiedzi();
    if (const std::optional<QString> znaczniki = dialogi.Dialog<TFormyFORM>().WstawFormyRodzajowe())
        edytor->insertPlainText(*znaczniki + QLatin1Char(' '));
    else
        PrzyAktywacji();
}

void TEdycjaFrazyFORM::HintBBClick()
{
    // The flag decides, and the button's checked state is set from it. The preview restarts with
    // editor 0 because the focus is moved there; the tooltip names what the next click will do.
    podgladWlaczony = !podgladWlaczony;
    HintBB->setChecked(podgladWlaczony);
    WyrazenieRE->setFocus();
    UkryjOknoPodpowiedzi();
    if (podgladWlaczony)
        Podglad(0);
    HintBB->setToolTip(podgladWlaczony ? QStringLiteral("Nie podpowiadaj") : QStringLiteral("Podpowiadaj"));
}

void TEdycjaFrazyFORM::PrzyAktywacji()
{
    if (!isVisible())
        return;
    // The dialog's own focus, which it keeps also while another program is
    // active.
    int tag = TagEdytora(focusWidget());
    // The focus is on something other than an editor, so the phrase editor takes it and gets the
    // preview.
    if (tag < 0) {
        WyrazenieRE->setFocus();
        tag = 0;
    }
    UkryjOknoPodpowiedzi();
    Podglad(tag);
    OcenaCB->setEnabled(stopnieDostepne);
}

void TEdycjaFrazyFORM::Podglad(int tag)
{
    if (!podgladWlaczony || !isVisible())
        return;
    const QString szablon = Edytor(tag)->toPlainText();
    const RozwijanieOgolne* rozwijanie = podglad.rozwijanie ? &podglad.rozwijanie->BezPytan() : nullptr;
    // Each form starts a text of its own, so each has its own flag.
    bool pominiecie[4] = {};
    const QString oNim = RozwinOgolnie(rozwijanie, podglad.oceniani, szablon, true, true, pominiecie[0]);
    const QString oNiej = RozwinOgolnie(rozwijanie, podglad.oceniani, szablon, false, true, pominiecie[1]);
    // Tag 2 is the recommendation for the assessor. It is not said to the assessed person, so its
    // preview leaves out the two forms of address.
    if (tag == 2) {
        ostatniPodglad = TekstPodgladu(oNim, oNiej, nullptr, nullptr);
    } else {
        // Without an expander the forms of address show the text as typed.
        const auto doOsoby = [&](bool meski, bool& flaga) {
            return rozwijanie ? rozwijanie->RozwinDoOsoby(podglad.oceniani, szablon, meski, flaga) : szablon;
        };
        const QString doNiego = doOsoby(true, pominiecie[2]);
        const QString doNiej = doOsoby(false, pominiecie[3]);
        ostatniPodglad = TekstPodgladu(oNim, oNiej, &doNiego, &doNiej);
    }
    podpowiedz->setText(QString(ostatniPodglad).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QRect ekran = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    // With zOknaGrupy set the width limit is the screen width less the dialog's x, but at least
    // 100: at x 700 on a screen 1920 wide it is 1220. The label is then centred on the screen,
    // just under the dialog's frame.
    podpowiedz->setMaximumWidth(podglad.zOknaGrupy ? qMax(ekran.width() - x(), 100) : ekran.width());
    podpowiedz->adjustSize();
    podpowiedz->move(
        ekran.left() + (ekran.width() - podpowiedz->width()) / 2, y() + frameGeometry().height());
    podpowiedz->show();
}

// Returns true for correct brackets. Otherwise it selects the place that ZaznaczenieBleduSkladni
// works out from the error position, moves the focus there and returns false.
bool TEdycjaFrazyFORM::SprawdzNawiasy(QPlainTextEdit* edytor, bool zKomunikatem)
{
    const QString tekst = edytor->toPlainText();
    int pozycja = -1;
    if (SprawdzSkladnieNawiasow(tekst, pozycja))
        return true;
    if (zKomunikatem)
        PokazBlad(KomunikatBleduSkladni());
    const ZaznaczenieBledu zaznaczenie = ZaznaczenieBleduSkladni(pozycja, int(tekst.size()));
    QTextCursor kursor = edytor->textCursor();
    kursor.setPosition(zaznaczenie.poczatek);
    // KeepAnchor leaves the other end at the first position, so dlugosc characters become
    // selected.
    kursor.setPosition(zaznaczenie.poczatek + zaznaczenie.dlugosc, QTextCursor::KeepAnchor);
    edytor->setTextCursor(kursor);
    edytor->setFocus();
    return false;
}

void TEdycjaFrazyFORM::OkBBClick()
{
    // Trimming comes before the checks, so error positions refer to the text as it will be
    // returned. Unchanged text is not set again, since setPlainText would reset the cursor and the
    // undo history.
    for (int tag = 0; tag < 3; ++tag) {
        const QString przyciety = Przytnij(Edytor(tag)->toPlainText());
        if (przyciety != Edytor(tag)->toPlainText())
            Edytor(tag)->setPlainText(przyciety);
    }
    if (OcenaCB->currentText().isEmpty() && OcenaCB->isEnabled()) {
        PokazBlad(QStringLiteral("Nie została ustalona wartość oceny."));
        OcenaCB->setFocus();
        return;
    }
    // The first faulty text ends the chain, so the focus stays in that editor.
    if (!SprawdzNawiasy(WyrazenieRE, true) || !SprawdzNawiasy(ZalecenieURE, false)
        || !SprawdzNawiasy(ZalecenieNRE, false))
        return;
    accept();
}

/*
 * Shows the current branch at the current level and writes the user's edits straight into the
 * schema document through the shared state. The Odswiez and Wypelnij methods carry data from the
 * document to the controls; the slots carry it back and then mark the change. The expectations
 * memo has two modes: outside editing it shows the expanded text, and between WejscieDoOczekiwan
 * and WyjscieZOczekiwan the raw text, the only one that is stored. BiezacaGalaz, BiezacyP and the
 * page must be set before OdswiezPanelGalezi is called, since it picks its work by the current
 * page.
 */
#include "schema/ui/panelgalezi.h"

#include "controls/ui/tweightgrid.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/ui/wspolne/menuwstawiania.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "schema/rozwijanieogolne.h"
#include "schema/stanschematu.h"
#include "schema/ui/dialogischematu.h"
#include "schema/ui/listawyrazen.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor KolorNazwy(255, 102, 102);
const QColor KolorSlupkow(255, 170, 170);

QLabel* Etykieta(const QString& tekst, QWidget* kontrolka)
{
    auto* etykieta = new QLabel(tekst);
    // The buddy makes the letter after & in the label a shortcut that moves the focus to the
    // control.
    etykieta->setBuddy(kontrolka);
    return etykieta;
}

// A menu or a dialog takes the focus for a while, or the window is no
// longer the active one: the memo is not left, and its text goes on being
// edited when the focus comes back. It is left for another control of its
// own window.
bool FokusChwilowy(const QWidget* pole, const QFocusEvent* zdarzenie)
{
    // During FocusOut Qt already reports the widget that gets the focus, so this is the new owner,
    // or null when the application has none.
    const QWidget* nowy = QApplication::focusWidget();
    return zdarzenie->reason() == Qt::PopupFocusReason || !nowy || nowy->window() != pole->window();
}

} // namespace

PanelGalezi::PanelGalezi(StanSchematu& stan, QWidget* rodzic)
    : QStackedWidget(rodzic)
    , stan(stan)
{
    // The pages are added in the order of the enum Strona, because its values serve as stack
    // indices; a page inserted in between would shift those after it.
    addWidget(UtworzStroneBrakuPoziomu());
    addWidget(UtworzStronePosrednia());
    addWidget(UtworzStroneKoncowa());
    addWidget(UtworzStroneBrakuPoziomow());
    setCurrentIndex(Koncowa);
    NazwijKontrolki();
}

void PanelGalezi::NazwijKontrolki()
{
    ::NazwijKontrolki(
        { { WybranyPoziomL, "WybranyPoziomL" }, { PoziomOdniesieniaBGCB, "PoziomOdniesieniaBGCB" },
            { NazwaGaleziGPE, "NazwaGaleziGPE" }, { PoziomOdniesieniaKPCB, "PoziomOdniesieniaKPCB" },
            { OczekiwaniaGPM, "OczekiwaniaGPM" }, { WagiPoziomuWG, "WagiPoziomuWG" },
            { NazwaGaleziE, "NazwaGaleziE" }, { PoziomOdniesieniaGKCB, "PoziomOdniesieniaGKCB" },
            { WymaganiaM, "WymaganiaM" }, { WstawDoOCB, "WstawDoOCB" }, { WstawPM, "WstawPM" },
            { SkalaOcenCB, "SkalaOcenCB" }, { OcenyLB, "OcenyLB" }, { DodajOceneB, "DodajOceneB" } });
}

QWidget* PanelGalezi::UtworzStroneBrakuPoziomu()
{
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("BrakWybranegoPoziomuTS"));
    auto* uklad = new QVBoxLayout(strona);
    auto* uwaga = new QLabel(QStringLiteral("Gałąź nie zawiera tego poziomu odniesienia."));
    uwaga->setStyleSheet(QStringLiteral("color: red"));
    uklad->addWidget(uwaga);
    WybranyPoziomL = new QLabel;
    // The level's name is the schema author's text, never markup.
    WybranyPoziomL->setTextFormat(Qt::PlainText);
    uklad->addWidget(WybranyPoziomL);
    PoziomOdniesieniaBGCB = new QComboBox;
    uklad->addWidget(Etykieta(QStringLiteral("&Inny poziom:"), PoziomOdniesieniaBGCB));
    uklad->addWidget(PoziomOdniesieniaBGCB);
    uklad->addStretch();
    // The box reports activated, which only a user's choice triggers, so refilling it in
    // WypelnijPoziomy announces no level.
    connect(PoziomOdniesieniaBGCB, &QComboBox::activated, this,
        [this](int i) { PoziomWybrany(PoziomOdniesieniaBGCB, i); });
    return strona;
}

QWidget* PanelGalezi::UtworzStronePosrednia()
{
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("JedenPosrTS"));
    auto* uklad = new QVBoxLayout(strona);
    NazwaGaleziGPE = new QLineEdit;
    PoziomOdniesieniaKPCB = new QComboBox;
    OczekiwaniaGPM = new QTextEdit;
    OczekiwaniaGPM->setReadOnly(true);
    // The base takes the button colour so that the field looks read-only; WypelnijOczekiwania
    // still writes to it through a text cursor.
    QPalette paleta = OczekiwaniaGPM->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    OczekiwaniaGPM->setPalette(paleta);
    WagiPoziomuWG = new TWeightGrid;
    WagiPoziomuWG->SetBarColor(KolorSlupkow);
    WagiPoziomuWG->SetWazenie(false);
    // 16 pixels at 96 dpi, scaled with the screen: 120 dpi gives 20. Multiplying first keeps the
    // integer division from losing the fraction.
    WagiPoziomuWG->SetDefaultRowHeight(logicalDpiY() * 16 / 96);
    WagiPoziomuWG->setFixedHeight(253);
    WagiPoziomuWG->viewport()->setMouseTracking(true);
    WagiPoziomuWG->viewport()->installEventFilter(this);
    uklad->addWidget(Etykieta(QStringLiteral("Przedmiot oce&ny:"), NazwaGaleziGPE));
    uklad->addWidget(NazwaGaleziGPE);
    uklad->addWidget(Etykieta(QStringLiteral("&Poziom odniesienia:"), PoziomOdniesieniaKPCB));
    uklad->addWidget(PoziomOdniesieniaKPCB);
    uklad->addWidget(Etykieta(QStringLiteral("Oczekiwania / &wymagania:"), OczekiwaniaGPM));
    uklad->addWidget(OczekiwaniaGPM, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Wagi gałęzi podrzędnych:")));
    uklad->addWidget(WagiPoziomuWG);
    // textEdited leaves out setText, so a refresh of the field does not come back as a rename.
    connect(NazwaGaleziGPE, &QLineEdit::textEdited, this, &PanelGalezi::NazwaZmieniona);
    connect(PoziomOdniesieniaKPCB, &QComboBox::activated, this,
        [this](int i) { PoziomWybrany(PoziomOdniesieniaKPCB, i); });
    connect(WagiPoziomuWG, &TWeightGrid::OnBarChanged, this, &PanelGalezi::WagaZmieniona);
    connect(WagiPoziomuWG, &TSiatka::OnResize, this, &PanelGalezi::UlozKolumnyWag);
    return strona;
}

QWidget* PanelGalezi::UtworzStroneKoncowa()
{
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("JedenKonTS"));
    auto* uklad = new QVBoxLayout(strona);
    NazwaGaleziE = new QLineEdit;
    PoziomOdniesieniaGKCB = new QComboBox;
    WymaganiaM = new QPlainTextEdit;
    WymaganiaM->installEventFilter(this);
    WstawDoOCB = PrzyciskWstawiania(WymaganiaM);
    WstawDoOCB->setAutoRaise(true);
    SkalaOcenCB = new QComboBox;
    OcenyLB = new ListaWyrazen(stan);
    DodajOceneB = new QPushButton(QStringLiteral("+"));
    DodajOceneB->setToolTip(QStringLiteral("Nowe wyrażenie"));
    UtworzMenuWstaw();

    uklad->addWidget(Etykieta(QStringLiteral("Przedmiot oce&ny:"), NazwaGaleziE));
    uklad->addWidget(NazwaGaleziE);
    uklad->addWidget(Etykieta(QStringLiteral("&Poziom odniesienia:"), PoziomOdniesieniaGKCB));
    uklad->addWidget(PoziomOdniesieniaGKCB);
    auto* naglowek = new QHBoxLayout;
    naglowek->addWidget(Etykieta(QStringLiteral("Oczekiwania / &wymagania:"), WymaganiaM), 1);
    naglowek->addWidget(WstawDoOCB);
    uklad->addLayout(naglowek);
    uklad->addWidget(WymaganiaM);
    uklad->addWidget(Etykieta(QStringLiteral("&Skala ocen:"), SkalaOcenCB));
    uklad->addWidget(SkalaOcenCB);
    auto* naglowekWyrazen = new QHBoxLayout;
    naglowekWyrazen->addWidget(Etykieta(QStringLiteral("Wyrażenia &oceniające:"), OcenyLB), 1);
    naglowekWyrazen->addWidget(DodajOceneB);
    uklad->addLayout(naglowekWyrazen);
    uklad->addWidget(OcenyLB, 1);

    connect(NazwaGaleziE, &QLineEdit::textEdited, this, &PanelGalezi::NazwaZmieniona);
    connect(PoziomOdniesieniaGKCB, &QComboBox::activated, this,
        [this](int i) { PoziomWybrany(PoziomOdniesieniaGKCB, i); });
    // textChanged also reports text set by the program, unlike textEdited and activated, so code
    // that calls setPlainText or clear on the memo blocks its signals first.
    connect(WymaganiaM, &QPlainTextEdit::textChanged, this, &PanelGalezi::OczekiwaniaZmienione);
    connect(WstawDoOCB, &QToolButton::clicked, this,
        [this] { WstawPM->popup(WstawDoOCB->mapToGlobal(QPoint(5, 10))); });
    connect(SkalaOcenCB, &QComboBox::activated, this, &PanelGalezi::SkalaWybrana);
    connect(DodajOceneB, &QPushButton::clicked, OcenyLB, &ListaWyrazen::DodajOceneBClick);
    connect(OcenyLB, &ListaWyrazen::Odswiez, this, &PanelGalezi::Odswiez);
    return strona;
}

QWidget* PanelGalezi::UtworzStroneBrakuPoziomow()
{
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("BrakPoziomowTS"));
    auto* uklad = new QVBoxLayout(strona);
    uklad->addWidget(new QLabel(QStringLiteral("Gałąź nie zawiera żadnego poziomu odniesienia.")));
    uklad->addStretch();
    return strona;
}

void PanelGalezi::UtworzMenuWstaw()
{
    WstawPM = UtworzMenuWstawiania(
        this, [this](const QString& znacznik) { WstawOkreslenie(znacznik); },
        [this] { WstawFormeRodzajowa(); });
}

void PanelGalezi::Odlacz()
{
    // A memo that loses the focus while the window is torn down would otherwise run
    // WyjscieZOczekiwan and read the state.
    WymaganiaM->removeEventFilter(this);
    WagiPoziomuWG->viewport()->removeEventFilter(this);
    for (QObject* obiekt : std::initializer_list<QObject*> {
             this, OcenyLB, WymaganiaM, NazwaGaleziE, NazwaGaleziGPE, SkalaOcenCB, WagiPoziomuWG })
        obiekt->blockSignals(true);
}

void PanelGalezi::UstawDialogi(DialogiSchematu* dialogi)
{
    this->dialogi = dialogi;
    OcenyLB->UstawDialogi(dialogi);
}

void PanelGalezi::WypelnijSkale()
{
    // Each item keeps the scale's ID as its data; OdswiezKoncowa finds the scale by it and
    // SkalaWybrana stores it, so the names need not be unique.
    SkalaOcenCB->clear();
    for (const XmlWezel& skala : WezelSkale(stan.DokumentSchematu).Dzieci())
        SkalaOcenCB->addItem(skala.Atrybut(QStringLiteral("NAZWA")), skala.Atrybut(QStringLiteral("ID")));
}

// Refresh --------------------------------------------------------------------

void PanelGalezi::OdswiezPanelGalezi()
{
    switch (currentIndex()) {
    case BrakWybranegoPoziomu:
        OdswiezBrakPoziomu();
        break;
    case Posrednia:
        OdswiezPosrednia();
        break;
    case Koncowa:
        OdswiezKoncowa();
        break;
    default:
        break;
    }
}

QString PanelGalezi::NazwaPoziomu(const QString& id) const
{
    return ZnajdzWezelWgId(WezelPunkty(stan.DokumentSchematu), id).Tekst();
}

void PanelGalezi::WypelnijPoziomy(QComboBox* pole)
{
    pole->clear();
    for (const XmlWezel& poziom : WezelPunkty(stan.DokumentSchematu).Dzieci()) {
        const QString id = poziom.Atrybut(QStringLiteral("ID"));
        // Only levels the branch belongs to are offered, so box indices can differ from those in
        // the document and the ID is taken from the item data.
        if (PPoziomu(stan.BiezacaGalaz, id))
            pole->addItem(poziom.Tekst(), id);
    }
    // findData gives -1 when the branch lacks the current level; the box then shows no selection,
    // as on page BrakWybranegoPoziomu.
    pole->setCurrentIndex(pole->findData(stan.BiezacyPoziom));
}

void PanelGalezi::OdswiezBrakPoziomu()
{
    WypelnijPoziomy(PoziomOdniesieniaBGCB);
    const QString nazwa = stan.BiezacyPoziom.isEmpty() ? QString() : NazwaPoziomu(stan.BiezacyPoziom);
    WybranyPoziomL->setText(QStringLiteral("Wybrany poziom: ")
        + (stan.BiezacyPoziom.isEmpty() ? QStringLiteral("(nie wybrano)") : nazwa));
}

void PanelGalezi::OdswiezPosrednia()
{
    NazwaGaleziGPE->setText(stan.BiezacaGalaz.Atrybut(QStringLiteral("NAZWA")));
    WypelnijPoziomy(PoziomOdniesieniaKPCB);
    WypelnijWagi();
    WypelnijOczekiwania();
}

void PanelGalezi::WypelnijWagi()
{
    QList<QStringList> wiersze;
    // Only sub-branches at the current level get a row, in document order. WagaZmieniona counts
    // them the same way, so both conditions must stay alike.
    for (const XmlWezel& podgalaz : WezlyGL(stan.BiezacaGalaz))
        if (const XmlWezel p = PPoziomu(podgalaz, stan.BiezacyPoziom))
            wiersze.append({ podgalaz.Atrybut(QStringLiteral("NAZWA")), p.Atrybut(QStringLiteral("WAGA")) });
    // Data starts at row 1, so three sub-branches take four rows; with none there are still two,
    // and row 1 is blanked, since it may hold an earlier branch's values.
    WagiPoziomuWG->SetRowCount(qMax(2, int(wiersze.size()) + 1));
    if (wiersze.isEmpty())
        WagiPoziomuWG->UstawWiersz(1, { QString(), QString() });
    for (int i = 0; i < wiersze.size(); ++i)
        WagiPoziomuWG->UstawWiersz(i + 1, wiersze.at(i));
    UlozKolumnyWag();
}

void PanelGalezi::WypelnijOczekiwania()
{
    OczekiwaniaGPM->clear();
    QTextCursor kursor(OczekiwaniaGPM->document());
    QTextCharFormat nazwa;
    nazwa.setFontWeight(QFont::Bold);
    nazwa.setForeground(KolorNazwy);
    bool pierwszy = true;
    for (const XmlWezel& podgalaz : WezlyGL(stan.BiezacaGalaz)) {
        if (!PPoziomu(podgalaz, stan.BiezacyPoziom))
            continue;
        // The separator goes before each name but the first, so the text begins with no empty
        // paragraph. Two sub-branches with one-line texts give four paragraphs: name, text, name,
        // text.
        if (!pierwszy)
            kursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        pierwszy = false;
        kursor.insertText(podgalaz.Atrybut(QStringLiteral("NAZWA")), nazwa);
        kursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        const QString oczekiwania
            = OczekiwaniaGalezi(podgalaz, stan.BiezacyPoziom, stan.Oceniani(), stan.Rozwijanie);
        kursor.insertText(oczekiwania.isEmpty() ? QStringLiteral("(Nie określono oczekiwań)") : oczekiwania,
            QTextCharFormat());
    }
}

void PanelGalezi::OdswiezKoncowa()
{
    // Wyczysc may have disabled these. WstawDoOCB is left out, because its state goes with the
    // editing of the memo.
    for (QWidget* kontrolka : std::initializer_list<QWidget*> {
             NazwaGaleziE, PoziomOdniesieniaGKCB, WymaganiaM, SkalaOcenCB, OcenyLB })
        kontrolka->setEnabled(true);
    DodajOceneB->setEnabled(OcenyLB->EdycjaDostepna());
    NazwaGaleziE->setText(stan.BiezacaGalaz.Atrybut(QStringLiteral("NAZWA")));
    WypelnijPoziomy(PoziomOdniesieniaGKCB);
    const QString oczekiwania = UsunPrefiks(stan.BiezacyP.Atrybut(QStringLiteral("OST")));
    {
        const QSignalBlocker blokada(WymaganiaM);
        // While the memo is being edited it must show the raw text: OczekiwaniaZmienione stores
        // what stands in it, and an expanded text would overwrite the placeholders.
        WymaganiaM->setPlainText(edycjaOczekiwan ? oczekiwania : stan.RozwinOznaczony(oczekiwania));
    }
    const QString skala = stan.BiezacyP.Atrybut(QStringLiteral("SO"));
    // The scale enters the shared state before the phrase list is filled, whose lines are coloured
    // by degree.
    stan.WybierzSkale(skala);
    SkalaOcenCB->setCurrentIndex(SkalaOcenCB->findData(skala));
    OcenyLB->Wypelnij();
}

void PanelGalezi::Wyczysc()
{
    setCurrentIndex(Koncowa);
    NazwaGaleziE->clear();
    {
        // Wyczysc can run while BiezacyP is still set, as SchematTVChange clears it afterwards; in
        // edit mode an unblocked clear would store an empty expectation in the branch.
        const QSignalBlocker blokada(WymaganiaM);
        WymaganiaM->clear();
    }
    // The levels are filled anew for each branch, so they are cleared. The scales belong to the
    // whole document and stay in their box; only the choice goes.
    PoziomOdniesieniaGKCB->clear();
    SkalaOcenCB->setCurrentIndex(-1);
    OcenyLB->clear();
    for (QWidget* kontrolka : std::initializer_list<QWidget*> {
             NazwaGaleziE, PoziomOdniesieniaGKCB, WymaganiaM, SkalaOcenCB, OcenyLB, WstawDoOCB, DodajOceneB })
        kontrolka->setEnabled(false);
}

// Edits ----------------------------------------------------------------------

void PanelGalezi::NazwaZmieniona(const QString& nazwa)
{
    if (!stan.BiezacaGalaz)
        return;
    // The attribute is written before the signal: the tree then renames its node, and its change
    // handler finds the same name and takes it for no new rename.
    stan.BiezacaGalaz.UstawAtrybut(QStringLiteral("NAZWA"), nazwa);
    emit ZmienionoNazwe(nazwa);
    // The tree panel answers this mark by redrawing the branch's icon.
    stan.OznaczZmiane(ZmianaSchematu::Galaz);
}

void PanelGalezi::PoziomWybrany(QComboBox* pole, int indeks)
{
    const QString id = pole->itemData(indeks).toString();
    if (!id.isEmpty())
        emit WybranoPoziom(id);
}

void PanelGalezi::SkalaWybrana(int indeks)
{
    if (!stan.BiezacyP || indeks < 0)
        return;
    stan.BiezacyP.UstawAtrybut(QStringLiteral("SO"), SkalaOcenCB->itemData(indeks).toString());
    stan.OznaczZmiane(ZmianaSchematu::Galaz);
    // OdswiezKoncowa puts the new scale into the state and refills the phrases, whose degrees may
    // have changed with it.
    OdswiezPanelGalezi();
}

void PanelGalezi::WagaZmieniona(int slupek, int wartosc)
{
    int n = 0;
    for (const XmlWezel& podgalaz : WezlyGL(stan.BiezacaGalaz)) {
        XmlWezel p = PPoziomu(podgalaz, stan.BiezacyPoziom);
        // The counter, from 0, moves only on sub-branches that have a row. If the first of three
        // lacks the level, the second is bar 0 and the third bar 1.
        if (p && n++ == slupek) {
            p.UstawAtrybut(QStringLiteral("WAGA"), QString::number(wartosc));
            stan.OznaczZmiane(ZmianaSchematu::Galaz);
            return;
        }
    }
}

void PanelGalezi::UlozKolumnyWag()
{
    const int szerokosc = WagiPoziomuWG->viewport()->width();
    // The columns share the width one to two, less one pixel: a viewport of 300 gives 100 and 199.
    WagiPoziomuWG->SetColWidth(0, szerokosc / 3);
    WagiPoziomuWG->SetColWidth(1, szerokosc * 2 / 3 - 1);
    WagiPoziomuWG->viewport()->update();
}

// The expectations memo -----------------------------------------------------------

void PanelGalezi::OczekiwaniaZmienione()
{
    // Text that changes outside editing is the expanded form, which must not be stored.
    if (!edycjaOczekiwan || !stan.BiezacyP)
        return;
    // The prefix is part of the stored form, and readers strip it with UsunPrefiks. It also keeps
    // a text of just N from equalling the value N, by which SchematTVChange chooses page
    // Posrednia.
    stan.BiezacyP.UstawAtrybut(QStringLiteral("OST"), QStringLiteral("T:") + WymaganiaM->toPlainText());
    // The tree's observer reacts to Galaz, not to this change, so the icon waits for OdswiezIkone
    // on leaving.
    stan.OznaczZmiane(ZmianaSchematu::Oczekiwania);
    PokazPostacKoncowa(WymaganiaM->toPlainText());
}

void PanelGalezi::WejscieDoOczekiwan()
{
    // A return from a menu or dialog brings a second FocusIn while editing goes on; reloading the
    // text then would lose the cursor's place.
    if (edycjaOczekiwan || !stan.BiezacyP)
        return;
    edycjaOczekiwan = true;
    {
        const QSignalBlocker blokada(WymaganiaM);
        WymaganiaM->setPlainText(UsunPrefiks(stan.BiezacyP.Atrybut(QStringLiteral("OST"))));
    }
    WstawDoOCB->setEnabled(true);
    UkryjOknoPodpowiedzi();
    PokazPostacKoncowa(WymaganiaM->toPlainText());
}

void PanelGalezi::WyjscieZOczekiwan()
{
    if (!edycjaOczekiwan)
        return;
    edycjaOczekiwan = false;
    emit OdswiezIkone();
    if (stan.BiezacyP) {
        const QSignalBlocker blokada(WymaganiaM);
        WymaganiaM->setPlainText(
            stan.RozwinOznaczony(UsunPrefiks(stan.BiezacyP.Atrybut(QStringLiteral("OST")))));
    }
    WstawDoOCB->setEnabled(false);
    UkryjOknoPodpowiedzi();
}

void PanelGalezi::WstawTekst(const QString& tekst)
{
    // The focus comes first: it starts editing if that is not on yet and swaps the raw text in, so
    // that the insertion goes into the text that is stored.
    WymaganiaM->setFocus();
    WymaganiaM->insertPlainText(tekst);
}

// The hint shows the placeholder as the designation reads, so the form is
// asked for first; a cancelled question cancels the insertion.
void PanelGalezi::WstawOkreslenie(const QString& znacznik)
{
    // The placeholder's second character chooses the case by its position in the list: C gives 2.
    const int przypadek = int(QStringLiteral("MDCBNSW").indexOf(znacznik.mid(1, 1)));
    if (stan.Rozwijanie && !stan.Rozwijanie->UzupelnijOkreslenie(stan.Oceniani(), przypadek))
        return;
    WstawTekst(znacznik);
}

void PanelGalezi::WstawFormeRodzajowa()
{
    if (!dialogi)
        return;
    // No value means nothing is inserted; otherwise a space follows, so the next word does not
    // stick to the form.
    if (const std::optional<QString> znaczniki = dialogi->WstawFormyRodzajowe())
        WstawTekst(*znaczniki + QLatin1Char(' '));
}

void PanelGalezi::PokazPostacKoncowa(const QString& tekst)
{
    // Nothing is expanded for a hint nobody would see; and a hint shown at
    // every key asks for no missing form, which would take the keys typed
    // and come back at each of them after a cancel.
    if (!OknoPodpowiedzi())
        return;
    const RozwijanieOgolne* rozwijanie = stan.Rozwijanie ? &stan.Rozwijanie->BezPytan() : nullptr;
    bool pominiecieM = false;
    bool pominiecieK = false;
    const QString meska = RozwinOgolnie(rozwijanie, stan.Oceniani(), tekst, true, true, pominiecieM);
    const QString zenska = RozwinOgolnie(rozwijanie, stan.Oceniani(), tekst, false, true, pominiecieK);
    PokazPodpowiedzPrzy(WymaganiaM,
        QStringLiteral("Ostateczna postać wyrażeń\r\n\r\nO nim:      ") + meska
            + QStringLiteral("\r\nO niej:      ") + zenska + QStringLiteral("\r\n"));
}

bool PanelGalezi::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == WymaganiaM) {
        if (zdarzenie->type() == QEvent::FocusIn)
            WejscieDoOczekiwan();
        else if (zdarzenie->type() == QEvent::FocusOut
            && !FokusChwilowy(WymaganiaM, static_cast<QFocusEvent*>(zdarzenie)))
            WyjscieZOczekiwan();
        else if (zdarzenie->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Escape) {
            // The tree takes the focus in answer, and the memo's FocusOut then ends editing; the
            // key is consumed.
            emit DoDrzewa();
            return true;
        }
    } else if (obiekt == WagiPoziomuWG->viewport() && zdarzenie->type() == QEvent::MouseMove) {
        const QPoint punkt = static_cast<QMouseEvent*>(zdarzenie)->position().toPoint();
        TMainFORM::HintDlugiegoTekstu(WagiPoziomuWG, window(), 0, punkt.x(), punkt.y());
    }
    return QStackedWidget::eventFilter(obiekt, zdarzenie);
}

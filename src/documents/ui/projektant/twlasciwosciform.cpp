/*
 * Edits the font and paragraph values of data fields in a dialog that is reused between calls.
 * EdytujWlasciwosciPol fills the controls, runs the dialog and reads them back after "Ok". The
 * flags in okreslone tell which values are determined: an undetermined one shows as an empty box,
 * a half-checked box or a list without a selection, and the handlers raise its flag in kopia when
 * the user sets it. Sprawdz looks at flagged values only and keeps the dialog open until they
 * pass.
 */
#include "documents/ui/projektant/twlasciwosciform.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Stands for text that is no number, so that it can be told from a typed 0. NaN makes every
// comparison with <, > or >= false, and the range checks below rely on that.
constexpr double BrakLiczby = std::numeric_limits<double>::quiet_NaN();

double Liczba(const QLineEdit* pole) { return TekstNaRzeczywista(pole->text(), BrakLiczby); }

// Values leave the dialog with a decimal point, however they were typed: "2,5" becomes "2.5".
QString ZKropka(const QString& tekst) { return QString(tekst).replace(u',', u'.'); }

// The font size as the box shows it: the template's own decimals, with the
// system's decimal separator as every number shown.
QString RozmiarPokazany(const QString& rozmiar)
{
    return QString(rozmiar).replace(u'.', Program().SeparatorDziesietny);
}

// The arrows lie side by side: the right one adds, the left one takes away.
QWidget* ParaStrzalek(QWidget* rodzic, const QString& nazwa, std::function<void(int)> krok)
{
    // krok receives -1 from the left arrow and 1 from the right one, and a held arrow calls it
    // again and again. Both connections end with the pair, which is their context object.
    auto* para = new QWidget(rodzic);
    para->setObjectName(nazwa);
    auto* uklad = new QHBoxLayout(para);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    for (const int kierunek : { -1, 1 }) {
        auto* strzalka = new QToolButton(para);
        strzalka->setObjectName(kierunek < 0 ? u"Mniej"_s : u"Wiecej"_s);
        strzalka->setArrowType(kierunek < 0 ? Qt::LeftArrow : Qt::RightArrow);
        strzalka->setAutoRepeat(true);
        QObject::connect(strzalka, &QToolButton::clicked, para, [krok, kierunek] { krok(kierunek); });
        uklad->addWidget(strzalka);
    }
    return para;
}

QLineEdit* Pole(QWidget* rodzic, const QString& nazwa)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    pole->setMaximumWidth(70);
    return pole;
}

QHBoxLayout* ZeStrzalkami(QLineEdit* pole, QWidget* strzalki)
{
    auto* uklad = new QHBoxLayout;
    uklad->addWidget(pole);
    uklad->addWidget(strzalki);
    uklad->addStretch();
    return uklad;
}

QCheckBox* Atrybut(QWidget* rodzic, const QString& nazwa, const QString& podpis)
{
    auto* pole = new QCheckBox(podpis, rodzic);
    pole->setObjectName(nazwa);
    // The third state is needed for an attribute that is undetermined; UstawStan sets it.
    pole->setTristate(true);
    return pole;
}

void UstawStan(QCheckBox* pole, bool okreslony, bool wartosc)
{
    pole->setCheckState(!okreslony ? Qt::PartiallyChecked : wartosc ? Qt::Checked : Qt::Unchecked);
}

QString LiczbaPokazana(bool okreslona, const QString& tekst)
{
    // An undetermined or empty value gives an empty box, not a zero that would look like a real
    // setting.
    return okreslona && !tekst.isEmpty() ? LiczbaDwaMiejsca(TekstNaRzeczywista(tekst, 0)) : QString();
}

} // namespace

TWlasciwosciFORM::TWlasciwosciFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(u"Właściwości"_s);
    UtworzKontrolki();
    CzcionkiLB->addItems(QFontDatabase::families());
    // Comes last, because the size hint is only right once all the controls are in the layout.
    setFixedSize(sizeHint());
}

void TWlasciwosciFORM::UtworzKontrolki()
{
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(UtworzCzcionke());
    uklad->addLayout(UtworzAkapit());
    WspolnaCB = new QCheckBox(u"Wartość wspólna dla wszystkich"_s, this);
    WspolnaCB->setObjectName(u"WspolnaCB"_s);
    uklad->addWidget(WspolnaCB);
    uklad->addLayout(UtworzPrzyciski());
}

QLayout* TWlasciwosciFORM::UtworzCzcionke()
{
    CzcionkiLB = new QListWidget(this);
    CzcionkiLB->setObjectName(u"CzcionkiLB"_s);
    CzcionkiLB->setFixedSize(220, 160);
    RozmiarE = Pole(this, u"RozmiarE"_s);
    QWidget* upDown3 = ParaStrzalek(this, u"UpDown3"_s, [this](int kierunek) {
        // An empty box counts as 0. The left arrow stops at 3 or less, so 3.5 goes to 3 and no
        // further, while the right arrow turns 10 into 10.5.
        const double rozmiar = TekstNaRzeczywista(RozmiarE->text(), 0);
        if (kierunek < 0 && rozmiar <= 3)
            return;
        RozmiarE->setText(RozmiarPokazany(QString::number(rozmiar + kierunek * 0.5)));
        // setText does not emit textEdited, so the handler that raises the flag and redraws the
        // preview has to be called here.
        RozmiarEChange();
    });
    BoldCB = Atrybut(this, u"BoldCB"_s, u"pogrubienie"_s);
    ItalicCB = Atrybut(this, u"ItalicCB"_s, u"kursywa"_s);
    UnderlineCB = Atrybut(this, u"UnderlineCB"_s, u"podkreślenie"_s);
    PodgladL = new QLabel(u"Aa Ąą Bb Cc Ćć Zz"_s);
    PodgladL->setObjectName(u"PodgladL"_s);
    PodgladL->setFixedSize(220, 60);
    auto* podglad = new QGroupBox(u"Podgląd"_s, this);
    (new QVBoxLayout(podglad))->addWidget(PodgladL);

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(new QLabel(u"Rozmiar:"_s, this));
    prawa->addLayout(ZeStrzalkami(RozmiarE, upDown3));
    prawa->addWidget(new QLabel(u"Atrybuty:"_s, this));
    for (QCheckBox* pole : { BoldCB, ItalicCB, UnderlineCB })
        prawa->addWidget(pole);
    prawa->addWidget(podglad);
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(u"Nazwa czcionki:"_s, this));
    lewa->addWidget(CzcionkiLB);
    lewa->addStretch();
    auto* uklad = new QHBoxLayout;
    uklad->addLayout(lewa);
    uklad->addLayout(prawa);

    // The list's current row moves when it takes the focus; only a
    // selection is the user's choice.
    connect(CzcionkiLB, &QListWidget::itemSelectionChanged, this, [this] {
        kopia.okreslone.czcionka = true;
        OdswiezPodglad();
    });
    connect(RozmiarE, &QLineEdit::textEdited, this, &TWlasciwosciFORM::RozmiarEChange);
    // One connection serves three attributes: the member pointer names the flag to raise. clicked,
    // unlike a state signal, is not emitted when Wypelnij sets the boxes.
    const auto zmianaStylu = [this](QCheckBox* pole, bool WlasciwosciPol::Okreslone::*flaga) {
        connect(pole, &QCheckBox::clicked, this, [this, flaga] {
            kopia.okreslone.*flaga = true;
            OdswiezPodglad();
        });
    };
    zmianaStylu(BoldCB, &WlasciwosciPol::Okreslone::pogrubienie);
    zmianaStylu(ItalicCB, &WlasciwosciPol::Okreslone::kursywa);
    zmianaStylu(UnderlineCB, &WlasciwosciPol::Okreslone::podkreslenie);
    return uklad;
}

QLayout* TWlasciwosciFORM::UtworzAkapit()
{
    IndentE = Pole(this, u"IndentE"_s);
    LHE = Pole(this, u"LHE"_s);
    ZTE = Pole(this, u"ZTE"_s);
    // Makes the step function for a box with decimals: 2 with a step of 0.25 goes to 2.25 or 1.75,
    // and an empty box starts from 0. zmiana is called by hand because setText does not emit
    // textEdited.
    const auto krokLiczby = [](QLineEdit* pole, double krok, std::function<void()> zmiana) {
        return [pole, krok, zmiana](int kierunek) {
            pole->setText(LiczbaDwaMiejsca(TekstNaRzeczywista(pole->text(), 0) + kierunek * krok));
            zmiana();
        };
    };
    QWidget* upDown1
        = ParaStrzalek(this, u"UpDown1"_s, krokLiczby(IndentE, 0.25, [this] { IndentEChange(); }));
    QWidget* upDown2 = ParaStrzalek(this, u"UpDown2"_s, krokLiczby(LHE, 0.05, [this] { LHEChange(); }));
    // Moves by whole numbers and calls no handler, as this value has no flag of its own; it is
    // kept together with the size.
    QWidget* upDown4 = ParaStrzalek(this, u"UpDown4"_s,
        [this](int kierunek) { ZTE->setText(QString::number(TekstNaLiczbe(ZTE->text(), 0) + kierunek)); });
    auto* uklad = new QFormLayout;
    uklad->addRow(u"Wcięcie pierwszego wiersza [mm]:"_s, ZeStrzalkami(IndentE, upDown1));
    uklad->addRow(u"Odległość między wierszami [mm]:"_s, ZeStrzalkami(LHE, upDown2));
    uklad->addRow(u"Zagęszczenie tekstu:"_s, ZeStrzalkami(ZTE, upDown4));
    connect(IndentE, &QLineEdit::textEdited, this, &TWlasciwosciFORM::IndentEChange);
    connect(LHE, &QLineEdit::textEdited, this, &TWlasciwosciFORM::LHEChange);
    return uklad;
}

QLayout* TWlasciwosciFORM::UtworzPrzyciski()
{
    const auto przycisk = [this](const QString& nazwa, const QString& podpis) {
        auto* p = new QPushButton(podpis, this);
        p->setObjectName(nazwa);
        p->setAutoDefault(false);
        return p;
    };
    QPushButton* ok = przycisk(u"OkBB"_s, u"Ok"_s);
    QPushButton* anuluj = przycisk(u"AnulujBB"_s, u"Anuluj"_s);
    UsunPoleB = przycisk(u"UsunPoleB"_s, u"Usuń pole"_s);
    ok->setDefault(true);
    // Both buttons close through OkBBClick and differ only in the result they leave; a cancel
    // never touches wynik.
    connect(ok, &QPushButton::clicked, this, [this] { OkBBClick(Wynik::Ok); });
    connect(UsunPoleB, &QPushButton::clicked, this, [this] { OkBBClick(Wynik::UsunPole); });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto* uklad = new QHBoxLayout;
    uklad->addWidget(UsunPoleB);
    uklad->addStretch();
    uklad->addWidget(ok);
    uklad->addWidget(anuluj);
    return uklad;
}

// The typing handlers take a value as set only when it reads as one.
void TWlasciwosciFORM::RozmiarEChange()
{
    // The flag is only ever raised. After "12" is changed to "abc" it stays set, so Sprawdz still
    // tests the box and reports it.
    if (RozmiarCzcionkiPoprawny(RozmiarE->text()))
        kopia.okreslone.rozmiar = true;
    OdswiezPodglad();
}

void TWlasciwosciFORM::IndentEChange()
{
    // Text that is no number gives NaN, which fails the comparison and leaves the flag as it was.
    if (Liczba(IndentE) > -1)
        kopia.okreslone.wciecie = true;
}

void TWlasciwosciFORM::LHEChange()
{
    // Zero does not raise the flag, though Sprawdz accepts it once the flag is set.
    if (Liczba(LHE) > 0)
        kopia.okreslone.interlinia = true;
}

TWlasciwosciFORM::Edycja TWlasciwosciFORM::EdytujWlasciwosciPol(const WlasciwosciPol& w, const Pokaz& pokaz)
{
    Wypelnij(w, pokaz);
    // The dialog is reused, and a cancel or a closed window leaves wynik alone, so the last call's
    // result must be cleared before exec.
    wynik = Wynik::Anuluj;
    exec();
    // Starts from the values passed in; the controls are read after "Ok" only, so a cancel or a
    // deletion returns w unchanged.
    Edycja edycja { wynik, w, pokaz.naOsobe };
    if (wynik == Wynik::Ok) {
        edycja.w = Odczytaj();
        // The box says the opposite of naOsobe: checked means one value for all. Wypelnij sets it
        // even when it is hidden, so an untouched box gives back pokaz.naOsobe.
        edycja.naOsobe = !WspolnaCB->isChecked();
    }
    return edycja;
}

// Filling sets no flag: the list's signal is held, and the other
// handlers answer the user's own edits only.
void TWlasciwosciFORM::Wypelnij(const WlasciwosciPol& w, const Pokaz& pokaz)
{
    kopia = w;
    const WlasciwosciPol::Okreslone& o = w.okreslone;
    WspolnaCB->setVisible(pokaz.wspolna);
    WspolnaCB->setChecked(!pokaz.naOsobe);
    UsunPoleB->setVisible(pokaz.usun);
    {
        const QSignalBlocker bezZmian(CzcionkiLB);
        // A font that is not in the list leaves nothing selected while its flag stays set, so
        // Sprawdz asks for a choice before the dialog can close.
        const QList<QListWidgetItem*> czcionka = o.czcionka
            ? CzcionkiLB->findItems(w.czcionka, Qt::MatchFixedString | Qt::MatchCaseSensitive)
            : QList<QListWidgetItem*>();
        CzcionkiLB->setCurrentRow(czcionka.isEmpty() ? -1 : CzcionkiLB->row(czcionka.constFirst()));
        if (czcionka.isEmpty())
            CzcionkiLB->clearSelection();
    }
    // The size may carry a second part behind a bar: "12|3" puts 12 in the size box and 3 in ZTE.
    // Without a bar indexOf gives -1, left(-1) returns the whole text and ZTE stays empty.
    const qsizetype kreska = w.rozmiar.indexOf(u'|');
    RozmiarE->setText(o.rozmiar ? RozmiarPokazany(w.rozmiar.left(kreska)) : QString());
    ZTE->setText(o.rozmiar && kreska >= 0 ? w.rozmiar.mid(kreska + 1) : QString());
    UstawStan(BoldCB, o.pogrubienie, w.pogrubienie);
    UstawStan(ItalicCB, o.kursywa, w.kursywa);
    UstawStan(UnderlineCB, o.podkreslenie, w.podkreslenie);
    LHE->setText(LiczbaPokazana(o.interlinia, w.interlinia));
    IndentE->setText(LiczbaPokazana(o.wciecie, w.wciecie));
    OdswiezPodglad();
}

WlasciwosciPol TWlasciwosciFORM::Odczytaj() const
{
    // The copy brings the flags along, and also the font name that came in, which stays when no
    // font is selected.
    WlasciwosciPol w = kopia;
    if (const QListWidgetItem* czcionka = WybranaCzcionka())
        w.czcionka = czcionka->text();
    w.rozmiar = RozmiarZDialogu(RozmiarE->text(), ZTE->text());
    w.wciecie = ZKropka(IndentE->text());
    w.interlinia = ZKropka(LHE->text());
    w.pogrubienie = BoldCB->checkState() == Qt::Checked;
    w.kursywa = ItalicCB->checkState() == Qt::Checked;
    w.podkreslenie = UnderlineCB->checkState() == Qt::Checked;
    return w;
}

// Asks for the selection, not the current row, which can move with the focus alone; value(0) gives
// null when nothing is selected.
QListWidgetItem* TWlasciwosciFORM::WybranaCzcionka() const { return CzcionkiLB->selectedItems().value(0); }

// A failed check returns before wynik is set, so the dialog stays open and a later cancel still
// counts as one.
void TWlasciwosciFORM::OkBBClick(Wynik w)
{
    if (!Sprawdz())
        return;
    wynik = w;
    accept();
}

// Stops at the first bad value, shows the message and moves the focus to its control. Undetermined
// values are passed over, since their empty boxes must not block "Ok".
bool TWlasciwosciFORM::Sprawdz()
{
    const WlasciwosciPol::Okreslone& o = kopia.okreslone;
    const auto blad = [](QWidget* pole, const QString& tekst) {
        PokazBlad(tekst);
        pole->setFocus();
        return false;
    };
    if (o.czcionka && !WybranaCzcionka())
        return blad(CzcionkiLB, u"Nie wybrano żadnej czcionki!"_s);
    if (o.rozmiar && !RozmiarCzcionkiPoprawny(RozmiarE->text()))
        return blad(RozmiarE, u"Rozmiar czcionki nie jest liczbą!"_s);
    // An empty indent is allowed; only text that does not read as a number is refused.
    if (o.wciecie && !IndentE->text().isEmpty() && std::isnan(Liczba(IndentE)))
        return blad(IndentE, u"Wartość wcięcia pierwszej linii musi być liczbą!"_s);
    // Written as a negated >= so that NaN is refused along with negative numbers; x < 0 would let
    // NaN through.
    if (o.interlinia && !LHE->text().isEmpty() && !(Liczba(LHE) >= 0))
        return blad(LHE, u"Wysokość linii musi być liczbą!"_s);
    return true;
}

// The preview shows one font, so it hides while any of its parts is
// undetermined.
void TWlasciwosciFORM::OdswiezPodglad()
{
    const QListWidgetItem* czcionka = WybranaCzcionka();
    const double rozmiar = Liczba(RozmiarE);
    const bool okreslony
        = !(BoldCB->checkState() == Qt::PartiallyChecked || ItalicCB->checkState() == Qt::PartiallyChecked
            || UnderlineCB->checkState() == Qt::PartiallyChecked);
    // An empty or unreadable size is NaN, which is not above 0, so it hides the preview too.
    const bool widoczny = czcionka && rozmiar > 0 && okreslony;
    PodgladL->setVisible(widoczny);
    if (!widoczny)
        return;
    QFont pismo(czcionka->text());
    // A size such as 0.4 can round to 0, and QFont takes only sizes above 0, hence the floor of 1.
    pismo.setPointSizeF(std::max(1.0, ZaokraglijDoParzystej<double>(rozmiar)));
    pismo.setBold(BoldCB->isChecked());
    pismo.setItalic(ItalicCB->isChecked());
    pismo.setUnderline(UnderlineCB->isChecked());
    PodgladL->setFont(pismo);
}

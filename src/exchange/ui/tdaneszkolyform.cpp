#include "exchange/ui/tdaneszkolyform.h"

#include "controls/ui/twheelspinedit.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/ui/wspolne/tdataform.h"
#include "core/wspolne/daty.h"
#include "core/wspolne/komunikaty.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* NowePole(const QString& nazwa)
{
    auto* pole = new QLineEdit;
    pole->setObjectName(nazwa);
    return pole;
}

QComboBox* NowaLista(const QString& nazwa, const QStringList& pozycje)
{
    auto* lista = new QComboBox;
    lista->setObjectName(nazwa);
    lista->setEditable(true);
    // The checks resolve the typed text, so nothing completes it and Enter
    // adds no item.
    lista->setCompleter(nullptr);
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->addItems(pozycje);
    return lista;
}

// The item equal to the value without regard to case chosen (none without
// one), the value itself shown as it came.
void UstawListe(QComboBox* lista, const QString& wartosc)
{
    int wybrana = -1;
    for (int i = 0; i < lista->count() && wybrana < 0; ++i)
        if (lista->itemText(i).compare(wartosc, Qt::CaseInsensitive) == 0)
            wybrana = i;
    lista->setCurrentIndex(wybrana);
    lista->setEditText(wartosc);
}

// The text a checked control holds: an edit's own, or a combo's edit.
QLineEdit* PoleTekstu(QWidget* kontrolka)
{
    if (auto* lista = qobject_cast<QComboBox*>(kontrolka))
        return lista->lineEdit();
    return static_cast<QLineEdit*>(kontrolka);
}

// Typing goes on at the first empty place of a masked field: a click past
// it, where the mask leaves no room, puts the cursor there.
void KursorNaPierwszeWolne(QLineEdit* pole)
{
    const qsizetype wolne = pole->displayText().indexOf(QLatin1Char('_'));
    if (!pole->hasSelectedText() && wolne >= 0 && pole->cursorPosition() > wolne)
        pole->setCursorPosition(int(wolne));
}

} // namespace

TDaneSzkolyFORM::TDaneSzkolyFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , SzkolaRG(new QGroupBox(QStringLiteral("Szkoła")))
    , NazwaE(NowePole(QStringLiteral("NazwaE")))
    , SkrotE(NowePole(QStringLiteral("SkrotE")))
    , NumerE(NowePole(QStringLiteral("NumerE")))
    , TypCB(NowaLista(QStringLiteral("TypCB"), TypySzkol()))
    , UprawnieniaCB(NowaLista(QStringLiteral("UprawnieniaCB"), UprawnieniaSzkol()))
    , KtgUczniowCB(NowaLista(QStringLiteral("KtgUczniowCB"), KategorieUczniow()))
    , OddzialRG(new QGroupBox(QStringLiteral("Oddział")))
    , KlasaSE(new TWheelSpinEdit)
    , OddzialE(NowePole(QStringLiteral("OddzialE")))
    , RokSzkOE(NowePole(QStringLiteral("RokSzkOE")))
    , RokSzkOL(new QLabel(QStringLiteral("/")))
    , DataRadyE(NowePole(QStringLiteral("DataRadyE")))
    , SpeedButton6(new QToolButton)
    , dialogi(dialogi)
    , siatkaSzkoly(new QGridLayout(SzkolaRG))
{
    setWindowTitle(QStringLiteral("Dane szkoły i oddziału"));
    UtworzUklad();
    connect(RokSzkOE, &QLineEdit::textChanged, this, &TDaneSzkolyFORM::RokSzkOEChange);
    connect(SpeedButton6, &QToolButton::clicked, this, &TDaneSzkolyFORM::SpeedButton6Click);
    connect(OkBB, &QPushButton::clicked, this, &TDaneSzkolyFORM::OkBBClick);
    connect(qApp, &QApplication::focusChanged, this, &TDaneSzkolyFORM::PoleOpuszczone);
}

// The focus moves while the children go, and by then this is only a QWidget:
// the application's focus signal must not reach the checks any more.
TDaneSzkolyFORM::~TDaneSzkolyFORM() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

void TDaneSzkolyFORM::UtworzUklad()
{
    KlasaSE->setObjectName(QStringLiteral("KlasaSE"));
    KlasaSE->SetMinValue(1);
    KlasaSE->SetMaxValue(8);
    // Up to four digits, typed wherever the cursor stands: a mask would
    // fill the empty year with blanks that leave no room to type.
    RokSzkOE->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), RokSzkOE));
    RokSzkOE->setMaxLength(4);
    RokSzkOL->setObjectName(QStringLiteral("RokSzkOL"));
    DataRadyE->setInputMask(QStringLiteral("0000-00-00;_"));
    DataRadyE->installEventFilter(this);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("..."));
    SpeedButton6->setToolTip(QStringLiteral("Wybierz datę z kalendarza"));
    // It takes no focus, so the date is not left (and checked) on the way
    // to the calendar.
    SpeedButton6->setFocusPolicy(Qt::NoFocus);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    OkBB->setText(QStringLiteral("Zapisz"));
    OkBB->setDefault(true);
    // A click leaves the focus where it was, so OK knows the field the
    // teacher left for it and checks that one first.
    OkBB->setFocusPolicy(Qt::TabFocus);
    AnulujBB = przyciski.anuluj;

    int wiersz = 2;
    for (auto [etykieta, pole] : { std::pair { "Nazwa:", static_cast<QWidget*>(NazwaE) },
             std::pair { "Nazwa skrócona:", static_cast<QWidget*>(SkrotE) },
             std::pair { "Numer:", static_cast<QWidget*>(NumerE) },
             std::pair { "Typ:", static_cast<QWidget*>(TypCB) },
             std::pair { "Uprawnienia:", static_cast<QWidget*>(UprawnieniaCB) },
             std::pair { "Kategoria uczniów:", static_cast<QWidget*>(KtgUczniowCB) } }) {
        siatkaSzkoly->addWidget(new QLabel(QString::fromUtf8(etykieta)), wiersz, 0);
        siatkaSzkoly->addWidget(pole, wiersz++, 1, 1, 2);
    }
    siatkaSzkoly->setColumnMinimumWidth(1, 260);

    auto* oddzial = new QGridLayout(OddzialRG);
    oddzial->addWidget(new QLabel(QStringLiteral("Klasa:")), 0, 0);
    oddzial->addWidget(KlasaSE, 0, 1);
    oddzial->addWidget(new QLabel(QStringLiteral("Symbol oddziału:")), 1, 0);
    oddzial->addWidget(OddzialE, 1, 1);
    oddzial->addWidget(new QLabel(QStringLiteral("Rok szkolny:")), 2, 0);
    oddzial->addWidget(RokSzkOE, 2, 1);
    oddzial->addWidget(RokSzkOL, 2, 2);
    oddzial->addWidget(new QLabel(QStringLiteral("Data Rady (rrrr-mm-dd):")), 3, 0);
    oddzial->addWidget(DataRadyE, 3, 1);
    oddzial->addWidget(SpeedButton6, 3, 2);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(SzkolaRG);
    uklad->addWidget(OddzialRG);
    uklad->addLayout(przyciski.uklad);
}

std::optional<DaneSzkoly> TDaneSzkolyFORM::EdytujDaneSzkoly(const DaneSzkoly& dane)
{
    PokazSzkole(dane);
    PokazOddzial(dane);
    NazwaE->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Zbierz();
}

void TDaneSzkolyFORM::PokazSzkole(const DaneSzkoly& dane)
{
    NazwaE->setText(dane.nazwa);
    SkrotE->setText(dane.skrot);
    NumerE->setText(dane.numer);
    UstawListe(TypCB, dane.typ);
    UstawListe(UprawnieniaCB, dane.uprawnienia);
    UstawListe(KtgUczniowCB, dane.ktgUczniow);
}

void TDaneSzkolyFORM::PokazOddzial(const DaneSzkoly& dane)
{
    KlasaSE->SetValue(PoziomKlasy(dane.poziom));
    OddzialE->setText(dane.symbol);
    RokSzkOE->setText(dane.rokSzkO);
    DataRadyE->setText(dane.dataRady);
    RokSzkOEChange();
}

DaneSzkoly TDaneSzkolyFORM::Zbierz() const
{
    return { NazwaE->text(), SkrotE->text(), NumerE->text(), TypCB->currentText(),
        UprawnieniaCB->currentText(), KtgUczniowCB->currentText(), QString::number(KlasaSE->Value()),
        OddzialE->text(), RokSzkOE->text(), DataRadyE->text() };
}

void TDaneSzkolyFORM::RokSzkOEChange() { RokSzkOL->setText(EtykietaRokuSzkolnego(RokSzkOE->text())); }

void TDaneSzkolyFORM::SpeedButton6Click()
{
    const QPoint punkt = DataRadyE->mapToGlobal(QPoint(5, DataRadyE->height()));
    const QString data = PoprawnaData(DataRadyE->text()) ? DataRadyE->text() : QStringLiteral("0000-00-00");
    const std::optional<QString> wybrana
        = dialogi.Dialog<TDataFORM>().WybierzDate(data, punkt.x(), punkt.y(), RokSzkOE->text());
    if (wybrana)
        DataRadyE->setText(*wybrana);
}

void TDaneSzkolyFORM::OkBBClick()
{
    const PoleSzkoly opuszczone = PoleKontrolki(focusWidget());
    if (opuszczone != PoleSzkoly::Zadne && !SprawdzZmienione(opuszczone))
        return;
    const QScopedValueRollback<bool> wOk(sprawdzanie, true);
    if (!SprawdzWybor())
        return;
    DaneSzkoly dane = Zbierz();
    const PoleSzkoly pole = SprawdzDaneSzkoly(dane, SzkolaWpisana());
    // The combos in their items' spelling, failed values cleared.
    if (SzkolaWpisana()) {
        TypCB->setEditText(dane.typ);
        UprawnieniaCB->setEditText(dane.uprawnienia);
        KtgUczniowCB->setEditText(dane.ktgUczniow);
    }
    RokSzkOE->setText(dane.rokSzkO);
    if (pole != PoleSzkoly::Zadne) {
        Kontrolka(pole)->setFocus();
        return;
    }
    accept();
}

bool TDaneSzkolyFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == DataRadyE && zdarzenie->type() == QEvent::MouseButtonRelease)
        KursorNaPierwszeWolne(DataRadyE);
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TDaneSzkolyFORM::reject()
{
    if (ZadajPytanie(QStringLiteral("Czy na pewno przerwać operację?"), Pytanie::TakNie) == Odpowiedz::Tak)
        QDialog::reject();
}

QWidget* TDaneSzkolyFORM::Kontrolka(PoleSzkoly pole) const
{
    // In the order of PoleSzkoly.
    QWidget* const kontrolki[]
        = { nullptr, NazwaE, SkrotE, TypCB, UprawnieniaCB, KtgUczniowCB, RokSzkOE, DataRadyE };
    return kontrolki[int(pole)];
}

PoleSzkoly TDaneSzkolyFORM::PoleKontrolki(const QWidget* kontrolka) const
{
    if (!kontrolka)
        return PoleSzkoly::Zadne;
    for (PoleSzkoly pole : { PoleSzkoly::Typ, PoleSzkoly::Uprawnienia, PoleSzkoly::KtgUczniow,
             PoleSzkoly::RokSzkO, PoleSzkoly::DataRady }) {
        const QWidget* wlasna = Kontrolka(pole);
        if (kontrolka == wlasna || wlasna->isAncestorOf(kontrolka))
            return pole;
    }
    return PoleSzkoly::Zadne;
}

// Leaving a combo, the year or the date for another control of the dialog
// checks it, Cancel aside, which needs no values.
void TDaneSzkolyFORM::PoleOpuszczone(QWidget* bylo, QWidget* nowe)
{
    if (sprawdzanie || !nowe || nowe == AnulujBB || nowe->window() != this || !isVisible())
        return;
    const PoleSzkoly pole = PoleKontrolki(bylo);
    if (pole != PoleSzkoly::Zadne && PoleKontrolki(nowe) != pole && Kontrolka(pole)->isEnabled())
        SprawdzZmienione(pole);
}

// Only what the teacher changed is checked on the way out: a value nobody
// touched waits for OK, which checks everything.
bool TDaneSzkolyFORM::SprawdzZmienione(PoleSzkoly pole)
{
    QLineEdit* tekst = PoleTekstu(Kontrolka(pole));
    if (!tekst->isModified())
        return true;
    const QScopedValueRollback<bool> wSprawdzaniu(sprawdzanie, true);
    QString wartosc = tekst->text();
    const bool dobra = SprawdzPoleSzkoly(pole, wartosc);
    tekst->setText(wartosc);
    if (!dobra) {
        // Still the teacher's to mend, and checked when left again.
        tekst->setModified(true);
        Kontrolka(pole)->setFocus();
    }
    return dobra;
}

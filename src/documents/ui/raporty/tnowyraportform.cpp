/*
 * Asks for the kind of a new report and returns it as a type text together with the templates in
 * force. The kind buttons decide which half of the dialog is usable: UstawWidocznosc enables the
 * contents for a text report, or the template for a certificate or sheet. WybierzNowyRaport fills
 * the scales, copies the caller's templates into the member szablony, runs the dialog and builds
 * the result from the controls. Changes made with ZmienSzablonBClick stay in that copy until the
 * result is returned.
 */
#include "documents/ui/raporty/tnowyraportform.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "documents/szablony/listaszablonow.h"
#include "documents/ui/szablony/tlistaszablonowform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Returns the pointer in its own type, so a control is made, named and assigned in one expression.
template <class T> T* Nazwana(T* kontrolka, const char* nazwa)
{
    kontrolka->setObjectName(QString::fromLatin1(nazwa));
    return kontrolka;
}

} // namespace

TNowyRaportFORM::TNowyRaportFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , dialogi(dialogi)
{
    setWindowTitle(QStringLiteral("Nowy raport, świadectwo lub arkusz"));
    auto* typy = new QGroupBox(QStringLiteral("Typ dokumentu:"), this);
    auto* ukladTypow = new QVBoxLayout(typy);
    Typ1 = Nazwana(new QRadioButton(QStringLiteral("raport zbiorczy")), "Typ1");
    Typ2 = Nazwana(new QRadioButton(QStringLiteral("raport pośredni")), "Typ2");
    Typ3 = Nazwana(new QRadioButton(QStringLiteral("raport szczegółowy")), "Typ3");
    Typ4 = Nazwana(new QRadioButton(QStringLiteral("świadectwo")), "Typ4");
    Typ5 = Nazwana(new QRadioButton(QStringLiteral("arkusz ocen")), "Typ5");
    for (QRadioButton* typ : { Typ1, Typ2, Typ3, Typ4, Typ5 }) {
        // The layout belongs to the group box, so adding a button makes the box its parent. Radio
        // buttons exclude one another among siblings, hence the five kinds do not disturb the pair
        // for the form of address in the other box.
        ukladTypow->addWidget(typ);
        connect(typ, &QRadioButton::clicked, this, &TNowyRaportFORM::UstawWidocznosc);
    }
    // Setting a button from code emits no clicked signal, so UstawWidocznosc does not run here,
    // while the controls it touches are still to be made.
    Typ1->setChecked(true);

    auto* zawartosc = new QGroupBox(QStringLiteral("Zawartość raportu:"), this);
    auto* ukladZawartosci = new QVBoxLayout(zawartosc);
    OczekiwaniaCB = Nazwana(new QCheckBox(QStringLiteral("oczekiwania")), "OczekiwaniaCB");
    WyrazeniaCB = Nazwana(new QCheckBox(QStringLiteral("wyrażenia oceniające")), "WyrazeniaCB");
    WyrazeniaCB->setChecked(true);
    KomentarzeCB = Nazwana(new QCheckBox(QStringLiteral("komentarze i uwagi")), "KomentarzeCB");
    OcenyWypadkoweCB = Nazwana(new QCheckBox(QStringLiteral("oceny wypadkowe")), "OcenyWypadkoweCB");
    OcenyWypadkoweL = new QLabel(QStringLiteral("w gałęziach niejednorodnych oceniaj wg skali:"));
    SkaleCB = Nazwana(new QComboBox, "SkaleCB");
    FormaL = new QLabel(QStringLiteral("Forma wypowiedzi:"));
    OOcenianymRB = Nazwana(new QRadioButton(QStringLiteral("o ocenianym")), "OOcenianymRB");
    DoOcenianegoRB = Nazwana(new QRadioButton(QStringLiteral("do ocenianego")), "DoOcenianegoRB");
    OOcenianymRB->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*> { OczekiwaniaCB, WyrazeniaCB, KomentarzeCB,
             OcenyWypadkoweCB, OcenyWypadkoweL, SkaleCB, FormaL, OOcenianymRB, DoOcenianegoRB })
        ukladZawartosci->addWidget(w);
    connect(WyrazeniaCB, &QCheckBox::clicked, this, &TNowyRaportFORM::WyrazeniaCBClick);
    connect(OcenyWypadkoweCB, &QCheckBox::clicked, this, &TNowyRaportFORM::OcenyWypadkoweCBClick);

    SzabSwiadArkGB = new QGroupBox(QStringLiteral("Szablon świadectwa lub arkusza:"), this);
    SzablonE = Nazwana(new QLineEdit, "SzablonE");
    SzablonE->setReadOnly(true);
    ZmienSzablonB = Nazwana(new QPushButton(QStringLiteral("Zmień ...")), "ZmienSzablonB");
    connect(ZmienSzablonB, &QPushButton::clicked, this, &TNowyRaportFORM::ZmienSzablonBClick);
    auto* ukladSzablonu = new QHBoxLayout(SzabSwiadArkGB);
    ukladSzablonu->addWidget(SzablonE, 1);
    ukladSzablonu->addWidget(ZmienSzablonB);

    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);

    auto* gora = new QHBoxLayout;
    gora->addWidget(typy);
    gora->addWidget(zawartosc, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(SzabSwiadArkGB);
    uklad->addLayout(przyciski.uklad);
}

std::optional<WyborNowegoRaportu> TNowyRaportFORM::WybierzNowyRaport(
    const XmlWezel& skale, const SzablonyRaportow& szablony)
{
    // The position is remembered, not the scale's ID. The empty list of the first run gives -1,
    // raised here to 0, the entry "(nie oceniaj)".
    const int zapamietana = std::max(SkaleCB->currentIndex(), 0);
    SkaleCB->clear();
    SkaleCB->addItem(QStringLiteral("(nie oceniaj)"), QStringLiteral("-1"));
    for (const XmlWezel& so : skale.Dzieci())
        SkaleCB->addItem(so.Atrybut(QStringLiteral("NAZWA")), so.Atrybut(QStringLiteral("ID")));
    // With position 2 remembered and two scales the list has 3 entries and 2 is kept; with one
    // scale it has 2 entries and the choice falls back to 0.
    SkaleCB->setCurrentIndex(zapamietana < SkaleCB->count() ? zapamietana : 0);
    // From here on the plain name still means the caller's pair, as the parameter hides the
    // member; the dialog's own copy is reached through this.
    this->szablony = szablony;
    UstawWidocznosc();
    // Has to follow UstawWidocznosc, which enables the comments and the form of address for a text
    // report; this call disables them again when the expressions are off.
    WyrazeniaCBClick();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Taken after the dialog closes, so the report bears the time of acceptance, not of opening.
    const QString teraz = TekstDatyRaportu(QDateTime::currentDateTime());
    // The caller's templates go back unchanged here, even if the user picked others before turning
    // to a text report.
    if (TekstowyWybrany())
        return WyborNowegoRaportu { TypRaportuTekstowego(Typ(), teraz), szablony };
    return WyborNowegoRaportu { TypRaportuDokumentu(Typ4->isChecked(), SzablonRodzaju(), teraz),
        this->szablony };
}

TTypRaportu TNowyRaportFORM::Typ() const
{
    TTypRaportu typ;
    // Kind 1 is also what comes out when Typ4 or Typ5 is down, so the caller checks
    // TekstowyWybrany first.
    typ.Rodzaj = Typ3->isChecked() ? 3 : Typ2->isChecked() ? 2 : 1;
    typ.OOcenianym = OOcenianymRB->isChecked();
    typ.Oczekiwania = OczekiwaniaCB->isChecked();
    typ.Wyrazenia = WyrazeniaCB->isChecked();
    typ.Komentarze = KomentarzeCB->isChecked();
    typ.OcenyWypadkowe = OcenyWypadkoweCB->isChecked();
    // The scale goes in just with the resulting grades; the entry "(nie oceniaj)" then gives "-1".
    if (typ.OcenyWypadkowe)
        typ.IdSkali = SkaleCB->currentData().toString();
    return typ;
}

bool TNowyRaportFORM::TekstowyWybrany() const { return !Typ4->isChecked() && !Typ5->isChecked(); }

void TNowyRaportFORM::UstawWidocznosc()
{
    const bool tekstowy = TekstowyWybrany();
    for (QWidget* w : std::initializer_list<QWidget*> { OczekiwaniaCB, WyrazeniaCB, KomentarzeCB,
             OcenyWypadkoweCB, FormaL, OOcenianymRB, DoOcenianegoRB })
        w->setEnabled(tekstowy);
    // The scale needs both a text report and the resulting grades ticked.
    OcenyWypadkoweL->setEnabled(tekstowy && OcenyWypadkoweCB->isChecked());
    SkaleCB->setEnabled(tekstowy && OcenyWypadkoweCB->isChecked());
    SzablonE->setEnabled(!tekstowy);
    ZmienSzablonB->setEnabled(!tekstowy);
    SzabSwiadArkGB->setTitle(tekstowy ? QStringLiteral("Szablon świadectwa lub arkusza:")
            : Typ4->isChecked()       ? QStringLiteral("Szablon świadectwa:")
                                      : QStringLiteral("Szablon arkusza:"));
    // A text report clears the field but leaves szablony alone, so the chosen template shows again
    // when the user returns to its kind.
    PokazSzablon(tekstowy ? QString() : SzablonRodzaju());
}

const QString& TNowyRaportFORM::SzablonRodzaju() const
{
    // A reference into the dialog's copy: it changes with the next template picked. Any kind other
    // than Typ4 gives the sheet's template.
    return Typ4->isChecked() ? szablony.swiadectwa : szablony.arkusza;
}

void TNowyRaportFORM::PokazSzablon(const QString& sciezka)
{
    const QString opis = OpisSzablonu(sciezka);
    SzablonE->setText(opis);
    // The description is the template author's text: shown as it stands.
    SzablonE->setToolTip(opis.isEmpty() ? QString() : Qt::convertFromPlainText(opis, Qt::WhiteSpaceNormal));
    // A description longer than the field shows its beginning, not its end.
    SzablonE->setCursorPosition(0);
}

void TNowyRaportFORM::ZmienSzablonBClick()
{
    // Read once, so the list offered and the template replaced are of the same kind.
    const bool swiadectwa = Typ4->isChecked();
    const std::optional<QString> wybrany = dialogi.Dialog<TListaSzablonowFORM>().WybierzSzablon(swiadectwa);
    // Cancelling the list keeps the template chosen before.
    if (!wybrany)
        return;
    (swiadectwa ? szablony.swiadectwa : szablony.arkusza) = *wybrany;
    PokazSzablon(*wybrany);
}

void TNowyRaportFORM::WyrazeniaCBClick()
{
    const bool wyrazenia = WyrazeniaCB->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> { KomentarzeCB, OOcenianymRB, DoOcenianegoRB })
        w->setEnabled(wyrazenia && TekstowyWybrany());
    // Typ reads the ticks whether or not the controls are enabled, so the dependent ones are
    // reset; otherwise disabled comments would still get into the report.
    if (!wyrazenia) {
        KomentarzeCB->setChecked(false);
        OOcenianymRB->setChecked(true);
    }
}

void TNowyRaportFORM::OcenyWypadkoweCBClick()
{
    // The type needs no check here: the box is disabled for a certificate or sheet and then cannot
    // be clicked.
    OcenyWypadkoweL->setEnabled(OcenyWypadkoweCB->isChecked());
    SkaleCB->setEnabled(OcenyWypadkoweCB->isChecked());
}

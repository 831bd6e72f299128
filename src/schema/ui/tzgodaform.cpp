/*
 * Shows one of two fixed legal texts in a modal dialog and lets the user go on only after ticking
 * a consent box. The constructor builds and wires the widgets once; PokazWarunki then sets the
 * title and text, clears the consent and runs the dialog, so one instance can serve both modes in
 * turn. The check box drives the continue button through a signal, and the caller gets back just a
 * yes or no.
 */
#include "schema/ui/tzgodaform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString prosbaOPublikacje = QStringLiteral(
    "Działając w imieniu wszystkich autorów schematu oceniania, proszę o opublikowanie go w internetowej "
    "bibliotece schematów oceniania firmy KORVEL Spółka z o.o.\n\n"
    "Oświadczam, że wszyscy autorzy schematu znają możliwości programu w zakresie dostosowywania schematów "
    "oceniania (zmieniania ich i rozszerzania) do potrzeb użytkowników.\n\n"
    "Przyjmuję do wiadomości, że schemat zostanie opublikowany, gdy do firmy KORVEL dotrze podpisane przez "
    "wszystkich autorów oświadczenie o przysługujących im pełnych prawach autorskich do schematu oraz o ich "
    "zgodzie na jego udostępnianie i przetwarzanie.");

const QString warunkiPobierania = QStringLiteral(
    "Autorom opublikowanych schematów oceniania przysługują do nich prawa autorskie, chronione przez "
    "prawo.\n\n"
    "Każdy autor, publikując schemat, zgodził się na korzystanie z niego przez innych w celu oceniania za "
    "pomocą programu Tervina Stelvar i jego starszej wersji (Tervina 2000+) oraz na jego rozszerzanie i "
    "zmienianie wyłącznie za pomocą tych programów, w zakresie, jakiego wymaga takie korzystanie.\n\n"
    "Publikowanie pobranych schematów, zmienionych lub nie, w innej postaci lub w inny sposób wymaga zgody "
    "ich autorów.\n\n"
    "Przetwarzanie lub wykorzystywanie ich w inny sposób bez takiej zgody jest zabronione i może podlegać "
    "ściganiu.");

} // namespace

TZgodaFORM::TZgodaFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , TekstM(new QPlainTextEdit(this))
    , Label1(new QLabel(
          QStringLiteral("KORVEL Spółka z o.o. nie ponosi odpowiedzialności za naruszanie "
                         "przepisów prawa autorskiego przez osoby trzecie w związku z prowadzeniem "
                         "internetowej biblioteki schematów oceniania."),
          this))
    , ZgodaCB(new QCheckBox(QStringLiteral("Akceptuję przedstawione warunki"), this))
    , TakBB(new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("Dalej"), this))
    , AdvGlowButton1(new QPushButton(
          style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Anuluj"), this))
{
    TekstM->setReadOnly(true);
    TekstM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label1->setWordWrap(true);
    TakBB->setToolTip(QStringLiteral("Dalej"));
    AdvGlowButton1->setToolTip(QStringLiteral("Anuluj"));
    // Push buttons in a dialog are auto-default, so without this Enter would press the cancel
    // button whenever it had the focus.
    AdvGlowButton1->setAutoDefault(false);
    // The signal comes only when the box changes, so this link does not set the button's starting
    // state; PokazWarunki does that.
    connect(ZgodaCB, &QCheckBox::toggled, TakBB, &QPushButton::setEnabled);
    connect(TakBB, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(AdvGlowButton1, &QPushButton::clicked, this, &QDialog::reject);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ZgodaCB, 1);
    przyciski->addWidget(TakBB);
    przyciski->addWidget(AdvGlowButton1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(TekstM, 1);
    uklad->addWidget(Label1);
    uklad->addLayout(przyciski);
    resize(520, 400);
}

bool TZgodaFORM::PokazWarunki(TrybZgody tryb)
{
    const bool publikacja = tryb == TrybZgody::Publikacja;
    setWindowTitle(
        publikacja ? QStringLiteral("Prośba o opublikowanie") : QStringLiteral("Warunki pobierania"));
    TekstM->setPlainText(publikacja ? prosbaOPublikacje : warunkiPobierania);
    // Consent has to be given anew on each call. Clearing a box that is already clear emits no
    // toggled signal, as on the first call, so the button is also disabled directly on the next
    // line.
    ZgodaCB->setChecked(false);
    TakBB->setEnabled(false);
    return exec() == QDialog::Accepted;
}

void TZgodaFORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // Done at each show and after the base class has handled the event, so the keyboard scrolls
    // the terms at once instead of acting on the check box or a button.
    TekstM->setFocus();
}

/*
 * Runs one modal round in which a school is either taken from a list or typed, and turns the
 * accepted state into a WyborSzkoly. The radio buttons hold that decision: SzkolaWpisana reads
 * InnaRB, and both the check of OK and the building of the result rely on it. Picking an entry
 * copies its school into the disabled fields, so the user sees it without editing it. The list
 * szkoly runs parallel to the entries of NazwaCB, so both are filled together and emptied together
 * at the end of a call.
 */
#include "exchange/ui/tdaneszkolywyborform.h"

#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

TDaneSzkolyWyborFORM::TDaneSzkolyWyborFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : TDaneSzkolyFORM(dialogi, rodzic)
    , WSOURB(new QRadioButton(QStringLiteral("istniejąca w SOU")))
    , NazwaCB(new QComboBox)
    , InnaRB(new QRadioButton(QStringLiteral("inna:")))
{
    WSOURB->setObjectName(QStringLiteral("WSOURB"));
    NazwaCB->setObjectName(QStringLiteral("NazwaCB"));
    InnaRB->setObjectName(QStringLiteral("InnaRB"));
    WSOURB->setChecked(true);
    SiatkaSzkoly()->addWidget(WSOURB, 0, 0);
    SiatkaSzkoly()->addWidget(NazwaCB, 0, 1, 1, 2);
    SiatkaSzkoly()->addWidget(InnaRB, 1, 0);
    // The clicked signal comes from the user, not from setChecked, so WybierzSzkole calls the
    // matching handler itself after setting a button.
    connect(WSOURB, &QRadioButton::clicked, this, &TDaneSzkolyWyborFORM::WlaczWyborZSOU);
    connect(InnaRB, &QRadioButton::clicked, this, &TDaneSzkolyWyborFORM::WlaczSzkoleInna);
    connect(NazwaCB, &QComboBox::currentIndexChanged, this, &TDaneSzkolyWyborFORM::NazwaCBChange);
    setTabOrder(InnaRB, NazwaE);
}

std::optional<WyborSzkoly> TDaneSzkolyWyborFORM::WybierzSzkole(
    const QList<std::optional<SzkolaPliku>>& szkolyUczniow, const DaneSzkoly& dane)
{
    // A school the run brings (the certificate's) is offered for typing;
    // without one the typed name is the one thing kept from the last use.
    DaneSzkoly wpisywana;
    // Read before PokazSzkole writes the fields, or the name left there from the last use would be
    // lost.
    wpisywana.nazwa = dane.nazwa.isEmpty() ? NazwaE->text() : dane.nazwa;
    wpisywana.numer = dane.numer;
    PokazSzkole(wpisywana);
    PokazOddzial(dane);
    WypelnijListe(szkolyUczniow);
    WSOURB->setEnabled(!szkoly.isEmpty());
    if (szkoly.isEmpty()) {
        InnaRB->setChecked(true);
        WlaczSzkoleInna();
    } else {
        WSOURB->setChecked(true);
        WlaczWyborZSOU();
    }
    (WSOURB->isChecked() ? static_cast<QWidget*>(NazwaCB) : NazwaE)->setFocus();
    std::optional<WyborSzkoly> wybor;
    if (exec() == QDialog::Accepted) {
        const DaneSzkoly wpisane = Zbierz();
        wybor = WyborSzkoly { -1, dane };
        // A typed school leaves wybranaSzkola at -1; a picked one gives the pozycja stored in its
        // entry, not the combo box index. SprawdzWybor refuses OK without a current entry, so at()
        // does not get -1 here.
        if (SzkolaWpisana())
            wybor->dane = wpisane;
        else
            wybor->wybranaSzkola = szkoly.at(NazwaCB->currentIndex()).pozycja;
        wybor->dane.poziom = wpisane.poziom;
        wybor->dane.symbol = wpisane.symbol;
        wybor->dane.rokSzkO = wpisane.rokSzkO;
        wybor->dane.dataRady = wpisane.dataRady;
    }
    szkoly.clear();
    // This can signal index -1, which NazwaCBChange ignores, so the fields keep their text for the
    // next call.
    NazwaCB->clear();
    return wybor;
}

void TDaneSzkolyWyborFORM::WypelnijListe(const QList<std::optional<SzkolaPliku>>& szkolyUczniow)
{
    PokazCzekajTekst(QStringLiteral("Tworzenie listy szkół ..."));
    szkoly = ListaSzkol(szkolyUczniow);
    // Filling the list chooses no school for the user.
    const QSignalBlocker bezWyboru(NazwaCB);
    NazwaCB->clear();
    for (const SzkolaDoWyboru& szkola : szkoly)
        NazwaCB->addItem(szkola.tekst);
    // Adding the first item to an empty combo box makes it current, so index 0 is undone here;
    // with -1 SprawdzWybor demands a choice.
    NazwaCB->setCurrentIndex(-1);
    UkryjCzekaj();
}

void TDaneSzkolyWyborFORM::WlaczWyborZSOU() { WlaczWybor(true); }

void TDaneSzkolyWyborFORM::WlaczSzkoleInna() { WlaczWybor(false); }

void TDaneSzkolyWyborFORM::WlaczWybor(bool wybor)
{
    NazwaCB->setEnabled(wybor);
    for (QWidget* pole :
        std::initializer_list<QWidget*> { NazwaE, SkrotE, NumerE, TypCB, UprawnieniaCB, KtgUczniowCB })
        pole->setEnabled(!wybor);
}

void TDaneSzkolyWyborFORM::NazwaCBChange(int pozycja)
{
    if (pozycja < 0 || pozycja >= szkoly.size())
        return;
    const SzkolaPliku& szkola = szkoly.at(pozycja).szkola;
    DaneSzkoly pokazane;
    pokazane.nazwa = szkola.nazwa;
    pokazane.skrot = szkola.skrot;
    pokazane.numer = szkola.numer;
    pokazane.typ = szkola.typ;
    pokazane.uprawnienia = szkola.uprawnienia;
    pokazane.ktgUczniow = szkola.ktgUczniow;
    PokazSzkole(pokazane);
}

bool TDaneSzkolyWyborFORM::SzkolaWpisana() const { return InnaRB->isChecked(); }

bool TDaneSzkolyWyborFORM::SprawdzWybor()
{
    if (SzkolaWpisana() || NazwaCB->currentIndex() >= 0)
        return true;
    PokazInformacje(QStringLiteral("Należy wybrać szkołę!"));
    NazwaCB->setFocus();
    return false;
}

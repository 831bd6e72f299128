/*
 * Gets the path of a schema from a list of the initial folder's files or from a borrowed file
 * dialog. WybierzSchemat refills the list, runs the form and returns one path. Selecting an entry
 * leads to SchematyLBClick, which loads the file, fills the description fields and enables OK if
 * the loading succeeded. A file from the other dialog goes into wskazanyPlik and accepts the form
 * directly, without being loaded here, and it takes precedence over the selected entry.
 */
#include "core/ui/okno/twyborschematuform.h"

#include "core/program/srodowisko.h"
#include "core/program/wyborschematu.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/dtd.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The entry's text is the bare name, so the full path travels with the entry under this role;
// WybierzSchemat returns it and SchematyLBClick loads from it.
constexpr int RolaSciezki = Qt::UserRole;

QPlainTextEdit* PoleOpisu(QWidget* rodzic)
{
    auto* pole = new QPlainTextEdit(rodzic);
    pole->setReadOnly(true);
    pole->setTabChangesFocus(true);
    return pole;
}

QLineEdit* PoleDaty(QWidget* rodzic)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setReadOnly(true);
    return pole;
}

} // namespace

TWyborSchematuFORM::TWyborSchematuFORM(QFileDialog* otworzSchOD, QWidget* rodzic)
    : QDialog(rodzic)
    , SchematyLB(new QListWidget(this))
    , OpisM(PoleOpisu(this))
    , AutorzyM(PoleOpisu(this))
    , DataU(PoleDaty(this))
    , DataM(PoleDaty(this))
    , WskazPlikB(new QPushButton(
          style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Wskaż plik"), this))
    , otworzSchOD(otworzSchOD)
{
    setWindowTitle(QStringLiteral("Wskaż schemat oceniania"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkB = przyciski.ok;
    AnulujB = przyciski.anuluj;
    WskazPlikB->setToolTip(QStringLiteral("Wskaż plik"));
    // A dialog's push button acts on Enter while it has the focus unless auto-default is off; here
    // Enter is left to the dialog's default button.
    WskazPlikB->setAutoDefault(false);
    przyciski.uklad->insertWidget(0, WskazPlikB);

    auto* etykieta = new QLabel(QStringLiteral("Lista dostępnych schematów:"), this);
    etykieta->setBuddy(SchematyLB);
    auto* lista = new QVBoxLayout;
    lista->addWidget(etykieta);
    lista->addWidget(SchematyLB, 1);
    auto* opis = new QFormLayout;
    opis->addRow(QStringLiteral("Opis:"), OpisM);
    opis->addRow(QStringLiteral("Autorzy:"), AutorzyM);
    opis->addRow(QStringLiteral("Utworzono:"), DataU);
    opis->addRow(QStringLiteral("Zmodyfikowano:"), DataM);
    auto* srodek = new QHBoxLayout;
    srodek->addLayout(lista, 1);
    srodek->addLayout(opis, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(srodek, 1);
    uklad->addLayout(przyciski.uklad);
    resize(640, 400);

    // A selection by the mouse or the keys; the focus alone selects nothing.
    connect(SchematyLB, &QListWidget::itemSelectionChanged, this, &TWyborSchematuFORM::SchematyLBClick);
    connect(OkB, &QPushButton::clicked, this, &QDialog::accept);
    connect(WskazPlikB, &QPushButton::clicked, this, &TWyborSchematuFORM::WskazPlikBClick);
}

// The file dialog is borrowed: the form neither deletes it nor becomes its parent, so it must
// outlive the form.
TWyborSchematuFORM::TWyborSchematuFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : TWyborSchematuFORM(dialogi.Pliki().OtworzSchOD(), rodzic)
{
}

std::optional<QString> TWyborSchematuFORM::WybierzSchemat(const QString& sciezka)
{
    // The form can be run again, and a file picked in an earlier run would otherwise win over this
    // run's selection.
    wskazanyPlik.clear();
    WypelnijListe(sciezka);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    if (!wskazanyPlik.isEmpty())
        return wskazanyPlik;
    const QListWidgetItem* wybrany = Wybrany();
    if (!wybrany)
        return std::nullopt;
    return wybrany->data(RolaSciezki).toString();
}

QListWidgetItem* TWyborSchematuFORM::Wybrany() const
{
    const QList<QListWidgetItem*> wybrane = SchematyLB->selectedItems();
    return wybrane.isEmpty() ? nullptr : wybrane.constFirst();
}

void TWyborSchematuFORM::WypelnijListe(const QString& sciezka)
{
    {
        // Silences the selection change that clearing can cause. The block must end before
        // setCurrentItem below, whose signal is what loads the preselected schema and enables OK.
        const QSignalBlocker cisza(SchematyLB);
        SchematyLB->clear();
    }
    for (const QString& plik : PlikiSchematow(Program().KatalogPoczatkowy)) {
        auto* wpis = new QListWidgetItem(NazwaBezRozszerzenia(plik), SchematyLB);
        wpis->setData(RolaSciezki, plik);
    }
    WyczyscOpis();
    OkB->setEnabled(false);
    // For a path in another folder nothing is preselected, and OK stays off until the user selects
    // an entry that loads.
    if (KatalogPliku(sciezka) != Program().KatalogPoczatkowy)
        return;
    // The file itself when the folder holds it; else the first entry of its
    // name in another letter case.
    const QString nazwa = NazwaBezRozszerzenia(sciezka);
    QListWidgetItem* wybrany = nullptr;
    // Asked for "Test.xml" with "test.xml" and "Test.xml" listed, this loop passes over the first
    // and takes the second. With "test.xml" alone it finds nothing and the next loop takes that
    // entry. The !wybrany condition stops a loop at its first match and skips the second loop when
    // the first succeeded.
    for (int i = 0; i < SchematyLB->count() && !wybrany; ++i)
        if (QFileInfo(SchematyLB->item(i)->data(RolaSciezki).toString()).fileName()
            == QFileInfo(sciezka).fileName())
            wybrany = SchematyLB->item(i);
    for (int i = 0; i < SchematyLB->count() && !wybrany; ++i)
        if (SchematyLB->item(i)->text().compare(nazwa, Qt::CaseInsensitive) == 0)
            wybrany = SchematyLB->item(i);
    if (!wybrany)
        return;
    // This emits itemSelectionChanged, so SchematyLBClick has already run when the call returns: a
    // damaged file is reported before the form is shown.
    SchematyLB->setCurrentItem(wybrany);
}

void TWyborSchematuFORM::WyczyscOpis()
{
    OpisM->clear();
    AutorzyM->clear();
    DataU->clear();
    DataM->clear();
}

void TWyborSchematuFORM::SchematyLBClick()
{
    const QListWidgetItem* wybrany = Wybrany();
    if (!wybrany)
        return;
    XmlDokument schemat;
    if (!WczytajSchemat(wybrany->data(RolaSciezki).toString(), schemat)) {
        // Neither "Ok" nor the fields may go on speaking for the schema
        // selected before: "Ok" would hand over the damaged file.
        OkB->setEnabled(false);
        WyczyscOpis();
        PokazBlad(QStringLiteral("Wybrany plik schematu jest uszkodzony!"));
        return;
    }
    OkB->setEnabled(true);
    const OpisSchematu opis = OpisZInfo(schemat);
    OpisM->setPlainText(opis.Opis);
    AutorzyM->setPlainText(opis.Autorzy);
    DataU->setText(opis.Utworzono);
    DataM->setText(opis.Zmodyfikowano);
}

void TWyborSchematuFORM::WskazPlikBClick()
{
    otworzSchOD->selectFile(QString());
    // Cancelling returns to the form with its list selection and OK state unchanged.
    if (otworzSchOD->exec() != QDialog::Accepted || otworzSchOD->selectedFiles().isEmpty())
        return;
    // Stored before accept(), because WybierzSchemat reads it as soon as exec() returns. Accepting
    // here bypasses OK, so a file can be picked even while that button is disabled.
    wskazanyPlik = otworzSchOD->selectedFiles().constFirst();
    accept();
}

/*
 * Builds a read-only dialog in code and fills it from an INFO element each time it is shown. The
 * constructor makes the fields and lays them out; PokazInformacjeOSchemacie sets their texts and
 * then blocks until the dialog closes.
 */
#include "group/ui/okno/tinformacjeform.h"

#include "core/ui/slowniki/polaformy.h"
#include "group/informacjeschematu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* NowaNotatka(QWidget* rodzic, const QString& nazwa)
{
    auto* pole = new QPlainTextEdit(rodzic);
    pole->setObjectName(nazwa);
    pole->setReadOnly(true);
    return pole;
}

QLineEdit* NowaData(QWidget* rodzic, const QString& nazwa)
{
    QLineEdit* pole = NowePole(rodzic, nazwa);
    pole->setReadOnly(true);
    return pole;
}

// The label takes the field's parent, so the field must have been created with one for both to
// belong to the dialog. The buddy link ties the label to its field.
void DodajNotatke(QVBoxLayout* uklad, const QString& etykieta, QPlainTextEdit* pole)
{
    auto* napis = new QLabel(etykieta, pole->parentWidget());
    napis->setBuddy(pole);
    uklad->addWidget(napis);
    uklad->addWidget(pole);
}

} // namespace

TInformacjeFORM::TInformacjeFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , OpisM(NowaNotatka(this, QStringLiteral("OpisM")))
    , AutorzyM(NowaNotatka(this, QStringLiteral("AutorzyM")))
    , DataUE(NowaData(this, QStringLiteral("DataUE")))
    , DataME(NowaData(this, QStringLiteral("DataME")))
    , OkBB(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Ok"), this))
{
    setWindowTitle(QStringLiteral("Informacje o schemacie oceniania"));
    OkBB->setToolTip(QStringLiteral("Ok"));
    OkBB->setDefault(true);
    auto* uklad = new QVBoxLayout(this);
    DodajNotatke(uklad, QStringLiteral("Autorzy:"), AutorzyM);
    auto* daty = new QGridLayout;
    DodajPole(daty, 0, 0, QStringLiteral("Data utworzenia:"), DataUE);
    DodajPole(daty, 0, 2, QStringLiteral("Data modyfikacji:"), DataME);
    uklad->addLayout(daty);
    DodajNotatke(uklad, QStringLiteral("Opis:"), OpisM);
    auto* przyciski = new QHBoxLayout;
    // The stretch comes before the button and takes the spare width, which keeps Ok at the right
    // edge.
    przyciski->addStretch();
    przyciski->addWidget(OkBB);
    uklad->addLayout(przyciski);
    resize(440, 380);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
}

// All four fields are overwritten on each call, so nothing of an earlier schema remains when the
// dialog is used again. Authors and description are set as plain text, so any markup in them
// appears literally.
void TInformacjeFORM::PokazInformacjeOSchemacie(const XmlWezel& info)
{
    const InformacjeSchematu informacje = OdczytajInformacjeSchematu(info);
    AutorzyM->setPlainText(informacje.autorzy);
    DataUE->setText(informacje.dataUtworzenia);
    DataME->setText(informacje.dataModyfikacji);
    OpisM->setPlainText(informacje.opis);
    // Focus goes to Ok before the modal loop starts, so the dialog opens with the button active
    // and not a text field.
    OkBB->setFocus();
    exec();
}

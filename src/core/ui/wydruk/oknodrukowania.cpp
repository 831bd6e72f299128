#include "core/ui/wydruk/oknodrukowania.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The names Qt gives the range fields of its print dialog: "from ... to"
// and, for printers that pick the pages themselves, a pages text.
const QString wyborWszystkich = QStringLiteral("printAll");
const QString wyborOdDo = QStringLiteral("printRange");
const QString poleOd = QStringLiteral("from");
const QString poleDo = QStringLiteral("to");
const QString wyborStron = QStringLiteral("pagesRadioButton");
const QString poleStron = QStringLiteral("pagesLineEdit");

QRadioButton* Zaznaczony(const QObject& okno, const QString& nazwa)
{
    auto* przycisk = okno.findChild<QRadioButton*>(nazwa);
    return przycisk && przycisk->isChecked() ? przycisk : nullptr;
}

} // namespace

OknoDrukowania::OknoDrukowania(QPrinter* drukarka, QWidget* rodzic)
    : QPrintDialog(drukarka, rodzic)
{
    // Any range may be typed: a wrong one gets its own message.
    setMinMax(1, 9999);
    setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
}

ZakresStron OknoDrukowania::ZakresZPol() const
{
    const auto* od = findChild<QSpinBox*>(poleOd);
    const auto* doStrony = findChild<QSpinBox*>(poleDo);
    if (Zaznaczony(*this, wyborOdDo) && od && doStrony)
        return ZakresStron { { { od->value(), doStrony->value() } } };
    const auto* strony = findChild<QLineEdit*>(poleStron);
    if (Zaznaczony(*this, wyborStron) && strony)
        return ZakresZTekstu(strony->text());
    return {};
}

void OknoDrukowania::accept()
{
    zakres = ZakresZPol();
    QRadioButton* wybrany = Zaznaczony(*this, wyborOdDo);
    if (!wybrany)
        wybrany = Zaznaczony(*this, wyborStron);
    if (auto* wszystkie = findChild<QRadioButton*>(wyborWszystkich))
        wszystkie->setChecked(true);
    QPrintDialog::accept();
    // Qt may keep the dialog open (a question of its own answered so): the
    // user's choice is shown again.
    if (isVisible() && wybrany)
        wybrany->setChecked(true);
}

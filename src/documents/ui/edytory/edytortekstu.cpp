/*
 * Builds the editors' tool buttons and steps an editor's font size, which is read back from the
 * widget at each step and kept nowhere else.
 */
#include "documents/ui/edytory/edytortekstu.h"

#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int NajmniejszaCzcionka = 8;
constexpr int NajwiekszaCzcionka = 20;

} // namespace

QToolButton* PrzyciskEdytora(const QString& tekst, const QString& podpowiedz)
{
    auto* przycisk = new QToolButton;
    przycisk->setText(tekst);
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}

void UstawCzcionkeEdytora(QTextEdit* edytor)
{
    edytor->setFont(QFont(QStringLiteral("Arial"), NajmniejszaCzcionka));
}

void ZmienRozmiarEdytora(QTextEdit* edytor, int krok)
{
    QFont czcionka = edytor->font();
    const int rozmiar = czcionka.pointSize() + krok;
    // A step out of the range is dropped, not cut to fit: 20 + 1 gives 21 and the font stays.
    if (rozmiar < NajmniejszaCzcionka || rozmiar > NajwiekszaCzcionka)
        return;
    czcionka.setPointSize(rozmiar);
    edytor->setFont(czcionka);
}

#include "core/ui/wspolne/oknopodpowiedzi.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

QPointer<QWidget> okno;

const QString NazwaUstepowania = QStringLiteral("UstepujeMyszy");

// The hint may stand over what the user clicks next (the branch tree beside
// the editor). It steps aside when the mouse comes onto it, so the click
// lands on what lies beneath; the next change of the text shows it again.
class UstepujeMyszy final : public QObject {
public:
    explicit UstepujeMyszy(QWidget* podpowiedz)
        : QObject(podpowiedz)
    {
        setObjectName(NazwaUstepowania);
        podpowiedz->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Enter)
            static_cast<QWidget*>(obiekt)->hide();
        return false;
    }
};

} // namespace

QWidget* OknoPodpowiedzi() { return okno; }

void UstawOknoPodpowiedzi(QWidget* nowe) { okno = nowe; }

void UkryjOknoPodpowiedzi()
{
    if (okno)
        okno->hide();
}

void PokazPodpowiedzPrzy(QWidget* edytor, const QString& tekst)
{
    auto* etykieta = qobject_cast<QLabel*>(OknoPodpowiedzi());
    if (!etykieta)
        return;
    // The texts are the user's, never markup.
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    etykieta->setWordWrap(true);
    if (!etykieta->findChild<QObject*>(NazwaUstepowania, Qt::FindDirectChildrenOnly))
        new UstepujeMyszy(etykieta);
    constexpr int odstep = 4;
    const QPoint rog = edytor->mapToGlobal(QPoint(0, 0));
    const QScreen* ekran = edytor->screen();
    const int lewa = ekran ? ekran->availableGeometry().left() : 0;
    etykieta->setMaximumWidth(qMax(rog.x() - odstep - lewa, 200));
    etykieta->adjustSize();
    etykieta->move(qMax(lewa, rog.x() - odstep - etykieta->width()), rog.y() - 28);
    etykieta->show();
}

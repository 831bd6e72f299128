#include "sterowaniedialogami.h"

#include "core/ui/wspolne/tczekajform.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

void Niepowodzenie(const QString& tekst) { QTest::qFail(qPrintable(tekst), __FILE__, __LINE__); }

// A window being shown by exec() is modal before its modality is set.
bool Modalne(const QWidget* okno)
{
    return okno->isWindow() && (okno->isModal() || okno->testAttribute(Qt::WA_ShowModal));
}

} // namespace

SterowanieDialogami::SterowanieDialogami(QObject* rodzic)
    : QObject(rodzic)
{
    qApp->installEventFilter(this);
    // Only for a window that turns modal after it was shown.
    connect(&zegar, &QTimer::timeout, this, &SterowanieDialogami::Tik);
    zegar.start(50);
}

bool SterowanieDialogami::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // A step runs once the dialog's modal loop has started, before the
    // window is activated and its focus settled, as a quick user would act.
    if (zdarzenie->type() == QEvent::Show && obiekt->isWidgetType()) {
        auto* okno = static_cast<QWidget*>(obiekt);
        if (Modalne(okno))
            Rozpocznij(okno);
    }
    return false;
}

void SterowanieDialogami::Dodaj(QDialog* okno, std::function<void()> krok, Potem potem)
{
    kroki.append(
        { [okno](QWidget* w) { return w == okno; }, [krok = std::move(krok)](QWidget*) { krok(); }, potem });
}

void SterowanieDialogami::Zakoncz()
{
    if (!kroki.isEmpty() && !QTest::currentTestFailed())
        Niepowodzenie(QStringLiteral("%1 expected dialog(s) never shown").arg(kroki.size()));
    kroki.clear();
}

void SterowanieDialogami::Tik()
{
    // A dialog whose parent is hidden is not always the active modal widget,
    // so the visible windows are looked at too.
    QList<QWidget*> okna { QApplication::activeModalWidget() };
    okna += QApplication::topLevelWidgets();
    for (QWidget* okno : okna) {
        if (okno && okno->isVisible() && Modalne(okno) && !obslugiwane.contains(okno)
            && !dynamic_cast<TCzekajFORM*>(okno)) {
            Rozpocznij(okno);
            return;
        }
    }
}

void SterowanieDialogami::Rozpocznij(QWidget* modalny)
{
    // The wait window closes itself when its work is done; no test answers it.
    if (oczekujacy || dynamic_cast<TCzekajFORM*>(modalny) || modalny == odrzucany
        || obslugiwane.contains(modalny))
        return;
    if (kroki.isEmpty() || !kroki.first().pasuje(modalny)) {
        odrzucany = modalny;
        Niepowodzenie(QStringLiteral("unexpected dialog %1 \"%2\"")
                          .arg(QLatin1String(modalny->metaObject()->className()), modalny->windowTitle()));
        // Closed from its own modal loop, which a dialog being shown has
        // not started yet.
        QTimer::singleShot(0, modalny, [modalny] {
            if (auto* okno = qobject_cast<QDialog*>(modalny))
                okno->done(QDialog::Rejected);
        });
        return;
    }
    oczekujacy = true;
    QTimer::singleShot(0, this, [this, krok = kroki.takeFirst(), okno = QPointer<QWidget>(modalny)] {
        oczekujacy = false;
        Wykonaj(krok, okno);
    });
}

void SterowanieDialogami::Wykonaj(const Krok& krok, QWidget* okno)
{
    QPointer<QWidget> pokazane(okno);
    obslugiwane.append(okno);
    krok.dzialanie(okno);
    obslugiwane.removeLast();
    if (krok.potem == Potem::Odrzuc && pokazane && pokazane->isVisible())
        if (auto* dialog = qobject_cast<QDialog*>(pokazane.data()))
            dialog->reject();
}

SterowanieDialogami& Dialogi()
{
    // Goes with the application, while its event loop still exists.
    static auto* sterowanie = new SterowanieDialogami(qApp);
    return *sterowanie;
}

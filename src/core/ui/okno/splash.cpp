/*
 * Paints a title picture and shows it either as a timed start-up splash or, made smaller, as the
 * icon of a modal about box; both calls block in an event loop of their own, and the application
 * object must exist before either.
 */
#include "core/ui/okno/splash.h"

#include <QApplication>
#include <QEventLoop>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

namespace {

QPixmap ObrazSplash()
{
    const QSize rozmiar(460, 240);
    const qreal skala
        = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    // The pixmap is sized in device pixels while the painter works in logical ones: at a ratio of
    // 1.5 it holds 690 by 360 pixels, still drawn in coordinates of 460 by 240.
    QPixmap obraz(rozmiar * skala);
    obraz.setDevicePixelRatio(skala);
    QPainter p(&obraz);
    QLinearGradient tlo(0, 0, 0, rozmiar.height());
    tlo.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    tlo.setColorAt(1, QColor(0x6f, 0xa8, 0xdc));
    p.fillRect(QRect(QPoint(0, 0), rozmiar), tlo);
    p.setPen(Qt::white);
    QFont tytul = p.font();
    tytul.setPointSize(22);
    tytul.setBold(true);
    p.setFont(tytul);
    p.drawText(QRect(0, 60, rozmiar.width(), 50), Qt::AlignCenter, QStringLiteral("Tervina Stelvar"));
    QFont opis = p.font();
    opis.setPointSize(10);
    opis.setBold(false);
    p.setFont(opis);
    p.drawText(QRect(20, 120, rozmiar.width() - 40, 80), Qt::AlignCenter | Qt::TextWordWrap, SplashStr());
    return obraz;
}

} // namespace

void PokazSplash(int milisekundy)
{
    QSplashScreen splash(ObrazSplash());
    splash.show();
    QEventLoop petla;
    QTimer::singleShot(milisekundy, &petla, &QEventLoop::quit);
    petla.exec();
    splash.close();
}

void ShowAbout(QWidget* rodzic, const QString& tekst)
{
    QMessageBox okno(rodzic);
    okno.setWindowTitle(QStringLiteral("O programie"));
    okno.setIconPixmap(ObrazSplash().scaledToWidth(230, Qt::SmoothTransformation));
    okno.setTextFormat(Qt::RichText);
    // Escaping comes before the line breaks are put in; in the other order the tags themselves
    // would be escaped and shown as text.
    okno.setText(SplashStr().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    okno.setInformativeText(tekst);
    okno.setStandardButtons(QMessageBox::Ok);
    okno.exec();
}

#pragma once
// The print preview: the sheets of a printout as white pages one below the
// other, with the tool strip for the page setup, the zoom and printing.

#include <QDialog>
#include <functional>

class QLineEdit;
class QPrinter;
class QScrollArea;
class QToolButton;
class ArkuszePodgladu;
class StronyWydruku;

class TPodgladFORM final : public QDialog {
public:
    struct Polecenia {
        // Lays the printout out anew for the printer's page setup.
        std::function<bool()> ulozPonownie;
        // The print dialog, over the preview, and printing; true when the
        // pages were printed.
        std::function<bool(QWidget* podglad)> drukuj;
    };

    TPodgladFORM(
        const StronyWydruku& strony, QPrinter& drukarka, Polecenia polecenia, QWidget* parent = nullptr);

    int Zoom() const { return zoom; }
    void UstawZoom(int procent);
    // The pages changed their number or size.
    void OdswiezStrony();

    void UstawieniaClick();
    void PowiekszClick();
    void PomniejszClick();
    void ZoomEnter();
    void DrukujClick();

    QToolButton* UstawieniaB;
    QToolButton* PowiekszB;
    QToolButton* PomniejszB;
    QToolButton* DrukujB;
    QLineEdit* ZoomE;
    ArkuszePodgladu* Arkusze;

private:
    QPrinter& drukarka;
    Polecenia polecenia;
    QScrollArea* przewijanie;
    int zoom = 100;
};

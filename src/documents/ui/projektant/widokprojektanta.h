#pragma once
// The designer's page view: a bridged view, whose page runs no script of
// its own, with the designer's page script in the world beside it.
// The program asks that script for the state of the data fields before it
// takes the page back into the template.

#include "core/ui/przegladarka/mostkowanywidok.h"
#include "documents/projektant/projektantzapis.h"
#include "documents/projektant/wlasciwoscipol.h"

#include <QPoint>
#include <QVariant>
#include <optional>

class QWebEnginePage;

class WidokProjektanta final : public QWidget {
    Q_OBJECT
public:
    explicit WidokProjektanta(QWidget* parent = nullptr);

    QWebEnginePage* page() const { return widok->page(); }

    // Loads the page file and waits until it has loaded; false when it did
    // not.
    bool Wczytaj(const QString& plik);

    // The data fields as the page holds them now; nothing when the page or
    // its script does not answer.
    std::optional<StanStronyProjektanta> Stan();

    // The ids of the data field blocks selected.
    QStringList Zaznaczone();

    // A data field block with what the page reports of it, the rest read
    // from the page; nothing when the page does not answer.
    std::optional<BlokPola> Blok(const QString& id, const PoleStronyProjektanta& styl);
    // Puts the block's properties onto the page.
    void UstawBlok(const QString& id, const BlokPola& blok);

    // Runs a script in the page script's world and waits for its value.
    QVariant Wykonaj(const QString& skrypt);

    QPoint Przewiniecie() const;
    void Przewin(const QPoint& pozycja);

signals:
    // The user asked for the menu of the page (the right button, after the
    // press has selected the field under it, or the menu key); the
    // browser's own menu is never shown.
    void MenuKontekstowe();

private:
    MostkowanyWidok* widok;
};

/*
 * Runs a modal dialog over a private copy of the mapping rows: Mapuj fills the list, the user
 * right-clicks rows to choose decisions, and the edited copy goes back only when the dialog is
 * accepted. The event filter on the list's viewport opens the popup through PrzygotujMenu, which
 * selects the row; CoZrobicClick then writes the chosen action's data into that row. List rows and
 * mapping rows share their indices, so neither may be reordered alone.
 */
#include "schema/ui/oknomapowania.h"

#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

OknoMapowania::OknoMapowania(const QString& etykieta, QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Kopiowanie"));
    Etykieta = new QLabel(etykieta, this);
    Lista = new QListWidget(this);
    Lista->viewport()->setMouseTracking(true);
    Lista->viewport()->installEventFilter(this);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    OkBB->setText(QStringLiteral("Dalej"));
    OkBB->setToolTip(QStringLiteral("Dalej"));
    AdvGlowButton1 = przyciski.anuluj;
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
    CoZrobicPM = new QMenu(this);
    connect(CoZrobicPM, &QMenu::triggered, this, &OknoMapowania::CoZrobicClick);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Etykieta);
    uklad->addWidget(Lista, 1);
    uklad->addLayout(przyciski.uklad);
    resize(420, 300);
}

QAction* OknoMapowania::DodajPolecenie(const QString& podpis, const QString& decyzja)
{
    QAction* polecenie = CoZrobicPM->addAction(podpis);
    polecenie->setData(decyzja);
    return polecenie;
}

std::optional<MapowanieSchematu> OknoMapowania::Mapuj(
    const MapowanieSchematu& mapowanie, const XmlWezel& zrodlowe, const XmlWezel& docelowe)
{
    this->mapowanie = mapowanie;
    this->zrodlowe = zrodlowe;
    this->docelowe = docelowe;
    Lista->clear();
    for (const WierszMapowania& wiersz : mapowanie.wiersze)
        Lista->addItem(TekstWiersza(wiersz));
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return this->mapowanie;
}

bool OknoMapowania::PrzygotujMenu(int wiersz)
{
    if (wiersz < 0 || wiersz >= mapowanie.wiersze.size())
        return false;
    Lista->setCurrentRow(wiersz);
    const QList<QAction*> polecenia = CoZrobicPM->actions();
    // The fixed items stay and those added for the row before go; with stalePolecenia 2 and five
    // actions, indices 2 to 4 are deleted. The loop runs over a copy of the action list, so a
    // deletion, which also takes the action out of the menu, shifts no index.
    for (int i = stalePolecenia; i < polecenia.size(); ++i)
        delete polecenia.at(i);
    UzupelnijMenu(mapowanie.wiersze.at(wiersz));
    return true;
}

void OknoMapowania::CoZrobicClick(QAction* polecenie)
{
    const int wiersz = Lista->currentRow();
    // An action without data carries no decision and changes nothing.
    if (wiersz < 0 || wiersz >= mapowanie.wiersze.size() || polecenie->data().toString().isEmpty())
        return;
    mapowanie.wiersze[wiersz].decyzja = polecenie->data().toString();
    Lista->item(wiersz)->setText(TekstWiersza(mapowanie.wiersze.at(wiersz)));
}

bool OknoMapowania::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt != Lista->viewport()
        || (zdarzenie->type() != QEvent::MouseMove && zdarzenie->type() != QEvent::MouseButtonPress))
        return QDialog::eventFilter(obiekt, zdarzenie);
    const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
    const QPoint punkt = mysz->position().toPoint();
    if (zdarzenie->type() == QEvent::MouseMove) {
        TMainFORM::HintDlugiegoTekstu(Lista, this, 2, punkt.x(), punkt.y());
    } else if (mysz->button() == Qt::RightButton) {
        // A press beside the rows gives row -1, which PrzygotujMenu refuses. The press is consumed
        // in either case, so the list does not handle it.
        if (mysz->buttons() == Qt::RightButton && PrzygotujMenu(Lista->row(Lista->itemAt(punkt))))
            CoZrobicPM->popup(mysz->globalPosition().toPoint());
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

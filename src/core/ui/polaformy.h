#pragma once
// What the small form dialogs share: a labelled edit in a grid, and the
// focus on the edit the user most likely fills next.

#include <QList>
#include <QString>
#include <QStringList>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// The label in column `kolumna` of the row and the field right of it; the
// label's buddy is the field.
QLabel* DodajPole(QGridLayout* siatka, int wiersz, int kolumna, const QString& etykieta, QWidget* pole);

// A new edit named as the dialog's callers know it.
QLineEdit* NowePole(QWidget* rodzic, const QString& nazwa);

// The focus on the first of the edits that is enabled, editable and empty;
// on `domyslne` when all are filled.
void UstawFokusNaPierwszymPustym(const QList<QLineEdit*>& pola, QWidget* domyslne);

// The edits' texts in order, and back.
QStringList Teksty(const QList<QLineEdit*>& pola);
void UstawTeksty(const QList<QLineEdit*>& pola, const QStringList& teksty);

// Chains the widgets' tab order in the order given.
void UstawKolejnosc(const QList<QWidget*>& widgety);

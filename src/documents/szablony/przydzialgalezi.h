#pragma once
// The rows of the branch assignment: one per branch of the schema tree, in
// the tree's order, each with the caption of the descriptive field it
// feeds; and the assignment string they give (documents/szablony/typypol.h).

#include "core/xml/xml.h"

#include <QList>
#include <QString>

struct WierszPrzydzialu {
    QString Galaz; // eight blanks per level, then the branch name without "="
    int Poziom = 0; // depth below the root (root 0)
    QString Pole; // the caption of the field type it feeds; empty for none
};

// The branches of the tree, the root first, every branch before its
// sub-branches: the order the assignment's codes follow.
QList<XmlWezel> GalezieDrzewa(const XmlWezel& korzen);

// One row per branch, the root first, every branch before its sub-branches;
// none assigned.
QList<WierszPrzydzialu> WierszePrzydzialu(const XmlWezel& korzen);

// The descriptive field types (90, 91, 93) that the document has fields of,
// in this order.
QList<int> TypyOpisowe(const XmlDokument& dokument);

// The assignment string of the rows: each row's code by its field caption,
// "0" for any other.
QString PrzydzialWierszy(const QList<WierszPrzydzialu>& wiersze);

// The rows a click on one row stands for: the row and every following row
// that lies deeper, so a branch takes its sub-branches with it. The last
// row of the range.
int KoniecGalezi(const QList<WierszPrzydzialu>& wiersze, int wiersz);

#pragma once
// Searches in the program's list views (a QTreeWidget with columns stands
// for a list view in report mode: its caption is column 0, sub-item n is
// column n + 1), and their widths.

class QListWidget;
class QString;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

// The column of the group window's pupil list that keeps the pupil's id
// beside the visible ones (sub-item 4).
inline constexpr int KolumnaIdOsoby = 5;

// The first top-level item whose pupil-id column holds exactly the text;
// null when none does.
QTreeWidgetItem* ZnajdzElementListy(QTreeWidget* lista, const QString& tekst);

// Widens each visible column to its texts and its caption, so that none is
// cut; a column already wider, as the user may have left it, stays.
void KolumnyDoTresci(QTreeView* lista);

// A list box at least as wide as its longest entry, with its frame and its
// scroll bar.
void SzerokoscDoTresci(QListWidget* lista);

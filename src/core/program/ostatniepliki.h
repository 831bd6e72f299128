#pragma once
// The recent-files list of the "&Pliki" menu: at most four paths, the most
// recent first. A path that differs from an entry only in letter case is the
// same entry, so a file reopened under another spelling does not take two
// places.

#include <QString>
#include <QStringList>

inline constexpr int MaksOstatnichPlikow = 4;

// Moves the path to the top: an entry equal to it without regard to letter
// case goes first, then the list is cut to four entries. An empty path
// changes nothing.
void DodajOstatniPlik(QStringList& lista, const QString& sciezka);

// The caption of the recent-file item at the position (from 0): "&" + the
// number from 1 + ". " + the file name without its folder, so the digit is
// the item's accelerator. An "&" of the name itself is doubled so that it
// shows as written.
QString PodpisOstatniegoPliku(int pozycja, const QString& sciezka);

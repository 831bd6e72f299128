#pragma once
// Qt's own texts in Polish whatever the user's locale: the buttons of the
// question boxes, the file, print and page-setup dialogs, the edit fields'
// context menu. They come from Qt's Polish translations of the system's
// package of Qt 6 translations.

class QCoreApplication;

// Installs the translations on the application, which owns them; before any
// window, so every window speaks Polish. False when none could be loaded:
// Qt's texts then stay English.
bool ZaladujTlumaczeniaQt(QCoreApplication& aplikacja);

#pragma once
// The program's help: HTML pages in a help folder beside the program
// ("pomoc/" in the program's own folder), opened in the system's browser.
// A topic is a page's path inside the folder, written as the help file's
// topics are ("::/Statystyka/profile_osiagniec.htm"); the folder's
// "index.html" is the start page.

#include <QString>
#include <functional>

class QUrl;

// Opens the topic's page; the start page for an empty topic or one whose
// page is missing. Says so plainly when no help is installed, and names
// the page when no browser opened it, so it can be opened by hand.
void PokazPomoc(const QString& temat = QString());

// The page a topic opens in the folder (ending with "/"): the topic's page
// when it is there, else the start page when that is; empty when neither
// is, and for a topic that points outside the folder or for no folder.
QString StronaPomocy(const QString& katalog, const QString& temat);

// Opens a web page of "Pomoc w Internecie" the same way; only http and
// https addresses are opened. False when the page was not opened; a page
// that no browser would take is also said to the user.
bool OtworzStroneInternetowa(const QString& adres);

// Where help is looked for (the program's "pomoc/" when empty) and what
// opens a page (the system's browser when empty); for tests and for the
// main window's own choice of folder.
void UstawKatalogPomocy(const QString& katalog);
void UstawOtwieraniePomocy(std::function<bool(const QUrl&)> otworz);

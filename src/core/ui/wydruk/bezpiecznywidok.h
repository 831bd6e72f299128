#pragma once
// A web view for pages built from documents that other people made: no
// scripts, nothing fetched from outside the machine, and no way from the
// page the program loaded to another one. It keeps its own
// off-the-record profile, so nothing of it is stored and no other view's
// settings change.

#include <QWebEngineView>

class QWebEnginePage;

class BezpiecznyWidok final : public QWebEngineView {
public:
    explicit BezpiecznyWidok(QWidget* parent = nullptr);
};

// True for the addresses such a page may load: local files, data and the
// program's resources.
bool AdresDozwolony(const QUrl& adres);

// The page's requests limited to AdresDozwolony, and what a page of someone
// else's document never needs turned off: new windows, remote access,
// plugins, drops, the PDF viewer, the clipboard, local storage and the
// engine's error pages. Scripts are the caller's decision.
void ZabezpieczStrone(QWebEnginePage* strona);

#pragma once
// A web view for pages built from documents that other people made: no
// scripts, nothing fetched from outside the machine, and no way from the
// page the program loaded to another one. It keeps its own
// off-the-record profile, so nothing of it is stored and no other view's
// settings change.

#include <QWebEngineView>

class BezpiecznyWidok final : public QWebEngineView {
public:
    explicit BezpiecznyWidok(QWidget* parent = nullptr);
};

// True for the addresses such a page may load: local files, data and the
// program's resources.
bool AdresDozwolony(const QUrl& adres);

// Probe of the layering: a plain library does not link Qt Widgets. The header
// is named by its full path, which the include folders of Qt Core reach, so
// only the link can fail.
#include <QtWidgets/QApplication>

int main() { QApplication::beep(); }

// Probe of the layering: a plain library sees no widget headers.
#include <QWidget>

int sonda() { return sizeof(QWidget); }

// Probe of the layering: libxml2 is private to the core.
#include <libxml/parser.h>

int sonda() { return XML_PARSE_NONET; }

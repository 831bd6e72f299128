#pragma once
// The HTML page of a text printout and of the HTML export: the head with the
// program's two title lines and the print font's style rules, the text as the
// body. The bytes are windows-1250, as the page declares, and end in CR LF;
// a character the code page lacks is written as a numeric reference.

#include <QByteArray>
#include <QString>

// Line breaks become "<BR/>" (CR LF, then a lone CR, then a lone LF) and each
// run of five blanks starts a justified, indented paragraph. Markup already
// in the text is kept: it is the caller's own.
QString TekstDoHtml(const QString& tekst);

struct NaglowekStrony {
    QString tytul1; // the program's first title line
    QString tytul2; // the second one
    QString czcionka; // the print font's family name
    int rozmiar = 0; // its size in points
    bool regulaLi = true; // printouts style list items too; the export does not
};

// The whole page for the text, as bytes ready for the file.
QByteArray StronaTekstu(const NaglowekStrony& naglowek, const QString& tekst);

// A complete page of a caller, as the bytes of its file.
QByteArray BajtyStrony(const QString& html);

// The content of the page's first <title> element, as it stands in the
// source (so markup in it stays markup); empty when it has none.
QString TytulStrony(const QString& html);

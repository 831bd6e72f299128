#pragma once
// A PDF file made anew from the pages of another, as a printout that goes
// to a PDF file needs it: the pages chosen, in the order chosen and as often
// as chosen, each with the page of the same number of a second file (the
// footer) drawn over it. The pages keep their own text, fonts and pictures
// as their writer made them, so the file stays small and its text stays
// text. Both files are read as the web engine and Qt write them: objects
// listed in a cross-reference table, no encryption.

#include <QByteArray>
#include <QList>
#include <QString>

// strony: page numbers of `tresc`, from 1; nakladka: empty, or a file with
// a page for every page of `tresc`; tytul: the document's title. Empty when
// a file cannot be read so or a page number lies outside it.
QByteArray ZlozPdf(
    const QByteArray& tresc, const QList<int>& strony, const QByteArray& nakladka, const QString& tytul);

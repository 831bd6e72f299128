#pragma once
// Texts every part of the program shares: line breaks between plain text
// and HTML, paragraph tags, the "T:" prefix, "/"-separated lists, a combo
// box's typed text and the sort of two parallel lists.

#include <QString>
#include <QStringList>

// A text of the user's (a group's or a pupil's name) as one file name in a
// folder: trimmed, path separators and control characters as "_", and
// leading dots as "_" too, so the file is never hidden. Empty for a blank
// text.
QString NazwaPlikuZTekstu(const QString& tekst);

// The path, made absolute and clean, lies inside the folder (and is not the
// folder itself). Every path a name from a file becomes part of passes it
// before it is written or read.
bool SciezkaWKatalogu(const QString& sciezka, const QString& katalog);

// The two paths name one file: the same once made absolute and clean, or,
// for files that exist, once their links are followed. An empty path names
// no file.
bool TenSamPlik(const QString& a, const QString& b);

// "&", "<" and ">" as HTML character references, so a document's text
// never acts as markup in a page.
QString ZnakiHtml(const QString& tekst);

// The characters that HTML character references stand for, where a text
// leaves a page for plain text: "&amp;", "&lt;", "&gt;", "&quot;",
// "&apos;", "&nbsp;" (a non-breaking space) and decimal or hexadecimal
// references. Any other "&" stays as it stands.
QString ZnakiZHtml(const QString& tekst);

// CR LF becomes "<BR/>", then a lone CR or LF "<br/>".
QString ZamienNaBr(const QString& tekst);

// "&nbsp;" becomes a blank, then "<br/>", "<br>", "<BR>" and "<BR/>" CR LF.
QString ZamienBrNaCrLf(const QString& tekst);

// A CR before every LF, also one that already has a CR before it.
QString ZamienLfNaCrLf(const QString& tekst);

// The text without its "<p>", "</p>", "<P>" and "</P>" tags; tags with
// attributes or blanks inside stay.
QString UsunAkapity(const QString& tekst);

// Without its first two characters (the "T:" of an expectation or comment).
QString UsunPrefiks(const QString& tekst);

// The pieces between the "/" signs, the last one also when it is empty.
QStringList PodzielWgUkosnika(const QString& tekst);

// The logic of matching a combo box's text: the first item equal to the
// text when both are upper-cased gives its own spelling to the text, and 1;
// 0 when none matches.
int DopasujTekstCombo(QString& tekst, const QStringList& pozycje);

// Sorts both lists ascending by the keys (the locale's case-sensitive
// comparison), moving the values with their keys. The lists have the same
// length; equal keys may change their relative order.
void SortujDwieListy(QStringList& klucze, QStringList& wartosci);

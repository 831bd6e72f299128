#pragma once
// The rules of the internet schema library: one FTP folder where every
// published schema X is the file X and its description X + ".opis". The
// description is an OPIS document in the plain file container, its four
// children read and written by position: AUTORZY, DATAU, DATAM, KOMENTARZ.

#include "core/pliki/polaczenieftp.h"
#include "core/xml/xml.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

inline const QString RozszerzenieOpisu = QStringLiteral(".opis");

// The schema names of the folder's listing (lines ended by LF; a CR before
// the LF is taken away): the lines ending in ".opis" (letter case counts),
// without it, read in the connection's encoding. Names are the server's, so a
// line that is no BezpiecznaNazwaPliku, before or after the cut, is dropped.
QStringList PlikiBiblioteki(const QByteArray& lista, KodowanieNazw kodowanie);

// The name, or the name followed by ".opis", is one of the listed ones,
// letter case ignored.
bool NazwaZajeta(const QStringList& pliki, const QString& nazwa);

// The name filter of publishing: every character outside the blank, "()-._",
// the digits, the letters A-Z and a-z and the Polish letters goes, and so
// does every dot but one of a run, since the server is never asked for a
// name with "..".
struct SprawdzonaNazwa {
    QString nazwa; // what is left
    bool poprawna = false; // nothing went and the name is not empty
};
SprawdzonaNazwa SprawdzNazwePliku(const QString& nazwa);

// The schema file's extension, letter case ignored.
bool MaRozszerzenieSchematu(const QString& nazwa);

struct OpisBiblioteki {
    QString autorzy;
    QString dataU; // as INFO stores it
    QString dataM;
    QString komentarz;
};

XmlDokument DokumentOpisu(const OpisBiblioteki& opis);
// None when the document is no OPIS with its four children.
std::optional<OpisBiblioteki> CzytajOpis(const XmlDokument& dokument);

// Anyone may publish to the library, so what a description brings is held
// small: a description file longer than this on the wire fails its download
// (real ones take a few hundred bytes), and of each of its texts, which may
// still inflate to megabytes, the dialog shows the first characters and
// "..." after them.
inline constexpr qint64 NajwiekszyPlikOpisu = 64 * 1024;
inline constexpr qsizetype NajwiecejZnakowOpisu = 4000;
OpisBiblioteki OpisDoPokazania(const OpisBiblioteki& opis);

// What INFO of the schema says: the description of a publication to come.
OpisBiblioteki OpisDoPublikacji(const XmlDokument& schemat);
// Before the upload: the authors and the description go into INFO of the
// schema, which is published with them; gives the description document.
XmlDokument PrzygotujPublikacje(XmlDokument& schemat, const OpisBiblioteki& opis);

// The declaration of authorship and consent the user prints and signs. The
// user's texts are escaped for HTML; the lines of the maker's postal
// address follow one another.
QString TekstOswiadczenia(
    const QString& nazwa, const QString& opis, const QString& autorzy, const QStringList& adresPocztowy);

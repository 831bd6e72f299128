#pragma once
// The one report of the current assessment that the group window has open,
// and the documents the report records keep. A text report opens into
// TStanGrupy::DokumentRaportu (its RAPORTY root in KorzenRaportu), a
// certificate or sheet into DokumentSwiadectwa; the ids of the record it
// came from are kept, and storing writes into that record only.
//
// DokumentSwiadectwa is also the group's document of the certificate or
// sheet made or opened last: it stays when a text report is opened or the
// report is closed, for the personal-data export that reads its values, so
// holding one does not say that a certificate is open (OtwartyDokument).
//
// A record whose text does not unpack, or does not parse into the document
// of its kind (RAPORTY for a text report, XML for a certificate or sheet),
// is unusable, and so is a certificate or sheet that breaks the grammar of
// a filled document: it opens without a document and is never written back, so
// what it holds survives for whoever can mend it.

#include "core/xml/xml.h"

class TStanGrupy;

// The record's document when its text unpacks and parses into the root its
// type calls for; false, and the document empty, otherwise.
bool CzytajDokumentRekordu(const XmlWezel& rap, XmlDokument& dokument);
// The record's text becomes the packed XML of the root (no declaration).
void ZapiszDokumentRekordu(XmlWezel rap, const XmlWezel& korzen);

// A new text report document: RAPORTY alone.
XmlDokument NowyDokumentRaportow();
// Appends an RA for the pupil, with an empty text.
XmlWezel DodajTekstOsoby(XmlDokument& dokument, const QString& idOsoby);

// Opens report `raport` of assessment `ocena` of OCENY: IndeksRaportu
// becomes `raport` and the record's document is the open one. Positions
// that name no record open nothing (IndeksRaportu -1). An unusable record
// is open with no document (RaportNieczytelny).
void WczytajRaport(TStanGrupy& stan, int ocena, int raport);
// Stores the open report into its record, when the positions name the
// record it was read from, it has its document and that document changed
// since it was read or last stored. IndeksRaportu and the modified flag
// stay as they are.
void ZapiszBiezacyRaport(TStanGrupy& stan, int ocena, int raport);
// Nothing open any more (IndeksRaportu -1, no text report's document);
// nothing stored. The last certificate or sheet stays as it is.
void ZamknijRaport(TStanGrupy& stan);

// The record of the open report while it is open: IndeksRaportu names it
// in the current assessment. Null once the window left it (IndeksRaportu
// -1) or chose another assessment, whatever documents are still held.
XmlWezel RekordOtwartegoRaportu(const TStanGrupy& stan);
// True when a report is open and its record could not be read.
bool RaportNieczytelny(const TStanGrupy& stan);
// True when the open report is a text report with its document.
bool OtwartyRaportTekstowy(const TStanGrupy& stan);
// True when the open report is a certificate or sheet with its document.
bool OtwartyDokument(const TStanGrupy& stan);
// The RA of the pupil at that position of OSOBY in the open text report;
// null when there is none.
XmlWezel TekstOsobyRaportu(const TStanGrupy& stan, int osoba);

#pragma once
// A certificate or sheet of the group written into a pupil-description
// file: for every UCZEN paired with a pupil of the group, the school, the
// class placement, the head of the sheet of grades, the descriptive grades
// of the document's fields bound to classes, the religion or ethics grade
// and the special achievements. The wizard asks its steps through the
// interface below, so nothing here opens a dialog, and writes the file once,
// after the last step agreed.

#include "core/xml/xml.h"
#include "exchange/daneszkoly.h"
#include "exchange/dopasowanieosob.h"
#include "exchange/osobysou.h"
#include "exchange/polaklas.h"
#include "exchange/sou.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The plain text of the pupil's value in the first field of exactly that
// type: paragraph tags dropped, "&nbsp;" a blank, line breaks CR LF,
// trimmed of blanks and control characters. Empty when the document has no
// such field.
QString TekstPolaOsoby(const XmlDokument& dokument, int osoba, int typ);

// The digit a grade word of the religion field stands for; "0" for any
// other text.
QString CyfraOceny(const QString& ocena);

// A pupil of the file as the pairing shows it, with its position among the
// file's UCZEN elements.
struct UczenPlikuSOU {
    OsobaDopasowania osoba;
    int pozycja = -1;
};

// The dialogs of the wizard, in the order it asks them. Nothing answers a
// cancel.
class KrokiRaportuSOU {
public:
    virtual ~KrokiRaportuSOU() = default;
    // The group position for every row (-1 unpaired). The rows are sorted
    // by surname and given names; pary holds the pairs known already (in a
    // new export each row keeps the pupil it was built from), -1 elsewhere.
    virtual std::optional<QList<int>> DopasujOsoby(
        const QList<UczenPlikuSOU>& wiersze, const QList<int>& pary, bool nowyEksport)
        = 0;
    // Fills the classes' grade entries from the fields, may add classes and
    // may empty the list; false when cancelled.
    virtual bool PrzyporzadkujZajecia(
        bool nowyEksport, const QList<PoleOpisowe>& pola, QList<ZajeciaSOU>& zajecia)
        = 0;
    // The school typed for a new file.
    virtual std::optional<DaneSzkoly> EdytujDaneSzkoly(const DaneSzkoly& wartosci) = 0;
    // A school of the file or a typed one, for a completed file.
    virtual std::optional<WyborSzkoly> WybierzSzkole(const TXMLDANE& plik, const WyborSzkoly& szkola) = 0;
};

// The group side of a run: its certificate or sheet, its OSOBY and the day
// written into the achievements.
struct RaportDoSOU {
    const XmlDokument& dokument;
    XmlWezel osoby;
    QDate dzis;
};

// The working lists of one run, made from the file.
struct ListyRaportuSOU {
    QList<UczenPlikuSOU> uczniowie; // sorted for the pairing
    QList<ZajeciaSOU> zajecia; // descriptive classes of the file's sheets
    DaneSzkoly poczatkowe; // the class values of the first UCZEN with SZKOLA
};
ListyRaportuSOU ListyRaportu(const TXMLDANE& plik);

// The values one paired pupil is written with.
struct ZapisUczniaSOU {
    TXMLUCZEN uczen;
    XmlWezel osoba; // its OSO
    int indeks = 0; // its entry in every class's grades
    TXMLUCZEN wzor; // the UCZEN whose school is copied; null for the typed one
};
void ZapiszUczniaSOU(const ZapisUczniaSOU& zapis, const RaportDoSOU& raport, const QList<ZajeciaSOU>& zajecia,
    const DaneSzkoly& wartosci);

enum class WynikRaportuSOU { Przerwany, Zapisany, BladZapisu };

// The wizard and the write. pochodzenie holds, for a new file, the group
// position every UCZEN was built from (document order), and is empty for a
// completed one. Only a run that reached the end writes; a write that fails
// leaves the previous file whole and says "Błąd zapisu pliku!"; one that
// is written ends with "Operacja zakończona.". The school's dialog starts
// from the class values of the file's first pupil with a school and, where
// it has none, from what the certificate types once for the class (the
// school's name and number, the school year's first year).
WynikRaportuSOU WypelnijPlikSOU(DokumentSOU& plik, const QList<int>& pochodzenie, const QString& sciezka,
    const RaportDoSOU& raport, KrokiRaportuSOU& kroki);

// "Eksportuj do pliku SOU": a new file of the group's pupils in the order
// of the export, completed at once. Nothing is written when the personal
// data can't be built or the wizard stops.
WynikRaportuSOU EksportujRaportDoSOU(
    const EksportSOU& eksport, const QString& sciezka, const RaportDoSOU& raport, KrokiRaportuSOU& kroki);

// "Uzupełnij plik SOU": the file validated (its message shown when it
// fails), then completed in place.
WynikRaportuSOU UzupelnijPlikSOU(const QString& sciezka, const RaportDoSOU& raport, KrokiRaportuSOU& kroki);

// Only a certificate completes a file; a sheet is refused with the error
// box. True when the report of that type may go on.
bool RaportUzupelniaSOU(const QString& typ);

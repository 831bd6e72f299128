/*
 * Shows one page of the document for one person in a web view and carries typed text back into the
 * XML. A build writes the page's HTML to a temporary file, loads it together with a script and
 * waits until the load has ended. The script collects the fields left by the user and calls back
 * through MostStrony; PobierzPolaDokumentu then asks for the texts and stores them by field
 * position. A fresh mark for each build ties script, page and answers together. Code here waits in
 * nested event loops, so the state is checked again after a wait or a delayed call.
 */
#include "documents/ui/strona/stronadokumentu.h"

#include "core/pliki/zapis.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/przegladarka/mostkowanywidok.h"
#include "core/ui/slowniki/tlistaslowform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "documents/strona/elementstrony.h"
#include "documents/strona/obrazstrony.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"
#include "documents/ui/strona/tedycjapolaform.h"
#include "group/stangrupy.h"

#include <QButtonGroup>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonValue>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>
#include <utility>

namespace {

// In milliseconds: a page that has not finished loading after 30 seconds is given up by
// CzekajNaZaladowanie.
constexpr int LimitZaladowania = 30000;
constexpr qint64 PrzerwaPoEdytorzeMs = 432; // a menu right after the editor closed is its own echo

// The program's script of the page. It runs in the view's isolated world:
// the content's own scripts are refused by the page's policy, and a
// template's element cannot pass for a field, since only the fields carry
// the page's mark.
const char* const skryptStrony = R"JS(
var program = null;
var cialo = document.body;
var pola = {};
// Every field left since the last reading, so none is passed over when the
// focus moves on faster than the program reads.
var opuszczone = [];
document.querySelectorAll('[data-pole]').forEach(function (e) {
    if (e.getAttribute('data-pole') === ZNACZNIK && !pola[e.id]) pola[e.id] = e;
});
function Polaczono(obiekty) { program = obiekty.strona; }
function Zaokraglij(x) {
    var r = Math.round(x);
    if (Math.abs(x % 1) === 0.5 && r % 2 !== 0) r -= 1;
    return r;
}
function Przepelnione(e) {
    return Zaokraglij(parseFloat(e.style.height) * 96 / 25.4 + 1 - e.scrollHeight) < 0;
}
function KlasaEdycji(e) { return Przepelnione(e) ? 'overfilled' : 'field'; }
function KlasaPoWyjsciu(e) {
    if (e.innerText.trim() === '') return 'fieldEmpty';
    if (Przepelnione(e)) return 'overfilled';
    return e.getAttribute('common') === '1' ? 'fieldcommon' : 'field';
}
function Wejscie(ev) {
    var e = ev.currentTarget;
    e.className = KlasaEdycji(e);
    cialo.setAttribute('edited', e.id);
    if (program) program.Klik(ZNACZNIK);
}
function Wyjscie(ev) {
    var e = ev.currentTarget;
    if (opuszczone.indexOf(e.id) < 0) opuszczone.push(e.id);
    cialo.setAttribute('changed', e.id);
    cialo.setAttribute('edited', '');
    e.className = KlasaPoWyjsciu(e);
}
function Nastepne(e) {
    var lista = Object.keys(pola).map(function (id) { return pola[id]; });
    var i = lista.indexOf(e);
    if (i >= 0 && i + 1 < lista.length) lista[i + 1].focus();
    else e.blur();
}
Object.keys(pola).forEach(function (id) {
    var e = pola[id];
    e.className = KlasaPoWyjsciu(e);
    e.addEventListener('focus', Wejscie);
    e.addEventListener('blur', Wyjscie);
    e.addEventListener('keyup', function () { e.className = KlasaEdycji(e); });
});
document.addEventListener('keydown', function (ev) {
    var e = pola[cialo.getAttribute('edited')];
    if (e && ev.key === 'Enter' && !ev.shiftKey) {
        ev.preventDefault();
        Nastepne(e);
    } else if (!ev.altKey && ((ev.ctrlKey && (ev.keyCode === 80 || ev.keyCode === 78)) || ev.keyCode === 116)) {
        ev.preventDefault();
    }
}, true);
['dragstart', 'drop'].forEach(function (n) {
    document.addEventListener(n, function (ev) { ev.preventDefault(); }, true);
});
// A click anywhere in the page reads back the field left last, as the
// entry into a field does.
document.addEventListener('click', function () {
    if (program) program.Klik(ZNACZNIK);
});
document.addEventListener('contextmenu', function (ev) {
    ev.preventDefault();
    if (program && pola[cialo.getAttribute('edited')]) program.Menu(ZNACZNIK);
}, true);
function Odczytaj(edytowane) {
    var wynik = { znacznik: ZNACZNIK, pola: [] };
    var ids = opuszczone;
    opuszczone = [];
    cialo.setAttribute('changed', '');
    if (edytowane) {
        var edytowany = cialo.getAttribute('edited');
        cialo.setAttribute('edited', '');
        if (edytowany && ids.indexOf(edytowany) < 0) ids.push(edytowany);
    }
    ids.forEach(function (id) {
        var e = pola[id];
        if (e) wynik.pola.push({ id: e.id, tekst: e.innerText });
    });
    return wynik;
}
function Edytowane() {
    var e = pola[cialo.getAttribute('edited')];
    return e ? { id: e.id, tekst: e.innerText } : null;
}
// The caret as a count of the characters before it in the field, and back.
function Kursor(e) {
    var z = window.getSelection();
    if (document.activeElement !== e || !z.rangeCount || !e.contains(z.focusNode)) return -1;
    var r = document.createRange();
    r.selectNodeContents(e);
    r.setEnd(z.focusNode, z.focusOffset);
    return r.toString().length;
}
function UstawKursor(e, n) {
    var w = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
    var r = document.createRange();
    r.selectNodeContents(e);
    r.collapse(false);
    for (var t = w.nextNode(); t; t = w.nextNode()) {
        if (n <= t.length) { r.setStart(t, n); r.collapse(true); break; }
        n -= t.length;
    }
    var z = window.getSelection();
    z.removeAllRanges();
    z.addRange(r);
}
// The HTML as the element would give it back, from an inert document that
// loads nothing.
var bierny = document.implementation.createHTMLDocument('');
function Znormalizowany(html) {
    var d = bierny.createElement('div');
    d.innerHTML = html;
    return d.innerHTML;
}
function UstawPole(id, html, klasa) {
    var e = pola[id];
    if (!e) return;
    if (html !== null && e.innerHTML !== Znormalizowany(html)) {
        var n = Kursor(e);
        e.innerHTML = html;
        if (n >= 0) UstawKursor(e, n);
    }
    if (klasa !== null) e.className = klasa;
}
function Wysokosc(id) { return pola[id] ? pola[id].scrollHeight : 0; }
function Html(id) { return pola[id] ? pola[id].innerHTML : ''; }
)JS";

// Makes a script literal of a text by writing it as a JSON list of one element and cutting off the
// two brackets. For example a"b becomes ["a\"b"] and then "a\"b", quotes included. Text put into a
// script call has to pass through here, or a quote or line break in it would end the literal
// early.
QString Js(const QString& tekst)
{
    return QString::fromUtf8(
        QJsonDocument::fromVariant(QVariantList { tekst }).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// Empty when the temporary folder cannot be provided; ZapiszStrone counts an empty path as a
// failed write.
QString PlikStrony()
{
    return ZapewnijKatalogTymczasowy() ? Program().KatalogTymczasowy + QStringLiteral("strona.html")
                                       : QString();
}

bool ZapiszStrone(const QString& sciezka, const QString& html)
{
    return !sciezka.isEmpty() && ZapiszAtomowo(sciezka, html.toUtf8());
}

} // namespace

// What the page's script may call: nothing else of the page widget is
// handed to the channel.
class MostStrony final : public QObject {
    Q_OBJECT
public:
    // The page is the parent, so the bridge is deleted with it and the reference needs no check.
    explicit MostStrony(StronaDokumentu& strona)
        : QObject(&strona)
        , strona(strona)
    {
    }
    Q_INVOKABLE void Klik(const QString& znacznik) { strona.Klik(znacznik); }
    Q_INVOKABLE void Menu(const QString& znacznik) { strona.Menu(znacznik); }

private:
    StronaDokumentu& strona;
};

// The field under edit, reached through the page's script.
class StronaDokumentu::Element final : public ElementStrony {
public:
    Element(StronaDokumentu& strona, const QString& id)
        : strona(strona)
        , id(id)
    {
    }
    // UstawPole leaves alone whatever comes as null, so the text and the class can each be set
    // without touching the other.
    void UstawHtml(const QString& html) override { Ustaw(Js(html), QStringLiteral("null")); }
    QString Html() override { return Zaczekaj(QStringLiteral("Html(%1)")).toString(); }
    int Wysokosc() override { return Zaczekaj(QStringLiteral("Wysokosc(%1)")).toInt(); }
    void UstawKlase(const QString& klasa) override { Ustaw(QStringLiteral("null"), Js(klasa)); }

private:
    void Ustaw(const QString& html, const QString& klasa)
    {
        // All three texts go in with one arg call. With chained calls a "%2" typed by the user
        // into the field would itself be taken for a placeholder.
        strona.SwiadWB->Wykonaj(QStringLiteral("UstawPole(%1, %2, %3)").arg(Js(id), html, klasa));
    }
    // Takes a call with one "%1" for the field's id and returns only when the page has answered;
    // Ustaw above sends its call without taking a result.
    QVariant Zaczekaj(const QString& wywolanie)
    {
        return strona.SwiadWB->WykonajIZaczekaj(wywolanie.arg(Js(id)));
    }

    StronaDokumentu& strona;
    QString id;
};

StronaDokumentu::StronaDokumentu(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic)
    : QWidget(rodzic)
    , stan(stan)
    , dialogi(dialogi)
{
    SwiadWB = new MostkowanyWidok;
    SwiadWB->setObjectName(QStringLiteral("SwiadWB"));
    // The script's Polaczono looks the bridge up as obiekty.strona, so the name here and the one
    // there must agree.
    SwiadWB->Zarejestruj(QStringLiteral("strona"), new MostStrony(*this));
    // Remembers that a load has ended, so that CzekajNaZaladowanie need not wait for a signal that
    // has already come.
    connect(SwiadWB, &QWebEngineView::loadFinished, this, [this] { zaladowana = true; });
    przyciski = new QButtonGroup(this);
    auto* pasek = new QHBoxLayout;
    // The button's id in the group is the page's index from 0, while its caption and object name
    // count from 1: Str[0] is "Str1". WybranaStrona relies on the id being the index.
    for (int i = 0; i < int(Str.size()); ++i) {
        Str[i] = new QToolButton;
        Str[i]->setObjectName(QStringLiteral("Str%1").arg(i + 1));
        Str[i]->setCheckable(true);
        Str[i]->setText(QString::number(i + 1));
        przyciski->addButton(Str[i], i);
        pasek->addWidget(Str[i]);
        connect(Str[i], &QToolButton::clicked, this, &StronaDokumentu::Str1Click);
    }
    Str[0]->setChecked(true);
    pasek->addStretch(1);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(pasek);
    uklad->addWidget(SwiadWB, 1);
}

// The group gives -1 when no button is down, which is taken as the first page.
int StronaDokumentu::WybranaStrona() const { return std::max(0, przyciski->checkedId()); }

// Fits the buttons to the document now open: a button without a page is hidden, and a choice the
// document does not have falls back to the first page. With two pages, for example, a choice left
// at index 2 becomes 0.
void StronaDokumentu::UstawPrzyciski()
{
    const XmlWezel strony = Wezly(stan.DokumentSwiadectwa).Strony;
    for (int i = 0; i < int(Str.size()); ++i) {
        const XmlWezel strona = strony.Dziecko(i);
        Str[i]->setText(PodpisStrony(strona, i));
        Str[i]->setVisible(!strona.isNull());
    }
    if (!strony.Dziecko(WybranaStrona()))
        Str[0]->setChecked(true);
}

XmlWezel StronaDokumentu::PoleStrony(int pole) const
{
    // The page comes from miejsce, not from the buttons. When Str1Click reads the fields back, the
    // new button is already down while the texts still belong to the page shown before.
    return PolaDanych(Wezly(stan.DokumentSwiadectwa).Strony.Dziecko(miejsce.strona)).Dziecko(pole);
}

void StronaDokumentu::WybierzPierwszaStrone() { Str[0]->setChecked(true); }

void StronaDokumentu::Str1Click()
{
    // The read-back comes before the build, because the build replaces the page and the typed text
    // with it.
    PobierzPolaDokumentu(true);
    BudujObrazStrony();
}

QPoint StronaDokumentu::Przewiniecie()
{
    const QPointF p = SwiadWB->page()->scrollPosition();
    return QPoint(ZaokraglijDoParzystej(p.x()), ZaokraglijDoParzystej(p.y()));
}

// Replaces the page shown by that of the chosen button and person. The order matters: keep the old
// scroll position, settle the page number, set miejsce and the script, load, and only then make
// the mark valid. If the load fails, no page counts as shown and read-backs do nothing.
void StronaDokumentu::BudujObrazStrony()
{
    // Pokaz runs an event loop, from which another build could be asked for; it would overwrite
    // the file and the state of this one. The guard below lowers the flag on every way out.
    if (budowanie)
        return;
    budowanie = true;
    const auto koniec = qScopeGuard([this] { budowanie = false; });
    // Done before stan.StronaDokumentu changes, as the position belongs to the page being left.
    // That number counts from 1 with 0 for no page, so page 2 keeps its position in
    // przewiniecia[1].
    if (stan.StronaDokumentu > 0 && !znacznik.isEmpty())
        przewiniecia[stan.StronaDokumentu - 1] = Przewiniecie();
    // Has to come before WybranaStrona is read, since it may move the choice back to the first
    // page.
    UstawPrzyciski();
    const int p = WybranaStrona();
    PokazCzekajTekst(QStringLiteral("Budowanie obrazu strony ..."));
    const XmlWezel osoba
        = stan.IndeksOsoby < 0 ? XmlWezel() : Wezly(stan.DokumentSwiadectwa).Osoby.Dziecko(stan.IndeksOsoby);
    if (!osoba) {
        Wyczysc();
        return;
    }
    stan.StronaDokumentu = p + 1;
    // From here on the field positions mean this page, this person and this person's layout;
    // PoleStrony and ZapiszPole both go by it.
    miejsce = { p, stan.IndeksOsoby, UkladOsoby(osoba) };
    const QString nowy = QUuid::createUuid().toString(QUuid::Id128);
    ParametryObrazu parametry { p, stan.IndeksOsoby, Program().KatalogWspolny + QStringLiteral("Galeria/"),
        Program().KatalogUzytkownika + QStringLiteral("Galeria/"), nowy };
    // Set before the load, so the new page starts with it. The same mark is in the page's
    // parameters, and the script takes as a field only an element whose data-pole equals it.
    SwiadWB->UstawSkrypt(
        QStringLiteral("var ZNACZNIK = %1;\n").arg(Js(nowy)) + QString::fromUtf8(skryptStrony));
    // While the page loads stan.StronaDokumentu is already positive, so the empty mark alone keeps
    // clicks and read-backs out. It becomes valid again only after Pokaz has succeeded.
    znacznik.clear();
    if (!Pokaz(HtmlObrazuStrony(stan.DokumentSwiadectwa, parametry))) {
        stan.StronaDokumentu = 0;
        return;
    }
    znacznik = nowy;
    // Positions are kept by page and not by person, so the next person's page opens at the same
    // place. A page not yet left starts at 0, 0.
    const QPoint x = przewiniecia[p];
    SwiadWB->Wykonaj(QStringLiteral("window.scrollTo(%1, %2)").arg(x.x()).arg(x.y()));
}

void StronaDokumentu::Wyczysc()
{
    // The mark and the page number go first, so that nothing is read back while the blank page
    // loads. The empty script then replaces the one with the old mark.
    znacznik.clear();
    stan.StronaDokumentu = 0;
    SwiadWB->UstawSkrypt(QString());
    Pokaz(HtmlPustejStrony());
}

// Writes the HTML to the temporary file, loads it and waits. Returns false when the write fails,
// in which case the view keeps its old content, or when the load does not end in time.
bool StronaDokumentu::Pokaz(const QString& html)
{
    const QString sciezka = PlikStrony();
    if (!ZapiszStrone(sciezka, html)) {
        PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
        return false;
    }
    // Lowered before the load starts; otherwise the end of the previous load would count as the
    // end of this one.
    zaladowana = false;
    SwiadWB->Wczytaj(QUrl::fromLocalFile(sciezka));
    const bool gotowa = CzekajNaZaladowanie();
    // The file serves only this load and is removed even when the wait has run out.
    QFile::remove(sciezka);
    return gotowa;
}

// Waits in a local event loop that ends with the load or with the time limit, whichever comes
// first. Since both only quit the loop, zaladowana tells which it was. The timer is bound to the
// loop and dies with it.
bool StronaDokumentu::CzekajNaZaladowanie()
{
    QEventLoop petla;
    const auto polaczenie = connect(SwiadWB, &QWebEngineView::loadFinished, &petla, &QEventLoop::quit);
    QTimer::singleShot(LimitZaladowania, &petla, &QEventLoop::quit);
    // The loop is skipped when the load has already ended, as no further signal would come to quit
    // it before the limit. User input is held back, so no button can be clicked in the middle of a
    // build.
    if (!zaladowana)
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(polaczenie);
    return zaladowana;
}

bool StronaDokumentu::BiezacaStrona(const QString& z) const
{
    // The test for an empty mark is needed: an answer without a mark gives an empty text, which
    // would equal the empty mark of a page that is not ready.
    return stan.StronaDokumentu > 0 && !znacznik.isEmpty() && z == znacznik;
}

void StronaDokumentu::Klik(const QString& z)
{
    if (!BiezacaStrona(z))
        return;
    // Out of the channel's own delivery, which a wait for the page must not nest in.
    QTimer::singleShot(0, this, [this, z] {
        // Checked again because the page may have been replaced between the event and this delayed
        // call.
        if (BiezacaStrona(z))
            PobierzPolaDokumentu(false);
    });
}

void StronaDokumentu::Menu(const QString& z)
{
    // The editor is modal and waits for the page too, so it is opened from the event loop and not
    // from within the script's call.
    if (BiezacaStrona(z))
        QTimer::singleShot(0, this, [this, z] {
            if (BiezacaStrona(z))
                EdytujPoleDokumentu();
        });
}

// Asks the page for the fields left since the last reading and stores them. With edytowane the
// field still being typed in is taken as well and no longer counts as edited; a plain click leaves
// it alone, so typing goes on.
void StronaDokumentu::PobierzPolaDokumentu(bool edytowane)
{
    if (stan.StronaDokumentu <= 0 || znacznik.isEmpty())
        return;
    // Asked again while the page's answer is awaited: the page may have
    // changed since it answered, so it is read once more afterwards.
    if (odczyt) {
        // Requests made during the wait merge into one, and one that wants the edited field wins:
        // false, then true, then false gives a single further reading with true. The caller
        // returns at once and the running call does that reading.
        kolejnyOdczyt = kolejnyOdczyt.value_or(false) || edytowane;
        return;
    }
    odczyt = true;
    const auto koniec = qScopeGuard([this] {
        odczyt = false;
        kolejnyOdczyt.reset();
    });
    // The exchange takes the request and empties it in one step, so one made during the next
    // reading is seen as new. The page is tested before every turn, because it may have been
    // cleared during the wait.
    for (std::optional<bool> nastepny = edytowane;
         nastepny && stan.StronaDokumentu > 0 && !znacznik.isEmpty();
         nastepny = std::exchange(kolejnyOdczyt, std::nullopt))
        ZastosujOdczyt(SwiadWB->WykonajIZaczekaj(
            QStringLiteral("Odczytaj(%1)")
                .arg(*nastepny ? QStringLiteral("true") : QStringLiteral("false"))));
}

void StronaDokumentu::ZastosujOdczyt(const QVariant& odpowiedz)
{
    const QVariantMap mapa = odpowiedz.toMap();
    // The page may have changed during the wait. An answer from an older page is dropped whole,
    // since its positions would now point at fields of another page or person.
    if (!BiezacaStrona(mapa.value(QStringLiteral("znacznik")).toString()))
        return;
    const QStringList slowa = dialogi.Dialog<TListaSlowFORM>().Slowa();
    for (const QVariant& v : mapa.value(QStringLiteral("pola")).toList()) {
        const QVariantMap pole = v.toMap();
        const int k = PolePoId(pole.value(QStringLiteral("id")).toString());
        const XmlWezel layf = UkladElementu(PoleStrony(k), miejsce.uklad);
        // An id that is not a field's, or a field without a place in this person's layout, is
        // passed over and the rest are still stored.
        if (k < 0 || !layf)
            continue;
        const bool akapitowe = PoleAkapitowe(layf);
        const QString wartosc
            = WartoscZTekstu(pole.value(QStringLiteral("tekst")).toString(), akapitowe, slowa);
        // Stored without showing it, as the page already has the typed text; only paragraph fields
        // are written back below.
        ZapiszPole(k, wartosc, false);
        // A paragraph shows what was stored of it, trimmed and its words
        // bound; its class is the page's own.
        if (akapitowe)
            PokazPola({ { k, HtmlWartosci(layf, wartosc), QString() } });
    }
}

void StronaDokumentu::PokazPola(const QList<PoleDoPokazania>& pola)
{
    // Field positions count from 0 and the page's ids from 1, so field 0 is "itemv1". A null class
    // leaves the element's class as it is, whereas an empty but not null one would be set.
    for (const PoleDoPokazania& p : pola)
        SwiadWB->Wykonaj(QStringLiteral("UstawPole(%1, %2, %3)")
                             .arg(Js(QStringLiteral("itemv%1").arg(p.pole + 1)), Js(p.html),
                                 p.klasa.isNull() ? QStringLiteral("null") : Js(p.klasa)));
}

void StronaDokumentu::EdytujPoleDokumentu()
{
    // The editor's return time is tested up to and including the limit: a menu 432 ms after
    // closing is ignored, one after 433 ms opens the editor. Before the first editing the time is
    // invalid and does not count.
    if (stan.StronaDokumentu <= 0 || znacznik.isEmpty()
        || (zamkniecieEdytora.isValid()
            && zamkniecieEdytora.msecsTo(QDateTime::currentDateTime()) <= PrzerwaPoEdytorzeMs))
        return;
    // The text comes from the page and not from the document, so what was typed but not yet read
    // back goes into the editor. With no field under edit the map is empty, and so is the id.
    const QVariantMap pole = SwiadWB->WykonajIZaczekaj(QStringLiteral("Edytowane()")).toMap();
    const QString id = pole.value(QStringLiteral("id")).toString();
    const int k = PolePoId(id);
    const XmlWezel field = PoleStrony(k);
    const int typ = TypPola(field);
    // Only types from Zachowanie to IndywidualnyProgram open the editor; the test relies on the
    // order of their numbers.
    if (k < 0 || typ < TypyPol::Zachowanie || typ > TypyPol::IndywidualnyProgram)
        return;
    const QStringList slowa = dialogi.Dialog<TListaSlowFORM>().Slowa();
    const QString tekst
        = WstawTwardeSpacje(ZnakiHtml(pole.value(QStringLiteral("tekst")).toString().trimmed()), slowa);
    // A height that is no number counts as none: the editor then warns at once.
    const XmlWezel layf = UkladElementu(field, miejsce.uklad);
    // Millimetres to pixels at 96 per inch, as in the script's own test. A height of 50 gives 5
    // cm, then 1.9685 inches, then 188.98, rounded to 189.
    const int piksele = ZaokraglijDoParzystej(CzytajUkladPola(layf).Wysokosc / 10 / 2.54 * 96);
    // Lives on the stack for the length of the call below; the editor must not keep its address
    // after returning.
    Element element(*this, id);
    const std::optional<WynikEdycjiPola> nowy = dialogi.Dialog<TEdycjaPolaFORM>().EdytujPole(
        PoleEdytora { tekst, piksele, NazwaPolaDokumentu(typ), slowa }, element,
        GrupaEdytora { stan.DokumentGrupy, poZmianieList });
    // Taken after OK and after cancel alike, since a menu event can follow either.
    zamkniecieEdytora = QDateTime::currentDateTime();
    if (nowy)
        ZapiszPole(k, WartoscZTekstu(nowy->tekst, PoleAkapitowe(layf), slowa), true);
}

// The value into the document by the field's position, and with `pokaz`
// into its element too, whatever the page's markers say.
void StronaDokumentu::ZapiszPole(int pole, const QString& wartosc, bool pokaz)
{
    const WynikZapisuPola wynik = ZapiszPoleStrony(stan.DokumentSwiadectwa, miejsce, pole, wartosc);
    if (pokaz) {
        const XmlWezel layf = UkladElementu(PoleStrony(pole), miejsce.uklad);
        PokazPola({ { pole, HtmlWartosci(layf, wartosc), KlasaPola(wartosc, false) } });
    }
    // The save can affect other fields of the page; they are refreshed even when the edited one
    // itself is not shown.
    PokazPola(wynik.naStronie);
    // Listeners hear only of a real change, and having none is allowed.
    if (wynik.zmieniony && poZmianie)
        poZmianie(wynik);
}

#include "stronadokumentu.moc"

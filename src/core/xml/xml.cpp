#include "core/xml/xml.h"

#include <QFile>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <atomic>
#include <unordered_map>
#include <vector>

namespace {

constexpr int opcjeParsowania = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

const xmlChar* X(const QByteArray& b) { return reinterpret_cast<const xmlChar*>(b.constData()); }

QString Q(const xmlChar* t) { return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString(); }

// Takes a string that libxml2 allocated.
QString QZwolnij(xmlChar* t)
{
    QString wynik = Q(t);
    if (t)
        xmlFree(t);
    return wynik;
}

// XML 1.0 holds tab, line feed, carriage return and the characters from
// U+0020 on, but neither U+FFFE, U+FFFF nor half of a surrogate pair.
// libxml2 would write any other as it stands and refuse the document at the
// next parse, so each becomes a blank before it is stored: a text pasted
// with a vertical tab for its line break keeps its words apart.

// The UTF-16 units of the character at i when XML 1.0 holds it, else 0.
qsizetype ZnakXml(const QString& tekst, qsizetype i)
{
    const char16_t z = tekst.at(i).unicode();
    if (QChar::isHighSurrogate(z))
        return i + 1 < tekst.size() && QChar::isLowSurrogate(tekst.at(i + 1).unicode()) ? 2 : 0;
    if (QChar::isLowSurrogate(z))
        return 0;
    const bool dozwolony = z >= 0x20 ? z != 0xFFFE && z != 0xFFFF : z == u'\t' || z == u'\n' || z == u'\r';
    return dozwolony ? 1 : 0;
}

// The text as stored: UTF-8, with a blank for each character XML can't hold.
QByteArray DoZapisu(const QString& tekst)
{
    QString czysty;
    for (qsizetype i = 0; i < tekst.size();) {
        const qsizetype dlugosc = ZnakXml(tekst, i);
        if (dlugosc > 0) {
            i += dlugosc;
            continue;
        }
        if (czysty.isNull())
            czysty = tekst;
        czysty[i++] = QLatin1Char(' ');
    }
    return (czysty.isNull() ? tekst : czysty).toUtf8();
}

void Cisza(void*, const char*, ...) { }
void CiszaStrukturalna(void*, xmlErrorPtr) { }

// Nothing outside the document itself is ever loaded.
xmlParserInputPtr BezZewnetrznych(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

bool Element(const xmlNode* n) { return n && n->type == XML_ELEMENT_NODE; }

// The element children of a parent reached by position, in order; the
// positions of its children are added at the first position asked.
struct IndeksDzieci {
    std::vector<xmlNode*> dzieci;
    std::unordered_map<const xmlNode*, int> pozycje;
};

// What the layer keeps beside a document: the holder of its unplaced
// elements and the indexes of the children of parents reached by position,
// so that neither the n-th child, nor the number of children, nor a
// child's position walks its siblings again and again. Every change of
// the tree goes through this layer, which drops the index of a parent
// whose children change (appending keeps it) and the indexes of a freed
// subtree, before its addresses can be reused.
struct StanDokumentu {
    xmlNode* przechowalnia = nullptr;
    std::unordered_map<const xmlNode*, IndeksDzieci> indeksy;
    quint64 wersja = 0;
};

// Below this position a walk is cheaper than an index.
constexpr int krotkaLista = 8;

StanDokumentu* Stan(xmlDoc* doc)
{
    if (doc && !doc->_private)
        doc->_private = new StanDokumentu;
    return doc ? static_cast<StanDokumentu*>(doc->_private) : nullptr;
}

StanDokumentu* IstniejacyStan(const xmlNode* n)
{
    return n && n->doc ? static_cast<StanDokumentu*>(n->doc->_private) : nullptr;
}

// Every document, and every change of one, gets a number no document and
// no change had before, so an unchanged document is known by its number.
std::atomic<quint64> ostatniaWersja = 0;

void NowaWersja(xmlDoc* doc)
{
    if (StanDokumentu* stan = Stan(doc))
        stan->wersja = ++ostatniaWersja;
}

// The node's document changes.
void Zmieniono(const xmlNode* n)
{
    if (n)
        NowaWersja(n->doc);
}

xmlNode* Przechowalnia(xmlDoc* doc)
{
    StanDokumentu* stan = Stan(doc);
    if (stan && !stan->przechowalnia)
        stan->przechowalnia = xmlNewDocNode(doc, nullptr, X("przechowalnia"), nullptr);
    return stan ? stan->przechowalnia : nullptr;
}

bool WPrzechowalni(const xmlNode* n)
{
    const StanDokumentu* stan = IstniejacyStan(n);
    return stan && n->parent && n->parent == stan->przechowalnia;
}

xmlNode* Odstaw(xmlNode* n)
{
    if (n)
        xmlAddChild(Przechowalnia(n->doc), n);
    return n;
}

bool TylkoBiale(const xmlChar* t)
{
    if (!t)
        return true;
    for (; *t; ++t)
        if (*t != ' ' && *t != '\t' && *t != '\r' && *t != '\n')
            return false;
    return true;
}

void UsunBialeTeksty(xmlNode* n)
{
    for (xmlNode* c = n ? n->children : nullptr; c;) {
        xmlNode* nastepny = c->next;
        if (c->type == XML_TEXT_NODE && TylkoBiale(c->content)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            UsunBialeTeksty(c);
        }
        c = nastepny;
    }
}

xmlNode* NastepnyElement(xmlNode* n)
{
    for (n = n ? n->next : nullptr; n && !Element(n); n = n->next) { }
    return n;
}

xmlNode* PoprzedniElement(xmlNode* n)
{
    for (n = n ? n->prev : nullptr; n && !Element(n); n = n->prev) { }
    return n;
}

xmlNode* PierwszyElement(xmlNode* n)
{
    xmlNode* c = n ? n->children : nullptr;
    return Element(c) ? c : NastepnyElement(c);
}

// The index of the element's children, made when it has none.
IndeksDzieci& Indeks(xmlNode* rodzic)
{
    const auto [miejsce, nowy] = Stan(rodzic->doc)->indeksy.try_emplace(rodzic);
    if (nowy)
        for (xmlNode* c = PierwszyElement(rodzic); c; c = NastepnyElement(c))
            miejsce->second.dzieci.push_back(c);
    return miejsce->second;
}

const IndeksDzieci* IstniejacyIndeks(const xmlNode* rodzic)
{
    const StanDokumentu* stan = IstniejacyStan(rodzic);
    if (!stan)
        return nullptr;
    const auto miejsce = stan->indeksy.find(rodzic);
    return miejsce == stan->indeksy.end() ? nullptr : &miejsce->second;
}

int PozycjaWIndeksie(xmlNode* rodzic, const xmlNode* dziecko)
{
    IndeksDzieci& indeks = Indeks(rodzic);
    if (indeks.pozycje.empty())
        for (size_t i = 0; i < indeks.dzieci.size(); ++i)
            indeks.pozycje.emplace(indeks.dzieci[i], int(i));
    const auto miejsce = indeks.pozycje.find(dziecko);
    return miejsce == indeks.pozycje.end() ? -1 : miejsce->second;
}

// The parent's children are about to change other than by an append.
void Uniewaznij(const xmlNode* rodzic)
{
    if (StanDokumentu* stan = IstniejacyStan(rodzic))
        stan->indeksy.erase(rodzic);
}

// The child has just been appended to the parent.
xmlNode* Dopisz(xmlNode* rodzic, xmlNode* dziecko)
{
    StanDokumentu* stan = IstniejacyStan(rodzic);
    if (!stan || !Element(dziecko))
        return dziecko;
    const auto miejsce = stan->indeksy.find(rodzic);
    if (miejsce == stan->indeksy.end())
        return dziecko;
    IndeksDzieci& indeks = miejsce->second;
    if (!indeks.pozycje.empty())
        indeks.pozycje.emplace(dziecko, int(indeks.dzieci.size()));
    indeks.dzieci.push_back(dziecko);
    return dziecko;
}

void ZapomnijPoddrzewo(std::unordered_map<const xmlNode*, IndeksDzieci>& indeksy, const xmlNode* n)
{
    indeksy.erase(n);
    for (const xmlNode* c = n->children; c; c = c->next)
        if (Element(c))
            ZapomnijPoddrzewo(indeksy, c);
}

// The node, already out of its parent, is freed with its subtree.
void ZwolnijOdlaczony(xmlNode* n)
{
    StanDokumentu* stan = IstniejacyStan(n);
    if (stan && !stan->indeksy.empty())
        ZapomnijPoddrzewo(stan->indeksy, n);
    xmlFreeNode(n);
}

void Zwolnij(xmlNode* n)
{
    Uniewaznij(n->parent);
    xmlUnlinkNode(n);
    ZwolnijOdlaczony(n);
}

// An attribute's value is its text child, or nothing for an empty one; a
// value of several nodes is read whole.
bool WartoscAtrybutuRowna(xmlAttr* a, const QByteArray& wartosc)
{
    const xmlNode* t = a->children;
    if (!t)
        return wartosc.isEmpty();
    if (t->type == XML_TEXT_NODE && !t->next)
        return xmlStrEqual(t->content, X(wartosc)) != 0;
    xmlChar* calosc = xmlNodeGetContent(reinterpret_cast<xmlNode*>(a));
    const bool rowna = xmlStrEqual(calosc, X(wartosc)) != 0;
    xmlFree(calosc);
    return rowna;
}

xmlAttr* AtrybutNaPozycji(xmlNode* n, int pozycja)
{
    if (!Element(n) || pozycja < 0)
        return nullptr;
    xmlAttr* a = n->properties;
    for (int i = 0; a && i < pozycja; ++i)
        a = a->next;
    return a;
}

// A node to be placed in the element's document: imported when it comes
// from another one, taken out of its current place otherwise.
xmlNode* DoWstawienia(xmlNode* cel, xmlNode* nowy)
{
    if (!cel || !nowy || nowy == cel)
        return nullptr;
    if (nowy->doc != cel->doc)
        return xmlDocCopyNode(nowy, cel->doc, 1);
    Uniewaznij(nowy->parent);
    xmlUnlinkNode(nowy);
    return nowy;
}

struct ZwolnijKontekst {
    void operator()(xmlXPathContext* k) const { xmlXPathFreeContext(k); }
};
struct ZwolnijWynik {
    void operator()(xmlXPathObject* o) const { xmlXPathFreeObject(o); }
};
struct ZwolnijParser {
    void operator()(xmlParserCtxt* p) const { xmlFreeParserCtxt(p); }
};
struct ZwolnijBufor {
    void operator()(xmlBuffer* b) const { xmlBufferFree(b); }
};
struct ZwolnijWalidacje {
    void operator()(xmlValidCtxt* v) const { xmlFreeValidCtxt(v); }
};

// A text that declares an entity, general or parameter, internal or
// external, is refused as soon as the declaration is read. The program's
// own documents declare none, and one referenced again and again inside an
// attribute would be expanded anew at every read of that attribute.
void OdmowEncji(void* kontekst)
{
    auto* parser = static_cast<xmlParserCtxt*>(kontekst);
    *static_cast<bool*>(parser->_private) = true;
    xmlStopParser(parser);
}

void DeklaracjaEncji(void* kontekst, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    OdmowEncji(kontekst);
}

void DeklaracjaEncjiNieparsowanej(
    void* kontekst, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*)
{
    OdmowEncji(kontekst);
}

struct Parsowanie {
    xmlDoc* dokument = nullptr; // the caller's to keep or free
    bool poprawny = false; // well-formed, and valid when validated
    bool encje = false; // refused for declaring an entity
};

// Every parse of the layer; `kodowanie` overrides what the bytes declare.
Parsowanie Parsuj(const QByteArray& bajty, const char* kodowanie, int opcje)
{
    PrzygotujXml();
    Parsowanie wynik;
    std::unique_ptr<xmlParserCtxt, ZwolnijParser> parser(xmlNewParserCtxt());
    if (!parser || !parser->sax)
        return wynik;
    parser->_private = &wynik.encje;
    parser->sax->entityDecl = DeklaracjaEncji;
    parser->sax->unparsedEntityDecl = DeklaracjaEncjiNieparsowanej;
    parser->vctxt.error = nullptr;
    parser->vctxt.warning = nullptr;
    wynik.dokument
        = xmlCtxtReadMemory(parser.get(), bajty.constData(), int(bajty.size()), nullptr, kodowanie, opcje);
    wynik.poprawny
        = wynik.dokument && parser->wellFormed && ((opcje & XML_PARSE_DTDVALID) == 0 || parser->valid);
    // A stopped parse may still hand over what it had built.
    if (wynik.encje && wynik.dokument) {
        xmlFreeDoc(wynik.dokument);
        wynik.dokument = nullptr;
    }
    wynik.poprawny = wynik.poprawny && !wynik.encje;
    return wynik;
}

bool MaOdwolanieEncji(const xmlNode* n)
{
    for (const xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ENTITY_REF_NODE || (Element(c) && MaOdwolanieEncji(c)))
            return true;
    return false;
}

// The name as the element's text writes it, with its prefix.
QByteArray NazwaKwalifikowana(const xmlNode* n)
{
    const QByteArray nazwa(reinterpret_cast<const char*>(n->name));
    if (!n->ns || !n->ns->prefix)
        return nazwa;
    return QByteArray(reinterpret_cast<const char*>(n->ns->prefix)) + ':' + nazwa;
}

} // namespace

void PrzygotujXml()
{
    static const bool gotowe = [] {
        xmlInitParser();
        xmlSetGenericErrorFunc(nullptr, Cisza);
        xmlSetStructuredErrorFunc(nullptr, CiszaStrukturalna);
        xmlSetExternalEntityLoader(BezZewnetrznych);
        return true;
    }();
    (void)gotowe;
}

// ---------------------------------------------------------------- XmlWezel

QString XmlWezel::Nazwa() const { return w ? Q(w->name) : QString(); }

QString XmlWezel::Przestrzen() const { return Element(w) && w->ns ? Q(w->ns->href) : QString(); }

int XmlWezel::LiczbaDzieci() const
{
    if (const IndeksDzieci* indeks = IstniejacyIndeks(w))
        return int(indeks->dzieci.size());
    int n = 0;
    for (xmlNode* c = PierwszyElement(w); c; c = NastepnyElement(c))
        ++n;
    if (n > krotkaLista && Element(w))
        Indeks(w);
    return n;
}

XmlWezel XmlWezel::Dziecko(int pozycja) const
{
    if (pozycja < 0)
        return {};
    if (pozycja >= krotkaLista && Element(w)) {
        const std::vector<xmlNode*>& dzieci = Indeks(w).dzieci;
        return XmlWezel(size_t(pozycja) < dzieci.size() ? dzieci[size_t(pozycja)] : nullptr);
    }
    xmlNode* c = PierwszyElement(w);
    for (int i = 0; c && i < pozycja; ++i)
        c = NastepnyElement(c);
    return XmlWezel(c);
}

QList<XmlWezel> XmlWezel::Dzieci() const
{
    QList<XmlWezel> wynik;
    for (xmlNode* c = PierwszyElement(w); c; c = NastepnyElement(c))
        wynik.append(XmlWezel(c));
    return wynik;
}

XmlWezel XmlWezel::PierwszeDziecko() const { return XmlWezel(PierwszyElement(w)); }

XmlWezel XmlWezel::OstatnieDziecko() const
{
    xmlNode* c = w ? w->last : nullptr;
    return XmlWezel(Element(c) ? c : PoprzedniElement(c));
}

XmlWezel XmlWezel::Dziecko(const QString& nazwa) const
{
    const QByteArray n = nazwa.toUtf8();
    for (xmlNode* c = PierwszyElement(w); c; c = NastepnyElement(c))
        if (xmlStrEqual(c->name, X(n)))
            return XmlWezel(c);
    return {};
}

XmlWezel XmlWezel::DzieckoZAtrybutem(const QString& nazwa, const QString& wartosc) const
{
    const QByteArray n = nazwa.toUtf8();
    const QByteArray szukana = wartosc.toUtf8();
    for (xmlNode* c = PierwszyElement(w); c; c = NastepnyElement(c))
        if (xmlAttr* a = xmlHasProp(c, X(n)); a && WartoscAtrybutuRowna(a, szukana))
            return XmlWezel(c);
    return {};
}

QList<XmlWezel> XmlWezel::Dzieci(const QString& nazwa) const
{
    QList<XmlWezel> wynik;
    const QByteArray n = nazwa.toUtf8();
    for (xmlNode* c = PierwszyElement(w); c; c = NastepnyElement(c))
        if (xmlStrEqual(c->name, X(n)))
            wynik.append(XmlWezel(c));
    return wynik;
}

XmlWezel XmlWezel::Rodzic() const
{
    if (!w || WPrzechowalni(w) || !Element(w->parent))
        return {};
    return XmlWezel(w->parent);
}

XmlWezel XmlWezel::Nastepny() const { return WPrzechowalni(w) ? XmlWezel() : XmlWezel(NastepnyElement(w)); }

XmlWezel XmlWezel::Poprzedni() const { return WPrzechowalni(w) ? XmlWezel() : XmlWezel(PoprzedniElement(w)); }

int XmlWezel::Pozycja() const
{
    if (!w || WPrzechowalni(w))
        return -1;
    int n = 0;
    for (xmlNode* c = PoprzedniElement(w); c; c = PoprzedniElement(c))
        if (++n >= krotkaLista && Element(w->parent))
            return PozycjaWIndeksie(w->parent, w);
    return n;
}

bool XmlWezel::JestPotomkiem(const XmlWezel& przodek) const
{
    for (XmlWezel r = Rodzic(); r; r = r.Rodzic())
        if (r == przodek)
            return true;
    return false;
}

bool XmlWezel::MaAtrybut(const QString& nazwa) const
{
    return Element(w) && xmlHasProp(w, X(nazwa.toUtf8())) != nullptr;
}

QString XmlWezel::Atrybut(const QString& nazwa) const
{
    return Element(w) ? QZwolnij(xmlGetProp(w, X(nazwa.toUtf8()))) : QString();
}

void XmlWezel::UstawAtrybut(const QString& nazwa, const QString& wartosc)
{
    if (!Element(w))
        return;
    xmlSetProp(w, X(nazwa.toUtf8()), X(DoZapisu(wartosc)));
    Zmieniono(w);
}

void XmlWezel::UsunAtrybut(const QString& nazwa)
{
    if (!Element(w))
        return;
    if (xmlAttr* a = xmlHasProp(w, X(nazwa.toUtf8()))) {
        xmlRemoveProp(a);
        Zmieniono(w);
    }
}

int XmlWezel::LiczbaAtrybutow() const
{
    int n = 0;
    for (xmlAttr* a = Element(w) ? w->properties : nullptr; a; a = a->next)
        ++n;
    return n;
}

QString XmlWezel::NazwaAtrybutu(int pozycja) const
{
    xmlAttr* a = AtrybutNaPozycji(w, pozycja);
    return a ? Q(a->name) : QString();
}

QString XmlWezel::AtrybutNr(int pozycja) const
{
    xmlAttr* a = AtrybutNaPozycji(w, pozycja);
    return a ? QZwolnij(xmlNodeGetContent(reinterpret_cast<xmlNode*>(a))) : QString();
}

void XmlWezel::UstawAtrybutNr(int pozycja, const QString& wartosc)
{
    if (xmlAttr* a = AtrybutNaPozycji(w, pozycja)) {
        xmlSetProp(w, a->name, X(DoZapisu(wartosc)));
        Zmieniono(w);
    }
}

QString XmlWezel::Tekst() const { return w ? QZwolnij(xmlNodeGetContent(w)) : QString(); }

void XmlWezel::UstawTekst(const QString& tekst)
{
    if (!Element(w))
        return;
    UsunDzieci();
    if (!tekst.isEmpty())
        xmlAddChild(w, xmlNewDocText(w->doc, X(DoZapisu(tekst))));
    Zmieniono(w);
}

XmlWezel XmlWezel::DodajDziecko(XmlWezel nowy)
{
    if (!Element(w) || nowy.JestPrzodkiem(*this))
        return {};
    xmlNode* n = DoWstawienia(w, nowy.w);
    Zmieniono(w);
    return XmlWezel(n ? Dopisz(w, xmlAddChild(w, n)) : nullptr);
}

XmlWezel XmlWezel::WstawPrzed(XmlWezel nowy, XmlWezel przed)
{
    if (!przed)
        return DodajDziecko(nowy);
    if (!Element(w) || przed.w->parent != w || nowy == przed || nowy.JestPrzodkiem(*this))
        return {};
    xmlNode* n = DoWstawienia(w, nowy.w);
    Uniewaznij(w);
    Zmieniono(w);
    return XmlWezel(n ? xmlAddPrevSibling(przed.w, n) : nullptr);
}

XmlWezel XmlWezel::WstawPo(XmlWezel nowy, XmlWezel po)
{
    if (!po)
        return DodajDziecko(nowy);
    if (!Element(w) || po.w->parent != w || nowy == po || nowy.JestPrzodkiem(*this))
        return {};
    xmlNode* n = DoWstawienia(w, nowy.w);
    Uniewaznij(w);
    Zmieniono(w);
    return XmlWezel(n ? xmlAddNextSibling(po.w, n) : nullptr);
}

XmlWezel XmlWezel::Zastap(XmlWezel nowy)
{
    if (!w || !w->parent || nowy == *this || nowy.JestPrzodkiem(*this))
        return {};
    xmlNode* n = DoWstawienia(w, nowy.w);
    if (!n)
        return {};
    Uniewaznij(w->parent);
    Zmieniono(w);
    if (xmlNode* stary = xmlReplaceNode(w, n))
        ZwolnijOdlaczony(stary);
    w = nullptr;
    return XmlWezel(n);
}

void XmlWezel::Usun()
{
    if (!w)
        return;
    Zmieniono(w);
    Zwolnij(w);
    w = nullptr;
}

XmlWezel XmlWezel::Odlacz()
{
    if (!w)
        return {};
    Uniewaznij(w->parent);
    Zmieniono(w);
    xmlUnlinkNode(w);
    return XmlWezel(Odstaw(w));
}

void XmlWezel::UsunDzieci()
{
    if (!w)
        return;
    if (w->children)
        Zmieniono(w);
    while (xmlNode* c = w->children)
        Zwolnij(c);
}

XmlWezel XmlWezel::Klonuj(bool gleboko) const
{
    if (!w)
        return {};
    return XmlWezel(Odstaw(xmlDocCopyNode(w, w->doc, gleboko ? 1 : 2)));
}

XmlWezel XmlWezel::NoweDziecko(const QString& nazwa)
{
    if (!Element(w))
        return {};
    Zmieniono(w);
    return XmlWezel(Dopisz(w, xmlNewChild(w, w->ns, X(nazwa.toUtf8()), nullptr)));
}

QList<XmlWezel> XmlWezel::Wybierz(const QString& xpath) const
{
    QList<XmlWezel> wynik;
    if (!w || !w->doc)
        return wynik;
    PrzygotujXml();
    std::unique_ptr<xmlXPathContext, ZwolnijKontekst> kontekst(xmlXPathNewContext(w->doc));
    if (!kontekst)
        return wynik;
    kontekst->node = w;
    std::unique_ptr<xmlXPathObject, ZwolnijWynik> obiekt(
        xmlXPathEvalExpression(X(xpath.toUtf8()), kontekst.get()));
    if (!obiekt || obiekt->type != XPATH_NODESET || !obiekt->nodesetval)
        return wynik;
    for (int i = 0; i < obiekt->nodesetval->nodeNr; ++i)
        if (Element(obiekt->nodesetval->nodeTab[i]))
            wynik.append(XmlWezel(obiekt->nodesetval->nodeTab[i]));
    return wynik;
}

XmlWezel XmlWezel::WybierzJeden(const QString& xpath) const
{
    const QList<XmlWezel> lista = Wybierz(xpath);
    return lista.isEmpty() ? XmlWezel() : lista.first();
}

QByteArray XmlWezel::Xml(bool wciecia) const
{
    if (!w)
        return {};
    std::unique_ptr<xmlBuffer, ZwolnijBufor> bufor(xmlBufferCreate());
    xmlSaveCtxt* zapis
        = xmlSaveToBuffer(bufor.get(), "UTF-8", XML_SAVE_NO_DECL | (wciecia ? XML_SAVE_FORMAT : 0));
    if (!zapis)
        return {};
    // Without a document encoding libxml2 writes every non-ASCII character
    // of an attribute as a character reference; the document's own dump
    // names the output encoding the same way for the time it writes.
    const xmlChar* kodowanie = w->doc ? w->doc->encoding : nullptr;
    if (w->doc)
        w->doc->encoding = reinterpret_cast<const xmlChar*>("UTF-8");
    xmlSaveTree(zapis, w);
    xmlSaveClose(zapis);
    if (w->doc)
        w->doc->encoding = kodowanie;
    return QByteArray(
        reinterpret_cast<const char*>(xmlBufferContent(bufor.get())), xmlBufferLength(bufor.get()));
}

bool XmlWezel::JestPrzodkiem(const XmlWezel& wezel) const
{
    // True when this element is the node itself or one of its ancestors:
    // placing it there would make a cycle.
    for (xmlNode* n = wezel.w; n; n = n->parent)
        if (n == w)
            return true;
    return false;
}

// ------------------------------------------------------------- XmlDokument

void XmlDokument::ZwolnijDoc::operator()(_xmlDoc* doc) const
{
    if (!doc)
        return;
    if (auto* stan = static_cast<StanDokumentu*>(doc->_private)) {
        if (stan->przechowalnia)
            xmlFreeNode(stan->przechowalnia);
        delete stan;
    }
    xmlFreeDoc(doc);
}

XmlDokument::XmlDokument()
{
    PrzygotujXml();
    d.reset(xmlNewDoc(X("1.0")));
    NowaWersja(d.get());
}

XmlDokument::~XmlDokument() = default;
XmlDokument::XmlDokument(XmlDokument&& inny) noexcept = default;
XmlDokument& XmlDokument::operator=(XmlDokument&& inny) noexcept = default;

void XmlDokument::UstawDokument(_xmlDoc* nowy)
{
    if (nowy) {
        nowy->_private = nullptr;
        UsunBialeTeksty(reinterpret_cast<xmlNode*>(nowy));
        d.reset(nowy);
    } else {
        d.reset(xmlNewDoc(X("1.0")));
    }
    NowaWersja(d.get());
}

bool XmlDokument::Wczytaj(const QByteArray& bajty, const char* kodowanie, int opcje)
{
    const Parsowanie wynik = Parsuj(bajty, kodowanie, opcje);
    encjeOdrzucone = wynik.encje;
    UstawDokument(wynik.dokument);
    return wynik.poprawny && xmlDocGetRootElement(wynik.dokument) != nullptr;
}

bool XmlDokument::WczytajBajty(const QByteArray& bajty) { return Wczytaj(bajty, nullptr, opcjeParsowania); }

bool XmlDokument::WczytajTekst(const QString& tekst)
{
    return Wczytaj(tekst.toUtf8(), "UTF-8", opcjeParsowania);
}

bool XmlDokument::WczytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        encjeOdrzucone = false;
        UstawDokument(nullptr);
        return false;
    }
    return WczytajBajty(plik.readAll());
}

bool XmlDokument::WczytajZWalidacja(const QByteArray& bajty)
{
    return Wczytaj(bajty, nullptr, opcjeParsowania | XML_PARSE_DTDVALID);
}

quint64 XmlDokument::Wersja() const
{
    const StanDokumentu* stan = d ? static_cast<const StanDokumentu*>(d->_private) : nullptr;
    return stan ? stan->wersja : 0;
}

bool XmlDokument::Pusty() const { return !d || xmlDocGetRootElement(d.get()) == nullptr; }

XmlWezel XmlDokument::Korzen() const& { return XmlWezel(d ? xmlDocGetRootElement(d.get()) : nullptr); }

void XmlDokument::UstawKorzen(XmlWezel korzen)
{
    xmlNode* n = korzen.uchwyt();
    if (!n || !Element(n))
        return;
    if (n->doc != d.get()) {
        n = xmlDocCopyNode(n, d.get(), 1);
    } else {
        Uniewaznij(n->parent);
        xmlUnlinkNode(n);
    }
    if (xmlNode* stary = xmlDocSetRootElement(d.get(), n))
        ZwolnijOdlaczony(stary);
    NowaWersja(d.get());
}

XmlWezel XmlDokument::UtworzElement(const QString& nazwa)
{
    return XmlWezel(Odstaw(xmlNewDocNode(d.get(), nullptr, X(nazwa.toUtf8()), nullptr)));
}

XmlWezel XmlDokument::UtworzElement(const QString& nazwa, const QString& przestrzen, const QString& prefiks)
{
    xmlNode* n = xmlNewDocNode(d.get(), nullptr, X(nazwa.toUtf8()), nullptr);
    if (!n)
        return {};
    const QByteArray p = prefiks.toUtf8();
    xmlSetNs(n, xmlNewNs(n, X(przestrzen.toUtf8()), p.isEmpty() ? nullptr : X(p)));
    return XmlWezel(Odstaw(n));
}

XmlWezel XmlDokument::Importuj(const XmlWezel& wezel, bool gleboko)
{
    if (!wezel)
        return {};
    return XmlWezel(Odstaw(xmlDocCopyNode(wezel.uchwyt(), d.get(), gleboko ? 1 : 2)));
}

XmlDokument XmlDokument::Kopia() const
{
    XmlDokument kopia;
    if (d) {
        xmlDoc* nowy = xmlCopyDoc(d.get(), 1);
        if (nowy) {
            nowy->_private = nullptr;
            kopia.d.reset(nowy);
            NowaWersja(nowy);
        }
    }
    return kopia;
}

QByteArray XmlDokument::Xml(bool wciecia) const
{
    if (!d)
        return {};
    xmlChar* bufor = nullptr;
    int rozmiar = 0;
    xmlDocDumpFormatMemoryEnc(d.get(), &bufor, &rozmiar, "UTF-8", wciecia ? 1 : 0);
    QByteArray wynik(reinterpret_cast<const char*>(bufor), rozmiar);
    xmlFree(bufor);
    return wynik;
}

// ------------------------------------------------------------------ XmlDtd

// Any root will do: only the subset is kept.
XmlDtd::XmlDtd(const QByteArray& tekst) { dokument.WczytajBajty(tekst + "<x/>"); }

bool XmlDtd::Sprawdz(const XmlWezel& element) const
{
    xmlDtd* typ = dokument.uchwyt() ? dokument.uchwyt()->intSubset : nullptr;
    xmlNode* n = element.uchwyt();
    if (!typ || !typ->name || !Element(n) || !n->doc
        || NazwaKwalifikowana(n) != reinterpret_cast<const char*>(typ->name) || MaOdwolanieEncji(n))
        return false;
    std::unique_ptr<xmlValidCtxt, ZwolnijWalidacje> walidacja(xmlNewValidCtxt());
    if (!walidacja)
        return false;
    walidacja->error = Cisza;
    walidacja->warning = Cisza;
    xmlDoc* doc = n->doc;
    xmlDtd* const wewnetrzny = doc->intSubset;
    xmlDtd* const zewnetrzny = doc->extSubset;
    doc->intSubset = typ;
    doc->extSubset = nullptr;
    const bool poprawny = xmlValidateElement(walidacja.get(), doc, n) == 1;
    doc->intSubset = wewnetrzny;
    doc->extSubset = zewnetrzny;
    return poprawny;
}

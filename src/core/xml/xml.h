#pragma once
// The program's one layer over libxml2. Documents own their tree (RAII);
// elements are reached through light handles. Positions count element
// children only: whitespace-only text is dropped when a document is parsed,
// as the program's files have always been read. Reaching a child by its
// position, counting children and asking a child's position cost no walk
// over the siblings, however long the list. Attributes are read and
// written by name or by position in the element's own order. Whatever is
// stored as a text or an attribute value is what a parse reads back: a
// character XML 1.0 cannot hold (a control character other than tab, line
// feed and carriage return, U+FFFE, U+FFFF, half of a surrogate pair)
// becomes a blank.
//
// Every node belongs to its document for its whole life: a new, cloned or
// imported element that is not yet placed waits in the document's private
// holder, so nothing leaks when a caller drops it, and a handle never
// outlives the document that made it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

struct _xmlNode;
struct _xmlDoc;

class XmlDokument;

class XmlWezel {
public:
    XmlWezel() = default;
    explicit XmlWezel(_xmlNode* wezel)
        : w(wezel)
    {
    }

    bool isNull() const { return w == nullptr; }
    explicit operator bool() const { return w != nullptr; }
    bool operator==(const XmlWezel& inny) const { return w == inny.w; }
    bool operator!=(const XmlWezel& inny) const { return w != inny.w; }
    _xmlNode* uchwyt() const { return w; }

    QString Nazwa() const; // the local name, without a prefix
    QString Przestrzen() const; // the namespace URI; empty for none

    // Element children and siblings. Out of range gives a null handle.
    int LiczbaDzieci() const;
    XmlWezel Dziecko(int pozycja) const;
    QList<XmlWezel> Dzieci() const;
    XmlWezel PierwszeDziecko() const;
    XmlWezel OstatnieDziecko() const;
    XmlWezel Dziecko(const QString& nazwa) const; // first child of that name
    // The first child whose attribute holds exactly the value (one without
    // the attribute matches nothing), compared where it is stored: no list
    // of the children and no copy of their values is made.
    XmlWezel DzieckoZAtrybutem(const QString& nazwa, const QString& wartosc) const;
    QList<XmlWezel> Dzieci(const QString& nazwa) const;
    XmlWezel Rodzic() const; // null for the root and for unplaced elements
    XmlWezel Nastepny() const; // next element sibling
    XmlWezel Poprzedni() const; // previous element sibling
    int Pozycja() const; // among the parent's element children; -1 when null or unplaced
    bool JestPotomkiem(const XmlWezel& przodek) const;

    // Attributes.
    bool MaAtrybut(const QString& nazwa) const;
    QString Atrybut(const QString& nazwa) const; // empty when missing
    void UstawAtrybut(const QString& nazwa, const QString& wartosc);
    void UsunAtrybut(const QString& nazwa);
    int LiczbaAtrybutow() const;
    QString NazwaAtrybutu(int pozycja) const;
    QString AtrybutNr(int pozycja) const;
    void UstawAtrybutNr(int pozycja, const QString& wartosc);

    // The text content (all descendant text joined); setting it replaces
    // every child of the element with one text node.
    QString Tekst() const;
    void UstawTekst(const QString& tekst);

    // Structure. The new child must belong to the same document (clone or
    // import it first); an element already placed elsewhere is moved.
    // Each returns the placed element.
    XmlWezel DodajDziecko(XmlWezel nowy);
    XmlWezel WstawPrzed(XmlWezel nowy, XmlWezel przed); // przed null: append
    XmlWezel WstawPo(XmlWezel nowy, XmlWezel po);
    XmlWezel Zastap(XmlWezel nowy); // puts nowy where this is; this is freed
    // Removes the element with its subtree and frees it; the handle (and
    // every handle into the subtree) is dead afterwards.
    void Usun();
    // Takes the element out of the tree; it waits unplaced in its document.
    XmlWezel Odlacz();
    void UsunDzieci(); // every child node, text included
    // A copy in the same document, unplaced.
    XmlWezel Klonuj(bool gleboko = true) const;
    // Appends a new element child in this element's own namespace (none
    // when it has none), using the declaration already in scope; such a
    // child moves only together with the element that declares it.
    XmlWezel NoweDziecko(const QString& nazwa);

    // XPath 1.0 relative to this element; element results only.
    QList<XmlWezel> Wybierz(const QString& xpath) const;
    XmlWezel WybierzJeden(const QString& xpath) const;

    // The element as UTF-8 XML text, without a declaration.
    QByteArray Xml(bool wciecia = false) const;

private:
    bool JestPrzodkiem(const XmlWezel& wezel) const;
    _xmlNode* w = nullptr;
};

class XmlDokument {
public:
    XmlDokument(); // an empty document (no root)
    ~XmlDokument();
    XmlDokument(XmlDokument&& inny) noexcept;
    XmlDokument& operator=(XmlDokument&& inny) noexcept;
    XmlDokument(const XmlDokument&) = delete;
    XmlDokument& operator=(const XmlDokument&) = delete;

    // Parsing replaces the whole document; false (and an empty document)
    // when the text is not well-formed or declares an entity of its own.
    // The encoding the bytes declare holds; text given as QString is taken
    // as it stands.
    bool WczytajBajty(const QByteArray& bajty);
    bool WczytajTekst(const QString& tekst);
    bool WczytajPlik(const QString& sciezka);

    // A parse that also validates against the document type the text
    // carries in its internal subset (the program's own DTDs only: nothing
    // outside is ever loaded). False when not well-formed or not valid.
    bool WczytajZWalidacja(const QByteArray& bajty);

    bool Pusty() const;
    // A number that changes with every change of the document (its tree,
    // its texts, its attribute values) and that no other document, nor any
    // other state of this one, ever had: a document showing the number seen
    // before is unchanged since.
    quint64 Wersja() const;
    // The last parse refused its text for declaring an entity. The
    // program's own documents never declare one; in someone else's file an
    // entity referenced inside an attribute would be expanded anew at every
    // read, so such a file is damaged to every reader.
    bool OdrzuconeEncje() const { return encjeOdrzucone; }
    // A node is a handle into its document and dies with it, so a root
    // taken from a temporary would dangle at the end of the statement.
    XmlWezel Korzen() const&;
    XmlWezel Korzen() const&& = delete;
    // Places an element of this document as the root (the old root is freed).
    void UstawKorzen(XmlWezel korzen);
    // A new unplaced element of this document.
    XmlWezel UtworzElement(const QString& nazwa);
    // A new unplaced element in the namespace, which it declares itself
    // with the prefix (an empty prefix declares the default namespace).
    XmlWezel UtworzElement(const QString& nazwa, const QString& przestrzen, const QString& prefiks = {});
    // A copy of an element of any document, belonging to this one, unplaced.
    XmlWezel Importuj(const XmlWezel& wezel, bool gleboko = true);
    // A deep copy of the whole document.
    XmlDokument Kopia() const;

    // The document as UTF-8 XML text with its declaration.
    QByteArray Xml(bool wciecia = false) const;

    _xmlDoc* uchwyt() const { return d.get(); }

private:
    struct ZwolnijDoc {
        void operator()(_xmlDoc* doc) const;
    };
    std::unique_ptr<_xmlDoc, ZwolnijDoc> d;
    bool encjeOdrzucone = false;
    void UstawDokument(_xmlDoc* nowy);
    bool Wczytaj(const QByteArray& bajty, const char* kodowanie, int opcje);
};

// A document type parsed once from its text, "<!DOCTYPE" root "[" its
// declarations "]>". An element of any document is checked against it where
// it stands, as a validating parse of the element written out after the
// text would check it: the element's name must be the root's and its
// subtree must follow the declarations; an entity reference, which that
// parse would find undeclared, fails. Attribute types beyond CDATA are left
// to the declarations as they stand (a parse would normalise their values
// first), so the program's DTDs declare CDATA only. The subsets of the
// element's own document take no part.
class XmlDtd {
public:
    explicit XmlDtd(const QByteArray& tekst);
    // False also when the text did not parse.
    bool Sprawdz(const XmlWezel& element) const;

private:
    XmlDokument dokument; // its internal subset is the type
};

// Silences libxml2's own error output for the whole process; called by
// every entry point of this layer, so no message reaches standard error.
void PrzygotujXml();

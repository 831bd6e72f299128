#pragma once
// The page of one person's certificate or sheet as an HTML page laid out in
// millimetres: fixed texts, pictures and frames, and the person's data
// fields, editable in place. The page holds no script: the program's own
// script of the page view finds the data fields by the mark given here,
// which the content of a template cannot know, so an element of a fixed
// text can never pass for a field.
//
// Fixed texts and the values of paragraph fields are HTML as the document
// holds them; the values of single-line fields are plain text and are
// escaped. The view's Content-Security-Policy keeps any script in either
// from running.

#include <QString>

class XmlDokument;
class XmlWezel;

struct ParametryObrazu {
    int strona = 0; // PAGE position
    int osoba = 0; // PERSON position
    QString galeria; // the common "Galeria/" folder of the templates' pictures, ending with "/"
    QString galeriaUzytkownika; // the user's "Galeria/" folder, holding the bar picture
    QString znacznik; // the value of the data fields' "data-pole" attribute
};

// Empty when the document has no such page or person.
QString HtmlObrazuStrony(const XmlDokument& dokument, const ParametryObrazu& parametry);
// A page showing nothing, with the same head.
QString HtmlPustejStrony();

// The layout position of a person's image: its `id` minus 1.
int UkladOsoby(const XmlWezel& osoba);
// A data field holds a paragraph of HTML in a layout with a line height.
bool PoleAkapitowe(const XmlWezel& layf);
// A value as the data field's element holds it: a paragraph field's HTML as
// it stands, any other value escaped.
QString HtmlWartosci(const XmlWezel& layf, const QString& wartosc);
// The class of a data field as the page shows it before it is entered.
QString KlasaPola(const QString& wartosc, bool wspolne);

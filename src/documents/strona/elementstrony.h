#pragma once
// One data field of the document page as the field editor sees it: it
// shows the text being typed in the page and measures whether it fits.

#include <QString>

class ElementStrony {
public:
    virtual ~ElementStrony() = default;
    virtual void UstawHtml(const QString& html) = 0;
    virtual QString Html() = 0;
    // The height the text takes as the page lays it out, in pixels at 96 per inch.
    virtual int Wysokosc() = 0;
    virtual void UstawKlase(const QString& klasa) = 0;
};

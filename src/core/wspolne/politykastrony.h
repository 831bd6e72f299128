#pragma once
// The head elements that every interactive page of the program begins
// with, before anything of the content (core/ui/przegladarka/
// mostkowanywidok.h shows such pages): UTF-8, and the
// Content-Security-Policy that lets the content run no script (inline
// handlers included), embed no frame or object, send no form, change no base
// address, and take pictures and fonts only from local files and data.

#include <QString>

QString NaglowekBezpieczenstwa();

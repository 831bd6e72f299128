#pragma once
// The page a printout brought up in the print window's preview.

#include <QString>
#include <functional>

class TWydrukFORM;

// Runs `polecenie`, which previews a printout through the print window
// (its printer set to PDF), and gives the page the window loaded; the
// preview is closed.
QString StronaWydruku(TWydrukFORM& wydruk, const std::function<void()>& polecenie);

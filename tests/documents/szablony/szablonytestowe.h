#pragma once
// Tiny template files for the tests of the template list: valid by the
// template grammar, with the descriptive attributes the test gives.

#include "../budowaswiadectwa.h"

#include "core/pliki/kontenery.h"
#include "core/xml/xml.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// A template container at the path whose DOCUMENT carries p1 to p5 in
// order; fewer values leave the last attributes out.
inline bool ZapiszSzablonTestowy(const QString& sciezka, const QStringList& atrybuty)
{
    QString p;
    for (int i = 0; i < atrybuty.size(); ++i)
        p += QStringLiteral(" p%1=\"%2\"").arg(i + 1).arg(atrybuty.at(i));
    XmlDokument szablon;
    return QDir().mkpath(QFileInfo(sciezka).path())
        && szablon.WczytajTekst(BudowaSwiadectwa::DokumentXml(
            QStringLiteral("1"), 1, p, QString(), QString(), QStringLiteral("<CLASSES/>")))
        && ZapiszKontenerSzablonu(szablon, sciezka);
}

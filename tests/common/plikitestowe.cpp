/*
 * Reads, writes and copies whole files for the tests, caps the size of files for the life of an
 * object, and builds XML with an oversized entity. Failures come back as empty values or false,
 * except that a cap which cannot be set stops the program.
 */
#include "plikitestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

QByteArray CzytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

bool ZapiszPlik(const QString& sciezka, const QByteArray& dane)
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(dane) == dane.size();
}

QString KopiaPliku(const QString& sciezka, const QString& nazwa)
{
    const QString kopia = QFileInfo(sciezka).dir().filePath(nazwa);
    // QFile::copy refuses to overwrite, so a copy left by an earlier call has to go first.
    QFile::remove(kopia);
    return QFile::copy(sciezka, kopia) ? kopia : QString();
}

PelnyDysk::PelnyDysk(qint64 bajty)
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    poprzedniLimit = limit.rlim_cur;
    // The write then fails with EFBIG instead of the signal ending the test.
    poprzedniaObsluga = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, which lets the destructor raise the soft one again without
    // privileges.
    limit.rlim_cur = static_cast<rlim_t>(bajty);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("the size of files could not be limited");
}

PelnyDysk::~PelnyDysk()
{
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(poprzedniLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, poprzedniaObsluga);
}

QByteArray ZEncjaWAtrybucie(const QByteArray& xml, const QByteArray& znacznik)
{
    QByteArray odwolania;
    for (int i = 0; i < 2000; ++i)
        odwolania += "&e;";
    // A document type may stand only after the XML declaration, so it goes right behind "?>", or
    // at the very start when there is none.
    const qsizetype deklaracja = xml.startsWith("<?xml") ? xml.indexOf("?>") + 2 : 0;
    const QByteArray typ = "<!DOCTYPE X [<!ENTITY e \"" + QByteArray(50 * 1024, 'x') + "\">]>";
    QByteArray wynik = xml;
    wynik.replace(znacznik, odwolania);
    return wynik.insert(deklaracja, typ);
}

/*
 * Runs the tool to its end in one blocking call, closing its input so that it sees where the data
 * stops.
 */
#include "openssltestowy.h"

#include <QProcess>

QByteArray Openssl(const QStringList& argumenty, const QByteArray& wejscie)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), argumenty);
    if (!p.waitForStarted())
        return {};
    p.write(wejscie);
    p.closeWriteChannel();
    p.waitForFinished();
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

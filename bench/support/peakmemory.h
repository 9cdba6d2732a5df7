#pragma once
// A process's resident peak (VmHWM), in MB; -1 when it cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>

inline double peakMegabytes(const QString &status = QStringLiteral("/proc/self/status"))
{
    QFile file(status);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

/*
 * Turns a picture into PNG bytes, writes them to a single file and opens its folder on the
 * desktop. Callers go through a replaceable global instance, and empty results carry failure from
 * one step to the next.
 */
#include "platform/share.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {
PlatformShare *g_installed = nullptr;
} // namespace

PlatformShare *PlatformShare::instance()
{
    // Tested on each call, so a replacement takes effect at the next instance(); a pointer a
    // caller kept still refers to the previous object.
    if (g_installed)
        return g_installed;
    static DesktopShare system;
    return &system;
}

void PlatformShare::setInstance(PlatformShare *share)
{
    g_installed = share;
}

QByteArray PlatformShare::pngOf(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    // A null picture stops before the buffer is opened. A failed save may leave bytes in png,
    // hence the fresh empty array.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return QByteArray();
    return png;
}

QString PlatformShare::writeScreenshot(const QString &folder, const QByteArray &png)
{
    // An empty result of pngOf ends here, before the folder is made, and the previous picture
    // stays.
    if (png.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString path = QDir(folder).filePath(QStringLiteral("screenshot.png"));
    // A reader never sees half a picture: the bytes go to a temporary file renamed over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    if (file.write(png) != png.size()) {
        file.cancelWriting();
        return {};
    }
    // Until commit succeeds, the path still holds the previous picture.
    return file.commit() ? path : QString();
}

bool DesktopShare::sharePicture(const QByteArray &png, const QString &subject, const QString &text)
{
    Q_UNUSED(subject)
    Q_UNUSED(text)
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (writeScreenshot(folder, png).isEmpty())
        return false;
    // The result is not looked at: true means the file was written, whether or not a folder window
    // opened.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    return true;
}

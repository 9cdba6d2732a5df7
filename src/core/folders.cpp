/*
 * Creates a folder path one level at a time, so that each new level gets owner-only permissions.
 */
#include "core/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Folders {

bool makeOwnerOnly(const QString &path)
{
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    // The missing folders, outermost first; QDir::mkpath would make them with the umask's mode.
    QStringList missing;
    // With only /a present, /a/b/c yields /a/b and then /a/b/c. The isSymLink test stops the walk
    // at a dangling link, which exists() reports as missing.
    for (QString at = target; !QFileInfo(at).exists() && !QFileInfo(at).isSymLink();) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString &folder : missing) {
        // mkdir also fails when someone else has just made the folder, which is accepted as long
        // as it is a directory.
        if (!QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
            && !QFileInfo(folder).isDir())
            return false;
    }
    return QFileInfo(target).isDir();
}

} // namespace Folders

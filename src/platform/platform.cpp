#include "platform/platform.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

namespace {
Platform *g_platform = nullptr;
}

Platform *Platform::instance()
{
    static Platform system;
    return g_platform ? g_platform : &system;
}

void Platform::setInstance(Platform *platform)
{
    g_platform = platform;
}

void Platform::openWifiSettings()
{
    // Desktop Linux has no one network-settings screen; open the common editor when present.
    const QString editor = QStandardPaths::findExecutable(QStringLiteral("nm-connection-editor"));
    if (!editor.isEmpty())
        QProcess::startDetached(editor, {});
}

QString Platform::deviceBrand() const
{
    return QSysInfo::productType();
}

QString Platform::deviceName() const
{
    return QSysInfo::prettyProductName();
}

QString Platform::appVersion() const
{
    return QCoreApplication::applicationVersion();
}

QString Platform::buildNumber() const
{
    return QStringLiteral(POS_BUILD_NUMBER);
}

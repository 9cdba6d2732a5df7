#include "platform/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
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

// Desktop systems have no system bars, background fetch, runtime permissions, orientation or
// app links: these do nothing here.
void Platform::setSystemOverlayStyle(const QColor &, bool) {}

bool Platform::registerBackgroundTask(std::function<void(const QString &)>)
{
    return false;
}

void Platform::finishBackgroundTask(const QString &) {}

void Platform::requestPermissions(const QStringList &) {}

void Platform::lockOrientation(int) {}

std::optional<QUrl> Platform::initialLink()
{
    return std::nullopt;
}

void Platform::listenForLinks(std::function<void(const QUrl &)>) {}

bool Platform::canLaunchUrl(const QUrl &url)
{
    static const QStringList opened{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                    QStringLiteral("tel"), QStringLiteral("file")};
    return url.isValid() && opened.contains(url.scheme().toLower());
}

bool Platform::launchUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

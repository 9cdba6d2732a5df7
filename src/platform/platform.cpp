#include "platform/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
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

QString Platform::linuxBrand(const QString &osRelease)
{
    // Missing keys take the defaults the os-release format gives them.
    QString name = QStringLiteral("Linux");
    QString id = QStringLiteral("linux");
    for (const QString &line : osRelease.split(QLatin1Char('\n'))) {
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        if (key == u"NAME" && !value.isEmpty())
            name = value;
        else if (key == u"ID" && !value.isEmpty())
            id = value;
    }
    return name + QStringLiteral(" - ") + id;
}

QString Platform::deviceBrand() const
{
#ifdef Q_OS_LINUX
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return linuxBrand(QString::fromUtf8(file.readAll()));
    }
    return linuxBrand(QString());
#else
    return QSysInfo::productType();
#endif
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

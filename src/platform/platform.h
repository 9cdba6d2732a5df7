#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

// What the operating system offers beyond the toolkit; tests install a recording stand-in.
// The phone and tablet services (links, background tasks, permissions, system bars,
// orientation) do nothing on desktop systems.
class Platform
{
public:
    virtual ~Platform() = default;

    virtual void openWifiSettings();
    virtual QString deviceBrand() const;
    // The brand of a Linux system from its os-release text: its name, " - ", and its id.
    static QString linuxBrand(const QString &osRelease);
    virtual QString deviceName() const;
    virtual QString appVersion() const;
    virtual QString buildNumber() const;

    // The system bars' look: the status bar's colour and whether its icons are dark.
    virtual void setSystemOverlayStyle(const QColor &statusBar, bool darkIcons);
    // Registers the task the background-fetch service runs while the app is not shown; it
    // receives the task id and reports back with finishBackgroundTask.
    virtual bool registerBackgroundTask(std::function<void(const QString &taskId)> task);
    virtual void finishBackgroundTask(const QString &taskId);
    // Asks for the permissions in one request; the answer is not reported.
    virtual void requestPermissions(const QStringList &permissions);
    // Holds the screen in the given orientations (Qt::ScreenOrientations as int; 0 releases).
    virtual void lockOrientation(int orientations);
    // The link the application was launched with, if any; throws when the system fails.
    virtual std::optional<QUrl> initialLink();
    // Every incoming link from now on, for the life of the process.
    virtual void listenForLinks(std::function<void(const QUrl &link)> onLink);
    // Whether the system has something that opens the address, and opening it there.
    virtual bool canLaunchUrl(const QUrl &url);
    virtual bool launchUrl(const QUrl &url);

    static Platform *instance();
    // Not owned; nullptr restores the system's own.
    static void setInstance(Platform *platform);
};

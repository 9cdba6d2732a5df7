#pragma once

#include <QHash>
#include <QSizeF>
#include <QString>
#include <optional>

enum class Environment { dev, local, prod, kora };
enum class Os { android, fuchsia, ios, linux, macOS, windows };
enum class Flag { login, logout };
enum class DeviceType { desktop, tablet, phone, watch };

QString toString(Environment e); // "Environment.dev"
QString toString(Os o);          // "Os.linux"
QString toString(Flag f);        // "Flag.login"

// Values of the installation that must never be written into the code: host names,
// client credentials, push app ids, the service account and the report chat.
// Read from an INI file (path in POS_SETTINGS, else settings.ini in the app config folder);
// any value can be overridden by the variable POS_<SECTION>_<KEY> (e.g. POS_PROD_API).
class InstallSettings
{
public:
    static InstallSettings &instance();
    // Reloads from the given file (empty: the default location) and the environment.
    void load(const QString &filePath = QString());
    QString value(const QString &section, const QString &key) const;
    void set(const QString &section, const QString &key, const QString &value);
    QString loadedFrom() const { return m_file; }

private:
    QHash<QString, QString> m_values; // "section/KEY" -> value
    QString m_file;
    bool m_loaded = false;
};

// The active deployment environment's configuration table.
class Config
{
public:
    static QString appKey();
    static QString whereAmI();
    static QString auth();
    static QString nps();
    static QString notificationUrl();
    static QString clientId();
    static QString clientSecret();
    static QString onesignalAppId();
    static QString email();
    static QString password();

    // Any key of the active table ("API" is read this way by the HTTP client).
    static std::optional<QString> value(const QString &key);

    static void setEnvironment(Environment env);
    static Environment environment();
    // The on-premise server's scheme, host and port, without a trailing "/".
    static void setOnPremiseAddress(const QString &address);
    static QString onPremiseAddress();

    // Rebuilds the four tables from the installation settings and makes prod active.
    static void reload();

    static const QString restaurantAppKey;
};

// Platform questions: operating system, desktop or not, and the device type of the window.
class PlatformType
{
public:
    static Os os();
    static bool isDesktop();
    static bool isAndroid() { return os() == Os::android; }
    static bool isIOS() { return os() == Os::ios; }
    static bool isWindows() { return os() == Os::windows; }
    static bool isLinux() { return os() == Os::linux; }
    static bool isMacOS() { return os() == Os::macOS; }

    static QSizeF deviceFixedSize();
    static DeviceType deviceType();
    static bool isMobile() { return deviceType() == DeviceType::phone; }
    static bool isTablet() { return deviceType() == DeviceType::tablet; }

    // The rule behind deviceType, for any size.
    static DeviceType deviceTypeOf(const QSizeF &size, bool desktop);

    // The window's logical size, kept up to date by the shell.
    static void setWindowSize(const QSizeF &size);
    // Tests pretend to run on another system.
    static void setOsOverride(std::optional<Os> os);
    // The system a developer asks the app to pretend to run on: "android", "ios", "linux",
    // "windows" or "macos" in any case; nothing for any other text.
    static std::optional<Os> osNamed(const QString &name);
};

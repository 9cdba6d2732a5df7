/*
 * Loads the installation settings, builds one configuration table per deployment environment from
 * them and answers platform questions. InstallSettings merges the INI file with POS_ variables;
 * the tables copy its values when first needed, and the Config getters read whichever table is
 * active. A later change to the settings therefore reaches the tables mainly through
 * Config::reload(). PlatformType stands apart: it works from the build's system, an optional
 * override and the window size last set.
 */
#include "core/config.h"

#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

QString toString(Environment e)
{
    switch (e) {
    case Environment::dev: return QStringLiteral("Environment.dev");
    case Environment::local: return QStringLiteral("Environment.local");
    case Environment::prod: return QStringLiteral("Environment.prod");
    case Environment::kora: return QStringLiteral("Environment.kora");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString toString(Os o)
{
    switch (o) {
    case Os::android: return QStringLiteral("Os.android");
    case Os::fuchsia: return QStringLiteral("Os.fuchsia");
    case Os::ios: return QStringLiteral("Os.ios");
    case Os::linux: return QStringLiteral("Os.linux");
    case Os::macOS: return QStringLiteral("Os.macOS");
    case Os::windows: return QStringLiteral("Os.windows");
    }
    return {};
}

QString toString(Flag f)
{
    return f == Flag::login ? QStringLiteral("Flag.login") : QStringLiteral("Flag.logout");
}

// ---------------------------------------------------------------- installation settings

InstallSettings &InstallSettings::instance()
{
    static InstallSettings s;
    // The first use loads the default file, so callers need no separate set-up step.
    if (!s.m_loaded)
        s.load();
    return s;
}

// Replaces everything held before, including values given through set(). The path is the argument,
// else POS_SETTINGS, else the default file; variables are read after the file and so win over it.
void InstallSettings::load(const QString &filePath)
{
    m_loaded = true;
    m_values.clear();
    const auto env = QProcessEnvironment::systemEnvironment();
    QString path = filePath;
    if (path.isEmpty())
        path = env.value(QStringLiteral("POS_SETTINGS"));
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.ini");
    m_file = path;

    QSettings ini(path, QSettings::IniFormat);
    for (const QString &k : ini.allKeys()) {
        // QSettings lists keys of the [General] group without a group name, so they get it back
        // here and every stored key has the "section/KEY" form.
        const QString key = k.contains(QLatin1Char('/')) ? k : QStringLiteral("General/") + k;
        m_values.insert(key.section(QLatin1Char('/'), 0, 0).toLower() + QLatin1Char('/') + key.section(QLatin1Char('/'), 1).toUpper(),
                        ini.value(k).toString());
    }
    const QString prefix = QStringLiteral("POS_");
    for (const QString &name : env.keys()) {
        if (!name.startsWith(prefix) || name == u"POS_SETTINGS")
            continue;
        const QString rest = name.mid(prefix.size());
        // Only the first underscore divides section from key: POS_PROD_CLIENT_ID becomes
        // "prod/CLIENT_ID". A name with no underscore after the prefix, or with nothing before it,
        // is skipped.
        const int cut = rest.indexOf(QLatin1Char('_'));
        if (cut <= 0)
            continue;
        m_values.insert(rest.left(cut).toLower() + QLatin1Char('/') + rest.mid(cut + 1).toUpper(), env.value(name));
    }
}

// Case does not matter in either argument, as both are folded the way load() stores them. An
// unknown key gives an empty string, the same as a key set to nothing.
QString InstallSettings::value(const QString &section, const QString &key) const
{
    return m_values.value(section.toLower() + QLatin1Char('/') + key.toUpper());
}

// Tables that are already built keep their old values until Config::reload(), except that
// switching to dev without an on-premise address reads its three hosts afresh.
void InstallSettings::set(const QString &section, const QString &key, const QString &value)
{
    m_loaded = true;
    m_values.insert(section.toLower() + QLatin1Char('/') + key.toUpper(), value);
}

// ---------------------------------------------------------------- configuration tables

namespace {

using Table = QHash<QString, QString>;

struct Tables
{
    Table dev, local, prod, kora;
    // Points at one of the four tables in this same object, so a copy of the struct would still
    // point into the first one. Null means no environment has been chosen, and build() then picks
    // prod.
    Table *active = nullptr;
    Environment activeEnv = Environment::prod;
    QString onPremise;
    bool built = false;
};

Tables &tables()
{
    static Tables t;
    return t;
}

// Filled during static initialisation, so Config must not be read from another file's static
// initialiser, where this list may still be empty.
const QStringList kServiceKeys = {QStringLiteral("API"), QStringLiteral("AUTH"), QStringLiteral("NPS"),
                                  QStringLiteral("NOTIFICATION_URL"), QStringLiteral("CLIENT_ID"),
                                  QStringLiteral("CLIENT_SECRET"), QStringLiteral("ONESIGNAL_APP_ID")};

// Each service value falls back to prod's on its own: if dev sets API but not NPS, the dev table
// holds its own API and prod's NPS. An empty section takes them all from prod.
Table makeTable(const QString &whereAmI, const QString &section)
{
    const InstallSettings &s = InstallSettings::instance();
    Table t;
    t.insert(QStringLiteral("APP_KEY"), s.value(QStringLiteral("app"), QStringLiteral("APP_KEY")).isEmpty()
                                            ? QStringLiteral("nelto-vemo")
                                            : s.value(QStringLiteral("app"), QStringLiteral("APP_KEY")));
    t.insert(QStringLiteral("WHERE_AM_I"), whereAmI);
    for (const QString &k : kServiceKeys) {
        QString v = section.isEmpty() ? QString() : s.value(section, k);
        if (v.isEmpty())
            v = s.value(QStringLiteral("prod"), k);
        t.insert(k, v);
    }
    t.insert(QStringLiteral("EMAIL"), s.value(QStringLiteral("account"), QStringLiteral("EMAIL")));
    t.insert(QStringLiteral("PASSWORD"), s.value(QStringLiteral("account"), QStringLiteral("PASSWORD")));
    return t;
}

// Refills the tables in place, so a pointer to the active one stays valid.
void build()
{
    Tables &t = tables();
    t.dev = makeTable(QStringLiteral("dev"), QStringLiteral("dev"));
    t.local = makeTable(QStringLiteral("local"), QString());
    t.prod = makeTable(QStringLiteral("prod"), QStringLiteral("prod"));
    // The kora environment has its own back office; the other services are production's.
    t.kora = makeTable(QStringLiteral("kora"), QString());
    const QString koraApi = InstallSettings::instance().value(QStringLiteral("kora"), QStringLiteral("API"));
    if (!koraApi.isEmpty())
        t.kora.insert(QStringLiteral("API"), koraApi);
    t.built = true;
    if (!t.active) {
        t.active = &t.prod;
        t.activeEnv = Environment::prod;
    }
}

Tables &ready()
{
    Tables &t = tables();
    if (!t.built)
        build();
    return t;
}

// Folds a key missing from the table and a key without a value into the same empty string.
QString get(const char *key)
{
    return Config::value(QString::fromLatin1(key)).value_or(QString());
}

} // namespace

const QString Config::restaurantAppKey = QStringLiteral("nelto-vemo-resto");

// Nothing is returned only for a key the table lacks. A service key that was never configured is
// still in the table, so it comes back as an empty string.
std::optional<QString> Config::value(const QString &key)
{
    Tables &t = ready();
    auto it = t.active->constFind(key);
    if (it == t.active->cend())
        return std::nullopt;
    return *it;
}

QString Config::appKey() { return get("APP_KEY"); }
QString Config::whereAmI() { return get("WHERE_AM_I"); }
QString Config::auth() { return get("AUTH"); }
QString Config::nps() { return get("NPS"); }
QString Config::notificationUrl() { return get("NOTIFICATION_URL"); }
QString Config::clientId() { return get("CLIENT_ID"); }
QString Config::clientSecret() { return get("CLIENT_SECRET"); }
QString Config::onesignalAppId() { return get("ONESIGNAL_APP_ID"); }
QString Config::email() { return get("EMAIL"); }
QString Config::password() { return get("PASSWORD"); }

// Switches the active table and, for local and sometimes dev, writes the on-premise address into
// it. Local replaces API and AUTH only; its other services stay those of prod.
void Config::setEnvironment(Environment env)
{
    Tables &t = ready();
    t.activeEnv = env;
    const QString api = t.onPremise + QStringLiteral("/api/v2");
    switch (env) {
    case Environment::kora:
        t.active = &t.kora;
        break;
    case Environment::prod:
        t.active = &t.prod;
        break;
    case Environment::local:
        t.active = &t.local;
        t.local.insert(QStringLiteral("API"), api);
        t.local.insert(QStringLiteral("AUTH"), api);
        break;
    case Environment::dev:
        t.active = &t.dev;
        if (t.onPremise.isEmpty()) {
            // An earlier on-premise call may have overwritten the development hosts.
            const Table fresh = makeTable(QStringLiteral("dev"), QStringLiteral("dev"));
            for (const char *k : {"API", "AUTH", "NPS"})
                t.dev.insert(QString::fromLatin1(k), fresh.value(QString::fromLatin1(k)));
        } else {
            // NPS is left alone here, so with an on-premise address dev still uses the value it
            // was built with.
            t.dev.insert(QStringLiteral("API"), api);
            t.dev.insert(QStringLiteral("AUTH"), api);
        }
        break;
    }
}

Environment Config::environment()
{
    return ready().activeEnv;
}

// Trailing slashes go because setEnvironment() appends "/api/v2". The address is only stored here
// and enters a table at the next setEnvironment() for local or dev, so set it first.
void Config::setOnPremiseAddress(const QString &address)
{
    QString a = address.trimmed();
    while (a.endsWith(QLatin1Char('/')))
        a.chop(1);
    ready().onPremise = a;
}

QString Config::onPremiseAddress()
{
    return ready().onPremise;
}

// Does not read the settings file again; InstallSettings::load() must run before this for a
// changed file to count. The on-premise address is forgotten, and clearing the active pointer is
// what makes build() return to prod.
void Config::reload()
{
    Tables &t = tables();
    t.active = nullptr;
    t.onPremise.clear();
    build();
}

// ---------------------------------------------------------------- platform

namespace {
std::optional<Os> g_osOverride;
// Stands in until the shell reports the real size through setWindowSize().
QSizeF g_windowSize(1280, 800);
} // namespace

Os PlatformType::os()
{
    if (g_osOverride)
        return *g_osOverride;
#if defined(Q_OS_ANDROID)
    return Os::android;
#elif defined(Q_OS_IOS)
    return Os::ios;
#elif defined(Q_OS_MACOS)
    return Os::macOS;
#elif defined(Q_OS_WIN)
    return Os::windows;
#else
    // Any system not named above counts as Linux, and so as a desktop.
    return Os::linux;
#endif
}

bool PlatformType::isDesktop()
{
    const Os o = os();
    return o == Os::linux || o == Os::windows || o == Os::macOS;
}

// Gives the size in portrait whatever way the window is turned, so 1280x800 becomes 800x1280 and
// rotating a device does not change its type.
QSizeF PlatformType::deviceFixedSize()
{
    QSizeF s = g_windowSize;
    if (s.width() > s.height())
        s.transpose();
    return s;
}

// The size is already portrait, so the width judged on a desktop is the window's shorter side:
// 1280x800 is judged by 800 and counts as a tablet, 1280x801 as a desktop.
DeviceType PlatformType::deviceType()
{
    return deviceTypeOf(deviceFixedSize(), isDesktop());
}

// A desktop is judged by width, other systems by the shorter side: 1280x600 is a desktop in the
// first case and a tablet in the second. The limits belong to the smaller type at 800 and 550,
// while 200 is still a phone.
DeviceType PlatformType::deviceTypeOf(const QSizeF &size, bool desktop)
{
    const double side = desktop ? size.width() : std::min(size.width(), size.height());
    // Every comparison with NaN is false, so without this check an undefined size would fall
    // through to watch.
    if (std::isnan(side))
        return DeviceType::phone;
    if (side > 800)
        return DeviceType::desktop;
    if (side > 550)
        return DeviceType::tablet;
    if (side >= 200)
        return DeviceType::phone;
    return DeviceType::watch;
}

void PlatformType::setWindowSize(const QSizeF &size)
{
    g_windowSize = size;
}

void PlatformType::setOsOverride(std::optional<Os> os)
{
    g_osOverride = os;
}

// Fuchsia is not in the list, so its name gives nothing although the enum has it.
std::optional<Os> PlatformType::osNamed(const QString &name)
{
    static const QHash<QString, Os> names{{QStringLiteral("android"), Os::android},
                                          {QStringLiteral("ios"), Os::ios},
                                          {QStringLiteral("linux"), Os::linux},
                                          {QStringLiteral("windows"), Os::windows},
                                          {QStringLiteral("macos"), Os::macOS}};
    const auto found = names.constFind(name.toLower());
    if (found == names.constEnd())
        return std::nullopt;
    return *found;
}

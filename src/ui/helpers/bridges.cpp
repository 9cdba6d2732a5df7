/*
 * Connects QML to the app-wide language, device and connectivity objects and offers a debounce
 * timer. LangState and Connectivity store nothing: they forward calls to the shared object and
 * relay its change signal. Device objects are copies of one process-wide State: a setter writes
 * the State first and then renames it, and the rename makes each instance pull the values and emit
 * changed(). Debounce numbers its runs, so a timer callback can tell that a newer run or a cancel
 * has overtaken it.
 */
#include "ui/helpers/bridges.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/lang.h"
#include "sync/connectivitycontroller.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

LangState::LangState(QObject *parent)
    : QObject(parent)
{
    connect(Lang::instance(), &Lang::languageChanged, this, &LangState::languageChanged);
}

QString LangState::language() const
{
    return Lang::instance()->language();
}

void LangState::setLanguage(const QString &code)
{
    Lang::instance()->setLanguage(code);
}

QString LangState::text(const QString &key, const QVariantList &args) const
{
    QStringList list;
    // The list keeps the order of args, which is the order Lang::t() receives them in.
    for (const QVariant &a : args)
        list << a.toString();
    return Lang::t(key, list);
}

// The one device state; each Device object mirrors it and tells its own listeners.
struct Device::State : QObject
{
    QSizeF size{390, 844};
    bool desktop = PlatformType::isDesktop();
};

Device::State &Device::state()
{
    // Created on first use and never deleted, so it outlives the Device objects that read it.
    static State *s = new State;
    return *s;
}

Device::Device(QObject *parent)
    : QObject(parent)
{
    // m_desktop has no initializer, so the first pull must come before anything can read it.
    pull();
    connect(&state(), &QObject::objectNameChanged, this, [this] {
        pull();
        emit changed();
    });
}

void Device::pull()
{
    m_size = state().size;
    m_desktop = state().desktop;
}

Device *Device::instance()
{
    // The initializer runs once. The QPointer turns null if the object is deleted, so callers
    // never get a dangling pointer.
    static QPointer<Device> d = new Device;
    return d;
}

void Device::setDesktopSystem(bool on)
{
    if (on == state().desktop)
        return;
    // Must precede the rename: the connected lambdas run inside setObjectName() and copy the State
    // there. The signal fires only when the name differs, which is why the new values are written
    // into it.
    state().desktop = on;
    // objectNameChanged is the state's own change signal (it has no other use).
    state().setObjectName(QStringLiteral("desktop=%1 size=%2x%3").arg(on).arg(m_size.width()).arg(m_size.height()));
}

QString Device::os() const
{
    switch (PlatformType::os()) {
    case Os::android:
        return QStringLiteral("android");
    case Os::fuchsia:
        return QStringLiteral("fuchsia");
    case Os::ios:
        return QStringLiteral("ios");
    case Os::linux:
        return QStringLiteral("linux");
    case Os::macOS:
        return QStringLiteral("macos");
    case Os::windows:
        return QStringLiteral("windows");
    }
    return QStringLiteral("linux");
}

void Device::setOs(const QString &name)
{
    const std::optional<Os> named = PlatformType::osNamed(name);
    // An unknown name is ignored and the current system stays.
    if (!named || *named == PlatformType::os())
        return;
    // The system is kept in PlatformType, not in State, so the override has to be set before the
    // rename makes listeners call os() again.
    PlatformType::setOsOverride(named);
    state().setObjectName(QStringLiteral("os=%1 desktop=%2 size=%3x%4")
                              .arg(name).arg(state().desktop).arg(m_size.width()).arg(m_size.height()));
}

QString Device::deviceType() const
{
    // The kit's layouts follow the shorter side on every system, desktop windows included
    // (a 1366 x 768 window is a tablet).
    switch (PlatformType::deviceTypeOf(m_size, false)) {
    case DeviceType::desktop:
        return QStringLiteral("desktop");
    case DeviceType::tablet:
        return QStringLiteral("tablet");
    case DeviceType::phone:
        return QStringLiteral("phone");
    case DeviceType::watch:
        return QStringLiteral("watch");
    }
    return QStringLiteral("phone");
}

void Device::setWindowSize(double width, double height)
{
    const QSizeF s(width, height);
    if (s == state().size)
        return;
    state().size = s;
    // PlatformType learns the size before the rename, so listeners of changed() find both places
    // up to date.
    PlatformType::setWindowSize(s);
    state().setObjectName(QStringLiteral("desktop=%1 size=%2x%3").arg(state().desktop).arg(width).arg(height));
}

void Device::attach(QQuickWindow *window)
{
    if (!window)
        return;
    // The lambda is tied to this Device, not to the window, so it holds the window weakly and
    // checks it before reading the size.
    auto update = [this, w = QPointer<QQuickWindow>(window)] {
        if (w)
            setWindowSize(w->width(), w->height());
    };
    connect(window, &QWindow::widthChanged, this, update);
    connect(window, &QWindow::heightChanged, this, update);
    // Takes over the present size at once; the signals report only later changes.
    update();
}

Connectivity::Connectivity(QObject *parent)
    : QObject(parent)
{
    connect(ConnectivityController::to(), &ConnectivityController::changed, this, &Connectivity::changed);
}

bool Connectivity::isConnected() const
{
    return ConnectivityController::to()->isConnected();
}

bool Connectivity::isSync() const
{
    return ConnectivityController::to()->isSync();
}

QString Connectivity::syncFraction() const
{
    return ConnectivityController::to()->calculatePercent();
}

bool Connectivity::isSyncDone() const
{
    // Called for its effect, not its result: working out the share is what sets the done flag, so
    // it must come before the flag is read.
    ConnectivityController::to()->calculatePercent();
    return ConnectivityController::to()->isSyncDone();
}

Debounce::Debounce(QObject *parent)
    : QObject(parent)
{
}

Debounce::~Debounce() = default;

void Debounce::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    emit intervalChanged();
}

bool Debounce::pending() const
{
    return m_pending;
}

void Debounce::run(const QVariant &value)
{
    // With run("a") and then run("ab") inside the interval, the generations are 1 and 2. The first
    // callback finds 2 and returns; the second emits triggered("ab"). A changed interval counts
    // from the next run.
    const quint64 generation = ++m_generation;
    // A burst reports pending once, not for each run.
    if (!m_pending) {
        m_pending = true;
        emit pendingChanged();
    }
    Clock::instance()->singleShot(m_interval, this, [this, generation, value] {
        if (generation != m_generation)
            return;
        // Cleared before triggered() is emitted, so a receiver that calls run() again starts a new
        // burst with its own pendingChanged().
        m_pending = false;
        emit pendingChanged();
        emit triggered(value);
    });
}

void Debounce::cancel()
{
    // The timers already started still fire, but the raised number makes their callbacks return
    // without emitting.
    ++m_generation;
    if (m_pending) {
        m_pending = false;
        emit pendingChanged();
    }
}

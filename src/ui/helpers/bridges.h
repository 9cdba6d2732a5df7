#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>
#include <memory>


class Debouncer;

// The translation step for QML; `Tr.t(key, args)` (Tr.qml) re-evaluates when `language` changes.
class LangState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
public:
    explicit LangState(QObject *parent = nullptr);
    QString language() const;
    void setLanguage(const QString &code);
    Q_INVOKABLE QString text(const QString &key, const QVariantList &args = {}) const;
signals:
    void languageChanged();
};

// The device type and orientation the layouts follow, from the root window's size.
class Device : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double windowWidth READ windowWidth NOTIFY changed)
    Q_PROPERTY(double windowHeight READ windowHeight NOTIFY changed)
    Q_PROPERTY(bool desktopSystem READ desktopSystem WRITE setDesktopSystem NOTIFY changed)
    Q_PROPERTY(QString os READ os WRITE setOs NOTIFY changed)
    Q_PROPERTY(QString deviceType READ deviceType NOTIFY changed)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY changed)
    Q_PROPERTY(bool isPhone READ isPhone NOTIFY changed)
    Q_PROPERTY(bool isDesktopType READ isDesktopType NOTIFY changed)
    Q_PROPERTY(bool landscape READ landscape NOTIFY changed)
public:
    explicit Device(QObject *parent = nullptr);
    // The C++ side's instance; every instance (also QML's own) shares one state.
    static Device *instance();

    double windowWidth() const { return m_size.width(); }
    double windowHeight() const { return m_size.height(); }
    // Linux, Windows and macOS; previews and tests pretend to be a phone or tablet system.
    bool desktopSystem() const { return m_desktop; }
    void setDesktopSystem(bool on);
    // "android", "ios", "linux", "windows" or "macos"; previews and tests pretend to run on another.
    QString os() const;
    void setOs(const QString &name);
    // "desktop", "tablet", "phone" or "watch", from the shorter side.
    QString deviceType() const;
    bool isTablet() const { return deviceType() == QLatin1String("tablet"); }
    bool isPhone() const { return deviceType() == QLatin1String("phone"); }
    bool isDesktopType() const { return deviceType() == QLatin1String("desktop"); }
    bool landscape() const { return m_size.width() > m_size.height(); }

    Q_INVOKABLE void setWindowSize(double width, double height);
    // Follows a window's size from now on.
    Q_INVOKABLE void attach(QQuickWindow *window);

signals:
    void changed();

private:
    struct State;
    static State &state();
    QSizeF m_size;
    bool m_desktop;
    void pull();
};

// The reachability and sync state for QML (the application's ConnectivityController).
class Connectivity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool isSync READ isSync NOTIFY changed)
    // The finished share of the master-data sets ("0.42"); reading it sets the done flag at 1.
    Q_PROPERTY(QString syncFraction READ syncFraction NOTIFY changed)
    Q_PROPERTY(bool isSyncDone READ isSyncDone NOTIFY changed)
public:
    explicit Connectivity(QObject *parent = nullptr);
    bool isConnected() const;
    bool isSync() const;
    QString syncFraction() const;
    bool isSyncDone() const;
signals:
    void changed();
};

// Runs only the last of a burst: `run(text)` restarts the wait, `triggered(text)` fires after it.
class Debounce : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
public:
    explicit Debounce(QObject *parent = nullptr);
    ~Debounce() override;
    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool pending() const;
    Q_INVOKABLE void run(const QVariant &value = QVariant());
    Q_INVOKABLE void cancel();
signals:
    void triggered(const QVariant &value);
    void intervalChanged();
    void pendingChanged();

private:
    int m_interval = 500;
    quint64 m_generation = 0;
    bool m_pending = false;
};

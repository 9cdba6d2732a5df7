#pragma once

#include <QObject>

// Tells whether the internet is reachable and when that changes.
class ConnectionChecker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The answer arrives through checked(); the system checker may answer later.
    virtual void check() = 0;

    // The process-wide checker of the system (QNetworkInformation where available).
    static ConnectionChecker *system();

signals:
    void checked(bool connected);
    void changed(bool connected);
};

// A checker whose answers are set by hand (tests, the stand-in back office).
class ManualConnectionChecker : public ConnectionChecker
{
    Q_OBJECT
public:
    using ConnectionChecker::ConnectionChecker;
    void check() override { emit checked(m_connected); }
    void set(bool connected)
    {
        if (connected == m_connected)
            return;
        m_connected = connected;
        emit changed(connected);
    }
    bool connected() const { return m_connected; }

private:
    bool m_connected = true;
};

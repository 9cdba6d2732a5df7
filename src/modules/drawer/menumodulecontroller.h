#pragma once

#include <QObject>
#include <QString>

// The application's version and build number, shown by the navigation drawer.
class MenuModuleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(QString buildNumber READ buildNumber NOTIFY changed)
public:
    explicit MenuModuleController(QObject *parent = nullptr);
    // The registered instance, kept for the process; the first call registers it and starts it.
    static MenuModuleController *registered();

    QString version() const { return m_version; }
    QString buildNumber() const { return m_buildNumber; }

    // Runs once when the controller is registered: reads the package information.
    void onInit();

signals:
    void changed();

private:
    QString m_version;
    QString m_buildNumber;
};

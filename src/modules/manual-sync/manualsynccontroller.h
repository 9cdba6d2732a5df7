#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ConnectivityController;
struct ManualSync;

// The manual-sync screen's reading of the download's progress rows, and its "sync now".
class ManualSyncController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("taken from the container")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString lastSyncLine READ lastSyncLine NOTIFY changed)
    Q_PROPERTY(bool isSync READ isSync NOTIFY changed)
    Q_PROPERTY(bool showBackArrow READ showBackArrow NOTIFY changed)
public:
    explicit ManualSyncController(QObject *parent = nullptr);

    // The date of the first synced row, "d MMMM y"; nothing when no row is synced.
    std::optional<QString> getAnyLastSync() const;
    static QString lastSyncDate(const ManualSync &row);
    static QString stringPercentage(const ManualSync &row);
    static QString colorStatus(const ManualSync &row);
    static QString colorBackground(const ManualSync &row);
    // How full the row's bar is, 0 to 1.
    static double progress(const ManualSync &row);

    // The twelve rows as the screen shows them.
    QVariantList rows() const;
    // "last_sync_on" with the date, or empty when nothing is synced.
    QString lastSyncLine() const;
    bool isSync() const;
    // Back navigation only when opened with "disableFancyDrawer" true (from the order screen).
    bool showBackArrow() const { return m_showBackArrow; }
    void setRouteArgument(const QVariant &argument);

    // Starts the download, not waited for; nothing while one runs.
    Q_INVOKABLE void syncNow();
    // The app bar's back arrow.
    Q_INVOKABLE void back();

signals:
    void changed();

private:
    ConnectivityController *m_connectivity;
    bool m_showBackArrow = false;
};

#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>

// The download of the master data: twelve sets in a fixed order, then the user's role and
// the number of open orders.
class Sync
{
public:
    struct Step
    {
        QString key; // the set's progress row
        QString log; // the debug line before the step
        std::function<QCoro::Task<>()> run;
    };

    // The twelve set steps, installed once by the application (tests install their own).
    static void setDownloadSteps(QList<Step> steps);
    static const QList<Step> &downloadSteps();

    // Downloads one master-data set now (screens call it after saving a record of the set).
    static QCoro::Task<> runSet(QString setKey);
    // How many of those run now: the store must not be closed under one.
    static int runningSets();

    // Runs the download unless one runs already. A failed set is marked and the next runs.
    static QCoro::Task<> onlineFirst();
    // Marks a set's progress row failed.
    static void handleSyncError(const QString &key, const QString &failure);
    // Reads the role by the company's e-mail and counts the open orders of the outlet.
    static QCoro::Task<> refreshRoleAndOpenOrders();

    // Forgets the completion flags, resume links and deletion bounds of every set, so that the
    // next download of another company or outlet is complete (called with the store's wipe).
    static void resetDownloadBookkeeping();
    // Empties the local store for another company or outlet together with the download's
    // bookkeeping, so the next download is complete. Unsent sales and orders stay unless the
    // user confirmed discarding them.
    static void wipeLocalStore(bool discardUnsyncedDocuments);
};

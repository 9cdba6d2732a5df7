#pragma once

#include "core/http/dioservice.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>

// The sign-in sessions of the company's users, as the devices page lists and ends them.
class DeviceRepository
{
public:
    // The first page, ordered by the users' e-mail: the whole answer ("links", "results").
    QCoro::Task<QJsonObject> getUserSessions(QString slug);
    // The page behind a "next" link, asked for exactly as the server wrote it.
    QCoro::Task<QJsonObject> loadmoreUserSessions(QString url);
    QCoro::Task<> deleteUserSession(QString id);

    static QString listPath(const QString &slug);

private:
    DioService m_dio;
};

#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/account/account.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QString>

// The company's cash and bank accounts on the server: pages, creation, edit and deletion.
class AccountRepository
{
public:
    // A first page; the flags only mark the request for the download's progress.
    QCoro::Task<Accounts> get(QueryParam param, bool isSync = false, bool isSyncLatest = false);
    // A further page by the address the server gave, sent unchanged.
    QCoro::Task<Accounts> loadMore(QString url, bool isSync = false, bool isSyncLatest = false);
    // Returns the answer body; a failure passes on as the client gave it.
    QCoro::Task<QJsonValue> add(Account account);
    QCoro::Task<QJsonValue> edit(Account account);
    QCoro::Task<QJsonValue> remove(QString id);

private:
    QCoro::Task<Accounts> read(QString path, QVariantMap extra);

    DioService m_dio;
};

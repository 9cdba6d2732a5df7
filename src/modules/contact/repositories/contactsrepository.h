#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/contact/contact.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The customers on the server: pages, next pages, creation, edit and deletion. Keeps nothing locally.
class ContactsRepository
{
public:
    // A first page of customers; the path is the download's own.
    QCoro::Task<Contacts> get(QueryParam param);
    // A further page by the address the server gave, sent unchanged.
    QCoro::Task<Contacts> loadMore(QString url);
    // Each returns the answer body (the created or edited customer's JSON).
    QCoro::Task<QJsonValue> add(Contact contact);
    QCoro::Task<QJsonValue> edit(Contact contact);
    QCoro::Task<QJsonValue> remove(QString id);

    // The bodies the server takes for a create and an edit.
    static QJsonObject createBody(const Contact &contact);
    static QJsonObject editBody(const Contact &contact);

private:
    QCoro::Task<Contacts> read(QString path);

    DioService m_dio;
};

#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/contact/contact.h"

#include <QCoroTask>
#include <QString>

// The customer groups on the server: pages, next pages and creation.
class ContactClassificationRepository
{
public:
    static QString pagePath(const QueryParam &param);
    QCoro::Task<ContactClassifications> get(QueryParam param);
    // A further page by the address the server gave, sent unchanged.
    QCoro::Task<ContactClassifications> loadmore(QString url);
    // The group as the server created it.
    QCoro::Task<ContactClassification> create(ContactClassification classification);

private:
    QCoro::Task<ContactClassifications> read(QString path);

    DioService m_dio;
};

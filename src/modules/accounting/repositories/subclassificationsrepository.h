#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/account/subclassification.h"

#include <QCoroTask>
#include <QString>

// The cash sub-classifications (codes 1100 and 1200) an account may belong to, page by page.
class SubClassificationsRepository
{
public:
    // The query's page, size and search text; its filter is not used.
    static QString pagePath(const QueryParam &param);
    QCoro::Task<SubClassifications> get(QueryParam param);
    // A further page by the address the server gave, sent unchanged.
    QCoro::Task<SubClassifications> loadmore(QString url);

private:
    QCoro::Task<SubClassifications> read(QString path);

    DioService m_dio;
};

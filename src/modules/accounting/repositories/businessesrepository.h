#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/reference/business.h"

#include <QCoroTask>
#include <QString>

// One page of the business types; its page context counts pages under "total_page".
using Businesses = ListEnvelope<Business, PageCountKey::TotalPage>;

// The business types named in the interface language, page by page. Sent without the company
// slug: at sign-up there is no company yet.
class BusinessesRepository
{
public:
    // The query's page, size, filter tail and search text, in the interface language.
    static QString pagePath(const QueryParam &param, const QString &language);
    // Every failure goes to the caller unchanged.
    QCoro::Task<Businesses> get(QueryParam param);
    // A further page by the address the server gave, sent unchanged; a rejection is thrown as
    // the server's error record.
    QCoro::Task<Businesses> loadmore(QString url);

private:
    QCoro::Task<HttpResponse> send(QString path);

    DioService m_dio;
};

#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/product/product.h"

#include <QCoroTask>
#include <QString>
#include <optional>

// Reads the items' multiple-price rows from the server in pages. Each user makes its own; it owns
// its HTTP client, the last answer and the last page (a failed read leaves both as they were).
class SellingPricesRepository
{
public:
    // A page by number; the flags mark the request for the download's progress.
    QCoro::Task<SellingPrices> get(QueryParam param, bool isSync = false, bool isSyncLatest = false);
    // A further page by the address the server gave, sent unchanged with the session's headers.
    QCoro::Task<SellingPrices> loadMore(QString url, bool isSyncLatest, bool isSync = false);

    const std::optional<HttpResponse> &lastResponse() const { return m_lastResponse; }
    const std::optional<SellingPrices> &lastPage() const { return m_lastPage; }

private:
    QCoro::Task<SellingPrices> read(QString path, Headers headers, QVariantMap extra);

    DioService m_dio;
    std::optional<HttpResponse> m_lastResponse;
    std::optional<SellingPrices> m_lastPage;
};

#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/product/product.h"

#include <QCoroTask>
#include <QString>
#include <optional>

// Reads the catalogue from the server in pages, always for the chosen outlet's warehouse so the
// stock figures are that warehouse's. Each instance owns its HTTP client, the last answer and page.
class OrderRepository
{
public:
    // A page by number; the flags mark the request for the download's progress.
    QCoro::Task<Products> get(QueryParam param, bool isSync = false, bool isSyncLatest = false);
    // A further page by the address the server gave, sent unchanged with the session's headers.
    QCoro::Task<Products> loadMore(QString url, bool isSyncLatest, bool isSync = false);
    // One entry by id; fails when the server lists none.
    QCoro::Task<Product> getDetail(QString id);

    const std::optional<HttpResponse> &lastResponse() const { return m_lastResponse; }
    const std::optional<Products> &lastPage() const { return m_lastPage; }

private:
    QCoro::Task<Products> read(QString path, Headers headers, QVariantMap extra);

    DioService m_dio;
    std::optional<HttpResponse> m_lastResponse;
    std::optional<Products> m_lastPage;
};

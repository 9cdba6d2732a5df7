#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/promo/productdiscount.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The promotions on the server ("/promos"): pages, next pages, one promotion, create, edit and
// delete. Each user makes its own; it owns its HTTP client, the last answer, the last page and the
// last promotion read (a failed call leaves them as they were). Failures pass on as every
// repository's do: a socket error unchanged, an error answer as its "error" object.
class ProductDiscountRepository
{
public:
    // "/promos?page=&per_page=&sort[date]=1&search[name]=" the search text, then the filter unchanged.
    static QString pagePath(const QueryParam &param);

    // A first page; the flags mark the request for the download's progress.
    QCoro::Task<ProductDiscounts> get(QueryParam param, bool isSync = false, bool isSyncLatest = false);
    // A further page by the address the server gave, sent unchanged with the session's headers.
    QCoro::Task<ProductDiscounts> loadMore(QString url, bool isSyncLatest, bool isSync = false);
    // One promotion by id.
    QCoro::Task<ProductDiscount> getDetail(QString id);
    // Each gives the answer's body as received.
    QCoro::Task<QJsonValue> create(QJsonObject body);
    QCoro::Task<QJsonValue> edit(QJsonObject body, QString id);
    QCoro::Task<QJsonValue> remove(QString id);

    const std::optional<HttpResponse> &lastResponse() const { return m_lastResponse; }
    const std::optional<ProductDiscounts> &lastPage() const { return m_lastPage; }
    const std::optional<ProductDiscount> &lastPromo() const { return m_lastPromo; }

private:
    QCoro::Task<ProductDiscounts> read(QString path, Headers headers, QVariantMap extra);

    DioService m_dio;
    std::optional<HttpResponse> m_lastResponse;
    std::optional<ProductDiscounts> m_lastPage;
    std::optional<ProductDiscount> m_lastPromo;
};

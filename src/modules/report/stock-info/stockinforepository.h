#pragma once

#include "core/http/dioservice.h"
#include "records/report/bestproduct.h"

#include <QCoroTask>
#include <QString>
#include <optional>

// The client of the best-products report "/reports/product_best_seller" of the current outlet
// (the "outlet" preference), sorted by product name.
class StockInfoRepository
{
public:
    // The first page for from .. to ("yyyy-MM-dd", both included). A missing or unreadable
    // outlet fails like any other failure.
    QCoro::Task<BestProducts> getBestProducts(QString from, QString to);
    // The page at a page's "next" link.
    QCoro::Task<BestProducts> loadMore(QString address);

    static QString reportPath(const QString &outletId, const QString &from, const QString &to);

    const HttpResponse &lastResponse() const { return m_last; }
    const std::optional<BestProducts> &lastPage() const { return m_lastPage; }

private:
    QCoro::Task<BestProducts> page(QString path);

    DioService m_dio;
    HttpResponse m_last;
    std::optional<BestProducts> m_lastPage;
};

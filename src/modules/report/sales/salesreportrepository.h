#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/report/productsolds.h"
#include "records/report/totalsales.h"

#include <QCoroTask>
#include <QString>

// The sales report's server calls: the period's totals and the products sold by amount.
class SalesReportRepository
{
public:
    QCoro::Task<TotalSales> getTotalSales(QString start, QString end, QString outletId);
    QCoro::Task<ProductSolds> getProductSolds(QString start, QString end, QueryParam query);
    // The page's "next" link, as it came.
    QCoro::Task<ProductSolds> loadMore(QString nextUrl);

private:
    DioService m_dio;
};

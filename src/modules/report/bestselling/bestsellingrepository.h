#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/report/productsolds.h"

#include <QCoroTask>
#include <QString>

// The best-selling report's server calls: the products sold of a period by quantity.
class BestSellingRepository
{
public:
    QCoro::Task<ProductSolds> getBestSelling(QString start, QString end, QueryParam query);
    // The page's "next" link, as it came.
    QCoro::Task<ProductSolds> loadMore(QString nextUrl);

private:
    DioService m_dio;
};

#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/product-addons/productaddon.h"

#include <QCoroTask>
#include <QString>

// The server's product add-on links, read only (the device never writes them). Each instance
// owns its HTTP client.
class ProductAddonsRepository
{
public:
    // GET "/vemo/product_add_ons?" and the query's filter alone (the server's page size applies).
    QCoro::Task<ProductAddons> get(QueryParam param);
    // GET a "next" link with "sorts[date]" asked as "sort[date]"; an empty link is the last page's
    // and gives an empty page without asking.
    QCoro::Task<ProductAddons> loadMore(QString next);

private:
    DioService m_dio;
};

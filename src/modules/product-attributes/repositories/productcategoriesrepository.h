#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/product-categories/productcategory.h"

#include <QCoroTask>
#include <QString>

// The server's product categories: the pages the download reads, and the creations and edits of
// the category form. Each instance owns its HTTP client.
class ProductCategoriesRepository
{
public:
    // GET the set's list path (salable categories; the search text is not sent).
    QCoro::Task<ProductCategories> get(QueryParam param, bool isSync = false, bool isSyncLatest = false);
    // GET a "next" link of an earlier page, with "sorts[date]" asked as "sort[date]".
    QCoro::Task<ProductCategories> loadMore(QString next, bool isSyncLatest, bool isSync = false);
    // POST "/product_categories" with the name and the five flags.
    QCoro::Task<ProductCategory> create(ProductCategory category);
    // PUT "/product_categories/{id}" with the id, the name and the five flags.
    QCoro::Task<ProductCategory> edit(ProductCategory category);

    static QJsonObject body(const ProductCategory &category, bool withId);

private:
    QCoro::Task<ProductCategories> read(QString path, QVariantMap extra);
    QCoro::Task<ProductCategory> write(QString method, QString path, QJsonObject body);
    DioService m_dio;
};

/*
 * Reads pages of products sold from the server: the first from a path built of period and query,
 * further ones from the link handed in.
 */
#include "modules/report/bestselling/bestsellingrepository.h"

#include "modules/report/sales/productsoldscalls.h"

QCoro::Task<ProductSolds> BestSellingRepository::getBestSelling(QString start, QString end, QueryParam query)
{
    const QString path = ReportCalls::productSoldsPath(start, end, query, QStringLiteral("quantity"));
    ProductSolds page = co_await ReportCalls::readProductSolds(m_dio, path);
    co_return page;
}

QCoro::Task<ProductSolds> BestSellingRepository::loadMore(QString nextUrl)
{
    ProductSolds page = co_await ReportCalls::readProductSolds(m_dio, nextUrl);
    co_return page;
}

/*
 * Fetches the sales report's totals and its products-sold pages, ranked by sales amount. The
 * totals are requested and checked here, while both product calls go through the shared
 * ReportCalls functions and differ only in where their path comes from. Failures leave as
 * exceptions for the awaiting caller.
 */
#include "modules/report/sales/salesreportrepository.h"

#include "core/http/http.h"
#include "modules/report/sales/productsoldscalls.h"

// The strings are taken by value, since the coroutine may outlive the caller's temporaries. The
// repository itself must stay alive until the answer is in, because m_dio is used.
QCoro::Task<TotalSales> SalesReportRepository::getTotalSales(QString start, QString end, QString outletId)
{
    const QString path = QStringLiteral("/dashboards/total_sales_invoices?date[$gte]=") + start
                         + QStringLiteral("&date[$lte]=") + end + QStringLiteral("&department[id]=")
                         + encodeQueryValue(outletId) + QStringLiteral("&status=approved");
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // Without its figures the answer must not show as a period without sales.
    refuseUnlessFigures(r, QStringList{QStringLiteral("total_amount"), QStringLiteral("total_transaction")},
                        QStringList{QStringLiteral("total_balance"), QStringLiteral("total_customer")});
    TotalSales totals = TotalSales::fromJson(r.body.toObject());
    co_return totals;
}

QCoro::Task<ProductSolds> SalesReportRepository::getProductSolds(QString start, QString end, QueryParam query)
{
    // Building the path can throw when no outlet is stored; in a coroutine that failure reaches
    // the caller at its co_await.
    const QString path = ReportCalls::productSoldsPath(start, end, query, QStringLiteral("sales_amount"));
    ProductSolds page = co_await ReportCalls::readProductSolds(m_dio, path);
    co_return page;
}

QCoro::Task<ProductSolds> SalesReportRepository::loadMore(QString nextUrl)
{
    // The link is used unchanged, so neither range, sort key nor outlet is added again.
    ProductSolds page = co_await ReportCalls::readProductSolds(m_dio, nextUrl);
    co_return page;
}

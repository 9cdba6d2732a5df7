#include "modules/dashboard/repositories/dashboardrepository.h"

#include "core/http/http.h"
#include "core/lang.h"

QCoro::Task<DashboardSales> DashboardRepository::get(QueryParam query)
{
    const QString path = QStringLiteral("/dashboards/total_sales_invoices?") + query.filter + QStringLiteral("&status=approved");
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return DashboardSales::fromJson(r.body.toObject());
}

QCoro::Task<QJsonObject> DashboardRepository::getDailySales(QueryParam query)
{
    const QString path = QStringLiteral("/dashboards/daily_sales?") + query.filter;
    HttpResponse r;
    try {
        // The request interceptor adds the signed-in user's headers.
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r.body.toObject();
}

QCoro::Task<QJsonObject> DashboardRepository::migratingData()
{
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/migration?"), std::nullopt, RequestHeaders::general());
    } catch (const HttpFailure &f) {
        if (f.isSocketError() || !f.hasResponse())
            throw;
        const QString message = FetchError::fromJson(f.response()->body.toObject()).error.message;
        throw FailureMessage(message.isEmpty() ? Lang::t(QStringLiteral("something_wrong")) : message);
    }
    co_return r.body.toObject();
}

QCoro::Task<> DashboardRepository::convertCartOrder()
{
    co_await m_dio.post(QStringLiteral("/cart_correction"), std::nullopt, RequestHeaders::general());
}

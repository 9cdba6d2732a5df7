#include "modules/dashboard/repositories/dashboardrepository.h"

#include "core/config.h"
#include "core/http/http.h"
#include "core/lang.h"

#include <QUrl>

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
    // Without its figures the answer must not show as a period without sales.
    refuseUnlessFigures(r, QStringList{QStringLiteral("total_amount"), QStringLiteral("total_transaction")},
                        QStringList{QStringLiteral("total_balance"), QStringLiteral("total_customer")});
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
    // Which days appear is the server's choice, and a day's figure may be null.
    refuseUnlessDailyFigures(r, QStringList{QStringLiteral("total_amount")});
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

namespace {
// The survey service is another server: it gets neither the session's bearer nor the slug.
Headers surveyHeaders()
{
    return Headers{{QStringLiteral("customUrl"), Config::nps()}, {QStringLiteral("withoutglobal"), QStringLiteral("true")}};
}
} // namespace

QCoro::Task<HttpResponse> DashboardRepository::getExistingNPS(QString email)
{
    const QString path = QStringLiteral("/rates/") + QString::fromLatin1(QUrl::toPercentEncoding(email))
                         + QStringLiteral("?search=product.name:Nelto VEMO");
    co_return co_await m_dio.get(path, surveyHeaders());
}

QCoro::Task<HttpResponse> DashboardRepository::postNPS(int rate, QString review, QString email)
{
    const QJsonObject body{{QStringLiteral("type"), QStringLiteral("nps")},
                           {QStringLiteral("max_rate"), 5},
                           {QStringLiteral("rate"), rate},
                           {QStringLiteral("review"), QStringLiteral("Vemo: ") + review},
                           {QStringLiteral("user"), email},
                           {QStringLiteral("is_recommended"), rate > 2},
                           {QStringLiteral("product_id"), 6}};
    co_return co_await m_dio.post(QStringLiteral("/rates"), QJsonValue(body), surveyHeaders());
}

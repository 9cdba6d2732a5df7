#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/dashboard/dashboardsales.h"

#include <QCoroTask>
#include <QJsonObject>

// The dashboard's client: the totals of approved sales and the daily sales of a filter.
class DashboardRepository
{
public:
    // GET "/dashboards/total_sales_invoices?" + the query's filter + "&status=approved".
    QCoro::Task<DashboardSales> get(QueryParam query);
    // GET "/dashboards/daily_sales?" + the query's filter: each day ("yyyy-MM-dd") to {"total_amount"}.
    QCoro::Task<QJsonObject> getDailySales(QueryParam query);
    // POST "/migration?" without a body: the migration state, {"version": {"current", "last"}}
    // while the server has a data version. A server error is thrown as its message (or the text of
    // "something_wrong"); a network failure passes on as it is.
    QCoro::Task<QJsonObject> migratingData();
    // POST "/cart_correction" without a body; the answer is not read.
    QCoro::Task<> convertCartOrder();

    // ---- the satisfaction survey, on its own service (Config::nps()), without the session's
    // headers; both keep the raw answer and pass a failure (no answer, not 2xx) on unmapped.
    // GET "/rates/" + the e-mail (percent-encoded) + "?search=product.name:Nelto VEMO".
    QCoro::Task<HttpResponse> getExistingNPS(QString email);
    // POST "/rates": the rating (1..5) with "Vemo: " + the review, for the company's e-mail.
    QCoro::Task<HttpResponse> postNPS(int rate, QString review, QString email);

private:
    DioService m_dio;
};

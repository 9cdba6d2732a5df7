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

private:
    DioService m_dio;
};

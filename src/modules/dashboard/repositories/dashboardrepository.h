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

private:
    DioService m_dio;
};

#pragma once

#include "core/http/dioservice.h"
#include "records/outlet/outlet.h"
#include "records/report/productsolds.h"

#include <QCoroTask>
#include <QString>

// What the sales and best-selling reports share of their server calls.
namespace ReportCalls {

// The outlet of the preference "outlet", only its id and name; throws the failure the loads
// show when none is stored.
Outlet storedOutlet();

// GET of a products-sold page, failures mapped as every report call maps them.
QCoro::Task<ProductSolds> readProductSolds(DioService &dio, QString path);

// "/dashboards/product_solds" for the range and the stored outlet, sorted by `sortKey` descending.
QString productSoldsPath(const QString &start, const QString &end, const QueryParam &query, const QString &sortKey);

} // namespace ReportCalls

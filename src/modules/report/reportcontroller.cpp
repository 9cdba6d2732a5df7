/*
 * Builds the report menu from a fixed table and keeps track of the selected entry. The constructor
 * turns the table into maps that QML reads by key, then has the report controllers registered.
 * Selection works by index into that list, and navigation takes its path from the same map, so
 * menu and routing share one source.
 */
#include "modules/report/reportcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "modules/report/bestselling/bestsellingcontroller.h"
#include "modules/report/cashier-history/cashierhistorycontroller.h"
#include "modules/report/sales/salesreportcontroller.h"
#include "modules/report/stock-info/stockinfocontroller.h"
#include "ui/helpers/exitconfirmation.h"
#include "ui/navigation/navigator.h"

#include <QVariantMap>

namespace {
// The pointers refer to string literals, so the table owns nothing. Only key goes through
// translation; body gets a resource prefix, and the rest is passed on as written.
struct Entry
{
    const char *key;
    const char *icon;
    const char *path;
    const char *name;
    const char *body;
};

// The order here defines the index that selectedItems takes: 0 is selected at the start, and 2 is
// the sales report.
const Entry kEntries[] = {
    {"product_sold", "boxes", "/best_selling", "product_sold", "BestSellingView.qml"},
    {"best_products", "chart_bar", "/stock_info", "best_products", "StockInfoListBuilder.qml"},
    {"sub_heading_report_1", "chart_line", "/sales_report", "sales_report", "SalesReportView.qml"},
    {"cashier_history", "banknote", "/cashier_history", "cashier_history", "CashierHistoryView.qml"},
};
} // namespace

ReportController::ReportController(QObject *parent)
    : QObject(parent)
{
    for (const Entry &e : kEntries) {
        m_reportItems.append(QVariantMap{
            {QStringLiteral("title"), Lang::t(QString::fromLatin1(e.key))},
            {QStringLiteral("icon"), QString::fromLatin1(e.icon)},
            {QStringLiteral("path"), QString::fromLatin1(e.path)},
            {QStringLiteral("name"), QString::fromLatin1(e.name)},
            {QStringLiteral("widgetDetail"), QStringLiteral("qrc:/qt/qml/NeltoPos/Report/") + QLatin1String(e.body)},
        });
    }
    // The bodies beside the menu find their controllers registered with it.
    BestSellingController::to();
    StockInfoController::to();
    SalesReportController::to();
    CashierHistoryController::to();
}

ReportController *ReportController::to()
{
    return Container::instance().findOrPut<ReportController>();
}

void ReportController::selectedItems(int index, bool navigate)
{
    // With four entries, -1 and 4 are both refused, leaving selection and page as they were.
    if (index < 0 || index >= m_reportItems.size())
        return;
    // The signal marks a real change only, yet navigation below still runs for an entry already
    // selected.
    if (m_selectedIndex != index) {
        m_selectedIndex = index;
        emit selectedIndexChanged();
    }
    if (navigate)
        Navigator::instance().go(m_reportItems.at(index).toMap().value(QStringLiteral("path")).toString(), true);
}

void ReportController::onBack()
{
    // The lambda captures nothing because its closure ends with this statement, while the
    // coroutine may still be waiting for the answer.
    runDetached([]() -> QCoro::Task<> { co_await ExitConfirmation::ask(); }(), QStringLiteral("exit confirmation"));
}

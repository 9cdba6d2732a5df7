/*
 * Turns order maps and status strings into what the open-orders pages show, and drives the opening
 * and refresh of the saved transactions. The static helpers keep no state: totals and types are
 * worked out on an Order parsed from the map, row and line actions by comparing status strings.
 * The one flag kept here is raised before the detached upload starts and lowered when it ends,
 * also after a failure. The list itself is loaded by SalesOrderController.
 */
#include "modules/sales-invoice/screens/salesorderrows.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/screens/ordercartcalls.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QDate>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>

namespace {
QDate dayOf(const QString &text)
{
    // Only the first ten characters are read, so "2024-03-05T10:20:00" and "2024-03-05" give the
    // same day.
    QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    return day;
}
} // namespace

QString SalesOrderRows::dayHeader(const QVariantList &orders, int index)
{
    if (index < 0 || index >= orders.size())
        return {};
    const QString date = orders.at(index).toMap().value(QStringLiteral("date")).toString();
    // Only the row just above is compared, so one heading per day relies on orders being sorted by
    // date. Dates 2024-03-05, 2024-03-05, 2024-03-04 give a heading, "", and "04 Mar 2024".
    if (index > 0 && orders.at(index - 1).toMap().value(QStringLiteral("date")).toString() == date)
        return {};
    if (date == Clock::instance()->now().toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd")))
        return QStringLiteral("Today");
    return dayText(date);
}

QString SalesOrderRows::dayText(const QString &date)
{
    const QDate day = dayOf(date);
    if (!day.isValid())
        return {};
    // The fixed English locale keeps month names the same whatever the device's language.
    return QLocale(QLocale::English).toString(day, QStringLiteral("dd MMM yyyy"));
}

QString SalesOrderRows::orderTotal(const QVariantMap &order)
{
    return money(SalesOrderController::total(Order::fromJson(QJsonObject::fromVariantMap(order))));
}

QString SalesOrderRows::money(double amount)
{
    return GFunction::moneyText(amount);
}

QString SalesOrderRows::swipeAction(const QString &orderStatus)
{
    if (orderStatus == u"on_process")
        return QStringLiteral("cancel");
    if (orderStatus == u"canceled")
        return QStringLiteral("delete");
    return {};
}

// TransactionScreen::nextLineState writes out the same steps; a new kitchen state has to be added
// to both.
QString SalesOrderRows::nextLineStatus(const QString &lineStatus)
{
    if (lineStatus == u"open")
        return QStringLiteral("on_process");
    if (lineStatus == u"on_process")
        return QStringLiteral("awaiting_reserved");
    if (lineStatus == u"awaiting_reserved")
        return QStringLiteral("finished");
    return {};
}

bool SalesOrderRows::lineCancelable(const QString &lineStatus)
{
    return lineStatus == u"open" || lineStatus == u"on_process";
}

bool SalesOrderRows::showPayButton(const QString &orderStatus)
{
    return orderStatus != u"canceled" && SalesOrderController::showButtonAction(orderStatus);
}

QString SalesOrderRows::leaveRoute(const QString &previousRoute)
{
    return previousRoute == Routes::deepLinkingLoadingOrder ? Routes::salesInvoices : QString();
}

bool SalesOrderRows::restaurant()
{
    return Config::appKey() == Config::restaurantAppKey;
}

QVariantMap SalesOrderRows::orderType(const QVariantMap &order)
{
    const Order o = Order::fromJson(QJsonObject::fromVariantMap(order));
    return SalesOrderController::getOrderType(o.orderType, o);
}

bool SalesOrderRows::isAdmin()
{
    return OrderCartCalls::isAdmin();
}

void SalesOrderRows::savedTransactionsClosed()
{
    OrderCartCalls::reloadPrefs();
}

void SalesOrderRows::pick(const QVariantMap &order)
{
    Navigator::instance().close(order);
}

void SalesOrderRows::savedTransactionsOpened()
{
    SalesOrderController *c = SalesOrderController::to();
    c->startChangeValueFilterTransaction(QStringLiteral("reset_value_filter"), QStringLiteral("reset"));
    // The controller is passed as an argument, not captured: arguments are copied into the
    // coroutine, while captures would go with the lambda at the first wait.
    runDetached(
        [](QPointer<SalesOrderController> c) -> QCoro::Task<> {
            const QueryParam page = SalesOrderController::firstPage();
            // The page's search box starts empty.
            c->setSearchText(QString());
            co_await c->initialData(page);
            // The controller can be destroyed during the wait. A list load that throws also ends
            // here, so no upload starts.
            if (!c)
                co_return;
            runDetached(Upload::postLocalOrderTransaction(), QStringLiteral("upload of held orders"));
        }(c),
        QStringLiteral("saved transactions"));
}

void SalesOrderRows::refreshSavedTransactions()
{
    SalesOrderController::to()->startInitialData(SalesOrderController::to()->searchText());
    // Raised before the task is started, because the task runs at once up to its first wait and
    // could already lower the flag.
    m_savedRefreshing = true;
    emit savedRefreshingChanged();
    runDetached(
        [](QPointer<SalesOrderRows> self) -> QCoro::Task<> {
            std::exception_ptr failure;
            try {
                co_await Upload::postLocalOrderTransaction();
            } catch (...) {
                // The failure is held back so that the flag is lowered first; otherwise the page
                // would keep showing a refresh.
                failure = std::current_exception();
            }
            if (self) {
                self->m_savedRefreshing = false;
                emit self->savedRefreshingChanged();
            }
            if (failure)
                std::rethrow_exception(failure);
        }(this),
        QStringLiteral("saved transactions' upload"));
}

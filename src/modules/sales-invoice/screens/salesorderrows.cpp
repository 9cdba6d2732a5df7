#include "modules/sales-invoice/screens/salesorderrows.h"

#include "core/clock.h"
#include "core/gfunction/gfunction.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/screens/ordercartcalls.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QDate>
#include <QJsonObject>
#include <QLocale>

namespace {
QDate dayOf(const QString &text)
{
    QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    return day;
}
} // namespace

QString SalesOrderRows::dayHeader(const QVariantList &orders, int index)
{
    if (index < 0 || index >= orders.size())
        return {};
    const QString date = orders.at(index).toMap().value(QStringLiteral("date")).toString();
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

#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

// What the open-orders pages compute of an order and its lines: day headings, amounts, the swipe
// action of a row, a line's kitchen step and cancel, the pay button, leaving a page; and the
// saved transactions' opening and refresh with the upload of the orders saved on the device.
class SalesOrderRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The saved transactions' pull-to-refresh runs: the reload started, the upload not yet done.
    Q_PROPERTY(bool savedRefreshing READ savedRefreshing NOTIFY savedRefreshingChanged)

public:
    using QObject::QObject;

    // The day heading above row index of orders (maps with "date" as "yyyy-MM-dd"): "Today", the
    // day as "dd MMM yyyy", or "" when the row before has the same date.
    Q_INVOKABLE static QString dayHeader(const QVariantList &orders, int index);
    // "dd MMM yyyy" of a "yyyy-MM-dd" (or ISO) text; "" when blank or unreadable.
    Q_INVOKABLE static QString dayText(const QString &date);
    // The order's total without canceled lines, with the company's symbol and rounding.
    Q_INVOKABLE static QString orderTotal(const QVariantMap &order);
    Q_INVOKABLE static QString money(double amount);
    // The swipe action of an order row: "cancel" (on_process), "delete" (canceled) or "".
    Q_INVOKABLE static QString swipeAction(const QString &orderStatus);
    // The kitchen step a line's action moves it to, one at a time; "" when it has none.
    Q_INVOKABLE static QString nextLineStatus(const QString &lineStatus);
    Q_INVOKABLE static bool lineCancelable(const QString &lineStatus);
    // The order detail's pay button: not for a canceled order, nor for the states without one.
    Q_INVOKABLE static bool showPayButton(const QString &orderStatus);
    // Where leaving the order detail goes: "/sales_invoices" when it was reached from an opened
    // message (the route below it is the loader), else "" (back).
    Q_INVOKABLE static QString leaveRoute(const QString &previousRoute);
    // The restaurant edition shows the order type on the rows.
    Q_INVOKABLE static bool restaurant();
    // {text, color} of the order's type, with its table.
    Q_INVOKABLE static QVariantMap orderType(const QVariantMap &order);
    // The signed-in user is an admin (the cart knows).
    Q_INVOKABLE static bool isAdmin();
    // The saved transactions close with the picked order, as the JSON map their openers read.
    Q_INVOKABLE static void pick(const QVariantMap &order);
    // Back from the saved transactions without a choice: the cart reads its outlet settings again.
    Q_INVOKABLE static void savedTransactionsClosed();
    // The saved transactions open on the orders in process; once that first list is in, the
    // orders saved on this device start to upload (not waited for).
    Q_INVOKABLE static void savedTransactionsOpened();
    // Pull-to-refresh of the saved transactions: the list reloads (not waited for) and the
    // refresh lasts until the upload of the orders saved on this device is done.
    Q_INVOKABLE void refreshSavedTransactions();
    bool savedRefreshing() const { return m_savedRefreshing; }

signals:
    void savedRefreshingChanged();

private:
    bool m_savedRefreshing = false;
};

#pragma once
// The portrait order screen's operations: its back button, the Pay check and hand-off to payment,
// reopening a held order through the summary page, the category chips, the product search and
// refresh, and the customer box's first build. The screen places one; every call goes to the
// shared controllers of the container.

#include "records/sales-invoice/order.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PortraitOrderActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Set while the Pay check runs.
    Q_PROPERTY(bool payBusy READ payBusy NOTIFY payBusyChanged)
public:
    // Registers the controllers the screen shares when none is registered yet.
    explicit PortraitOrderActions(QObject *parent = nullptr);

    // The held-orders badge: empty at 0 (hidden), the number up to 99, "99+" from 100.
    Q_INVOKABLE static QString badgeText(int openOrders);
    // Pay may go on: cash management off, or a shift whose status is neither empty nor "finished".
    static bool shiftAllowsPay();

    // The Pay button: the shift check, then the hand-off (not waited for), or the cashier sheet.
    Q_INVOKABLE void pay();
    // The hand-off to payment ("pay" only): promotions matched again, a new order number, then the
    // empty-cart warning, the customer choice, the kitchen-ticket step or "/payment".
    QCoro::Task<> isItemsExist();

    // The back button. From the open-orders list it only closes the screen; otherwise it leaves for
    // home with the cart emptied, asking first when the cart has lines.
    Q_INVOKABLE void back();
    QCoro::Task<> leave();

    // The held-orders button: with lines in the cart the change is confirmed first; the picked
    // order opens on the summary page and becomes the cart with its promotions.
    Q_INVOKABLE void redirectIntoCartTransaction();
    QCoro::Task<> reopenHeldOrder();
    // Steps after the pick: the summary page, the promotion engine rebuilt from the order's lines
    // and used promotions, then the order loaded into the cart.
    QCoro::Task<> loadPickedOrder(Order order);

    // The basket: the summary page with the screen's own "from_sales_order_list".
    Q_INVOKABLE void openSummary();
    // A category chip ("" for all): chosen in the category list and the cart, first page again.
    Q_INVOKABLE void setCategory(const QString &id);
    Q_INVOKABLE void loadMoreCategories();
    // The debounced search text (also the cleared one): first page again.
    Q_INVOKABLE void search(const QString &text);
    // Pull to refresh: the outlet's settings (not waited for), the master-data download, the first page.
    Q_INVOKABLE void refresh();
    QCoro::Task<> refreshProducts();
    // The list passed 90 %: the next page while fewer are loaded than counted and none is loading.
    Q_INVOKABLE void loadMoreProducts();
    // The customer box's first build: the transaction settings, then their default customer.
    Q_INVOKABLE void prepareCustomer();

    bool payBusy() const { return m_payBusy; }

signals:
    // The host's customer-choice action should run (Pay without a customer).
    void customerActionRequested();
    void payBusyChanged();

private:
    void setPayBusy(bool on);
    // "from_sales_order_list" and "isFromGetStarted" of the current route (false when absent).
    static bool routeFlag(const QString &key);

    bool m_payBusy = false;
};

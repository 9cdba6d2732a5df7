#pragma once

#include "modules/sales-invoice/controllers/salesneighbours.h"

#include "core/models/common.h"
#include "modules/sales-invoice/repositories/salesorderrepository.h"
#include "records/printer/printersetting.h"
#include "records/sales-invoice/order.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The open orders and reservations: the list (the server's first page mirrored into the local
// table and read back, the local table alone offline), its next page, the filter sheet with its
// pending and applied choices, the filter page, the keyboard highlight and the swiped row.
class SalesOrderController : public QObject, public OpenOrdersView
{
    Q_OBJECT
    Q_PROPERTY(QVariantList orders READ ordersVariant NOTIFY salesOrderListChanged)
    Q_PROPERTY(QVariantMap orderPage READ orderPageVariant NOTIFY salesOrderListChanged)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY salesOrderListChanged)
    Q_PROPERTY(QVariantMap orderDetail READ orderDetailVariant NOTIFY reservationChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY salesOrderListChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY salesOrderListChanged)
    Q_PROPERTY(bool isFiltered READ isFiltered NOTIFY updated)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY updated)
    Q_PROPERTY(QString cancelingLineId READ cancelingLineId NOTIFY updated)
    Q_PROPERTY(QString processingLineId READ processingLineId NOTIFY updated)
    Q_PROPERTY(QString finishingLineId READ finishingLineId NOTIFY updated)
    Q_PROPERTY(QString isLoadingActionId READ isLoadingActionId NOTIFY salesOrderListChanged)
    Q_PROPERTY(QString slidedOrderId READ slidedOrderId WRITE changeIndexSlider NOTIFY updated)
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY salesOrderListChanged)
    Q_PROPERTY(QString pushedOrderId READ pushedOrderId NOTIFY updated)
    Q_PROPERTY(int highlightIndex READ highlightIndex WRITE setHighlightIndex NOTIFY updated)
    Q_PROPERTY(bool isHighlighting READ isHighlighting WRITE setHighlighting NOTIFY updated)
    // The filter: applied, and chosen in the sheet.
    Q_PROPERTY(QString searchController READ searchText WRITE setSearchText NOTIFY updated)
    Q_PROPERTY(QString dateFilter READ dateFilterText NOTIFY updated)
    Q_PROPERTY(QString orderTypeFilter READ orderTypeFilterText NOTIFY updated)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY updated)
    Q_PROPERTY(QString appliedTypeController READ appliedTypeText NOTIFY updated)
    Q_PROPERTY(QString appliedTypeKey READ appliedTypeKeyText NOTIFY updated)
    Q_PROPERTY(QString dateController READ dateText NOTIFY updated)
    Q_PROPERTY(QString typeController READ typeText NOTIFY updated)
    Q_PROPERTY(QString statusFilterController READ statusFilterText NOTIFY updated)
    Q_PROPERTY(QString pendingType READ pendingTypeText NOTIFY updated)
    Q_PROPERTY(QString pendingStatus READ pendingStatusText NOTIFY updated)
    Q_PROPERTY(QString pendingDate READ pendingDateText NOTIFY updated)
    Q_PROPERTY(QVariantList statusOptions READ statusOptions CONSTANT)
    // The filter page.
    Q_PROPERTY(QString periodController READ periodText WRITE setPeriodText NOTIFY updated)
    Q_PROPERTY(QString statusController READ statusText WRITE setStatusText NOTIFY updated)
    Q_PROPERTY(QStringList periodOptions READ periodOptions NOTIFY updated)
    Q_PROPERTY(QStringList statusLabels READ statusLabels CONSTANT)

public:
    explicit SalesOrderController(QObject *parent = nullptr);

    // The registered instance, registered (and started with onInit) when none is.
    static SalesOrderController *to();
    void onInit();

    // --- the list
    // Page 1 of the list with the applied filter: online from the server through the local
    // table, offline from the local table; clears the detail first.
    QCoro::Task<QList<Order>> initialData(QueryParam param = firstPage());
    // Local rows first, then the server's first page mirrored into the table and read back.
    // A failure passes on; the list keeps the local rows and the table is left as it was.
    QCoro::Task<QList<Order>> getApi(QueryParam param = firstPage());
    // Every matching local order, newest first; the search text is not applied offline.
    QList<Order> getLocal(QueryParam param = firstPage());
    // The fetched page replaces the table's synced rows; a row not yet uploaded is never replaced.
    void sendDatabaseOrderInvoice(const QList<Order> &local, const QList<Order> &fetched);
    // Appends the next server page (not stored locally); nothing to fetch without a next link.
    QCoro::Task<> loadmore();

    // --- the filter sheet and page
    // "change_date", "change_type", "change_status", "save_filter" and "reset_value_filter".
    QCoro::Task<> changeValueFilterTransaction(QString action, QVariant value);
    // The filter page's choice sheets: ask the screen to show the list (sheetRequested).
    Q_INVOKABLE void modalStatus();
    Q_INVOKABLE void modalDate();
    // The text chosen in a sheet of modalStatus ("status") or modalDate ("period").
    Q_INVOKABLE void chooseModalValue(const QString &field, const QString &text);
    void resetFilter();

    // --- rows
    Q_INVOKABLE void highlightNextItem();
    Q_INVOKABLE void highlightPreviousItem();
    Q_INVOKABLE void changeIndexSlider(const QString &orderId);
    Q_INVOKABLE void setOrder(const QString &orderId) { m_pushedOrderId = orderId; }
    Q_INVOKABLE void setHighlighting(bool on);
    void setHighlightIndex(int index);
    // Empties the detail of the selected order.
    Q_INVOKABLE void clearDetail();

    // --- the actions on one order
    // Fills the detail of the order at the list index; with none, empties it.
    void changeDataDetail(int index, const std::optional<Order> &order);
    Q_INVOKABLE void changeDataDetail(int index, const QVariantMap &order);
    void setOrderDetail(const Order &order);
    // Reads the detail page's order again from the server and keeps it.
    QCoro::Task<Order> getOrderById();

    // Badge of an order status: {label, background, color}; an empty label shows no badge.
    Q_INVOKABLE static QVariantMap getDataStatus(const QString &status);
    Q_INVOKABLE static bool showButtonAction(const QString &status);
    Q_INVOKABLE static QString setLabelConfirmation(const QString &status);
    // Of a line's kitchen state: its text and colour, the next-step banner and its background.
    Q_INVOKABLE static QVariantMap getProductStatus(const QString &lineStatus);
    Q_INVOKABLE static QVariantMap customWidgetEditByStatus(const QString &lineStatus);
    Q_INVOKABLE static QString setBgColorEdit(const QString &lineStatus);
    // Whether a line offers its swipe actions.
    Q_INVOKABLE static bool showSilder(const QString &orderStatus, const QString &lineStatus);
    static QString getStringOrderType(const Order &order);
    // {text, color} of the order type, with the table in parentheses.
    static QVariantMap getOrderType(const QString &orderType, const Order &order);
    static QString getOrderTypeText(const std::optional<QString> &orderType);
    Q_INVOKABLE static QString getOrderTypeText(const QString &orderType) { return getOrderTypeText(std::optional(orderType)); }
    // {icon, color, background} of the order type's circular badge.
    Q_INVOKABLE static QVariantMap getCircleIcon(const QString &orderType);

    // Figures of an order over its lines that are not canceled.
    static QList<OrderItems> lineItemsToOrderItems(const Order &order);
    static double tempServiceFee(const Order &order);
    static double subtotal(const Order &order);
    static double tempTotalTax(const Order &order);
    static double serviceTax(const Order &order);
    static double total(const Order &order);

    // The action of an order's button or swipe: "" (main button), "canceled" or "delete".
    QCoro::Task<> chooseButtonAction(Order order, QString action);
    // Busy marks are cleared on every failure; the server's refusal shows as a warning.
    QCoro::Task<> setStatusOrder(Order order, std::optional<QString> status = std::nullopt);
    QCoro::Task<> changeStatusProductItem(LineItems line, QString orderId, QString status);
    QCoro::Task<> deleteOrder(Order order);
    // Hands the order, without its canceled lines, to the checkout and the cart, then opens the
    // payment screen; once it is left the list reloads and the cart's lines are emptied.
    QCoro::Task<> toTransactionOrder(Order order);
    QCoro::Task<> toOrderView(Order order);

    // Printing: the restaurant edition asks which printer role; the others print as "cashier".
    Q_INVOKABLE void printOrder(const QVariantMap &order);
    void modalChoosePrinter(const Order &order);
    // The order as the sale the printer builds from; every line kept with its status.
    static SalesInvoice orderAsInvoice(const Order &order);
    void convertDataToInvoice(const Order &order, const QString &role);
    Q_INVOKABLE void convertDataToInvoice(const QVariantMap &order, const QString &role);
    // Prints on the first stored printer of exactly that role; none: the printer warning.
    QCoro::Task<> printerRequest(SalesInvoice invoice, QString role);
    QCoro::Task<> printWifiRequest(PrinterSetting printer, std::optional<QString> receipt);
    void showSnackBarConfigurePrinter();

    // --- QML starters
    Q_INVOKABLE void startChooseButtonAction(const QVariantMap &order, const QString &action);
    Q_INVOKABLE void startChangeStatusProductItem(const QVariantMap &line, const QString &orderId, const QString &status);
    Q_INVOKABLE void startToOrderView(const QVariantMap &order);
    Q_INVOKABLE void startGetOrderById();
    Q_INVOKABLE void startInitialData(const QString &search = QString());
    Q_INVOKABLE void startLoadmore();
    Q_INVOKABLE void startChangeValueFilterTransaction(const QString &action, const QVariant &value);
    Q_INVOKABLE void startResetFilter() { resetFilter(); }

    // --- state
    static QueryParam firstPage();
    const QList<Order> &orders() const { return m_orders; }
    // What the sales list reads of this list: the orders held now, and the detail pane closed.
    QList<Order> openOrders() const override { return m_orders; }
    void closeOrderDetail() override { clearDetail(); }
    const std::optional<SalesOrders> &orderPage() const { return m_orderPage; }
    const std::optional<Order> &orderDetailRecord() const { return m_orderDetail; }
    bool hasNextPage() const;
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isFiltered() const { return m_isFiltered; }
    bool isPrinting() const { return m_isPrinting; }
    QString cancelingLineId() const { return m_cancelingLineId; }
    QString processingLineId() const { return m_processingLineId; }
    QString finishingLineId() const { return m_finishingLineId; }
    QString isLoadingActionId() const { return m_isLoadingActionId; }
    QString slidedOrderId() const { return m_slidedOrderId; }
    QVariantMap detail() const { return m_detail; }
    QString pushedOrderId() const { return m_pushedOrderId; }
    int highlightIndex() const { return m_highlightIndex; }
    bool isHighlighting() const { return m_isHighlighting; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    const std::optional<QDate> &dateFilter() const { return m_dateFilter; }
    const std::optional<QString> &orderTypeFilter() const { return m_orderTypeFilter; }
    QString statusFilter() const { return m_statusFilter; }
    const std::optional<QString> &appliedTypeKey() const { return m_appliedTypeKey; }
    QString appliedTypeText() const { return m_appliedTypeText; }
    QString dateText() const { return m_dateText; }
    QString typeText() const { return m_typeText; }
    QString statusFilterText() const { return m_statusFilterText; }
    const std::optional<QString> &pendingType() const { return m_pendingType; }
    const std::optional<QString> &pendingStatus() const { return m_pendingStatus; }
    QDate pendingDate() const { return m_pendingDate; }
    QString periodText() const { return m_periodText; }
    void setPeriodText(const QString &text);
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString &text);
    static QVariantList statusOptions();
    static QStringList periodOptions();
    static QStringList statusLabels();

    // The local condition and the server's filter text of the applied filter.
    QueryParam localConditions() const;
    QString serverFilter() const;

signals:
    void salesOrderListChanged(); // "sales_order_list": the list, its loading marks and the detail
    void reservationChanged();    // "reservation"
    void updated();               // every other part that follows the controller
    // A choice sheet for the filter page: field "status" or "period", its title and choices.
    void sheetRequested(const QString &field, const QString &title, const QStringList &options);
    // The printer-role sheet for the order: choices {label, role}; the screen answers with
    // convertDataToInvoice(order, role).
    void printerKindRequested(const QVariantMap &order, const QVariantList &choices);
    // No stored printer of the role: the warning, whose "Setting" opens "/printer_create_view".
    void printerWarning(const QString &title, const QString &message);

private:
    void redrawAll();
    QCoro::Task<QList<Order>> reloadFirstPage();
    // Page 1 again through getApi, not waited for.
    void reloadDetached();
    QVariantList ordersVariant() const;
    QVariantMap orderPageVariant() const;
    QVariantMap orderDetailVariant() const;
    QString dateFilterText() const;
    QString orderTypeFilterText() const { return m_orderTypeFilter.value_or(QString()); }
    QString appliedTypeKeyText() const { return m_appliedTypeKey.value_or(QString()); }
    QString pendingTypeText() const { return m_pendingType.value_or(QString()); }
    QString pendingStatusText() const { return m_pendingStatus.value_or(QString()); }
    QString pendingDateText() const { return m_pendingDate.toString(Qt::ISODate); }

    SalesOrderRepository m_repository;

    QString m_searchText;
    QString m_periodText;
    QString m_statusText;
    QString m_appliedTypeText;
    QString m_dateText;
    QString m_typeText;
    QString m_statusFilterText;
    std::optional<SalesOrders> m_orderPage;
    QList<Order> m_orders;
    std::optional<Order> m_orderDetail;
    bool m_isLoading = true;
    bool m_isLoadingMore = false;
    bool m_isFiltered = false;
    bool m_isPrinting = false;
    QString m_cancelingLineId;
    QString m_processingLineId;
    QString m_finishingLineId;
    QString m_isLoadingActionId;
    QString m_slidedOrderId;
    std::optional<QString> m_orderTypeFilter;
    QString m_statusFilter = QStringLiteral("on_process");
    std::optional<QDate> m_dateFilter;
    std::optional<QString> m_appliedTypeKey;
    std::optional<QString> m_pendingType;
    std::optional<QString> m_pendingStatus;
    QDate m_pendingDate;
    QVariantMap m_detail;
    QString m_pushedOrderId;
    int m_highlightIndex = 0;
    bool m_isHighlighting = false;
};

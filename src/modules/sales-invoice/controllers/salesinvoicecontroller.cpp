#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/printer/documents/writebleprinter.h"
#include "modules/sales-invoice/controllers/salesneighbours.h"
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/sales-invoice/screens/invoicereferences.h"
#include "store/dbprovider.h"
#include "store/salesread.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QRegularExpression>

namespace {
// The open-orders list: one registered in its place (tests), else the open-orders controller,
// registered when it is not.
OpenOrdersView *openOrdersView()
{
    if (OpenOrdersView *view = Container::instance().find<OpenOrdersView>())
        return view;
    return SalesOrderController::to();
}


const QString kListFilter = QStringLiteral("&status[$ne]=draft");

// Held orders paid on this device whose finishing write the server refused: they wait among the
// unposted sales with the server's words, each as the sale row of its payment.
QList<SalesInvoice> refusedPaidOrders()
{
    QueryParam q;
    q.filter = QStringLiteral("synced != 1");
    QList<SalesInvoice> out;
    for (const Order &o : DBProvider::db().getLocalOrderInvoice(q)) {
        if (o.status != u"finished" || o.errorMessage.isEmpty())
            continue;
        SalesInvoice row = SalesInvoice::fromJson(o.toJson());
        row.id = o.id;
        row.synced = false;
        row.isEdit = true;
        row.errorMessage = o.errorMessage;
        row.type = QStringLiteral("sales_invoices");
        row.status = QStringLiteral("approved");
        row.paymentStatus = QStringLiteral("paid");
        row.orders = {o};
        out << row;
    }
    return out;
}

// A row of refusedPaidOrders(): it stands for its order, no sale of the store.
bool standsForAnOrder(const SalesInvoice &row)
{
    return row.orders.size() == 1 && row.orders.first().id == row.id;
}

// The day groups of the sales, in the order of their first sale; a group keeps the sales keep()
// allows, and stays, empty, when it allows none.
template<typename Keep>
QVariantList groupsOf(const QList<SalesInvoice> &sales, Keep keep)
{
    QStringList days;
    QHash<QString, QVariantList> items;
    for (const SalesInvoice &s : sales) {
        const QString day = SalesInvoiceController::dayOf(s);
        auto it = items.find(day);
        if (it == items.end()) {
            days << day;
            it = items.insert(day, {});
        }
        if (keep(s))
            it->append(SalesInvoiceController::rowOf(s));
    }
    QVariantList out;
    for (const QString &day : days)
        out.append(QVariantMap{{QStringLiteral("group"), day}, {QStringLiteral("items"), items.value(day)}});
    return out;
}

bool linksOrder(const SalesInvoice &sale, const Order &order)
{
    if (!order.id.isEmpty() && sale.order.id == order.id)
        return true;
    for (const Order &o : sale.orders) {
        if (o.id == order.id && o.number == order.number)
            return true;
    }
    return false;
}

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return re.match(text).hasMatch();
}

// Ends once the future has, failed or not (its failure is told where it is awaited).
QCoro::Task<> settled(QFuture<void> future)
{
    try {
        co_await future;
    } catch (...) {
    }
}

bool isReceiptPrinter(const PrinterSetting &p)
{
    return p.type == u"cashier" || p.type == u"cashier&kitchen";
}

} // namespace

QVariantMap SalesInvoiceController::rowOf(const SalesInvoice &sale)
{
    return sale.toJson().toVariantMap();
}

QString SalesInvoiceController::dayOf(const SalesInvoice &sale)
{
    QDate d = QDate::fromString(sale.date.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDateTime::fromString(sale.date, Qt::ISODate).date();
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : sale.date;
}

// ---------------------------------------------------------------- the list's rows

InvoiceListModel::InvoiceListModel(SalesInvoiceController *controller)
    : QAbstractListModel(controller), m_controller(controller)
{
}

int InvoiceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> InvoiceListModel::roleNames() const
{
    return {{SaleRole, "sale"},
            {DayRole, "day"},
            {GroupIndexRole, "groupIndex"},
            {RowIndexRole, "rowIndex"},
            {GroupKeyRole, "groupKey"},
            {CustomerNameRole, "customerName"},
            {NumberRole, "number"},
            {SubtitleRole, "subtitle"},
            {ErrorTextRole, "errorText"},
            {SyncedRole, "synced"},
            {TotalRole, "total"}};
}

namespace {
// A sale stored back from the server may name its customer or a payment's method by id only.
bool namesByIdOnly(const SalesInvoice &sale)
{
    if (!sale.customer.id.isEmpty() && sale.customer.name.isEmpty())
        return true;
    for (const PaymentOrders &p : sale.payments) {
        if (p.paymentMethod && !p.paymentMethod->id.value_or(QString()).isEmpty()
            && p.paymentMethod->type.value_or(QString()).isEmpty())
            return true;
    }
    return false;
}
} // namespace

const InvoiceListModel::Shown &InvoiceListModel::shownAt(int row) const
{
    auto it = m_shown.find(row);
    if (it != m_shown.end())
        return *it;
    const SalesInvoice &sale = m_controller->groupSales().at(m_rows.at(row));
    // Only a sale naming something by id goes through its completed form.
    const auto shownOf = [](const SalesInvoice &s) { return Shown{s.customer.name, WriteBlePrinter::_total(s)}; };
    return *m_shown.insert(row, namesByIdOnly(sale) ? shownOf(SalesInvoice::fromJson(InvoiceReferences::completed(sale.toJson())))
                                                    : shownOf(sale));
}

QVariant InvoiceListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= m_rows.size())
        return {};
    switch (role) {
    case SaleRole:
        return saleAt(row);
    case DayRole:
        return m_days.at(m_rows.at(row));
    case GroupIndexRole:
        return m_rowGroup.at(row);
    case RowIndexRole:
        return m_rowInGroup.at(row);
    case GroupKeyRole:
        return QString::number(m_rowGroup.at(row));
    case CustomerNameRole:
        return shownAt(row).customerName;
    case TotalRole:
        return shownAt(row).total;
    default:
        break;
    }
    const SalesInvoice &sale = m_controller->groupSales().at(m_rows.at(row));
    switch (role) {
    case NumberRole:
        return sale.number;
    case SubtitleRole:
        return sale.description.isEmpty() ? sale.time : sale.description + QStringLiteral(" - ") + sale.time;
    case ErrorTextRole:
        return sale.errorMessage;
    case SyncedRole:
        return sale.isSynced();
    default:
        return {};
    }
}

QVariant InvoiceListModel::saleAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    auto it = m_maps.find(row);
    if (it == m_maps.end())
        it = m_maps.insert(row, SalesInvoiceController::rowOf(m_controller->groupSales().at(m_rows.at(row))));
    return *it;
}

QVariantList InvoiceListModel::groupOffsets() const
{
    QVariantList out;
    out.reserve(m_offsets.size());
    for (int o : m_offsets)
        out.append(o);
    return out;
}

void InvoiceListModel::clear()
{
    m_days.clear();
    m_groupOf.clear();
    m_rows.clear();
    m_rowGroup.clear();
    m_rowInGroup.clear();
    m_offsets.clear();
    m_shownDays.clear();
    m_lastShownGroup = -1;
    m_maps.clear();
    m_shown.clear();
}

// Adds the sale at `source` of the groups' sales to the end; inOrder turns false when it belongs
// to a shown group before the last one (the rows must then be made again).
void InvoiceListModel::place(qsizetype source, bool &inOrder)
{
    const SalesInvoice &sale = m_controller->groupSales().at(source);
    const QString day = SalesInvoiceController::dayOf(sale);
    m_days.append(day);
    auto it = m_groupOf.find(day);
    if (it == m_groupOf.end())
        it = m_groupOf.insert(day, int(m_groupOf.size()));
    if (sale.isSynced() == m_controller->isUnpostedOnly())
        return;
    const int group = *it;
    if (group < m_lastShownGroup) {
        inOrder = false;
        return;
    }
    if (group > m_lastShownGroup) {
        m_lastShownGroup = group;
        m_offsets.append(int(m_rows.size()));
        m_shownDays.append(day);
    }
    m_rowGroup.append(int(m_offsets.size()) - 1);
    m_rowInGroup.append(int(m_rows.size()) - m_offsets.last());
    m_rows.append(int(source));
}

void InvoiceListModel::rebuild()
{
    beginResetModel();
    clear();
    const QList<SalesInvoice> &sales = m_controller->groupSales();
    // The shown groups in the order of their days' first sale, each with its sales in their order.
    QList<QList<int>> members;
    QStringList groupDays;
    for (qsizetype i = 0; i < sales.size(); ++i) {
        const QString day = SalesInvoiceController::dayOf(sales.at(i));
        m_days.append(day);
        auto it = m_groupOf.find(day);
        if (it == m_groupOf.end()) {
            it = m_groupOf.insert(day, int(m_groupOf.size()));
            members.append(QList<int>());
            groupDays.append(day);
        }
        if (sales.at(i).isSynced() != m_controller->isUnpostedOnly())
            members[*it].append(int(i));
    }
    for (qsizetype g = 0; g < members.size(); ++g) {
        if (members.at(g).isEmpty())
            continue;
        m_lastShownGroup = int(g);
        m_offsets.append(int(m_rows.size()));
        m_shownDays.append(groupDays.at(g));
        for (qsizetype i = 0; i < members.at(g).size(); ++i) {
            m_rows.append(members.at(g).at(i));
            m_rowGroup.append(int(m_offsets.size()) - 1);
            m_rowInGroup.append(int(i));
        }
    }
    endResetModel();
    emit countChanged();
}

void InvoiceListModel::appended(qsizetype from)
{
    const QList<SalesInvoice> &sales = m_controller->groupSales();
    const qsizetype before = m_rows.size();
    bool inOrder = true;
    for (qsizetype i = from; i < sales.size() && inOrder; ++i)
        place(i, inOrder);
    if (!inOrder) {
        rebuild();
        return;
    }
    if (m_rows.size() == before)
        return;
    // The rows are in place already: the views hear of them as added at the end.
    const QList<int> rows = m_rows.mid(before), groups = m_rowGroup.mid(before), places = m_rowInGroup.mid(before);
    m_rows.resize(before);
    m_rowGroup.resize(before);
    m_rowInGroup.resize(before);
    beginInsertRows(QModelIndex(), int(before), int(before + rows.size()) - 1);
    m_rows.append(rows);
    m_rowGroup.append(groups);
    m_rowInGroup.append(places);
    endInsertRows();
    emit countChanged();
}

// ---------------------------------------------------------------- the controller

SalesInvoiceController::SalesInvoiceController(QObject *parent)
    : QObject(parent), m_rows(new InvoiceListModel(this))
{
}

SalesInvoiceController::~SalesInvoiceController() = default;

SalesInvoiceController *SalesInvoiceController::to()
{
    return Container::instance().findOrPut<SalesInvoiceController>([] {
        auto *c = new SalesInvoiceController();
        c->onInit();
        return c;
    });
}

void SalesInvoiceController::onInit()
{
    m_highlightIndex = 0;
    emit highlightIndexChanged();
    getPrefs();
}

void SalesInvoiceController::getPrefs()
{
    m_company = Company::stored().value_or(Company{});
    emit salesInvoiceDetailChanged();
}

QueryParam SalesInvoiceController::firstPage(const QString &search)
{
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    q.search = search;
    return q;
}

PaymentRepository &SalesInvoiceController::payments()
{
    return *Container::instance().findOrPut<PaymentRepository>([] { return new PaymentRepository(); });
}

QList<SalesInvoice> SalesInvoiceController::localApproved(const std::optional<QString> &search) const
{
    QueryParam q;
    q.filter = QStringLiteral("status = ?");
    q.filterArgs = {QStringLiteral("approved")};
    q.search = search;
    QList<SalesInvoice> out = DBProvider::db().getLocalSalesInvoice(q);
    if (!search || search->isEmpty())
        out << refusedPaidOrders();
    return out;
}

void SalesInvoiceController::countUnposted()
{
    m_unpostedCount = 0;
    for (const SalesInvoice &s : m_invoices) {
        if (!s.isSynced())
            ++m_unpostedCount;
    }
    m_hasUnposted = m_unpostedCount > 0;
}

QVariantList SalesInvoiceController::groupByDay(const QList<SalesInvoice> &sales)
{
    return groupsOf(sales, [](const SalesInvoice &) { return true; });
}

QVariantList SalesInvoiceController::groupedInvoices() const
{
    if (!m_groups) {
        const bool unposted = m_isUnpostedOnly;
        m_groups = m_groupsFiltered
                       ? groupsOf(groupSales(), [unposted](const SalesInvoice &s) { return s.isSynced() != unposted; })
                       : groupByDay(groupSales());
    }
    return *m_groups;
}

void SalesInvoiceController::setGroups(bool fromPage, bool filtered)
{
    m_groupsFromPage = fromPage;
    m_groupsFiltered = filtered;
    if (!fromPage)
        m_pageSales.clear();
    m_groups.reset();
    m_rows->rebuild();
}

void SalesInvoiceController::stopLocalRead()
{
    m_read.reset();
    if (m_firstBatchPending) {
        m_firstBatchPending = false;
        emit localRowsArrived();
    }
}

// ---------------------------------------------------------------- the list

QCoro::Task<> SalesInvoiceController::initialData(QueryParam param, bool fromOrders)
{
    QPointer<SalesInvoiceController> self(this);
    m_isUnpostedOnly = false;
    m_isLoading = true;
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return;
    stopLocalRead();
    m_invoices.clear();
    setGroups(m_groupsFromPage);
    emit salesInvoiceListChanged();
    if (online)
        co_await getAPI(param);
    else
        co_await readLocal(param);
    if (!self)
        co_return;
    if (!fromOrders) {
        openOrdersView()->closeOrderDetail();
    }
    checkErrorStockTransaction();
}

QCoro::Task<> SalesInvoiceController::getAPI(QueryParam param)
{
    QPointer<SalesInvoiceController> self(this);
    bool fellBack = false;
    QString failure;
    try {
        // The local sales are read once the server's copies replaced the synced ones: read now,
        // every one of them would be read on the UI thread only to be dropped.
        stopLocalRead();
        setGroups(m_groupsFromPage);
        QueryParam query = param;
        query.filter = kListFilter;
        // The page tells of the sales as they were when it was asked for.
        const quint64 asked = DBProvider::db().salesInvoiceMark();
        SalesInvoices page = co_await m_repository.get(query);
        if (!self)
            co_return;
        m_invoicePage = page;
        m_pageSales = page.results;
        setGroups(true);
        SalesInvoices linked = co_await updateSalesInvoiceFromSalesOrder(page);
        if (!self)
            co_return;
        // The page's rows show now; the store takes the server's copies behind them, off the UI
        // thread (tens of thousands of synced rows take a while to delete).
        const QFuture<void> stored = sendDatabaseSalesInvoice(linked.results, asked);
        m_isLoading = false;
        emit salesInvoiceListChanged();
        try {
            co_await QFuture<void>(stored);
        } catch (const DbError &e) {
            // Nothing of it was stored: the table stays as it was.
            qCWarning(lcApp).noquote() << "storing the server's sales failed:" << e.message();
        }
        if (!self)
            co_return;
        stopLocalRead();
        m_invoices = localApproved();
        setGroups(m_groupsFromPage);
        countUnposted();
        QList<SalesInvoice> current = m_invoices;
        co_await deleteSalesInvoiceIfDuplicated(current);
        if (!self)
            co_return;
        m_isLoading = false;
        emit salesInvoiceListChanged();
    } catch (...) {
        const QString message = failureText(std::current_exception());
        if (!self)
            co_return;
        qCWarning(lcApp).noquote() << "sales list online:" << message;
        failure = message;
        fellBack = true;
    }
    if (fellBack) {
        // A dropped connection shows the local sales as an error answer does.
        co_await readLocal(firstPage());
        if (!self)
            co_return;
        Notifier::instance()->warning(failure);
        emit salesInvoiceListChanged();
    }
}

void SalesInvoiceController::getLocal(QueryParam param)
{
    param.filter = QStringLiteral("status = ?");
    param.filterArgs = {QStringLiteral("approved")};
    // The list shown stays until the first sales of this read replace it.
    stopLocalRead();
    try {
        m_read = std::make_unique<LocalSalesRead>(param);
    } catch (const DbError &e) {
        Notifier::instance()->warning(e.message());
        m_isLoading = false;
        emit salesInvoiceListChanged();
        return;
    }
    m_firstBatchPending = true;
    m_readAddsOrders = param.search.value_or(QString()).isEmpty();
    connect(m_read.get(), &LocalSalesRead::batchRead, this, &SalesInvoiceController::onLocalBatch);
}

QCoro::Task<> SalesInvoiceController::readLocal(QueryParam param)
{
    getLocal(param);
    if (m_firstBatchPending)
        co_await qCoro(this, &SalesInvoiceController::localRowsArrived);
}

void SalesInvoiceController::onLocalBatch(const QList<SalesInvoice> &sales, qsizetype total, bool last,
                                          const QString &error)
{
    if (sender() != m_read.get())
        return;
    if (m_firstBatchPending) {
        // Room for all of them at once: growing the list would move every sale read so far.
        m_invoices.clear();
        m_invoices.reserve(total);
        m_invoices.append(sales);
        setGroups(false);
    } else {
        const qsizetype from = m_invoices.size();
        m_invoices.append(sales);
        m_groups.reset();
        if (!m_groupsFromPage)
            m_rows->appended(from);
    }
    if (!error.isEmpty())
        Notifier::instance()->warning(error);
    if (last && m_readAddsOrders) {
        const qsizetype from = m_invoices.size();
        m_invoices << refusedPaidOrders();
        m_groups.reset();
        if (!m_groupsFromPage && m_invoices.size() > from)
            m_rows->appended(from);
    }
    countUnposted();
    m_isLoading = false;
    if (last)
        m_read.release()->deleteLater();
    const bool first = m_firstBatchPending;
    m_firstBatchPending = false;
    emit salesInvoiceListChanged();
    if (first)
        emit localRowsArrived();
}

bool SalesInvoiceController::hasNextPage() const
{
    return m_invoicePage && m_invoicePage->links.next && !m_invoicePage->links.next->isEmpty();
}

void SalesInvoiceController::loadMore()
{
    runDetached(loadMoreTask(), QStringLiteral("sales list next page"));
}

QCoro::Task<> SalesInvoiceController::loadMoreTask()
{
    if (!hasNextPage() || m_isLoadingMore)
        co_return;
    QPointer<SalesInvoiceController> self(this);
    m_isLoadingMore = true;
    emit salesInvoiceListChanged();
    const QString next = *m_invoicePage->links.next;
    try {
        SalesInvoices page = co_await m_repository.loadMore(next);
        if (!self)
            co_return;
        m_invoicePage = page;
        m_totalCount = int(page.count);
        stopLocalRead();
        m_invoices.append(page.results);
        setGroups(false);
    } catch (...) {
        const QString message = failureText(std::current_exception());
        if (!self)
            co_return;
        Notifier::instance()->warning(message);
    }
    m_isLoadingMore = false;
    emit salesInvoiceListChanged();
}

void SalesInvoiceController::deleteSale(const QVariantMap &sale)
{
    auto run = [](QPointer<SalesInvoiceController> self, SalesInvoice wanted) -> QCoro::Task<> {
        QString failure;
        try {
            if (self)
                co_await self->deleteSalesInvoice(wanted);
        } catch (...) {
            failure = failureText(std::current_exception());
        }
        if (!failure.isEmpty())
            Notifier::instance()->warning(failure);
    };
    runDetached(run(QPointer<SalesInvoiceController>(this), SalesInvoice::fromJson(QJsonObject::fromVariantMap(sale))),
                QStringLiteral("sale deletion"));
}

void SalesInvoiceController::loadFirstPage()
{
    runDetached(initialData(firstPage()), QStringLiteral("sales list"));
}

void SalesInvoiceController::refreshList(bool unposted, const QString &openTime)
{
    runDetached(refreshListTask(unposted, openTime), QStringLiteral("sales list refresh"));
}

QCoro::Task<> SalesInvoiceController::refreshListTask(bool unposted, QString openTime)
{
    QPointer<SalesInvoiceController> self(this);
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return;
    if (online) {
        try {
            co_await Upload::postLocalTransaction();
        } catch (const std::exception &e) {
            qWarning() << "upload before the sales refresh:" << e.what();
        }
        if (!self)
            co_return;
    }
    if (unposted)
        getUnsyncedOnActiveShift(openTime);
    else
        co_await initialData(firstPage());
}

void SalesInvoiceController::handleSearch(const QString &text)
{
    const quint64 round = ++m_searchRound;
    Clock::instance()->singleShot(500, this, [this, round, text] {
        // A later keystroke started its own wait: this one is stale.
        if (round != m_searchRound)
            return;
        runDetached(initialData(firstPage(text)), QStringLiteral("sales search"));
    });
    emit salesInvoiceListChanged();
}

void SalesInvoiceController::highlightNextItem()
{
    if (m_highlightIndex + 1 < m_invoices.size()) {
        ++m_highlightIndex;
        emit highlightIndexChanged();
    }
}

void SalesInvoiceController::highlightPreviousItem()
{
    if (m_highlightIndex > 0) {
        --m_highlightIndex;
        emit highlightIndexChanged();
    }
}

// ---------------------------------------------------------------- tidying

QCoro::Task<SalesInvoices> SalesInvoiceController::updateSalesInvoiceFromSalesOrder(SalesInvoices page)
{
    QPointer<SalesInvoiceController> self(this);
    const QList<Order> orders = openOrdersView()->openOrders();
    for (const Order &order : orders) {
        for (SalesInvoice &sale : page.results) {
            if (sale.number != order.number)
                continue;
            // Linked on an earlier read: neither added nor sent again.
            if (!linksOrder(sale, order)) {
                SalesInvoice linked = sale;
                linked.orders.append(order);
                SalesInvoice copy = co_await payments().editAPIOrder(linked);
                if (!self)
                    co_return page;
                sale = copy;
            }
            break;
        }
    }
    co_return page;
}

QFuture<void> SalesInvoiceController::sendDatabaseSalesInvoice(QList<SalesInvoice> sales, quint64 askedAt)
{
    for (SalesInvoice &sale : sales) {
        sale.synced = true;
        sale.isEdit = true;
    }
    m_serverCopies = DBProvider::db().replaceSyncedSalesInvoices(sales, askedAt);
    return m_serverCopies;
}

QCoro::Task<> SalesInvoiceController::deleteSalesInvoiceIfDuplicated(QList<SalesInvoice> sales)
{
    QPointer<SalesInvoiceController> self(this);
    int deleted = 0;
    for (const SalesInvoice &local : sales) {
        if (local.isSynced() || Upload::isHeldClash(local.errorMessage) || standsForAnOrder(local))
            continue;
        QueryParam query = firstPage(local.number);
        query.filter = kListFilter;
        SalesInvoices answer;
        try {
            answer = co_await m_repository.get(query);
        } catch (...) {
            // No answer says nothing about the number.
            qCWarning(lcApp).noquote() << "duplicate check of" << local.number << failureText(std::current_exception());
            if (!self)
                co_return;
            continue;
        }
        if (!self)
            co_return;
        for (const SalesInvoice &server : answer.results) {
            if (server.number == local.number && Upload::isSameInvoice(server, local)) {
                deleted += DBProvider::db().salesInvoiceDelete(local);
                break;
            }
        }
    }
    if (deleted > 0) {
        stopLocalRead();
        m_invoices = localApproved();
        setGroups(m_groupsFromPage);
        countUnposted();
    }
}

// ---------------------------------------------------------------- delete

QCoro::Task<> SalesInvoiceController::deleteSalesInvoice(SalesInvoice sale)
{
    QPointer<SalesInvoiceController> self(this);
    emit refreshRequested();
    std::exception_ptr failure;
    if (sale.isSynced()) {
        try {
            co_await deleteOnlineData(sale);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
    } else {
        deleteOfflineData(sale);
    }
    co_await readLocal(firstPage());
    if (!self)
        co_return;
    emit cartInvoiceListChanged();
    emit salesInvoiceListChanged();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> SalesInvoiceController::deleteOnlineData(SalesInvoice sale)
{
    const QFuture<void> pendingCopies = m_serverCopies;
    QString refusal;
    try {
        const QJsonObject answer = co_await m_repository.remove(sale.id);
        if (answer.value(QStringLiteral("code")).toInt() == 200) {
            // Server copies still being stored would bring the row back: it goes after them.
            co_await settled(pendingCopies);
            DBProvider::db().salesInvoiceDelete(sale);
            co_return;
        }
        // Any other answer does not say the sale is gone.
        qCWarning(lcApp).noquote() << "deleting" << sale.number << "unclear answer";
    } catch (...) {
        refusal = failureText(std::current_exception());
    }
    // The server still holds the sale (or may): its row stays as it is, the caller says why.
    if (refusal.isEmpty())
        refusal = Lang::t(QStringLiteral("something_wrong"));
    throw FailureMessage(refusal);
}

void SalesInvoiceController::deleteOfflineData(const SalesInvoice &sale)
{
    DBProvider::db().salesInvoiceDelete(sale);
}

// ---------------------------------------------------------------- the unsent sales

void SalesInvoiceController::checkErrorStockTransaction()
{
    try {
        if (!Upload::checkErrorStockTransaction().isEmpty())
            emit outOfStockDialogRequested();
    } catch (const DbError &e) {
        qCWarning(lcApp).noquote() << "stock warning:" << e.message();
    }
}

void SalesInvoiceController::getUnsyncedOnActiveShift(const QString &openTime)
{
    stopLocalRead();
    m_isUnpostedOnly = true;
    m_isLoading = true;
    m_invoices.clear();
    setGroups(false);
    emit salesInvoiceListChanged();
    qCDebug(lcApp).noquote() << "OPEN " + openTime;
    const QDateTime opened = QDateTime::fromString(openTime, Qt::ISODateWithMs);
    try {
        QueryParam q;
        q.filter = QStringLiteral("synced != 1");
        for (const SalesInvoice &s : DBProvider::db().getLocalSalesInvoice(q)) {
            qCDebug(lcApp).noquote() << "CREATED " + s.date + " " + s.time;
            const QDateTime made = QDateTime::fromString(s.date + QLatin1Char('T') + s.time, Qt::ISODateWithMs);
            if (opened.isValid() && made.isValid() && made > opened)
                m_invoices.append(s);
        }
        // A refused finishing write waits whatever the moment its order was held.
        m_invoices << refusedPaidOrders();
    } catch (...) {
        setGroups(false);
        m_isLoading = false;
        emit salesInvoiceListChanged();
        throw;
    }
    setGroups(false);
    countUnposted();
    m_isLoading = false;
    emit salesInvoiceListChanged();
}

void SalesInvoiceController::onTapUnpostedTrx()
{
    m_isUnpostedOnly = !m_isUnpostedOnly;
    // The loaded sales by day, each day with only the mode's sales (a read still running adds to them).
    setGroups(false, true);
    emit salesInvoiceListChanged();
}

// ---------------------------------------------------------------- the detail page

void SalesInvoiceController::changeValueObjectPrinter(const SalesInvoice &sale)
{
    m_selectedInvoice = sale;
    emit salesInvoiceDetailChanged();
    emit salesInvoiceListChanged();
}

void SalesInvoiceController::changeValueObjectPrinter(const QVariantMap &sale)
{
    changeValueObjectPrinter(SalesInvoice::fromJson(QJsonObject::fromVariantMap(sale)));
}

QString SalesInvoiceController::getStringTableName(const SalesInvoice &sale)
{
    return sale.orderType == u"take_away" ? QStringLiteral("Nama Pemesan") : QStringLiteral("Nomor Meja");
}

QString SalesInvoiceController::getStringTableName(const QVariantMap &sale) const
{
    return getStringTableName(SalesInvoice::fromJson(QJsonObject::fromVariantMap(sale)));
}

QString SalesInvoiceController::getStringOrderType() const
{
    if (!m_selectedInvoice)
        return QString();
    const SalesInvoice &s = *m_selectedInvoice;
    if (s.orderType != u"free_table" && !s.dineInTables.isEmpty())
        return s.dineInTables.first().name;
    return s.dineInTableCode.value_or(QString());
}

void SalesInvoiceController::reprint(const QVariantMap &sale)
{
    runDetached(printerRequest(SalesInvoice::fromJson(QJsonObject::fromVariantMap(sale))), QStringLiteral("reprint"));
}

QCoro::Task<> SalesInvoiceController::printerRequest(SalesInvoice sale)
{
    if (!Preferences::instance()->optString(QStringLiteral("outlet")))
        throw std::runtime_error("no outlet is stored");
    QPointer<SalesInvoiceController> self(this);
    m_isPrinting = true;
    emit salesInvoiceDetailChanged();
    try {
        // By role only: a kitchen or label printer never gets the customer's copy.
        std::optional<PrinterSetting> chosen;
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList()) {
            if (isReceiptPrinter(p)) {
                chosen = p;
                break;
            }
        }
        if (!chosen) {
            showSnackBarConfigurePrinter();
        } else {
            PrinterSetting printer = *chosen;
            co_await PrinterController::to()->printTrx(sale, printer);
        }
    } catch (...) {
        qCWarning(lcApp).noquote() << "reprint:" << failureText(std::current_exception());
    }
    if (!self)
        co_return;
    m_isPrinting = false;
    emit salesInvoiceDetailChanged();
}

void SalesInvoiceController::showSnackBarConfigurePrinter()
{
    emit configurePrinterRequested(Lang::t(QStringLiteral("No Printer detected")),
                                   Lang::t(QStringLiteral("Please configure your Printer")),
                                   Lang::t(QStringLiteral("Setting")), 5000);
}

void SalesInvoiceController::openPrinterSetting()
{
    PrinterController::to()->addPrinter();
}

void SalesInvoiceController::sendEmail()
{
    const Company company = Company::stored().value_or(Company{});
    const QString address = m_emailText.trimmed();
    if (address.isEmpty()) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("Email should not be empty")));
        return;
    }
    if (!isEmailAddress(address)) {
        Notifier::instance()->warning(Lang::t(QStringLiteral("Email should be valid")));
        return;
    }
    if (!m_selectedInvoice)
        return;
    const ReceiptEmailTemplate *receipt = Container::instance().find<ReceiptEmailTemplate>();
    if (!receipt) {
        qCWarning(lcApp) << "no e-mail receipt template is registered";
        return;
    }
    runDetached(_sendEmail(receipt->orderReceipt(*m_selectedInvoice, company), *m_selectedInvoice),
                QStringLiteral("e-mail receipt"));
}

QCoro::Task<> SalesInvoiceController::_sendEmail(QString html, SalesInvoice sale)
{
    QPointer<SalesInvoiceController> self(this);
    m_isSendingEmail = true;
    emit salesInvoiceDetailChanged();
    const QString sender = InstallSettings::instance().value(QStringLiteral("mail"), QStringLiteral("NO_REPLY_SENDER"));
    QJsonObject body{{QStringLiteral("subject"), QStringLiteral("Order From ") + sale.customer.name},
                     {QStringLiteral("receiver"), m_emailText.trimmed()},
                     {QStringLiteral("sender"),
                      QJsonObject{{QStringLiteral("email"), sender}, {QStringLiteral("name"), QStringLiteral("NeltoVEMO")}}},
                     {QStringLiteral("message"), html}};
    QString failure;
    bool sent = false;
    try {
        co_await payments().sendEmail(body);
        sent = true;
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    if (!self)
        co_return;
    m_isSendingEmail = false;
    emit salesInvoiceDetailChanged();
    if (sent)
        Notifier::instance()->success(Lang::t(QStringLiteral("Email Sent")));
    else
        Notifier::instance()->warning(failure);
}

// ---------------------------------------------------------------- for QML

void SalesInvoiceController::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit salesInvoiceListChanged();
}

void SalesInvoiceController::setEmailText(const QString &text)
{
    if (m_emailText == text)
        return;
    m_emailText = text;
    emit salesInvoiceDetailChanged();
}

QVariantList SalesInvoiceController::invoicesVariant() const
{
    QVariantList out;
    for (const SalesInvoice &s : m_invoices)
        out.append(rowOf(s));
    return out;
}

QVariantMap SalesInvoiceController::invoicePageVariant() const
{
    if (!m_invoicePage)
        return {};
    return m_invoicePage->toJson().toVariantMap();
}

QVariantMap SalesInvoiceController::selectedInvoiceVariant() const
{
    return m_selectedInvoice ? rowOf(*m_selectedInvoice) : QVariantMap();
}

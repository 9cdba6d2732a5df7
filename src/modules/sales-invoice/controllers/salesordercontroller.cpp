/*
 * Drives the open-orders list and its filter for QML, with the local table as the source of what
 * online and offline loads show. Loads start in a detached coroutine, check connectivity on most
 * paths, then read the table directly or write the server's first page into it and read it back.
 * The filter exists twice, as pending choices and as applied values, and the queries are built
 * from the applied values alone. The coroutines resume after the controller may be gone, so they
 * hold a QPointer and test it before touching members again. Change signals tell QML which
 * properties to read again.
 */
#include "modules/sales-invoice/controllers/salesordercontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QLocale>
#include <QPointer>

namespace {

// The C locale keeps month names in English whatever the application language; a fifth of March
// starts "05 March", followed by the four-digit year.
QString shownDate(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("dd MMMM yyyy"));
}

// A date from QML (a JS Date, an ISO text) or from C++.
QDate dateOf(const QVariant &value)
{
    // The exact type is tested because a QVariant holding a date-time would also convert to a
    // date, but without the shift to local time made below.
    if (value.metaType() == QMetaType::fromType<QDate>())
        return value.toDate();
    // Local time matters here: midnight picked at UTC+7 is 17:00 of the previous day in UTC, so
    // taking the date unshifted could give the day before.
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toLocalTime().date();
    const QString text = value.toString();
    // The first ten characters of an ISO text are its calendar day, taken as written with no time
    // zone shift. The full parse is only the fallback, and text that fits neither gives an invalid
    // date, which callers must test for.
    const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    return d.isValid() ? d : QDateTime::fromString(text, Qt::ISODate).toLocalTime().date();
}

// Looks the order up by id alone, whatever filter is applied, and gives nullopt when the table has
// no such row.
std::optional<Order> storedOrder(const QString &id)
{
    QueryParam p;
    p.filter = QStringLiteral("id = ?");
    p.filterArgs = {id};
    const QList<Order> rows = DBProvider::db().getLocalOrderInvoice(p);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

// The two "all" keys stand for no condition: localConditions and serverFilter leave the field out
// instead of passing them on.
const QString kAllTypes = QStringLiteral("all_transaction");
const QString kAllStatuses = QStringLiteral("all_status");
// Must stay equal to the initial m_statusFilter in the header, so that a reset returns to the
// status the list starts with.
const QString kDefaultStatus = QStringLiteral("on_process");

} // namespace

SalesOrderController::SalesOrderController(QObject *parent)
    : QObject(parent)
    // No date is applied until the cashier saves one: a held order of any day is listed.
    , m_pendingDate(Clock::instance()->now().date())
{
}

SalesOrderController *SalesOrderController::to()
{
    return Container::instance().findOrPut<SalesOrderController>([] {
        auto *c = new SalesOrderController();
        c->onInit();
        return c;
    });
}

void SalesOrderController::onInit()
{
    m_highlightIndex = 0;
}

// Only the page number and size reach the server from here; getApi takes the filter and search
// from the members, and getLocal ignores the whole parameter.
QueryParam SalesOrderController::firstPage()
{
    QueryParam q;
    q.page = 1;
    q.perPage = 10;
    q.filter = QString();
    q.search = QString();
    return q;
}

// The properties are split over three notify signals, so a change that touches several groups has
// to emit them all.
void SalesOrderController::redrawAll()
{
    emit salesOrderListChanged();
    emit reservationChanged();
    emit updated();
}

// ---------------------------------------------------------------- the list

QueryParam SalesOrderController::localConditions() const
{
    // Each condition and its argument are added together, because the placeholders are matched by
    // position. With the starting filter the result is "status = ?" with on_process; a saved date
    // makes it "status = ? AND date = ?" with the date second. With no condition the filter stays
    // empty.
    QueryParam q;
    QStringList conditions;
    if (m_orderTypeFilter && *m_orderTypeFilter != kAllTypes) {
        conditions << QStringLiteral("order_type = ?");
        q.filterArgs << *m_orderTypeFilter;
    }
    if (m_statusFilter != kAllStatuses) {
        conditions << QStringLiteral("status = ?");
        q.filterArgs << m_statusFilter;
    }
    if (m_dateFilter) {
        conditions << QStringLiteral("date = ?");
        q.filterArgs << m_dateFilter->toString(Qt::ISODate);
    }
    q.filter = conditions.join(QStringLiteral(" AND "));
    return q;
}

// Must select by the same fields as localConditions, since the fetched rows are read back through
// that one. The starting filter gives "&status=on_process"; the ISO date holds only digits and
// hyphens and needs no encoding.
QString SalesOrderController::serverFilter() const
{
    QString out;
    if (m_orderTypeFilter && *m_orderTypeFilter != kAllTypes)
        out += QStringLiteral("&order_type=") + encodeQueryValue(*m_orderTypeFilter);
    if (m_statusFilter != kAllStatuses)
        out += QStringLiteral("&status=") + encodeQueryValue(m_statusFilter);
    if (m_dateFilter)
        out += QStringLiteral("&date=") + m_dateFilter->toString(Qt::ISODate);
    return out;
}

QCoro::Task<QList<Order>> SalesOrderController::initialData(QueryParam param)
{
    QPointer<SalesOrderController> self(this);
    clearDetail();
    m_isLoading = true;
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return QList<Order>();
    // Cleared without a signal of its own: both branches below refill the list and then emit.
    m_orders.clear();
    if (online) {
        QList<Order> rows = co_await getApi(param);
        co_return rows;
    }
    QList<Order> rows = getLocal(param);
    co_return rows;
}

QCoro::Task<QList<Order>> SalesOrderController::getApi(QueryParam param)
{
    QPointer<SalesOrderController> self(this);
    // The same condition serves both table reads, so a filter changed while the server is asked
    // does not alter which rows this call reads back.
    const QueryParam local = localConditions();
    m_isLoading = true;
    emit salesOrderListChanged();
    try {
        // Read before the synced rows are removed, because sendDatabaseOrderInvoice takes the
        // promos to keep from this copy.
        const QList<Order> before = DBProvider::db().getLocalOrderInvoice(local);
        m_orders = before;
        // Local rows show while the server is asked.
        if (!before.isEmpty())
            m_isLoading = false;
        emit salesOrderListChanged();

        QueryParam server;
        server.page = param.page;
        server.perPage = param.perPage;
        server.filter = serverFilter();
        server.search = m_searchText;
        SalesOrders page = co_await m_repository.get(server);
        if (!self)
            co_return QList<Order>();
        // Has to run before the page is moved into m_orderPage, which would leave its results
        // unusable here.
        sendDatabaseOrderInvoice(before, page.results);
        m_orderPage = std::move(page);
        // The list comes from the table, not from the page, so orders not uploaded yet appear
        // beside the fetched ones. It can therefore hold more than the ten rows of a page.
        m_orders = DBProvider::db().getLocalOrderInvoice(local);
    } catch (...) {
        // With the controller gone its flags must not be touched, but the failure still goes to
        // the caller.
        if (!self)
            throw;
        m_isLoading = false;
        emit salesOrderListChanged();
        throw;
    }
    m_isLoading = false;
    emit salesOrderListChanged();
    QList<Order> rows = m_orders;
    co_return rows;
}

void SalesOrderController::sendDatabaseOrderInvoice(const QList<Order> &local, const QList<Order> &fetched)
{
    DBProvider &db = DBProvider::db();
    db.inTransaction([&] {
        db.removeAllSyncOrderInvoices();
        // Taken by value because promos and flags are changed before the row is written.
        for (Order copy : fetched) {
            // The table keeps what is not uploaded yet: a held order saved again is not overwritten.
            if (std::optional<Order> stored = storedOrder(copy.id); stored && !stored->isSynced())
                continue;
            // When the promo counts differ, the local promos win: two stored locally against none
            // fetched keeps the two. With equal counts the fetched ones stay, without comparing
            // their contents.
            for (const Order &mine : local) {
                if (mine.id == copy.id && mine.usedPromos.size() != copy.usedPromos.size()) {
                    copy.usedPromos = mine.usedPromos;
                    break;
                }
            }
            copy.synced = copy.isSynced();
            copy.isEdit = copy.isEdited();
            db.orderInvoiceReplace(copy);
        }
    });
}

QList<Order> SalesOrderController::getLocal(QueryParam param)
{
    Q_UNUSED(param)
    try {
        m_orders = DBProvider::db().getLocalOrderInvoice(localConditions());
    } catch (const ServerError &e) {
        // Only a server error has a message to show; either way the loading mark is cleared before
        // the failure passes on, or the list would stay in its loading state.
        Notifier::instance()->info(e.error().message);
        m_isLoading = false;
        emit salesOrderListChanged();
        throw;
    } catch (...) {
        m_isLoading = false;
        emit salesOrderListChanged();
        throw;
    }
    m_isLoading = false;
    emit salesOrderListChanged();
    return m_orders;
}

QCoro::Task<> SalesOrderController::loadmore()
{
    QPointer<SalesOrderController> self(this);
    // Set before the first await. A QCoro task runs at once up to its first suspension, so
    // startLoadmore already sees the mark on a second call and drops it.
    m_isLoadingMore = true;
    redrawAll();
    // Empty when no server page has been received or the last one has no next link; the call then
    // just sets and clears the loading mark.
    const QString next = m_orderPage ? m_orderPage->links.next.value_or(QString()) : QString();
    if (!next.isEmpty()) {
        try {
            SalesOrders page = co_await m_repository.loadMore(next);
            if (!self)
                co_return;
            // The rows are copied into the list before the page is moved into m_orderPage.
            m_orders.append(page.results);
            if (m_orderPage)
                m_orderPage->appendPage(std::move(page));
        } catch (...) {
            if (self) {
                m_isLoadingMore = false;
                emit salesOrderListChanged();
            }
            throw;
        }
    }
    m_isLoadingMore = false;
    emit salesOrderListChanged();
}

bool SalesOrderController::hasNextPage() const
{
    // Needs both a link and rows outstanding: a count of 23 with 10 results held gives true, with
    // 23 held false even if a link remains.
    return m_orderPage && m_orderPage->links.next && !m_orderPage->links.next->isEmpty() &&
           m_orderPage->count > m_orderPage->results.size();
}

// Unlike initialData, keeps the detail and the shown rows while connectivity is checked.
QCoro::Task<QList<Order>> SalesOrderController::reloadFirstPage()
{
    QPointer<SalesOrderController> self(this);
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return QList<Order>();
    const QueryParam page = firstPage();
    if (online) {
        QList<Order> rows = co_await getApi(page);
        co_return rows;
    }
    QList<Order> rows = getLocal(page);
    co_return rows;
}

// ---------------------------------------------------------------- the filter

QVariantList SalesOrderController::statusOptions()
{
    // The key is what the filter compares and sends, the value is the translation key of the
    // label: on_process is filtered by that name but labelled with the text for "processed".
    auto option = [](const char *key, const char *value) {
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("value"), QString::fromLatin1(value)}};
    };
    return {option("all_status", "all_status"), option("open", "waiting_confirmation"), option("on_process", "processed"),
            option("booked", "ordered"), option("canceled", "canceled")};
}

QStringList SalesOrderController::periodOptions()
{
    return {Lang::t(QStringLiteral("today")), Lang::t(QStringLiteral("this_week")), Lang::t(QStringLiteral("this_month")),
            Lang::t(QStringLiteral("this_year")), Lang::t(QStringLiteral("custom"))};
}

QStringList SalesOrderController::statusLabels()
{
    return {QStringLiteral("All"),    QStringLiteral("Booked"),           QStringLiteral("Open"), QStringLiteral("On Process"),
            QStringLiteral("Awaiting Payment"), QStringLiteral("Cancel"), QStringLiteral("Paid")};
}

// The change actions touch only the pending choices, which have no effect on the list until
// save_filter copies them to the applied values. Saving and a full reset also reload page 1; an
// unknown action merely redraws.
QCoro::Task<> SalesOrderController::changeValueFilterTransaction(QString action, QVariant value)
{
    QPointer<SalesOrderController> self(this);
    const QDate today = Clock::instance()->now().date();
    bool reload = false;
    if (action == u"change_date") {
        const QDate d = dateOf(value);
        // An unreadable date is ignored and the earlier choice stays.
        if (d.isValid()) {
            m_dateText = shownDate(d);
            m_pendingDate = d;
        }
    } else if (action == u"change_type") {
        const QString key = value.toMap().value(QStringLiteral("key")).toString();
        m_typeText = Lang::t(key);
        m_pendingType = key;
    } else if (action == u"change_status") {
        const QVariantMap option = value.toMap();
        m_statusFilterText = Lang::t(option.value(QStringLiteral("value")).toString());
        m_pendingStatus = option.value(QStringLiteral("key")).toString();
    } else if (action == u"save_filter") {
        // An empty date field keeps the applied date.
        if (!m_dateText.isEmpty())
            m_dateFilter = m_pendingDate;
        // A field never chosen in the sheet is still unset here and falls back to all types or
        // on_process.
        m_orderTypeFilter = m_pendingType.value_or(kAllTypes);
        m_statusFilter = m_pendingStatus.value_or(kDefaultStatus);
        m_appliedTypeText = Lang::t(*m_orderTypeFilter);
        m_appliedTypeKey = *m_orderTypeFilter;
        m_isFiltered = true;
        reload = true;
    } else if (action == u"reset_value_filter" && value.toString().isEmpty()) {
        // The sheet was dismissed: its fields show the applied filter again.
        m_dateText = m_dateFilter ? shownDate(*m_dateFilter) : QString();
        m_pendingDate = m_dateFilter.value_or(today);
        m_pendingType = m_orderTypeFilter.value_or(kAllTypes);
        m_typeText = Lang::t(*m_pendingType);
        // The default is set first as the fallback for an applied status that is not among the
        // options; the loop replaces it when a match is found.
        m_pendingStatus = kDefaultStatus;
        m_statusFilterText = Lang::t(QStringLiteral("processed"));
        for (const QVariant &o : statusOptions()) {
            const QVariantMap option = o.toMap();
            if (option.value(QStringLiteral("key")).toString() == m_statusFilter) {
                m_pendingStatus = m_statusFilter;
                m_statusFilterText = Lang::t(option.value(QStringLiteral("value")).toString());
                break;
            }
        }
    } else if (action == u"reset_value_filter") {
        m_dateText.clear();
        m_pendingDate = today;
        m_pendingType = kAllTypes;
        m_typeText = Lang::t(kAllTypes);
        m_pendingStatus = kDefaultStatus;
        m_statusFilterText = Lang::t(QStringLiteral("processed"));
        // The applied values are reset along with the pending ones. The status goes back to
        // on_process, not to all, so the next request still carries a status condition.
        m_dateFilter.reset();
        m_orderTypeFilter = kAllTypes;
        m_statusFilter = kDefaultStatus;
        m_appliedTypeText = Lang::t(kAllTypes);
        m_appliedTypeKey = kAllTypes;
        m_isFiltered = false;
        reload = true;
    }
    // The new filter texts show at once, before the reload waits for the network; a second redraw
    // follows when the rows are in.
    redrawAll();
    if (reload) {
        co_await reloadFirstPage();
        if (self)
            redrawAll();
    }
}

void SalesOrderController::modalStatus()
{
    emit sheetRequested(QStringLiteral("status"), Lang::t(QStringLiteral("select_status")), statusLabels());
}

void SalesOrderController::modalDate()
{
    emit sheetRequested(QStringLiteral("period"), Lang::t(QStringLiteral("select_date")), periodOptions());
}

void SalesOrderController::chooseModalValue(const QString &field, const QString &text)
{
    if (field == u"status")
        setStatusText(text);
    else if (field == u"period")
        setPeriodText(text);
}

void SalesOrderController::resetFilter()
{
    m_periodText.clear();
    m_isFiltered = false;
    m_statusText = Lang::t(QStringLiteral("all"));
    // The controller is passed as a parameter, not captured: parameters are copied into the
    // coroutine, while captures live in the lambda object, which is destroyed before a suspended
    // coroutine resumes.
    runDetached(
        [](QPointer<SalesOrderController> self) -> QCoro::Task<> {
            const QueryParam page = firstPage();
            if (self)
                co_await self->getApi(page);
        }(this),
        QStringLiteral("order list after the filter page's reset"));
    // The page closes without waiting for the reload started above.
    Navigator::instance().close();
    redrawAll();
}

// ---------------------------------------------------------------- rows

void SalesOrderController::highlightNextItem()
{
    // The size is signed, so an empty list compares 0 with -1 and nothing moves; with three orders
    // the highlight stops at index 2.
    if (m_highlightIndex < m_orders.size() - 1) {
        ++m_highlightIndex;
        emit updated();
    }
}

void SalesOrderController::highlightPreviousItem()
{
    if (m_highlightIndex > 0) {
        --m_highlightIndex;
        emit updated();
    }
}

void SalesOrderController::changeIndexSlider(const QString &orderId)
{
    m_slidedOrderId = orderId;
    redrawAll();
}

void SalesOrderController::setHighlightIndex(int index)
{
    m_highlightIndex = index;
    emit updated();
}

void SalesOrderController::setHighlighting(bool on)
{
    m_isHighlighting = on;
    emit updated();
}

// Empties only the map behind the detail property; m_orderDetail keeps its order. The list signal
// is the one that property follows.
void SalesOrderController::clearDetail()
{
    m_detail.clear();
    emit salesOrderListChanged();
}

void SalesOrderController::setSearchText(const QString &text)
{
    m_searchText = text;
    emit updated();
}

void SalesOrderController::setPeriodText(const QString &text)
{
    m_periodText = text;
    emit updated();
}

void SalesOrderController::setStatusText(const QString &text)
{
    m_statusText = text;
    emit updated();
}

// ---------------------------------------------------------------- for QML

void SalesOrderController::startInitialData(const QString &search)
{
    // Stored before the load starts, because getApi reads the search from this member. Calling
    // with no text thus drops an earlier search.
    m_searchText = search;
    runDetached(
        [](QPointer<SalesOrderController> self) -> QCoro::Task<> {
            const QueryParam page = firstPage();
            if (self)
                co_await self->initialData(page);
        }(this),
        QStringLiteral("order list"));
}

void SalesOrderController::startLoadmore()
{
    if (m_isLoadingMore)
        return;
    runDetached(
        [](QPointer<SalesOrderController> self) -> QCoro::Task<> {
            if (self)
                co_await self->loadmore();
        }(this),
        QStringLiteral("next order page"));
}

void SalesOrderController::startChangeValueFilterTransaction(const QString &action, const QVariant &value)
{
    // Action and value are copied into the coroutine, since the caller's references may be gone
    // once it suspends.
    runDetached(
        [](QPointer<SalesOrderController> self, QString a, QVariant v) -> QCoro::Task<> {
            if (self)
                co_await self->changeValueFilterTransaction(a, v);
        }(this, action, value),
        QStringLiteral("order filter"));
}

// Builds a fresh copy of the whole list at each read, so changes QML makes to a row do not reach
// m_orders.
QVariantList SalesOrderController::ordersVariant() const
{
    QVariantList out;
    out.reserve(m_orders.size());
    for (const Order &o : m_orders)
        out.append(o.toJson().toVariantMap());
    return out;
}

QVariantMap SalesOrderController::orderPageVariant() const
{
    return m_orderPage ? m_orderPage->toJson().toVariantMap() : QVariantMap();
}

QVariantMap SalesOrderController::orderDetailVariant() const
{
    return m_orderDetail ? m_orderDetail->toJson().toVariantMap() : QVariantMap();
}

// The applied date in ISO form, empty when no date filter is set; dateText holds the sheet's
// readable form, which may be a choice not saved yet.
QString SalesOrderController::dateFilterText() const
{
    return m_dateFilter ? m_dateFilter->toString(Qt::ISODate) : QString();
}

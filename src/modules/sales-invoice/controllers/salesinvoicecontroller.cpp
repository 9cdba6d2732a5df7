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
#include "modules/sales-invoice/repositories/paymentrepository.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/sales-invoice/controllers/salesneighbours.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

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

QVariantMap rowOf(const SalesInvoice &sale)
{
    return sale.toJson().toVariantMap();
}

// A sale's day as "yyyy-MM-dd", read whatever date form it was stored in.
QString dayOf(const SalesInvoice &sale)
{
    QDate d = QDate::fromString(sale.date.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDateTime::fromString(sale.date, Qt::ISODate).date();
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : sale.date;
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

bool isReceiptPrinter(const PrinterSetting &p)
{
    return p.type == u"cashier" || p.type == u"cashier&kitchen";
}

} // namespace

SalesInvoiceController::SalesInvoiceController(QObject *parent)
    : QObject(parent)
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
    return DBProvider::db().getLocalSalesInvoice(q);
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
    QStringList days;
    QHash<QString, QVariantList> items;
    for (const SalesInvoice &s : sales) {
        const QString day = dayOf(s);
        if (!items.contains(day))
            days << day;
        items[day].append(rowOf(s));
    }
    QVariantList out;
    for (const QString &day : days)
        out.append(QVariantMap{{QStringLiteral("group"), day}, {QStringLiteral("items"), items.value(day)}});
    return out;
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
    m_invoices.clear();
    emit salesInvoiceListChanged();
    if (online)
        co_await getAPI(param);
    else
        getLocal(param);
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
    try {
        m_invoices = localApproved();
        QueryParam query = param;
        query.filter = kListFilter;
        SalesInvoices page = co_await m_repository.get(query);
        if (!self)
            co_return;
        m_invoicePage = page;
        m_groupedInvoices = groupByDay(page.results);
        SalesInvoices linked = co_await updateSalesInvoiceFromSalesOrder(page);
        if (!self)
            co_return;
        sendDatabaseSalesInvoice(linked.results);
        m_invoices = localApproved();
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
        // A dropped connection shows the local sales as an error answer does.
        getLocal(firstPage());
        Notifier::instance()->warning(message);
        emit salesInvoiceListChanged();
    }
}

void SalesInvoiceController::getLocal(QueryParam param)
{
    param.filter = QStringLiteral("status = ?");
    param.filterArgs = {QStringLiteral("approved")};
    try {
        m_invoices = DBProvider::db().getLocalSalesInvoice(param);
        m_groupedInvoices = groupByDay(m_invoices);
        countUnposted();
    } catch (const DbError &e) {
        Notifier::instance()->warning(e.message());
    }
    m_isLoading = false;
    emit salesInvoiceListChanged();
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
        m_invoices.append(page.results);
        m_groupedInvoices = groupByDay(m_invoices);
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
    runDetached(deleteSalesInvoice(SalesInvoice::fromJson(QJsonObject::fromVariantMap(sale))),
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

void SalesInvoiceController::sendDatabaseSalesInvoice(const QList<SalesInvoice> &sales)
{
    DBProvider &db = DBProvider::db();
    db.removeAllSyncSalesInvoices();
    // What is left is not yet uploaded; a server copy must not overwrite it or mark it synced.
    QSet<QString> waiting;
    for (const SalesInvoice &s : db.getLocalSalesInvoice(QueryParam{}))
        waiting.insert(s.id);
    for (SalesInvoice sale : sales) {
        if (waiting.contains(sale.id))
            continue;
        sale.synced = true;
        sale.isEdit = true;
        try {
            db.salesInvoiceAdd(sale);
        } catch (const DbError &e) {
            qCWarning(lcApp).noquote() << "storing the server's sale" << sale.number << "failed:" << e.message();
        }
    }
}

QCoro::Task<> SalesInvoiceController::deleteSalesInvoiceIfDuplicated(QList<SalesInvoice> sales)
{
    QPointer<SalesInvoiceController> self(this);
    int deleted = 0;
    for (const SalesInvoice &local : sales) {
        if (local.isSynced() || Upload::isHeldClash(local.errorMessage))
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
        m_invoices = localApproved();
        countUnposted();
    }
}

// ---------------------------------------------------------------- delete

QCoro::Task<> SalesInvoiceController::deleteSalesInvoice(SalesInvoice sale)
{
    QPointer<SalesInvoiceController> self(this);
    emit refreshRequested();
    if (sale.isSynced()) {
        co_await deleteOnlineData(sale);
        if (!self)
            co_return;
    } else {
        deleteOfflineData(sale);
    }
    getLocal(firstPage());
    emit cartInvoiceListChanged();
    emit salesInvoiceListChanged();
}

QCoro::Task<> SalesInvoiceController::deleteOnlineData(SalesInvoice sale)
{
    QString refusal;
    try {
        const QJsonObject answer = co_await m_repository.remove(sale.id);
        if (answer.value(QStringLiteral("code")).toInt() == 200)
            DBProvider::db().salesInvoiceDelete(sale);
        co_return;
    } catch (...) {
        refusal = failureText(std::current_exception());
    }
    // The server still holds the sale: it stays synced, the refusal shown on its row.
    sale.errorMessage = refusal;
    sale.synced = true;
    try {
        DBProvider::db().salesInvoiceEdit(sale, sale.id);
    } catch (const DbError &e) {
        qCWarning(lcApp).noquote() << "keeping the refusal on" << sale.number << "failed:" << e.message();
    }
    Notifier::instance()->warning(refusal);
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
    m_isUnpostedOnly = true;
    m_isLoading = true;
    m_invoices.clear();
    emit salesInvoiceListChanged();
    qDebug().noquote() << "OPEN " + openTime;
    const QDateTime opened = QDateTime::fromString(openTime, Qt::ISODateWithMs);
    try {
        QueryParam q;
        q.filter = QStringLiteral("synced != 1");
        for (const SalesInvoice &s : DBProvider::db().getLocalSalesInvoice(q)) {
            qDebug().noquote() << "CREATED " + s.date + " " + s.time;
            const QDateTime made = QDateTime::fromString(s.date + QLatin1Char('T') + s.time, Qt::ISODateWithMs);
            if (opened.isValid() && made.isValid() && made > opened)
                m_invoices.append(s);
        }
    } catch (...) {
        m_isLoading = false;
        emit salesInvoiceListChanged();
        throw;
    }
    m_groupedInvoices = groupByDay(m_invoices);
    countUnposted();
    m_isLoading = false;
    emit salesInvoiceListChanged();
}

void SalesInvoiceController::onTapUnpostedTrx()
{
    m_isUnpostedOnly = !m_isUnpostedOnly;
    QVariantList groups = groupByDay(m_invoices);
    for (QVariant &g : groups) {
        QVariantMap group = g.toMap();
        QVariantList kept;
        for (const QVariant &item : group.value(QStringLiteral("items")).toList()) {
            const bool synced = SalesInvoice::fromJson(QJsonObject::fromVariantMap(item.toMap())).isSynced();
            if (synced != m_isUnpostedOnly)
                kept.append(item);
        }
        group.insert(QStringLiteral("items"), kept);
        g = group;
    }
    m_groupedInvoices = groups;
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

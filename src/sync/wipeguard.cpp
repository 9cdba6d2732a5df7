#include "sync/wipeguard.h"

#include "core/clock.h"
#include "core/logging.h"
#include "core/models/company.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"
#include "sync/upload.h"

#include <QSet>

namespace {

// Documents the user has let go, by table and id; a document made later is not covered.
QSet<QString> &confirmedDocuments()
{
    static QSet<QString> s;
    return s;
}

QueryParam waiting()
{
    QueryParam q;
    q.page = 1;
    q.perPage = 1000000;
    q.filter = QStringLiteral("synced != 1");
    return q;
}

QSet<QString> waitingDocuments()
{
    QSet<QString> out;
    for (const SalesInvoice &i : DBProvider::db().getLocalSalesInvoice(waiting()))
        out.insert(QStringLiteral("sales_invoices/") + i.id);
    for (const Order &o : DBProvider::db().getOrderInvoiceList(waiting()))
        out.insert(QStringLiteral("orders/") + o.id);
    return out;
}

bool busy()
{
    const ConnectivityController *c = ConnectivityController::to();
    return c->isSync() || c->isSyncLocalSales() || c->isSyncLocalOrder() || Upload::isRunning();
}

QCoro::Task<> untilIdle()
{
    while (busy())
        co_await Clock::instance()->sleep(100);
}

QString storedSlug()
{
    const auto company = Company::stored();
    return company ? company->slug : QString();
}

} // namespace

WipeGuard::WipeGuard(Question ask)
    : m_ask(std::move(ask))
    , m_madeIn(storedSlug())
{
}

int WipeGuard::waitingSales()
{
    return int(DBProvider::db().getLocalSalesInvoice(waiting()).size());
}

int WipeGuard::waitingOrders()
{
    return int(DBProvider::db().getOrderInvoiceList(waiting()).size());
}

void WipeGuard::confirmDiscard()
{
    confirmedDocuments().unite(waitingDocuments());
}

QCoro::Task<bool> WipeGuard::settle()
{
    co_await untilIdle();
    QSet<QString> left = waitingDocuments();
    // Let-go documents belong to a company that is being left: they go up under no other.
    const bool sendable = !m_madeIn.isEmpty() && storedSlug() == m_madeIn
                          && !left.intersects(confirmedDocuments());
    if (!left.isEmpty() && sendable) {
        try {
            co_await Upload::postLocalTransaction();
        } catch (const std::exception &e) {
            qCWarning(lcApp).noquote() << "upload before the wipe failed:" << e.what();
        }
        try {
            co_await Upload::postLocalOrderTransaction();
        } catch (const std::exception &e) {
            qCWarning(lcApp).noquote() << "order upload before the wipe failed:" << e.what();
        }
        left = waitingDocuments();
    } else if (!left.isEmpty()) {
        qCWarning(lcApp).noquote() << "waiting documents not sent: the company they were made in is no longer stored";
    }
    QSet<QString> uncovered = left;
    uncovered.subtract(confirmedDocuments());
    if (!uncovered.isEmpty()) {
        int sales = 0;
        int orders = 0;
        for (const QString &key : std::as_const(left))
            ++(key.startsWith(QStringLiteral("orders/")) ? orders : sales);
        if (!m_ask)
            co_return false;
        QCoro::Task<bool> question = m_ask(sales, orders);
        const bool letGo = co_await std::move(question);
        if (!letGo)
            co_return false;
        confirmedDocuments().unite(left);
    }
    m_settled = true;
    co_return true;
}

QCoro::Task<bool> WipeGuard::wipe()
{
    if (!m_settled) {
        const bool settled = co_await settle();
        if (!settled)
            co_return false;
    }
    // A download or upload started since the settling must not write into the emptied store.
    co_await untilIdle();
    QSet<QString> left = waitingDocuments();
    QSet<QString> uncovered = left;
    uncovered.subtract(confirmedDocuments());
    if (!uncovered.isEmpty()) {
        // Made after the question: asked about once more, never deleted unseen.
        m_settled = false;
        const bool settled = co_await settle();
        if (!settled)
            co_return false;
        left = waitingDocuments();
    }
    Sync::wipeLocalStore(!left.isEmpty());
    confirmedDocuments().clear();
    Preferences::instance()->setBool(QStringLiteral("isProductSyncComplete"), false);
    co_return true;
}

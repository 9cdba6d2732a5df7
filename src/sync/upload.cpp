#include "sync/upload.h"

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"

#include <QJsonArray>
#include <cmath>

namespace {

UploadCalls *g_calls = nullptr;
// The walks' own guards: the controller's flags are also cleared from outside (an offline
// failure, a company switch), which must not let a second walk start beside a running one.
bool g_salesWalk = false;
bool g_orderWalk = false;

QueryParam waiting()
{
    QueryParam q;
    q.page = 1;
    q.perPage = 1000000;
    q.filter = QStringLiteral("synced != 1");
    return q;
}

bool sameMoney(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

// The server's document under a number is this one when it carries this document's number and
// was made at the same moment for the same total: then the refusal only means an earlier answer
// was lost.
bool sameInvoice(const SalesInvoice &a, const SalesInvoice &b)
{
    return a.number == b.number && a.date == b.date && a.time == b.time && sameMoney(a.totalAmount, b.totalAmount);
}

bool sameOrder(const Order &a, const Order &b)
{
    return a.number == b.number && a.date == b.date && a.time == b.time && sameMoney(a.totalAmount, b.totalAmount);
}

QueryParam byNumber(const QString &number)
{
    QueryParam q;
    q.perPage = 1000000;
    q.filter = QStringLiteral("number = ?");
    q.filterArgs = {number};
    return q;
}

// What a sale holds as a sorted list of texts, so two lists compare whatever their order.
template<class T, class F>
QStringList sortedTexts(const QList<T> &items, F text)
{
    QStringList out;
    for (const T &item : items)
        out << text(item);
    out.sort();
    return out;
}

QString moneyText(double amount)
{
    return QString::number(std::round(amount * 100) / 100, 'f', 2);
}

QStringList lineTexts(const SalesInvoice &sale)
{
    // The price is left out: a free line goes up at a price of 1 with all of it off.
    return sortedTexts(sale.lineItems, [](const OrderItems &l) {
        return (l.product ? l.product->id : QString()) + QLatin1Char('/') + QString::number(l.quantity, 'g', 12);
    });
}

QStringList paymentTexts(const SalesInvoice &sale)
{
    return sortedTexts(sale.payments, [](const PaymentOrders &p) {
        return (p.paymentMethod ? p.paymentMethod->id.value_or(QString()) : QString()) + QLatin1Char('/') + moneyText(p.amountOrigin);
    });
}

// The signed-in user's e-mail, as the server stamps the sales it is sent.
QString signedInEmail()
{
    return Json::text(Json::parseObject(Preferences::instance()->getString(QStringLiteral("user")).toUtf8()),
                      QStringLiteral("email"));
}

// Beyond its number, moment and total, the server's sale is this one only when it holds what this
// sale holds (customer, lines, payments, the cash handed over) and was made by the user signed in
// here: another device's payment of the same held order in the same second looks alike otherwise.
bool sameSale(const SalesInvoice &server, const SalesInvoice &local)
{
    if (!sameInvoice(server, local) || server.customer.id != local.customer.id ||
        !sameMoney(server.posPaymentAmount, local.posPaymentAmount) || lineTexts(server) != lineTexts(local) ||
        paymentTexts(server) != paymentTexts(local))
        return false;
    const QString maker = server.created.user.email.value_or(QString());
    const QString me = signedInEmail();
    return maker.isEmpty() || me.isEmpty() || maker.compare(me, Qt::CaseInsensitive) == 0;
}

// The sales whose post went out without an answer coming back: only those may be on the server
// under their number. Kept in the preferences, so a post cut by the app's end counts as well.
const QString kUnanswered = QStringLiteral("upload_unanswered_sales");

QStringList unanswered()
{
    return Preferences::instance()->getString(kUnanswered).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool mayBeOnServer(const QString &id)
{
    return unanswered().contains(id);
}

void setMayBeOnServer(const QString &id, bool maybe)
{
    QStringList ids = unanswered();
    if (ids.contains(id) == maybe)
        return;
    // The mark is in the file before the post leaves; a clearing lost to a crash leaves the sale to
    // the comparison of what it holds.
    Preferences *prefs = Preferences::instance();
    if (maybe) {
        ids << id;
        prefs->setString(kUnanswered, ids.join(QLatin1Char(',')));
        return;
    }
    ids.removeAll(id);
    if (ids.isEmpty())
        prefs->removeLater(kUnanswered);
    else
        prefs->setStringLater(kUnanswered, ids.join(QLatin1Char(',')));
}

// The server's sale under this sale's number settles it only when it is provably this sale: this
// sale's own id, or a post of it that may have reached the server and a sale alike in all it
// holds. A sale's number names one sale of this device only when no other local sale carries it:
// else the server's sale may be that other one (two parts of a bill made in one second for one
// total look alike), and taking it for this one would drop a collected payment.
bool invoiceIsOurs(const SalesInvoice &local, const SalesInvoice &server, bool maybeStored)
{
    // The server kept this new sale's own id: no other sale carries it.
    const bool ownId = !local.isEdited() && server.id == local.id;
    if (!ownId && !(maybeStored && sameSale(server, local)))
        return false;
    for (const SalesInvoice &row : DBProvider::db().getLocalSalesInvoice(byNumber(local.number))) {
        if (row.id != local.id)
            return false;
    }
    return true;
}

// The same for an order; the server's own copy of it, mirrored by the open-orders list while the
// answer was lost, is no other order.
bool orderIsOurs(const Order &local, const Order &server)
{
    if (!sameOrder(server, local))
        return false;
    for (const Order &row : DBProvider::db().getLocalOrderInvoice(byNumber(local.number))) {
        if (row.id != local.id && row.id != server.id)
            return false;
    }
    return true;
}

// Refusals that are about the document itself; anything else (401, server faults) ends the walk.
bool aboutTheDocument(const Error &e)
{
    return e.code >= 400 && e.code < 500 && e.code != 401 && e.code != 403;
}

// Keeps a row whose number belongs to another document: waiting, with the server's message, so
// the user sees it among the unposted sales and no refresh removes it.
void holdInvoice(SalesInvoice invoice, const QString &message)
{
    invoice.synced = false;
    invoice.errorMessage = message;
    DBProvider::db().salesInvoiceEdit(invoice, invoice.id);
}

void holdOrder(Order order, const QString &message)
{
    order.synced = false;
    order.errorMessage = message;
    DBProvider::db().orderInvoiceEdit(order, order.id);
}

// A refusal whose check by number could not be made: the row waits again, without a message
// that would hold it, and the next walk posts it and checks once more.
void requeueInvoice(SalesInvoice invoice)
{
    invoice.synced = false;
    invoice.errorMessage.clear();
    DBProvider::db().salesInvoiceEdit(invoice, invoice.id);
}

void requeueOrder(Order order)
{
    order.synced = false;
    order.errorMessage.clear();
    DBProvider::db().orderInvoiceEdit(order, order.id);
}

QCoro::Task<> sendInvoice(UploadCalls &calls, const SalesInvoice &invoice)
{
    // One call per branch: GCC 12 mishandles co_await on a conditional expression of tasks.
    const bool edit = invoice.isEdited();
    const bool draft = invoice.status == u"draft";
    if (draft && edit)
        co_await calls.editCart(invoice);
    else if (draft)
        co_await calls.postCart(invoice);
    else if (edit)
        co_await calls.editInvoice(invoice);
    else
        co_await calls.postInvoice(invoice);
}

QCoro::Task<> walkInvoices(QList<SalesInvoice> list)
{
    UploadCalls &calls = *g_calls;
    for (const SalesInvoice &invoice : list) {
        if (Upload::isHeldClash(invoice.errorMessage))
            continue;
        if (!co_await calls.reachable())
            continue; // stays waiting for a later upload
        const bool edit = invoice.isEdited();
        // Marked before it leaves: an answer that never comes leaves the mark behind.
        const bool maybeStored = !edit && mayBeOnServer(invoice.id);
        if (!edit)
            setMayBeOnServer(invoice.id, true);
        std::optional<Error> refused;
        try {
            co_await sendInvoice(calls, invoice);
            setMayBeOnServer(invoice.id, false);
            runDetached(calls.refreshProducts(invoice.lineItems), QStringLiteral("stock refresh after a sale"));
            continue;
        } catch (const ServerError &e) {
            if (!aboutTheDocument(e.error())) {
                // Not about the sale (a server fault, a lapsed session): it waits for the next walk
                // however the server worded it, never left marked as sent.
                if (e.error().message.contains(QStringLiteral("used")))
                    requeueInvoice(invoice);
                throw;
            }
            refused = e.error();
        }
        // A refusal stored nothing: only an earlier post may have reached the server.
        if (!edit)
            setMayBeOnServer(invoice.id, maybeStored);
        if (edit) {
            // An edit's refusal says nothing of a number: the row waits with the server's words.
            if (refused->message.contains(QStringLiteral("used")))
                holdInvoice(invoice, refused->message);
            continue;
        }
        if (!Upload::isNumberTaken(*refused))
            continue; // the refusal is on the row; the next document goes on
        std::optional<SalesInvoice> server;
        try {
            server = co_await calls.findInvoiceByNumber(invoice.number);
        } catch (...) {
            // Undecided: back in the queue, so the next walk asks again.
            requeueInvoice(invoice);
            throw;
        }
        if (server && invoiceIsOurs(invoice, *server, maybeStored)) {
            calls.acceptInvoice(invoice, *server);
            setMayBeOnServer(invoice.id, false);
        } else {
            holdInvoice(invoice, refused->message);
        }
    }
}

QCoro::Task<> sendOrder(UploadCalls &calls, Order order)
{
    std::optional<Error> refused;
    try {
        if (order.isEdited())
            co_await calls.editOrder(order);
        else
            co_await calls.postOrder(order);
        co_return;
    } catch (const ServerError &e) {
        refused = e.error();
    } catch (const std::exception &e) {
        // No answer: the row stays waiting for the next upload.
        qCWarning(lcApp).noquote() << "order upload failed: " + Mask::text(QString::fromUtf8(e.what()));
        co_return;
    }
    // Only a new order refused for its number looks the number up: an edit's refusal (a held order
    // paid, whatever the server's words) stays on its row, and the server's open copy never
    // replaces the paid state.
    if (order.isEdited() || !Upload::isNumberTaken(*refused))
        co_return; // recorded on the row; the other orders are not held up
    std::optional<Order> server;
    try {
        server = co_await calls.findOrderByNumber(order.number);
    } catch (const std::exception &e) {
        requeueOrder(order);
        qCWarning(lcApp).noquote() << "order number check failed: " + Mask::text(QString::fromUtf8(e.what()));
        co_return;
    }
    if (server && orderIsOurs(order, *server))
        calls.acceptOrder(order, *server);
    else
        holdOrder(order, refused->message);
}

} // namespace

void Upload::setCalls(UploadCalls *calls)
{
    g_calls = calls;
}

bool Upload::isRunning()
{
    return g_salesWalk || g_orderWalk;
}

bool Upload::isNumberTaken(const Error &error)
{
    if (error.message.contains(QStringLiteral("used")))
        return true;
    const QJsonValue m = error.detail.value(QStringLiteral("message"));
    const QString marker = QStringLiteral("message.ref_number_being_used");
    if (m.isString())
        return m.toString().contains(marker);
    if (m.isArray()) {
        for (const auto &v : m.toArray()) {
            if (v.toString().contains(marker))
                return true;
        }
    }
    return false;
}

bool Upload::isHeldClash(const QString &errorMessage)
{
    // Only a clash kept for the user leaves a waiting row with such a message; a lost answer's
    // refusal is settled with the server's copy.
    return errorMessage.contains(QStringLiteral("used"));
}

bool Upload::isSameInvoice(const SalesInvoice &server, const SalesInvoice &local)
{
    return !local.isEdited() && mayBeOnServer(local.id) && sameSale(server, local);
}

QCoro::Task<> Upload::postLocalTransaction()
{
    const QList<SalesInvoice> list = DBProvider::db().getLocalSalesInvoice(waiting());
    ConnectivityController *c = ConnectivityController::to();
    if (c->isSyncLocalSales() || g_salesWalk || !g_calls)
        co_return;
    g_salesWalk = true;
    c->onChange(QStringLiteral("isSyncLocalSales"), true);
    qCDebug(lcApp) << "Sync Local Sales === " << true;
    std::exception_ptr failure;
    try {
        co_await walkInvoices(list);
    } catch (...) {
        failure = std::current_exception();
    }
    g_salesWalk = false;
    c->onChange(QStringLiteral("isSyncLocalSales"), false);
    qCDebug(lcApp) << "Local Sales Empty === " << false;
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> Upload::postLocalOrderTransaction()
{
    ConnectivityController *c = ConnectivityController::to();
    const QList<Order> list = DBProvider::db().getOrderInvoiceList(waiting());
    if (c->isSyncLocalOrder() || g_orderWalk || !g_calls)
        co_return;
    g_orderWalk = true;
    c->onChange(QStringLiteral("isSyncLocalOrder"), true);
    // Every order leaves at once; the walk holds its flag until each answer is in, so a second
    // start meanwhile cannot send an order twice.
    const auto sendAll = [](const QList<Order> &orders) -> QCoro::Task<> {
        std::vector<QCoro::Task<>> inFlight;
        for (const Order &o : orders) {
            if (isHeldClash(o.errorMessage))
                continue;
            inFlight.push_back(sendOrder(*g_calls, o));
        }
        for (auto &t : inFlight)
            co_await t;
    };
    co_await sendAll(list);
    // Orders written while their upload was on the way (a held order paid meanwhile) go up now
    // rather than with the next sale: those waiting under another id or with other values than
    // the ones sent. A row whose upload merely failed is left for the next upload.
    QList<Order> newer;
    for (const Order &o : DBProvider::db().getOrderInvoiceList(waiting())) {
        const bool sentAsItIs = std::any_of(list.cbegin(), list.cend(), [&](const Order &sent) {
            if (sent.id != o.id)
                return false;
            // The upload's own marks (a refusal recorded on the row) make no newer order.
            Order marked = sent;
            marked.synced = o.synced;
            marked.isEdit = o.isEdit;
            marked.errorMessage = o.errorMessage;
            return DBProvider::db().orderRowHolds(marked);
        });
        if (!sentAsItIs)
            newer.append(o);
    }
    if (!newer.isEmpty() && g_calls)
        co_await sendAll(newer);
    g_orderWalk = false;
    // The connectivity controller may have been replaced (a sign-out) while the answers came in.
    ConnectivityController::to()->onChange(QStringLiteral("isSyncLocalOrder"), false);
}

QList<SalesInvoice> Upload::checkErrorStockTransaction()
{
    QList<SalesInvoice> out;
    for (const SalesInvoice &i : DBProvider::db().getLocalSalesInvoice(waiting())) {
        if (!i.errorMessage.isEmpty() && i.errorMessage.contains(QStringLiteral("cause the stock of")))
            out << i;
    }
    return out;
}

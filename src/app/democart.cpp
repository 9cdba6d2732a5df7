#include "app/democart.h"

#include "core/clock.h"
#include "core/logging.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"

#include <QElapsedTimer>

namespace DemoCart {

std::optional<QList<Entry>> parse(const QString &text, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<QList<Entry>> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QList<Entry> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype colon = part.lastIndexOf(QLatin1Char(':'));
        Entry entry;
        entry.code = (colon < 0 ? part : part.left(colon)).trimmed();
        if (entry.code.isEmpty())
            return fail(QStringLiteral("'%1' names no product code").arg(part));
        if (colon >= 0) {
            bool ok = false;
            entry.quantity = part.mid(colon + 1).trimmed().toDouble(&ok);
            if (!ok || !(entry.quantity > 0))
                return fail(QStringLiteral("'%1': the quantity must be a positive number").arg(part));
        }
        out.append(entry);
    }
    if (out.isEmpty())
        return fail(QStringLiteral("no product code given"));
    return out;
}

namespace {

// The sellable catalogue entry with exactly this code; the store's search also matches parts.
std::optional<Product> storedProduct(const QString &code)
{
    QueryParam search;
    search.search = code;
    try {
        for (const Product &p : DBProvider::db().productList(search)) {
            if (p.code && p.code->compare(code, Qt::CaseInsensitive) == 0)
                return p;
        }
    } catch (const std::exception &) {
        // the table is not there before the first download
    }
    return std::nullopt;
}

bool allStored(const QList<Entry> &entries)
{
    for (const Entry &e : entries) {
        if (!storedProduct(e.code))
            return false;
    }
    return true;
}

} // namespace

QCoro::Task<QStringList> fill(QList<Entry> entries, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    // Settled twice in a row: the home starts its download a moment after it shows.
    int settled = 0;
    while (settled < 2 && waited.elapsed() < timeoutMs) {
        settled = allStored(entries) && !ConnectivityController::to()->isSync() ? settled + 1 : 0;
        if (settled < 2)
            co_await Clock::instance()->sleep(250);
    }
    OrdersController *cart = OrdersController::to();
    try {
        co_await cart->getPrefs();
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "demo cart: the order set-up failed:" << e.what();
    }
    QStringList missing;
    for (const Entry &e : std::as_const(entries)) {
        std::optional<Product> product = storedProduct(e.code);
        if (!product) {
            missing << e.code;
            continue;
        }
        Product entry = *product;
        const Discount none;
        const QString noPromo;
        co_await cart->plusItems(entry, none, 0, false, noPromo, e.quantity);
    }
    co_return missing;
}

} // namespace DemoCart

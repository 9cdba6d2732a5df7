// The pay press of a cash sale, for carts of 10, 100 and 500 lines: every line taxed, every third
// with a line discount, each with an add-on line. Timed: up to the stored row (the figures read
// again, the sale built, its row written), and the whole press (with the print, the success
// dialog and the settling of the cart started).
#include "../order/cartbench.h"
#include "wait.h"

#include "core/config.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>

namespace {

struct Fixture : CartBench::Store
{
    Fixture()
        : Store(Os::linux)
    {
        PlatformType::setWindowSize(QSizeF(1280, 800));
        // Nothing answers: the product download a sale starts fails at once, outside the timing.
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"),
                                        QStringLiteral("http://127.0.0.1:9/api/v2"));
        Config::reload();
        Preferences::instance()->setString(QStringLiteral("outlet"),
                                           QStringLiteral(R"({"id":"d1","name":"Pusat","code":"PST"})"));
        Navigator::instance().addRoute(PaymentController::route, QUrl(QStringLiteral("qrc:/none.qml")),
                                       [](const QVariant &) { PaymentController::to(); });
        DBProvider::db().database();
    }

    static QList<OrderItems> cart(int parents)
    {
        QList<OrderItems> out;
        qint64 number = 1;
        for (int i = 0; i < parents; ++i) {
            QJsonObject parent{{"line_number", number}, {"quantity", 1 + i % 3}, {"unit_price", 5000 + 250 * (i % 17)},
                               {"product", QJsonObject{{"id", QStringLiteral("item-%1").arg(i)},
                                                       {"name", QStringLiteral("Menu nomor %1").arg(i)}}},
                               {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
                               {"taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"rate", 11}}}}};
            if (i % 3 == 0)
                parent.insert("discount", QJsonObject{{"type", "rate"}, {"rate", 10}});
            out << OrderItems::fromJson(parent);
            out << OrderItems::fromJson(QJsonObject{
                {"parent_line_number", number}, {"line_number", number + 1}, {"quantity", 1},
                {"unit_price", 2000}, {"product", QJsonObject{{"id", QStringLiteral("addon-%1").arg(i % 7)}}},
                {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
                {"taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"rate", 11}}}}});
            number += 2;
        }
        return out;
    }
};

Fixture *fixture = nullptr;

// Checkout open on a cart of `lines` lines (half of them add-ons), paid in cash.
PaymentController *openCheckout(int lines)
{
    Navigator::instance().reset();
    Navigator::instance().go(PaymentController::route);
    OrdersController *orders = OrdersController::to();
    orders->items = Fixture::cart(lines / 2);
    orders->addSumaryOrder();
    PaymentController *checkout = PaymentController::to();
    checkout->onInit();
    waitTask(checkout->getPrefs());
    checkout->isAutoPrint = false;
    checkout->recalculate();
    PaymentOrders cash;
    cash.isCash = true;
    cash.amountOrigin = checkout->total;
    checkout->cashPayment = cash;
    checkout->cashTendered = checkout->total;
    return checkout;
}

int storedRows()
{
    QSqlQuery q(DBProvider::db().database());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM sales_invoices"));
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.exec(QStringLiteral("DELETE FROM sales_invoices"));
    return n;
}

void finish(benchmark::State &state, PaymentController *checkout, int stored)
{
    state.counters["lines"] = double(OrdersController::to()->items.size());
    state.counters["stored"] = stored;
    state.counters["total"] = checkout->total;
    Navigator::instance().reset();
    Container::instance().reset();
}

// The press up to the stored row: the sale built from the figures read again, then written.
void payPressToStoredRow(benchmark::State &state)
{
    PaymentController *checkout = openCheckout(int(state.range(0)));
    int stored = 0;
    for (auto _ : state) {
        state.SetIterationTime(CartBench::timed([&] {
            const SalesInvoice sale = waitTask(checkout->paymentOrder(checkout->total));
            waitTask(checkout->paymentRepository.postLocalTransaction(sale));
        }));
        stored = storedRows();
    }
    finish(state, checkout, stored);
}

// The whole press, as F1 runs it: the guard, the stored row, and what starts after it.
void payPressWhole(benchmark::State &state)
{
    PaymentController *checkout = openCheckout(int(state.range(0)));
    const PaymentOrders cash = *checkout->cashPayment;
    int stored = 0;
    for (auto _ : state) {
        checkout->isCompleting = false;
        checkout->cashPayment = cash;
        checkout->cashTendered = checkout->total;
        state.SetIterationTime(CartBench::timed([&] { waitTask(checkout->payNow()); }));
        stored = storedRows();
        Navigator::instance().reset();
        Navigator::instance().go(PaymentController::route);
        QCoreApplication::processEvents();
        checkout = PaymentController::to();
        checkout->onInit();
        checkout->isAutoPrint = false;
        checkout->recalculate();
    }
    finish(state, checkout, stored);
}

} // namespace

BENCHMARK(payPressToStoredRow)->Arg(10)->Arg(100)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(payPressWhole)->Arg(10)->Arg(100)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return CartBench::run(argc, argv, fixture);
}

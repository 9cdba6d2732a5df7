// The pay press of a cash sale up to its stored row, for carts of 10, 100 and 500 lines: every
// line taxed, every third with a line discount, each with an add-on line. Timed: the pay action
// (the figures read again, the sale built, its row written, the after-sale steps started).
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

// state.range(0): the cart's lines (half of them add-ons).
void payPressToStoredRow(benchmark::State &state)
{
    Navigator::instance().reset();
    Navigator::instance().go(PaymentController::route);
    OrdersController *orders = OrdersController::to();
    orders->items = Fixture::cart(int(state.range(0) / 2));
    orders->addSumaryOrder();
    PaymentController *checkout = PaymentController::to();
    checkout->onInit();
    waitTask(checkout->getPrefs());
    checkout->isAutoPrint = false;
    checkout->recalculate();
    PaymentOrders cash;
    cash.isCash = true;
    cash.amountOrigin = checkout->total;
    int stored = 0;
    for (auto _ : state) {
        checkout->isCompleting = false;
        checkout->cashPayment = cash;
        checkout->cashTendered = checkout->total;
        state.SetIterationTime(CartBench::timed([&] { waitTask(checkout->payNow()); }));
        QSqlQuery q(DBProvider::db().database());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM sales_invoices"));
        stored = q.next() ? q.value(0).toInt() : 0;
        q.exec(QStringLiteral("DELETE FROM sales_invoices"));
        QCoreApplication::processEvents();
    }
    state.counters["lines"] = double(orders->items.size());
    state.counters["stored"] = stored;
    state.counters["total"] = checkout->total;
    Navigator::instance().reset();
    Container::instance().reset();
}

} // namespace

BENCHMARK(payPressToStoredRow)->Arg(10)->Arg(100)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return CartBench::run(argc, argv, fixture);
}

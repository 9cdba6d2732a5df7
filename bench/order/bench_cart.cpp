// The cart of a busy table: 200 lines (100 products, each with an add-on), taxed, every third
// with a line discount, over a local store of 2 000 catalogue entries and 6 000 price levels.
// Timed: a tap adding a product (its price lookup included), the recompute of the totals (the
// sorts and the three totals), and the price lookup of one line on its own.
#include "cartbench.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>

namespace {

using CartBench::kEntries;
using CartBench::timed;

QString itemId(int i)
{
    return QStringLiteral("item-%1").arg(i);
}

QJsonObject itemJson(int i)
{
    return {{"id", itemId(i)},
            {"code", QStringLiteral("PLU%1").arg(i)},
            {"name", QStringLiteral("Menu nomor %1").arg(i)},
            {"unit_price", 5000 + 250 * (i % 17)},
            {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
            {"is_active", true},
            {"is_salable", true},
            {"selling_taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"name", "PPN"}, {"code", "PPN"}, {"rate", 11}}}},
            {"catalog", QJsonObject{{"id", QStringLiteral("entry-%1").arg(i)}}}};
}

Product entryOf(int i)
{
    return Product::fromJson(QJsonObject{{"id", QStringLiteral("entry-%1").arg(i)},
                                         {"name", QStringLiteral("Menu nomor %1").arg(i)},
                                         {"products", QJsonArray{itemJson(i)}}});
}

QJsonObject priceRow(int item, int level)
{
    return {{"id", QStringLiteral("sp-%1-%2").arg(item).arg(level)},
            {"product", QJsonObject{{"id", itemId(item)}}},
            {"currency", QJsonObject{{"code", "IDR"}}},
            {"price", QJsonObject{{"amount", 5000 - 100 * level}}},
            {"quantity", QJsonObject{{"minimum", 1 + 5 * level}, {"maximum", 5 + 5 * level}}},
            {"unit", QJsonObject{{"id", "u1"}}}};
}

struct Fixture : CartBench::Store
{
    Fixture()
        : Store(Os::android)
    {
        PlatformType::setWindowSize(QSizeF(390, 844));

        QList<Product> entries;
        QList<SellingPrice> prices;
        for (int i = 0; i < kEntries; ++i) {
            entries.append(entryOf(i));
            for (int level = 0; level < 3; ++level)
                prices.append(SellingPrice::fromJson(priceRow(i, level)));
        }
        DBProvider::db().productAddAll(entries);
        DBProvider::db().sellingPriceAddAll(prices);

        qint64 number = 1;
        for (int i = 0; i < 100; ++i) {
            OrderItems parent = OrderItems::fromJson(QJsonObject{
                {"line_number", number}, {"quantity", 1 + i % 3}, {"unit_price", 5000 + 250 * (i % 17)},
                {"product", QJsonObject{{"id", itemId(i)}, {"name", QStringLiteral("Menu nomor %1").arg(i)}}},
                {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
                {"taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"rate", 11}}}},
                {"discount", i % 3 == 0 ? QJsonObject{{"type", "rate"}, {"rate", 10}} : QJsonObject{}},
                {"parent_product_id", QStringLiteral("entry-%1").arg(i)}});
            OrderItems addon = OrderItems::fromJson(QJsonObject{
                {"parent_line_number", number}, {"line_number", number + 1}, {"quantity", 1 + i % 3},
                {"unit_price", 2000}, {"product", QJsonObject{{"id", QStringLiteral("addon-%1").arg(i % 7)}}},
                {"taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"rate", 11}}}}});
            busyCart << parent << addon;
            number += 2;
        }
    }

    void load(OrdersController &cart) const
    {
        cart.items = busyCart;
        cart.addSumaryOrder();
    }
};

Fixture *fixture = nullptr;

// A tap on a product not yet in the cart: the new line, its price lookup, the summary, the sorts.
void addLine(benchmark::State &state)
{
    OrdersController cart;
    const Product tapped = entryOf(1500);
    for (auto _ : state) {
        fixture->load(cart);
        state.SetIterationTime(timed([&] { waitTask(cart.plusItems(tapped)); }));
        fixture->clock.advance(500);
    }
    state.counters["lines"] = double(cart.items.size());
}

// The recompute of a shuffled cart: both sorts now, then the three totals 500 ms later.
void recompute(benchmark::State &state)
{
    OrdersController cart;
    QList<OrderItems> shuffled = fixture->busyCart;
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
    double total = 0;
    for (auto _ : state) {
        cart.items = shuffled;
        cart.summaryItems = shuffled;
        state.SetIterationTime(timed([&] {
            cart.recalculatePrice(false);
            fixture->clock.advance(500);
        }));
        total = cart.total;
    }
    state.counters["total"] = total;
}

// The price level of one line, read from the local store.
void priceLookup(benchmark::State &state)
{
    OrdersController cart;
    fixture->load(cart);
    const OrderItems line = cart.items.at(40);
    for (auto _ : state) {
        state.SetIterationTime(timed([&] {
            const std::optional<OrderItems> priced = waitTask(cart.getMultiPrice(line));
            benchmark::DoNotOptimize(priced);
        }));
    }
    state.counters["unitPrice"] = cart.items.at(40).unitPrice.value_or(0);
}

} // namespace

BENCHMARK(addLine)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(recompute)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(priceLookup)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return CartBench::run(argc, argv, fixture);
}

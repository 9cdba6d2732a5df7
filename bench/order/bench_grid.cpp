// The desktop grid of a busy table: 200 lines (100 products, each with an add-on) over a local
// store of 2 000 catalogue entries. Timed: a tap adding a product with the rows made again from
// the lines, a quantity typed into a row (price lookup and discount included), and the rows made
// from the 200 lines on their own.
#include "cartbench.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using CartBench::kEntries;
using CartBench::timed;

Product entryOf(int i)
{
    return CartBench::storeEntry(i, QStringLiteral("PLU%1").arg(i), QStringLiteral("Menu nomor %1").arg(i));
}

struct Fixture : CartBench::Store
{
    Fixture()
        : Store(Os::linux)
    {
        QList<Product> entries;
        for (int i = 0; i < kEntries; ++i)
            entries.append(entryOf(i));
        DBProvider::db().productAddAll(entries);
        qint64 number = 1;
        for (int i = 0; i < 100; ++i) {
            const Product e = entryOf(i);
            OrderItems parent;
            parent.lineNumber = number;
            parent.product = OrdersController::productReference(e.products.first(), e);
            parent.quantity = 1 + i % 3;
            parent.unitPrice = e.products.first().unitPrice;
            parent.unit = e.products.first().unit;
            parent.discount = i % 3 == 0 ? Discount{QStringLiteral("rate"), 0, 10} : Discount{QStringLiteral("rate"), 0, 0};
            OrdersController::capLineDiscount(parent);
            OrderItems addon = parent;
            addon.lineNumber = number + 1;
            addon.parentLineNumber = number;
            addon.unitPrice = 2000;
            busyCart << parent << addon;
            number += 2;
        }
    }
};

Fixture *fixture = nullptr;

void tapWithRows(benchmark::State &state)
{
    OrdersController cart;
    cart.setAddNewRow(true);
    CartGridModel *grid = cart.grid();
    const Product tapped = entryOf(1500);
    for (auto _ : state) {
        cart.items = fixture->busyCart;
        cart.syncGrid();
        state.SetIterationTime(timed([&] { waitTask(cart.plusItems(tapped)); }));
        fixture->clock.advance(500);
    }
    state.counters["rows"] = double(grid->rowCount());
}

void quantityInRow(benchmark::State &state)
{
    OrdersController cart;
    CartGridModel *grid = cart.grid();
    const Product edited = entryOf(40);
    for (auto _ : state) {
        cart.items = fixture->busyCart;
        cart.syncGrid();
        state.SetIterationTime(timed([&] { waitTask(cart.setQuantityDesktop("4", "2", edited, 80)); }));
        fixture->clock.advance(500);
    }
    state.counters["rows"] = double(grid->rowCount());
}

void rowsFromLines(benchmark::State &state)
{
    CartGridModel grid;
    QList<OrderItems> renumbered = fixture->busyCart;
    for (OrderItems &l : renumbered)
        l.lineNumber = *l.lineNumber + 1000;
    bool flip = false;
    for (auto _ : state) {
        // Alternate two numberings so every pass makes all rows again.
        state.SetIterationTime(timed([&] { grid.setLines(flip ? renumbered : fixture->busyCart, QStringLiteral("Rp")); }));
        flip = !flip;
    }
    state.counters["rows"] = double(grid.rowCount());
}

} // namespace

BENCHMARK(tapWithRows)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(quantityInRow)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rowsFromLines)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return CartBench::run(argc, argv, fixture);
}

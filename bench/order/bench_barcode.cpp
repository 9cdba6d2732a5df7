// A keyboard-type scanner's code to its new desktop grid row, over a local store of 20 000
// catalogue entries: the keys through the listener (a few ms apart on the manual clock), Enter,
// the lookup, the line added and the rows made again.
#include "cartbench.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/screens/barcodescan.h"
#include "modules/order/screens/desktopgrid.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using CartBench::timed;
constexpr int kStore = 20000;

Product entryOf(int i)
{
    return CartBench::storeEntry(i, QStringLiteral("899%1").arg(i, 10, 10, QChar(u'0')), QStringLiteral("Barang nomor %1").arg(i));
}

struct Fixture : CartBench::Store
{
    Fixture()
        : Store(Os::linux)
    {
        QList<Product> entries;
        for (int i = 0; i < kStore; ++i)
            entries.append(entryOf(i));
        DBProvider::db().productAddAll(entries);
    }
};

Fixture *fixture = nullptr;

void scannerCodeToRow(benchmark::State &state)
{
    DesktopGridActions actions;
    actions.loadGrid();
    OrdersController *cart = OrdersController::to();
    CartGridModel *grid = cart->grid();
    BarcodeKeyListener listener;
    QObject::connect(&listener, &BarcodeKeyListener::scanned, &actions, &DesktopGridActions::scannerCode);
    int i = 0;
    for (auto _ : state) {
        const QString code = entryOf((i++ * 7919) % kStore).products.first().code;
        const int rows = grid->rowCount();
        for (const QChar ch : code) {
            listener.key(Qt::Key_0, QString(ch));
            fixture->clock.advance(3);
        }
        state.SetIterationTime(timed([&] {
            listener.key(Qt::Key_Return, QStringLiteral("\r"));
            while (grid->rowCount() == rows)
                QCoreApplication::processEvents();
        }));
        QCoreApplication::processEvents();
        if (cart->items.size() > 50) {
            cart->clearAllItems();
            cart->syncGrid();
        }
        fixture->clock.advance(500);
    }
    state.counters["rows"] = double(grid->rowCount());
}

} // namespace

BENCHMARK(scannerCodeToRow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char **argv)
{
    return CartBench::run(argc, argv, fixture);
}

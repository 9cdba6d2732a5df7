// The newest-stamp reads a sync increment makes before it asks the server for changes (created,
// updated and deleted, one after the other on the UI thread's connection), over the catalogue and
// the selling prices at 20,000 and 80,000 rows each. Each round reopens the store, as the first
// increment after the start or after the bulk writer's commits meets a cold page cache; the
// resident memory the reads add is printed beside the times.
#include "store/dbprovider.h"

#include "core/config.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

int g_filled = 0;

// Stamps spread over a year, written newest first as the copy's pages come (sorted by update),
// with one row in 40 deleted.
QString stampOf(qint64 seconds)
{
    static const QDateTime start(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    return start.addSecs(seconds).toString(Qt::ISODateWithMs);
}

Product entry(int i, int rows)
{
    ProductVariantModel v;
    v.id = QStringLiteral("item-%1").arg(i);
    v.code = QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0'));
    v.name = QStringLiteral("Product %1").arg(i);
    v.unitPrice = v.unitPriceGross = 10000 + i % 500 * 100;
    v.isActive = v.isSalable = true;
    Product p;
    p.id = QStringLiteral("prod-%1").arg(i);
    p.code = QStringLiteral("P%1").arg(i);
    p.name = v.name;
    p.products = {v, v, v};
    const qint64 age = qint64(rows - i) * 397;
    p.updated.time = stampOf(age);
    p.created.time = stampOf(age - (i * 7919) % 100000);
    if (i % 40 == 7)
        p.deleted.time = stampOf(age + 60);
    return p;
}

SellingPrice price(int i, int rows)
{
    SellingPrice s;
    s.id = QStringLiteral("price-%1").arg(i);
    ProductVariantModel v;
    v.id = QStringLiteral("item-%1").arg(i);
    v.code = QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0'));
    v.name = QStringLiteral("Product %1").arg(i);
    s.product = v;
    s.price.amount = 9000 + i % 100;
    s.price.type = QStringLiteral("fixed_price");
    const qint64 age = qint64(rows - i) * 397;
    s.updated.time = stampOf(age);
    s.created.time = stampOf(age - (i * 7919) % 100000);
    if (i % 40 == 7)
        s.deleted.time = stampOf(age + 60);
    return s;
}

void fill(int rows)
{
    if (g_filled == rows)
        return;
    DBProvider &db = DBProvider::db();
    db.close();
    QFile::remove(DBProvider::filePath());
    db.database();
    for (int from = 0; from < rows; from += 500) {
        QList<Product> products;
        QList<SellingPrice> prices;
        for (int i = from; i < std::min(rows, from + 500); ++i) {
            products.append(entry(i, rows));
            prices.append(price(i, rows));
        }
        db.productAddAll(products);
        db.sellingPriceAddAll(prices);
    }
    g_filled = rows;
}

qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

void newestStamps(benchmark::State &state, const SyncedTable &table)
{
    fill(int(state.range(0)));
    DBProvider &db = DBProvider::db();
    std::vector<double> each;
    std::vector<double> rounds;
    double rssMb = 0;
    for (auto _ : state) {
        db.close();
        db.database();
        const qint64 before = residentKb();
        double round = 0;
        for (const Stamp which : {Stamp::Created, Stamp::Updated, Stamp::Deleted}) {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(db.newestStamp(table, which));
            const double ms = t.nsecsElapsed() / 1e6;
            each.push_back(ms);
            round += ms;
        }
        rssMb = std::max(rssMb, (residentKb() - before) / 1024.0);
        rounds.push_back(round);
        state.SetIterationTime(round / 1e3);
    }
    std::sort(each.begin(), each.end());
    std::sort(rounds.begin(), rounds.end());
    state.counters["read_median_ms"] = each[each.size() / 2];
    state.counters["read_max_ms"] = each.back();
    state.counters["three_median_ms"] = rounds[rounds.size() / 2];
    state.counters["rss_added_MB"] = rssMb;
}

// rows, then the table: 0 the catalogue, 1 the selling prices.
void BM_NewestStamps(benchmark::State &state)
{
    newestStamps(state, state.range(1) == 0 ? SyncedTables::products : SyncedTables::sellingPrices);
}

} // namespace

BENCHMARK(BM_NewestStamps)
    ->ArgNames({"rows", "prices"})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({80000, 0})
    ->Args({80000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlatformType::setOsOverride(Os::linux);
    QTemporaryDir dir;
    DBProvider::setDatabaseFolder(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DBProvider::db().close();
    return 0;
}

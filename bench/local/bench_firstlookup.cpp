// The till's first look-ups on the calling thread over a store of 20,000 catalogue entries and
// 60,000 selling prices: a scanned barcode and an item's prices right after the store is opened,
// a second after it, and right after the bulk writer committed a downloaded page.
#include "localcatalogue.h"
#include "store/bulkwriter.h"
#include "store/dbprovider.h"

#include "core/config.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using LocalCatalogue::price;
using LocalCatalogue::product;

constexpr int kProducts = 20000;
constexpr int kPrices = 60000;
constexpr int kProductPage = 20; // the catalogue download's page size
constexpr int kPricePage = 100;  // the selling-price download's page size

void fill()
{
    DBProvider &db = DBProvider::db();
    QList<Product> products;
    for (int i = 0; i < kProducts; ++i)
        products.append(product(i));
    for (qsizetype i = 0; i < products.size(); i += 500)
        db.productAddAll(products.mid(i, 500));
    QList<SellingPrice> prices;
    for (int i = 0; i < kPrices; ++i)
        prices.append(price(i));
    for (qsizetype i = 0; i < prices.size(); i += 500)
        db.sellingPriceAddAll(prices.mid(i, 500));
}

QueryParam barcode()
{
    QueryParam p;
    p.search = QStringLiteral("89900154331");
    return p;
}

QueryParam itemPrices()
{
    QueryParam p;
    p.search = QStringLiteral("item-4321-0");
    return p;
}

QueryParam firstPage()
{
    QueryParam p;
    p.page = 1;
    p.perPage = 10;
    return p;
}

// One downloaded page written again through the bulk writer, as a later page of a copy would.
void bulkPage(int round, bool prices)
{
    const int first = (round * 7919) % (prices ? kPrices - kPricePage : kProducts - kProductPage);
    QList<DbWrite> writes;
    for (int i = first; i < first + (prices ? kPricePage : kProductPage); ++i)
        writes.append(prices ? DBProvider::sellingPriceAddWrite(price(i)) : DBProvider::productAddWrite(product(i)));
    DBProvider::db()
        .bulkWriter()
        .run([writes] {
            BulkWriter::current()->inTransaction([&] {
                for (const DbWrite &w : writes)
                    DBProvider::db().write(w);
            });
        })
        .waitForFinished();
}

// Times one look-up, keeping each run for the median and the longest.
class Runs
{
public:
    explicit Runs(benchmark::State &state) : m_state(state) {}
    ~Runs()
    {
        std::sort(m_ms.begin(), m_ms.end());
        if (m_ms.empty())
            return;
        m_state.counters["median_ms"] = m_ms[m_ms.size() / 2];
        m_state.counters["max_ms"] = m_ms.back();
    }
    template<typename Lookup>
    void time(Lookup lookup)
    {
        QElapsedTimer t;
        t.start();
        lookup();
        const double seconds = t.nsecsElapsed() / 1e9;
        m_ms.push_back(seconds * 1e3);
        m_state.SetIterationTime(seconds);
    }

private:
    benchmark::State &m_state;
    std::vector<double> m_ms;
};

// A scanned item code, as the till looks it up.
void barcodeLookup()
{
    benchmark::DoNotOptimize(DBProvider::db().entriesWithItem(*barcode().search, ItemKey::Code));
}

// The prices of a cart line's item, as the till reads them.
void priceLookup()
{
    benchmark::DoNotOptimize(DBProvider::db().sellingPricesOfItem(*itemPrices().search, firstPage()));
}

void BM_FirstBarcodeAfterOpen(benchmark::State &state)
{
    {
        Runs runs(state);
        for (auto _ : state) {
            DBProvider::db().close();
            DBProvider::db().database();
            runs.time(barcodeLookup);
        }
    }
    state.counters["found"] = double(DBProvider::db().entriesWithItem(*barcode().search, ItemKey::Code).size());
}

void BM_FirstPriceAfterOpen(benchmark::State &state)
{
    {
        Runs runs(state);
        for (auto _ : state) {
            DBProvider::db().close();
            DBProvider::db().database();
            runs.time(priceLookup);
        }
    }
    state.counters["found"] = double(DBProvider::db().sellingPricesOfItem(*itemPrices().search, firstPage()).size());
}

// The first look-ups a second after opening: what a till meets, whose first scan comes later than that.
template<typename Lookup>
void firstLookupLater(benchmark::State &state, Lookup lookup)
{
    Runs runs(state);
    for (auto _ : state) {
        DBProvider::db().close();
        DBProvider::db().database();
        QThread::msleep(1000);
        runs.time(lookup);
    }
}

void BM_FirstBarcodeSecondAfterOpen(benchmark::State &state)
{
    firstLookupLater(state, barcodeLookup);
}

void BM_FirstPriceSecondAfterOpen(benchmark::State &state)
{
    firstLookupLater(state, priceLookup);
}

void BM_FirstBarcodeAfterBulkWrite(benchmark::State &state)
{
    int round = 0;
    barcodeLookup();
    Runs runs(state);
    for (auto _ : state) {
        bulkPage(++round, false);
        runs.time(barcodeLookup);
    }
}

void BM_FirstPriceAfterBulkWrite(benchmark::State &state)
{
    int round = 0;
    priceLookup();
    Runs runs(state);
    for (auto _ : state) {
        bulkPage(++round, true);
        runs.time(priceLookup);
    }
}

} // namespace

BENCHMARK(BM_FirstBarcodeAfterOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_FirstPriceAfterOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_FirstBarcodeSecondAfterOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FirstPriceSecondAfterOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FirstBarcodeAfterBulkWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(BM_FirstPriceAfterBulkWrite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlatformType::setOsOverride(Os::linux);
    QTemporaryDir dir;
    DBProvider::setDatabaseFolder(dir.path());
    DBProvider::db().database();
    fill();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DBProvider::db().close();
    return 0;
}

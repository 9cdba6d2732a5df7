// Bulk stores of a downloaded catalogue (20,000 entries, 60,000 selling prices) and the till's
// look-ups over them, against the sqlite3 tool inserting the same rows in one transaction; the
// first look-ups after the store is opened, while the item lists are read into the text indexes.
#include "../support/sqlitefloor.h"
#include "localcatalogue.h"
#include "core/config.h"
#include "store/dbprovider.h"
#include "store/textindex.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProducts = 20000;
// Three prices for each entry: price i belongs to entry i / 3, so the last, 59,999, falls on entry
// 19,999. Raising this count alone would make prices for entries that are not stored.
constexpr int kPrices = 60000;
constexpr int kProductPage = 20; // the catalogue download's page size
constexpr int kPricePage = 100;  // the selling-price download's page size

// Points at a local of main, so it is valid only while the benchmarks run.
QTemporaryDir *g_dir = nullptr;

QList<Product> makeProducts()
{
    QList<Product> out;
    out.reserve(kProducts);
    for (int i = 0; i < kProducts; ++i)
        out.append(LocalCatalogue::product(i));
    return out;
}

QList<SellingPrice> makePrices()
{
    QList<SellingPrice> out;
    out.reserve(kPrices);
    for (int i = 0; i < kPrices; ++i)
        out.append(LocalCatalogue::price(i));
    return out;
}

// Built at the first call and kept for the whole run. Callers fetch it before their timed loop, so
// making the rows is not measured.
const QList<Product> &products()
{
    static const QList<Product> list = makeProducts();
    return list;
}

const QList<SellingPrice> &prices()
{
    static const QList<SellingPrice> list = makePrices();
    return list;
}

// The connection is closed first, since on Linux it would go on using the removed file. The
// journal goes too, because it belongs to the old database and must not be paired with the new
// one.
void openFresh()
{
    DBProvider::db().close();
    QFile::remove(DBProvider::filePath());
    QFile::remove(DBProvider::filePath() + QStringLiteral("-journal"));
    DBProvider::db().database();
}

// The rows exactly as the store writes them, read back from a filled file, as one sqlite3 script.
QString writeFloorScript(const QString &table)
{
    return SqliteFloor::writeScript(DBProvider::db().database(), table, g_dir->path());
}

// The result is used as the iteration time, so it is in seconds.
double runSqlite3(const QString &script)
{
    return SqliteFloor::run(script, g_dir->path());
}

void BM_StoreCatalogue(benchmark::State &state)
{
    const QList<Product> &all = products();
    for (auto _ : state) {
        // Replacing the file is left out of the time, and each iteration then inserts into an
        // empty store instead of writing over the rows of the one before.
        state.PauseTiming();
        openFresh();
        state.ResumeTiming();
        // One call per downloaded page: 1,000 calls of 20 entries. mid() stops at the end of the
        // list, so a total that is no multiple of the page size would only give a shorter last
        // page.
        for (int i = 0; i < all.size(); i += kProductPage)
            DBProvider::db().productAddAll(all.mid(i, kProductPage));
    }
    state.counters["rows"] = all.size();
}

void BM_StoreSellingPrices(benchmark::State &state)
{
    const QList<SellingPrice> &all = prices();
    for (auto _ : state) {
        state.PauseTiming();
        openFresh();
        state.ResumeTiming();
        for (int i = 0; i < all.size(); i += kPricePage)
            DBProvider::db().sellingPriceAddAll(all.mid(i, kPricePage));
    }
    state.counters["rows"] = all.size();
}

// Needed after the store benchmarks, which each start a new file and leave just one of the two
// tables filled. The larger batches of 500 only shorten this untimed step.
void fillBoth()
{
    openFresh();
    for (int i = 0; i < products().size(); i += 500)
        DBProvider::db().productAddAll(products().mid(i, 500));
    for (int i = 0; i < prices().size(); i += 500)
        DBProvider::db().sellingPriceAddAll(prices().mid(i, 500));
}

// Fills the store for itself and for the benchmarks registered after it, which read these rows
// without filling anything themselves.
void BM_Sqlite3FloorCatalogue(benchmark::State &state)
{
    fillBoth();
    const QString script = writeFloorScript(QStringLiteral("product_catalogs"));
    for (auto _ : state)
        state.SetIterationTime(runSqlite3(script));
}

void BM_Sqlite3FloorSellingPrices(benchmark::State &state)
{
    const QString script = writeFloorScript(QStringLiteral("selling_price"));
    for (auto _ : state)
        state.SetIterationTime(runSqlite3(script));
}

void BM_ProductListSearch(benchmark::State &state)
{
    QueryParam p;
    p.perPage = 10;
    // In the built data this text occurs in the names of entry 1234 and entries 12340 to 12349,
    // eleven in all, one more than a page holds.
    p.search = QStringLiteral("Product 1234");
    for (auto _ : state)
        benchmark::DoNotOptimize(DBProvider::db().productList(p));
}

void BM_ProductListCategoryPage(benchmark::State &state)
{
    QueryParam p;
    // Entries 3, 15, 27 and so on are in cat-3, 1,667 in total, so page 50 at ten a page is still
    // a full one.
    p.page = 50;
    p.perPage = 10;
    p.filter = QStringLiteral("id_product_category = ?");
    p.filterArgs = {QStringLiteral("cat-3")};
    for (auto _ : state)
        benchmark::DoNotOptimize(DBProvider::db().productList(p));
}

void BM_ChildrenCodeBarcode(benchmark::State &state)
{
    QueryParam p;
    // Item 1 of entry 15433: 899, the entry number padded to seven digits, then the item number.
    // The found counter shows whether the look-up really hit it.
    p.search = QStringLiteral("89900154331");
    int found = 0;
    for (auto _ : state) {
        const QList<Product> r = DBProvider::db().getProductByChildrenCode(p);
        found = r.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["found"] = found;
}

void BM_ChildrenCodeItemId(benchmark::State &state)
{
    QueryParam p;
    // Entry 17777 has three items, since 17777 % 3 is 2, so item 1 exists.
    p.search = QStringLiteral("item-17777-1");
    for (auto _ : state)
        benchmark::DoNotOptimize(DBProvider::db().getProductByChildrenCode(p, ChildrenLookup::IncludeDeleted));
}

void BM_SellingPricesOfItem(benchmark::State &state)
{
    QueryParam p;
    // The first item of entry 4321, to which prices 12963 to 12965 belong.
    p.search = QStringLiteral("item-4321-0");
    for (auto _ : state)
        benchmark::DoNotOptimize(DBProvider::db().sellingPriceList(p));
}

// The size of a table's text index, built on a connection of its own.
void indexCounters(benchmark::State &state, const char *table, const char *column)
{
    {
        // The inner block ends the life of the connection object and the indexes before
        // removeDatabase(), which must not be called while the connection is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sizes"));
        db.setDatabaseName(DBProvider::filePath());
        db.open();
        TextIndexes indexes(db, {{table, column}});
        const TextIndex *index = indexes.index(table);
        // A large table is read on a thread of its own and taken at a look-up once it is done.
        while (index->rowCount() == 0) {
            // Called for its effect only, the result being dropped. The loop ends once rows show
            // up, so the table must not be empty.
            indexes.candidates(table, QStringLiteral("size"));
            QThread::msleep(5);
        }
        state.counters["index_rows"] = double(index->rowCount());
        // A megabyte here is 1e6 bytes; at 16 bytes a row, 60,000 prices add 0.96 to the index_MB
        // figure below.
        state.counters["run_text_MB"] = index->textBytes() / 1e6;
        // Each row also keeps its rowid and where its run text starts.
        state.counters["index_MB"] = (index->textBytes() + index->rowCount() * 16) / 1e6;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sizes"));
}

// The first look-up on a newly opened store, made while the table's text index is being read.
template<typename Lookup>
void firstLookup(benchmark::State &state, Lookup lookup)
{
    // Closing and reopening fall outside the timer. The look-up follows at once, with no wait for
    // the index.
    for (auto _ : state) {
        DBProvider::db().close();
        DBProvider::db().database();
        QElapsedTimer t;
        t.start();
        lookup();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

void BM_FirstChildrenCodeAfterOpen(benchmark::State &state)
{
    QueryParam p;
    p.search = QStringLiteral("89900154331");
    firstLookup(state, [&] { benchmark::DoNotOptimize(DBProvider::db().getProductByChildrenCode(p)); });
    indexCounters(state, "product_catalogs", "products");
}

void BM_FirstSellingPricesAfterOpen(benchmark::State &state)
{
    QueryParam p;
    p.search = QStringLiteral("item-4321-0");
    firstLookup(state, [&] { benchmark::DoNotOptimize(DBProvider::db().sellingPriceList(p)); });
    indexCounters(state, "selling_price", "product");
}

} // namespace

// Benchmarks run in the order registered: the stores replace the file, the first floor run fills
// both tables, and the rest read them.
BENCHMARK(BM_StoreCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreSellingPrices)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sqlite3FloorCatalogue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Sqlite3FloorSellingPrices)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ProductListSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductListCategoryPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChildrenCodeBarcode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChildrenCodeItemId)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SellingPricesOfItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstChildrenCodeAfterOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FirstSellingPricesAfterOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlatformType::setOsOverride(Os::linux);
    QTemporaryDir dir;
    // A non-empty BENCH_KEEP_DIR keeps the folder, and its path is printed so the database can be
    // inspected.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP_DIR"));
    if (!dir.autoRemove())
        qInfo("files kept in %s", qPrintable(dir.path()));
    g_dir = &dir;
    DBProvider::setDatabaseFolder(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closed before the folder object is destroyed, which deletes the files unless they are kept.
    DBProvider::db().close();
    return 0;
}

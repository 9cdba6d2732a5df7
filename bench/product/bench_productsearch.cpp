// A six-letter word typed into the product search over 20,000 local catalogue entries (or
// BENCH_ENTRIES): the page-1 read of each keystroke (count, page of ten, filters), one prefix at
// a time, the whole word typed in a row, and the first keystroke after the store opened.
#include "modules/product/controllers/productscontroller.h"

#include "core/container.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "../support/searchcatalogue.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

// BENCH_ENTRIES reads another number of entries.
const int kEntries = qEnvironmentVariableIsSet("BENCH_ENTRIES") ? qEnvironmentVariableIntValue("BENCH_ENTRIES") : 20000;
const QString kWord = QStringLiteral("coffee");

struct Fixture
{
    QTemporaryDir dir;
    Fixture()
    {
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        Preferences::instance()->setString(QStringLiteral("outlet"), QStringLiteral(R"({"id": "o-1", "name": "Central"})"));
        DBProvider::setDatabaseFolder(dir.path());
        const QList<Product> entries = searchCatalogue(kEntries);
        DBProvider::db().productAddAll(entries);
    }
    ~Fixture() { DBProvider::db().close(); }
};

Fixture *g_fixture = nullptr;

// The read that one keystroke starts: the search field holds the first `letters` letters.
void keystroke(benchmark::State &state)
{
    const int letters = int(state.range(0));
    ProductsController c;
    int listed = 0;
    for (auto _ : state) {
        c.setSearchText(kWord.left(letters - 1));
        const auto start = std::chrono::steady_clock::now();
        c.setSearchText(kWord.left(letters));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        listed = c.listed().count();
    }
    state.counters["listed"] = listed;
    state.counters["matches"] = c.totalCount();
}

// The six keystrokes of the word in a row, from an empty field.
void word(benchmark::State &state)
{
    ProductsController c;
    for (auto _ : state) {
        c.setSearchText(QString());
        const auto start = std::chrono::steady_clock::now();
        for (int n = 1; n <= kWord.size(); ++n)
            c.setSearchText(kWord.left(n));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["keystrokes"] = double(kWord.size());
}

// The first keystroke after the store opened: reads the names and codes into memory first.
void firstKeystroke(benchmark::State &state)
{
    for (auto _ : state) {
        DBProvider::db().close();
        DBProvider::db().database();
        ProductsController c;
        const auto start = std::chrono::steady_clock::now();
        c.setSearchText(kWord.left(3));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

} // namespace

BENCHMARK(firstKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(keystroke)->DenseRange(1, 6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(word)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("entries", std::to_string(kEntries));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture = nullptr;
    Container::instance().reset();
    return 0;
}

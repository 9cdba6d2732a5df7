#pragma once
// What the cart benchmarks share: a local store in a temporary folder under a manual clock, the
// timing of one pass, and the run of the registered benchmarks over one fixture.
#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>

namespace CartBench {

constexpr int kEntries = 2000;

// Catalogue entry i with one sellable item of that code and name, priced by i.
inline Product storeEntry(int i, const QString &itemCode, const QString &name)
{
    const QJsonObject item{{"id", QStringLiteral("item-%1").arg(i)},
                           {"code", itemCode},
                           {"name", name},
                           {"unit_price", 5000 + 250 * (i % 17)},
                           {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
                           {"is_active", true},
                           {"is_salable", true},
                           {"catalog", QJsonObject{{"id", QStringLiteral("entry-%1").arg(i)}, {"code", QStringLiteral("E%1").arg(i)}}}};
    return Product::fromJson(QJsonObject{{"id", QStringLiteral("entry-%1").arg(i)},
                                         {"code", QStringLiteral("E%1").arg(i)},
                                         {"name", name},
                                         {"products", QJsonArray{item}}});
}

// The store, preferences and clock of one run, on the platform os; busyCart is the fixture's to fill.
struct Store
{
    QTemporaryDir dir;
    ManualClock clock;
    QList<OrderItems> busyCart;

    explicit Store(Os os)
    {
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(dir.path());
        Clock::setInstance(&clock);
        PlatformType::setOsOverride(os);
    }
    ~Store() { Clock::setInstance(nullptr); }
};

template<class Fn>
double timed(Fn fn)
{
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Builds the fixture once the application exists, points current at it and runs the benchmarks.
template<class Fixture>
int run(int argc, char **argv, Fixture *&current)
{
    QCoreApplication app(argc, argv);
    Fixture f;
    current = &f;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Container::instance().reset();
    DBProvider::db().close();
    return 0;
}

} // namespace CartBench

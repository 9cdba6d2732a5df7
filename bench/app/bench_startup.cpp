// Process start to the first frame of the start page, with an empty local store and with one of
// 20,000 and of 80,000 catalogue entries (written into the store file before the program starts),
// and with the 80,000 of a full copy that stopped before its end (the program ended mid-walk: the
// store file and the log as the copy left them).
// BENCH_APP names another build of the program to start. The program
// runs offscreen in a home of its own and says "first frame" on standard output once it drew one.
#include "store/bulkwriter.h"
#include "store/dbprovider.h"

#include "../support/median.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using bench::median;

constexpr int kSizes[] = {0, 20000, 80000};
// The key of the store a copy of 80,000 entries left when it stopped.
constexpr int kStoppedCopy = -80000;
constexpr int kTimeoutMs = 20000;

std::map<int, QTemporaryDir *> g_home; // products -> the program's home
std::map<int, std::vector<double>> g_samples; // products -> seconds per start

QString dataFolder(const QTemporaryDir &home)
{
    // Where the program keeps its store: the data location of organisation and application.
    return QDir(home.path()).filePath(QStringLiteral("data/Nelto/NeltoVEMO"));
}

Product product(int i)
{
    Product p;
    p.id = QStringLiteral("prod-%1").arg(i);
    p.code = QStringLiteral("P%1").arg(i);
    p.name = QStringLiteral("Product %1").arg(i);
    p.status = QStringLiteral("active");
    p.category.id = QStringLiteral("cat-%1").arg(i % 12);
    for (int n = 0; n < 1 + i % 3; ++n) {
        ProductVariantModel v;
        v.id = QStringLiteral("item-%1-%2").arg(i).arg(n);
        v.code = QStringLiteral("899%1%2").arg(i, 7, 10, QLatin1Char('0')).arg(n);
        v.name = QStringLiteral("Product %1 size %2").arg(i).arg(n);
        v.unitPrice = v.unitPriceGross = 10000 + i % 500 * 100;
        v.isActive = v.isSalable = true;
        v.unit.id = QStringLiteral("unit-pcs");
        v.unit.name = QStringLiteral("Pcs");
        v.category.id = p.category.id;
        v.catalog = CatalogModel{p.id, p.code, p.name};
        v.created.time = v.updated.time = QStringLiteral("2026-01-01T00:00:00.000Z");
        p.products.append(v);
    }
    p.unitPrice = p.unitPriceGross = PriceRange{10000, 12000};
    p.created.time = p.updated.time = QStringLiteral("2026-01-01T00:00:00.000Z");
    return p;
}

// A store file at the current schema, holding count catalogue entries.
void seedStore(const QTemporaryDir &home, int count)
{
    DBProvider::setDatabaseFolder(dataFolder(home));
    DBProvider &db = DBProvider::db();
    db.initDB();
    QList<Product> page;
    for (int i = 0; i < count; ++i) {
        page.append(product(i));
        if (page.size() == 500 || i == count - 1) {
            db.productAddAll(page);
            page.clear();
        }
    }
    db.close();
}

// Where the store a stopped copy left is kept, to be laid anew before each start.
QString stoppedFolder(const QTemporaryDir &home)
{
    return QDir(home.path()).filePath(QStringLiteral("stopped-copy"));
}

// The program's store made the one the copy left again: a start opens it and goes on from it.
void layStoppedCopy(const QTemporaryDir &home)
{
    QDir().mkpath(dataFolder(home));
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const QString name = DBProvider::fileName() + QLatin1String(suffix);
        const QString to = QDir(dataFolder(home)).filePath(name);
        QFile::remove(to);
        if (const QString from = QDir(stoppedFolder(home)).filePath(name); QFile::exists(from))
            QFile::copy(from, to);
    }
}

// A store file and its log as a full copy of count entries through the store's writer left them when
// the program ended before the copy did.
void seedStoppedCopy(const QTemporaryDir &home, int count)
{
    QTemporaryDir scratch;
    DBProvider::setDatabaseFolder(scratch.path());
    DBProvider &db = DBProvider::db();
    db.initDB();
    BulkWriter &writer = db.bulkWriter();
    writer.copyStarted();
    for (int first = 0; first < count; first += 500) {
        QList<Product> page;
        for (int i = first; i < std::min(first + 500, count); ++i)
            page.append(product(i));
        writer.run([page] {
            BulkWriter::current()->inTransaction([&] {
                for (const Product &p : page)
                    DBProvider::db().write(DBProvider::productAddWrite(p));
            });
        });
    }
    writer.commitSoon();
    writer.run([] {}).waitForFinished();
    // The files as they are now, before the copy's end and the connections' closing tidy them.
    QDir().mkpath(stoppedFolder(home));
    for (const char *suffix : {"", "-wal"})
        QFile::copy(DBProvider::filePath() + QLatin1String(suffix),
                    QDir(stoppedFolder(home)).filePath(DBProvider::fileName() + QLatin1String(suffix)));
    // Closed without the copy's end, as the program that stopped left it.
    db.close();
}

QProcessEnvironment programEnvironment(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home.path()).filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home.path()).filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(home.path()).filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("POS_SETTINGS"), QDir(home.path()).filePath(QStringLiteral("no-settings.ini")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("POS_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    return env;
}

// Seconds from the start of the process to its first frame; negative when none came.
double startOnce(const QProcessEnvironment &env)
{
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    const QString program = qEnvironmentVariable("BENCH_APP", QStringLiteral(POS_APP_EXECUTABLE));
    app.start(program, {});
    QByteArray out;
    double seconds = -1;
    while (clock.elapsed() < kTimeoutMs && app.state() != QProcess::NotRunning) {
        if (app.waitForReadyRead(100))
            out += app.readAllStandardOutput();
        if (out.contains("first frame")) {
            seconds = double(clock.nsecsElapsed()) / 1e9;
            break;
        }
    }
    app.kill();
    app.waitForFinished(5000);
    return seconds;
}

void BM_StartToFirstFrame(benchmark::State &state)
{
    const int products = int(state.range(0));
    const QTemporaryDir &home = *g_home.at(products);
    const QProcessEnvironment env = programEnvironment(home);
    const bool stopped = products == kStoppedCopy;
    if (stopped)
        layStoppedCopy(home);
    startOnce(env); // the first start creates the preferences and warms the file cache
    for (auto _ : state) {
        if (stopped) {
            state.PauseTiming();
            layStoppedCopy(home);
            state.ResumeTiming();
        }
        const double s = startOnce(env);
        if (s < 0) {
            state.SkipWithError("no first frame within 20 s");
            return;
        }
        state.SetIterationTime(s);
        g_samples[products].push_back(s);
    }
    state.counters["products"] = products;
}
BENCHMARK(BM_StartToFirstFrame)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Arg(kStoppedCopy)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<std::unique_ptr<QTemporaryDir>> homes;
    std::map<int, qint64> bytes;
    for (const int products : kSizes) {
        homes.push_back(std::make_unique<QTemporaryDir>());
        if (!homes.back()->isValid())
            return 1;
        g_home[products] = homes.back().get();
        seedStore(*homes.back(), products);
        bytes[products] = QFile(QDir(dataFolder(*homes.back())).filePath(DBProvider::fileName())).size();
    }
    homes.push_back(std::make_unique<QTemporaryDir>());
    g_home[kStoppedCopy] = homes.back().get();
    seedStoppedCopy(*homes.back(), -kStoppedCopy);
    const QString stopped = QDir(stoppedFolder(*homes.back())).filePath(DBProvider::fileName());
    const double stoppedMb = QFile(stopped).size() / 1e6, stoppedLogMb = QFile(stopped + QStringLiteral("-wal")).size() / 1e6;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double a = median(g_samples[0]) * 1000;
    for (const int products : kSizes) {
        const double b = median(g_samples[products]) * 1000;
        if (products > 0 && a > 0 && b > 0)
            std::printf("start to first frame (median): empty store %.1f ms, %d products (%.1f MB) %.1f ms, %+.1f %%\n",
                        a, products, bytes[products] / 1e6, b, (b - a) / a * 100);
    }
    const double c = median(g_samples[kStoppedCopy]) * 1000;
    if (a > 0 && c > 0)
        std::printf("start to first frame (median): %d products a copy left when it stopped (%.1f MB, log %.1f MB) %.1f ms, "
                    "%+.1f %%\n", -kStoppedCopy, stoppedMb, stoppedLogMb, c, (c - a) / a * 100);
    return 0;
}

// First full download of a large catalogue from the stand-in back office on loopback, against
// the floor of fetching the same pages without storing anything. The stand-in runs in a child
// process (this program with --serve), so the peak memory printed is the client's alone; a timer
// beside the copy gives the longest pause of the client's event loop.
#include "../support/bulkcatalogue.h"
#include "../support/childserver.h"
#include "../support/peakmemory.h"
#include "../support/fetchfloor.h"
#include "../support/sqlitefloor.h"
#include "backoffice.h"
#include "sync/sync.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/preferences.h"
#include "store/bulkwriter.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/downloadsets.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#include <csignal>
#include <malloc.h>
#include <cstdio>
#include <memory>
#include <sys/prctl.h>
#include <fcntl.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

const QString kSlug = QStringLiteral("toko.demo");

// The stand-in with the catalogue, until the parent ends it.
int serve(int scale)
{
    BackOffice office;
    office.listen();
    office.seed(QJsonDocument::fromJson("{\"companies\":[{\"slug\":\"toko.demo\",\"name\":\"Toko\"}],"
                                        "\"users\":[{\"email\":\"b@toko.test\",\"password\":\"x\",\"companies\":[\"toko.demo\"]}]}")
                    .object());
    QElapsedTimer seedTimer;
    seedTimer.start();
    const BulkCatalogue::Counts n = BulkCatalogue::insert(office, kSlug, scale);
    std::printf("seeded %d entries, %d prices, %d contacts in %.1f s\n", n.entries, n.prices, n.contacts,
                seedTimer.elapsed() / 1000.0);
    std::printf("ready %s %s\n", qPrintable(office.apiUrl()), qPrintable(office.issueToken("b@toko.test")));
    std::fflush(stdout);
    // The parent ends this process when it is done, or by its own end.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    return QCoreApplication::exec();
}

// Beside the sales: a lone append of 4 KB to a file of its own and its sync, every 50 ms on a
// thread of its own, the longest kept: what the disk asks of a commit at the same moments.
class SyncFloorProbe
{
public:
    void start(const QString &folder)
    {
        m_path = QFile::encodeName(folder + QStringLiteral("/sync-floor"));
        m_longest = 0;
        m_stop = false;
        m_thread = std::thread([this] {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
            const QByteArray block(4096, 'x');
            std::unique_lock lock(m_mutex);
            while (fd >= 0 && !m_stop) {
                lock.unlock();
                QElapsedTimer t;
                t.start();
                if (::write(fd, block.constData(), size_t(block.size())) > 0)
                    ::fdatasync(fd);
                const double ms = t.nsecsElapsed() / 1e6;
                lock.lock();
                m_longest = std::max(m_longest, ms);
                m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; });
            }
            if (fd >= 0)
                ::close(fd);
            ::unlink(m_path.constData());
        });
    }
    void stop()
    {
        if (!m_thread.joinable())
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    double longest() const { return m_longest; }

private:
    QByteArray m_path;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    double m_longest = 0;
};

// The disk's own floors of a sale's commit, on a quiet disk in folder: a lone write and sync of
// the most the writer's commit leaves for the sale's sync (its cache), the median of 5; and the
// longest of 4 KB appends and syncs made every 5 ms while another file takes six writes and syncs
// of 48 MB one after the other (check-points of the copy's log).
struct DiskFloors
{
    double cacheSyncMs = 0;
    double besideCheckpointMs = 0;
};

DiskFloors measureDiskFloors(const QString &folder)
{
    DiskFloors floors;
    const QByteArray small = QFile::encodeName(folder + QStringLiteral("/floor-small"));
    const QByteArray big = QFile::encodeName(folder + QStringLiteral("/floor-big"));
    const auto writeAll = [](int fd, const QByteArray &data, off_t at) {
        return ::pwrite(fd, data.constData(), size_t(data.size()), at) == data.size();
    };
    {
        const int fd = ::open(small.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const QByteArray cache(BulkWriter::kCachePages * 4096, 'c');
        std::vector<double> ms;
        for (int i = 0; fd >= 0 && i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            if (writeAll(fd, cache, off_t(i) * cache.size()))
                ::fdatasync(fd);
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        if (fd >= 0)
            ::close(fd);
        std::sort(ms.begin(), ms.end());
        floors.cacheSyncMs = ms.empty() ? 0 : ms[ms.size() / 2];
    }
    std::atomic<bool> done{false};
    std::thread checkpoints([&] {
        const int fd = ::open(big.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const QByteArray chunk(1 << 20, 'b');
        for (int round = 0; fd >= 0 && round < 6; ++round) {
            for (int i = 0; i < 48; ++i)
                writeAll(fd, chunk, (off_t(round) * 48 + i) << 20);
            ::fdatasync(fd);
        }
        if (fd >= 0)
            ::close(fd);
        done = true;
    });
    const int fd = ::open(small.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    const QByteArray block(4096, 'x');
    while (fd >= 0 && !done) {
        QElapsedTimer t;
        t.start();
        if (::write(fd, block.constData(), size_t(block.size())) > 0)
            ::fdatasync(fd);
        floors.besideCheckpointMs = std::max(floors.besideCheckpointMs, t.nsecsElapsed() / 1e6);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    checkpoints.join();
    if (fd >= 0)
        ::close(fd);
    ::unlink(small.constData());
    ::unlink(big.constData());
    return floors;
}

// The longest gap between the ticks of a 2 ms timer while it runs: how long the event loop paused.
// With sales on, it also saves a small row on the UI thread's connection every 50 ms, as a sale
// would (far more often than a till sells; BENCH_SALE_MS), and keeps each save's time: the wait for the
// download's writes is part of it. BENCH_TRACE prints each save over 50 ms as it comes.
class PauseProbe
{
public:
    PauseProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_since.nsecsElapsed() / 1e6);
            m_since.restart();
        });
        // BENCH_SALE_MS: another time between the sales (a till's are far apart: a sale then syncs
        // all the log written since the one before).
        m_save.setInterval(qEnvironmentVariableIsSet("BENCH_SALE_MS") ? std::max(1, qEnvironmentVariableIntValue("BENCH_SALE_MS")) : 50);
        // Timed in its two waits: for the write lock (the writer's commit), then for the commit (the
        // sync of the log, with whatever the writer logged since the last sync).
        QObject::connect(&m_save, &QTimer::timeout, [this] {
            DBProvider &store = DBProvider::db();
            QElapsedTimer t;
            t.start();
            store.exec(QStringLiteral("BEGIN IMMEDIATE"), {});
            const double locked = t.nsecsElapsed() / 1e6;
            try {
                store.exec(QStringLiteral("REPLACE INTO setting_transactions (key, value) VALUES (?, ?)"),
                           {QStringLiteral("bench_probe"), QString::number(++m_saves)});
                store.exec(QStringLiteral("COMMIT"), {});
            } catch (const DbError &) {
                store.exec(QStringLiteral("ROLLBACK"), {});
                throw;
            }
            const double ms = t.nsecsElapsed() / 1e6;
            m_saveMs.push_back(ms);
            m_lockMs.push_back(locked);
            m_commitMs.push_back(ms - locked);
            if (m_trace && ms > 50)
                std::printf("  a save took %.0f ms at %.2f s: %.0f ms for the lock, %.0f ms to commit\n", ms,
                            m_started.nsecsElapsed() / 1e9 - ms / 1e3, locked, ms - locked);
        });
    }
    void start(bool sales)
    {
        m_started.start();
        m_longest = 0;
        m_since.start();
        m_timer.start();
        if (sales) {
            m_floor.start(QFileInfo(DBProvider::filePath()).absolutePath());
            m_save.start();
        }
    }
    double stop()
    {
        m_timer.stop();
        m_save.stop();
        m_floor.stop();
        return std::max(m_longest, m_since.nsecsElapsed() / 1e6);
    }
    // The saves' times in ms, in order.
    std::vector<double> saves() const { return sorted(m_saveMs); }
    // Of each save: its wait for the write lock, and its commit.
    std::vector<double> lockWaits() const { return sorted(m_lockMs); }
    std::vector<double> commits() const { return sorted(m_commitMs); }
    double longestFloor() const { return m_floor.longest(); }
    int saleInterval() const { return m_save.interval(); }

private:
    QTimer m_timer;
    QTimer m_save;
    QElapsedTimer m_since;
    SyncFloorProbe m_floor;
    static std::vector<double> sorted(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

    QElapsedTimer m_started;
    const bool m_trace = qEnvironmentVariableIsSet("BENCH_TRACE");
    double m_longest = 0;
    std::vector<double> m_saveMs;
    std::vector<double> m_lockMs;
    std::vector<double> m_commitMs;
    int m_saves = 0;
};

// Starts the peak resident memory again from what the process holds now (Linux clear_refs 5), so
// that the peak of a download is not the one of the floor measures around it; the heap they freed
// is given back first.
void resetPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void resetStore(const QString &folder)
{
    DBProvider::db().close();
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(folder + "/" + DBProvider::fileName() + suffix);
    DBProvider::setDatabaseFolder(folder);
    DBProvider::db().database();
    for (const QString &k : Preferences::instance()->keys()) {
        if (k.contains("SyncComplete") || k.contains("lastNextLoadmore") || k.startsWith("last_deleted_time_"))
            Preferences::instance()->remove(k);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (argc > 2 && QByteArray(argv[1]) == "--serve")
        return serve(QString::fromLatin1(argv[2]).toInt());
    // bench_fulldownload [scale] [set]: scale times 20,000 entries, 60,000 prices and 5,000 contacts;
    // the sets are product_catalogs, product_prices, contacts.
    const int scale = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 1;
    const QString only = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    // BENCH_RUNS: the download runs of each set, 3 unless set.
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? std::max(1, qEnvironmentVariableIntValue("BENCH_RUNS")) : 3;

    QTemporaryDir dir;
    // The stand-in runs in a process of its own, as a remote server works beside the client.
    QProcess server;
    const QList<QByteArray> ready = ChildServer::start(server, {QStringLiteral("--serve"), QString::number(scale)});
    const QString apiUrl = QString::fromUtf8(ready.value(0)), token = QString::fromUtf8(ready.value(1));
    if (apiUrl.isEmpty()) {
        std::fprintf(stderr, "the stand-in did not start\n");
        return 1;
    }

    InstallSettings::instance().set("prod", "API", apiUrl);
    Config::reload();
    Preferences::setInstanceFile(dir.filePath("prefs.ini"));
    Preferences::instance()->setString("access_token", token);
    Preferences::instance()->setString("company", "{\"slug\":\"toko.demo\",\"company\":{\"name\":\"Toko\"}}");
    Preferences::instance()->setString("outlet", "{\"id\":\"d1\"}");
    ConnectivityController::to()->setConnected(true);

    struct Set
    {
        const char *key;
        const char *label;
        const char *table;
    };
    double totalFloor = 0, totalRun = 0, totalStore = 0, longestPause = 0, longestPauseSelling = 0, downloadPeak = 0;
    double totalSettled = 0;
    PauseProbe probe;
    // One full download of a set into an empty store: its seconds, the longest pause beside it, and
    // the seconds until the store's writer is done with it too (the log's check-point after the copy).
    const auto download = [&](const char *key, bool sales) {
        resetStore(dir.path());
        QElapsedTimer t;
        t.start();
        resetPeak();
        probe.start(sales);
        waitTask(Sync::runSet(QString::fromLatin1(key)));
        const double seconds = t.nsecsElapsed() / 1e9;
        const double pause = probe.stop();
        DBProvider::db().bulkWriter().run([] {}).waitForFinished();
        const double settled = t.nsecsElapsed() / 1e9;
        downloadPeak = std::max(downloadPeak, peakMegabytes());
        return std::tuple{seconds, pause, settled};
    };
    for (const Set &s : {Set{"product_catalogs", "catalogue", "product_catalogs"}, Set{"product_prices", "prices", "selling_price"},
                        Set{"contacts", "contacts", "contacts"}}) {
        if (!only.isEmpty() && only != QLatin1String(s.key))
            continue;
        // Warm the server's list cache the same way for both runs; each figure is the best of its runs.
        waitTask(FetchFloor::walk(s.key));
        int pages = 0;
        double floor = 1e9, run = 1e9, pause = 0, settled = 1e9, writerAfter = 1e9;
        // Floor and download runs take turns, so that a slower spell of the machine meets both.
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            pages = waitTask(FetchFloor::walk(s.key));
            floor = std::min(floor, t.nsecsElapsed() / 1e9);
            const auto [seconds, paused, done] = download(s.key, false);
            run = std::min(run, seconds);
            pause = std::max(pause, paused);
            settled = std::min(settled, done);
            // The writer's check-point after the copy: what the copy adds once its walk is over.
            writerAfter = std::min(writerAfter, done - seconds);
        }
        // Once more with sales saved beside the copy: their waits, and the pauses they add.
        const double pauseSelling = std::get<1>(download(s.key, true));
        // What the store alone needs for the same rows: the sqlite3 tool, one transaction.
        const double store = SqliteFloor::run(SqliteFloor::writeScript(DBProvider::db().database(), s.table, dir.path()), dir.path());
        totalFloor += floor;
        totalRun += run;
        totalSettled += settled;
        totalStore += store;
        longestPause = std::max(longestPause, pause);
        longestPauseSelling = std::max(longestPauseSelling, pauseSelling);
        std::printf("%-10s %5d pages  floor %6.2f s  stored %6.2f s  ratio %.2f  longest pause %4.0f ms (%4.0f ms selling)  "
                    "(walk returned after %.2f s, the writer done %.2f s later; sqlite3 storing the rows alone %.2f s)\n",
                    s.label, pages, floor, settled, settled / floor, pause, pauseSelling, run, writerAfter, store);
    }
    // The copy ends once its rows are stored and the writer is done with them (the log's check-point
    // after the copy included), not when the walk returns.
    std::printf("%-10s              floor %6.2f s  stored %6.2f s  ratio %.2f  longest pause %4.0f ms (%4.0f ms selling)  "
                "(walk returned after %.2f s; sqlite3 storing the rows alone %.2f s)\n",
                "all", totalFloor, totalSettled, totalSettled / totalFloor, longestPause, longestPauseSelling, totalRun, totalStore);
    const std::vector<double> saves = probe.saves();
    if (!saves.empty()) {
        const auto at = [](const std::vector<double> &v, double share) { return v[std::min(v.size() - 1, size_t(share * v.size()))]; };
        const auto over = std::count_if(saves.cbegin(), saves.cend(), [](double ms) { return ms > 50; });
        const std::vector<double> locks = probe.lockWaits(), commits = probe.commits();
        std::printf("sale saves on the UI thread's connection during the downloads (one every %d ms): %zu, median %.1f ms, "
                    "99%% within %.0f ms, longest %.0f ms, %td over 50 ms; a lone 4 KB append and sync beside them took "
                    "%.0f ms at most\n",
                    probe.saleInterval(), saves.size(), at(saves, 0.5), at(saves, 0.99), saves.back(), over, probe.longestFloor());
        std::printf("  of which the wait for the write lock: median %.1f ms, 99%% within %.0f ms, longest %.0f ms; "
                    "the commit: median %.1f ms, 99%% within %.0f ms, longest %.0f ms\n",
                    at(locks, 0.5), at(locks, 0.99), locks.back(), at(commits, 0.5), at(commits, 0.99), commits.back());
        const DiskFloors disk = measureDiskFloors(dir.path());
        std::printf("  the disk alone: a write and sync of %d MB (the most a commit of the writer leaves to a sale's sync) "
                    "%.0f ms; a 4 KB append and sync beside 48 MB written and synced to another file (a check-point) "
                    "%.0f ms at most\n",
                    BulkWriter::kCachePages * 4096 / (1024 * 1024), disk.cacheSyncMs, disk.besideCheckpointMs);
    }
    std::printf("client peak memory during the downloads %.0f MB (VmHWM; the stand-in runs in another process)\n",
                downloadPeak);
    DBProvider::db().close();
    server.kill();
    server.waitForFinished();
    return 0;
}

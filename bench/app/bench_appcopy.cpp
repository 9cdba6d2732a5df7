// The first full copy in the program itself: the program started with an empty store, signed in to
// a stand-in back office that holds the demo company and scale times 20,000 catalogue entries,
// 60,000 selling prices and 5,000 contacts, timed from its start until its store holds every row of
// the three large sets. Its floor: every GET the program made until then, asked again one after the
// other with the client's HTTP service and no processing (as the program asked them, the first
// screens' own reads included); beside it, the pages of every set of the download walked alone. The
// stand-in runs in a child process (this program with --serve), the program offscreen in a home of
// its own; floor and copy runs take turns.
// bench_appcopy [scale]; BENCH_RUNS the runs of each (3 unless set), BENCH_APP another build of the
// program to start, BENCH_TRACE the stand-in's requests as it answers them.
#include "../support/bulkcatalogue.h"
#include "../support/childserver.h"
#include "../support/peakmemory.h"
#include "../support/fetchfloor.h"
#include "../support/median.h"
#include "backoffice.h"
#include "demosignin.h"
#include "wait.h"

#include "core/config.h"
#include "core/http/dioservice.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/downloadsets.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <vector>

namespace {

using bench::median;

constexpr int kTimeoutMs = 600000;
const char *const kTables[] = {"product_catalogs", "selling_price", "contacts"};
const char *const kSets[] = {"product_catalogs", "product_prices", "contacts"};

// The stand-in with the demo company and the large catalogue, its user signed in for the client
// whose preferences file is prefs, until the parent ends it.
// Each GET it answers is added to the file asked, a line each ("<target>"), for the parent to ask again.
int serve(int scale, const QString &prefs, const QString &asked)
{
    BackOffice office;
    QTextStream err(stderr);
    if (!office.loadDemoData() || !office.listen() || !signInDemoClient(office, QStringLiteral("admin@demo.test"), prefs, err))
        return 1;
    const QJsonObject company =
        QJsonDocument::fromJson(QSettings(prefs, QSettings::IniFormat).value(QStringLiteral("company")).toString().toUtf8()).object();
    const QString slug = company.value(QStringLiteral("slug")).toString();
    QElapsedTimer seedTimer;
    seedTimer.start();
    const BulkCatalogue::Counts n = BulkCatalogue::insert(office, slug, scale);
    std::printf("seeded %d entries, %d prices, %d contacts into %s in %.1f s\n", n.entries, n.prices, n.contacts,
                qPrintable(slug), seedTimer.elapsed() / 1000.0);
    // BENCH_TRACE: each request the stand-in answers, on the clock of this process's monotonic time.
    QElapsedTimer since;
    since.start();
    if (qEnvironmentVariableIsSet("BENCH_TRACE")) {
        QObject::connect(&office, &BackOffice::requestAnswered, &office, [&since](const LoggedRequest &r, qint64 elapsedNs) {
            std::fprintf(stderr, "  %9.3f s %s %s %d %.1f ms\n", since.nsecsElapsed() / 1e9, qPrintable(r.method), qPrintable(r.target),
                         r.status, elapsedNs / 1e6);
        });
    }
    QObject::connect(&office, &BackOffice::requestAnswered, &office, [asked](const LoggedRequest &r, qint64) {
        QFile file(asked);
        if (r.method == u"GET" && file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(r.target.toUtf8() + '\n');
    });
    std::printf("ready %s\n", qPrintable(office.apiUrl()));
    std::fflush(stdout);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    return QCoreApplication::exec();
}

// The rows of each large table in the store file, read on a connection of its own that is closed
// again at once (no snapshot kept from the program's check-points); -1 where it cannot be read yet.
std::vector<int> storedRows(const QByteArray &file)
{
    std::vector<int> rows(std::size(kTables), -1);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 100);
        for (size_t i = 0; i < std::size(kTables); ++i) {
            sqlite3_stmt *q = nullptr;
            const QByteArray sql = QByteArray("SELECT count(*) FROM ") + kTables[i];
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
                rows[i] = sqlite3_column_int(q, 0);
            sqlite3_finalize(q);
        }
    }
    sqlite3_close(db);
    return rows;
}

struct Copy
{
    double seconds = -1; // to every row stored; negative when the rows never came
    double peakMb = -1;
    std::vector<int> rows;
    QStringList asked; // the GETs the stand-in answered until then, in order
};

// The GETs asked again one after the other, their answers read and dropped.
QCoro::Task<> askAgain(QString origin, QStringList targets)
{
    DioService dio;
    for (const QString &target : targets) {
        try {
            co_await dio.get(origin + target);
        } catch (const std::exception &) {
            // An answer the program was refused costs the same to ask for.
        }
    }
}

// One start of the program in a new home, with the signed-in preferences and the stand-in's
// address, until its store holds want rows in each large table.
Copy copyOnce(const QString &prefs, const QString &apiUrl, const std::vector<int> &want, const QString &asked)
{
    QFile::remove(asked);
    QTemporaryDir home;
    const QString config = QDir(home.path()).filePath(QStringLiteral("config/Nelto/NeltoVEMO"));
    const QString data = QDir(home.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(config);
    QFile::copy(prefs, QDir(config).filePath(QStringLiteral("preferences.ini")));
    const QString settings = QDir(home.path()).filePath(QStringLiteral("settings.ini"));
    {
        QSettings s(settings, QSettings::IniFormat);
        s.setValue(QStringLiteral("prod/API"), apiUrl);
        s.setValue(QStringLiteral("prod/AUTH"), apiUrl);
        s.setValue(QStringLiteral("prod/CLIENT_ID"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        s.setValue(QStringLiteral("prod/CLIENT_SECRET"), QStringLiteral("0123456789"));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home.path()).filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(home.path()).filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("POS_SETTINGS"), settings);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QByteArray store = QFile::encodeName(QDir(data).filePath(QStringLiteral("Nelto/NeltoVEMO/") + DBProvider::fileName()));

    QProcess app;
    app.setProcessEnvironment(env);
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(QDir(home.path()).filePath(QStringLiteral("app.log")));
    QElapsedTimer clock;
    clock.start();
    app.start(qEnvironmentVariable("BENCH_APP", QStringLiteral(POS_APP_EXECUTABLE)), {});
    Copy copy;
    while (clock.elapsed() < kTimeoutMs && app.state() != QProcess::NotRunning) {
        app.waitForFinished(25);
        copy.rows = storedRows(store);
        if (copy.rows == want) {
            copy.seconds = clock.nsecsElapsed() / 1e9;
            QFile file(asked);
            if (file.open(QIODevice::ReadOnly))
                copy.asked = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            break;
        }
    }
    copy.peakMb = peakMegabytes(QStringLiteral("/proc/%1/status").arg(app.processId()));
    app.kill();
    app.waitForFinished(5000);
    if (copy.seconds < 0) {
        QFile log(QDir(home.path()).filePath(QStringLiteral("app.log")));
        if (log.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "the program's log:\n%s\n", log.readAll().right(4000).constData());
    }
    return copy;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (argc > 4 && QByteArray(argv[1]) == "--serve")
        return serve(QString::fromLatin1(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    const int scale = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 1;
    const int runs = qEnvironmentVariableIsSet("BENCH_RUNS") ? std::max(1, qEnvironmentVariableIntValue("BENCH_RUNS")) : 3;

    QTemporaryDir dir;
    const QString signedIn = dir.filePath(QStringLiteral("signed-in.ini"));
    const QString asked = dir.filePath(QStringLiteral("asked.txt"));
    QProcess server;
    const QString apiUrl = QString::fromUtf8(
        ChildServer::start(server, {QStringLiteral("--serve"), QString::number(scale), signedIn, asked}).value(0));
    if (apiUrl.isEmpty()) {
        std::fprintf(stderr, "the stand-in did not start\n");
        return 1;
    }

    // The floor walks as the signed-in client: its session, company and outlet.
    InstallSettings::instance().set("prod", "API", apiUrl);
    Config::reload();
    const QString floorPrefs = dir.filePath(QStringLiteral("floor.ini"));
    QFile::copy(signedIn, floorPrefs);
    Preferences::setInstanceFile(floorPrefs);
    const auto floorOnce = [&](std::vector<int> *rows) {
        QElapsedTimer t;
        t.start();
        for (const SetDescription &set : DownloadSets::pull()) {
            const FetchFloor::Walked walked = waitTask(FetchFloor::walkRows(set.name));
            for (size_t i = 0; rows && i < std::size(kSets); ++i) {
                if (set.name == QLatin1String(kSets[i]))
                    (*rows)[i] = walked.rows;
            }
        }
        return t.nsecsElapsed() / 1e9;
    };
    // Warms the stand-in's list caches, and gives the rows each large set lists.
    std::vector<int> want(std::size(kSets), 0);
    floorOnce(&want);
    std::printf("the download lists %d entries, %d prices, %d contacts\n", want[0], want[1], want[2]);
    if (std::find(want.begin(), want.end(), 0) != want.end()) {
        std::fprintf(stderr, "a large set lists no rows\n");
        return 1;
    }

    const QString origin = QUrl(apiUrl).adjusted(QUrl::RemovePath).toString();
    std::vector<double> floors, copies, ratios, peaks;
    for (int i = 0; i < runs; ++i) {
        const double walked = floorOnce(nullptr);
        const Copy copy = copyOnce(signedIn, apiUrl, want, asked);
        if (copy.seconds < 0) {
            std::printf("run %d: the program stored %d / %d / %d rows in %d s and no more\n", i + 1, copy.rows[0], copy.rows[1],
                        copy.rows[2], kTimeoutMs / 1000);
            return 1;
        }
        QElapsedTimer t;
        t.start();
        waitTask(askAgain(origin, copy.asked));
        const double floor = t.nsecsElapsed() / 1e9;
        floors.push_back(floor);
        copies.push_back(copy.seconds);
        ratios.push_back(copy.seconds / floor);
        peaks.push_back(copy.peakMb);
        std::printf("run %d: floor %6.2f s (its %lld GETs asked again; the download's sets walked alone %.2f s)  "
                    "the program's copy to its stored rows %6.2f s  ratio %.2f  its peak memory %.0f MB\n",
                    i + 1, floor, qlonglong(copy.asked.size()), walked, copy.seconds, copy.seconds / floor, copy.peakMb);
        std::fflush(stdout);
    }
    std::printf("median: floor %.2f s  copy %.2f s  ratio %.2f  (ratios %.2f to %.2f)  peak memory %.0f MB at most\n",
                median(floors), median(copies), median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), *std::max_element(peaks.begin(), peaks.end()));
    server.kill();
    server.waitForFinished();
    return 0;
}

// First full download of a large catalogue from the stand-in back office on loopback, against
// the floor of fetching the same pages without storing anything.
#include "../support/sqlitefloor.h"
#include "backoffice.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/preferences.h"
#include "modules/manual-sync/downloadplan.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/downloadsets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString kSlug = QStringLiteral("toko.demo");

QJsonObject entry(int i)
{
    const QString n = QString::number(i);
    QJsonArray items;
    for (int v = 0; v < 2; ++v) {
        const QString id = QStringLiteral("item-%1-%2").arg(i).arg(v);
        items.append(QJsonObject{{"id", id}, {"code", "SKU" + n + "-" + QString::number(v)},
                                 {"barcode", "899" + QString::number(1000000 + i * 2 + v)},
                                 {"name", "Produk " + n + " varian " + QString::number(v)},
                                 {"selling_price", 10000 + i}, {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
                                 {"quantity", QJsonObject{{"available", 10}, {"on_hand", 10}, {"on_hold", 0}}}});
    }
    return QJsonObject{{"name", "Produk " + n}, {"code", "P" + n}, {"is_add_on", false}, {"products", items},
                       {"product_category", QJsonObject{{"id", "cat1"}, {"name", "Minuman"}}},
                       {"selling_taxes", QJsonArray{QJsonObject{{"id", "t1"}, {"name", "PPN"}, {"rate", 11}}}}};
}

// Walks a set's pages with the same client and no processing: the floor of the download.
QCoro::Task<int> fetchOnly(QString setKey)
{
    const SetDescription spec = DownloadSets::spec(setKey);
    QueryParam q;
    q.perPage = spec.pageSize;
    q.filter = QStringLiteral("&sort[updated.time]=-1");
    q.search = QString();
    DioService dio;
    QString next = spec.listPath(q);
    int pages = 0;
    while (!next.isEmpty()) {
        const HttpResponse r = co_await dio.get(next);
        ++pages;
        next = r.body.toObject().value("links").toObject().value("next").toString();
    }
    co_return pages;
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
    const int scale = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1;
    const int entries = 20000 / scale, prices = 60000 / scale, contacts = 5000 / scale;

    QTemporaryDir dir;
    // The stand-in runs on a thread of its own, as a remote server works beside the client.
    QString apiUrl, token;
    QSemaphore ready;
    std::unique_ptr<QThread> server(QThread::create([&] {
        BackOffice office;
        office.listen();
        office.seed(QJsonDocument::fromJson("{\"companies\":[{\"slug\":\"toko.demo\",\"name\":\"Toko\"}],"
                                            "\"users\":[{\"email\":\"b@toko.test\",\"password\":\"x\",\"companies\":[\"toko.demo\"]}]}")
                        .object());
        QElapsedTimer seedTimer;
        seedTimer.start();
        for (int i = 0; i < entries; ++i)
            office.insert(kSlug, "vemo/product_catalogs", entry(i));
        for (int i = 0; i < prices; ++i)
            office.insert(kSlug, "product_prices",
                          QJsonObject{{"product", QJsonObject{{"id", QStringLiteral("item-%1-0").arg(i % entries)}}},
                                      {"price", QJsonObject{{"amount", 9000 + i % 100}}}, {"date", "2026-01-01"},
                                      {"quantity", QJsonObject{{"min", i % 3}, {"max", 10}}}});
        for (int i = 0; i < contacts; ++i)
            office.insert(kSlug, "contacts",
                          QJsonObject{{"name", QStringLiteral("Pelanggan %1").arg(i)}, {"code", QStringLiteral("C%1").arg(i)},
                                      {"is_customer", true}});
        std::printf("seeded %d entries, %d prices, %d contacts in %.1f s\n", entries, prices, contacts,
                    seedTimer.elapsed() / 1000.0);
        apiUrl = office.apiUrl();
        token = office.issueToken("b@toko.test");
        ready.release();
        QEventLoop loop;
        loop.exec();
    }));
    server->start();
    ready.acquire();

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
    double totalFloor = 0, totalRun = 0, totalStore = 0;
    for (const Set &s : {Set{"product_catalogs", "catalogue", "product_catalogs"}, Set{"product_prices", "prices", "selling_price"},
                        Set{"contacts", "contacts", "contacts"}}) {
        // Warm the server's list cache the same way for both runs; each figure is the best of its runs.
        waitTask(fetchOnly(s.key));
        int pages = 0;
        double floor = 1e9, run = 1e9;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            pages = waitTask(fetchOnly(s.key));
            floor = std::min(floor, t.nsecsElapsed() / 1e9);
        }
        for (int i = 0; i < 2; ++i) {
            resetStore(dir.path());
            QElapsedTimer t;
            t.start();
            waitTask(DownloadPlan::runSet(s.key));
            run = std::min(run, t.nsecsElapsed() / 1e9);
        }
        // What the store alone needs for the same rows: the sqlite3 tool, one transaction.
        const double store = SqliteFloor::run(SqliteFloor::writeScript(DBProvider::db().database(), s.table, dir.path()), dir.path());
        totalFloor += floor;
        totalRun += run;
        totalStore += store;
        std::printf("%-10s %5d pages  floor %6.2f s  download %6.2f s  ratio %.2f  (sqlite3 storing the rows alone %.2f s)\n",
                    s.label, pages, floor, run, run / floor, store);
    }
    std::printf("%-10s              floor %6.2f s  download %6.2f s  ratio %.2f  (sqlite3 storing the rows alone %.2f s)\n",
                "all", totalFloor, totalRun, totalRun / totalFloor, totalStore);
    DBProvider::db().close();
    server->quit();
    server->wait();
    return 0;
}

/*
 * Runs the download against an in-process back office over local connections and checks what ends
 * up in the local database, the preferences and the progress rows. init() seeds a new office,
 * opens a new database folder and preferences file and signs in; a test then sets a fault or
 * changes server rows, runs Sync::onlineFirst() and compares both sides. Server stamps come from
 * the shared m_now, so moving it between steps decides which rows count as changed. Most tests run
 * the sync twice, because the second run shows whether the completion flags and resume links left
 * by the first were right.
 */
#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/manual-sync/downloadplan.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// Has to equal the slug in the seed and sign-in texts of init(), since rows inserted under another
// slug would not belong to the signed-in company.
const QString kSlug = QStringLiteral("toko.demo");

// Lets a record be written inline as pairs. A key given twice keeps its last value, because
// insert() replaces.
QJsonObject doc(std::initializer_list<QPair<QString, QJsonValue>> items)
{
    QJsonObject o;
    for (const auto &i : items)
        o.insert(i.first, i.second);
    return o;
}

} // namespace

// The whole download of the master data from the stand-in back office into a real local store.
class TestFullDownload : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and also before each data row, so no row sees the office,
    // database or preferences of the one before it.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_office = std::make_unique<BackOffice>();
        QVERIFY(m_office->listen());
        m_now = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        // The clock captures this and reads m_now at each call, so a later change of m_now takes
        // effect on the running office without setting the clock again.
        m_office->setClock([this] { return m_now; });
        m_office->seed(QJsonDocument::fromJson(
                           "{\"companies\":[{\"slug\":\"toko.demo\",\"name\":\"Toko\"}],"
                           "\"users\":[{\"email\":\"owner@toko.test\",\"password\":\"x\",\"companies\":[\"toko.demo\"]}],"
                           "\"data\":{\"toko.demo\":{\"orders\":[],\"company_settings\":[]}}}")
                           .object());
        // The captured part of the path comes back as the user's email, with an empty acl object.
        m_office->route("GET", "/users/(.+)", [](const Request &r) {
            return Reply::json(QJsonObject{{"email", r.captures.value(1)}, {"acl", QJsonObject()}});
        });
        seedMasterData();
        // The run number goes into both the database folder and the preferences file. Completion
        // flags and resume links live in the preferences, so reusing either one alone would leave
        // flags that do not match the stored rows.
        const QString run = QString::number(++m_run);
        // The open database is closed before the folder changes, so that the next use opens the
        // one in the new folder.
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath("db" + run));
        QDir().mkpath(DBProvider::databaseFolder());
        signInTo(*m_office, m_dir.filePath("p" + run + ".ini"), "owner@toko.test",
                 "{\"slug\":\"toko.demo\",\"email\":\"owner@toko.test\",\"company\":{\"name\":\"Toko\"}}",
                 "{\"id\":\"d1\"}");
        // The steps are global to Sync; cleanup() sets them back to an empty list.
        Sync::setDownloadSteps(DownloadPlan::steps());
    }

    void cleanup()
    {
        Sync::setDownloadSteps({});
        DBProvider::db().close();
    }

    // A first run fills the empty store, then one insert, one update and one removal on the server
    // must arrive with the second run.
    void firstDownloadThenChanges()
    {
        ConnectivityController *c = ConnectivityController::to();
        QStringList lines;
        QString best = QStringLiteral("0.0");
        connect(c, &ConnectivityController::changed, this, [&] {
            const QString line = c->renderMessageSync();
            // Only a line equal to the one just before it is dropped; the same text may return
            // later in the list.
            if (!line.isEmpty() && (lines.isEmpty() || lines.constLast() != line))
                lines << line;
            // Percentages are compared as numbers but kept as text, because the final check
            // expects the exact text 1.0. Keeping the highest value makes the check independent of
            // what is shown after the end.
            const QString percent = c->calculatePercent();
            if (percent.toDouble() > best.toDouble())
                best = percent;
        });
        waitTask(Sync::onlineFirst());

        DBProvider &db = DBProvider::db();
        // These totals mirror seedMasterData(), so a changed row count there has to be changed
        // here too. The 12 add-ons are the catalog rows with is_add_on true; the other 45 are
        // products.
        QCOMPARE(db.getTotalContactCount(), 450);
        QCOMPARE(db.getTotalUnitCount(), 120);
        QCOMPARE(db.getTotalTaxCount(), 3);
        QCOMPARE(db.getTotalAccountCount(), 5);
        QCOMPARE(db.getTotalWarehouseCount(), 2);
        QCOMPARE(db.paymentMethodsList().size(), 4);
        QCOMPARE(db.getTotalProductCategoryCount(), 4);
        QCOMPARE(db.getTotalAddOnsCount(), 12);
        QVERIFY(db.productAvailable() && db.sellingPriceAvailable() && db.productDiscountAvailable());
        for (const char *flag : {"isContactSyncComplete", "isSellingPriceSyncComplete", "isUnitSyncComplete",
                                 "isTaxSyncComplete", "isAccountSyncComplete", "isPaymentMethodSyncComplete",
                                 "isWarehouseSyncComplete", "isPromoSyncComplete", "isAddonSyncComplete",
                                 "isProductCategorySyncComplete", "isProductSyncComplete"})
            QVERIFY2(Preferences::instance()->getBool(flag), flag);
        // 450 contacts at 100 a page make 5 pages, so this line must have been shown while the
        // second page was being handled.
        QVERIFY2(lines.contains(QStringLiteral("Syncing Contacts... 2/5")), qPrintable(lines.join(" | ")));
        QCOMPARE(best, QStringLiteral("1.0"));
        for (const ManualSync &row : c->listSync())
            QVERIFY2(row.isSynced, qPrintable(row.key));

        // Changes on the server come down by their stamps only.
        m_now = m_now.addSecs(60);
        // The clock moves 60 seconds before each change, which puts the three stamps clearly after
        // the first run and apart from each other.
        m_office->insert(kSlug, "contacts", doc({{"name", "Pelanggan Baru"}, {"code", "C-NEW"}, {"is_customer", true}}));
        const QString unit = m_office->records(kSlug, "units").constFirst().value("id").toString();
        m_now = m_now.addSecs(60);
        m_office->update(kSlug, "units", unit, doc({{"name", "Lusin"}}));
        const QString tax = m_office->records(kSlug, "taxes").constFirst().value("id").toString();
        m_now = m_now.addSecs(60);
        m_office->remove(kSlug, "taxes", tax);
        m_office->clearRequests();
        waitTask(Sync::onlineFirst());
        QCOMPARE(db.getTotalContactCount(), 451);
        QCOMPARE(db.getUnitById(unit).name, QStringLiteral("Lusin"));
        QueryParam everyTax;
        // The page is made far larger than the 3 seeded taxes, so the size of 2 below comes from
        // the deletion and not from paging.
        everyTax.perPage = 100;
        QCOMPARE(db.taxList(everyTax).size(), 2); // the deleted tax has left the list
        QCOMPARE(db.getTotalTaxCount(), 3);       // and stays as a row with its deletion stamp
        for (const LoggedRequest &r : m_office->requests()) {
            const QString query = QUrl::fromPercentEncoding(r.query.toUtf8());
            // The second run must not ask for any list sorted by newest update first; the changed
            // rows have to come through other queries.
            QVERIFY2(!query.contains("sort[updated.time]=-1"), qPrintable(r.path + "?" + query));
        }
    }

    // A copy broken off by a dropped connection marks its set failed, the others go on, and the
    // next run continues from the stored next link.
    void brokenCopyResumes()
    {
        bool dropped = false;
        // The fault is added while page 2 is being received and hits the request after it: page 2
        // is still stored, page 3 is dropped, and so the link kept is the one to page 3. The
        // dropped flag makes this happen once, or the second run could be broken off as well.
        connect(m_office.get(), &BackOffice::requestReceived, this, [&](const LoggedRequest &r) {
            if (!dropped && r.path == u"/contacts" && QUrlQuery(r.query).queryItemValue("page") == "2") {
                dropped = true;
                m_office->addFault("GET", "/contacts", Fault{1, 0, {}, 0, Fault::DropBeforeHandling, false});
            }
        });
        // The failed contacts copy does not come out of the task as an exception. It shows only in
        // the contacts row, the missing flag and the stored link.
        waitTask(Sync::onlineFirst());
        ConnectivityController *c = ConnectivityController::to();
        QVERIFY(c->row("contacts")->errorMessage);
        QVERIFY(c->row("units")->isSynced);
        QVERIFY(!Preferences::instance()->getBool("isContactSyncComplete"));
        const QString resume = Preferences::instance()->getString("lastNextLoadmoreContactUrl");
        QCOMPARE(QUrlQuery(QUrl(resume).query()).queryItemValue("page"), QStringLiteral("3"));

        m_office->clearRequests();
        waitTask(Sync::onlineFirst());
        QStringList pages;
        for (const LoggedRequest &r : m_office->requests()) {
            // Contact requests without a page, or with status in the query, are left out, so that
            // the list holds only the page requests being compared.
            if (r.path == u"/contacts" && QUrlQuery(r.query).hasQueryItem("page") && !r.query.contains("status"))
                pages << QUrlQuery(r.query).queryItemValue("page");
        }
        // Only the last four are compared, as other page requests may come earlier in the run.
        // Page 1 is asked again, then the copy goes on at page 3; page 2 is not fetched a second
        // time.
        QCOMPARE(pages.mid(pages.size() - 4), (QStringList{"1", "3", "4", "5"}));
        QCOMPARE(DBProvider::db().getTotalContactCount(), 450);
        QVERIFY(Preferences::instance()->getBool("isContactSyncComplete"));
    }

    // A 200 answer that is no usable list page fails its page like a dropped connection, wherever
    // it comes: the set is not complete, only the good pages are stored, and a clean run then
    // copies exactly the server's rows.
    void badAnswerFailsThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("page");
        // The rows of the good pages before the bad one, at 100 a page: page 3 leaves 200 and page
        // 5 leaves 400.
        QTest::addColumn<int>("storedBefore");
        const QList<QPair<const char *, Fault::BadList>> kinds{
            {"{}", Fault::EmptyObject},          {"results null", Fault::ResultsNull},
            {"results text", Fault::ResultsText}, {"error object", Fault::ErrorObject},
            {"results numbers", Fault::ResultsNumbers}, {"next a number", Fault::NextNumber},
            {"total pages text", Fault::TotalPagesText}};
        // Seven kinds at three positions give 21 rows. Page 5 is the last one because 450 contacts
        // fill four pages and half of a fifth.
        for (const auto &[name, kind] : kinds) {
            QTest::addRow("%s, first page", name) << int(kind) << 1 << 0;
            QTest::addRow("%s, middle page", name) << int(kind) << 3 << 200;
            QTest::addRow("%s, last page", name) << int(kind) << 5 << 400;
        }
    }

    // The first run meets one bad answer and must stop contacts there without harming units; the
    // second must complete the copy.
    void badAnswerFailsThePage()
    {
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(int, storedBefore);
        Fault bad;
        // The kind travels through the data table as an int and is turned back into the enum here.
        bad.badList = Fault::BadList(kind);
        // The copy's pages: the first asks 100 a page, the further ones come from the links.
        bad.queryPattern = page == 1 ? QStringLiteral("(^|&)page=1&per_page=100(&|$)")
                                     : QStringLiteral("(^|&)page=%1$").arg(page);
        m_office->addFault("GET", "/contacts", bad);
        waitTask(Sync::onlineFirst());
        Preferences *p = Preferences::instance();
        QVERIFY(!p->getBool("isContactSyncComplete"));
        QCOMPARE(DBProvider::db().getTotalContactCount(), storedBefore);
        QVERIFY(ConnectivityController::to()->row("contacts")->errorMessage);
        QVERIFY(!ConnectivityController::to()->row("contacts")->isSynced);
        QVERIFY(ConnectivityController::to()->row("units")->isSynced);
        // The stored link names the bad page itself, so that page is asked again. A bad first page
        // has no earlier page that could have given a link, so nothing is checked for it.
        if (page > 1) {
            const QString resume = p->getString("lastNextLoadmoreContactUrl");
            QCOMPARE(QUrlQuery(QUrl(resume).query()).queryItemValue("page"), QString::number(page));
        }

        // The fault is not cleared here, so this run can only complete if the fault was used up by
        // the first one.
        waitTask(Sync::onlineFirst());
        QVERIFY(p->getBool("isContactSyncComplete"));
        // Comparing sorted ids finds a missing, foreign or doubled row, even where two such errors
        // would leave the count right.
        QCOMPARE(storedIds("contacts"), serverIds("contacts"));
        QVERIFY(ConnectivityController::to()->row("contacts")->isSynced);
    }

    // A last page whose count is above the rows stored leaves the set incomplete, so the next run
    // copies it from the start.
    void shortCopyIsNotComplete()
    {
        // The count claims three more than is sent: 2 rows are listed with a count of 5. Both rows
        // are stored, yet the set must end with an error and without its flag.
        m_office->route("GET", "/warehouses", [this](const Request &) {
            QJsonArray rows;
            for (const QJsonObject &w : m_office->records(kSlug, "warehouses"))
                rows.append(w);
            return Reply::json(QJsonObject{{"count", rows.size() + 3}, {"results", rows}});
        });
        waitTask(Sync::onlineFirst());
        QVERIFY(!Preferences::instance()->getBool("isWarehouseSyncComplete"));
        QVERIFY(ConnectivityController::to()->row("warehouses")->errorMessage);
        QCOMPARE(DBProvider::db().getTotalWarehouseCount(), 2);
    }

    // Rows stamped in the newest second come back with every change run; stored already, they are
    // not written again.
    void unchangedRowsAreNotWrittenAgain()
    {
        waitTask(Sync::onlineFirst());
        // SQLite's total_changes() counts the rows inserted, updated or deleted since the
        // connection was opened. Both readings therefore have to come from the same open
        // connection; closing the database in between would start the count again.
        const auto changes = [] {
            QSqlQuery q(DBProvider::db().database());
            q.exec(QStringLiteral("SELECT total_changes()"));
            q.next();
            return q.value(0).toLongLong();
        };
        const qint64 before = changes();
        m_office->clearRequests();
        waitTask(Sync::onlineFirst());
        // Guards the check below: if the second run never asked for contacts by creation stamp, an
        // unchanged count would prove nothing.
        bool newestSecondAsked = false;
        for (const LoggedRequest &r : m_office->requests())
            newestSecondAsked |= r.path == u"/contacts" && QUrl::fromPercentEncoding(r.query.toUtf8()).contains("created[time][$gt]=");
        QVERIFY(newestSecondAsked);
        QCOMPARE(changes(), before);
        QCOMPARE(DBProvider::db().getTotalContactCount(), 450);
    }

    // Dropped connections (before and after the stand-in answers), delays, errors, cut-off bodies
    // and answers that are no list page at random: runs repeated until every copy is complete leave
    // exactly the server's rows.
    void copiesUnderChaosConverge_data()
    {
        QTest::addColumn<quint32>("seed");
        // The seed is also the row's name, so a failing seed can be run again on its own.
        for (const quint32 seed : {20261221u, 7u, 1234u, 99u, 4242u, 31337u, 8u, 77u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void copiesUnderChaosConverge()
    {
        QFETCH(quint32, seed);
        m_office->setChaos(seed, 0.4, QStringLiteral("/(contacts|units|product_prices).*"), true);
        // These flags belong to the three resources in the pattern above; product_prices is the
        // one behind isSellingPriceSyncComplete. A resource added to one list needs its flag in
        // the other.
        const QStringList flags{"isContactSyncComplete", "isUnitSyncComplete", "isSellingPriceSyncComplete"};
        const auto complete = [&] {
            for (const QString &f : flags) {
                if (!Preferences::instance()->getBool(f))
                    return false;
            }
            return true;
        };
        int rounds = 0;
        // At most 60 runs are made. The counter also rises on the check that ends the loop:
        // complete after 4 runs leaves 5, and giving up leaves 61. A copy completed by the 60th
        // run still passes, because complete() is asked again below.
        while (rounds++ < 60 && !complete())
            waitTask(Sync::onlineFirst());
        m_office->clearFaults();
        QVERIFY2(complete(), qPrintable(QString::number(rounds)));
        // Total and distinct ids are read together, so a row stored twice by a repeated page shows
        // as two different numbers.
        const auto rows = [](const QString &table) {
            QSqlQuery q(DBProvider::db().database());
            q.exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT id) FROM ") + table);
            q.next();
            return qMakePair(q.value(0).toInt(), q.value(1).toInt());
        };
        QCOMPARE(rows("contacts"), qMakePair(450, 450));
        QCOMPARE(rows("units"), qMakePair(120, 120));
        QCOMPARE(rows("selling_price"), qMakePair(150, 150));
    }

private:
    // The table name is joined into the statement because SQL cannot bind it as a value; callers
    // pass fixed names. Sorting makes the result comparable with serverIds(), as the query gives
    // no order.
    static QStringList storedIds(const QString &table)
    {
        QStringList ids;
        QSqlQuery q(DBProvider::db().database());
        q.exec(QStringLiteral("SELECT id FROM ") + table);
        while (q.next())
            ids << q.value(0).toString();
        ids.sort();
        return ids;
    }

    QStringList serverIds(const QString &resource) const
    {
        QStringList ids;
        for (const QJsonObject &r : m_office->records(kSlug, resource))
            ids << r.value("id").toString();
        ids.sort();
        return ids;
    }

    // Fills the office through its own insert, so the rows get their ids and stamps there. It
    // needs the clock and the company to be set up first.
    void seedMasterData()
    {
        auto many = [&](const QString &resource, int n, const std::function<QJsonObject(int)> &make) {
            for (int i = 0; i < n; ++i) {
                m_office->insert(kSlug, resource, make(i));
                // The clock moves one second after every 50 rows, so up to 50 rows or more share a
                // stamp: 450 contacts spread over 9 seconds, while the small lists do not move it
                // at all. Paging and change runs are thus tested with equal stamps.
                if (i % 50 == 49)
                    m_now = m_now.addSecs(1);
            }
        };
        // Pads the number to four digits: code("C", 7) gives C-0007.
        auto code = [](const char *p, int i) { return QStringLiteral("%1-%2").arg(QLatin1String(p)).arg(i, 4, 10, QLatin1Char('0')); };
        many("contacts", 450, [&](int i) { return doc({{"name", code("Pelanggan", i)}, {"code", code("C", i)}, {"is_customer", true}}); });
        many("product_prices", 150, [&](int i) { return doc({{"name", code("Harga", i)}, {"date", "2026-01-01"}}); });
        many("units", 120, [&](int i) { return doc({{"name", code("Unit", i)}, {"code", code("U", i)}}); });
        many("taxes", 3, [&](int i) { return doc({{"name", code("PPN", i)}, {"code", code("T", i)}, {"rate", 11}}); });
        many("accounts", 5, [&](int i) { return doc({{"name", code("Kas", i)}, {"code", code("A", i)}}); });
        many("payment_methods", 4, [&](int i) { return doc({{"name", code("Bayar", i)}, {"type", "cash"}, {"is_active", true}}); });
        many("warehouses", 2, [&](int i) { return doc({{"name", code("Gudang", i)}, {"is_active", true}}); });
        many("promos", 3, [&](int i) { return doc({{"name", code("Promo", i)}, {"date", "2026-01-01"}, {"is_active", true}}); });
        many("product_categories", 4, [&](int i) { return doc({{"name", code("Kategori", i)}, {"is_salable", true}}); });
        // Add-ons and products share one resource and are told apart by is_add_on. Their nested
        // items use different id prefixes, ao-item and item, so that equal numbers do not clash.
        many("vemo/product_catalogs", 12, [&](int i) {
            return doc({{"name", code("Topping", i)}, {"code", code("AO", i)}, {"is_add_on", true},
                        {"products", QJsonArray{doc({{"id", code("ao-item", i)}, {"code", code("AOI", i)}})}}});
        });
        many("vemo/product_catalogs", 45, [&](int i) {
            return doc({{"name", code("Kopi", i)}, {"code", code("P", i)}, {"is_add_on", false},
                        {"products", QJsonArray{doc({{"id", code("item", i)}, {"code", code("I", i)}})}}});
        });
        // Leaves a gap between the newest seeded stamp and the time at which the test starts its
        // first run.
        m_now = m_now.addSecs(5);
    }

    // Lives for the whole test object and is removed with it; the numbered databases and
    // preferences files lie side by side inside.
    QTemporaryDir m_dir;
    // Replaced by init(), so connections made to the old office's signals end with it.
    std::unique_ptr<BackOffice> m_office;
    QDateTime m_now;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestFullDownload)
#include "tst_fulldownload.moc"

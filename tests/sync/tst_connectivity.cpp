/*
 * Feeds hand-built HTTP answers to ConnectivityController and checks the progress it derives from
 * them: the page state of each set's row, the overall total, and the name and message shown.
 * `init` runs before each test function and each data row, so a case starts with a new settings
 * file, a reset container and a controller already in a full copy (isSync on). Cases about change
 * runs send answers flagged isSyncLatest to that same controller. The last cases drive a manual
 * connection checker to see when coming online asks for a sync.
 */
#include "core/clock.h"
#include "core/container.h"
#include "core/http/http.h"
#include "core/preferences.h"
#include "platform/connectionchecker.h"
#include "sync/connectivitycontroller.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A flagged list answer as the HTTP client hands it over.
HttpResponse answer(const QString &path, const char *mode, std::optional<int> page, std::optional<int> perPage,
                    std::optional<int> totalPages)
{
    HttpResponse r;
    r.status = 200;
    r.request.path = path;
    // Without a mode the request carries no progress flag, which is how a case builds an answer
    // that must not count.
    if (mode)
        r.request.extra.insert(QString::fromLatin1(mode), true);
    QJsonObject pc;
    if (page)
        pc.insert(QStringLiteral("page"), *page);
    if (perPage)
        pc.insert(QStringLiteral("per_page"), *perPage);
    if (totalPages)
        pc.insert(QStringLiteral("total_pages"), *totalPages);
    // `page_context` is put in even when it holds no numbers, as for the company settings; a case
    // that needs it absent replaces the body.
    r.body = QJsonObject{{QStringLiteral("page_context"), pc}, {QStringLiteral("results"), QJsonArray()}};
    return r;
}

} // namespace

class TestConnectivity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::setInstance(&m_clock); }
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void init()
    {
        // The counter gives p1.ini, p2.ini and so on, so the session keys one case stores are not
        // there for the next.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)));
        Container::instance().reset();
        // Fetched again after each reset, so `c` is not a pointer kept from before it.
        c = ConnectivityController::to();
        c->onChange(QStringLiteral("isSync"), true);
    }

    void fullDownloadPages()
    {
        c->formatPathSync(answer("/contacts?page=1&per_page=20", "isSync", 1, 20, 4));
        const ManualSync *contacts = c->row(QStringLiteral("contacts"));
        QCOMPARE(contacts->pageContext.page.value(), 1);
        QCOMPARE(contacts->pageContext.totalPages.value(), 4);
        QVERIFY(!contacts->isSynced);
        // The total is counted in sets, not percent: page 1 of 4 of one set is 0.25, and page 4 of
        // 4 brings that set to 1.0.
        QCOMPARE(c->totalAllSync(), 0.25);
        QCOMPARE(c->typeSync(), QStringLiteral("Contacts"));
        QCOMPARE(c->renderMessageSync(), QStringLiteral("Syncing Contacts... 1/4"));
        for (int p = 2; p <= 4; ++p)
            c->formatPathSync(answer("/contacts?page=" + QString::number(p), "isSync", p, 20, 4));
        QVERIFY(c->row(QStringLiteral("contacts"))->isSynced);
        QCOMPARE(c->row(QStringLiteral("contacts"))->status, QStringLiteral("Success"));
        QCOMPARE(c->totalAllSync(), 1.0);
    }

    void companySettingsCountSixKeys()
    {
        const QStringList keys = {"inventory.is_allow_negative_stock", "pos.is_allow_receivable",
                                  "pos.is_use_cash_management", "default.final_discount.type",
                                  "additional_safe_time_for_reservation_in_minutes_after",
                                  "additional_safe_time_for_reservation_in_minutes_before"};
        // These answers carry no page numbers, so the row counts the distinct keys instead: the
        // first five leave it open, and the sixth (i == 5) completes it with page 6.
        for (int i = 0; i < keys.size(); ++i) {
            c->formatPathSync(answer("/company_settings?key=" + keys[i], "isSync", {}, {}, {}));
            QCOMPARE(c->row(QStringLiteral("company_settings"))->isSynced, i == 5);
        }
        QCOMPARE(c->totalAllSync(), 1.0);
        QCOMPARE(c->row(QStringLiteral("company_settings"))->pageContext.page.value(), 6);
        QVERIFY(c->listEndpointDone().isEmpty());
    }

    void deletionProbeCountsAsOnePage()
    {
        // The probe asks for one row, so its 9 total pages say nothing about work left; the row is
        // done at once instead of standing at 1/9.
        c->formatPathSync(answer("/taxes?page=1&per_page=1&isort[deleted[time]]=-1&status=deleted", "isSync", 1, 1, 9));
        QVERIFY(c->row(QStringLiteral("taxes"))->isSynced);
        QCOMPARE(c->totalAllSync(), 1.0);
    }

    void changeRunMarksThePreviousSet()
    {
        // In a change run a set's own answer does not complete it, because more increments may
        // follow. The first answer of the next set does: taxes closes units, and the total of 1.0
        // is units alone.
        c->formatPathSync(answer("/units?page=1&updated[time][$gt]=2026-01-01T00:00:00", "isSyncLatest", 1, 20, 1));
        QVERIFY(!c->row(QStringLiteral("units"))->isSynced);
        c->formatPathSync(answer("/units?page=1&deleted[time][$gt]=2026-01-01T00:00:00", "isSyncLatest", 1, 20, 1));
        c->formatPathSync(answer("/taxes?page=1&created[time][$gt]=2026-01-01T00:00:00", "isSyncLatest", 1, 20, 1));
        QVERIFY(c->row(QStringLiteral("units"))->isSynced);
        QCOMPARE(c->totalAllSync(), 1.0);
        QCOMPARE(c->typeSync(), QStringLiteral("Taxes"));
    }

    void failedSetIsNotMarkedDone()
    {
        // The failure is noted before the answers, so moving on to taxes must neither mark units
        // as synced nor add it to the total.
        c->markFailed(QStringLiteral("units"), QStringLiteral("boom"));
        c->formatPathSync(answer("/units?page=1", "isSyncLatest", 1, 20, 1));
        c->formatPathSync(answer("/taxes?page=1", "isSyncLatest", 1, 20, 1));
        QVERIFY(!c->row(QStringLiteral("units"))->isSynced);
        QCOMPARE(c->totalAllSync(), 0.0);
    }

    void lastSetEndsOnItsDeletedPage()
    {
        // This row is the last of the list, so no following set can close it; the answer filtered
        // on deletions does that instead.
        c->formatPathSync(answer("/vemo/product_catalogs?page=1&updated[time][$gt]=x", "isSyncLatest", 1, 20, 1));
        c->formatPathSync(answer("/vemo/product_catalogs?page=1&deleted[time][$gt]=x", "isSyncLatest", 1, 20, 1));
        QVERIFY(c->row(QStringLiteral("product_catalogs"))->isSynced);
        QCOMPARE(c->totalAllSync(), 1.0);
    }

    void addOnPagesHaveTheirOwnRow()
    {
        // Both rows share one path, and `is_add_on=true` in the query decides which one counts the
        // page.
        c->formatPathSync(answer("/vemo/product_catalogs?includes[products]=true&is_add_on=true&page=1", "isSync", 1, 20, 2));
        QCOMPARE(c->row(QStringLiteral("add_ons"))->pageContext.page.value(), 1);
        QVERIFY(!c->row(QStringLiteral("product_catalogs"))->pageContext.page);
        QCOMPARE(c->typeSync(), QStringLiteral("Add ons"));
        c->formatPathSync(answer("/promos?page=1", "isSync", 1, 20, 1));
        QCOMPARE(c->typeSync(), QStringLiteral("Product Discount"));
    }

    void unflaggedAndPagelessAnswers()
    {
        c->formatPathSync(answer("/contacts?page=1", nullptr, 1, 20, 4));
        QCOMPARE(c->totalAllSync(), 0.0);
        // The flag alone is not enough: with no `page_context` the answer moves neither the total
        // nor the message.
        HttpResponse bare = answer("/contacts?page=1", "isSync", 1, 20, 4);
        bare.body = QJsonObject{{QStringLiteral("results"), QJsonArray()}};
        c->formatPathSync(bare);
        QCOMPARE(c->totalAllSync(), 0.0);
        QCOMPARE(c->renderMessageSync(), QString());
    }

    void percent_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("done");
        // The total is divided by the 12 rows and rounded to two decimals: 11.5 / 12 = 0.958 gives
        // "0.96", 5 / 12 = 0.417 gives "0.42". Whole results keep one decimal, as in "1.0".
        QTest::newRow("11.5 sets") << 11.5 << "0.96" << false;
        QTest::newRow("12 sets") << 12.0 << "1.0" << true;
        QTest::newRow("5 sets") << 5.0 << "0.42" << false;
        QTest::newRow("none") << 0.0 << "0.0" << false;
    }

    void percent()
    {
        QFETCH(double, total);
        QFETCH(QString, text);
        QFETCH(bool, done);
        c->onChange(QStringLiteral("totalAllSync"), total);
        QCOMPARE(c->calculatePercent(), text);
        QCOMPARE(c->isSyncDone(), done);
    }

    void onlineStartsSyncOnlyWithASession()
    {
        ManualConnectionChecker checker;
        QSignalSpy starts(c, &ConnectivityController::syncRequested);
        c->initConnectivity(&checker);
        // The first state may arrive after initConnectivity has returned, so this check polls; the
        // later changes are checked at once.
        QTRY_VERIFY(c->isConnected());
        checker.set(false);
        QVERIFY(!c->isConnected());
        checker.set(true);
        QCOMPARE(starts.count(), 0);

        Preferences *p = Preferences::instance();
        p->setString(QStringLiteral("access_token"), QStringLiteral("t"));
        p->setString(QStringLiteral("company"), QStringLiteral("{}"));
        p->setString(QStringLiteral("outlet"), QStringLiteral("{}"));
        // Storing the session is no event by itself, so the connection is dropped and restored.
        // The count of 1 comes from this change alone, since the earlier ones added nothing.
        checker.set(false);
        checker.set(true);
        QCOMPARE(starts.count(), 1);
    }

    void watchingClearsTheAlert()
    {
        c->setShowAlert();
        ManualConnectionChecker checker;
        c->initConnectivity(&checker);
        QVERIFY(!c->isShowAlert());
    }

    void isSyncStartsWithFreshRows()
    {
        c->markFailed(QStringLiteral("units"), QStringLiteral("x"));
        // `init` has already set isSync, so this also shows that setting it to true a second time
        // still resets the rows.
        c->onChange(QStringLiteral("isSync"), true);
        QVERIFY(!c->row(QStringLiteral("units"))->errorMessage);
        QCOMPARE(c->listSync().size(), 12);
        QCOMPARE(c->listSync().constLast().key, QStringLiteral("product_catalogs"));
    }

private:
    QTemporaryDir m_dir;
    ManualClock m_clock;
    ConnectivityController *c = nullptr;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestConnectivity)
#include "tst_connectivity.moc"

#include "memorytable.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/config.h"
#include "core/http/interceptors.h"
#include "core/preferences.h"
#include "sync/connectivitycontroller.h"
#include "sync/downloadsets.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString kSlug = QStringLiteral("toko.demo");

// One request as the client made it: the progress flags it carried and the query it sent.
struct Call
{
    QString path; // the resource path
    QString query; // decoded
    // Still percent-encoded, because decoding would hide whether a '+' was sent as such or as %2B.
    QString rawQuery;
    // Decoded pairs in the order sent; the position checks depend on that order.
    QList<QPair<QString, QString>> items;
    bool isSync = false;
    bool isSyncLatest = false;

    bool has(const QString &key) const
    {
        return std::any_of(items.begin(), items.end(), [&](const auto &i) { return i.first == key; });
    }
    // Gives the first match. A missing key and an empty value both compare equal to QString(),
    // which lets a test expect "not sent" by comparing with an empty text; use `has` to tell the
    // two apart.
    QString value(const QString &key) const
    {
        for (const auto &i : items) {
            if (i.first == key)
                return i.second;
        }
        return QString();
    }
    int indexOf(const QString &key) const
    {
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i).first == key)
                return i;
        }
        return -1;
    }
    // True for an increment, which has a `[$gt]` bound, and for a deletion probe, which has none
    // but sorts by deletion time. Pages of the full copy have neither.
    bool isChange() const { return query.contains(QLatin1String("[$gt]")) || has(QStringLiteral("isort[deleted[time]]")); }
    // Both the probe and the deleted increment sort by deletion time; the missing lower bound is
    // what sets the probe apart.
    bool isProbe() const { return has(QStringLiteral("isort[deleted[time]]")) && !has(QStringLiteral("deleted[time][$gt]")); }
    // Some sets send no page at all on their first request, which the server answers as page 1.
    QString page() const { return has(QStringLiteral("page")) ? value(QStringLiteral("page")) : QStringLiteral("1"); }
};

// Notes the progress flags of every request, which travel as request extras and never reach the wire.
class FlagRecorder : public Interceptor
{
public:
    // The list is borrowed, not owned, so it has to outlive the recorder.
    explicit FlagRecorder(QList<QPair<bool, bool>> *log)
        : m_log(log)
    {
    }
    void onRequest(HttpRequest &r) override
    {
        // Adds one entry per request in the order made, so entry i belongs to request i in the
        // office's log.
        m_log->append({r.extraFlag(QStringLiteral("isSync")), r.extraFlag(QStringLiteral("isSyncLatest"))});
    }

private:
    QList<QPair<bool, bool>> *m_log;
};

// What the requirements say of each set, to compare the descriptions with.
struct SetCase
{
    QString key;
    QString resource;  // the stand-in's collection
    QString path;      // the request path
    // Compared as a whole text, so the order of the parameters and a leading '&' count too.
    QString copyQuery; // the decoded query of the full copy's first page
    int pageSize = 0;  // 0: none sent, the server's own applies
    // Preference key that is true once a copy has gone through to its last page; a run that finds
    // it true asks for changes only.
    QString completeFlag;
    // Preference key holding the link of the next page while a copy is under way.
    QString resumeKey; // empty: an interrupted copy starts again at page 1
    // Preference key of the deletion bound taken before the copy, used until the table has a
    // deletion stamp of its own.
    QString watermarkKey;
    QString row;       // the progress row; empty: the answers count nowhere
    // True when bounds are sent in UTC and cut to whole seconds, false when the local stamp is
    // sent as stored.
    bool formatted = true;
    // Whether requests for deletions also carry `status=deleted`.
    bool deletedStatus = true;
    // Text the table reports in place of a missing stamp; it must not end up in a query as a
    // bound.
    QString noStamp;
    QJsonObject listed; // what a record needs to pass the set's fixed query
};

const QJsonArray kItems{QJsonObject{{"id", "item-1"}, {"name", "Regular"}}};

const QList<SetCase> &cases()
{
    // Built once and kept for the whole run, so the references `caseOf` hands out stay valid
    // between calls.
    static const QList<SetCase> all = {
        {"contacts", "contacts", "/contacts",
         "sort[name]=1&search[name,code]=&is_customer=true&includes[other_fields,emails,phones,addresses,contact_persons]=true"
         "&page=1&per_page=100&sort[updated.time]=-1",
         100, "isContactSyncComplete", "lastNextLoadmoreContactUrl", "last_deleted_time_contact", "contacts", true, true, {},
         QJsonObject{{"is_customer", true}}},
        {"product_prices", "product_prices", "/product_prices",
         "page=1&per_page=100&sort[date]=1&search[name]=&sort[updated.time]=-1", 100, "isSellingPriceSyncComplete",
         "lastNextLoadmoreSellingPriceUrl", "last_deleted_time_selling_prices", "product_prices", true, true, "No Data", {}},
        {"units", "units", "/units", "includes[convertions]=true&page=1&per_page=100&search[name,code]=&sort[updated.time]=-1",
         100, "isUnitSyncComplete", "lastNextLoadmoreUnitUrl", "last_deleted_time_unit", "units", true, true, {}, {}},
        {"taxes", "taxes", "/taxes", "&sort[updated.time]=-1&page=1&per_page=100&search[name,code]=", 100,
         "isTaxSyncComplete", "lastNextLoadmoreTaxUrl", "last_deleted_time_tax", "taxes", true, true, {}, {}},
        // The stand-in reads the bare "classification" key as equal to the empty text.
        {"accounts", "accounts", "/accounts", "classification&search[name]=&page=1&per_page=100&sort[updated.time]=-1", 100,
         "isAccountSyncComplete", "lastNextLoadmoreAccountUrl", "last_deleted_time_account", "accounts", true, true, {},
         QJsonObject{{"classification", ""}}},
        {"payment_methods", "payment_methods", "/payment_methods",
         "sort[type]=1&includes[restricted_departments]=true&sort[updated.time]=-1", 0, "isPaymentMethodSyncComplete",
         "lastNextLoadmorePaymentMethodsUrl", "last_deleted_time_payment_method", "payment_methods", true, true, {}, {}},
        {"warehouses", "warehouses", "/warehouses", "is_active=true&sort[updated.time]=-1", 0, "isWarehouseSyncComplete",
         "lastNextLoadmoreWarehouseUrl", "last_deleted_time_warehouse", "warehouses", true, true, {},
         QJsonObject{{"is_active", true}}},
        {"promos", "promos", "/promos", "page=1&per_page=100&sort[date]=1&search[name]=&sort[updated.time]=-1", 100,
         "isPromoSyncComplete", "lastNextLoadmoreProductDiscountUrl", "last_deleted_time_product_discount", "promos", true,
         true, {}, {}},
        {"add_ons", "vemo/product_catalogs", "/vemo/product_catalogs",
         "includes[products]=true&is_add_on=true&page=1&per_page=10&search[name]=&sort[updated.time]=-1", 10,
         "isAddonSyncComplete", "lastNextLoadmoreAddonsUrl", "last_deleted_time_addon", "add_ons", true, true, {},
         QJsonObject{{"is_add_on", true}}},
        {"product_categories", "product_categories", "/product_categories",
         "is_salable=true&page=1&per_page=100&sort[updated.time]=-1", 100, "isProductCategorySyncComplete",
         "lastNextLoadmoreProductCategoryUrl", "last_deleted_time_product_category", "product_categories", false, false, {},
         QJsonObject{{"is_salable", true}}},
        {"product_catalogs", "vemo/product_catalogs", "/vemo/product_catalogs",
         "includes[products,attachments,variants,packages]=true&page=1&per_page=20&isort[name]=1&search[name]=", 20,
         "isProductSyncComplete", QString(), "last_deleted_time_product", "product_catalogs", true, true, "No Data",
         QJsonObject{{"products", kItems}}},
        {"product_addons", "vemo/product_add_ons", "/vemo/product_add_ons", "&sort[updated.time]=-1", 0,
         "isProductAddonSyncComplete", QString(), "last_deleted_time_product_addon", QString(), true, true, {}, {}},
    };
    return all;
}

const SetCase &caseOf(const QString &key)
{
    for (const SetCase &c : cases()) {
        if (c.key == key)
            return c;
    }
    // A mistyped key stops the program here instead of testing the wrong set; qFatal does not
    // return, so the line below only gives every path a value.
    qFatal("no case for %s", qPrintable(key));
    return cases().constFirst();
}

// The stand-in answers 10 rows a page when none is asked for.
int rowsPerPage(const SetCase &c)
{
    // Tests size their data with this. For payment_methods, which sends no size, 2 * 10 + 1 = 21
    // rows make three pages; for contacts it takes 201.
    return c.pageSize > 0 ? c.pageSize : 10;
}

} // namespace

class TestDownloadSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), QString());
    }

    void init()
    {
        // Later than the February stamps the tests put in the local table, so seeded records count
        // as newer than the local rows.
        m_now = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        QJsonObject collections;
        // The add-on groups and the catalogue name the same resource, so the 12 cases make 11
        // collections, and a record inserted for one set lies in the other's collection as well.
        for (const SetCase &c : cases())
            collections.insert(c.resource, QJsonArray());
        const QString outlet = QStringLiteral("{\"id\":\"o-1\",\"name\":\"Pusat\",\"other_fields\":[]}");
        QVERIFY(m_office.start(collections, {.outlet = outlet}, [this] { return m_now; }));
        m_table = MemoryTable();
        // Emptied along with each new office, because `calls()` pairs the two logs by position and
        // both have to begin together.
        m_flags.clear();
        m_dio = std::make_unique<DioService>(std::vector<std::shared_ptr<Interceptor>>{
            std::make_shared<AppInterceptor>(), std::make_shared<FlagRecorder>(&m_flags)});
    }

    // The pull's sets are those of the progress rows, in their order.
    void keysFollowTheProgressRows()
    {
        // The first progress row is not one of the pull's sets, and product_addons has no row, so
        // it is added at the end.
        QCOMPARE(DownloadSets::keys(), ConnectivityController::setKeys.mid(1) << QStringLiteral("product_addons"));
    }

    void fullCopy_data() { allSets(); }

    // The copy asks the set's own path and page size with the copy's flag, walks the server's
    // next links, keeps its bookkeeping under the set's keys and counts in the set's own row.
    void fullCopy()
    {
        QFETCH(QString, key);
        const SetCase &c = caseOf(key);
        // Two full pages and one more row, which makes exactly three pages and shows that the
        // last, nearly empty one is fetched too.
        const int n = 2 * rowsPerPage(c) + 1;
        seed(c, n);
        SetDownload d(DownloadSets::describe(key), m_table, *m_dio);
        waitTask(d.exec());

        const QList<Call> log = calls();
        // The probe comes first so that a deletion made while the copy runs is still later than
        // the stored bound, and a later change run finds it.
        QCOMPARE(log.size(), 4); // the deletion probe, then three pages
        const Call &probe = log.at(0);
        QVERIFY2(probe.isProbe(), qPrintable(probe.query));
        QCOMPARE(probe.value("per_page"), c.pageSize > 0 ? QStringLiteral("1") : QString());
        // The bound taken before a copy belongs to no change run: it does not count in the progress.
        QVERIFY(!probe.isSyncLatest);
        QVERIFY(!probe.isSync);

        QCOMPARE(log.at(1).path, c.path);
        QCOMPARE(log.at(1).query, c.copyQuery);
        QStringList pages;
        for (int i = 1; i < log.size(); ++i) {
            const Call &page = log.at(i);
            QCOMPARE(page.path, c.path);
            // product_addons has no progress row, so its pages must go out without the flag.
            QCOMPARE(page.isSync, !c.row.isEmpty());
            QVERIFY(!page.isSyncLatest);
            pages << page.page();
        }
        QCOMPARE(pages, (QStringList{"1", "2", "3"}));
        QCOMPARE(m_table.rows.size(), n);

        Preferences *p = Preferences::instance();
        QVERIFY(p->getBool(c.completeFlag));
        if (!c.resumeKey.isEmpty())
            QVERIFY(!p->contains(c.resumeKey));
        // The bound is stored even here, where nothing on the server has been deleted; without it
        // the next run would have no point to look for deletions from.
        QVERIFY(!p->getString(c.watermarkKey).isEmpty());

        // The set's own row must end at page 3 of 3 and the others stay untouched. For
        // product_addons `c.row` is empty, so every row has to be without a page.
        for (const ManualSync &r : ConnectivityController::to()->listSync()) {
            if (r.key == c.row) {
                QCOMPARE(r.pageContext.page.value_or(-1), 3);
                QCOMPARE(r.pageContext.totalPages.value_or(-1), 3);
                QVERIFY(r.isSynced);
            } else {
                QVERIFY2(!r.pageContext.page, qPrintable(r.key));
            }
        }
    }

    void interruptedCopy_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("pagesOnRetry");
        for (const SetCase &c : cases()) {
            // With a stored link, the retry asks for page 1 again and then jumps to page 3,
            // leaving out page 2, which is already in the table. Without one it walks all three
            // pages.
            const QStringList pages = c.resumeKey.isEmpty() ? QStringList{"1", "2", "3"} : QStringList{"1", "3"};
            QTest::newRow(qPrintable(c.key)) << c.key << pages;
        }
    }

    // A copy broken off on page 3 is made again at the next run: from the stored page where the
    // set keeps one, else from page 1 on; the set is complete only then.
    void interruptedCopy()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, pagesOnRetry);
        const SetCase &c = caseOf(key);
        const int n = 2 * rowsPerPage(c) + 1;
        seed(c, n);
        bool faulted = false;
        connect(m_office.get(), &BackOffice::requestReceived, this, [&](const LoggedRequest &r) {
            // The fault is armed while page 2 is being received, so the request for page 3 meets
            // it. Armed before the run, a fault good for one request would hit the first one
            // instead. `faulted` keeps a retry that asks for page 2 again from arming it a second
            // time.
            if (!faulted && QUrlQuery(r.query).queryItemValue("page") == "2") {
                faulted = true;
                m_office->addFault("GET", c.path, Fault{1, 503, "{}", 0, Fault::NoDrop, false});
            }
        });
        SetDownload d(DownloadSets::describe(key), m_table, *m_dio);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(d.exec()));
        Preferences *p = Preferences::instance();
        QVERIFY(!p->getBool(c.completeFlag));
        // The stored link points to the page that failed, not to the last one written; otherwise
        // the retry would either repeat page 2 or skip page 3.
        if (!c.resumeKey.isEmpty())
            QCOMPARE(QUrlQuery(QUrl(p->getString(c.resumeKey)).query()).queryItemValue("page"), QStringLiteral("3"));

        // Both logs are cleared together. Clearing one alone would pair the retry's requests with
        // flags from the first run.
        m_office->clearRequests();
        m_flags.clear();
        waitTask(d.exec());
        QStringList pages;
        for (const Call &call : calls()) {
            // A retry may make its deletion request as well; leaving it out keeps the list to
            // pages of the copy.
            if (!call.isChange())
                pages << call.page();
        }
        QCOMPARE(pages, pagesOnRetry);
        // Page 1 was fetched twice, yet the count is still n, so a repeated row replaces its
        // earlier version.
        QCOMPARE(m_table.rows.size(), n);
        QVERIFY(p->getBool(c.completeFlag));
    }

    void changeRunFilters_data() { allSets(); }

    // A complete set asks only for what changed after the newest local stamps, each bound
    // sent in the set's form, with the set's page size and the increments' flag.
    void changeRunFilters()
    {
        QFETCH(QString, key);
        const SetCase &c = caseOf(key);
        // Each stamp has its own day, so a bound sent under the wrong filter shows up. The offset
        // and the fraction test the conversion: 17:00:00.250+07:00 becomes 10:00:00 in UTC.
        m_table.rows.insert("local", QVariantMap{{"created_at", "2026-02-01T17:00:00.250+07:00"},
                                                 {"updated_at", "2026-02-02T17:00:00.500+07:00"},
                                                 {"deleted_at", "2026-02-03T17:00:00.750+07:00"}});
        // Makes `exec` take the change run at once, with no copy before it.
        Preferences::instance()->setBool(c.completeFlag, true);
        SetDownload d(DownloadSets::describe(key), m_table, *m_dio);
        waitTask(d.exec());

        const QList<Call> log = calls();
        // The server has no rows, so each of the three increments is a single page, in the order
        // created, updated, deleted.
        QCOMPARE(log.size(), 3);
        const QStringList bounds = {"created[time][$gt]", "updated[time][$gt]", "deleted[time][$gt]"};
        // product_categories sends its stamps unchanged, with "+07:00" in them, so it is the set
        // for which the '+' has to be encoded.
        const QStringList sent = c.formatted ? QStringList{"2026-02-01T10:00:00", "2026-02-02T10:00:00", "2026-02-03T10:00:00"}
                                             : QStringList{"2026-02-01T17:00:00.250+07:00", "2026-02-02T17:00:00.500+07:00",
                                                           "2026-02-03T17:00:00.750+07:00"};
        for (int i = 0; i < log.size(); ++i) {
            const Call &call = log.at(i);
            QCOMPARE(call.path, c.path);
            QCOMPARE(call.value(bounds.at(i)), sent.at(i));
            QVERIFY2(!call.rawQuery.contains(QLatin1Char('+')), qPrintable(call.rawQuery)); // a '+' would read as a blank
            QVERIFY(!call.has("sort[updated.time]"));
            // Unlike the probe, an increment asks for the set's full page size, or for none where
            // the set sends none.
            QCOMPARE(call.value("per_page"), c.pageSize > 0 ? QString::number(c.pageSize) : QString());
            QCOMPARE(call.isSyncLatest, !c.row.isEmpty());
            QVERIFY(!call.isSync);
        }
        const Call &deleted = log.at(2);
        QCOMPARE(deleted.value("isort[deleted[time]]"), QStringLiteral("-1"));
        QCOMPARE(deleted.has("status"), c.deletedStatus);
        if (c.deletedStatus)
            QCOMPARE(deleted.value("status"), QStringLiteral("deleted"));
    }

    void missingStampsSkipSteps_data() { allSets(); }

    // A table without stamps (which some tables report as "No Data") asks for no created or
    // modified rows and only probes the server's newest deletion.
    void missingStampsSkipSteps()
    {
        QFETCH(QString, key);
        const SetCase &c = caseOf(key);
        m_table.noStamp = c.noStamp;
        // A row without stamps, so the table is not empty and still has nothing to bound an
        // increment with.
        m_table.rows.insert("local", QVariantMap());
        Preferences::instance()->setBool(c.completeFlag, true);
        SetDownload d(DownloadSets::describe(key), m_table, *m_dio);
        waitTask(d.exec());

        const QList<Call> log = calls();
        // The created and modified steps need a bound and are left out. The deletion step has none
        // either, so it turns into a probe.
        QCOMPARE(log.size(), 1);
        const Call &probe = log.constFirst();
        QVERIFY2(probe.isProbe(), qPrintable(probe.query));
        QVERIFY(!probe.query.contains(QLatin1String("No Data")));
        QCOMPARE(probe.value("per_page"), c.pageSize > 0 ? QStringLiteral("1") : QString());
        QCOMPARE(probe.has("status"), c.deletedStatus);
    }

    void deletionsAfterTheCopyAreApplied_data()
    {
        QTest::addColumn<QString>("key");
        for (const SetCase &c : cases()) {
            // The stand-in lists deleted rows only when asked with "status=deleted".
            if (c.deletedStatus)
                QTest::newRow(qPrintable(c.key)) << c.key;
        }
    }

    // The first deletion after the copy reaches the table (the bound was taken before the copy),
    // and so does a later one bounded by the local deletion stamp.
    void deletionsAfterTheCopyAreApplied()
    {
        QFETCH(QString, key);
        const SetCase &c = caseOf(key);
        seed(c, 3);
        SetDownload d(DownloadSets::describe(key), m_table, *m_dio);
        waitTask(d.exec());

        const QList<QJsonObject> server = m_office->records(kSlug, c.resource);
        // The first round depends on the bound stored before the copy, the second on the stamp the
        // first deletion left in the table, so each source of the bound is used once.
        for (int i = 0; i < 2; ++i) {
            // The filter is "greater than" and most bounds are cut to whole seconds, so a deletion
            // within the same second as the bound could be missed.
            m_now = m_now.addSecs(5);
            const QString gone = server.at(i).value("id").toString();
            QVERIFY(m_office->remove(kSlug, c.resource, gone));
            waitTask(d.exec());
            QVERIFY2(m_table.deleted(gone), qPrintable(QStringLiteral("deletion %1").arg(i + 1)));
        }
        // The third row was not removed on the server, which shows that the runs mark the deleted
        // rows and not everything they saw.
        QVERIFY(!m_table.deleted(server.at(2).value("id").toString()));
    }

    void createdIncrementFurtherPages_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("flagged");
        // Expects the flag on further pages except for taxes and product_addons, the latter
        // because it has no progress row.
        for (const SetCase &c : cases())
            QTest::newRow(qPrintable(c.key)) << c.key << (!c.row.isEmpty() && c.key != u"taxes");
    }

    // The created rows beyond the first page are all stored; only the taxes' and the links'
    // further pages go without the increments' flag.
    void createdIncrementFurtherPages()
    {
        QFETCH(QString, key);
        QFETCH(bool, flagged);
        const SetCase &c = caseOf(key);
        // Both stamps lie a month before the seeded records, so all of those fall within the
        // created increment.
        m_table.rows.insert("local", QVariantMap{{"created_at", "2026-02-01T10:00:00.000Z"},
                                                 {"updated_at", "2026-02-01T10:00:00.000Z"}});
        Preferences::instance()->setBool(c.completeFlag, true);
        // One row more than a page holds, so the created increment has exactly one further page:
        // 101 contacts give 100 and 1.
        const int n = rowsPerPage(c) + 1;
        seed(c, n);
        SetDownload d(DownloadSets::describe(key), m_table, *m_dio);
        waitTask(d.exec());

        QList<Call> further;
        for (const Call &call : calls()) {
            if (call.has("created[time][$gt]") && call.page() != u"1")
                further << call;
        }
        QCOMPARE(further.size(), 1);
        QCOMPARE(further.constFirst().isSyncLatest, flagged);
        QVERIFY(!further.constFirst().isSync);
        // The n rows from the server plus the "local" one put in above.
        QCOMPARE(m_table.rows.size(), n + 1);
    }

    void createdFailure_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("endsTheRun");
        // Sets whose created increment hands its failure on; for the rest, the run must go on and
        // end without an exception.
        const QStringList ending = {"contacts", "product_prices", "units"};
        for (const SetCase &c : cases())
            QTest::newRow(qPrintable(c.key)) << c.key << ending.contains(c.key);
    }

    // A failed created increment ends the run with the failure in the sets that pass it on;
    // the others go on with their modified increment.
    void createdFailure()
    {
        QFETCH(QString, key);
        QFETCH(bool, endsTheRun);
        const SetCase &c = caseOf(key);
        m_table.rows.insert("local", QVariantMap{{"created_at", "2026-02-01T10:00:00.000Z"},
                                                 {"updated_at", "2026-02-02T10:00:00.000Z"}});
        Preferences::instance()->setBool(c.completeFlag, true);
        // Good for one request, so it hits the created increment, the first of the run, and the
        // modified one gets a normal answer if it is asked at all.
        m_office->addFault("GET", c.path, Fault{1, 500, "{\"error\":{\"code\":500,\"message\":\"down\"}}", 0, Fault::NoDrop, false});
        SetDownload d(DownloadSets::describe(key), m_table, *m_dio);
        bool failed = false;
        try {
            waitTask(d.exec());
        } catch (const std::exception &) {
            failed = true;
        }
        QCOMPARE(failed, endsTheRun);
        const QList<Call> log = calls();
        // The absence of an exception would not show that the run went on; the modified request on
        // the wire does.
        const bool modifiedAsked =
            std::any_of(log.begin(), log.end(), [](const Call &call) { return call.has("updated[time][$gt]"); });
        QCOMPARE(modifiedAsked, !endsTheRun);
    }

    void sellableItems_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("keepsEntriesWithoutItems");
        QTest::newRow("catalogue") << "product_catalogs" << false;
        QTest::newRow("add-on groups") << "add_ons" << true;
    }

    // The catalogue stores only entries with at least one sellable item, in the copy and in the
    // created increment; the add-on groups on the same resource keep every row.
    void sellableItems()
    {
        QFETCH(QString, key);
        QFETCH(bool, keepsEntriesWithoutItems);
        const SetCase &c = caseOf(key);
        const QString with = insert(c, "With items", QJsonObject{{"products", kItems}});
        const QString without = insert(c, "Without items", QJsonObject{{"products", QJsonArray()}});
        // The catalogue's `listed` fields already bring a product list, so it has to be taken out
        // by name to get a record with no list at all, as opposed to an empty one.
        const QString bare = insert(c, "No item list", QJsonObject(), QStringLiteral("products"));
        SetDownload d(DownloadSets::describe(key), m_table, *m_dio);
        waitTask(d.exec());
        QVERIFY(m_table.rows.contains(with));
        QCOMPARE(m_table.rows.contains(without), keepsEntriesWithoutItems);
        QCOMPARE(m_table.rows.contains(bare), keepsEntriesWithoutItems);

        // The first run completed the copy, so the next one is a change run. The new records need
        // later stamps than the copied rows to be picked up by its created increment.
        m_now = m_now.addSecs(5);
        const QString newWith = insert(c, "New with items", QJsonObject{{"products", kItems}});
        const QString newWithout = insert(c, "New without items", QJsonObject{{"products", QJsonArray()}});
        waitTask(d.exec());
        QVERIFY(m_table.rows.contains(newWith));
        QCOMPARE(m_table.rows.contains(newWithout), keepsEntriesWithoutItems);
    }

    void catalogueWarehouse_data()
    {
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<QString>("warehouse"); // empty: no warehouse filter
        QTest::newRow("no warehouse field")
            << "{\"id\":\"o-1\",\"other_fields\":[{\"key\":\"receipt\",\"value\":\"simple\"}]}" << QString();
        QTest::newRow("first of two")
            << "{\"id\":\"o-1\",\"other_fields\":[{\"key\":\"warehouse\",\"value\":\"w-1\"},{\"key\":\"warehouse\",\"value\":\"w-2\"}]}"
            << "w-1";
        // The id comes as a JSON number and has to be sent as its text.
        QTest::newRow("numeric id") << "{\"id\":\"o-1\",\"other_fields\":[{\"key\":\"warehouse\",\"value\":12}]}" << "12";
        // Unencoded, the '&' would end the value at "w 1" and add a parameter `x`.
        QTest::newRow("id with query characters")
            << "{\"id\":\"o-1\",\"other_fields\":[{\"key\":\"warehouse\",\"value\":\"w 1&x=2\"}]}" << "w 1&x=2";
    }

    // Every catalogue read is limited to the outlet's warehouse, placed before the search text.
    void catalogueWarehouse()
    {
        QFETCH(QString, outlet);
        QFETCH(QString, warehouse);
        Preferences::instance()->setString("outlet", outlet);
        SetDownload d(DownloadSets::describe("product_catalogs"), m_table, *m_dio);
        waitTask(d.exec());
        const QList<Call> log = calls();
        QVERIFY(!log.isEmpty());
        for (const Call &call : log) {
            if (!call.has("search[name]"))
                continue; // a next link repeats what the first page sent
            // Checked on probes, copy pages and increments alike, as long as the request carries
            // the search text.
            QCOMPARE(call.has("warehouse[id]"), !warehouse.isEmpty());
            if (warehouse.isEmpty())
                continue;
            QCOMPARE(call.value("warehouse[id]"), warehouse);
            QVERIFY(call.indexOf("warehouse[id]") > call.indexOf("isort[name]"));
            QVERIFY(call.indexOf("warehouse[id]") < call.indexOf("search[name]"));
        }
    }

    void catalogueNeedsAnOutlet()
    {
        Preferences::instance()->remove("outlet");
        // Rows are waiting on the server, so the empty table below comes from the refused run and
        // not from a lack of data.
        seed(caseOf("product_catalogs"), 2);
        SetDownload d(DownloadSets::describe("product_catalogs"), m_table, *m_dio);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(d.exec()));
        // The failure has to come before the first request; a catalogue read without knowing the
        // outlet could not be limited to its warehouse.
        QVERIFY(calls().isEmpty());
        QVERIFY(m_table.rows.isEmpty());
    }

private:
    // Gives a data-driven test one row per set, named after its key, so a failure names the set.
    void allSets()
    {
        QTest::addColumn<QString>("key");
        for (const SetCase &c : cases())
            QTest::newRow(qPrintable(c.key)) << c.key;
    }

    // Starts from the fields the set's fixed query needs, takes out `without`, then lays `fields`
    // over the rest, so a test can override a default such as `products`. Returns the id under
    // which the office stored the record.
    QString insert(const SetCase &c, const QString &name, const QJsonObject &fields, const QString &without = QString())
    {
        QJsonObject doc = c.listed;
        doc.remove(without);
        doc.insert("name", name);
        doc.insert("code", name.toUpper());
        for (auto it = fields.begin(); it != fields.end(); ++it)
            doc.insert(it.key(), it.value());
        const QString id = m_office->insert(kSlug, c.resource, doc)->value("id").toString();
        // One second apart: most sets send their bounds to whole seconds.
        m_now = m_now.addSecs(1);
        return id;
    }

    void seed(const SetCase &c, int n)
    {
        // The number is padded to three digits ("Row 007"), so sorting by name gives the order of
        // insertion.
        for (int i = 0; i < n; ++i)
            insert(c, QStringLiteral("Row %1").arg(i, 3, 10, QLatin1Char('0')), QJsonObject());
        // Moves past the newest record, so that whatever the test does next is stamped clearly
        // later.
        m_now = m_now.addSecs(5);
    }

    // Puts the two halves of each request together by position: path and query from the office,
    // flags from the client. If the logs differ in length it warns and stops at the shorter one,
    // so the pairs after a lost request may be wrong; look for the warning first when flags seem
    // off.
    QList<Call> calls() const
    {
        const QList<LoggedRequest> wire = m_office->requests();
        if (wire.size() != m_flags.size())
            qWarning("%lld requests on the wire, %lld made", qlonglong(wire.size()), qlonglong(m_flags.size()));
        QList<Call> out;
        for (int i = 0; i < wire.size() && i < m_flags.size(); ++i) {
            Call c;
            c.path = wire.at(i).path;
            c.rawQuery = wire.at(i).query;
            // Percent-decoding leaves a '+' as it is, so this text shows what was sent, without
            // turning it into a blank.
            c.query = QUrl::fromPercentEncoding(wire.at(i).query.toUtf8());
            c.items = QUrlQuery(wire.at(i).query).queryItems(QUrl::FullyDecoded);
            c.isSync = m_flags.at(i).first;
            c.isSyncLatest = m_flags.at(i).second;
            out << c;
        }
        return out;
    }

    SignedInOffice m_office;
    // The office reads this through the callback given at its start, so a change here takes effect
    // with the next record or deletion.
    QDateTime m_now;
    MemoryTable m_table;
    QList<QPair<bool, bool>> m_flags;
    // Declared after `m_flags` and therefore destroyed before it, so the recorder inside does not
    // outlive the list it writes to.
    std::unique_ptr<DioService> m_dio;
};

QTEST_GUILESS_MAIN(TestDownloadSets)
#include "tst_downloadsets.moc"

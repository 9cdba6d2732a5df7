// The promotions on the server: the repository's requests against the stand-in back office, and
// the "promos" download keeping the engine's active promotions in step, through the manual run of
// the set and through the download of every set.
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/product/repositories/productdiscountrepository.h"

#include "core/clock.h"
#include "modules/manual-sync/downloadplan.h"
#include "promodoubles.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace promo;

namespace {
QJsonObject serverPromo(const QString &id)
{
    QJsonObject o = make(id, "special").toJson();
    // The server stamps its own times.
    o.remove(QStringLiteral("created"));
    o.remove(QStringLiteral("updated"));
    o.remove(QStringLiteral("deleted"));
    return o;
}
} // namespace

class TestPromoDownload : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // The back office's time, read through the lambda given to start(). It is separate from
    // m_clock, which stays in January 2024, and moves only when a test moves it.
    QDateTime m_serverNow;
    ManualClock m_clock{QDateTime(QDate(2024, 1, 15), QTime(12, 0))};
    ProductDiscountController *m_engine = nullptr;
    // Numbers the database folder, so each test and each data row begins with an empty local
    // store.
    int m_run = 0;

    // Keeps only requests whose path begins with /promos, so that other traffic, such as signing
    // in, does not disturb the counts.
    QList<LoggedRequest> promoRequests() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path.startsWith(QLatin1String("/promos")))
                out << r;
        }
        return out;
    }
    void later() { m_serverNow = m_serverNow.addSecs(1); }
    void insert(const QString &id)
    {
        // The time moves before the record is stored, so no two records share a stamp and the
        // newest is always the one inserted last.
        later();
        m_office->insert(SignedInOffice::kSlug, QStringLiteral("promos"), serverPromo(id));
    }
    // Downloads only the promotions, either by the set's own run or by onlineFirst with its list
    // of steps cut down to this set.
    void download(const QString &through)
    {
        if (through == QLatin1String("runSet")) {
            waitTask(Sync::runSet(QStringLiteral("promos")));
            return;
        }
        QList<Sync::Step> only;
        for (const Sync::Step &s : DownloadPlan::steps()) {
            if (s.key == QLatin1String("promos"))
                only << s;
        }
        Sync::setDownloadSteps(only);
        try {
            waitTask(Sync::onlineFirst());
        } catch (const std::exception &) {
            // The role refresh after the sets is no part of this test.
        }
        // Reached after an exception too, because the catch above swallows it. Without it the
        // narrowed steps would stay in Sync for whatever runs next.
        Sync::setDownloadSteps({});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        startRun(m_clock, {QStringLiteral("/order")});
        // Done once for the run, while m_engine is fetched again for each test.
        ProductDiscountController::attachDownloads();
    }
    void cleanupTestCase() { endRun(); }

    void init()
    {
        m_serverNow = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        // The lambda reads m_serverNow at each call, so a later() in the middle of a test reaches
        // the office without a restart.
        QVERIFY(m_office.start(QJsonObject{{"promos", QJsonArray{}}}, {}, [this] { return m_serverNow; }));
        // The open database is closed before the folder changes, so the next use does not go on
        // with the previous test's file. The numbered folder does not exist yet, hence the mkpath
        // below.
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db%1").arg(++m_run)));
        QDir().mkpath(DBProvider::databaseFolder());
        PlatformType::setOsOverride(Os::android);
        Navigator::instance().reset();
        Navigator::instance().go(QStringLiteral("/order"));
        m_engine = ProductDiscountController::to();
    }

    // --- the repository

    void requests_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        // The test sets page, search and filter; per_page and sort[date] are added without being
        // asked for. The search text "a b" has to leave as a%20b.
        QTest::newRow("get") << "get" << "GET" << "/promos?page=2&per_page=10&sort[date]=1&search[name]=a%20b&status=active" << "";
        QTest::newRow("detail") << "getDetail" << "GET" << "/promos/p1" << "";
        QTest::newRow("create") << "create" << "POST" << "/promos" << "";
        // The body passed to edit carries no reason, so this text has to be added on the way out.
        // Rows with an empty reason expect none to be sent.
        QTest::newRow("edit") << "edit" << "PATCH" << "/promos/p1" << "Edited by Toko";
        QTest::newRow("delete") << "remove" << "DELETE" << "/promos/p1" << "Deleted by Toko";
    }

    void requests()
    {
        QFETCH(QString, call);
        QFETCH(QString, method);
        QFETCH(QString, target);
        QFETCH(QString, reason);
        insert(QStringLiteral("p1"));
        // Drops what was logged up to here, so that exactly one request, the one under test, is
        // left to compare.
        m_office->clearRequests();
        ProductDiscountRepository repo;
        const QJsonObject body{{"name", "Renamed"}, {"type", "special"}};
        if (call == QLatin1String("get")) {
            QueryParam q;
            q.page = 2;
            q.search = QStringLiteral("a b");
            q.filter = QStringLiteral("&status=active");
            waitTask(repo.get(q));
        } else if (call == QLatin1String("getDetail")) {
            const ProductDiscount p = waitTask(repo.getDetail(QStringLiteral("p1")));
            QCOMPARE(p.id, QString("p1"));
            // The repository also keeps the record it fetched last, next to returning it.
            QCOMPARE(repo.lastPromo()->id, QString("p1"));
        } else if (call == QLatin1String("create")) {
            const QJsonValue answer = waitTask(repo.create(body));
            QCOMPARE(answer.toObject().value("name").toString(), QString("Renamed"));
        } else if (call == QLatin1String("edit")) {
            const QJsonValue answer = waitTask(repo.edit(body, QStringLiteral("p1")));
            QCOMPARE(answer.toObject().value("name").toString(), QString("Renamed"));
        } else {
            waitTask(repo.remove(QStringLiteral("p1")));
            QVERIFY(m_office->records(SignedInOffice::kSlug, QStringLiteral("promos")).isEmpty());
        }
        const QList<LoggedRequest> sent = promoRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, method);
        // Both sides are decoded, so brackets and spaces compare equal however they were escaped.
        // What stands before /promos is cut off; its length is measured on the encoded text, so
        // that prefix must hold no escapes.
        QCOMPARE(QUrl::fromPercentEncoding(sent.first().target.toUtf8()).mid(sent.first().target.indexOf("/promos")),
                 QUrl::fromPercentEncoding(target.toUtf8()));
        QCOMPARE(sent.first().json().toObject().value("reason").toString(), reason);
        QCOMPARE(sent.first().status, 200);
    }

    void aPageAndItsNextPage()
    {
        // Fifteen records, p00 to p14, against a page of 10: the first page is full and the second
        // holds the remaining 5.
        for (int i = 0; i < 15; ++i)
            insert(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
        ProductDiscountRepository repo;
        const ProductDiscounts first = waitTask(repo.get(QueryParam{}));
        QCOMPARE(first.results.size(), 10);
        // Ends the test here when there is no next link, as the following line dereferences it.
        QVERIFY(first.links.next);
        const ProductDiscounts second = waitTask(repo.loadMore(*first.links.next, true));
        QCOMPARE(second.results.size(), 5);
        // The last page is replaced, not extended: it holds 5 results after loadMore, not 15.
        QCOMPARE(repo.lastPage()->results.size(), 5);
    }

    void failuresPassOn_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("detail of an unknown promotion") << "detail";
        QTest::newRow("create without a name") << "create";
        QTest::newRow("edit of an unknown promotion") << "edit";
    }

    void failuresPassOn()
    {
        QFETCH(QString, call);
        ProductDiscountRepository repo;
        bool raised = false;
        try {
            if (call == QLatin1String("detail"))
                waitTask(repo.getDetail(QStringLiteral("nope")));
            else if (call == QLatin1String("create"))
                waitTask(repo.create(QJsonObject{{"type", "special"}}));
            else
                waitTask(repo.edit(QJsonObject{{"name", "x"}}, QStringLiteral("nope")));
        } catch (const ServerError &e) {
            // Only a ServerError that carries a message counts. A call that returns normally, or
            // an error with an empty message, leaves raised false.
            raised = !e.error().message.isEmpty();
        }
        QVERIFY(raised);
    }

    // --- the download and the active promotions

    void theDownloadKeepsTheActivePromotionsInStep_data()
    {
        QTest::addColumn<QString>("through");
        QTest::newRow("the set's own run") << "runSet";
        QTest::newRow("the download of every set") << "onlineFirst";
    }

    void theDownloadKeepsTheActivePromotionsInStep()
    {
        QFETCH(QString, through);
        insert(QStringLiteral("a"));
        insert(QStringLiteral("b"));
        insert(QStringLiteral("gone"));
        download(through);
        QCOMPARE(DBProvider::db().activeProductDiscounts().size(), 3);
        // The first download fills the database; this read brings its three records into the
        // engine, so that the second download has an active list to keep in step.
        waitTask(m_engine->getActiveDiscounts());
        // Copies the shared pointer, which keeps the old record alive for the comparison after the
        // list has changed.
        const PromoRef oldA = *std::find_if(m_engine->activePromos().cbegin(), m_engine->activePromos().cend(),
                                            [](const PromoRef &p) { return p->id == QLatin1String("a"); });
        QCOMPARE(m_engine->matchedPromos().size(), 3);

        insert(QStringLiteral("new"));
        later();
        m_office->update(SignedInOffice::kSlug, QStringLiteral("promos"), QStringLiteral("a"),
                         QJsonObject{{"name", "A renamed"}});
        // Insertion, renaming and deletion each get a later stamp than anything the first download
        // saw.
        later();
        QVERIFY(m_office->remove(SignedInOffice::kSlug, QStringLiteral("promos"), QStringLiteral("gone")));
        // Created after the first download, so only redraws caused by the second one are counted.
        QSignalSpy redraws(m_engine, &ProductDiscountController::productListChanged);
        download(through);

        const QStringList ids = idsOf(m_engine->activePromos());
        // The newest record comes first. Three remain out of a, b, gone and new, since gone has
        // left.
        QCOMPARE(ids.first(), QString("new"));
        QCOMPARE(ids.size(), 3);
        QVERIFY(!ids.contains("gone"));
        QVERIFY(!idsOf(m_engine->matchedPromos()).contains("gone"));
        QVERIFY(idsOf(m_engine->matchedPromos()).contains("new"));
        const PromoRef newA = m_engine->activePromos().at(ids.indexOf("a"));
        // A changed promotion arrives as a new object instead of being edited in place, so whoever
        // still holds the old pointer sees the old name.
        QVERIFY(newA != oldA);
        QCOMPARE(newA->name, QString("A renamed"));
        QVERIFY(!redraws.isEmpty());
    }

    void deletionsOnLaterPagesLeaveTheActiveList()
    {
        for (int i = 0; i < 105; ++i)
            insert(QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0')));
        download(QStringLiteral("runSet"));
        waitTask(m_engine->getActiveDiscounts());
        // The active list stops at 100 although 105 promotions were downloaded.
        QCOMPARE(m_engine->activePromos().size(), 100);
        later();
        // The active ones first: the oldest deletions come on the second page.
        QStringList order = idsOf(m_engine->activePromos());
        // Appends the five ids that are not on the active list, so order holds all 105 with those
        // five last.
        for (int i = 0; i < 105; ++i) {
            const QString id = QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
            if (!order.contains(id))
                order << id;
        }
        for (const QString &id : order) {
            // One second apart, so the deletion stamps follow order: the active promotions carry
            // the oldest ones.
            m_serverNow = m_serverNow.addSecs(1);
            QVERIFY(m_office->remove(SignedInOffice::kSlug, QStringLiteral("promos"), id));
        }
        download(QStringLiteral("runSet"));
        QCOMPARE(idsOf(m_engine->activePromos()), QStringList{});
        QVERIFY(m_engine->matchedPromos().isEmpty());
        // The local store has to lose all 105 as well, including the five that never were on the
        // active list.
        QVERIFY(DBProvider::db().activeProductDiscounts().isEmpty());
    }
};

QTEST_MAIN(TestPromoDownload)
#include "tst_promodownload.moc"

// The download's rules that keep the local copy whole: the resume link only behind stored rows,
// change runs over several pages, rows the store refuses, and requests that never answer.
#include "memorytable.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/config.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/downloadsets.h"
#include "sync/localtables.h"
#include "sync/setdownload.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString kSlug = QStringLiteral("toko.demo");

SetDescription unitsSet()
{
    SetDescription s;
    s.name = QStringLiteral("units");
    s.listPath = [](const QueryParam &q) {
        return QStringLiteral("/units?includes[convertions]=true&page=%1&per_page=%2&search[name,code]=%3%4")
            .arg(q.page)
            .arg(q.perPage)
            .arg(encodeQueryValue(q.search.value_or(QString())), q.filter);
    };
    s.pageSize = 10;
    s.completeFlag = QStringLiteral("isUnitSyncComplete");
    s.resumeKey = QStringLiteral("lastNextLoadmoreUnitUrl");
    s.watermarkKey = QStringLiteral("last_deleted_time_unit");
    return s;
}

// A table whose store refuses, once, a write of at least groupLimit rows (the rows go back out).
class GroupRefusingTable : public MemoryTable
{
public:
    int groupLimit = 0;
    int refusals = 0;

    void writePage(const std::function<void()> &writes) override
    {
        const auto before = rows;
        const int addsBefore = adds;
        MemoryTable::writePage(writes);
        if (groupLimit > 0 && adds - addsBefore >= groupLimit) {
            groupLimit = 0;
            ++refusals;
            rows = before;
            throw std::runtime_error("database or disk is full");
        }
    }
};

// Gives every request a short transfer time-out, so a held answer times out within the test.
class ShortTimeouts : public QNetworkAccessManager
{
public:
    explicit ShortTimeouts(int ms)
        : m_ms(ms)
    {
        setAutoDeleteReplies(false);
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkRequest shorter = request;
        shorter.setTransferTimeout(m_ms);
        return QNetworkAccessManager::createRequest(op, shorter, data);
    }

private:
    int m_ms;
};

QString pageOf(const LoggedRequest &r)
{
    return QUrlQuery(r.query).queryItemValue(QStringLiteral("page"));
}

} // namespace

class TestEngineRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), QString());
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        m_now = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        QVERIFY(m_office.start(QJsonObject{{"units", QJsonArray()}, {"contacts", QJsonArray()}}, {},
                               [this] { return m_now; }));
        m_table = GroupRefusingTable();
    }

    void cleanup()
    {
        DioService::setNetwork(nullptr);
        DBProvider::db().close();
    }

    // 520 rows: the first page is stored alone, the next fifty are held for one write of 500,
    // which the store refuses. No link past them may be kept, or the next run would skip them.
    void refusedGroupWriteKeepsNoLinkPastIt()
    {
        addUnits(520);
        m_table.groupLimit = 500;
        SetDownload d(unitsSet(), m_table, m_dio);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitTask(d.exec()));
        QCOMPARE(m_table.refusals, 1);
        QCOMPARE(m_table.rows.size(), 10);
        Preferences *p = Preferences::instance();
        QVERIFY(!p->getBool("isUnitSyncComplete"));
        QVERIFY(!p->contains("lastNextLoadmoreUnitUrl"));

        waitTask(d.exec());
        QCOMPARE(m_table.rows.size(), 520);
        QVERIFY(p->getBool("isUnitSyncComplete"));
        QVERIFY(!p->contains("lastNextLoadmoreUnitUrl"));
    }

    void changesOverSeveralPages_data()
    {
        QTest::addColumn<bool>("deletions");
        QTest::newRow("edited rows") << false;
        QTest::newRow("deleted rows") << true;
    }

    // 25 changes at 10 a page: the rows of the second and third page are applied too.
    void changesOverSeveralPages()
    {
        QFETCH(bool, deletions);
        addUnits(30);
        SetDownload d(unitsSet(), m_table, m_dio);
        waitTask(d.exec());
        QCOMPARE(m_table.rows.size(), 30);

        QStringList changed;
        for (const QJsonObject &r : m_office->records(kSlug, "units").mid(0, 25)) {
            const QString id = r.value("id").toString();
            changed << id;
            if (deletions)
                QVERIFY(m_office->remove(kSlug, "units", id));
            else
                QVERIFY(m_office->update(kSlug, "units", id, QJsonObject{{"name", "Edited " + id}}));
            m_now = m_now.addSecs(1);
        }
        m_now = m_now.addSecs(5);
        m_office->clearRequests();
        waitTask(d.exec());

        for (const QString &id : changed) {
            const QVariantMap row = m_table.rows.value(id);
            if (deletions)
                QVERIFY2(m_table.deleted(id), qPrintable(id));
            else
                QVERIFY2(row.value("updated_at").toString() > row.value("created_at").toString(), qPrintable(id));
        }
        int unchanged = 0;
        for (auto it = m_table.rows.cbegin(); it != m_table.rows.cend(); ++it) {
            if (!changed.contains(it.key()))
                ++unchanged;
        }
        QCOMPARE(unchanged, 5);
        QStringList pages;
        for (const LoggedRequest &r : m_office->requests()) {
            const QString q = QUrl::fromPercentEncoding(r.query.toUtf8());
            if (q.contains(deletions ? "deleted[time][$gt]" : "updated[time][$gt]"))
                pages << pageOf(r);
        }
        QCOMPARE(pages, (QStringList{"1", "2", "3"}));
    }

    void refusedRowIsSkipped_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonObject>("listed"); // what a record needs to be in the set's list
        // Units are written row by row, contacts through statements built ahead.
        QTest::newRow("units") << "units" << QJsonObject();
        QTest::newRow("contacts") << "contacts" << QJsonObject{{"is_customer", true}};
    }

    // The store refusing a row of the first page and one of the last: those two are passed over and
    // every other row is kept; with fewer rows stored than the server counts, the copy fails and does
    // not count as complete, so the next run copies the set again.
    void refusedRowIsSkipped()
    {
        QFETCH(QString, key);
        QFETCH(QJsonObject, listed);
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db-") + QString::fromLatin1(QTest::currentDataTag())));
        QDir().mkpath(DBProvider::databaseFolder());
        QSqlQuery q(DBProvider::db().database());
        QVERIFY2(q.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.code LIKE 'BAD%' "
                                       "BEGIN SELECT RAISE(ABORT, 'row refused'); END")
                            .arg(key)),
                 qPrintable(q.lastError().text()));
        // 150 rows, the newest first: BAD-0 comes last, BAD-149 on the first page.
        for (int i = 0; i < 150; ++i) {
            QJsonObject doc = listed;
            doc.insert("name", QStringLiteral("Row %1").arg(i, 3, 10, QLatin1Char('0')));
            doc.insert("code", (i == 0 || i == 149 ? QStringLiteral("BAD-") : QStringLiteral("OK-")) + QString::number(i));
            QVERIFY(m_office->insert(kSlug, key, doc));
            m_now = m_now.addSecs(1);
        }
        m_now = m_now.addSecs(5);

        const SetDescription set = DownloadSets::describe(key);
        std::unique_ptr<LocalSetTable> table = set.localTable();
        SetDownload d(set, *table, m_dio);
        bool failed = false;
        try {
            waitTask(d.exec());
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*), SUM(code LIKE 'BAD%') FROM ") + key) && q.next());
        QCOMPARE(q.value(0).toInt(), 148);
        QCOMPARE(q.value(1).toInt(), 0);
        QVERIFY(!Preferences::instance()->getBool(set.completeFlag));
    }

    // An answer held past the transfer time-out fails the request as timed out.
    void requestTimesOut()
    {
        addUnits(3);
        ShortTimeouts nam(300);
        DioService::setNetwork(&nam);
        m_office->addFault("GET", "/units", Fault{1, 0, {}, 3000, Fault::NoDrop, false});
        QElapsedTimer clock;
        clock.start();
        try {
            waitTask(m_dio.get(QStringLiteral("/units?page=1&per_page=10")));
            QFAIL("the held answer was waited for");
        } catch (const HttpFailure &f) {
            QCOMPARE(f.kind(), HttpFailure::Kind::Timeout);
            QVERIFY(!f.hasResponse());
        }
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(DioService::kTimeoutMs, 30000);
    }

    // A page that times out mid-copy stops the copy like a dropped connection: the rows before it
    // stay, the set is not complete, and the next run ends with every row.
    void timedOutPageStopsTheCopy()
    {
        addUnits(25);
        ShortTimeouts nam(300);
        DioService::setNetwork(&nam);
        bool held = false;
        connect(m_office.get(), &BackOffice::requestReceived, this, [&](const LoggedRequest &r) {
            if (!held && r.path == u"/units" && pageOf(r) == "1" && !r.query.contains("isort")) {
                held = true;
                m_office->addFault("GET", "/units", Fault{1, 0, {}, 3000, Fault::NoDrop, false});
            }
        });
        SetDownload d(unitsSet(), m_table, m_dio);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(d.exec()));
        QVERIFY(held);
        QCOMPARE(m_table.rows.size(), 10);
        Preferences *p = Preferences::instance();
        QVERIFY(!p->getBool("isUnitSyncComplete"));

        waitTask(d.exec());
        QCOMPARE(m_table.rows.size(), 25);
        QVERIFY(p->getBool("isUnitSyncComplete"));
    }

private:
    void addUnits(int n)
    {
        // One second apart: stamps are sent to whole seconds.
        for (int i = 0; i < n; ++i) {
            const QString name = QStringLiteral("Unit %1").arg(i, 3, 10, QLatin1Char('0'));
            QVERIFY(m_office->insert(kSlug, "units", QJsonObject{{"name", name}, {"code", name.toUpper()}}));
            m_now = m_now.addSecs(1);
        }
        m_now = m_now.addSecs(5);
    }

    QTemporaryDir m_dir;
    SignedInOffice m_office;
    QDateTime m_now;
    GroupRefusingTable m_table;
    DioService m_dio;
};

QTEST_GUILESS_MAIN(TestEngineRules)
#include "tst_enginerules.moc"

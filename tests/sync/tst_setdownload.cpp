#include "memorytable.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/config.h"
#include "core/preferences.h"
#include "sync/setdownload.h"

#include <QJsonArray>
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

} // namespace

class TestSetDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), QString());
    }

    void init()
    {
        m_now = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        QVERIFY(m_office.start(QJsonObject{{"units", QJsonArray()}}, {}, [this] { return m_now; }));
        m_table = MemoryTable();
    }

    void firstRunCopiesEverything()
    {
        addUnits(25);
        SetDownload d(unitsSet(), m_table, m_dio);
        waitTask(d.exec());
        QCOMPARE(m_table.rows.size(), 25);
        Preferences *p = Preferences::instance();
        QVERIFY(p->getBool("isUnitSyncComplete"));
        QVERIFY(!p->contains("lastNextLoadmoreUnitUrl"));
        // Nothing was deleted on the server yet: every later deletion counts.
        QCOMPARE(p->getString("last_deleted_time_unit"), SetDownload::kBeginningOfTime);
        const auto log = listRequests();
        QCOMPARE(log.size(), 4); // the deletion probe, then three pages
        for (int i = 1; i < log.size(); ++i)
            QVERIFY(QUrlQuery(log.at(i).query).queryItemValue("page") == QString::number(i));
    }

    void interruptedCopyResumes()
    {
        addUnits(45);
        int seen = 0;
        connect(m_office.get(), &BackOffice::requestReceived, this, [&](const LoggedRequest &r) {
            if (QUrlQuery(r.query).queryItemValue("page") == "3" && seen++ == 0)
                m_office->addFault("GET", "/units", Fault{1, 503, "{}", 0, Fault::NoDrop, false});
        });
        SetDownload d(unitsSet(), m_table, m_dio);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(d.exec()));
        Preferences *p = Preferences::instance();
        QVERIFY(!p->getBool("isUnitSyncComplete"));
        const QString resume = p->getString("lastNextLoadmoreUnitUrl");
        QCOMPARE(QUrlQuery(QUrl(resume).query()).queryItemValue("page"), QStringLiteral("4"));

        m_office->clearRequests();
        waitTask(d.exec());
        QStringList pages;
        for (const auto &r : listRequests())
            pages << QUrlQuery(r.query).queryItemValue("page");
        QCOMPARE(pages, (QStringList{"1", "4", "5"}));
        QCOMPARE(m_table.rows.size(), 45);
        QVERIFY(p->getBool("isUnitSyncComplete"));
    }

    // The store refusing the first page while the second is already asked for: the failure
    // reaches the caller once that answer is in, and nothing counts as copied.
    void refusedStoreEndsTheCopy()
    {
        addUnits(25);
        m_table.refuseWrites = true;
        SetDownload d(unitsSet(), m_table, m_dio);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitTask(d.exec()));
        QStringList pages;
        for (const auto &r : listRequests())
            pages << QUrlQuery(r.query).queryItemValue("page");
        QCOMPARE(pages, (QStringList{"1", "1", "2"})); // the deletion probe, page 1, page 2 asked ahead
        QVERIFY(m_table.rows.isEmpty());
        Preferences *p = Preferences::instance();
        QVERIFY(!p->getBool("isUnitSyncComplete"));
        QVERIFY(!p->contains("lastNextLoadmoreUnitUrl"));

        m_table.refuseWrites = false;
        waitTask(d.exec());
        QCOMPARE(m_table.rows.size(), 25);
        QVERIFY(p->getBool("isUnitSyncComplete"));
    }

    // The preferences store replaced while the copy runs (another session's file): the run ends
    // instead of writing its marks into a store that is gone or into the new one.
    void replacedStoreEndsTheCopy()
    {
        addUnits(25);
        QTemporaryDir dir;
        connect(m_office.get(), &BackOffice::requestReceived, this, [&](const LoggedRequest &r) {
            if (QUrlQuery(r.query).queryItemValue("page") == "3")
                Preferences::setInstanceFile(dir.filePath(QStringLiteral("other.ini")));
        });
        SetDownload d(unitsSet(), m_table, m_dio);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitTask(d.exec()));
        Preferences *p = Preferences::instance();
        QVERIFY(!p->getBool("isUnitSyncComplete"));
        QVERIFY(!p->contains("lastNextLoadmoreUnitUrl"));
    }

    // A next link to another host fails its page before any request goes there, and is never kept
    // as the resume link; nor is a stored resume link to another host followed.
    void nextLinkToAnotherHost_data()
    {
        QTest::addColumn<bool>("answered"); // true: the page's next link; false: a stored resume link
        QTest::newRow("answered next link") << true;
        QTest::newRow("stored resume link") << false;
    }

    void nextLinkToAnotherHost()
    {
        QFETCH(bool, answered);
        addUnits(25);
        BackOffice other;
        QVERIFY(other.listen());
        const QString foreign = other.apiUrl() + QStringLiteral("/units?page=2");
        Preferences *p = Preferences::instance();
        if (answered) {
            m_office->route("GET", "/units", [&](const Request &) {
                QJsonArray rows;
                for (const QJsonObject &u : m_office->records(kSlug, "units"))
                    rows.append(u);
                return Reply::json(QJsonObject{{"count", rows.size()}, {"results", rows},
                                               {"links", QJsonObject{{"next", foreign}}},
                                               {"page_context", QJsonObject{{"page", 1}, {"total_pages", 2}}}});
            });
        } else {
            p->setString("lastNextLoadmoreUnitUrl", foreign);
        }
        SetDownload d(unitsSet(), m_table, m_dio);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(d.exec()));
        QVERIFY(other.requests().isEmpty());
        QVERIFY(!p->getBool("isUnitSyncComplete"));
        if (answered) {
            QVERIFY(!p->contains("lastNextLoadmoreUnitUrl"));
            QVERIFY(m_table.rows.isEmpty()); // the page that named the host is not stored
        }
    }

    // Rows stamped in the newest second come back with every change run; stored already, they
    // are not written again.
    void newestSecondIsNotWrittenAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("created") << "created";
        QTest::newRow("edited") << "edited";
        QTest::newRow("deleted") << "deleted";
    }

    void newestSecondIsNotWrittenAgain()
    {
        QFETCH(QString, change);
        addUnits(3);
        SetDownload d(unitsSet(), m_table, m_dio);
        waitTask(d.exec());
        tick();
        // Three changes within one second, a millisecond apart.
        if (change == u"created") {
            for (const char *name : {"A", "B", "C"})
                insertUnit(QString::fromLatin1(name));
        } else {
            for (const QJsonObject &u : m_office->records(kSlug, "units")) {
                if (change == u"edited")
                    m_office->update(kSlug, "units", u.value("id").toString(), QJsonObject{{"name", "Baru"}});
                else
                    m_office->remove(kSlug, "units", u.value("id").toString());
            }
        }
        waitTask(d.exec());
        const int adds = m_table.adds;
        const int edits = m_table.edits;
        waitTask(d.exec());
        QCOMPARE(m_table.adds, adds);
        QCOMPARE(m_table.edits, edits);
    }

    void changesAfterTheCopy()
    {
        addUnits(5);
        SetDownload d(unitsSet(), m_table, m_dio);
        waitTask(d.exec());
        const int addsAfterCopy = m_table.adds;

        tick();
        const QString fresh = insertUnit(QStringLiteral("Lusin"));
        tick();
        const QString first = m_office->records(kSlug, "units").constFirst().value("id").toString();
        m_office->update(kSlug, "units", first, QJsonObject{{"name", "Pcs besar"}});
        const QString gone = m_office->records(kSlug, "units").at(1).value("id").toString();
        tick();
        m_office->remove(kSlug, "units", gone);

        m_office->clearRequests();
        waitTask(d.exec());
        // Only change requests: no page of a full copy.
        const auto changes = listRequests();
        QVERIFY(!changes.isEmpty());
        for (const auto &r : changes)
            QVERIFY2(!QUrl::fromPercentEncoding(r.query.toUtf8()).contains("sort[updated.time]=-1"), qPrintable(r.query));
        QVERIFY(QUrl::fromPercentEncoding(changes.constFirst().query.toUtf8()).contains("created[time][$gt]="));
        QVERIFY(m_table.rows.contains(fresh));
        QCOMPARE(m_table.adds, addsAfterCopy + 1); // the newest stored row is not added again
        QVERIFY(m_table.deleted(gone));
        QCOMPARE(m_table.rows.value(first).value("updated_at").toString() > m_table.rows.value(first).value("created_at").toString(), true);
    }

    // A row deleted on the server after the copy is still marked deleted by the next run,
    // even when no deletion had been seen before and it is the newest one on the server.
    void deletionRightAfterTheCopyIsNotSkipped()
    {
        addUnits(3);
        SetDownload d(unitsSet(), m_table, m_dio);
        waitTask(d.exec());
        tick();
        const QString gone = m_office->records(kSlug, "units").constFirst().value("id").toString();
        m_office->remove(kSlug, "units", gone);
        waitTask(d.exec());
        QVERIFY(m_table.deleted(gone));
    }

    void deletionsBeforeTheCopyBoundTheFirstRun()
    {
        addUnits(4);
        const QString old = m_office->records(kSlug, "units").constFirst().value("id").toString();
        tick();
        m_office->remove(kSlug, "units", old);
        SetDownload d(unitsSet(), m_table, m_dio);
        waitTask(d.exec());
        const QString watermark = Preferences::instance()->getString("last_deleted_time_unit");
        QCOMPARE(watermark, m_office->find(kSlug, "units", old)->value("deleted").toObject().value("time").toString());
        tick();
        const QString later = m_office->records(kSlug, "units").constFirst().value("id").toString();
        m_office->remove(kSlug, "units", later);
        const int editsBefore = m_table.edits;
        waitTask(d.exec());
        QVERIFY(m_table.deleted(later));
        QCOMPARE(m_table.edits, editsBefore + 1); // the old deletion is not fetched again
    }

    void modifiedRowsEqualToTheirCreationAreSkipped()
    {
        addUnits(2);
        SetDownload d(unitsSet(), m_table, m_dio);
        waitTask(d.exec());
        tick();
        insertUnit(QStringLiteral("Baru")); // created == updated
        const int edits = m_table.edits;
        waitTask(d.exec());
        QCOMPARE(m_table.edits, edits);
    }

    void formatStamp_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("sent");
        QTest::newRow("zulu with millis") << "2026-01-05T10:00:00.123Z" << "2026-01-05T10:00:00";
        QTest::newRow("offset to utc") << "2026-01-05T10:00:00+07:00" << "2026-01-05T03:00:00";
        QTest::newRow("no zone") << "2026-01-05T10:00:00" << "2026-01-05T10:00:00";
        QTest::newRow("space form") << "2026-01-05 10:00:59" << "2026-01-05T10:00:59";
        QTest::newRow("blank") << "  " << "";
    }

    void formatStamp()
    {
        QFETCH(QString, stamp);
        QFETCH(QString, sent);
        QCOMPARE(SetDownload::formatStamp(stamp), sent);
    }

private:
    void tick() { m_now = m_now.addSecs(5); }

    QString insertUnit(const QString &name)
    {
        return m_office->insert(kSlug, "units", QJsonObject{{"name", name}, {"code", name.toUpper()}})
            ->value("id")
            .toString();
    }

    void addUnits(int n)
    {
        // One second apart: stamps are sent to whole seconds.
        for (int i = 0; i < n; ++i) {
            insertUnit(QStringLiteral("Unit %1").arg(i, 3, 10, QLatin1Char('0')));
            m_now = m_now.addSecs(1);
        }
        tick();
    }

    QList<LoggedRequest> listRequests() const
    {
        QList<LoggedRequest> out;
        for (const auto &r : m_office->requests()) {
            if (r.path == u"/units")
                out << r;
        }
        return out;
    }

    SignedInOffice m_office;
    QDateTime m_now;
    MemoryTable m_table;
    DioService m_dio;
};

QTEST_GUILESS_MAIN(TestSetDownload)
#include "tst_setdownload.moc"

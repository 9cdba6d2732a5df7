// The newest created, updated and deleted stamps a sync increment reads: the same answers as the
// newest row of the whole table, read from an index of the stamp instead of a scan of the table,
// also in a store written before the indexes existed.
#include "localfixture.h"
#include "statementlog.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace {

using Stamps = QList<QVariant>; // one row each; an invalid QVariant stores NULL

const Stamp kStamps[] = {Stamp::Created, Stamp::Updated, Stamp::Deleted};

void insertUnits(const Stamps &stamps)
{
    QSqlQuery q(DBProvider::db().database());
    for (qsizetype i = 0; i < stamps.size(); ++i) {
        q.prepare(QStringLiteral("INSERT INTO units (id, created_at, updated_at, deleted_at) VALUES (?, ?, ?, ?)"));
        q.addBindValue(QStringLiteral("u%1").arg(i));
        const QVariant v = stamps.at(i).isValid() ? stamps.at(i) : QVariant(QMetaType::fromType<QString>());
        for (int c = 0; c < 3; ++c)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
}

// The newest stamp as the whole table's newest row has it: nothing for an empty table or a NULL.
std::optional<std::optional<QString>> newestRow(Stamp which)
{
    const QString column = QString::fromLatin1(SyncedTable::column(which));
    QSqlQuery q(DBProvider::db().database());
    q.exec(QStringLiteral("SELECT %1 FROM units ORDER BY %1 DESC LIMIT 1").arg(column));
    if (!q.next())
        return std::nullopt;
    const QVariant v = q.value(0);
    if (v.isNull() || v.metaType().id() != QMetaType::QString)
        return std::optional<QString>();
    return std::optional<QString>(v.toString());
}

// What one statement run on the store's connection did: how many rows it stepped over in a scan
// of a table, and whether it sorted.
class ScanLog
{
public:
    ScanLog()
    {
        m_db = storeHandle();
        sqlite3_trace_v2(
            m_db, SQLITE_TRACE_PROFILE,
            [](unsigned, void *self, void *stmt, void *) {
                auto *log = static_cast<ScanLog *>(self);
                auto *st = static_cast<sqlite3_stmt *>(stmt);
                log->m_scanned += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
                log->m_sorts += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_SORT, 1);
                return 0;
            },
            this);
    }
    ~ScanLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }

    int scanned() const { return m_scanned; }
    int sorts() const { return m_sorts; }

private:
    sqlite3 *m_db = nullptr;
    int m_scanned = 0;
    int m_sorts = 0;
};

} // namespace

class TestNewestStamps : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_store.reset(); }

    void newestAsTheWholeTable_data();
    void newestAsTheWholeTable();
    void readWithoutAScan_data();
    void readWithoutAScan();

private:
    LocalStore m_store;
};

void TestNewestStamps::newestAsTheWholeTable_data()
{
    QTest::addColumn<Stamps>("stamps");

    QTest::newRow("empty table") << Stamps{};
    QTest::newRow("one row") << Stamps{"2026-01-05T00:00:00Z"};
    QTest::newRow("newest not last written") << Stamps{"2026-01-05T00:00:00Z", "2026-03-01T00:00:00Z", "2026-02-01T00:00:00Z"};
    QTest::newRow("only NULL") << Stamps{QVariant(), QVariant()};
    QTest::newRow("NULL beside stamps") << Stamps{QVariant(), "2026-01-05T00:00:00Z", QVariant()};
    QTest::newRow("empty text") << Stamps{QVariant(), QStringLiteral("")};
    QTest::newRow("empty text below a stamp") << Stamps{"2026-01-05T00:00:00Z", QStringLiteral("")};
    QTest::newRow("number stored as text") << Stamps{QVariant(), 20260105};
}

// Empty table: an error; otherwise what the newest row holds (nothing when it is no text).
void TestNewestStamps::newestAsTheWholeTable()
{
    QFETCH(Stamps, stamps);
    insertUnits(stamps);
    DBProvider &db = DBProvider::db();
    for (const Stamp which : kStamps) {
        const auto expected = newestRow(which);
        if (!expected) {
            QVERIFY_THROWS_EXCEPTION(DbError, db.newestStamp(SyncedTables::units, which));
            continue;
        }
        QCOMPARE(db.newestStamp(SyncedTables::units, which), *expected);
    }
}

void TestNewestStamps::readWithoutAScan_data()
{
    QTest::addColumn<bool>("earlierStore"); // written before the stamps had indexes
    QTest::newRow("new store") << false;
    QTest::newRow("earlier store") << true;
}

void TestNewestStamps::readWithoutAScan()
{
    QFETCH(bool, earlierStore);
    DBProvider &db = DBProvider::db();
    QList<Product> page;
    for (int i = 0; i < 50; ++i) {
        Product p;
        p.id = QStringLiteral("p%1").arg(i);
        p.created.time = p.updated.time = QStringLiteral("2026-01-%1T00:00:00Z").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        page << p;
    }
    db.productAddAll(page);
    for (int i = 3; i < 50; i += 10) {
        Product gone = page.at(i);
        gone.deleted.time = QStringLiteral("2026-02-%1T00:00:00Z").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        QCOMPARE(db.productEdit(gone), 1);
    }
    if (earlierStore) {
        QSqlQuery q(db.database());
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE '%\\_by\\_%\\_at' "
                                      "ESCAPE '\\'")));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        q.finish();
        for (const QString &name : std::as_const(names))
            QVERIFY(q.exec(QStringLiteral("DROP INDEX ") + name));
        db.close();
    }
    for (const Stamp which : kStamps) {
        ScanLog log;
        const QString newest = db.newestStampText(SyncedTables::products, which);
        QCOMPARE(newest, which == Stamp::Deleted ? QStringLiteral("2026-02-24T00:00:00Z") : QStringLiteral("2026-01-28T00:00:00Z"));
        QCOMPARE(log.scanned(), 0);
        QCOMPARE(log.sorts(), 0);
    }
}

QTEST_GUILESS_MAIN(TestNewestStamps)
#include "tst_neweststamps.moc"

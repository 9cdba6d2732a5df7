// The store's guards that keep data whole when SQLite says no: transactions that fail to begin
// or commit, statements refused while they run, bulk pages that fail, and the list queries that
// take what a user types.
#include "localfixture.h"
#include "statementlog.h"

#include <QSqlDriver>
#include <functional>
#include <sqlite3.h>

namespace {

void run(const QString &sql)
{
    QSqlQuery q(DBProvider::db().database());
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char(' ') + sql));
}

qint64 rows(const QString &table)
{
    return LocalStore::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

// SQLite refusing a row while the statement runs (it prepares fine).
void refuseCode(const char *table, const char *code)
{
    run(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 WHEN NEW.code = '%2' "
                       "BEGIN SELECT RAISE(ABORT, 'row refused'); END")
            .arg(QLatin1String(table), QLatin1String(code)));
}

Unit unit(const QString &id, const QString &code)
{
    Unit u;
    u.id = id;
    u.name = QStringLiteral("Unit ") + id;
    u.code = code;
    u.created.time = u.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return u;
}

Contact contact(const QString &id, const QString &name, const QString &code)
{
    Contact c;
    c.id = id;
    c.name = name;
    c.code = code;
    c.isCustomer = true;
    c.created.time = c.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return c;
}

Product entry(const QString &id, const QString &code, const QString &itemCode)
{
    ProductVariantModel v;
    v.id = id + QStringLiteral("-1");
    v.code = itemCode;
    v.name = QStringLiteral("Item ") + id;
    v.isActive = v.isSalable = true;
    Product p;
    p.id = id;
    p.code = code;
    p.name = QStringLiteral("Entry ") + id;
    p.products = {v};
    p.created.time = p.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return p;
}

QStringList ids(const QList<Product> &list)
{
    QStringList out;
    for (const Product &p : list)
        out << p.id.value_or(QString());
    return out;
}

QStringList ids(const QList<Contact> &list)
{
    QStringList out;
    for (const Contact &c : list)
        out << c.id;
    return out;
}


using Work = std::function<void(DBProvider &)>;

} // namespace

Q_DECLARE_METATYPE(Work)

class TestStoreRules : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_store.reset(); }

    void bulkPageRestoresFullSync_data();
    void bulkPageRestoresFullSync();
    void failedCommitRollsBack();
    void failedBeginRunsNothing();
    void statementRefusedWhileRunning_data();
    void statementRefusedWhileRunning();

    void contactSearchTakesAnyText_data();
    void contactSearchTakesAnyText();
    void contactListPassesErrorsOn();
    void scanCodeLeavesOutDeletedEntries();
    void textIndexNarrowsAfterManyDeletes();

private:
    LocalStore m_store;
};

void TestStoreRules::bulkPageRestoresFullSync_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("stored") << false;
    QTest::newRow("refused") << true;
}

// A sale written after a downloaded page must reach the disk before its commit returns, whether
// the page was stored or not.
void TestStoreRules::bulkPageRestoresFullSync()
{
    QFETCH(bool, fails);
    DBProvider &db = DBProvider::db();
    QCOMPARE(LocalStore::scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
    const auto page = [&] {
        db.inBulkTransaction([&] {
            QCOMPARE(LocalStore::scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 1);
            db.unitAdd(unit(QStringLiteral("u1"), QStringLiteral("PCS")));
            if (fails)
                throw DbError(QStringLiteral("database or disk is full"));
        });
    };
    if (fails)
        QVERIFY_THROWS_EXCEPTION(DbError, page());
    else
        page();
    QCOMPARE(LocalStore::scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2); // FULL
    QCOMPARE(LocalStore::scalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt(), 1000);
    QCOMPARE(rows(QStringLiteral("units")), fails ? 0 : 1);
}

// A commit SQLite refuses leaves nothing of the transaction, and the connection free for the next.
void TestStoreRules::failedCommitRollsBack()
{
    DBProvider &db = DBProvider::db();
    run(QStringLiteral("PRAGMA foreign_keys=ON"));
    run(QStringLiteral("CREATE TABLE parent (id TEXT PRIMARY KEY)"));
    run(QStringLiteral("CREATE TABLE child (id TEXT, parent TEXT REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"));
    // The deferred key is checked at COMMIT only.
    QVERIFY_THROWS_EXCEPTION(DbError, db.inTransaction([&] {
        db.unitAdd(unit(QStringLiteral("u1"), QStringLiteral("PCS")));
        db.exec(QStringLiteral("INSERT INTO child (id, parent) VALUES (?, ?)"), {QStringLiteral("c"), QStringLiteral("none")});
    }));
    QVERIFY(sqlite3_get_autocommit(storeHandle()));
    QCOMPARE(rows(QStringLiteral("units")), 0);
    QCOMPARE(rows(QStringLiteral("child")), 0);

    db.inTransaction([&] { db.unitAdd(unit(QStringLiteral("u2"), QStringLiteral("BOX"))); });
    QCOMPARE(rows(QStringLiteral("units")), 1);
}

// A transaction that cannot begin runs none of its writes: they would land in another one.
void TestStoreRules::failedBeginRunsNothing()
{
    DBProvider &db = DBProvider::db();
    run(QStringLiteral("BEGIN"));
    bool ran = false;
    QVERIFY_THROWS_EXCEPTION(DbError, db.inTransaction([&] { ran = true; }));
    QVERIFY(!ran);
    run(QStringLiteral("ROLLBACK"));
    db.inTransaction([&] { db.unitAdd(unit(QStringLiteral("u1"), QStringLiteral("PCS"))); });
    QCOMPARE(rows(QStringLiteral("units")), 1);
}

void TestStoreRules::statementRefusedWhileRunning_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<Work>("good");
    QTest::addColumn<Work>("bad");
    // Units go through the Qt driver, contacts through the built statements on the SQLite handle.
    QTest::newRow("driver statement") << "units"
        << Work([](DBProvider &db) { db.unitAdd(unit(QStringLiteral("u1"), QStringLiteral("PCS"))); })
        << Work([](DBProvider &db) { db.unitAdd(unit(QStringLiteral("u2"), QStringLiteral("BAD"))); });
    QTest::newRow("built statement") << "contacts"
        << Work([](DBProvider &db) { db.contactAdd(contact(QStringLiteral("c1"), QStringLiteral("Ani"), QStringLiteral("C-1"))); })
        << Work([](DBProvider &db) { db.contactAdd(contact(QStringLiteral("c2"), QStringLiteral("Budi"), QStringLiteral("BAD"))); });
}

// Refused at its step, not at prepare: the error carries SQLite's text, the statement stays usable,
// and inside a transaction the rows before it go with it.
void TestStoreRules::statementRefusedWhileRunning()
{
    QFETCH(QString, table);
    QFETCH(Work, good);
    QFETCH(Work, bad);
    DBProvider &db = DBProvider::db();
    refuseCode(table.toLatin1().constData(), "BAD");
    try {
        bad(db);
        QFAIL("the refused row was taken");
    } catch (const DbError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("row refused")), qPrintable(e.message()));
    }
    good(db);
    QCOMPARE(rows(table), 1);
    QVERIFY_THROWS_EXCEPTION(DbError, bad(db));
    good(db); // the same statement again, once more after a refusal

    run(QStringLiteral("DELETE FROM ") + table);
    QVERIFY_THROWS_EXCEPTION(DbError, db.inTransaction([&] {
        good(db);
        bad(db);
    }));
    QVERIFY(sqlite3_get_autocommit(storeHandle()));
    QCOMPARE(rows(table), 0);
}

void TestStoreRules::contactSearchTakesAnyText_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("quote in the name") << "O'Brien" << QStringList{"c1"};
    QTest::newRow("quote, other case") << "o'b" << QStringList{"c1"};
    QTest::newRow("quote in the code") << "K'9" << QStringList{"c2"};
    QTest::newRow("double quote") << "\"Ma\"" << QStringList{"c3"};
    QTest::newRow("statement end and comment") << "x'); DROP TABLE contacts; --" << QStringList{};
    QTest::newRow("lone quote") << "'" << QStringList{"c1", "c2"};
}

void TestStoreRules::contactSearchTakesAnyText()
{
    QFETCH(QString, search);
    QFETCH(QStringList, found);
    DBProvider &db = DBProvider::db();
    db.contactAdd(contact(QStringLiteral("c1"), QStringLiteral("Dan O'Brien"), QStringLiteral("C-1")));
    db.contactAdd(contact(QStringLiteral("c2"), QStringLiteral("Kedai"), QStringLiteral("K'9")));
    db.contactAdd(contact(QStringLiteral("c3"), QStringLiteral("Toko \"Ma\""), QStringLiteral("C-3")));
    QCOMPARE(ids(db.contactList(query(1, 10, QString(), {}, search))), found);
    QCOMPARE(ids(db.contactList(query(1, 10, QStringLiteral("is_customer = ?"), {1}, search))), found);
    QCOMPARE(rows(QStringLiteral("contacts")), 3);
}

// A failed read is not "no customers": the caller sees the error.
void TestStoreRules::contactListPassesErrorsOn()
{
    DBProvider &db = DBProvider::db();
    db.contactAdd(contact(QStringLiteral("c1"), QStringLiteral("Ani"), QStringLiteral("C-1")));
    QVERIFY_THROWS_EXCEPTION(DbError, db.contactList(query(1, 10, QStringLiteral("no_such_column = ?"), {1})));
    QCOMPARE(db.contactList(query()).size(), 1);
}

// A scanned code with its entry's code: an entry deleted on the server is not sold.
void TestStoreRules::scanCodeLeavesOutDeletedEntries()
{
    DBProvider &db = DBProvider::db();
    db.productAdd(entry(QStringLiteral("p1"), QStringLiteral("K-1"), QStringLiteral("899100")));
    Product gone = entry(QStringLiteral("p2"), QStringLiteral("K-1"), QStringLiteral("899100"));
    db.productAdd(gone);
    gone.deleted.time = QStringLiteral("2026-02-01T00:00:00Z");
    db.productEdit(gone);
    const QueryParam scan = query(1, 10, QStringLiteral("scan_code=K-1"), {}, QStringLiteral("899100"));
    QCOMPARE(ids(db.getProductByChildrenCode(scan)), QStringList{"p1"});
    QCOMPARE(ids(db.getProductByChildrenCode(scan, ChildrenLookup::IncludeDeleted)), (QStringList{"p1", "p2"}));
    const QueryParam codeOnly = query(1, 10, QStringLiteral("scan_code=K-1"));
    QCOMPARE(ids(db.getProductByChildrenCode(codeOnly)), QStringList{"p1"});
}

// Rows deleted from the catalogue leave the index: a search they crowded past what a look-up
// names is narrowed again once they are gone.
void TestStoreRules::textIndexNarrowsAfterManyDeletes()
{
    DBProvider &db = DBProvider::db();
    QList<Product> page;
    for (int i = 0; i < 1100; ++i)
        page << entry(QStringLiteral("p%1").arg(i), QStringLiteral("E%1").arg(i), QStringLiteral("SKU%1X").arg(i, 4, 10, QLatin1Char('0')));
    db.productAddAll(page);
    StatementLog log;
    // "SKU0" is in 1000 of 1100 rows: more than a look-up names.
    QCOMPARE(db.getProductByChildrenCode(query(1, 10, QString(), {}, QStringLiteral("SKU0"))).size(), 1000);
    QVERIFY(!log.narrowed(QStringLiteral("product_catalogs")));

    db.inTransaction([&] {
        for (int i = 100; i < 1000; ++i)
            QCOMPARE(db.productDelete(page.at(i)), 1);
    });
    const QList<Product> left = db.getProductByChildrenCode(query(1, 10, QString(), {}, QStringLiteral("SKU0")));
    QVERIFY(log.narrowed(QStringLiteral("product_catalogs")));
    QCOMPARE(left.size(), 100);
    QCOMPARE(left.first().id, QStringLiteral("p0"));
    QCOMPARE(left.last().id, QStringLiteral("p99"));
    QCOMPARE(db.getProductByChildrenCode(query(1, 10, QString(), {}, QStringLiteral("SKU0500X"))).size(), 0);
    QVERIFY(log.narrowed(QStringLiteral("product_catalogs")));
}

QTEST_GUILESS_MAIN(TestStoreRules)
#include "tst_storerules.moc"

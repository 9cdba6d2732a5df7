#include "backoffice.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"

#include "core/preferences.h"
#include "store/bulkwriter.h"
#include "store/dbprovider.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

namespace {

const QString kSlug = QStringLiteral("toko.demo");
constexpr int kRows = 4000; // eight batches of the full copy

qint64 rowsIn(const QString &table)
{
    QSqlQuery q(DBProvider::db().database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

SalesInvoice sale(int n)
{
    SalesInvoice s;
    s.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.number = QStringLiteral("INV%1").arg(n, 5, 10, QLatin1Char('0'));
    s.type = QStringLiteral("sales_invoices");
    s.status = QStringLiteral("approved");
    s.paymentStatus = QStringLiteral("paid");
    s.date = QStringLiteral("2026-03-01");
    s.time = QStringLiteral("08:00:00");
    // A long text, so that a row cut short or mixed with another shows.
    s.description = QStringLiteral("sale %1 ").arg(n).repeated(200);
    s.totalAmount = 10000 + n;
    s.synced = false;
    s.isEdit = false;
    return s;
}

} // namespace

// Sales saved on the till while the first download copies a large set: the copy writes on its own
// connection and thread, and the sale's writes on the UI thread's connection are never lost to it.
class TestSalesDuringDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_office.listen());
        m_office.seed(QJsonDocument::fromJson(
                          "{\"companies\":[{\"slug\":\"toko.demo\",\"name\":\"Toko\"}],"
                          "\"users\":[{\"email\":\"owner@toko.test\",\"password\":\"x\",\"companies\":[\"toko.demo\"]}]}")
                          .object());
        for (int i = 0; i < kRows; ++i) {
            m_office.insert(kSlug, "product_prices",
                            QJsonObject{{"product", QJsonObject{{"id", QStringLiteral("item-%1").arg(i)}}},
                                        {"price", QJsonObject{{"amount", 9000 + i % 100}}}, {"date", "2026-01-01"}});
            m_office.insert(kSlug, "contacts",
                            QJsonObject{{"name", QStringLiteral("Pelanggan %1").arg(i)},
                                        {"code", QStringLiteral("C%1").arg(i)}, {"is_customer", true}});
        }
    }

    void init()
    {
        const QString run = QString::number(++m_run);
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath("db" + run));
        QDir().mkpath(DBProvider::databaseFolder());
        signInTo(m_office, m_dir.filePath("p" + run + ".ini"), "owner@toko.test",
                 "{\"slug\":\"toko.demo\",\"company\":{\"name\":\"Toko\"}}", "{\"id\":\"d1\"}");
    }

    void cleanupTestCase() { DBProvider::db().close(); }

    void everySaleStoredWhole_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("readFirst"); // the sale reads the store before it writes, in one transaction

        QTest::newRow("prices, a save on its own") << "product_prices" << "selling_price" << false;
        QTest::newRow("prices, read then save in one transaction") << "product_prices" << "selling_price" << true;
        QTest::newRow("contacts, read then save in one transaction") << "contacts" << "contacts" << true;
    }

    void everySaleStoredWhole()
    {
        QFETCH(QString, set);
        QFETCH(QString, table);
        QFETCH(bool, readFirst);
        DBProvider &db = DBProvider::db();

        QList<SalesInvoice> saved;
        QStringList failures;
        bool sawPartialCopy = false;
        QTimer till;
        till.setInterval(1);
        connect(&till, &QTimer::timeout, this, [&] {
            const SalesInvoice s = sale(int(saved.size()));
            try {
                if (readFirst) {
                    db.inTransaction([&] {
                        const qint64 copied = rowsIn(table);
                        sawPartialCopy = sawPartialCopy || (copied > 0 && copied < kRows);
                        db.salesInvoiceAdd(s);
                    });
                } else {
                    const qint64 copied = rowsIn(table);
                    sawPartialCopy = sawPartialCopy || (copied > 0 && copied < kRows);
                    db.salesInvoiceAdd(s);
                }
                saved.append(s);
            } catch (const DbError &e) {
                failures << e.message();
            }
        });
        till.start();
        waitTask(Sync::runSet(set));
        till.stop();

        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(" | ")));
        QVERIFY2(sawPartialCopy, "no sale was saved while the copy was writing");
        QCOMPARE(rowsIn(table), qint64(kRows));
        QVERIFY(saved.size() > 10);

        QHash<QString, SalesInvoice> stored;
        for (const SalesInvoice &s : db.getLocalSalesInvoice(QueryParam()))
            stored.insert(s.id, s);
        QCOMPARE(stored.size(), saved.size());
        for (const SalesInvoice &s : std::as_const(saved)) {
            QVERIFY2(stored.contains(s.id), qPrintable(s.number));
            const SalesInvoice &back = stored.value(s.id);
            QCOMPARE(back.number, s.number);
            QCOMPARE(back.description, s.description);
            QCOMPARE(back.totalAmount, s.totalAmount);
            QCOMPARE(back.synced, false);
        }
    }

    // The copy's writer meets a store locked by another writer for longer than it waits: the copy
    // fails where it got to, and the next run goes on from the last link kept and ends the set.
    void aRefusedBatchFailsTheCopyAndTheNextRunEndsIt()
    {
        Preferences *prefs = Preferences::instance();
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        locker.setDatabaseName(DBProvider::db().database().databaseName());
        QVERIFY(locker.open());
        bool locked = false;
        QTimer watch;
        watch.setInterval(1);
        connect(&watch, &QTimer::timeout, this, [&] {
            // Once a batch of the writer is stored, the next one finds the store locked.
            if (!locked && rowsIn(QStringLiteral("contacts")) > 100) {
                QSqlQuery q(locker);
                locked = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            }
        });
        watch.start();
        // Pages that come slowly make the copy last twice as long as the writer keeps a copy's
        // transaction open, so it commits what it holds and the lock meets the copy halfway,
        // however fast this machine writes.
        Fault slow;
        slow.times = -1;
        slow.delayMs = 2 * BulkWriter::kCopyGroupMs / (kRows / 100);
        m_office.addFault(QStringLiteral("GET"), QStringLiteral("/contacts"), slow);
        bool failed = false;
        try {
            waitTask(Sync::runSet(QStringLiteral("contacts")));
        } catch (const std::exception &) {
            failed = true;
        }
        m_office.clearFaults();
        watch.stop();
        QVERIFY(locked);
        QSqlQuery(locker).exec(QStringLiteral("ROLLBACK"));
        locker.close();
        locker = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));

        QVERIFY(failed);
        QVERIFY(!prefs->getBool(QStringLiteral("isContactSyncComplete")));
        const qint64 kept = rowsIn(QStringLiteral("contacts"));
        QVERIFY2(kept > 100 && kept < kRows, qPrintable(QString::number(kept)));

        waitTask(Sync::runSet(QStringLiteral("contacts")));
        QVERIFY(prefs->getBool(QStringLiteral("isContactSyncComplete")));
        QCOMPARE(rowsIn(QStringLiteral("contacts")), qint64(kRows));
    }

private:
    QTemporaryDir m_dir;
    BackOffice m_office;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestSalesDuringDownload)
#include "tst_salesduringdownload.moc"

// The full copy of the large sets goes to the store's writer whole, its first page too, and
// however the copy ends, the UI thread's connection check-points its log again afterwards.
#include "backoffice.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"

#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSlug = QStringLiteral("toko.demo");
constexpr int kRows = 450; // a few pages of every set

QJsonObject entry(int i)
{
    const QString n = QString::number(i);
    const QJsonObject item{{"id", "item-" + n}, {"code", "SKU" + n}, {"name", "Produk " + n}};
    return QJsonObject{{"name", "Produk " + n}, {"code", "P" + n}, {"is_add_on", false}, {"products", QJsonArray{item}}};
}

qint64 scalar(const QString &sql)
{
    QSqlQuery q(DBProvider::db().database());
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

} // namespace

class TestCopyOnWriter : public QObject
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
            m_office.insert(kSlug, "vemo/product_catalogs", entry(i));
            m_office.insert(kSlug, "product_prices",
                            QJsonObject{{"product", QJsonObject{{"id", QStringLiteral("item-%1").arg(i)}}},
                                        {"price", QJsonObject{{"amount", 9000 + i}}}});
            m_office.insert(kSlug, "contacts",
                            QJsonObject{{"name", QStringLiteral("Pelanggan %1").arg(i)}, {"is_customer", true}});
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

    void cleanup() { m_office.clearFaults(); }
    void cleanupTestCase() { DBProvider::db().close(); }

    // The UI thread's connection changes no row of the copy: each page is written on the writer.
    void everyPageOnTheWriter_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("table");
        QTest::newRow("catalogue") << "product_catalogs" << "product_catalogs";
        QTest::newRow("prices") << "product_prices" << "selling_price";
        QTest::newRow("contacts") << "contacts" << "contacts";
    }

    void everyPageOnTheWriter()
    {
        QFETCH(QString, set);
        QFETCH(QString, table);
        const qint64 before = scalar(QStringLiteral("SELECT total_changes()"));
        waitTask(Sync::runSet(set));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table), qint64(kRows));
        QCOMPARE(scalar(QStringLiteral("SELECT total_changes()")), before);
    }

    void checkpointsComeBack_data()
    {
        QTest::addColumn<int>("failingPage"); // 0: none
        QTest::newRow("copy ends") << 0;
        QTest::newRow("copy fails halfway") << 3;
    }

    // While the writer copies, the UI connection leaves the log's check-points to it; they are its
    // own again once the copy is over, whether it ended or failed.
    void checkpointsComeBack()
    {
        QFETCH(int, failingPage);
        if (failingPage) {
            Fault refused;
            refused.times = -1;
            refused.status = 500;
            refused.queryPattern = QStringLiteral("(^|&)page=%1(&|$)").arg(failingPage);
            m_office.addFault(QStringLiteral("GET"), QStringLiteral("/product_prices"), refused);
        }
        bool failed = false;
        try {
            waitTask(Sync::runSet(QStringLiteral("product_prices")));
        } catch (const std::exception &) {
            failed = true;
        }
        QCOMPARE(failed, failingPage != 0);
        QCOMPARE(Preferences::instance()->getBool(QStringLiteral("isSellingPriceSyncComplete")), !failed);
        QTRY_COMPARE(scalar(QStringLiteral("PRAGMA wal_autocheckpoint")), 1000);
    }

private:
    QTemporaryDir m_dir;
    BackOffice m_office;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestCopyOnWriter)
#include "tst_copyonwriter.moc"

#include "backoffice.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"

#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QFile>
#include <QJsonDocument>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSlug = QStringLiteral("toko.demo");
constexpr int kRows = 1200; // twelve pages of the full copy

} // namespace

// The full copy beside the till's own work on the UI thread: the copy's bookkeeping never waits for
// the preferences file behind the pages the copy writes.
class TestCopyBesideSales : public QObject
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
        for (int i = 0; i < kRows; ++i)
            m_office.insert(kSlug, "contacts",
                            QJsonObject{{"name", QStringLiteral("Pelanggan %1").arg(i)},
                                        {"code", QStringLiteral("C%1").arg(i)}, {"is_customer", true}});
    }

    void init()
    {
        const QString run = QString::number(++m_run);
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(m_dir.filePath("db" + run));
        QDir().mkpath(DBProvider::databaseFolder());
        m_prefsFile = m_dir.filePath("p" + run + ".ini");
        signInTo(m_office, m_prefsFile, "owner@toko.test", "{\"slug\":\"toko.demo\",\"company\":{\"name\":\"Toko\"}}",
                 "{\"id\":\"d1\"}");
    }

    void cleanupTestCase() { DBProvider::db().close(); }

    // While the preferences file cannot be written, the copy still ends with its marks readable;
    // they reach the file once it can be written again.
    void copyMarksDoNotWaitForThePreferencesFile()
    {
        Preferences *prefs = Preferences::instance();
        // Known before the copy, so the copy saves nothing but its link and marks.
        prefs->setString(QStringLiteral("last_deleted_time_contact"), QStringLiteral("2026-01-01T00:00:00"));
        const QString lockPath = m_prefsFile + QStringLiteral(".lock");
        QLockFile held(lockPath);
        QVERIFY(held.lock());

        waitTask(Sync::runSet(QStringLiteral("contacts")));
        // A save made on this thread would still be waiting for the lock: the copy would not end.
        QVERIFY(QFile::exists(lockPath));
        QVERIFY(prefs->getBool(QStringLiteral("isContactSyncComplete")));
        QVERIFY(!prefs->contains(QStringLiteral("lastNextLoadmoreContactUrl")));

        held.unlock();
        prefs->flush();
        Preferences onDisk(m_prefsFile);
        QVERIFY(onDisk.getBool(QStringLiteral("isContactSyncComplete")));
        QVERIFY(!onDisk.contains(QStringLiteral("lastNextLoadmoreContactUrl")));
        QCOMPARE(onDisk.getString(QStringLiteral("last_deleted_time_contact")), QStringLiteral("2026-01-01T00:00:00"));
    }

private:
    QTemporaryDir m_dir;
    BackOffice m_office;
    QString m_prefsFile;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestCopyBesideSales)
#include "tst_copybesidesales.moc"

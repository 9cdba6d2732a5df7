#include "core/preferences.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void valuesSurviveAReopen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        {
            Preferences p(path);
            p.setString("access_token", "tok");
            p.setBool("is_show_401", true);
            p.setInt("count_orders", 12);
            p.setDouble("ratio", 0.25);
            p.setString("lastNextLoadmoreContactsUrl", "http://h/api/v2/contacts?page=2&per_page=20");
            p.setString("inventory.is_allow_negative_stock", "x");
        }
        Preferences p(path);
        QCOMPARE(p.getString("access_token"), QStringLiteral("tok"));
        QCOMPARE(p.getBool("is_show_401"), true);
        QCOMPARE(p.getInt("count_orders"), 12);
        QCOMPARE(p.getDouble("ratio"), 0.25);
        QCOMPARE(p.getString("lastNextLoadmoreContactsUrl"), QStringLiteral("http://h/api/v2/contacts?page=2&per_page=20"));
        QVERIFY(p.contains("inventory.is_allow_negative_stock"));
        QVERIFY(!p.optString("missing"));
        QCOMPARE(p.getBool("missing", true), true);
        p.remove("access_token");
        QVERIFY(!p.contains("access_token"));
        p.clear();
        QVERIFY(p.keys().isEmpty());
    }

    // Work still holding the store that another file replaced uses it safely, and its writes stay
    // out of the new store.
    void replacedStoreStaysUsable()
    {
        QTemporaryDir dir;
        Preferences::setInstanceFile(dir.filePath("first.ini"));
        Preferences *held = Preferences::instance();
        Preferences::setInstanceFile(dir.filePath("second.ini"));
        QVERIFY(held != Preferences::instance());
        held->setString("outlet", "late answer");
        QCOMPARE(held->getString("outlet"), QStringLiteral("late answer"));
        QVERIFY(!Preferences::instance()->contains("outlet"));
    }

    // A key with a slash stays one flat key and reads back under its own name.
    void slashInKey()
    {
        QTemporaryDir dir;
        Preferences p(dir.filePath("prefs.ini"));
        p.setString("a/b", "1");
        QCOMPARE(p.getString("a/b"), QStringLiteral("1"));
        QCOMPARE(p.keys(), QStringList{"a/b"});
    }

    // A lazily saved value reads back at once and reaches the file by itself, with the next saved
    // write, or when the store closes; it never waits for the event loop's own QSettings save.
    void lazyValueReachesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        // The file's own text: another QSettings in this process would share the unsaved values.
        const auto onDisk = [&path](const QString &key) -> QVariant {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return {};
            for (const QByteArray &line : f.readAll().split('\n')) {
                if (line.startsWith(key.toUtf8() + '='))
                    return QString::fromUtf8(line.mid(key.size() + 1)).remove(QLatin1Char('"'));
            }
            return {};
        };
        {
            Preferences p(path);
            p.setStringLater("lastNextLoadmoreUnitUrl", "http://h/units?page=2");
            QCOMPARE(p.getString("lastNextLoadmoreUnitUrl"), QStringLiteral("http://h/units?page=2"));
            QCoreApplication::processEvents();
            QVERIFY(!onDisk("lastNextLoadmoreUnitUrl").isValid());
            QTRY_COMPARE_WITH_TIMEOUT(onDisk("lastNextLoadmoreUnitUrl").toString(), QStringLiteral("http://h/units?page=2"), 3000);

            p.setStringLater("lastNextLoadmoreUnitUrl", "http://h/units?page=3");
            p.setBool("isUnitSyncComplete", false);
            QCOMPARE(onDisk("lastNextLoadmoreUnitUrl").toString(), QStringLiteral("http://h/units?page=3"));

            p.setStringLater("lastNextLoadmoreUnitUrl", "http://h/units?page=4");
        }
        QCOMPARE(onDisk("lastNextLoadmoreUnitUrl").toString(), QStringLiteral("http://h/units?page=4"));
    }

    // The store holds session tokens: the file is readable by its owner only.
    void ownerOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/prefs.ini");
        Preferences p(path);
        p.setString("refresh_token", "secret");
        const auto perms = QFile::permissions(path);
        QVERIFY(perms & QFileDevice::ReadOwner);
        QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                           | QFileDevice::WriteOther)));
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"

#include "core/preferences.h"

#include <QTemporaryDir>
#include <QTest>

// How the store's values reach its file: the file is written whole, so what one store did not
// save yet must be saved before another store reads the same file.
class TestPreferenceSaves : public QObject
{
    Q_OBJECT

private slots:
    void replacedStoreHandsOnItsLazyValues_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("a value set later") << false;
        QTest::newRow("a value removed later") << true;
    }

    void replacedStoreHandsOnItsLazyValues()
    {
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        Preferences::setInstanceFile(path);
        Preferences::instance()->setString("isContactSyncComplete", "false");
        if (removed)
            Preferences::instance()->removeLater("isContactSyncComplete");
        else
            Preferences::instance()->setBoolLater("isContactSyncComplete", true);
        Preferences::instance()->setStringLater("lastNextLoadmoreContactUrl", "http://h/contacts?page=3");

        Preferences::setInstanceFile(path);
        Preferences *now = Preferences::instance();
        QCOMPARE(now->contains("isContactSyncComplete"), !removed);
        QCOMPARE(now->getBool("isContactSyncComplete"), !removed);
        QCOMPARE(now->getString("lastNextLoadmoreContactUrl"), QStringLiteral("http://h/contacts?page=3"));
        Preferences::setInstanceFile(dir.filePath("other.ini"));
    }
};

QTEST_GUILESS_MAIN(TestPreferenceSaves)
#include "tst_preferencesaves.moc"

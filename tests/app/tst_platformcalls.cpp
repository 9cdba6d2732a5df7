#include "app/application.h"

#include "core/config.h"
#include "core/preferences.h"
#include "platform/platform.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records what the application asks of the system.
class RecordingPlatform : public Platform
{
public:
    QColor statusBar;
    bool darkIcons = false;
    QStringList permissions;
    std::function<void(const QString &)> task;
    QStringList finished;
    int linkReads = 0;
    std::function<void(const QUrl &)> onLink;

    void setSystemOverlayStyle(const QColor &c, bool dark) override
    {
        statusBar = c;
        darkIcons = dark;
    }
    bool registerBackgroundTask(std::function<void(const QString &)> t) override
    {
        task = std::move(t);
        return true;
    }
    void finishBackgroundTask(const QString &id) override { finished << id; }
    void requestPermissions(const QStringList &p) override { permissions = p; }
    std::optional<QUrl> initialLink() override
    {
        ++linkReads;
        throw std::runtime_error("no link service"); // the listener starts all the same
    }
    void listenForLinks(std::function<void(const QUrl &)> f) override { onLink = std::move(f); }
};

} // namespace

class TestPlatformCalls : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    }
    void cleanup()
    {
        Platform::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }

    void beforeTheWindow()
    {
        RecordingPlatform p;
        Platform::setInstance(&p);
        Application::preparePlatform();
        QCOMPARE(p.statusBar, QColor(Qt::white));
        QVERIFY(p.darkIcons);
        QCOMPARE(p.permissions, QStringList({"location", "storage"}));
        QVERIFY(p.task);
        p.task("fetch-7"); // the headless task only reports itself finished
        QCOMPARE(p.finished, QStringList{"fetch-7"});
    }

    void linkListener_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<bool>("listens");
        QTest::newRow("linux") << Os::linux << false;
        QTest::newRow("windows") << Os::windows << false;
        QTest::newRow("android") << Os::android << true;
        QTest::newRow("ios") << Os::ios << true;
    }

    // Phones and tablets listen for links, even when reading the launch link fails; a link
    // opens no screen.
    void linkListener()
    {
        QFETCH(Os, os);
        QFETCH(bool, listens);
        PlatformType::setOsOverride(os);
        RecordingPlatform p;
        Platform::setInstance(&p);
        QQmlApplicationEngine engine;
        Application app(&engine);
        app.start();
        QCOMPARE(p.linkReads, listens ? 1 : 0);
        QCOMPARE(bool(p.onLink), listens);
        if (listens) {
            const QStringList before = Navigator::instance().stackNames();
            p.onLink(QUrl("https://m.example.test/order/12"));
            QCOMPARE(Navigator::instance().stackNames(), before);
        }
    }

    // The crash report's device brand on Linux: the system's name and id from os-release.
    void linuxBrand_data()
    {
        QTest::addColumn<QString>("osRelease");
        QTest::addColumn<QString>("brand");
        QTest::newRow("Debian, quoted name")
            << "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n"
            << "Debian GNU/Linux - debian";
        QTest::newRow("single quotes, id first") << "ID='fedora'\nNAME='Fedora Linux'\n" << "Fedora Linux - fedora";
        QTest::newRow("nothing read") << "" << "Linux - linux";
        QTest::newRow("ID_LIKE is not the id") << "NAME=Ubuntu\nID_LIKE=debian\nID=ubuntu" << "Ubuntu - ubuntu";
    }
    void linuxBrand()
    {
        QFETCH(QString, osRelease);
        QFETCH(QString, brand);
        QCOMPARE(Platform::linuxBrand(osRelease), brand);
    }

    void deviceBrandReadsThisSystem()
    {
        QFile file("/etc/os-release");
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("no /etc/os-release here");
        QCOMPARE(Platform::instance()->deviceBrand(), Platform::linuxBrand(QString::fromUtf8(file.readAll())));
    }
};

QTEST_MAIN(TestPlatformCalls)
#include "tst_platformcalls.moc"

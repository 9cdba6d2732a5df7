// Files and folders the app makes for itself: a downloaded picture is a new file that no planted
// link can redirect, and the folders it creates, and the usage id's file, are its owner's only.
#include "fixture.h"

#include "chatstub.h"
#include "core/analytics/analytic.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>
#include <sys/stat.h>

namespace {

// Environment variables set for the fixture's lifetime, then put back as they were.
class Environment
{
public:
    ~Environment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }
    void set(const char *name, const QString &value)
    {
        m_saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value.toUtf8());
    }

private:
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

// The umask most systems run with, for the fixture's lifetime: without it a strict umask would
// hide a folder made with the default mode.
struct CommonUmask
{
    mode_t before = ::umask(022);
    ~CommonUmask() { ::umask(before); }
};

unsigned modeOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

} // namespace

class TestOwnerFiles : public QObject
{
    Q_OBJECT

private slots:
    // Links at every name a guessable scheme could pick, all pointing at one victim file.
    void downloadNeverWritesThroughALink()
    {
        HelperFixture f;
        const QString tmp = f.dir.filePath("tmp");
        QVERIFY(QDir().mkpath(tmp));
        Environment env;
        env.set("TMPDIR", tmp);
        const QString victim = f.dir.filePath("victim.txt");
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("keep me");
        v.close();
        for (int i = 0; i < 100; ++i)
            QVERIFY(QFile::link(victim, QDir(tmp).filePath(QString::number(i) + ".png")));

        ChatStub server;
        const QString path = QCoro::waitFor(GFunction::urlToFile(server.url() + "/logo.png"));

        QCOMPARE(contentOf(victim), QByteArray("keep me"));
        const QFileInfo file(path);
        QVERIFY2(!file.isSymLink(), qPrintable(path));
        QVERIFY(file.isFile());
        QCOMPARE(file.absolutePath(), QFileInfo(tmp).absoluteFilePath());
        QCOMPARE(file.suffix(), QStringLiteral("png"));
        QCOMPARE(contentOf(path), QByteArray("{\"ok\":true}"));
        QCOMPARE(modeOf(path), 0600u);
    }

    // A temporary folder that is missing fails the download instead of writing into the working folder.
    void downloadWithoutATemporaryFolderFails()
    {
        HelperFixture f;
        Environment env;
        env.set("TMPDIR", f.dir.filePath("missing"));
        const QStringList before = QDir::current().entryList({"picture-*"}, QDir::Files);
        ChatStub server;
        QVERIFY(isFailure<std::runtime_error>(failureOf(GFunction::urlToFile(server.url() + "/logo.png"))));
        QCOMPARE(QDir::current().entryList({"picture-*"}, QDir::Files), before);
        QVERIFY(!QFileInfo::exists(f.dir.filePath("missing")));
    }

    void foldersAreOwnerOnly_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QStringList>("made"); // the folders the maker creates, below "home"
        QTest::addColumn<QString>("file");     // its file, owner-only too; "" for none
        QTest::newRow("preferences") << "preferences"
                                     << QStringList{"config", "config/Nelto", "config/Nelto/NeltoVEMO"}
                                     << "config/Nelto/NeltoVEMO/preferences.ini";
        QTest::newRow("usage id") << "usage id" << QStringList{"Documents"} << "Documents/.VemoApp3";
    }
    void foldersAreOwnerOnly()
    {
        QFETCH(QString, maker);
        QFETCH(QStringList, made);
        QFETCH(QString, file);
        HelperFixture f;
        const CommonUmask umask;
        // A folder that is already there keeps its mode.
        const QString home = f.dir.filePath("home");
        QVERIFY(QDir().mkdir(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                       | QFileDevice::ExeOther));
        QCOMPARE(modeOf(home), 0755u);
        Environment env;
        env.set("HOME", home);
        env.set("XDG_CONFIG_HOME", home + "/config");

        if (maker == "preferences") {
            Preferences prefs(QDir(home).filePath(file));
            prefs.setString("k", "v");
        } else {
            QVERIFY(!Analytic::clientId().isEmpty());
        }

        QCOMPARE(modeOf(home), 0755u);
        for (const QString &folder : made) {
            const QString path = QDir(home).filePath(folder);
            QVERIFY2(QFileInfo(path).isDir(), qPrintable(folder));
            QCOMPARE(modeOf(path), 0700u);
        }
        if (!file.isEmpty())
            QCOMPARE(modeOf(QDir(home).filePath(file)), 0600u);
    }

    // A usage id file left readable by an earlier version is owner-only once it is written again.
    void unreadableUsageIdIsRewrittenOwnerOnly()
    {
        HelperFixture f;
        const CommonUmask umask;
        Environment env;
        env.set("HOME", f.dir.path());
        env.set("XDG_CONFIG_HOME", f.dir.filePath("config"));
        QVERIFY(QDir().mkpath(f.dir.filePath("Documents")));
        const QString path = f.dir.filePath("Documents/.VemoApp3");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not json");
        old.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));

        const QString id = Analytic::clientId();
        QVERIFY(!id.isEmpty());
        QCOMPARE(Analytic::clientId(), id);
        QCOMPARE(modeOf(path), 0600u);
    }
};

QTEST_GUILESS_MAIN(TestOwnerFiles)
#include "tst_ownerfiles.moc"

// The store's folder: made owner-only, with any parent it lacks; a folder already there keeps its mode.
#include "localfixture.h"

#include <sys/stat.h>

namespace {

unsigned modeOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

} // namespace

class TestStoreFolder : public QObject
{
    Q_OBJECT

private slots:
    void madeOwnerOnly()
    {
        const mode_t umaskBefore = ::umask(022);
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther));
        DBProvider::setDatabaseFolder(dir.filePath("data/Nelto/NeltoVEMO"));
        PlatformType::setOsOverride(Os::linux);
        const bool opened = DBProvider::db().database().isOpen();
        DBProvider::db().close();
        DBProvider::setDatabaseFolder(QString());
        PlatformType::setOsOverride(std::nullopt);
        ::umask(umaskBefore);

        QVERIFY(opened);
        QCOMPARE(modeOf(dir.path()), 0755u);
        for (const char *folder : {"data", "data/Nelto", "data/Nelto/NeltoVEMO"})
            QCOMPARE(modeOf(dir.filePath(folder)), 0700u);
    }
};

QTEST_GUILESS_MAIN(TestStoreFolder)
#include "tst_storefolder.moc"

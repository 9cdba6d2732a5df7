// The demo's push channel: files dropped into its folder are the messages the user opens.
#include "platform/pushservice.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
void drop(const QString &path, const QByteArray &bytes)
{
    // Written beside and renamed, as a writer that is not cut off halfway does.
    QFile file(path + QStringLiteral(".part"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(QFile::rename(path + QStringLiteral(".part"), path));
}
} // namespace

class TestFolderPush : public QObject
{
    Q_OBJECT

private slots:
    void messagesAreOpenedInNameOrderAndRemoved()
    {
        QTemporaryDir dir;
        FolderPushService push(dir.filePath(QStringLiteral("push")));
        QStringList opened;
        // One message was already waiting when the handler came.
        drop(push.folder() + QStringLiteral("/1.json"), R"({"data":{"order":{"id":"ord-1"}}})");
        push.setOpenedHandler([&](const QJsonObject &data) {
            opened << data.value("data").toObject().value("order").toObject().value("id").toString();
        });
        QCOMPARE(opened, QStringList{"ord-1"});

        drop(push.folder() + QStringLiteral("/3.json"), R"({"data":{"order":{"id":"ord-3"}}})");
        drop(push.folder() + QStringLiteral("/2.json"), "not json");
        QTRY_COMPARE(opened, (QStringList{"ord-1", "ord-3"}));
        QTRY_VERIFY(QDir(push.folder()).entryList({QStringLiteral("*.json")}, QDir::Files).isEmpty());
    }

    void nothingIsOpenedWithoutAHandler()
    {
        QTemporaryDir dir;
        FolderPushService push(dir.path());
        drop(dir.filePath(QStringLiteral("1.json")), R"({"data":{}})");
        QCoreApplication::processEvents();
        // Kept for the handler that comes later.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("1.json"))));
    }
};

QTEST_GUILESS_MAIN(TestFolderPush)
#include "tst_folderpush.moc"

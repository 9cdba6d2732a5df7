// A copy through the store's writer leaves its log uncopied into the file until the copy ends:
// the writer's commits and a sale's commit meanwhile run no check-point, and the one check-point
// after the copy, once the till rests, brings the file up to date and gives the UI connection its
// own check-points back.
#include "localfixture.h"

#include "store/bulkwriter.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A contact with a long name, so that a thousand rows pass the 1000 pages after which SQLite
// check-points by default.
Contact contact(int n)
{
    Contact c;
    c.id = QStringLiteral("c%1").arg(n);
    c.name = QStringLiteral("Pelanggan %1 ").arg(n, 4, 10, QLatin1Char('0')).repeated(200);
    c.code = c.id;
    c.isCustomer = true;
    c.created.time = c.updated.time = QStringLiteral("2026-01-01T00:00:00Z");
    return c;
}

qint64 fileSize()
{
    return QFileInfo(DBProvider::filePath()).size();
}

qint64 logFileSize()
{
    return QFileInfo(DBProvider::filePath() + QStringLiteral("-wal")).size();
}

void sale(int n)
{
    DBProvider::db().exec(QStringLiteral("REPLACE INTO setting_transactions (key, value) VALUES (?, ?)"),
                          {QStringLiteral("sale"), QString::number(n)});
}

// The log file's pages held in memory and not yet on the disk (dirty or being written); -1 where
// the system cannot tell (cachestat, Linux 6.5).
qint64 logPagesNotOnDisk()
{
    struct Range
    {
        quint64 offset;
        quint64 length; // 0: to the end of the file
    } range{0, 0};
    struct Stat
    {
        quint64 cached, dirty, writeback, evicted, recentlyEvicted;
    } stat{};
    constexpr long kCachestat = 451;
    const int fd = ::open(QFile::encodeName(DBProvider::filePath() + QStringLiteral("-wal")).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const long rc = ::syscall(kCachestat, fd, &range, &stat, 0);
    ::close(fd);
    return rc == 0 ? qint64(stat.dirty + stat.writeback) : -1;
}

int uiCheckpointPages()
{
    return LocalStore::scalar(QStringLiteral("PRAGMA wal_autocheckpoint")).toInt();
}

} // namespace

class TestBulkCopy : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_store.reset(); }

    void checkpointedOnceTheCopiesEnd_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("one copy") << 1;
        // A copy that begins before the other ends: the log waits for the last one.
        QTest::newRow("two copies at once") << 2;
    }

    void checkpointedOnceTheCopiesEnd()
    {
        QFETCH(int, copies);
        BulkWriter &writer = DBProvider::db().bulkWriter();
        const qint64 before = fileSize();
        for (int i = 0; i < copies; ++i)
            writer.copyStarted();

        // Three commits of about 1.5 MB each, a sale after each one: 1,500 pages in the log.
        constexpr int kRows = 1500;
        for (int piece = 0; piece < 3; ++piece) {
            QFuture<void> stored = writer.run([piece] {
                BulkWriter::current()->inTransaction([piece] {
                    for (int n = piece * 500; n < (piece + 1) * 500; ++n)
                        DBProvider::db().write(DBProvider::contactAddWrite(contact(n)));
                });
            });
            writer.commitSoon();
            stored.waitForFinished();
            sale(piece);
        }
        QCOMPARE(DBProvider::db().getTotalContactCount(), kRows);
        QCOMPARE(fileSize(), before);

        for (int i = 0; i < copies - 1; ++i) {
            QFuture<void> ended = writer.copyEnded();
            QTRY_VERIFY(ended.isFinished());
            sale(copies);
            QCOMPARE(fileSize(), before);
        }
        // A sale just before the last copy ends: the check-point waits until the till rests.
        QElapsedTimer sinceSale;
        sale(copies + 1);
        sinceSale.start();
        QFuture<void> ended = writer.copyEnded();
        writer.run([] {}).waitForFinished();
        if (sinceSale.elapsed() < BulkWriter::kRestMs) {
            QVERIFY(!ended.isFinished());
            QCOMPARE(fileSize(), before);
        }
        QTRY_VERIFY(ended.isFinished());
        QCOMPARE_GT(fileSize(), before + kRows * 3000);
        QCOMPARE(uiCheckpointPages(), 1000);
    }

    // A sale's commit syncs the whole log: what the copy's commits wrote there reaches the disk
    // while the copy runs, so that a sale does not wait for the disk to write it.
    void aCopysLogReachesTheDiskBesideTheWriter()
    {
        BulkWriter &writer = DBProvider::db().bulkWriter();
        writer.copyStarted();
        QFuture<void> stored = writer.run([] {
            BulkWriter::current()->inTransaction([] {
                for (int n = 0; n < 500; ++n)
                    DBProvider::db().write(DBProvider::contactAddWrite(contact(n)));
            });
        });
        writer.commitSoon();
        stored.waitForFinished();
        if (logPagesNotOnDisk() < 0)
            QSKIP("this system does not tell the pages of a file not yet written");
        // Well before the system's own write-back of them (30 s by default).
        QTRY_COMPARE_WITH_TIMEOUT(logPagesNotOnDisk(), 0, 5000);
        QFuture<void> ended = writer.copyEnded();
        QTRY_VERIFY(ended.isFinished());
    }

    // A copy whose log passes the pages after which other writes are check-pointed, with the till
    // resting all along: its rows are still copied into the file only once, after it ends.
    void aLongCopyIsCheckpointedOnceItEnds()
    {
        BulkWriter &writer = DBProvider::db().bulkWriter();
        const qint64 before = fileSize();
        writer.copyStarted();
        // Rows of about 3 KB, a page each, in commits of 5,000.
        constexpr int kRows = BulkWriter::kCheckpointPages + 5000;
        for (int first = 0; first < kRows; first += 5000) {
            const int last = std::min(first + 5000, kRows);
            QFuture<void> stored = writer.run([first, last] {
                BulkWriter::current()->inTransaction([first, last] {
                    for (int n = first; n < last; ++n)
                        DBProvider::db().write(DBProvider::contactAddWrite(contact(n)));
                });
            });
            writer.commitSoon();
            stored.waitForFinished();
        }
        QCOMPARE(DBProvider::db().getTotalContactCount(), kRows);
        QCOMPARE(fileSize(), before);
        QFuture<void> ended = writer.copyEnded();
        QTRY_VERIFY(ended.isFinished());
        QCOMPARE_GT(fileSize(), before + qint64(kRows) * 3000);
        // The next commit starts the log over, and its file shrinks back.
        sale(1);
        QCOMPARE_LE(logFileSize(), DBProvider::kLogFileLimitBytes);
    }

    // A copy whose log reaches the longest the writer lets it grow: the log is copied into the file
    // beside the writer, whose next piece does not wait for that, and the log starts over after it.
    void aLogThatLongIsCopiedBesideTheWriter()
    {
        BulkWriter &writer = DBProvider::db().bulkWriter();
        const qint64 before = fileSize();
        writer.copyStarted();
        // Rows of a page each, until the commit that brings the log to the longest (frames of a
        // page and their 24-byte headers).
        int rows = 0;
        while (logFileSize() / (4096 + 24) < BulkWriter::kLongestLogPages) {
            const int first = rows;
            rows += 1000;
            QFuture<void> stored = writer.run([first, last = rows] {
                BulkWriter::current()->inTransaction([first, last] {
                    for (int n = first; n < last; ++n)
                        DBProvider::db().write(DBProvider::contactAddWrite(contact(n)));
                });
            });
            writer.commitSoon();
            stored.waitForFinished();
        }
        // Run just after that commit: a check-point run by the writer would have brought the file
        // up to date before this piece.
        qint64 sizeInNextPiece = 0;
        writer.run([&] { sizeInNextPiece = fileSize(); }).waitForFinished();
        QCOMPARE_LT(sizeInNextPiece, before + qint64(rows) * 3000);
        // Copied while the copy still runs, not only after it.
        QTRY_VERIFY_WITH_TIMEOUT(fileSize() > before + qint64(rows) * 3000, 60000);
        sale(1);
        QFuture<void> ended = writer.copyEnded();
        QTRY_VERIFY_WITH_TIMEOUT(ended.isFinished(), 60000);
        QCOMPARE(DBProvider::db().getTotalContactCount(), rows);
        sale(2);
        QCOMPARE_LE(logFileSize(), DBProvider::kLogFileLimitBytes);
    }

    // A copy that writes far more than the longest log, without a pause: the log still starts over
    // now and then, so a copy the program's end stops leaves a short log for the next start to read.
    void aLongCopyLeavesAShortLog()
    {
        BulkWriter &writer = DBProvider::db().bulkWriter();
        writer.copyStarted();
        // Rows of a page each: 256 MB.
        constexpr int kRows = 65536;
        for (int first = 0; first < kRows; first += 1000) {
            QFuture<void> stored = writer.run([first, last = std::min(first + 1000, kRows)] {
                BulkWriter::current()->inTransaction([first, last] {
                    for (int n = first; n < last; ++n)
                        DBProvider::db().write(DBProvider::contactAddWrite(contact(n)));
                });
            });
            writer.commitSoon();
            stored.waitForFinished();
        }
        QCOMPARE_LT(logFileSize(), qint64(kRows) * 4096 / 2);
        QFuture<void> ended = writer.copyEnded();
        QTRY_VERIFY_WITH_TIMEOUT(ended.isFinished(), 60000);
        QCOMPARE(DBProvider::db().getTotalContactCount(), kRows);
    }

private:
    LocalStore m_store;
};

QTEST_GUILESS_MAIN(TestBulkCopy)
#include "tst_bulkcopy.moc"

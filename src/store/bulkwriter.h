#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QFuture>
#include <QPromise>
#include <QSqlDatabase>
#include <QString>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct DbWrite;
struct sqlite3;
class RawWrites;

// The store's second connection, on a thread of its own, for the bulk pages of the full download:
// while a page is written there, the UI thread's connection stays free for the sale (WAL lets both
// in). Work runs one piece at a time, in the order given; the connection is opened on the thread
// on first use and is used on no other.
//
// Pieces share one transaction, each in a savepoint of its own: with random keys nearly every row
// touches another index page, and each commit writes every page it touched, so fewer commits write
// far less. The transaction stays open while the writer waits for the next piece; it is committed
// once it has been open for kGroupMs (kCopyGroupMs while a copy runs), when commitSoon() asks (no
// more pieces are coming), or when another connection waits for the write lock (giveWay()): then
// the writer commits after the piece it runs, or at once when it runs none, and lets that
// connection in before it goes on, so a sale waits for one piece at most. A piece's future ends once its transaction is committed; it fails
// when the piece threw or the commit failed.
//
// A copy's rows go in key order of none of their indexes (ids, item ids), so each commit of a large
// table writes nearly every page of those indexes to the log again: with a commit every kGroupMs the
// log, and the copy's time, would grow with the square of its rows. While a copy runs, its
// transaction stays open for kCopyGroupMs (a sale still gets in after one piece).
//
// A transaction is also committed after the piece during which its changed pages filled the
// writer's cache (kCachePages): the pages that did not fit went into the log uncommitted, and any
// of them changed again is written over in the log, after which the commit reads and checksums
// every page the transaction logged since, and rewrites all their headers. A sale waiting for that
// commit waited for the reads, and its sync for the whole transaction's log to be written again.
// Committed as the cache fills, a commit writes the cache's pages once and never goes back.
//
// While a copy runs (copyStarted() to copyEnded()), the log is check-pointed by the writer alone,
// once when the copy ends (and whenever it passes kLongestLogPages): a check-point copies every page
// of the log into the file and waits for the disk twice, so one per commit costs more than the
// inserts, one in the middle of a copy holds its writes for as long as the copy's rows took, and
// one run by a sale's commit on the UI thread would pause the screen.
//
// A log that reaches kLongestLogPages while a copy runs is copied into the file on a connection of
// its own, beside the writer: run by the writer, it held the copy's writes, and with them the walk's
// next pages, for as long as the disk took (seconds for a log that long). The pages the writer
// added meanwhile are copied by the writer after a commit, once they are few, so the log can start
// over. The bound is kept low (64 MB) for a copy the program's end stops: the next start reads the
// whole log it left to rebuild the log's index before its first look-up.
//
// A check-point also keeps the disk busy for a while (a long log is a hundred megabytes and more),
// and a sale's commit meanwhile, which waits for the disk, waits for all of it. So the writer runs
// its check-points once the till has rested for kRestMs (tillCommitted() tells it of the other
// connection's commits), unless the log has grown to kLongestLogPages, and the one after a copy
// waits for a rest at most kMostRestWaitMs.
//
// The writer's commits do not wait for the disk, and a sale's commit syncs the whole log, the
// pages the copy wrote since the last sync included: with the system's write-back minutes away,
// that was all of them, and the sale waited for the disk to write seconds of the copy. So while a
// copy runs, a thread of the writer's syncs the log every kLogSyncMs, holding no lock: a sale's
// sync then finds about that long of the copy's writes still to go.
class BulkWriter
{
public:
    // onCopying(true) when a copy begins, onCopying(false) once the last one ended and its
    // check-point is done: the owner's connection leaves check-points to the writer meanwhile.
    // Both are called on the thread that made the writer.
    explicit BulkWriter(QString filePath, std::function<void(bool copying)> onCopying = {});
    // Lets the queued work finish, closes the connection on its thread and ends the thread (also
    // when the application quits, before the static store goes away).
    ~BulkWriter();
    BulkWriter(const BulkWriter &) = delete;
    BulkWriter &operator=(const BulkWriter &) = delete;

    // Runs work on the writer's thread; the future fails with what the work throws.
    QFuture<void> run(std::function<void()> work);
    // From any thread: another connection waits for the write lock.
    void giveWay()
    {
        m_wanted.store(true, std::memory_order_relaxed);
        commitSoon();
    }
    // From any thread: the open transaction is committed after the pieces queued now.
    void commitSoon();
    // From any thread: another connection committed (a sale, say).
    void tillCommitted();

    // On the thread that made the writer: a copy begins writing through it, or ends (after its
    // last piece was handed over). The future ends once the log is check-pointed; it never fails.
    void copyStarted();
    QFuture<void> copyEnded();

    // The writer whose thread is running, or nullptr on any other thread.
    static BulkWriter *current();
    // On the writer's thread: fn inside the writer's transaction, all of it or nothing (rolled back
    // when it throws). The write lock is taken up front, so a commit never meets a busy snapshot.
    void inTransaction(const std::function<void()> &fn);
    // On the writer's thread, in a piece and outside inTransaction(): waits until ready() holds. The
    // transaction the pieces before left open is committed meanwhile when another connection waits
    // for the write lock, as between pieces, so that it does not wait for what this piece waits for.
    void waitLettingIn(const std::function<bool()> &ready);
    // On the writer's thread: a statement made by one of DBProvider's ...Write builders.
    void write(const DbWrite &statement);

    // How long a transaction of several pieces stays open at most.
    static constexpr int kGroupMs = 250;
    // The same while a copy runs: a crash loses the rows of that long at most, fetched again.
    static constexpr int kCopyGroupMs = 2000;
    // The writer connection's page cache (pages of 4 KB): the most a commit writes, and so what a
    // sale that waits for the commit waits for.
    static constexpr int kCachePages = 2048;
    // The log other writes leave before the writer check-points it (pages of 4 KB): bounds its file.
    static constexpr int kCheckpointPages = 8192;
    // The log at which the writer check-points without waiting for the till to rest.
    static constexpr int kLongestLogPages = 2 * kCheckpointPages;
    // How long the till has made no commit when it rests.
    static constexpr int kRestMs = 500;
    // How long the check-point after a copy waits for a rest at most.
    static constexpr int kMostRestWaitMs = 10000;
    // How often the log is synced beside the writer while a copy runs.
    static constexpr int kLogSyncMs = 20;

private:
    struct Piece
    {
        std::shared_ptr<QPromise<void>> promise;
        std::exception_ptr failed;
    };

    void end();
    void open();
    // Commits what is open and copies the log into the file, as far as no reader still needs it.
    void checkpoint();
    // Copies the log into the file on a connection of its own while the writer goes on.
    void checkpointBeside();
    // Waits for a check-point beside the writer and takes its result.
    void awaitCheckpointBeside();
    // After a commit: check-points once the log holds many pages not yet copied and the till rests,
    // or it holds too many.
    void checkpointIfDue();
    // The copy's check-point once the till rests or waited long enough; then ends the promise.
    void checkpointAfterCopy(std::shared_ptr<QPromise<void>> done, qint64 waitedMs);
    // The open transaction filled the cache: pages went into the log before its commit.
    bool spilled() const;
    // How long the open transaction may stay open.
    int groupMs() const { return m_copying.load(std::memory_order_relaxed) ? kCopyGroupMs : kGroupMs; }
    // Milliseconds since the other connection's last commit.
    qint64 tillRestedMs() const;
    // The writer connection's commit hook: how many pages its log holds.
    static int onLogWritten(void *writer, sqlite3 *db, const char *name, int pages);
    void closeConnection();
    // Commits the open transaction and ends the futures of the pieces run since the last commit.
    void settle();
    // Waits until the connection that asked has taken the write lock (it stops asking).
    void stepAside();
    // After a piece failed: SQLite rolls the whole transaction back on some errors, and then the
    // pieces before it in the transaction are lost too.
    void checkStillOpen(const std::exception_ptr &failed);
    // The writer's wait for the lock: asks again every millisecond, as the UI connection does.
    static int onBusy(void *writer, int tries);
    // The body of m_logSync: syncs the log file while a copy runs, sleeps otherwise.
    void syncLogWhileCopying();
    // On the thread that made the writer: m_logSync is started, and told that m_copying changed.
    void wakeLogSync();

    QString m_filePath;
    QString m_connection;
    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread; the work is queued to it
    QSqlDatabase m_db;
    sqlite3 *m_handle = nullptr;
    std::unique_ptr<RawWrites> m_rawWrites;
    QMetaObject::Connection m_quitting;
    std::function<void(bool)> m_onCopying;
    std::unique_ptr<QObject> m_home; // lives on the thread that made the writer
    int m_copies = 0;                // copies running, on that thread
    std::atomic<bool> m_copying{false};     // m_copies > 0, read on the writer's thread
    std::atomic<bool> m_wanted{false};      // another connection waits for the write lock
    std::atomic<bool> m_commitAsked{false}; // a commit is queued behind the pieces
    QElapsedTimer m_clock;                  // started with the writer; read from any thread
    std::atomic<qint64> m_tillCommittedAt{-kRestMs}; // m_clock's ms at the other connection's last commit
    // On the writer's thread:
    bool m_inTransaction = false;
    QElapsedTimer m_openSince;
    int m_writtenAtBegin = 0; // the connection's pages written when the open transaction began
    QTimer *m_groupEnds = nullptr; // commits a transaction left open while no piece comes
    QElapsedTimer m_busySince;
    std::vector<Piece> m_unsettled;
    int m_logPages = 0;  // in the log after the writer's last commit
    int m_logCopied = 0; // of those, copied into the file by the last check-point
    QFuture<int> m_beside; // a check-point beside the writer: the pages it copied (-1: none)
    bool m_besideTail = false; // one ended: the pages written meanwhile are still to be copied
    // The log's sync beside the writer (made at the first copy):
    std::thread m_logSync;
    std::mutex m_logSyncMutex;
    std::condition_variable m_logSyncWakes;
    bool m_logSyncEnds = false; // under m_logSyncMutex
};

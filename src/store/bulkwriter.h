#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QPromise>
#include <QSqlDatabase>
#include <QString>
#include <QThread>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

struct DbWrite;
struct sqlite3;
class RawWrites;

// The store's second connection, on a thread of its own, for the bulk pages of the full download:
// while a page is written there, the UI thread's connection stays free for the sale (WAL lets both
// in). Work runs one piece at a time, in the order given; the connection is opened on the thread
// on first use and is used on no other.
//
// Pieces queued one behind the other share one transaction, each in a savepoint of its own: with
// random keys nearly every row touches another index page, and each commit writes every page it
// touched, so fewer commits write far less. The transaction is committed when no piece is queued,
// when it has been open for kGroupMs, or when another connection waits for the write lock
// (giveWay()): then the writer commits after the piece it runs and lets that connection in before
// it goes on, so a sale waits for one piece at most. A piece's future ends once its transaction is
// committed; it fails when the piece threw or the commit failed.
class BulkWriter
{
public:
    explicit BulkWriter(QString filePath);
    // Lets the queued work finish, closes the connection on its thread and ends the thread (also
    // when the application quits, before the static store goes away).
    ~BulkWriter();
    BulkWriter(const BulkWriter &) = delete;
    BulkWriter &operator=(const BulkWriter &) = delete;

    // Runs work on the writer's thread; the future fails with what the work throws.
    QFuture<void> run(std::function<void()> work);
    // From any thread: another connection waits for the write lock.
    void giveWay() { m_wanted.store(true, std::memory_order_relaxed); }

    // The writer whose thread is running, or nullptr on any other thread.
    static BulkWriter *current();
    // On the writer's thread: fn inside the writer's transaction, all of it or nothing (rolled back
    // when it throws). The write lock is taken up front, so a commit never meets a busy snapshot.
    void inTransaction(const std::function<void()> &fn);
    // On the writer's thread: a statement made by one of DBProvider's ...Write builders.
    void write(const DbWrite &statement);

    // How long a transaction of several pieces stays open at most.
    static constexpr int kGroupMs = 250;

private:
    struct Piece
    {
        std::shared_ptr<QPromise<void>> promise;
        std::exception_ptr failed;
    };

    void end();
    void open();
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

    QString m_filePath;
    QString m_connection;
    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread; the work is queued to it
    QSqlDatabase m_db;
    sqlite3 *m_handle = nullptr;
    std::unique_ptr<RawWrites> m_rawWrites;
    QMetaObject::Connection m_quitting;
    std::atomic<int> m_queued{0};      // pieces handed to run() and not yet started
    std::atomic<bool> m_wanted{false}; // another connection waits for the write lock
    // On the writer's thread:
    bool m_inTransaction = false;
    QElapsedTimer m_openSince;
    QElapsedTimer m_busySince;
    std::vector<Piece> m_unsettled;
};

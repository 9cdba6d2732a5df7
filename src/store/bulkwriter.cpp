#include "store/bulkwriter.h"

#include "store/dbprovider.h"
#include "store/rawwrites.h"

#include <QAtomicInt>
#include <QFile>
#include <algorithm>
#include <QCoreApplication>
#include <QPromise>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <chrono>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

thread_local BulkWriter *t_current = nullptr;
QAtomicInt g_connections;

void runSql(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(q.lastError().text());
}

} // namespace

BulkWriter::BulkWriter(QString filePath, std::function<void(bool copying)> onCopying)
    : m_filePath(std::move(filePath))
    , m_connection(QStringLiteral("nelto_bulk_%1").arg(g_connections.fetchAndAddRelaxed(1)))
    , m_onCopying(std::move(onCopying))
    , m_home(std::make_unique<QObject>())
{
    m_clock.start();
    m_thread.setObjectName(QStringLiteral("store-bulk"));
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
    if (QCoreApplication *app = QCoreApplication::instance())
        m_quitting = QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this] { end(); });
}

BulkWriter::~BulkWriter()
{
    QObject::disconnect(m_quitting);
    end();
}

void BulkWriter::end()
{
    if (m_logSync.joinable()) {
        {
            const std::lock_guard lock(m_logSyncMutex);
            m_logSyncEnds = true;
        }
        m_logSyncWakes.notify_all();
        m_logSync.join();
    }
    if (!m_thread.isRunning())
        return;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            closeConnection();
            delete m_context;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

BulkWriter *BulkWriter::current()
{
    return t_current;
}

QFuture<void> BulkWriter::run(std::function<void()> work)
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> done = promise->future();
    promise->start();
    QMetaObject::invokeMethod(
        m_context,
        [this, promise, work = std::move(work)] {
            t_current = this;
            std::exception_ptr failed;
            try {
                open();
                work();
            } catch (...) {
                failed = std::current_exception();
            }
            t_current = nullptr;
            if (failed)
                checkStillOpen(failed);
            m_unsettled.push_back({promise, failed});
            if (!m_inTransaction || m_wanted.load(std::memory_order_relaxed) || m_openSince.elapsed() >= groupMs() || spilled())
                settle();
        },
        Qt::QueuedConnection);
    return done;
}

bool BulkWriter::spilled() const
{
    // Pages written before the commit: the cache was full, so the transaction's next pages can
    // only overwrite frames it wrote (the commit then checksums all of them again).
    int written = 0, highest = 0;
    return m_handle && sqlite3_db_status(m_handle, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 0) == SQLITE_OK
        && written > m_writtenAtBegin;
}

void BulkWriter::commitSoon()
{
    // Asked every millisecond by a connection that waits: one commit is queued at a time.
    if (m_commitAsked.exchange(true))
        return;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            m_commitAsked.store(false);
            settle();
        },
        Qt::QueuedConnection);
}

void BulkWriter::tillCommitted()
{
    m_tillCommittedAt.store(m_clock.elapsed(), std::memory_order_relaxed);
}

qint64 BulkWriter::tillRestedMs() const
{
    return m_clock.elapsed() - m_tillCommittedAt.load(std::memory_order_relaxed);
}

void BulkWriter::copyStarted()
{
    if (m_copies++ > 0)
        return;
    m_copying.store(true, std::memory_order_relaxed);
    wakeLogSync();
    if (m_onCopying)
        m_onCopying(true);
}

void BulkWriter::wakeLogSync()
{
    if (!m_logSync.joinable())
        m_logSync = std::thread([this] { syncLogWhileCopying(); });
    {
        // Taken so that the thread cannot miss the change between its check and its wait.
        const std::lock_guard lock(m_logSyncMutex);
    }
    m_logSyncWakes.notify_all();
}

void BulkWriter::syncLogWhileCopying()
{
    const QByteArray path = QFile::encodeName(m_filePath + QStringLiteral("-wal"));
    // SQLite keeps no lock on the log file, so this descriptor of it may be closed at any time.
    int log = -1;
    std::unique_lock lock(m_logSyncMutex);
    while (!m_logSyncEnds) {
        if (!m_copying.load(std::memory_order_relaxed)) {
            if (log >= 0) {
                ::close(log);
                log = -1;
            }
            m_logSyncWakes.wait(lock, [this] { return m_logSyncEnds || m_copying.load(std::memory_order_relaxed); });
            continue;
        }
        lock.unlock();
        if (log < 0)
            log = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (log >= 0)
            ::fdatasync(log);
        lock.lock();
        m_logSyncWakes.wait_for(lock, std::chrono::milliseconds(kLogSyncMs), [this] { return m_logSyncEnds; });
    }
    if (log >= 0)
        ::close(log);
}

QFuture<void> BulkWriter::copyEnded()
{
    if (m_copies == 0 || --m_copies > 0) {
        QPromise<void> done;
        done.start();
        done.finish();
        return done.future();
    }
    m_copying.store(false, std::memory_order_relaxed);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> checkpointed = promise->future();
    QMetaObject::invokeMethod(
        m_context,
        [this, promise] { checkpointAfterCopy(promise, 0); }, Qt::QueuedConnection);
    // The owner's connection takes its check-points back once the writer's is done, unless another
    // copy began meanwhile.
    return checkpointed.then(m_home.get(), [this] {
        if (m_copies == 0 && m_onCopying)
            m_onCopying(false);
    });
}

void BulkWriter::checkpointAfterCopy(std::shared_ptr<QPromise<void>> done, qint64 waitedMs)
{
    settle();
    const qint64 rested = tillRestedMs();
    if (rested >= kRestMs || waitedMs >= kMostRestWaitMs || !m_handle) {
        checkpoint();
#ifdef __GLIBC__
        // The arenas of the threads that read and wrote the copy's rows keep what they freed resident.
        malloc_trim(0);
#endif
        done->finish();
        return;
    }
    const qint64 wait = kRestMs - rested;
    QTimer::singleShot(wait, m_context, [this, done = std::move(done), waited = waitedMs + wait] {
        checkpointAfterCopy(done, waited);
    });
}

void BulkWriter::checkpointIfDue()
{
    if (m_beside.isValid()) {
        if (!m_beside.isFinished())
            return;
        awaitCheckpointBeside();
    }
    // A log that could not start over (a reader still needed it) holds pages copied already.
    const int uncopied = m_logPages - m_logCopied;
    const bool copying = m_copying.load(std::memory_order_relaxed);
    if (copying && m_besideTail) {
        // What the writer added while the check-point beside it ran: copied here once it is short,
        // so that the log starts over, or beside the writer again.
        if (uncopied < kCheckpointPages)
            checkpoint();
        else
            checkpointBeside();
    } else if (copying && uncopied >= kLongestLogPages) {
        checkpointBeside();
    } else if (uncopied >= kLongestLogPages || (!copying && uncopied >= kCheckpointPages && tillRestedMs() >= kRestMs)) {
        checkpoint();
    }
}

void BulkWriter::checkpointBeside()
{
    if (!m_handle)
        return;
    m_besideTail = false;
    const QByteArray path = QFile::encodeName(m_filePath);
    auto copied = std::make_shared<QPromise<int>>();
    m_beside = copied->future();
    copied->start();
    QThreadPool::globalInstance()->start([path, copied] {
        int pages = -1;
        sqlite3 *handle = nullptr;
        // A read first opens the log on this connection.
        if (sqlite3_open_v2(path.constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
            && sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
            // Passive: neither the writer nor a sale waits for it.
            const int rc = sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &pages);
            if (rc != SQLITE_OK && rc != SQLITE_BUSY)
                qWarning("bulk writer: check-point failed: %s", sqlite3_errmsg(handle));
        }
        sqlite3_close(handle);
        copied->addResult(pages);
        copied->finish();
    });
}

void BulkWriter::awaitCheckpointBeside()
{
    if (!m_beside.isValid())
        return;
    m_beside.waitForFinished();
    const int pages = m_beside.resultCount() > 0 ? m_beside.result() : -1;
    m_beside = QFuture<int>();
    // Of the pages the writer's last commit counted; a log started over meanwhile shows at the
    // writer's next commit, whose count falls below what was copied.
    if (pages > 0) {
        m_logCopied = std::min(pages, m_logPages);
        m_besideTail = true;
    }
}

void BulkWriter::checkpoint()
{
    settle();
    awaitCheckpointBeside();
    m_besideTail = false;
    if (!m_handle)
        return;
    // Passive: a sale neither waits for it nor is waited for; pages a reader still needs stay in
    // the log for the next check-point.
    int copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied);
    m_logCopied = std::max(copied, 0);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        qWarning("bulk writer: check-point failed: %s", sqlite3_errmsg(m_handle));
}

void BulkWriter::settle()
{
    std::exception_ptr notCommitted;
    bool committed = false;
    if (m_groupEnds)
        m_groupEnds->stop();
    if (m_inTransaction) {
        m_inTransaction = false;
        QSqlQuery commit(m_db);
        if (!commit.exec(QStringLiteral("COMMIT"))) {
            notCommitted = std::make_exception_ptr(DbError(commit.lastError().text()));
            QSqlQuery rollback(m_db);
            rollback.exec(QStringLiteral("ROLLBACK"));
        } else {
            committed = true;
        }
    }
    for (Piece &piece : m_unsettled) {
        if (const std::exception_ptr failed = piece.failed ? piece.failed : notCommitted)
            piece.promise->setException(failed);
        piece.promise->finish();
    }
    m_unsettled.clear();
    if (m_wanted.load(std::memory_order_relaxed))
        stepAside();
    if (committed)
        checkpointIfDue();
}

void BulkWriter::stepAside()
{
    // A connection waiting for the lock asks again about every millisecond: once a few pass with
    // no asking, it holds the lock, and the writer's next BEGIN waits for its commit.
    for (int i = 0; i < 40 && m_wanted.exchange(false, std::memory_order_relaxed); ++i)
        QThread::usleep(2000);
}

void BulkWriter::checkStillOpen(const std::exception_ptr &failed)
{
    if (!m_inTransaction || !m_handle || !sqlite3_get_autocommit(m_handle))
        return;
    m_inTransaction = false;
    for (Piece &piece : m_unsettled) {
        if (!piece.failed)
            piece.failed = failed;
    }
}

void BulkWriter::open()
{
    if (m_db.isOpen())
        return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_filePath);
    if (!db.open()) {
        const QString error = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        throw DbError(error);
    }
    try {
        // The file is already at the current schema and in WAL mode: the UI connection made it so.
        // Downloaded pages can be fetched again, so they need not wait for the disk. This
        // connection check-points after its commits only once the log is long (copyEnded() runs
        // the copy's one check-point), so that a copy copies its pages into the file about once;
        // checkpointIfDue() decides, not SQLite.
        runSql(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
        runSql(db, QStringLiteral("PRAGMA wal_autocheckpoint=0"));
        runSql(db, QStringLiteral("PRAGMA mmap_size=0"));
        runSql(db, QStringLiteral("PRAGMA cache_size=%1").arg(kCachePages));
        // The journal of each piece's savepoint: written to a file, it took a fifth of a copy's inserts.
        runSql(db, QStringLiteral("PRAGMA temp_store=MEMORY"));
        runSql(db, QStringLiteral("PRAGMA journal_size_limit=%1").arg(DBProvider::kLogFileLimitBytes));
    } catch (const DbError &) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
    m_db = db;
    m_handle = sqliteHandle(m_db);
    // The driver's own wait sleeps up to 100 ms between asks: with sales committing one after the
    // other, the lock is free only in short gaps, and a wait that long can miss them all.
    if (m_handle) {
        sqlite3_busy_handler(m_handle, &BulkWriter::onBusy, this);
        sqlite3_wal_hook(m_handle, &BulkWriter::onLogWritten, this);
    }
    m_rawWrites = std::make_unique<RawWrites>(m_db);
    m_groupEnds = new QTimer(m_context);
    m_groupEnds->setSingleShot(true);
    QObject::connect(m_groupEnds, &QTimer::timeout, m_context, [this] { settle(); });
}

int BulkWriter::onBusy(void *writer, int tries)
{
    constexpr qint64 kBusyTimeoutMs = 5000;
    auto *self = static_cast<BulkWriter *>(writer);
    if (tries == 0)
        self->m_busySince.start();
    if (self->m_busySince.elapsed() >= kBusyTimeoutMs)
        return 0;
    sqlite3_sleep(1);
    return 1;
}

int BulkWriter::onLogWritten(void *writer, sqlite3 *, const char *, int pages)
{
    auto *self = static_cast<BulkWriter *>(writer);
    self->m_logPages = pages;
    if (pages < self->m_logCopied) // the log started over
        self->m_logCopied = 0;
    return SQLITE_OK;
}

void BulkWriter::closeConnection()
{
    settle();
    awaitCheckpointBeside();
    delete m_groupEnds;
    m_groupEnds = nullptr;
    m_rawWrites.reset();
    m_handle = nullptr;
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
    }
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

void BulkWriter::inTransaction(const std::function<void()> &fn)
{
    if (!m_inTransaction) {
        runSql(m_db, QStringLiteral("BEGIN IMMEDIATE"));
        m_inTransaction = true;
        m_openSince.start();
        int highest = 0;
        if (!m_handle || sqlite3_db_status(m_handle, SQLITE_DBSTATUS_CACHE_WRITE, &m_writtenAtBegin, &highest, 0) != SQLITE_OK)
            m_writtenAtBegin = 0;
        m_groupEnds->start(groupMs());
    }
    runSql(m_db, QStringLiteral("SAVEPOINT bulk_piece"));
    try {
        fn();
        runSql(m_db, QStringLiteral("RELEASE bulk_piece"));
    } catch (...) {
        // Nothing to undo when SQLite already rolled the whole transaction back.
        if (m_handle && !sqlite3_get_autocommit(m_handle)) {
            QSqlQuery undo(m_db);
            undo.exec(QStringLiteral("ROLLBACK TO bulk_piece"));
            undo.exec(QStringLiteral("RELEASE bulk_piece"));
        }
        throw;
    }
}

void BulkWriter::waitLettingIn(const std::function<bool()> &ready)
{
    while (!ready()) {
        if (m_inTransaction && m_wanted.load(std::memory_order_relaxed))
            settle();
        QThread::usleep(200);
    }
}

void BulkWriter::write(const DbWrite &statement)
{
    if (m_rawWrites && m_rawWrites->valid()) {
        m_rawWrites->run(statement);
        return;
    }
    QSqlQuery q(m_db);
    if (!q.prepare(statement.sql))
        throw DbError(q.lastError().text());
    for (int i = 0; i < statement.values.size(); ++i)
        q.bindValue(i, statement.values.at(i));
    if (!q.exec())
        throw DbError(q.lastError().text());
}

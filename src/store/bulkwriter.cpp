#include "store/bulkwriter.h"

#include "store/dbprovider.h"
#include "store/rawwrites.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QPromise>
#include <QSqlError>
#include <QSqlQuery>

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

BulkWriter::BulkWriter(QString filePath)
    : m_filePath(std::move(filePath))
    , m_connection(QStringLiteral("nelto_bulk_%1").arg(g_connections.fetchAndAddRelaxed(1)))
{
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
            try {
                open();
                work();
            } catch (...) {
                promise->setException(std::current_exception());
            }
            t_current = nullptr;
            promise->finish();
        },
        Qt::QueuedConnection);
    return done;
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
        // Downloaded pages can be fetched again, so they need not wait for the disk. Check-points
        // stay at the default: this connection runs them after its commits, so that a sale's commit
        // on the UI thread seldom finds the log long enough to run one itself.
        runSql(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
        runSql(db, QStringLiteral("PRAGMA mmap_size=268435456"));
        runSql(db, QStringLiteral("PRAGMA cache_size=-16384"));
    } catch (const DbError &) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
    m_db = db;
    m_rawWrites = std::make_unique<RawWrites>(m_db);
}

void BulkWriter::closeConnection()
{
    m_rawWrites.reset();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
    }
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

void BulkWriter::inTransaction(const std::function<void()> &fn)
{
    runSql(m_db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        fn();
        runSql(m_db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery rollback(m_db);
        rollback.exec(QStringLiteral("ROLLBACK"));
        throw;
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

#pragma once

#include <QFuture>
#include <QSqlDatabase>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

struct DbWrite;
class RawWrites;

// The store's second connection, on a thread of its own, for the bulk pages of the full download:
// while a page is written there, the UI thread's connection stays free for the sale (WAL lets both
// in; a sale waits at most for the batch being committed). Work runs one piece at a time, in the
// order given; the connection is opened on the thread on first use and is used on no other.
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

    // The writer whose thread is running, or nullptr on any other thread.
    static BulkWriter *current();
    // On the writer's thread: fn inside one transaction (committed when fn returns, rolled back
    // when it throws). The write lock is taken up front, so a commit never meets a busy snapshot.
    void inTransaction(const std::function<void()> &fn);
    // On the writer's thread: a statement made by one of DBProvider's ...Write builders.
    void write(const DbWrite &statement);

private:
    void end();
    void open();
    void closeConnection();

    QString m_filePath;
    QString m_connection;
    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread; the work is queued to it
    QSqlDatabase m_db;
    std::unique_ptr<RawWrites> m_rawWrites;
    QMetaObject::Connection m_quitting;
};

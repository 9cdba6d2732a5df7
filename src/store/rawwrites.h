#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

struct DbWrite;
struct sqlite3;
struct sqlite3_stmt;

// The SQLite handle under a Qt connection, or nullptr when its driver hands out none.
sqlite3 *sqliteHandle(const QSqlDatabase &db);

// Runs the store's built statements (DbWrite) straight on the connection's SQLite handle: text is
// bound as UTF-8, converted by Qt's fast codec, where the Qt driver binds UTF-16 that SQLite converts
// once more. Values bind as the Qt driver binds them (a null QString or QByteArray is NULL).
class RawWrites
{
public:
    // Nothing is run this way when the driver hands out no sqlite3 handle (valid() is false).
    explicit RawWrites(const QSqlDatabase &db);
    // Finalizes the statements; the connection can close after this.
    ~RawWrites();
    RawWrites(const RawWrites &) = delete;
    RawWrites &operator=(const RawWrites &) = delete;

    bool valid() const { return m_db != nullptr; }
    // Throws DbError with SQLite's text when the statement is refused.
    void run(const DbWrite &write);

private:
    sqlite3_stmt *statement(const QString &sql);

    sqlite3 *m_db = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
};

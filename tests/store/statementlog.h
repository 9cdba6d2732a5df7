#pragma once
// The store connection's SQLite handle, and a log of the statements it runs.
#include "store/dbprovider.h"

#include <QSqlDriver>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <sqlite3.h>

inline sqlite3 *storeHandle()
{
    const QVariant handle = DBProvider::db().database().driver()->handle();
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// The statements the store's connection runs: shows whether a look-up was narrowed to candidate rows.
class StatementLog
{
public:
    StatementLog()
    {
        m_db = storeHandle();
        sqlite3_trace_v2(
            m_db, SQLITE_TRACE_STMT,
            [](unsigned, void *self, void *, void *sql) {
                static_cast<StatementLog *>(self)->m_sql << QString::fromUtf8(static_cast<const char *>(sql));
                return 0;
            },
            this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }

    // Whether the last statement reading from the table went by a rowid list, and forgets the log.
    bool narrowed(const QString &table)
    {
        const QString head = QStringLiteral("SELECT * FROM ") + table;
        bool found = false;
        for (const QString &sql : std::as_const(m_sql)) {
            if (sql.startsWith(head))
                found = sql.contains(QStringLiteral("rowid IN (SELECT value FROM json_each("));
        }
        m_sql.clear();
        return found;
    }

    // Whether a statement starting so ran, and forgets the log.
    bool ran(const QString &head)
    {
        const bool found = std::any_of(m_sql.cbegin(), m_sql.cend(), [&](const QString &sql) { return sql.startsWith(head); });
        m_sql.clear();
        return found;
    }

private:
    sqlite3 *m_db = nullptr;
    QStringList m_sql;
};

#pragma once
// The rows the store's connection stepped through by full scans of one table while this lives:
// a look-up that reads an index steps through none.
#include "store/dbprovider.h"

#include <QSqlDriver>
#include <QVariant>
#include <cstring>
#include <sqlite3.h>
#include <string>

class TableScans
{
public:
    explicit TableScans(const char *table) : m_table(table)
    {
        const QVariant handle = DBProvider::db().database().driver()->handle();
        m_db = *static_cast<sqlite3 *const *>(handle.constData());
        // The counts are kept per prepared statement, and the store keeps its statements.
        for (sqlite3_stmt *st = sqlite3_next_stmt(m_db, nullptr); st; st = sqlite3_next_stmt(m_db, st))
            sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        sqlite3_trace_v2(
            m_db, SQLITE_TRACE_PROFILE,
            [](unsigned, void *self, void *stmt, void *) {
                auto *scans = static_cast<TableScans *>(self);
                auto *st = static_cast<sqlite3_stmt *>(stmt);
                const char *sql = sqlite3_sql(st);
                if (sql && std::strstr(sql, scans->m_table.c_str()))
                    scans->steps += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
                return 0;
            },
            this);
    }
    ~TableScans() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    TableScans(const TableScans &) = delete;
    TableScans &operator=(const TableScans &) = delete;

    int steps = 0;

private:
    std::string m_table;
    sqlite3 *m_db = nullptr;
};

#pragma once

// A statement on a SQLite handle, for the store's own readers that run beside the Qt driver.

#include <optional>
#include <sqlite3.h>
#include <string>

class Statement
{
public:
    Statement(sqlite3 *db, const std::string &sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    explicit operator bool() const { return m_stmt != nullptr; }
    sqlite3_stmt *get() const { return m_stmt; }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Changes when another connection committed to the file.
inline std::optional<long long> dataVersion(sqlite3 *db)
{
    Statement st(db, "PRAGMA data_version");
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(st.get(), 0);
}

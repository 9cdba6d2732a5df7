#pragma once

// The catalogue's names and codes in memory, for the product search typed a key at a time.

#include <QHash>
#include <QString>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Every row of one table as "name <US> code", ASCII A-Z folded as SQLite's LIKE folds, with whether
// its deleted_at is empty. Answers "deleted_at IS NULL AND (name LIKE '%s%' OR code LIKE '%s%')"
// exactly, without reading the table: a scan of the index over name and code costs a LIKE per row
// and column, 12-16 ms at 80,000 entries, where this costs one memmem per row.
//
// The connection's update hook marks the rows it writes, which are read again before the next
// look-up; a commit by another connection, or rows a REPLACE or a DELETE without WHERE removed
// without telling the hook, read the whole table again.
class NameSearch
{
public:
    explicit NameSearch(const char *table);

    const char *table() const { return m_table.c_str(); }

    // A row this connection wrote (from the update hook: runs no SQL).
    void touch(qint64 rowid, bool inserted);
    // Forgets every row: the next look-up reads the table again.
    void reset();

    struct Found
    {
        qint64 count = 0;
        // The matching rows, ascending, when there are at most the limit asked for.
        std::optional<std::vector<qint64>> rowids;
    };
    // Nothing when the search cannot be answered here: one that is blank (the caller's query adds
    // no condition then), holds a LIKE wildcard or a control character, a transaction open on the
    // connection, or another connection committed within a second of the last read of the table.
    std::optional<Found> find(sqlite3 *db, const QString &search, qsizetype listLimit);

    qsizetype rowCount() const { return qsizetype(m_rowids.size()); }

private:
    // Adds the row of "SELECT rowid, name, code, deleted_at IS NULL" at the end.
    void append(sqlite3_stmt *row);
    bool build(sqlite3 *db);
    bool refresh(sqlite3 *db);
    // Whether the rows kept are the table's; false when reading them again must wait; nothing
    // when a read failed.
    std::optional<bool> current(sqlite3 *db);

    std::string m_table;
    bool m_built = false;
    std::chrono::steady_clock::time_point m_builtAt;
    long long m_dataVersion = -1;
    // Row i is m_text from m_starts[i] to m_starts[i + 1]; a row gone keeps its place, emptied.
    std::string m_text;
    std::vector<qsizetype> m_starts{0};
    std::vector<qint64> m_rowids;
    std::vector<char> m_live;
    QHash<qint64, qsizetype> m_at;
    qsizetype m_rows = 0; // rows not gone
    std::vector<qint64> m_dirty;
    bool m_inserted = false;
    bool m_rebuild = false;
};

#pragma once

// In-memory candidate filters for LIKE '%text%' over the JSON text columns the till searches.

#include "store/namesearch.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
class SharedPieces;

// The rows of one (table, JSON text column) that may hold a search text. Each row is kept by rowid
// as its run text: the stored text cut at every double quote, each piece once, ASCII A-Z folded to
// a-z (SQLite's LIKE folds ASCII only), the pieces joined by double quotes. A search without a
// double quote occurs in the stored text, as LIKE compares, exactly when it occurs in the run text,
// so the rows named here are a superset of the rows LIKE finds. The caller keeps its LIKE: rows
// still named here after they changed or went away only cost a look-up.
//
// Pieces that occur in more rows than a look-up may name (JSON keys, common values) are kept once,
// apart, and left out of the run texts; a search that occurs in one of them is not narrowed.
//
// A large table is read on a thread of its own, through a read-only connection to the same file,
// and the index is used once that read is done and still current: meanwhile a look-up is not
// narrowed, so the plain query answers it. A small table is read in place at its first look-up.
class TextIndex
{
public:
    TextIndex(const char *table, const char *column);
    // Stops a read of the table still running on its thread and waits for it.
    ~TextIndex();
    TextIndex(const TextIndex &) = delete;
    TextIndex &operator=(const TextIndex &) = delete;

    const char *table() const { return m_table.c_str(); }

    // A row this connection wrote (from the update hook: runs no SQL).
    void touch(qint64 rowid, bool inserted);
    // Forgets every row: the next look-up reads the table again.
    void reset();
    // Starts reading a large table on its thread, so that the first look-up finds the index ready.
    void prepare(sqlite3 *db);

    // The rowids, ascending, of the rows whose text may hold the search. Nothing when the index cannot
    // narrow it: an empty search, one with a double quote or a LIKE wildcard, a transaction open on
    // the connection, a large table still being read on its thread, or so many rows that the plain
    // scan costs the same (also a search that occurs in a shared piece).
    std::optional<QList<qint64>> candidates(sqlite3 *db, const QString &search);

    // What the index holds: its rows, and the bytes of their run texts and of the shared pieces.
    qsizetype rowCount() const { return qsizetype(m_rowids.size()); }
    qsizetype textBytes() const;

    // The bound value of "rowid IN (SELECT value FROM json_each(?))".
    static QString jsonArray(const QList<qint64> &rowids);

    // Tests: runs on the thread reading a large table once it has read the first row (the rows it
    // reads are fixed from then on); the read goes on when it returns. Empty: none.
    static void setBuildHook(std::function<void(const char *table)> hook);

private:
    struct Runs;
    class Build;

    // Reads the whole table on this connection.
    bool build(sqlite3 *db);
    void adopt(Runs &runs);
    // Reads a large table on a thread of its own unless one already does; false when the table
    // is small or has no file another connection could open.
    std::optional<bool> startBuild(sqlite3 *db, long long dataVersion);
    // Takes the read that ended, when no other connection committed since it began.
    void takeBuild(long long dataVersion);
    bool refresh(sqlite3 *db);
    bool pruneIfStale(sqlite3 *db, long long dataVersion);
    qsizetype dirtyLimit() const;

    std::string m_table;
    std::string m_column;
    bool m_built = false;
    long long m_dataVersion = -1;
    // The run texts in rowid order, each row from m_starts[i] to m_starts[i + 1].
    std::string m_text;
    std::vector<qint64> m_rowids;
    std::vector<qsizetype> m_starts{0};
    // The pieces left out of the run texts, chosen when the whole table is read. Rows read again
    // after a write leave them out too; a piece that grows common later stays in their run texts.
    std::unique_ptr<SharedPieces> m_shared;
    // Rows written since the last look-up; past dirtyLimit() the table is read again instead.
    std::vector<qint64> m_dirty;
    bool m_rebuild = false;
    bool m_inserted = false;
    // The read running on its own thread, if any, and reads stopped by reset() still ending.
    std::unique_ptr<Build> m_build;
    std::vector<std::unique_ptr<Build>> m_stopped;
};

// The text indexes of the store's connection. The connection's update hook marks the rows it
// writes; each index reads those rows again before its next look-up, and reads its whole table
// again after a commit by another connection (PRAGMA data_version), a large one on its thread.
class TextIndexes
{
public:
    // Installs the hook when the driver hands out its sqlite3 handle; otherwise nothing is indexed.
    TextIndexes(const QSqlDatabase &db, const std::vector<std::pair<const char *, const char *>> &columns);
    // Removes the hook; the connection is still open.
    ~TextIndexes();
    TextIndexes(const TextIndexes &) = delete;
    TextIndexes &operator=(const TextIndexes &) = delete;

    bool active() const { return m_db != nullptr; }
    // See TextIndex::candidates; nothing for a table without an index.
    std::optional<QList<qint64>> candidates(const char *table, const QString &search);
    TextIndex *index(const char *table);
    // The catalogue's names and codes (see NameSearch); none when nothing is indexed.
    NameSearch *names() { return m_db ? m_names.get() : nullptr; }
    void reset();
    // See TextIndex::prepare.
    void prepare();

private:
    sqlite3 *m_db = nullptr;
    std::vector<std::unique_ptr<TextIndex>> m_indexes;
    std::unique_ptr<NameSearch> m_names;
};

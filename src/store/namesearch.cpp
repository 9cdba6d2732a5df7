#include "store/namesearch.h"
#include "store/sqlitestatement.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// After a row's name and after its code: a search holds no control character that could span them.
constexpr char kBetween = '\x1f';

inline char fold(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// A column's text as LIKE reads it: up to its first NUL; NULL matches nothing, so it adds nothing.
void appendFolded(std::string &to, sqlite3_stmt *st, int column)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, column));
    if (!p)
        return;
    for (; *p; ++p)
        to += fold(*p);
}

} // namespace

NameSearch::NameSearch(const char *table) : m_table(table) {}

void NameSearch::touch(qint64 rowid, bool inserted)
{
    if (!m_built || m_rebuild)
        return;
    m_inserted = m_inserted || inserted;
    m_dirty.push_back(rowid);
    // A download rewrote much of the table: reading all of it again is cheaper.
    if (qsizetype(m_dirty.size()) > std::max<qsizetype>(1024, m_rows / 4)) {
        m_rebuild = true;
        std::vector<qint64>().swap(m_dirty);
    }
}

void NameSearch::reset()
{
    m_built = false;
    m_rebuild = false;
    m_inserted = false;
    m_dataVersion = -1;
    std::string().swap(m_text);
    std::vector<qsizetype>{0}.swap(m_starts);
    std::vector<qint64>().swap(m_rowids);
    std::vector<char>().swap(m_live);
    m_at.clear();
    m_rows = 0;
    std::vector<qint64>().swap(m_dirty);
}

void NameSearch::append(sqlite3_stmt *row)
{
    const qint64 rowid = sqlite3_column_int64(row, 0);
    appendFolded(m_text, row, 1);
    m_text += kBetween;
    appendFolded(m_text, row, 2);
    m_text += kBetween;
    m_at.insert(rowid, qsizetype(m_rowids.size()));
    m_rowids.push_back(rowid);
    m_live.push_back(char(sqlite3_column_int(row, 3) != 0));
    m_starts.push_back(qsizetype(m_text.size()));
}

bool NameSearch::build(sqlite3 *db)
{
    // Read through the index over name and code, which holds deleted_at too: the rows themselves
    // carry the long item lists.
    Statement st(db, "SELECT rowid, name, code, deleted_at IS NULL FROM " + m_table);
    if (!st)
        return false;
    reset();
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
        append(st.get());
    if (rc != SQLITE_DONE) {
        reset();
        return false;
    }
    m_rows = qsizetype(m_rowids.size());
    m_built = true;
    return true;
}

bool NameSearch::refresh(sqlite3 *db)
{
    std::sort(m_dirty.begin(), m_dirty.end());
    m_dirty.erase(std::unique(m_dirty.begin(), m_dirty.end()), m_dirty.end());
    // A written row leaves its place empty and, if it is still there, comes back at the end.
    for (const qint64 rowid : m_dirty) {
        const auto it = m_at.constFind(rowid);
        if (it == m_at.cend())
            continue;
        m_live[size_t(*it)] = 0;
        m_rowids[size_t(*it)] = -1;
        m_at.erase(it);
        --m_rows;
    }
    std::string dirty = "[";
    for (size_t i = 0; i < m_dirty.size(); ++i)
        dirty += (i ? "," : "") + std::to_string(m_dirty[i]);
    dirty += ']';
    Statement st(db, "SELECT rowid, name, code, deleted_at IS NULL FROM " + m_table +
                         " WHERE rowid IN (SELECT value FROM json_each(?))");
    if (!st)
        return false;
    sqlite3_bind_text(st.get(), 1, dirty.data(), int(dirty.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        append(st.get());
        ++m_rows;
    }
    m_dirty.clear();
    if (rc != SQLITE_DONE)
        return false;
    // Places left empty by edits: past half of them, read the table again to compact it.
    return qsizetype(m_rowids.size()) <= 2 * m_rows + 1024 || build(db);
}

std::optional<bool> NameSearch::current(sqlite3 *db)
{
    // Read before the rows, so that a commit in between is seen at the next look-up.
    const std::optional<long long> version = dataVersion(db);
    if (!version)
        return std::nullopt;
    if (!m_built || m_rebuild || *version != m_dataVersion) {
        // While a download commits page after page, reading every row again at each keystroke
        // would cost more than the plain query: once a second at most.
        const auto now = std::chrono::steady_clock::now();
        if (m_built && *version != m_dataVersion && now - m_builtAt < std::chrono::seconds(1))
            return false;
        m_builtAt = now;
        if (!build(db))
            return std::nullopt;
    } else if (!m_dirty.empty() && !refresh(db)) {
        return std::nullopt;
    }
    if (m_inserted) {
        // A REPLACE drops the row it displaces, and a DELETE without WHERE empties the table,
        // without telling the hook: the rows left must be the rows kept here.
        m_inserted = false;
        Statement st(db, "SELECT COUNT(*) FROM " + m_table);
        if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
            return std::nullopt;
        if (sqlite3_column_int64(st.get(), 0) != m_rows && !build(db))
            return std::nullopt;
    }
    m_dataVersion = *version;
    return true;
}

std::optional<NameSearch::Found> NameSearch::find(sqlite3 *db, const QString &search, qsizetype listLimit)
{
    if (search.trimmed().isEmpty() || !search.isValidUtf16())
        return std::nullopt;
    for (const QChar c : search) {
        if (c == u'%' || c == u'_' || c.unicode() < 0x20)
            return std::nullopt;
    }
    // Rows written in an open transaction may still be rolled back, which the hook does not report.
    if (!sqlite3_get_autocommit(db))
        return std::nullopt;
    const std::optional<bool> ready = current(db);
    if (!ready)
        reset();
    if (ready != true)
        return std::nullopt;

    QByteArray needle = search.toUtf8();
    for (char &c : needle)
        c = fold(c);
    Found found;
    std::vector<qint64> rows;
    const char *const base = m_text.data();
    const char first = needle.front();
    const qsizetype rest = needle.size() - 1;
    for (size_t i = 0; i < m_rowids.size(); ++i) {
        if (!m_live[i])
            continue;
        // Rows are short: a memchr for the first byte per row costs less than memmem's set-up.
        const char *p = base + m_starts[i];
        const char *const last = base + m_starts[i + 1] - rest; // a match starts before this
        bool hit = false;
        while (p < last && (p = static_cast<const char *>(std::memchr(p, first, size_t(last - p))))) {
            if (rest == 0 || (p[1] == needle[1] && std::memcmp(p + 2, needle.constData() + 2, size_t(rest - 1)) == 0)) {
                hit = true;
                break;
            }
            ++p;
        }
        if (!hit)
            continue;
        ++found.count;
        if (qsizetype(rows.size()) <= listLimit)
            rows.push_back(m_rowids[i]);
    }
    if (qsizetype(rows.size()) <= listLimit) {
        std::sort(rows.begin(), rows.end());
        found.rowids = std::move(rows);
    }
    return found;
}

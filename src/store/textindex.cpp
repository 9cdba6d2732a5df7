#include "store/textindex.h"
#include "store/sqlitestatement.h"

#include "store/rawwrites.h"

#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <string.h> // memmem
#include <thread>

namespace {

// At most this many candidates, and at most half the rows of a larger table: past that, the plain
// scan reads no more than the look-ups by rowid would.
constexpr qsizetype kMostCandidates = 4096;

qsizetype candidateLimit(qsizetype rows)
{
    return qBound(qsizetype(512), rows / 2, kMostCandidates);
}

// A table spanning more rowids than this is read on a thread of its own: read in place it would
// hold the look-up for several milliseconds.
constexpr qint64 kInPlaceRows = 2048;

std::function<void(const char *)> g_buildHook;

inline char fold(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}


template<typename List>
std::string jsonText(const List &rowids)
{
    std::string out;
    out.reserve(rowids.size() * 8 + 2);
    out += '[';
    for (auto it = rowids.begin(); it != rowids.end(); ++it) {
        if (it != rowids.begin())
            out += ',';
        out += std::to_string(*it);
    }
    out += ']';
    return out;
}

// Folds ASCII A-Z to a-z, eight bytes at a time.
void foldAscii(char *p, qsizetype n)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        const quint64 low = w & (0x7f * ones);
        // High bit of each byte: at least 'A', above 'Z', not part of a multi-byte character.
        const quint64 upper = ((low + (0x80 - 'A') * ones) ^ (low + (0x7f - 'Z') * ones)) & ~w & (0x80 * ones);
        w ^= upper >> 2;
        std::memcpy(p + i, &w, 8);
    }
    for (; i < n; ++i)
        p[i] = fold(p[i]);
}

inline quint64 pieceHash(const char *p, qsizetype n)
{
    constexpr quint64 k = 0x9E3779B97F4A7C15ULL;
    quint64 h = quint64(n) * k;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * k;
        h ^= h >> 29;
    }
    // The last 1 to 7 bytes in fixed-size (overlapping) loads.
    const qsizetype rest = n - i;
    if (rest > 0) {
        const auto *u = reinterpret_cast<const uchar *>(p + i);
        quint64 w;
        if (rest >= 4) {
            quint32 a, b;
            std::memcpy(&a, u, 4);
            std::memcpy(&b, u + rest - 4, 4);
            w = a | quint64(b) << 32;
        } else {
            w = u[0] | quint64(u[rest / 2]) << 8 | quint64(u[rest - 1]) << 16;
        }
        h = (h ^ w) * k;
        h ^= h >> 29;
    }
    return h;
}

// Compares the first and the last sizeof(Word) bytes: all of a piece of one to two words.
template<typename Word>
bool sameEnds(const char *a, const char *b, qsizetype n)
{
    Word x[2], y[2];
    std::memcpy(&x[0], a, sizeof(Word));
    std::memcpy(&x[1], a + n - sizeof(Word), sizeof(Word));
    std::memcpy(&y[0], b, sizeof(Word));
    std::memcpy(&y[1], b + n - sizeof(Word), sizeof(Word));
    return x[0] == y[0] && x[1] == y[1];
}

// Short pieces (most of them: keys, numbers, punctuation) are compared and moved with a few
// fixed-size loads instead of a library call each.
inline bool samePiece(const char *a, const char *b, qsizetype n)
{
    if (n >= 8 && n <= 16)
        return sameEnds<quint64>(a, b, n);
    if (n >= 4 && n < 8)
        return sameEnds<quint32>(a, b, n);
    return std::memcmp(a, b, size_t(n)) == 0;
}

// Moves n bytes to a lower address (the regions may overlap).
inline void moveDown(char *to, const char *from, qsizetype n)
{
    if (n >= 8 && n <= 16) {
        quint64 head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else {
        std::memmove(to, from, size_t(n));
    }
}

} // namespace

// Pieces kept once for all rows instead of in each row's run text, each followed by a double quote,
// found again by content.
class SharedPieces
{
public:
    qsizetype bytes() const { return qsizetype(m_text.size()); }
    // Whether a folded search without a double quote occurs in one of the pieces.
    bool occursIn(const QByteArray &needle) const
    {
        return ::memmem(m_text.data(), m_text.size(), needle.constData(), size_t(needle.size())) != nullptr;
    }

    bool contains(const char *piece, qsizetype n, quint64 hash) const
    {
        if (m_slots.empty())
            return false;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(hash) & mask; m_slots[i].size != 0; i = (i + 1) & mask) {
            const Slot &slot = m_slots[i];
            if (slot.hash == hash && slot.size == quint32(n) && samePiece(m_text.data() + slot.offset, piece, n))
                return true;
        }
        return false;
    }

    // Adds a piece not yet in the set.
    void add(const char *piece, qsizetype n, quint64 hash)
    {
        if ((m_used + 1) * 2 > qsizetype(m_slots.size())) {
            std::vector<Slot> old(std::max<size_t>(16, m_slots.size() * 2));
            old.swap(m_slots);
            for (const Slot &s : old) {
                if (s.size != 0)
                    place(s);
            }
        }
        place(Slot{hash, qsizetype(m_text.size()), quint32(n)});
        ++m_used;
        m_text.append(piece, size_t(n));
        m_text.push_back('"');
    }

private:
    struct Slot
    {
        quint64 hash = 0;
        qsizetype offset = 0;
        quint32 size = 0; // 0: an empty slot (pieces are never empty)
    };

    void place(const Slot &s)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = size_t(s.hash) & mask;
        while (m_slots[i].size != 0)
            i = (i + 1) & mask;
        m_slots[i] = s;
    }

    std::string m_text;
    std::vector<Slot> m_slots;
    qsizetype m_used = 0;
};

namespace {

// In how many rows each piece occurs, while a whole table is read. A piece in more rows than any
// look-up may name is added to the shared pieces at once, so that the rows after it leave it out;
// the others are known only once every row is counted.
class PieceCounts
{
public:
    explicit PieceCounts(SharedPieces &shared) : m_shared(shared) {}

    // Most pieces of a row are looked up in a table far larger than the caches: asked for ahead,
    // all the row's slots are fetched at once.
    void prefetch(quint64 hash) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[size_t(hash) & (m_slots.size() - 1)]);
    }

    // Counts the n bytes at read in the text at base, a piece new in the row of the given number
    // (from 0) and moved to write next, unless shared: false when it has just become shared.
    bool count(const char *base, qsizetype read, qsizetype write, qsizetype n, quint64 hash, qsizetype row)
    {
        // Slots are kept small for the caches: a longer piece, or one past the first 4 GB of text,
        // is not counted and stays in the run texts.
        if (n > 0xffff || write > 0xffffffff)
            return true;
        if ((m_used + 1) * 4 > qsizetype(m_slots.size()) * 3)
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (slot.size == 0) {
                slot = Slot{hash, quint32(write), quint16(n), 1};
                ++m_used;
                return true;
            }
            if (slot.hash == hash && slot.size == quint16(n) && samePiece(base + slot.offset, base + read, n)) {
                if (++slot.rows <= kMostCandidates)
                    return true;
                m_shared.add(base + read, n, hash);
                m_sharedAt = row;
                return false;
            }
        }
    }

    // Shares the pieces of more than limit rows not shared yet, and answers how many rows from the
    // first may still hold shared pieces in their run texts.
    qsizetype finish(const char *base, qsizetype limit, qsizetype rows)
    {
        qsizetype cut = m_sharedAt;
        for (const Slot &slot : m_slots) {
            if (slot.size != 0 && slot.rows > limit && slot.rows <= kMostCandidates) {
                m_shared.add(base + slot.offset, slot.size, slot.hash);
                cut = rows;
            }
        }
        return cut;
    }

private:
    struct Slot
    {
        quint64 hash = 0;
        quint32 offset = 0; // of the piece in the first row holding it
        quint16 size = 0; // 0: an empty slot
        quint16 rows = 0; // counted up to one past kMostCandidates

    };

    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(4096, m_slots.size() * 2));
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &s : old) {
            if (s.size == 0)
                continue;
            size_t i = size_t(s.hash) & mask;
            while (m_slots[i].size != 0)
                i = (i + 1) & mask;
            m_slots[i] = s;
        }
    }

    SharedPieces &m_shared;
    std::vector<Slot> m_slots;
    qsizetype m_used = 0;
    qsizetype m_sharedAt = 0;
};

// Appends rows to a set of run texts. A row is copied once, folded, and its pieces are kept in
// place, each followed by the double quote that ended it; a shared piece, or one seen before in the
// row, is dropped. The pieces of the row are found again through a small open-addressing table whose
// slots count as empty once they belong to an earlier row.
class RunWriter
{
public:
    RunWriter(std::string &text, std::vector<qint64> &rowids, std::vector<qsizetype> &starts,
              const SharedPieces &shared, PieceCounts *counts = nullptr)
        : m_text(text), m_rowids(rowids), m_starts(starts), m_shared(shared), m_counts(counts)
    {
    }

    void add(qint64 rowid, const char *data, qsizetype size)
    {
        if (++m_generation == 0) {
            std::fill(m_slots.begin(), m_slots.end(), Slot{});
            m_generation = 1;
        }
        m_used = 0;
        const qsizetype rowNumber = qsizetype(m_rowids.size());
        const qsizetype row = qsizetype(m_text.size());
        m_text.append(data, size_t(size));
        m_text.push_back('"'); // ends the last piece
        char *const base = m_text.data();
        foldAscii(base + row, size);
        // The pieces not shared first, then what is kept of them: moving a piece down never reaches
        // the next.
        m_pieces.clear();
        const qsizetype end = row + size + 1;
        for (qsizetype at = row; at < end;) {
            const char *quote = static_cast<const char *>(std::memchr(base + at, '"', size_t(end - at)));
            const qsizetype n = quote - (base + at);
            if (n > 0) {
                const quint64 hash = pieceHash(base + at, n);
                if (!m_shared.contains(base + at, n, hash)) {
                    m_pieces.push_back(Piece{at, n, hash});
                    if (m_counts)
                        m_counts->prefetch(hash);
                }
            }
            at += n + 1;
        }
        qsizetype write = row;
        for (const auto &[read, n, hash] : m_pieces) {
            // Counted before it is recorded in the row: a piece just shared is never written.
            Slot *slot = newSlot(base, read, n, hash);
            if (slot && m_counts && m_shared.contains(base + read, n, hash))
                slot = nullptr; // shared at an earlier piece of this row
            if (slot && (!m_counts || m_counts->count(base, read, write, n, hash, rowNumber))) {
                *slot = Slot{m_generation, quint32(n), hash, write};
                ++m_used;
                if (write != read)
                    moveDown(base + write, base + read, n + 1);
                write += n + 1;
            }
        }
        m_text.resize(size_t(write));
        m_rowids.push_back(rowid);
        m_starts.push_back(write);
    }

private:
    struct Slot
    {
        quint32 generation = 0;
        quint32 size = 0;
        quint64 hash = 0;
        qsizetype offset = 0;
    };

    struct Piece
    {
        qsizetype at;
        qsizetype size;
        quint64 hash;
    };

    // The free slot for the piece of n bytes at read, or nothing when the row already keeps it.
    Slot *newSlot(const char *base, qsizetype read, qsizetype n, quint64 hash)
    {
        if ((m_used + 1) * 2 > qsizetype(m_slots.size()))
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (slot.generation != m_generation)
                return &slot;
            if (slot.hash == hash && slot.size == quint32(n) && samePiece(base + slot.offset, base + read, n))
                return nullptr;
        }
    }

    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(64, m_slots.size() * 2));
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &s : old) {
            if (s.generation != m_generation)
                continue;
            size_t i = size_t(s.hash) & mask;
            while (m_slots[i].generation == m_generation)
                i = (i + 1) & mask;
            m_slots[i] = s;
        }
    }

    std::string &m_text;
    std::vector<qint64> &m_rowids;
    std::vector<qsizetype> &m_starts;
    const SharedPieces &m_shared;
    PieceCounts *const m_counts;
    std::vector<Piece> m_pieces;
    std::vector<Slot> m_slots;
    quint32 m_generation = 0;
    qsizetype m_used = 0;
};

// Drops the shared pieces from the run texts of the first rows, in place, and moves the rows after
// them down.
void dropShared(std::string &text, std::vector<qsizetype> &starts, const SharedPieces &shared, qsizetype rows)
{
    char *const base = text.data();
    qsizetype read = 0;
    qsizetype write = 0;
    for (qsizetype row = 0; row < rows; ++row) {
        const qsizetype end = starts[size_t(row) + 1];
        starts[size_t(row)] = write;
        while (read < end) {
            const char *quote = static_cast<const char *>(std::memchr(base + read, '"', size_t(end - read)));
            const qsizetype n = quote - (base + read);
            if (!shared.contains(base + read, n, pieceHash(base + read, n))) {
                if (write != read)
                    moveDown(base + write, base + read, n + 1);
                write += n + 1;
            }
            read += n + 1;
        }
    }
    const qsizetype freed = read - write;
    if (freed == 0)
        return;
    std::memmove(base + write, base + read, text.size() - size_t(read));
    for (size_t i = size_t(rows); i < starts.size(); ++i)
        starts[i] -= freed;
    text.resize(text.size() - size_t(freed));
}

// Reads (rowid, text) rows of a statement into run texts; fails once stop is set. first runs after
// the first row is read.
bool readRuns(sqlite3_stmt *st, RunWriter &writer, const std::atomic<bool> *stop = nullptr,
              const std::function<void()> &first = {})
{
    int rc;
    bool started = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!started && first)
            first();
        started = true;
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
        const qsizetype size = sqlite3_column_bytes(st, 1);
        writer.add(sqlite3_column_int64(st, 0), text, text ? size : 0);
    }
    return rc == SQLITE_DONE;
}

} // namespace

// The run texts of a whole table and the pieces shared by its rows.
struct TextIndex::Runs
{
    std::string text;
    std::vector<qint64> rowids;
    std::vector<qsizetype> starts{0};
    SharedPieces shared;

    // Reads the table through db (on the thread that opened it).
    bool read(sqlite3 *db, const std::string &table, const std::string &column, const std::atomic<bool> *stop = nullptr,
              const std::function<void()> &first = {})
    {
        Statement st(db, "SELECT rowid, " + column + " FROM " + table + " ORDER BY rowid");
        if (!st)
            return false;
        // A piece in more rows than a look-up may name would only make it give up: such pieces are
        // shared. The counts are dropped once the table is read.
        qsizetype cut = 0;
        {
            PieceCounts counts(shared);
            RunWriter writer(text, rowids, starts, shared, &counts);
            if (!readRuns(st.get(), writer, stop, first))
                return false;
            cut = counts.finish(text.data(), candidateLimit(qsizetype(rowids.size())), qsizetype(rowids.size()));
        }
        if (cut > 0)
            dropShared(text, starts, shared, cut);
        text.shrink_to_fit();
        return true;
    }
};

// One read of a whole table on a thread of its own, through a read-only connection of its own: a
// single statement, so its rows are those of one commit. The rows the store's connection writes
// meanwhile are noted here (on the UI thread) and read again once the result is taken.
class TextIndex::Build
{
public:
    Build(const char *path, const std::string &table, const std::string &column, long long dataVersion,
          qsizetype dirtyLimit)
        : dataVersion(dataVersion), m_dirtyLimit(dirtyLimit), m_hook(g_buildHook)
    {
        m_thread = std::thread([this, path = std::string(path), table, column] { run(path, table, column); });
    }
    ~Build()
    {
        stop();
        m_thread.join();
    }
    Build(const Build &) = delete;
    Build &operator=(const Build &) = delete;

    void stop() { m_stop.store(true, std::memory_order_relaxed); }
    bool done() const { return m_done.load(std::memory_order_acquire); }
    // Whether the table was read whole and every row written since can be read again.
    bool usable() const { return m_ok && !m_overflow; }

    void touch(qint64 rowid, bool inserted)
    {
        if (m_overflow)
            return;
        m_inserted = m_inserted || inserted;
        m_dirty.push_back(rowid);
        if (qsizetype(m_dirty.size()) > m_dirtyLimit) {
            m_overflow = true;
            std::vector<qint64>().swap(m_dirty);
        }
    }

    // The UI connection's PRAGMA data_version when the read began.
    const long long dataVersion;
    Runs runs;

    std::vector<qint64> takeDirty() { return std::move(m_dirty); }
    bool inserted() const { return m_inserted; }

private:
    void run(const std::string &path, const std::string &table, const std::string &column)
    {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 1000);
            const std::function<void()> first = m_hook ? std::function<void()>([&] { m_hook(table.c_str()); })
                                                       : std::function<void()>();
            m_ok = runs.read(db, table, column, &m_stop, first);
        }
        sqlite3_close(db);
        m_done.store(true, std::memory_order_release);
    }

    const qsizetype m_dirtyLimit;
    const std::function<void(const char *)> m_hook;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    bool m_ok = false; // on the thread until m_done
    // On the UI thread:
    std::vector<qint64> m_dirty;
    bool m_inserted = false;
    bool m_overflow = false;
    std::thread m_thread; // started last, once the members it uses are made
};

TextIndex::TextIndex(const char *table, const char *column)
    : m_table(table), m_column(column), m_shared(std::make_unique<SharedPieces>())
{
}

TextIndex::~TextIndex()
{
    if (m_build)
        m_build->stop();
    for (const auto &stopped : m_stopped)
        stopped->stop();
}

void TextIndex::setBuildHook(std::function<void(const char *table)> hook)
{
    g_buildHook = std::move(hook);
}

void TextIndex::touch(qint64 rowid, bool inserted)
{
    if (m_build)
        m_build->touch(rowid, inserted);
    if (!m_built || m_rebuild)
        return;
    m_inserted = m_inserted || inserted;
    m_dirty.push_back(rowid);
    if (qsizetype(m_dirty.size()) > dirtyLimit()) {
        // A download rewrote much of the table: reading all of it again is cheaper.
        m_rebuild = true;
        std::vector<qint64>().swap(m_dirty);
    }
}

void TextIndex::reset()
{
    // A read running now may hold rows of before the reset: it is left to end on its own.
    if (m_build) {
        m_build->stop();
        m_stopped.push_back(std::move(m_build));
    }
    m_built = false;
    m_rebuild = false;
    m_inserted = false;
    m_dataVersion = -1;
    std::string().swap(m_text);
    std::vector<qint64>().swap(m_rowids);
    std::vector<qsizetype>{0}.swap(m_starts);
    *m_shared = SharedPieces();
    std::vector<qint64>().swap(m_dirty);
}

qsizetype TextIndex::textBytes() const
{
    return qsizetype(m_text.size()) + m_shared->bytes();
}

qsizetype TextIndex::dirtyLimit() const
{
    return std::max<qsizetype>(1024, rowCount() / 4);
}

QString TextIndex::jsonArray(const QList<qint64> &rowids)
{
    return QString::fromLatin1(jsonText(rowids));
}

std::optional<QList<qint64>> TextIndex::candidates(sqlite3 *db, const QString &search)
{
    if (search.isEmpty() || !search.isValidUtf16())
        return std::nullopt;
    for (const QChar c : search) {
        // A NUL would end SQLite's pattern early.
        if (c == u'"' || c == u'%' || c == u'_' || c.unicode() == 0)
            return std::nullopt;
    }
    // Rows written in an open transaction may still be rolled back, which the hook does not report.
    if (!sqlite3_get_autocommit(db))
        return std::nullopt;

    // Read before the rows, so that a commit in between is seen at the next look-up.
    const std::optional<long long> version = dataVersion(db);
    bool ok = version.has_value();
    if (ok)
        takeBuild(*version);
    if (ok && (!m_built || m_rebuild || *version != m_dataVersion)) {
        const std::optional<bool> elsewhere = startBuild(db, *version);
        // Until the table is read on its thread, the plain query answers.
        if (elsewhere == true)
            return std::nullopt;
        ok = elsewhere.has_value() && build(db);
    } else if (ok && !m_dirty.empty()) {
        ok = refresh(db);
    }
    if (ok && m_inserted)
        ok = pruneIfStale(db, *version);
    if (!ok) {
        reset();
        return std::nullopt;
    }
    m_dataVersion = *version;

    QByteArray needle = search.toUtf8();
    for (char &c : needle)
        c = fold(c);
    // A match lies inside one piece of its row, as the search holds no double quote. Either that
    // piece is shared, and then the search occurs in a shared piece and is left to the plain query
    // here, or it is in the row's run text, where the scan below finds it.
    if (m_shared->occursIn(needle))
        return std::nullopt;
    const qsizetype limit = candidateLimit(rowCount());
    const char *const base = m_text.data();
    const qsizetype size = qsizetype(m_text.size());
    QList<qint64> found;
    qsizetype pos = 0;
    while (pos < size) {
        const void *hit = ::memmem(base + pos, size_t(size - pos), needle.constData(), size_t(needle.size()));
        if (!hit)
            break;
        const qsizetype at = static_cast<const char *>(hit) - base;
        // The row of the hit: the last one starting at or before it.
        const size_t row = size_t(std::upper_bound(m_starts.begin(), m_starts.end(), at) - m_starts.begin()) - 1;
        found.append(m_rowids[row]);
        if (found.size() > limit)
            return std::nullopt;
        pos = m_starts[row + 1];
    }
    return found;
}

bool TextIndex::build(sqlite3 *db)
{
    Runs runs;
    if (!runs.read(db, m_table, m_column))
        return false;
    adopt(runs);
    return true;
}

void TextIndex::adopt(Runs &runs)
{
    m_text.swap(runs.text);
    m_rowids.swap(runs.rowids);
    m_starts.swap(runs.starts);
    *m_shared = std::move(runs.shared);
    std::vector<qint64>().swap(m_dirty);
    m_built = true;
    m_rebuild = false;
    m_inserted = false;
}

void TextIndex::prepare(sqlite3 *db)
{
    if (m_built || m_build || !sqlite3_get_autocommit(db))
        return;
    if (const std::optional<long long> version = dataVersion(db))
        startBuild(db, *version);
}

std::optional<bool> TextIndex::startBuild(sqlite3 *db, long long version)
{
    if (m_build)
        return true; // a read that turns out stale is dropped once it ends, and the next look-up starts another
    const char *path = sqlite3_db_filename(db, "main");
    if (!path || !*path)
        return false;
    // The rowids span at least as many as the rows, and both ends come from the table's b-tree.
    Statement st(db, "SELECT (SELECT max(rowid) FROM " + m_table + ") - (SELECT min(rowid) FROM " + m_table + ")");
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
        return std::nullopt;
    if (sqlite3_column_int64(st.get(), 0) < kInPlaceRows)
        return false;
    m_build = std::make_unique<Build>(path, m_table, m_column, version, dirtyLimit());
    return true;
}

void TextIndex::takeBuild(long long version)
{
    std::erase_if(m_stopped, [](const std::unique_ptr<Build> &b) { return b->done(); });
    if (!m_build || !m_build->done())
        return;
    const std::unique_ptr<Build> build = std::move(m_build);
    // Another connection's commit since the read began may be missing from its rows.
    if (!build->usable() || build->dataVersion != version)
        return;
    adopt(build->runs);
    m_dirty = build->takeDirty();
    m_inserted = build->inserted();
    m_dataVersion = version;
}

bool TextIndex::refresh(sqlite3 *db)
{
    std::sort(m_dirty.begin(), m_dirty.end());
    m_dirty.erase(std::unique(m_dirty.begin(), m_dirty.end()), m_dirty.end());
    Statement st(db, "SELECT rowid, " + m_column + " FROM " + m_table +
                         " WHERE rowid IN (SELECT value FROM json_each(?)) ORDER BY rowid");
    if (!st)
        return false;
    const std::string dirty = jsonText(m_dirty);
    sqlite3_bind_text(st.get(), 1, dirty.data(), int(dirty.size()), SQLITE_STATIC);
    std::string text;
    std::vector<qint64> rowids;
    std::vector<qsizetype> starts{0};
    RunWriter writer(text, rowids, starts, *m_shared);
    if (!readRuns(st.get(), writer))
        return false;

    if (m_rowids.empty() || m_dirty.front() > m_rowids.back()) {
        // Only rows after the last one kept: new rows of a download.
        const qsizetype base = qsizetype(m_text.size());
        m_text += text;
        m_rowids.insert(m_rowids.end(), rowids.begin(), rowids.end());
        for (size_t i = 1; i < starts.size(); ++i)
            m_starts.push_back(base + starts[i]);
    } else {
        // Merged in rowid order; a written row that was not read again is gone.
        std::string mergedText;
        mergedText.reserve(m_text.size() + text.size());
        std::vector<qint64> mergedRowids;
        mergedRowids.reserve(m_rowids.size() + rowids.size());
        std::vector<qsizetype> mergedStarts{0};
        mergedStarts.reserve(m_starts.size() + rowids.size());
        const auto take = [&](const std::string &from, const std::vector<qsizetype> &at, size_t i, qint64 rowid) {
            mergedText.append(from, size_t(at[i]), size_t(at[i + 1] - at[i]));
            mergedRowids.push_back(rowid);
            mergedStarts.push_back(qsizetype(mergedText.size()));
        };
        size_t a = 0, b = 0, d = 0;
        while (a < m_rowids.size() || b < rowids.size()) {
            if (b < rowids.size() && (a == m_rowids.size() || rowids[b] <= m_rowids[a])) {
                if (a < m_rowids.size() && m_rowids[a] == rowids[b])
                    ++a;
                take(text, starts, b, rowids[b]);
                ++b;
                continue;
            }
            const qint64 rowid = m_rowids[a];
            while (d < m_dirty.size() && m_dirty[d] < rowid)
                ++d;
            if (d == m_dirty.size() || m_dirty[d] != rowid)
                take(m_text, m_starts, a, rowid);
            ++a;
        }
        mergedText.shrink_to_fit();
        m_text.swap(mergedText);
        m_rowids.swap(mergedRowids);
        m_starts.swap(mergedStarts);
    }
    m_dirty.clear();
    return true;
}

bool TextIndex::pruneIfStale(sqlite3 *db, long long version)
{
    // REPLACE drops the row it displaces and "DELETE FROM" without WHERE empties the table without
    // telling the hook. Such rows only add candidates; once they are a quarter of the index, read the
    // table again.
    m_inserted = false;
    Statement st(db, "SELECT COUNT(*) FROM " + m_table);
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
        return false;
    const qsizetype stale = rowCount() - qsizetype(sqlite3_column_int64(st.get(), 0));
    if (stale * 4 <= rowCount())
        return true;
    // The index stays a superset meanwhile: it only names rows that are gone.
    const std::optional<bool> elsewhere = startBuild(db, version);
    return elsewhere == true || (elsewhere.has_value() && build(db));
}

TextIndexes::TextIndexes(const QSqlDatabase &db, const std::vector<std::pair<const char *, const char *>> &columns)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        return;
    {
        // The candidates are bound through json_each, and the run texts fold ASCII only, as LIKE
        // does unless SQLite was built with ICU.
        Statement probe(handle, "SELECT 'Ä' LIKE 'ä' FROM json_each('[0]')");
        if (!probe || sqlite3_step(probe.get()) != SQLITE_ROW || sqlite3_column_int(probe.get(), 0) != 0)
            return;
    }
    for (const auto &[table, column] : columns)
        m_indexes.push_back(std::make_unique<TextIndex>(table, column));
    m_names = std::make_unique<NameSearch>("product_catalogs");
    m_db = handle;
    // The store never subscribes to driver notifications, which would take this hook over.
    sqlite3_update_hook(
        m_db,
        [](void *self, int op, const char *database, const char *table, sqlite3_int64 rowid) {
            if (std::strcmp(database, "main") != 0)
                return;
            auto *indexes = static_cast<TextIndexes *>(self);
            for (const auto &index : indexes->m_indexes) {
                if (std::strcmp(table, index->table()) == 0)
                    index->touch(rowid, op == SQLITE_INSERT);
            }
            if (std::strcmp(table, indexes->m_names->table()) == 0)
                indexes->m_names->touch(rowid, op == SQLITE_INSERT);
        },
        this);
}

TextIndexes::~TextIndexes()
{
    if (m_db)
        sqlite3_update_hook(m_db, nullptr, nullptr);
}

TextIndex *TextIndexes::index(const char *table)
{
    for (const auto &index : m_indexes) {
        if (std::strcmp(table, index->table()) == 0)
            return index.get();
    }
    return nullptr;
}

std::optional<QList<qint64>> TextIndexes::candidates(const char *table, const QString &search)
{
    TextIndex *i = m_db ? index(table) : nullptr;
    if (!i)
        return std::nullopt;
    return i->candidates(m_db, search);
}

void TextIndexes::reset()
{
    for (const auto &index : m_indexes)
        index->reset();
    if (m_names)
        m_names->reset();
}

void TextIndexes::prepare()
{
    if (!m_db)
        return;
    for (const auto &index : m_indexes)
        index->prepare(m_db);
}

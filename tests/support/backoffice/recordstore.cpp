/*
 * Stores JSON documents in one SQLite table, keyed by company slug, resource and id, and answers
 * filtered, searched, sorted and paged queries over them. The created, updated and deleted times
 * are copied from the document into columns on each write, so those can be compared and indexed
 * directly, while other fields are read with SQLite's JSON functions. A list query is built as
 * text plus bound values, run once for its row ids and kept in m_matches; documents are then
 * fetched for the wanted page. insert and replace clear that cache, and also the catalogue item
 * cache when they write a catalogue entry.
 */
#include "recordstore.h"

#include <QAtomicInt>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcStore, "pos.backoffice.store")

namespace {

// Gives each store its own connection name. Qt looks connections up by name, and adding one under
// a name in use would replace the older connection.
QAtomicInt connectionCounter;

// Reads doc[key].time; an absent or non-text value gives a null string, which nullable() turns
// into SQL NULL.
QString stampText(const QJsonObject &doc, const char *key)
{
    const QJsonValue v = doc.value(QLatin1String(key)).toObject().value(QLatin1String("time"));
    return v.isString() ? v.toString() : QString();
}

// Empty text has to become NULL, since live records are found with deleted_time IS NULL.
QVariant nullable(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// SQL text with its positional values, built side by side so every value is bound.
struct Sql
{
    QString text;
    QVariantList binds;

    // Text added with << goes into the statement as it stands; values belong in bind(), which adds
    // the mark and the value together so that their order agrees.
    Sql &operator<<(const QString &s) { text += s; return *this; }
    Sql &operator<<(const char *s) { text += QLatin1String(s); return *this; }
    Sql &bind(const QVariant &v) { text += QLatin1Char('?'); binds.append(v); return *this; }
};

// Turns ["customer", "name"] into $."customer"."name". The quotes keep a dot inside a segment from
// being read as a further step.
QString jsonPath(const QStringList &path)
{
    QString p = QStringLiteral("$");
    for (const QString &segment : path)
        p += QStringLiteral(".\"") + segment + QLatin1Char('"');
    return p;
}

// Maps ["created", "time"] to created_time, and likewise for updated and deleted. An empty result
// tells callers to read the field from the JSON document.
QString stampColumn(const QStringList &path)
{
    if (path.size() != 2 || path[1] != QLatin1String("time"))
        return {};
    if (path[0] == QLatin1String("created"))
        return QStringLiteral("created_time");
    if (path[0] == QLatin1String("updated"))
        return QStringLiteral("updated_time");
    if (path[0] == QLatin1String("deleted"))
        return QStringLiteral("deleted_time");
    return {};
}

std::optional<double> asNumber(const QString &text)
{
    bool ok = false;
    const double n = text.toDouble(&ok);
    if (!ok || !std::isfinite(n) || text.trimmed() != text || text.isEmpty())
        return std::nullopt;
    return n;
}

// Records of no company (slug "") are kept under the empty text: a null one would bind as NULL.
QString slugKey(const QString &slug)
{
    return slug.isNull() ? QStringLiteral("") : slug;
}

void jsonValue(Sql &sql, const QString &jp) { sql << "json_extract(doc, "; sql.bind(jp) << ")"; }
void jsonType(Sql &sql, const QString &jp) { sql << "json_type(doc, "; sql.bind(jp) << ")"; }

// A query value arrives as text with no type, so the condition tests the stored JSON type beside
// each comparison. "12.5" matches the number 12.5 and the text "12.5"; "1" matches true, 1, "true"
// and "1". The type test is needed because json_extract returns 1 for both true and the number 1.
void equals(Sql &sql, const QStringList &path, const QString &v)
{
    const QString column = stampColumn(path);
    if (!column.isEmpty()) {
        const QString t = normaliseTime(v);
        sql << "(" << column << " = ";
        // Text that normaliseTime cannot turn into a time is compared as it was given.
        sql.bind(t.isEmpty() ? v : t) << ")";
        return;
    }
    const QString jp = jsonPath(path);
    const bool truthy = v == QLatin1String("true") || v == QLatin1String("1");
    const bool falsy = v == QLatin1String("false") || v == QLatin1String("0");
    // Comes before the number branch, as "1" and "0" would also parse as numbers and then miss
    // stored booleans.
    if (truthy || falsy) {
        sql << "("; jsonType(sql, jp); sql << (truthy ? " = 'true'" : " = 'false'") << " OR (";
        jsonType(sql, jp); sql << " IN ('integer','real') AND "; jsonValue(sql, jp);
        sql << (truthy ? " = 1" : " = 0") << ") OR (";
        jsonType(sql, jp); sql << " = 'text' AND "; jsonValue(sql, jp);
        sql << (truthy ? " IN ('true','1')" : " IN ('false','0')") << "))";
    } else if (const auto n = asNumber(v)) {
        sql << "(("; jsonType(sql, jp); sql << " IN ('integer','real') AND "; jsonValue(sql, jp);
        sql << " = "; sql.bind(*n) << ") OR ("; jsonType(sql, jp); sql << " = 'text' AND ";
        jsonValue(sql, jp); sql << " = "; sql.bind(v) << "))";
    } else {
        sql << "("; jsonType(sql, jp); sql << " = 'text' AND "; jsonValue(sql, jp);
        sql << " = "; sql.bind(v) << ")";
    }
}

// Numbers are compared by value and texts as text: for "greater than 10", a stored number 9 fails
// but a stored text "9" passes, since '9' sorts after '1'. The operator is pasted into the SQL, so
// it must be a literal such as those filterCondition passes.
void compare(Sql &sql, const QStringList &path, const char *op, const QString &v)
{
    const QString column = stampColumn(path);
    if (!column.isEmpty()) {
        const QString t = normaliseTime(v);
        sql << "(" << column << " " << op << " ";
        sql.bind(t.isEmpty() ? v : t) << ")";
        return;
    }
    const QString jp = jsonPath(path);
    if (const auto n = asNumber(v)) {
        sql << "(("; jsonType(sql, jp); sql << " IN ('integer','real') AND "; jsonValue(sql, jp);
        sql << " " << op << " "; sql.bind(*n) << ") OR (";
        jsonType(sql, jp); sql << " = 'text' AND "; jsonValue(sql, jp);
        sql << " " << op << " "; sql.bind(v) << "))";
    } else {
        sql << "("; jsonType(sql, jp); sql << " = 'text' AND "; jsonValue(sql, jp);
        sql << " " << op << " "; sql.bind(v) << ")";
    }
}

// Finds the text anywhere in the field, with both sides lowered by SQLite's lower(). A field
// absent from the document gives NULL, which does not match.
void contains(Sql &sql, const QStringList &path, const QString &text)
{
    const QString column = stampColumn(path);
    sql << "(instr(lower(CAST(";
    if (column.isEmpty())
        jsonValue(sql, jsonPath(path));
    else
        sql << column;
    sql << " AS TEXT)), lower("; sql.bind(text) << ")) > 0)";
}

// like(pattern, text, caseSensitive): SQLite's own LIKE folds ASCII letters only and cannot be
// case-sensitive per call. The pattern is bound once per statement, so it is compiled once.
void likeFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    // The length is asked for after sqlite3_value_text, which may convert the value to UTF-8 and
    // so change its byte count.
    const QString text = QString::fromUtf8(bytes, sqlite3_value_bytes(argv[1]));
    // SQLite keeps this data per call site and argument. Keying on the pattern alone is enough
    // because like() writes the case flag as a literal, so it cannot vary between rows.
    if (const auto *pattern = static_cast<const BoLikePattern *>(sqlite3_get_auxdata(context, 0))) {
        sqlite3_result_int(context, pattern->matches(text));
        return;
    }
    const auto *source = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    auto *pattern = new BoLikePattern(QString::fromUtf8(source, sqlite3_value_bytes(argv[0])),
                                      sqlite3_value_int(argv[2]) != 0);
    sqlite3_result_int(context, pattern->matches(text));
    // Handed over last: SQLite may free it before this call returns.
    sqlite3_set_auxdata(context, 0, pattern, [](void *p) { delete static_cast<BoLikePattern *>(p); });
}

bool addLikeFunction(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The cast below is valid only if the variant really holds a sqlite3*, so the type name is
    // checked first.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.constData());
    return sqlite3_create_function(raw, "bo_like", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   likeFunction, nullptr, nullptr) == SQLITE_OK;
}

void like(Sql &sql, const QStringList &path, const QString &pattern, bool caseSensitive)
{
    const QString column = stampColumn(path);
    sql << "bo_like(";
    sql.bind(pattern) << ", CAST(";
    if (column.isEmpty())
        jsonValue(sql, jsonPath(path));
    else
        sql << column;
    sql << " AS TEXT), " << (caseSensitive ? "1" : "0") << ")";
}

void anyOf(Sql &sql, const BoFieldFilter &f)
{
    // The leading 0 keeps the SQL valid for an empty list: In then matches nothing and Nin matches
    // every row. Two values give (0 OR a OR b).
    sql << "(0";
    for (const QString &v : f.values) {
        sql << " OR ";
        equals(sql, f.path, v);
    }
    sql << ")";
}

void filterCondition(Sql &sql, const BoFieldFilter &f)
{
    const QString v = f.values.value(0);
    switch (f.op) {
    case BoFieldFilter::Eq: equals(sql, f.path, v); break;
    // A record without the field makes the comparison NULL, and NOT NULL is still NULL, which
    // would drop the row. COALESCE turns it into 0, so such a record counts as not equal. Nin
    // works the same way.
    case BoFieldFilter::Ne: sql << "NOT COALESCE("; equals(sql, f.path, v); sql << ", 0)"; break;
    case BoFieldFilter::Gt: compare(sql, f.path, ">", v); break;
    case BoFieldFilter::Gte: compare(sql, f.path, ">=", v); break;
    case BoFieldFilter::Lt: compare(sql, f.path, "<", v); break;
    case BoFieldFilter::Lte: compare(sql, f.path, "<=", v); break;
    case BoFieldFilter::In: anyOf(sql, f); break;
    case BoFieldFilter::Nin: sql << "NOT COALESCE("; anyOf(sql, f); sql << ", 0)"; break;
    case BoFieldFilter::Like: like(sql, f.path, v, true); break;
    case BoFieldFilter::ILike: like(sql, f.path, v, false); break;
    }
}

// The resource whose entries hold the catalogue's items.
const QString kCatalogItemsResource = QStringLiteral("vemo/product_catalogs");

// Builds the condition that decides which rows a list returns. Filters must all hold; each search
// term must be found too, but in any one of its fields. A term with no fields becomes (0) and
// matches nothing.
void whereClause(Sql &sql, const QString &slug, const QString &resource, const BoListQuery &q)
{
    sql << " WHERE company_slug = ";
    sql.bind(slugKey(slug)) << " AND resource = ";
    sql.bind(resource);
    sql << (q.onlyDeleted ? " AND deleted_time IS NOT NULL" : " AND deleted_time IS NULL");
    for (const BoFieldFilter &f : q.filters) {
        sql << " AND ";
        filterCondition(sql, f);
    }
    for (const BoSearchTerm &term : q.searches) {
        sql << " AND (0";
        for (const QStringList &field : term.fields) {
            sql << " OR ";
            contains(sql, field, term.text);
        }
        sql << ")";
    }
}

} // namespace

// An empty path opens an in-memory database, whose content is gone once the connection closes.
// m_open is set last, so a failure to open, to create the schema or to add the function returns
// before it.
BoRecordStore::BoRecordStore(const QString &databasePath)
    : m_connection(QStringLiteral("pos-backoffice-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(databasePath.isEmpty() ? QStringLiteral(":memory:") : databasePath);
    if (!db.open()) {
        qCWarning(lcStore) << "cannot open" << databasePath << db.lastError().text();
        return;
    }
    QSqlQuery q(db);
    // IF NOT EXISTS lets a database file be opened again with its records kept. The primary key is
    // what makes a second insert of the same id a duplicate.
    const char *statements[] = {
        "PRAGMA journal_mode = WAL",
        "PRAGMA synchronous = NORMAL",
        "CREATE TABLE IF NOT EXISTS records ("
        " company_slug TEXT NOT NULL, resource TEXT NOT NULL, id TEXT NOT NULL,"
        " doc TEXT NOT NULL, created_time TEXT, updated_time TEXT, deleted_time TEXT,"
        " PRIMARY KEY (company_slug, resource, id))",
        "CREATE INDEX IF NOT EXISTS records_by_created"
        " ON records (company_slug, resource, deleted_time, created_time, id)",
        "CREATE INDEX IF NOT EXISTS records_by_updated"
        " ON records (company_slug, resource, updated_time)",
    };
    for (const char *statement : statements) {
        if (!q.exec(QLatin1String(statement))) {
            qCWarning(lcStore) << statement << q.lastError().text();
            return;
        }
    }
    // SQL functions belong to the connection, not to the database file, so this is needed on each
    // opening.
    if (!addLikeFunction(db)) {
        qCWarning(lcStore) << "cannot add the LIKE function to" << databasePath;
        return;
    }
    m_open = true;
}

BoRecordStore::~BoRecordStore()
{
    {
        // The inner block ends the life of this handle before removeDatabase, which Qt requires to
        // be called with no handle to the connection left.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Adds a record without touching an existing one: a duplicate key is ignored and affects 0 rows,
// so the result is false. An SQL error also gives false, but is logged.
bool BoRecordStore::insert(const QString &slug, const QString &resource, const QString &id,
                         const QJsonObject &doc)
{
    // Any cached row list may lack the new record, so all of them go, whatever resource they were
    // for.
    m_matches.clear();
    if (resource == kCatalogItemsResource)
        m_catalogItems.clear();
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO records (company_slug, resource, id, doc, created_time,"
        " updated_time, deleted_time) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(slugKey(slug));
    q.addBindValue(resource);
    q.addBindValue(id);
    q.addBindValue(QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)));
    q.addBindValue(nullable(stampText(doc, "created")));
    q.addBindValue(nullable(stampText(doc, "updated")));
    q.addBindValue(nullable(stampText(doc, "deleted")));
    if (!q.exec()) {
        qCWarning(lcStore) << "insert" << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() == 1;
}

// Overwrites the whole document, with no merging, so the caller passes it complete. The time
// columns are rewritten in the same statement to stay equal to the document's stamps. An unknown
// id affects no row and gives false.
bool BoRecordStore::replace(const QString &slug, const QString &resource, const QString &id,
                          const QJsonObject &doc)
{
    m_matches.clear();
    if (resource == kCatalogItemsResource)
        m_catalogItems.clear();
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral(
        "UPDATE records SET doc = ?, created_time = ?, updated_time = ?, deleted_time = ?"
        " WHERE company_slug = ? AND resource = ? AND id = ?"));
    q.addBindValue(QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)));
    q.addBindValue(nullable(stampText(doc, "created")));
    q.addBindValue(nullable(stampText(doc, "updated")));
    q.addBindValue(nullable(stampText(doc, "deleted")));
    q.addBindValue(slugKey(slug));
    q.addBindValue(resource);
    q.addBindValue(id);
    if (!q.exec()) {
        qCWarning(lcStore) << "replace" << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() == 1;
}

// Does not look at deleted_time, so a record marked as deleted is returned too. A failed query
// gives nullopt, as an unknown id does.
std::optional<QJsonObject> BoRecordStore::find(const QString &slug, const QString &resource,
                                             const QString &id) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral(
        "SELECT doc FROM records WHERE company_slug = ? AND resource = ? AND id = ?"));
    q.addBindValue(slugKey(slug));
    q.addBindValue(resource);
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return QJsonDocument::fromJson(q.value(0).toString().toUtf8()).object();
}

// Oldest first, with id settling equal times; SQLite puts records without a created time ahead of
// the others. A failed query returns an empty list.
QList<QJsonObject> BoRecordStore::all(const QString &slug, const QString &resource,
                                    bool includeDeleted) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT doc FROM records WHERE company_slug = ? AND resource = ?")
              + (includeDeleted ? QString() : QStringLiteral(" AND deleted_time IS NULL"))
              + QStringLiteral(" ORDER BY created_time, id"));
    q.addBindValue(slugKey(slug));
    q.addBindValue(resource);
    QList<QJsonObject> out;
    if (!q.exec())
        return out;
    while (q.next())
        out.append(QJsonDocument::fromJson(q.value(0).toString().toUtf8()).object());
    return out;
}

// Looks an item up by id across a company's catalogue entries, deleted ones included. The first
// call for a slug reads the entries into a map, and later calls use it until a catalogue entry is
// written. If two entries hold the same id, the one created later wins.
std::optional<QJsonObject> BoRecordStore::catalogItem(const QString &slug, const QString &id) const
{
    auto items = m_catalogItems.find(slug);
    if (items == m_catalogItems.end()) {
        // Stored before filling, so a company with no items is remembered as well and not read
        // again on each call.
        items = m_catalogItems.insert(slug, {});
        for (const QJsonObject &catalog : all(slug, kCatalogItemsResource, true)) {
            for (const QJsonValue &p : catalog.value(QStringLiteral("products")).toArray()) {
                const QJsonObject item = p.toObject();
                const QString itemId = item.value(QStringLiteral("id")).toString();
                if (!itemId.isEmpty())
                    items->insert(itemId, item);
            }
        }
    }
    const auto it = items->constFind(id);
    if (it == items->constEnd())
        return std::nullopt;
    return *it;
}

int BoRecordStore::count(const QString &slug, const QString &resource, bool includeDeleted) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM records WHERE company_slug = ? AND resource = ?")
              + (includeDeleted ? QString() : QStringLiteral(" AND deleted_time IS NULL")));
    q.addBindValue(slugKey(slug));
    q.addBindValue(resource);
    if (!q.exec() || !q.next())
        return 0;
    return q.value(0).toInt();
}

QSet<QString> BoRecordStore::resources() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    QSet<QString> out;
    if (q.exec(QStringLiteral("SELECT DISTINCT resource FROM records"))) {
        while (q.next())
            out.insert(q.value(0).toString());
    }
    return out;
}

BoRecordStore::Page BoRecordStore::list(const QString &slug, const QString &resource,
                                    const BoListQuery &query) const
{
    Page page;
    Sql select;
    select << "SELECT rowid FROM records";
    whereClause(select, slug, resource, query);
    select << " ORDER BY ";
    for (const BoSortKey &key : query.sorts) {
        const QString column = stampColumn(key.path);
        if (column.isEmpty())
            jsonValue(select, jsonPath(key.path));
        else
            select << column;
        // NOCASE makes texts differing only in ASCII case sort as equal.
        select << " COLLATE NOCASE" << (key.descending ? " DESC, " : " ASC, ");
    }
    // Ending on id gives records with equal sort values a fixed order, so consecutive pages
    // neither repeat nor skip a row.
    select << "created_time ASC, id ASC";

    QString key = select.text;
    // The statement text holds only question marks, so the values must be part of the key. The
    // type id keeps the number 5 apart from the text "5". Page and page size are left out, which
    // lets the pages of one query share an entry.
    for (const QVariant &v : select.binds)
        key += QStringLiteral("\x1f%1:%2").arg(v.typeId()).arg(v.toString());

    auto cached = m_matches.constFind(key);
    if (cached == m_matches.constEnd()) {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        q.prepare(select.text);
        for (const QVariant &v : select.binds)
            q.addBindValue(v);
        if (!q.exec()) {
            page.error = q.lastError().text();
            qCWarning(lcStore) << "list" << select.text << page.error;
            return page;
        }
        QList<qint64> rowids;
        while (q.next())
            rowids.append(q.value(0).toLongLong());
        // At 64 entries the whole cache is dropped. This happens before the insert, as clearing
        // afterwards would invalidate the iterator used below.
        if (m_matches.size() >= 64)
            m_matches.clear();
        cached = m_matches.insert(key, rowids);
    }

    // Counts the matches before paging, so it stays the same on every page.
    page.total = int(cached->size());
    if (query.skipPagination) {
        page.docs = docsByRowid(*cached);
    } else {
        // Pages count from 1: page 3 with 20 per page starts at 40. A start past the end leaves
        // docs empty with total still set. Widening to qint64 first keeps a large page number from
        // overflowing.
        const qint64 from = qint64(query.page - 1) * query.perPage;
        if (from < cached->size())
            page.docs = docsByRowid(cached->mid(from, query.perPage));
    }
    return page;
}

// Returns documents in the order of the given row ids. IN gives no order of its own, so rows are
// gathered in a hash and then read out by id.
QByteArrayList BoRecordStore::docsByRowid(const QList<qint64> &rowids) const
{
    QHash<qint64, QByteArray> docs;
    // SQLite limits the bound values of one statement, so 1200 ids are fetched as 500, 500 and
    // 200.
    constexpr qsizetype Chunk = 500;
    for (qsizetype start = 0; start < rowids.size(); start += Chunk) {
        const QList<qint64> part = rowids.mid(start, Chunk);
        QStringList marks(part.size(), QStringLiteral("?"));
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid, doc FROM records WHERE rowid IN (%1)").arg(marks.join(',')));
        for (qint64 rowid : part)
            q.addBindValue(rowid);
        if (!q.exec()) {
            qCWarning(lcStore) << "docs" << q.lastError().text();
            continue;
        }
        while (q.next())
            docs.insert(q.value(0).toLongLong(), q.value(1).toString().toUtf8());
    }
    QByteArrayList out;
    out.reserve(rowids.size());
    for (qint64 rowid : rowids)
        out.append(docs.value(rowid));
    return out;
}

// Groups the writes made until commit() into one transaction; without it SQLite commits each
// statement by itself, which is slow for many records.
void BoRecordStore::begin()
{
    QSqlDatabase::database(m_connection, false).transaction();
}

void BoRecordStore::commit()
{
    QSqlDatabase::database(m_connection, false).commit();
}

/*
 * Answers the download's questions about a set's local table and writes its rows through the
 * shared DBProvider. SetDownload bounds its increments by the newest stamps, asks holds() to pass
 * over rows already stored, and compares rowCount() with the server's count after a full copy.
 * Failed reads come back as nullopt or false instead of ending the run.
 */
#include "sync/localtables.h"

#include "core/logging.h"
#include "sync/downloadsets.h"

namespace LocalTables {

std::unique_ptr<LocalSetTable> forSet(const QString &setKey)
{
    // Checked first because describe() throws for an unknown key.
    if (!DownloadSets::keys().contains(setKey))
        return nullptr;
    const SetDescription set = DownloadSets::describe(setKey);
    return set.localTable ? set.localTable() : nullptr;
}

bool StoreTable::available()
{
    return DBProvider::db().available(m_table);
}

std::optional<QString> StoreTable::newest(Stamp which)
{
    try {
        return DBProvider::db().newestStamp(m_table, which);
    } catch (const DbError &) {
        // SetDownload takes this as a missing stamp: it skips the created or updated increment,
        // and bounds the deleted one by its watermark.
        return std::nullopt;
    }
}

void StoreTable::writePage(const std::function<void()> &writes)
{
    DBProvider::db().inBulkTransaction(writes);
}

bool StoreTable::holds(const QJsonObject &record)
{
    const QString id = record.value(QStringLiteral("id")).toString();
    if (id.isEmpty())
        return false;
    const auto stamp = [&](const char *which) {
        const QString t = record.value(QLatin1String(which)).toObject().value(QStringLiteral("time")).toString();
        // Null also matches an empty column, so a record without "deleted" equals a row whose
        // deleted_at is NULL or "".
        return t.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(t);
    };
    try {
        const QList<QJsonObject> rows = DBProvider::db().select(
            QStringLiteral("SELECT created_at, updated_at, deleted_at FROM %1 WHERE id = ?").arg(QLatin1String(m_table.name)), {id});
        if (rows.isEmpty())
            return false;
        const QJsonObject &row = rows.constFirst();
        const auto stored = [&](const char *column) {
            const QJsonValue v = row.value(QLatin1String(column));
            return v.isString() && !v.toString().isEmpty() ? v : QJsonValue(QJsonValue::Null);
        };
        return stored("created_at") == stamp("created") && stored("updated_at") == stamp("updated")
               && stored("deleted_at") == stamp("deleted");
    } catch (const DbError &) {
        // Counted as not held, so the row is written again rather than skipped.
        return false;
    }
}

std::optional<qint64> StoreTable::rowCount()
{
    try {
        const QList<QJsonObject> rows =
            DBProvider::db().select(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(m_table.name)), {});
        return rows.isEmpty() ? 0 : rows.constFirst().value(QStringLiteral("n")).toInteger();
    } catch (const DbError &) {
        // Not 0: copiedWhole() accepts an unknown count, but 0 against 500 would fail the copy.
        return std::nullopt;
    }
}

void StoreTable::guarded(const std::function<void()> &write)
{
    try {
        write();
    } catch (const DbError &e) {
        // A refused row is missing from rowCount(), so a full copy may still fail its final check.
        qCWarning(lcApp).noquote() << "download row not stored: " + e.message();
    }
}

} // namespace LocalTables

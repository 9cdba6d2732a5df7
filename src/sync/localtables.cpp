#include "sync/localtables.h"

#include "core/logging.h"
#include "sync/downloadsets.h"

namespace LocalTables {

std::unique_ptr<LocalSetTable> forSet(const QString &setKey)
{
    if (!DownloadSets::keys().contains(setKey))
        return nullptr;
    const SetDescription set = DownloadSets::spec(setKey);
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
        return std::nullopt;
    }
}

void StoreTable::writePage(const std::function<void()> &writes)
{
    DBProvider::db().inBulkTransaction(writes);
}

void StoreTable::guarded(const std::function<void()> &write)
{
    try {
        write();
    } catch (const DbError &e) {
        qCWarning(lcApp).noquote() << "download row not stored: " + e.message();
    }
}

} // namespace LocalTables

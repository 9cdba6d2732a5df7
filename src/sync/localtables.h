#pragma once

#include "store/dbprovider.h"
#include "sync/setdownload.h"

#include <functional>
#include <memory>

// The local tables the download sets write, over the store's query families.
namespace LocalTables {

// nullptr for a key that has no table of its own (the company settings).
std::unique_ptr<LocalSetTable> forSet(const QString &setKey);

// How the records of a set reach its table.
template<class Record>
struct Writes
{
    void (*add)(const Record &);  // insert or replace by id
    void (*edit)(const Record &); // update by id, deletion stamp included
    // Builds the add's statement ahead, for the sets with many rows; unset: the add runs as given.
    DbWrite (*addWrite)(const Record &) = nullptr;
};

// What a table in the store does whatever its records are.
class StoreTable : public LocalSetTable
{
public:
    explicit StoreTable(const SyncedTable &table)
        : m_table(table)
    {
    }
    bool available() override;
    std::optional<QString> lastCreated() override { return newest(Stamp::Created); }
    std::optional<QString> lastUpdated() override { return newest(Stamp::Updated); }
    std::optional<QString> lastDeleted() override { return newest(Stamp::Deleted); }
    void writePage(const std::function<void()> &writes) override;
    bool holds(const QJsonObject &record) override;
    std::optional<qint64> rowCount() override;

protected:
    // A row the store refuses is logged and passed over; the rest of the page is kept.
    static void guarded(const std::function<void()> &write);

private:
    std::optional<QString> newest(Stamp which);

    const SyncedTable &m_table;
};

template<class Record>
class RecordTable final : public StoreTable
{
public:
    RecordTable(const SyncedTable &table, Writes<Record> writes)
        : StoreTable(table)
        , m_writes(writes)
    {
    }
    void add(const QJsonObject &record) override { guarded([&] { m_writes.add(Record::fromJson(record)); }); }
    void edit(const QJsonObject &record) override { guarded([&] { m_writes.edit(Record::fromJson(record)); }); }
    std::function<void()> prepareAdd(const QJsonObject &record) override
    {
        if (m_writes.addWrite)
            return [w = m_writes.addWrite(Record::fromJson(record))] { guarded([&] { DBProvider::db().write(w); }); };
        return [add = m_writes.add, r = Record::fromJson(record)] { guarded([&] { add(r); }); };
    }
    // The built statements run on the store's writer thread, on its own connection.
    DetachedAdds detachedAdds() override
    {
        if (!m_writes.addWrite)
            return {};
        return {&DBProvider::db().bulkWriter(), [addWrite = m_writes.addWrite](const QJsonObject &record) {
                    return std::function<void()>(
                        [w = addWrite(Record::fromJson(record))] { guarded([&] { DBProvider::db().write(w); }); });
                }};
    }

private:
    Writes<Record> m_writes;
};

// A set's table in the store, for SetDescription::localTable.
template<class Record>
std::function<std::unique_ptr<LocalSetTable>()> inStore(const SyncedTable &table, Writes<Record> writes)
{
    return [&table, writes] { return std::make_unique<RecordTable<Record>>(table, writes); };
}

} // namespace LocalTables

#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"

#include <QCoroTask>
#include <QFuture>
#include <QJsonObject>
#include <QString>
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class BulkWriter;

// A server record kept as it came.
struct JsonRecord
{
    QJsonObject json;
    static JsonRecord fromJson(const QJsonObject &o) { return JsonRecord{o}; }
    QJsonObject toJson() const { return json; }
};
using RecordPage = ListEnvelope<JsonRecord>;

// The local table of one master-data set, as the download writes it.
class LocalSetTable
{
public:
    virtual ~LocalSetTable() = default;
    virtual bool available() = 0;                       // at least one row
    virtual std::optional<QString> lastCreated() = 0;   // newest created_at
    virtual std::optional<QString> lastUpdated() = 0;   // newest updated_at
    virtual std::optional<QString> lastDeleted() = 0;   // newest deleted_at
    virtual void add(const QJsonObject &record) = 0;    // insert or replace by id
    virtual void edit(const QJsonObject &record) = 0;   // update by id, deletion stamp included
    // The stored row of the record's id carries the record's stamps already (false: unknown).
    virtual bool holds(const QJsonObject &record) { return false; }
    // The rows stored; nothing when the table cannot tell.
    virtual std::optional<qint64> rowCount() { return std::nullopt; }
    // Runs the writes of one downloaded page together (one transaction in the store).
    virtual void writePage(const std::function<void()> &writes) { writes(); }
    // Reads a record now and gives the add that stores it later (inside writePage).
    virtual std::function<void()> prepareAdd(const QJsonObject &record)
    {
        return [this, record] { add(record); };
    }

    // How the bulk adds of the full copy may run on the store's writer thread: the writer, and a
    // maker of adds that holds nothing of this object (it is called on that thread).
    struct DetachedAdds
    {
        BulkWriter *writer = nullptr;
        std::function<std::function<void()>(const QJsonObject &)> prepare;
    };
    // Unset (the default): the adds run on this thread, through writePage and prepareAdd.
    virtual DetachedAdds detachedAdds() { return {}; }
};

// One set of the download: its requests, its bookkeeping keys, its few differences and its table.
struct SetDescription
{
    QString name; // the set's key in the pull, such as "units"
    QString progressName; // its row in the download's progress, such as "Units"; empty: not in the pull
    QString stepLog;      // the debug line before its step of the pull
    // The first-page request of the set's repository for a query (page, per-page count, filter).
    std::function<QString(const QueryParam &)> listPath;
    int pageSize = 100;
    int probePageSize = 1;

    QString completeFlag;  // e.g. "isUnitSyncComplete"; empty: the set has none
    QString resumeKey;     // e.g. "lastNextLoadmoreUnitUrl"; empty: none
    QString watermarkKey;  // e.g. "last_deleted_time_unit"

    bool formatStamps = true;           // stamps rewritten as yyyy-MM-ddTHH:mm:ss before they are sent
    bool deletedFilterHasStatus = true; // "&status=deleted" in the deletion filters
    bool flaggedRequests = true;        // requests carry the progress flags
    bool createdFurtherPagesFlagged = true;
    bool createdFailurePassesOn = false; // a failed created increment ends the run with that failure
    QString missingStamp;                // a text the table gives for "no stamp" (such as "No Data")

    // Rows the full copy and the created increment keep (all when unset).
    std::function<bool(const QJsonObject &)> keep;

    enum class Change { Created, Modified, Deleted };
    // The open list of the set's screen follows the first page of each increment.
    std::function<void(Change, const QJsonObject &)> openList;
    // Notified after the first page of an increment that had rows.
    std::function<void()> notify;
    // The open list also follows the further pages of deleted rows (notified per page with rows).
    bool openListFollowsDeletionPages = false;

    // The set's table in the local store (the download may also run over another table).
    std::function<std::unique_ptr<LocalSetTable>()> localTable;
};

// The download every master-data set shares: a resumable full copy, then increments of the
// rows created, modified and deleted after the newest local stamps.
class SetDownload
{
public:
    SetDownload(SetDescription set, LocalSetTable &table, DioService &dio);

    // Runs the download; fails only when the full copy fails (so the pull can mark the set)
    // or where the set's description says a failure passes on.
    QCoro::Task<> exec();

    // "2026-01-05T10:00:00.123+07:00" -> "2026-01-05T03:00:00"; blank stays blank.
    static QString formatStamp(const QString &stamp);
    // The deletion bound used when the server had no deletion when the copy began.
    static const QString kBeginningOfTime;

private:
    QCoro::Task<RecordPage> request(const QString &path, bool isSync, bool isSyncLatest);
    QCoro::Task<RecordPage> firstPage(int perPage, const QString &filter, bool isSync,
                                                     bool isSyncLatest);
    QCoro::Task<> fullCopy();
    // Walks the pages from an answer already asked for, storing each (after first, when given);
    // the next page is asked for while the current one is written.
    QCoro::Task<> fullCopyPages(QCoro::Task<RecordPage> &pending, bool isSync, bool isSyncLatest,
                                const RecordPage *first = nullptr);
    static QCoro::Task<RecordPage> noPage();
    static QCoro::Task<> settle(QCoro::Task<RecordPage> &pending);
    void writeAdded(const RecordPage &page);

    // The rows of a full copy gathered for one transaction: made ready here, or kept as they came
    // for the writer thread to make ready.
    struct Held
    {
        QList<std::function<void()>> adds;
        // With detached adds: each page's adds, made ready on the thread pool as the pages come.
        QList<QFuture<QList<std::function<void()>>>> pages;
        qsizetype rows = 0;
        LocalSetTable::DetachedAdds detached; // set: the rows are made ready and stored on its writer
        std::shared_ptr<std::atomic<bool>> stopped; // a batch of this copy failed: the later ones go unwritten
        bool holding = false; // a page is here, even one without rows
        qsizetype size() const { return adds.size() + rows; }
    };
    // Held rows on their way to the store, and the link that follows them.
    struct Batch
    {
        QFuture<void> stored;  // committed, or failed
        QFuture<void> written; // run by the writer (its transaction may still be open)
        std::optional<QString> link;
    };
    // The batches at the end of the queue the writer has not run yet.
    static std::size_t unwritten(const std::deque<Batch> &batches);
    void hold(Held &held, const RecordPage &page, bool isSync);
    // Stores the held rows in one transaction: at once on this thread, or on the writer thread while
    // the walk goes on. Empties held.
    Batch storeHeld(Held &held, const RecordPage &last);
    // The walk is to wait for the first batch: the writer commits what it holds without waiting for more.
    static void commitSoon(const Held &held, const std::deque<Batch> &batches);
    // Waits for the first batch to be stored and takes it off, then keeps its link; the store's
    // failure, if any, goes to failed (the first failure stays).
    QCoro::Task<> landed(std::deque<Batch> &batches, std::exception_ptr &failed);
    // The failure of a piece of work, kept so that a page asked ahead can be waited for first.
    static std::exception_ptr caught(const std::function<void()> &work);
    QCoro::Task<> createdIncrement(const QString &newest);
    QCoro::Task<> modifiedIncrement(const QString &newest);
    QCoro::Task<> deletedIncrement(std::optional<QString> newest);
    QCoro::Task<> editPages(QString address, bool onlyModified);
    QCoro::Task<std::optional<QString>> probeNewestDeletion(bool counted);

    bool missing(const std::optional<QString> &stamp) const;
    QString sent(const QString &stamp) const;
    QString deletedFilter() const;
    bool keep(const QJsonObject &row) const;
    // After the last page of a full copy: the table holds at least the rows the server counted.
    bool copiedWhole(const RecordPage &last);
    void checkCopiedWhole(const RecordPage &last);

    // Rows a transaction on this thread takes.
    static constexpr qsizetype kRowsPerWrite = 500;
    // Rows a batch on the writer thread takes: batches queued there share a transaction, and a
    // sale waiting for the write lock waits for one batch at most.
    static constexpr qsizetype kRowsPerBatch = 100;
    // Batches queued on the writer thread before the walk waits for the oldest to be written: the
    // writer is not left idle while a slow page comes, nor the fetch while a slow batch is written.
    static constexpr std::size_t kBatchesQueued = 40;

    SetDescription m_spec;
    LocalSetTable &m_table;
    DioService &m_dio;
};

#include "sync/setdownload.h"

#include "core/logging.h"
#include "core/preferences.h"

#include "store/bulkwriter.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QPointer>
#include <QPromise>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimeZone>
#include <algorithm>
#include <stdexcept>

const QString SetDownload::kBeginningOfTime = QStringLiteral("1970-01-01T00:00:00");

namespace {

// The preferences store a run started with. A store replaced meanwhile (another session's file)
// ends the run: its marks belong to the store it started in.
Preferences &alive(const QPointer<Preferences> &prefs)
{
    if (!prefs || prefs.data() != Preferences::instance())
        throw std::runtime_error("the preferences store was replaced while the download ran");
    return *prefs;
}

QString stampOf(const QJsonObject &row, const char *which)
{
    return row.value(QLatin1String(which)).toObject().value(QStringLiteral("time")).toString();
}

bool morePages(const RecordPage &page)
{
    const qint64 at = page.pageContext.page.value_or(0);
    const qint64 total = page.pageContext.totalPages.value_or(-1);
    return page.links.next && !page.links.next->isEmpty() && total >= at;
}

// A copy writing through the store's writer, however the walk ends. The writer check-points the
// log after the copy's last batch; nothing waits for that (the rows are committed already).
class CopyOnWriter
{
public:
    explicit CopyOnWriter(BulkWriter *writer)
        : m_writer(writer)
    {
        if (m_writer)
            m_writer->copyStarted();
    }
    ~CopyOnWriter()
    {
        if (m_writer)
            m_writer->copyEnded();
    }
    CopyOnWriter(const CopyOnWriter &) = delete;
    CopyOnWriter &operator=(const CopyOnWriter &) = delete;

private:
    BulkWriter *m_writer;
};

} // namespace

SetDownload::SetDownload(SetDescription set, LocalSetTable &table, DioService &dio)
    : m_spec(std::move(set))
    , m_table(table)
    , m_dio(dio)
{
}

QString SetDownload::formatStamp(const QString &stamp)
{
    const QString s = stamp.trimmed();
    if (s.isEmpty())
        return s;
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(s, Qt::ISODate);
    if (!t.isValid())
        t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        return s;
    // A stamp with an offset is brought to UTC; one without stays as written.
    if (t.timeSpec() == Qt::OffsetFromUTC || t.timeSpec() == Qt::UTC)
        t = t.toUTC();
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

bool SetDownload::missing(const std::optional<QString> &stamp) const
{
    if (!stamp || stamp->trimmed().isEmpty())
        return true;
    return !m_spec.missingStamp.isEmpty() && *stamp == m_spec.missingStamp;
}

QString SetDownload::sent(const QString &stamp) const
{
    return m_spec.formatStamps ? formatStamp(stamp) : stamp;
}

QString SetDownload::deletedFilter() const
{
    return m_spec.deletedFilterHasStatus ? QStringLiteral("&isort[deleted[time]]=-1&status=deleted")
                                         : QStringLiteral("&isort[deleted[time]]=-1");
}

bool SetDownload::keep(const QJsonObject &row) const
{
    return !m_spec.keep || m_spec.keep(row);
}

QCoro::Task<RecordPage> SetDownload::request(const QString &path, bool isSync, bool isSyncLatest)
{
    QVariantMap extra;
    if (m_spec.flaggedRequests) {
        extra.insert(QStringLiteral("isSync"), isSync);
        extra.insert(QStringLiteral("isSyncLatest"), isSyncLatest);
    }
    // A stored or answered link may name any host; only the back office's own are asked.
    if (!isOwnServerUrl(path))
        throw std::runtime_error("a page link leads to another server");
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, {}, extra);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // Anything but a well-formed page fails like a dropped connection: read leniently it would
    // be an empty last page and end the copy as complete with rows missing.
    if (const std::optional<QString> fault = listPageFault(r.body))
        throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("The answer holds no list: ") + *fault, r.request);
    RecordPage page = RecordPage::fromJson(r.body.toObject());
    // Checked with the page, so a foreign link is neither followed nor kept as the resume link.
    if (page.links.next && !isOwnServerUrl(*page.links.next))
        throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("The next page lies on another server"), r.request);
    co_return page;
}

QCoro::Task<RecordPage> SetDownload::firstPage(int perPage, const QString &filter, bool isSync, bool isSyncLatest)
{
    QueryParam q;
    q.page = 1;
    q.perPage = perPage;
    q.filter = filter;
    q.search = QString();
    return request(m_spec.listPath(q), isSync, isSyncLatest);
}

QCoro::Task<> SetDownload::exec()
{
    Preferences *prefs = Preferences::instance();
    const bool complete = m_spec.completeFlag.isEmpty() || prefs->getBool(m_spec.completeFlag);
    if (!m_table.available() || !complete) {
        co_await fullCopy();
        co_return;
    }
    const auto created = m_table.lastCreated();
    const auto updated = m_table.lastUpdated();
    const auto deleted = m_table.lastDeleted();

    if (!missing(created)) {
        try {
            co_await createdIncrement(*created);
        } catch (const std::exception &e) {
            qCWarning(lcApp).noquote() << "download of new rows failed: " + Mask::text(QString::fromUtf8(e.what()));
            if (m_spec.createdFailurePassesOn)
                throw;
        }
    }
    if (!missing(updated)) {
        try {
            co_await modifiedIncrement(*updated);
        } catch (const std::exception &e) {
            qCWarning(lcApp).noquote() << "download of edited rows failed: " + Mask::text(QString::fromUtf8(e.what()));
        }
    }
    // Named first: GCC 12 destroys a temporary built inside a co_await expression twice.
    const std::optional<QString> newestDeleted = missing(deleted) ? std::nullopt : deleted;
    co_await deletedIncrement(newestDeleted);
}

QCoro::Task<std::optional<QString>> SetDownload::probeNewestDeletion(bool counted)
{
    const RecordPage probe = co_await firstPage(m_spec.probePageSize, deletedFilter(), false, counted);
    if (probe.count > 0 && !probe.results.isEmpty()) {
        const QString t = stampOf(probe.results.constFirst().json, "deleted");
        if (!t.isEmpty())
            co_return t;
    }
    co_return std::nullopt;
}

QCoro::Task<> SetDownload::fullCopy()
{
    const QPointer<Preferences> prefs = Preferences::instance();
    // The deletion bound comes from the server before the copy starts, so a row deleted while
    // the copy runs is still reported by the first deleted increment afterwards.
    if (!m_spec.watermarkKey.isEmpty() && alive(prefs).getString(m_spec.watermarkKey).trimmed().isEmpty()) {
        try {
            // Not counted in the progress: it belongs to no change run.
            const auto newest = co_await probeNewestDeletion(false);
            alive(prefs).setString(m_spec.watermarkKey, newest.value_or(kBeginningOfTime));
        } catch (const std::exception &e) {
            qCWarning(lcApp).noquote() << "deletion bound probe failed: " + Mask::text(QString::fromUtf8(e.what()));
        }
    }

    const RecordPage first = co_await firstPage(m_spec.pageSize, QStringLiteral("&sort[updated.time]=-1"), true, false);
    QString next;
    if (!m_spec.resumeKey.isEmpty() && alive(prefs).contains(m_spec.resumeKey))
        next = alive(prefs).getString(m_spec.resumeKey);
    else
        next = first.links.next.value_or(QString());
    if (next.isEmpty()) {
        writeAdded(first);
        if (!m_spec.resumeKey.isEmpty())
            alive(prefs).removeLater(m_spec.resumeKey);
        checkCopiedWhole(first);
        if (!m_spec.completeFlag.isEmpty())
            alive(prefs).setBoolLater(m_spec.completeFlag, true);
        co_return;
    }
    QCoro::Task<RecordPage> ahead = request(next, true, false);
    // Where the rows go to the store's writer, the first page goes there with the next ones.
    if (m_table.detachedAdds().writer) {
        co_await fullCopyPages(ahead, true, false, &first);
        co_return;
    }
    const std::exception_ptr failed = caught([&] { writeAdded(first); });
    if (failed) {
        co_await settle(ahead);
        std::rethrow_exception(failed);
    }
    co_await fullCopyPages(ahead, true, false);
}

bool SetDownload::copiedWhole(const RecordPage &last)
{
    // A set that keeps only some rows stores fewer than the server counts by design.
    if (last.count <= 0 || m_spec.keep)
        return true;
    const std::optional<qint64> stored = m_table.rowCount();
    return !stored || *stored >= last.count;
}

void SetDownload::checkCopiedWhole(const RecordPage &last)
{
    // Without its resume link the next run copies the set from its first page again.
    if (!copiedWhole(last))
        throw std::runtime_error("the copy holds fewer rows than the server counts");
}

void SetDownload::writeAdded(const RecordPage &page)
{
    m_table.writePage([&] {
        for (const JsonRecord &r : page.results) {
            if (keep(r.json))
                m_table.add(r.json);
        }
    });
}

std::exception_ptr SetDownload::caught(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

QCoro::Task<> SetDownload::settle(QCoro::Task<RecordPage> &pending)
{
    // A page asked for ahead is waited for before the walk ends, whatever it brings.
    try {
        co_await pending;
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "page asked ahead failed after the walk ended: " + Mask::text(QString::fromUtf8(e.what()));
    } catch (...) {
        qCWarning(lcApp) << "page asked ahead failed after the walk ended";
    }
}

void SetDownload::hold(Held &held, const RecordPage &page, bool isSync)
{
    // The further pages of a change run also bring rows of the newest second again.
    const auto wanted = [&](const QJsonObject &row) { return keep(row) && (isSync || !m_table.holds(row)); };
    held.holding = true;
    if (!held.detached.writer) {
        for (const JsonRecord &r : page.results) {
            if (wanted(r.json))
                held.adds.append(m_table.prepareAdd(r.json));
        }
        return;
    }
    QList<QJsonObject> rows;
    rows.reserve(page.results.size());
    for (const JsonRecord &r : page.results) {
        if (wanted(r.json))
            rows.append(r.json);
    }
    if (rows.isEmpty())
        return;
    held.rows += rows.size();
    // Reading the rows into statements costs about as much as writing them: it runs beside the writes.
    auto ready = std::make_shared<QPromise<QList<std::function<void()>>>>();
    held.pages.append(ready->future());
    ready->start();
    QThreadPool::globalInstance()->start([ready, prepare = held.detached.prepare, rows = std::move(rows)] {
        try {
            QList<std::function<void()>> adds;
            adds.reserve(rows.size());
            for (const QJsonObject &row : rows)
                adds.append(prepare(row));
            ready->addResult(std::move(adds));
        } catch (...) {
            ready->setException(std::current_exception());
        }
        ready->finish();
    });
}

std::size_t SetDownload::unwritten(const std::deque<Batch> &batches)
{
    // Batches are written in order: those not yet written are the last ones.
    std::size_t n = 0;
    for (auto it = batches.rbegin(); it != batches.rend() && !it->written.isFinished(); ++it)
        ++n;
    return n;
}

void SetDownload::commitSoon(const Held &held, const std::deque<Batch> &batches)
{
    // The writer keeps its transaction open for the next batch, which waits for this one.
    if (held.detached.writer && !batches.empty() && !batches.front().stored.isFinished())
        held.detached.writer->commitSoon();
}

SetDownload::Batch SetDownload::storeHeld(Held &held, const RecordPage &last)
{
    Batch batch;
    // Losing the newest link to a crash costs pages asked again, not rows: it is saved lazily,
    // and only once the rows before it are stored.
    if (morePages(last))
        batch.link = *last.links.next;
    if (held.detached.writer) {
        if (!held.stopped)
            held.stopped = std::make_shared<std::atomic<bool>>(false);
        auto written = std::make_shared<QPromise<void>>();
        written->start();
        batch.written = written->future();
        batch.stored = held.detached.writer->run([stopped = held.stopped, pages = std::move(held.pages), written]() mutable {
            // Ends however the batch ends; whether it was stored tells the commit.
            const auto ran = qScopeGuard([&] { written->finish(); });
            // Freed on the thread pool: freeing the rows' statements took a twentieth of the writer's time.
            const auto freed = qScopeGuard([&] { QThreadPool::globalInstance()->start([gone = std::move(pages)] {}); });
            // Batches run in order: once one failed, the rows after it would leave a gap.
            if (*stopped)
                throw std::runtime_error("an earlier page of the download was not stored");
            try {
                // Made ready before the write lock is taken, so that a sale waits for the writes alone;
                // a transaction left open by the batches before lets a sale in while this one waits.
                BulkWriter::current()->waitLettingIn([&pages] {
                    return std::all_of(pages.cbegin(), pages.cend(), [](const auto &page) { return page.isFinished(); });
                });
                QList<QList<std::function<void()>>> ready;
                for (const auto &page : pages)
                    ready.append(page.result());
                BulkWriter::current()->inTransaction([&] {
                    for (const auto &adds : ready) {
                        for (const std::function<void()> &add : adds)
                            add();
                    }
                });
            } catch (...) {
                *stopped = true;
                throw;
            }
        });
    } else {
        QPromise<void> done;
        done.start();
        try {
            m_table.writePage([&] {
                for (const std::function<void()> &add : held.adds)
                    add();
            });
        } catch (...) {
            done.setException(std::current_exception());
        }
        done.finish();
        batch.stored = done.future();
        batch.written = batch.stored;
    }
    held.adds.clear();
    held.pages.clear();
    held.rows = 0;
    held.holding = false;
    return batch;
}

QCoro::Task<> SetDownload::landed(std::deque<Batch> &batches, std::exception_ptr &failed)
{
    if (batches.empty())
        co_return;
    QFuture<void> stored = batches.front().stored;
    const std::optional<QString> link = batches.front().link;
    batches.pop_front();
    std::exception_ptr notStored;
    try {
        co_await stored;
    } catch (...) {
        notStored = std::current_exception();
    }
    if (!failed)
        failed = notStored;
    if (!failed && link && !m_spec.resumeKey.isEmpty())
        Preferences::instance()->setStringLater(m_spec.resumeKey, *link);
}

QCoro::Task<> SetDownload::fullCopyPages(QCoro::Task<RecordPage> &pending, bool isSync, bool isSyncLatest,
                                         const RecordPage *first)
{
    const QPointer<Preferences> prefs = Preferences::instance();
    // Pages are stored a few at a time: one transaction for several pages writes each touched
    // index page once instead of once a page. Their rows are read as they come, while the next
    // page is on its way. Where the table lets its adds go to the store's writer thread, a batch
    // is written there while the next one is gathered; batches are stored one at a time, in order.
    Held held;
    held.detached = m_table.detachedAdds();
    CopyOnWriter copy(held.detached.writer);
    std::deque<Batch> writing;
    RecordPage last;
    // A page already here is stored with the first batch; its link is that of the pages after it.
    if (first)
        hold(held, *first, isSync);
    while (true) {
        std::exception_ptr failed;
        RecordPage page;
        try {
            page = co_await pending;
        } catch (...) {
            failed = std::current_exception();
        }
        if (failed) {
            // The pages already here are kept, so the next run goes on after them.
            std::exception_ptr notStored;
            if (held.holding)
                writing.push_back(storeHeld(held, last));
            while (!writing.empty()) {
                commitSoon(held, writing);
                co_await landed(writing, notStored);
            }
            std::rethrow_exception(notStored ? notStored : failed);
        }
        const bool more = morePages(page);
        // The next page is asked for before this one is handled; pages are still stored in order.
        QCoro::Task<RecordPage> ahead = more ? request(*page.links.next, isSync, isSyncLatest) : noPage();
        hold(held, page, isSync);
        last = std::move(page);
        if (!more || held.size() >= (held.detached.writer ? kRowsPerBatch : kRowsPerWrite)) {
            // The batch queues behind those being written; each link is kept once its rows are stored.
            writing.push_back(storeHeld(held, last));
            while (!writing.empty() && (failed || !more || writing.front().stored.isFinished())) {
                commitSoon(held, writing);
                co_await landed(writing, failed);
            }
            // Batches written but not yet committed wait for the writer's next commit, not the walk.
            while (!failed && more && unwritten(writing) > kBatchesQueued)
                co_await writing.at(writing.size() - unwritten(writing)).written;
            if (failed) {
                co_await settle(ahead);
                std::rethrow_exception(failed);
            }
        }
        if (!more) {
            // Lost to a crash, these marks only cost the set copied again.
            if (!m_spec.resumeKey.isEmpty())
                alive(prefs).removeLater(m_spec.resumeKey);
            checkCopiedWhole(last);
            if (!m_spec.completeFlag.isEmpty())
                alive(prefs).setBoolLater(m_spec.completeFlag, true);
            co_return;
        }
        pending = std::move(ahead);
    }
}

QCoro::Task<RecordPage> SetDownload::noPage()
{
    co_return RecordPage{};
}

QCoro::Task<> SetDownload::createdIncrement(const QString &newest)
{
    const RecordPage page =
        co_await firstPage(m_spec.pageSize, QStringLiteral("&created[time][$gt]=") + encodeQueryValue(sent(newest)), false, true);
    bool any = false;
    // Rows of the newest second come back on every run: those already stored are passed over.
    m_table.writePage([&] {
        for (const JsonRecord &r : page.results) {
            if (stampOf(r.json, "created") == newest || !keep(r.json) || m_table.holds(r.json))
                continue;
            any = true;
            m_table.add(r.json);
            if (m_spec.openList)
                m_spec.openList(SetDescription::Change::Created, r.json);
        }
    });
    if (any && m_spec.notify)
        m_spec.notify();
    if (page.links.next && !page.links.next->isEmpty()) {
        QCoro::Task<RecordPage> further = request(*page.links.next, false, m_spec.createdFurtherPagesFlagged);
        co_await fullCopyPages(further, false, m_spec.createdFurtherPagesFlagged);
    }
}

QCoro::Task<> SetDownload::modifiedIncrement(const QString &newest)
{
    const RecordPage page =
        co_await firstPage(m_spec.pageSize, QStringLiteral("&updated[time][$gt]=") + encodeQueryValue(sent(newest)), false, true);
    bool any = false;
    m_table.writePage([&] {
        for (const JsonRecord &r : page.results) {
            const QString updated = stampOf(r.json, "updated");
            if (updated == newest || updated == stampOf(r.json, "created") || m_table.holds(r.json))
                continue;
            any = true;
            m_table.edit(r.json);
            if (m_spec.openList)
                m_spec.openList(SetDescription::Change::Modified, r.json);
        }
    });
    if (any && m_spec.notify)
        m_spec.notify();
    if (morePages(page))
        co_await editPages(*page.links.next, true);
}

QCoro::Task<> SetDownload::editPages(QString address, bool onlyModified)
{
    QCoro::Task<RecordPage> pending = request(address, false, true);
    while (true) {
        const RecordPage page = co_await pending;
        const bool more = morePages(page);
        QCoro::Task<RecordPage> ahead = more ? request(*page.links.next, false, true) : noPage();
        const bool followed = !onlyModified && m_spec.openListFollowsDeletionPages && m_spec.openList;
        bool any = false;
        const std::exception_ptr failed = caught([&] {
            m_table.writePage([&] {
                for (const JsonRecord &r : page.results) {
                    if ((onlyModified && stampOf(r.json, "updated") == stampOf(r.json, "created")) || m_table.holds(r.json))
                        continue;
                    m_table.edit(r.json);
                    if (followed) {
                        any = true;
                        m_spec.openList(SetDescription::Change::Deleted, r.json);
                    }
                }
            });
        });
        if (failed) {
            co_await settle(ahead);
            std::rethrow_exception(failed);
        }
        if (any && m_spec.notify)
            m_spec.notify();
        if (!more)
            co_return;
        pending = std::move(ahead);
    }
}

QCoro::Task<> SetDownload::deletedIncrement(std::optional<QString> newest)
{
    const QPointer<Preferences> prefs = Preferences::instance();
    QString bound;
    bool compareWithNewest = false;
    if (!newest) {
        QString watermark = m_spec.watermarkKey.isEmpty() ? QString() : alive(prefs).getString(m_spec.watermarkKey);
        if (watermark.trimmed().isEmpty()) {
            // Outside the guard: a failed probe ends the run.
            const auto found = co_await probeNewestDeletion(true);
            if (found) {
                watermark = *found;
                if (!m_spec.watermarkKey.isEmpty())
                    alive(prefs).setString(m_spec.watermarkKey, watermark);
            }
        }
        if (watermark.trimmed().isEmpty())
            co_return;
        bound = watermark;
    } else {
        bound = sent(*newest);
        compareWithNewest = true;
    }
    try {
        const RecordPage page = co_await firstPage(
            m_spec.pageSize, deletedFilter() + QStringLiteral("&deleted[time][$gt]=") + encodeQueryValue(bound), false, true);
        bool any = false;
        m_table.writePage([&] {
            for (const JsonRecord &r : page.results) {
                if ((compareWithNewest && stampOf(r.json, "deleted") == *newest) || m_table.holds(r.json))
                    continue;
                any = true;
                m_table.edit(r.json);
                if (m_spec.openList)
                    m_spec.openList(SetDescription::Change::Deleted, r.json);
            }
        });
        if (any && m_spec.notify)
            m_spec.notify();
        if (morePages(page))
            co_await editPages(*page.links.next, false);
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "download of deleted rows failed: " + Mask::text(QString::fromUtf8(e.what()));
    }
}

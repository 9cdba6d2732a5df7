#include "store/salesread.h"

#include "store/dbprovider.h"

#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

struct LocalSalesRead::Worker
{
    std::atomic<bool> stop{false};
    std::mutex lock; // guards db against its closing while stop() interrupts it
    sqlite3 *db = nullptr;
    std::thread thread;

    void halt()
    {
        stop.store(true, std::memory_order_relaxed);
        std::lock_guard<std::mutex> hold(lock);
        if (db)
            sqlite3_interrupt(db);
    }
    void end()
    {
        halt();
        if (thread.joinable())
            thread.join();
    }
};

namespace {

std::mutex g_runningLock;
std::set<std::shared_ptr<LocalSalesRead::Worker>> *g_running = new std::set<std::shared_ptr<LocalSalesRead::Worker>>;

bool bind(sqlite3_stmt *st, const QVariantList &args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QVariant &v = args.at(i);
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(st, i + 1, v.toDouble());
            break;
        default:
            if (v.isNull()) {
                rc = sqlite3_bind_null(st, i + 1);
            } else {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

// One row as the UI connection's select() gives it: integers, reals, texts and nulls.
QJsonObject rowOf(sqlite3_stmt *st, const QStringList &names)
{
    QJsonObject row;
    for (int i = 0; i < names.size(); ++i) {
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            row.insert(names.at(i), qint64(sqlite3_column_int64(st, i)));
            break;
        case SQLITE_FLOAT:
            row.insert(names.at(i), sqlite3_column_double(st, i));
            break;
        case SQLITE_NULL:
            row.insert(names.at(i), QJsonValue(QJsonValue::Null));
            break;
        default:
            row.insert(names.at(i), QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                                      sqlite3_column_bytes(st, i)));
        }
    }
    return row;
}

} // namespace

LocalSalesRead::LocalSalesRead(const QueryParam &param, QObject *parent)
    : QObject(parent), m_worker(std::make_shared<Worker>())
{
    // The file made and of the current layout before another connection reads it.
    DBProvider::db().database();
    QVariantList args;
    const QString ids = DBProvider::localSalesInvoiceIds(param, args);
    const std::string path = DBProvider::filePath().toStdString();
    Worker *w = m_worker.get();
    // Batches are handed over through this object, which waits for the thread before it goes.
    const auto hand = [this](QList<SalesInvoice> sales, qsizetype total, bool last, QString error) {
        QMetaObject::invokeMethod(
            this,
            [this, sales = std::move(sales), total, last, error = std::move(error)] {
                emit batchRead(sales, total, last, error);
            },
            Qt::QueuedConnection);
    };
    {
        std::lock_guard<std::mutex> hold(g_runningLock);
        g_running->insert(m_worker);
    }
    w->thread = std::thread([w, path, ids = ids.toUtf8(), args, hand] {
        QString error;
        QList<SalesInvoice> batch;
        QList<qint64> rowids;
        bool first = true;
        sqlite3 *db = nullptr;
        sqlite3_stmt *list = nullptr;
        sqlite3_stmt *one = nullptr;
        const auto failed = [&](const char *what) {
            if (!w->stop.load(std::memory_order_relaxed))
                error = QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
        };
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            failed("open");
        } else {
            {
                std::lock_guard<std::mutex> hold(w->lock);
                w->db = db;
            }
            sqlite3_busy_timeout(db, 5000);
            // One read transaction: the order and the rows come from the same state of the table.
            if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
                failed("begin");
            } else if (sqlite3_prepare_v2(db, ids.constData(), int(ids.size()), &list, nullptr) != SQLITE_OK
                       || !bind(list, args)) {
                failed("ids");
            } else {
                // The order first (a sort of small keys), then each row by its rowid: the first rows
                // come without sorting the whole rows.
                int rc;
                while ((rc = sqlite3_step(list)) == SQLITE_ROW && !w->stop.load(std::memory_order_relaxed))
                    rowids.append(sqlite3_column_int64(list, 0));
                if (rc != SQLITE_DONE && rc != SQLITE_ROW)
                    failed("ids");
                else if (sqlite3_prepare_v2(db, "SELECT * FROM sales_invoices WHERE rowid = ?", -1, &one, nullptr)
                         != SQLITE_OK)
                    failed("row");
                QStringList names;
                if (one) {
                    for (int i = 0; i < sqlite3_column_count(one); ++i)
                        names << QString::fromUtf8(sqlite3_column_name(one, i));
                }
                for (qsizetype i = 0; one && error.isEmpty() && i < rowids.size(); ++i) {
                    if (w->stop.load(std::memory_order_relaxed))
                        break;
                    sqlite3_bind_int64(one, 1, rowids.at(i));
                    rc = sqlite3_step(one);
                    if (rc == SQLITE_ROW) {
                        try {
                            batch.append(DBProvider::salesInvoiceFromRow(rowOf(one, names)));
                        } catch (const std::exception &e) {
                            error = QString::fromUtf8(e.what());
                        }
                    } else if (rc != SQLITE_DONE) {
                        failed("row");
                    }
                    sqlite3_reset(one);
                    if (batch.size() >= (first ? kFirstBatch : kBatch) && i + 1 < rowids.size()) {
                        hand(std::move(batch), rowids.size(), false, QString());
                        batch = {};
                        first = false;
                    }
                }
            }
            sqlite3_finalize(list);
            sqlite3_finalize(one);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        {
            std::lock_guard<std::mutex> hold(w->lock);
            w->db = nullptr;
        }
        sqlite3_close(db);
        if (!w->stop.load(std::memory_order_relaxed))
            hand(std::move(batch), rowids.size(), true, error);
    });
}

LocalSalesRead::~LocalSalesRead()
{
    m_worker->end();
    std::lock_guard<std::mutex> hold(g_runningLock);
    g_running->erase(m_worker);
}

void LocalSalesRead::endAll()
{
    std::set<std::shared_ptr<Worker>> running;
    {
        std::lock_guard<std::mutex> hold(g_runningLock);
        running = *g_running;
    }
    for (const auto &w : running)
        w->end();
}

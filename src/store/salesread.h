#pragma once

#include "core/models/common.h"
#include "records/sales-invoice/salesinvoice.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

// The local sales of a query (its filter and search; paging is ignored), newest first, read on a
// thread of its own through a read-only connection, so that the screen keeps answering however
// many there are. They come in batches, the first one small so that the first rows show at once,
// and all of them from one snapshot of the table. Deleting the read stops it within a row;
// DBProvider::close() ends every read still running. Made on the UI thread; throws DbError when
// the store cannot be opened.
class LocalSalesRead : public QObject
{
    Q_OBJECT
public:
    explicit LocalSalesRead(const QueryParam &param, QObject *parent = nullptr);
    ~LocalSalesRead() override;

    // Rows of the first batch, then of each further one.
    static constexpr int kFirstBatch = 40;
    static constexpr int kBatch = 500;

    // Stops every read and waits for their threads.
    static void endAll();

    struct Worker;

signals:
    // The next sales in order, of `total` the read holds; last is set on the final batch (which
    // may be empty). error is SQLite's text when the read failed (the batch then ends the read).
    void batchRead(const QList<SalesInvoice> &sales, qsizetype total, bool last, const QString &error);

private:
    std::shared_ptr<Worker> m_worker;
};

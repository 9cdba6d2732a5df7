#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/unit/unit.h"

#include <QCoroTask>
#include <QString>

// The server's units: the pages the download reads, and the creations and edits of the unit form.
// Each instance owns its HTTP client.
class UnitsRepository
{
public:
    // GET the set's list path for the query; the flags only tell the download progress.
    QCoro::Task<Units> get(QueryParam param, bool isSync = false, bool isSyncLatest = false);
    // GET a "next" link of an earlier page as it came.
    QCoro::Task<Units> loadMore(QString next, bool isSyncLatest, bool isSync = false);
    // POST "/units" with the whole record (a new one goes with an empty id and as a base unit).
    QCoro::Task<Unit> create(Unit unit);
    // PUT "/units/{id}" with the whole record.
    QCoro::Task<Unit> edit(Unit unit);

private:
    QCoro::Task<Units> read(QString path, QVariantMap extra);
    DioService m_dio;
};

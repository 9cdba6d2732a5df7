#pragma once
// The floor of a download: a set's pages walked with the client's own HTTP service and no
// processing, as its download asks for them.
#include "core/http/dioservice.h"
#include "sync/downloadsets.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>

namespace FetchFloor {

struct Walked
{
    int pages = 0;
    int rows = 0;
};

inline QCoro::Task<Walked> walkRows(QString setKey)
{
    const SetDescription set = DownloadSets::describe(setKey);
    QueryParam q;
    q.perPage = set.pageSize;
    q.filter = QStringLiteral("&sort[updated.time]=-1");
    q.search = QString();
    DioService dio;
    QString next = set.listPath(q);
    Walked walked;
    while (!next.isEmpty()) {
        const HttpResponse r = co_await dio.get(next);
        ++walked.pages;
        const QJsonObject body = r.body.toObject();
        walked.rows += int(body.value(QStringLiteral("results")).toArray().size());
        next = body.value(QStringLiteral("links")).toObject().value(QStringLiteral("next")).toString();
    }
    co_return walked;
}

// The pages walked.
inline QCoro::Task<int> walk(QString setKey)
{
    co_return (co_await walkRows(std::move(setKey))).pages;
}

} // namespace FetchFloor

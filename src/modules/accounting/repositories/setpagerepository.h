#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/tax/tax.h"
#include "records/warehouse/warehouse.h"
#include "sync/downloadsets.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

// Reads the pages of a downloaded set on the set's own request paths, so the download and the
// screens ask the server alike. The flags only mark a request for the download's progress.
template<class Page>
class SetPageRepository
{
public:
    explicit SetPageRepository(QString setKey)
        : m_setKey(std::move(setKey))
    {
    }

    QString pagePath(const QueryParam &param) const { return DownloadSets::describe(m_setKey).listPath(param); }

    QCoro::Task<Page> get(QueryParam param, bool isSync = false, bool isSyncLatest = false)
    {
        const QString path = pagePath(param);
        Page page = co_await read(path, isSync, isSyncLatest);
        co_return page;
    }

    // A further page by the address the server gave, sent unchanged.
    QCoro::Task<Page> loadMore(QString url, bool isSync = false, bool isSyncLatest = false)
    {
        Page page = co_await read(url, isSync, isSyncLatest);
        co_return page;
    }

private:
    QCoro::Task<Page> read(QString path, bool isSync, bool isSyncLatest)
    {
        const QVariantMap extra{{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
        const Headers none;
        HttpResponse r;
        try {
            r = co_await m_dio.get(path, none, extra);
        } catch (const HttpFailure &f) {
            rethrowRepositoryFailure(f);
        }
        // A body that is no page must not read as an empty list.
        refuseUnlessListPage(r);
        Page page = Page::fromJson(r.body.toObject());
        co_return page;
    }

    QString m_setKey;
    DioService m_dio;
};

class TaxesRepository : public SetPageRepository<Taxes>
{
public:
    TaxesRepository()
        : SetPageRepository(QStringLiteral("taxes"))
    {
    }
};

class WarehouseRepository : public SetPageRepository<Warehouses>
{
public:
    WarehouseRepository()
        : SetPageRepository(QStringLiteral("warehouses"))
    {
    }
};

#include "modules/product/repositories/inventorystockrepository.h"

QCoro::Task<InventoryStocks> InventoryStockRepository::get(QString itemId)
{
    const QString path = QStringLiteral("/extras/inventory_by_warehouse?isort[name]=1&product[id]=") + encodeQueryValue(itemId);
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r);
    InventoryStocks page = InventoryStocks::fromJson(r.body.toObject());
    m_lastResponse = r;
    m_lastPage = page;
    co_return page;
}

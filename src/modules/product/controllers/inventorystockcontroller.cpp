#include "modules/product/controllers/inventorystockcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "modules/product/repositories/inventorystockrepository.h"

#include <QPointer>

InventoryStockController &InventoryStockController::to()
{
    return *Container::instance().findOrPut<InventoryStockController>();
}

InventoryStockController::InventoryStockController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<InventoryStockRepository>())
{
}

InventoryStockController::~InventoryStockController() = default;

QCoro::Task<> InventoryStockController::get(QString itemId)
{
    QPointer<InventoryStockController> self(this);
    m_isLoading = true;
    emit stocksChanged();
    InventoryStocks page;
    try {
        page = co_await m_repository->get(itemId);
    } catch (...) {
        if (self) {
            m_isLoading = false;
            emit stocksChanged();
        }
        throw;
    }
    if (!self)
        co_return;
    m_stocks = page;
    m_isLoading = false;
    emit stocksChanged();
}

void InventoryStockController::load(const QString &itemId)
{
    runDetached(get(itemId), QStringLiteral("stock by warehouse"));
}

QVariantList InventoryStockController::stocksVariant() const
{
    QVariantList out;
    for (const InventoryStock &row : m_stocks.results)
        out.append(row.toJson().toVariantMap());
    return out;
}

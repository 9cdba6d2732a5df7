#include "modules/standins/companycalls.h"

#include "core/logging.h"

QCoro::Task<> CompanyCalls::updateCompanyData(QString inventory)
{
    if (inventory == u"1")
        ++m_inventoryUpdates;
    qCDebug(lcApp).noquote() << "company data update, inventory" << inventory;
    co_return;
}

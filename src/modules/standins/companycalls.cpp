/*
 * Counts the requested company data updates, one counter per argument equal to "1", and completes
 * without suspending.
 */
#include "modules/standins/companycalls.h"

#include "core/logging.h"

QCoro::Task<> CompanyCalls::updateCompanyData(QString inventory, QString stock)
{
    if (inventory == u"1")
        ++m_inventoryUpdates;
    if (stock == u"1")
        ++m_stockUpdates;
    qCDebug(lcApp).noquote() << "company data update, inventory" << inventory << "stock" << stock;
    co_return;
}

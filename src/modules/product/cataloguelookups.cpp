/*
 * Looks up the local name behind a category or unit id with a new store read per call, skipping
 * the read for an empty id and answering exceptions with a null string.
 */
#include "modules/product/cataloguelookups.h"

#include "store/dbprovider.h"

#include <exception>

QString CatalogueLookups::categoryName(const QString &id) const
{
    if (id.isEmpty())
        return QString();
    try {
        return DBProvider::db().getProductCategoryById(id).name;
    } catch (const std::exception &) {
        return QString();
    }
}

QString CatalogueLookups::unitName(const QString &id) const
{
    if (id.isEmpty())
        return QString();
    try {
        return DBProvider::db().getUnitById(id).name;
    } catch (const std::exception &) {
        return QString();
    }
}

/*
 * Looks up a product's add-on links in the local store and arranges them by category. A lookup
 * replaces m_links, then sorts and groups them into m_groups, which the category signal announces.
 * The download of the set edits m_links directly and announces it through the other signal;
 * grouping happens only in generateCategoryProductAddon.
 */
#include "modules/product-attributes/controllers/productaddonscontroller.h"

#include "store/dbprovider.h"
#include "modules/product-attributes/controllers/openlist.h"

#include <QPointer>
#include <algorithm>

namespace {
QString categoryName(const ProductAddon &link)
{
    return link.addOn.category.name;
}
QString categoryId(const ProductAddon &link)
{
    return link.addOn.category.id;
}
} // namespace

ProductAddonsController::ProductAddonsController(QObject *parent)
    : QObject(parent)
{
    followDownload<ProductAddonsController, ProductAddon>(QStringLiteral("product_addons"), this,
        &ProductAddonsController::m_links, &ProductAddonsController::productAddonListChanged);
}

QList<ProductAddon> ProductAddonsController::checkProductAddonsLocal(const QString &parentCatalogId, int perPage)
{
    // If the read below throws, the page is already 1 while the links and groups stay as they
    // were.
    m_page = 1;
    QueryParam q;
    q.page = 1;
    q.perPage = perPage;
    // The id is bound, never pasted into the condition.
    q.filter = QStringLiteral("id_parent_catalog = ?");
    q.filterArgs = {parentCatalogId};
    m_links = DBProvider::db().productAddonList(q);
    generateCategoryProductAddon();
    return m_links;
}

void ProductAddonsController::generateCategoryProductAddon()
{
    // Sorting puts links of one category side by side, which the neighbour comparison below relies
    // on. Links with equal names keep the order they were read in.
    std::stable_sort(m_links.begin(), m_links.end(), [](const ProductAddon &a, const ProductAddon &b) {
        return categoryName(a) < categoryName(b);
    });
    for (qsizetype i = 0; i < m_links.size(); ++i) {
        const ProductAddon &link = m_links.at(i);
        // A change of category id starts a fresh list. Links of Ice, Ice and Milk with ids 1, 1
        // and 2 give Ice two links and Milk one.
        if (i == 0 || categoryId(link) != categoryId(m_links.at(i - 1)))
            m_groups.insert(categoryName(link), {link});
        else
            m_groups[categoryName(link)].append(link);
    }
    emit categoryProductAddonChanged();
}

void ProductAddonsController::clearAllData()
{
    m_links.clear();
    m_groups.clear();
    m_page = 1;
    emit categoryProductAddonChanged();
}

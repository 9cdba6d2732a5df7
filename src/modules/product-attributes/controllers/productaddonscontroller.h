#pragma once

#include "records/product-addons/productaddon.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The add-on links of the product last looked up, grouped by the category of their add-on items.
class ProductAddonsController : public QObject
{
    Q_OBJECT
public:
    explicit ProductAddonsController(QObject *parent = nullptr);

    // The local links of a catalogue entry (at most perPage), kept and grouped; a failure of the
    // local read passes on.
    QList<ProductAddon> checkProductAddonsLocal(const QString &parentCatalogId, int perPage = 1);
    // Sorts the links by their add-on category's name and groups them under it; groups of an
    // earlier product stay until a group of the same name replaces them.
    void generateCategoryProductAddon();
    void clearAllData();

    QList<ProductAddon> productAddonList() const { return m_links; }
    QMap<QString, QList<ProductAddon>> categoryProductAddon() const { return m_groups; }
    int page() const { return m_page; }

    // For the download and tests: the links as they are now.
    void setProductAddonList(const QList<ProductAddon> &links) { m_links = links; }

signals:
    // "product_addon_list" (the download's; nothing listens)
    void productAddonListChanged();
    void categoryProductAddonChanged();

private:
    QList<ProductAddon> m_links;
    QMap<QString, QList<ProductAddon>> m_groups;
    int m_page = 1;
};

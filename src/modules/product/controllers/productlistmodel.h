#pragma once

#include "records/product/product.h"

#include <QAbstractListModel>
#include <QList>

// A list of catalogue entries for the screens: one role, "product", the entry's JSON map. A
// further page is appended as inserted rows, so a view keeps its scroll position.
class ProductListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { ProductRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    Q_INVOKABLE QVariantMap get(int row) const;

    const QList<Product> &items() const { return m_items; }
    // The listed entry with this id, or nullptr; changes through it are not announced.
    Product *find(const QString &id);
    void clear();
    void reset(const QList<Product> &items);
    void append(const QList<Product> &items);
    void prepend(const Product &item);
    // Replaces the entries with the item's id; false when none is listed.
    bool replace(const Product &item);
    void removeId(const QString &id);

signals:
    void countChanged();

private:
    QList<Product> m_items;
};

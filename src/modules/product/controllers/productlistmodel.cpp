#include "modules/product/controllers/productlistmodel.h"

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (role != ProductRole || !index.isValid() || index.row() >= m_items.size())
        return {};
    return m_items.at(index.row()).toJson().toVariantMap();
}

QHash<int, QByteArray> ProductListModel::roleNames() const
{
    return {{ProductRole, "product"}};
}

QVariantMap ProductListModel::get(int row) const
{
    if (row < 0 || row >= m_items.size())
        return {};
    return m_items.at(row).toJson().toVariantMap();
}

Product *ProductListModel::find(const QString &id)
{
    for (Product &p : m_items) {
        if (p.id && *p.id == id)
            return &p;
    }
    return nullptr;
}

void ProductListModel::clear()
{
    reset({});
}

void ProductListModel::reset(const QList<Product> &items)
{
    const int before = count();
    beginResetModel();
    m_items = items;
    endResetModel();
    if (before != count())
        emit countChanged();
}

void ProductListModel::append(const QList<Product> &items)
{
    if (items.isEmpty())
        return;
    beginInsertRows(QModelIndex(), count(), count() + int(items.size()) - 1);
    m_items.append(items);
    endInsertRows();
    emit countChanged();
}

void ProductListModel::prepend(const Product &item)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_items.prepend(item);
    endInsertRows();
    emit countChanged();
}

bool ProductListModel::replace(const Product &item)
{
    bool any = false;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).id == item.id) {
            m_items[i] = item;
            emit dataChanged(index(i), index(i), {ProductRole});
            any = true;
        }
    }
    return any;
}

void ProductListModel::removeId(const QString &id)
{
    for (int i = int(m_items.size()) - 1; i >= 0; --i) {
        if (m_items.at(i).id && *m_items.at(i).id == id) {
            beginRemoveRows(QModelIndex(), i, i);
            m_items.removeAt(i);
            endRemoveRows();
            emit countChanged();
        }
    }
}

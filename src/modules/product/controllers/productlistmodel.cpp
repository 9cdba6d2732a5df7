#include "modules/product/controllers/productlistmodel.h"

#include "core/json.h"

#include <QJsonArray>
#include <QJsonObject>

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

namespace {
// A unit as a row shows it: its name, and its id to match conversions by.
QJsonObject shownUnit(const Unit &unit)
{
    return {{QStringLiteral("id"), unit.id}, {QStringLiteral("name"), unit.name}, {QStringLiteral("code"), unit.code}};
}
} // namespace

QJsonValue ProductListModel::rowFields(int row) const
{
    if (row < 0 || row >= m_items.size())
        return QJsonValue(QJsonValue::Undefined);
    const Product &p = m_items.at(row);
    if (!p.id)
        return p.toJson();
    // The whole map holds every item with its prices, and each unit with its stamps.
    QJsonObject o{{QStringLiteral("id"), *p.id}, {QStringLiteral("is_package"), p.isPackage}};
    if (p.name)
        o.insert(QStringLiteral("name"), *p.name);
    if (p.status)
        o.insert(QStringLiteral("status"), *p.status);
    QJsonArray items;
    if (!p.products.isEmpty()) {
        const ProductVariantModel &item = p.products.first();
        QJsonArray conversions;
        for (const UnitConversions &c : item.unitConversions)
            conversions.append(QJsonObject{{QStringLiteral("unit"), shownUnit(c.unit)}, {QStringLiteral("target"), shownUnit(c.target)}});
        items.append(QJsonObject{
            {QStringLiteral("is_active"), item.isActive},
            {QStringLiteral("quantity"), QJsonObject{{QStringLiteral("on_hand"), item.quantity.onHand}}},
            {QStringLiteral("unit"), shownUnit(item.unit)},
            {QStringLiteral("unit_conversions"), conversions},
            {QStringLiteral("catalog"), item.catalog ? QJsonValue(QJsonObject{{QStringLiteral("code"), Json::orNull(item.catalog->code)}})
                                                     : QJsonValue(QJsonValue::Null)}});
    }
    o.insert(QStringLiteral("products"), items);
    return o;
}

QString ProductListModel::rowStamp(int row) const
{
    if (row < 0 || row >= m_items.size())
        return QString();
    // The item count too: a row helper may drop items of the listed entry in place.
    return QString::number(m_stamps.at(row)) + u'/' + QString::number(m_items.at(row).products.size());
}

quint64 ProductListModel::nextStamp()
{
    return ++m_lastStamp;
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
    m_stamps.clear();
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_stamps.append(nextStamp());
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
    for (qsizetype i = 0; i < items.size(); ++i)
        m_stamps.append(nextStamp());
    endInsertRows();
    emit countChanged();
}

void ProductListModel::prepend(const Product &item)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_items.prepend(item);
    m_stamps.prepend(nextStamp());
    endInsertRows();
    emit countChanged();
}

bool ProductListModel::replace(const Product &item)
{
    bool any = false;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).id == item.id) {
            m_items[i] = item;
            m_stamps[i] = nextStamp();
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
            m_stamps.removeAt(i);
            endRemoveRows();
            emit countChanged();
        }
    }
}

#pragma once

#include "records/product/product.h"

#include <QAbstractListModel>
#include <QJsonValue>
#include <QList>

// A list of catalogue entries for the screens: one role, "product", the entry's JSON map. A
// further page is appended as inserted rows, so a view keeps its scroll position and its rows.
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
    // What a list row shows of the entry, under the keys of get(): id, name, status, the package
    // mark and the first item's activity, quantity, unit, conversions and catalogue reference.
    // An entry without an id comes whole (the row helpers then read the map itself); nothing
    // (undefined) past the end. A JSON value, so QML gets plain objects and arrays (a map's
    // lists would be converted again at every read).
    Q_INVOKABLE QJsonValue rowFields(int row) const;
    // Changes whenever the row's entry may have: a row that reads its fields again only when the
    // stamp moved shows the same. Empty past the end.
    Q_INVOKABLE QString rowStamp(int row) const;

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
    quint64 nextStamp();

    QList<Product> m_items;
    // One per row, new for every entry put in.
    QList<quint64> m_stamps;
    quint64 m_lastStamp = 0;
};

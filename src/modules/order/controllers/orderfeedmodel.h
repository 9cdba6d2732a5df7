#pragma once
// The cart's product feed (the catalogue entries the order screens offer) as an item model: one
// row per entry, its map converted only when a view reads that row, so a page that comes in costs
// the rows it adds and a cart redraw costs nothing.

#include "records/product/product.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariant>
#include <QVariantMap>

class OrderFeedModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Bumped on every change of the rows, for bindings that read a row by its index.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    // record: the entry as the feed holds it (a Product), for views that hand it to C++ as it is.
    enum Role { EntryRole = Qt::UserRole + 1, NameRole, RecordRole };

    explicit OrderFeedModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_entries.size()); }
    int revision() const { return m_revision; }

    // Entry i as its map (empty outside the rows).
    Q_INVOKABLE QVariantMap entryAt(int i) const;

    // The rows made equal to the feed. A feed that only grew at its end (the next page) keeps its
    // rows as they are; another whose first entry is a different one (a new search or category)
    // starts the rows over; otherwise the rows both hold are read again.
    void sync(const QList<Product> &feed, bool appendedOnly = false);

signals:
    void countChanged();
    void revisionChanged();

private:
    QList<Product> m_entries;
    mutable QList<QVariant> m_maps;
    int m_revision = 0;
};

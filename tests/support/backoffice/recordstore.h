#pragma once

#include "listquery.h"

#include <QByteArrayList>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One JSON document per record in SQLite. The stamp columns mirror the document's
// created.time / updated.time / deleted.time so change filters and ordering use indexes.
class BoRecordStore
{
public:
    explicit BoRecordStore(const QString &databasePath);
    ~BoRecordStore();
    BoRecordStore(const BoRecordStore &) = delete;
    BoRecordStore &operator=(const BoRecordStore &) = delete;

    bool isOpen() const { return m_open; }

    bool insert(const QString &slug, const QString &resource, const QString &id,
                const QJsonObject &doc);  // false when the id is taken
    bool replace(const QString &slug, const QString &resource, const QString &id,
                 const QJsonObject &doc);
    std::optional<QJsonObject> find(const QString &slug, const QString &resource,
                                    const QString &id) const;
    QList<QJsonObject> all(const QString &slug, const QString &resource, bool includeDeleted) const;
    int count(const QString &slug, const QString &resource, bool includeDeleted) const;
    QSet<QString> resources() const;
    // An item of a company's catalogue entries (deleted entries' included) by its id; the items are
    // read once and kept until the next write of the catalogue, so a page that names items by id
    // does not read the whole catalogue again.
    std::optional<QJsonObject> catalogItem(const QString &slug, const QString &id) const;

    struct Page
    {
        int total = 0;
        QByteArrayList docs;  // stored JSON texts, in order
        QString error;
    };
    Page list(const QString &slug, const QString &resource, const BoListQuery &query) const;

    void begin();
    void commit();

private:
    QByteArrayList docsByRowid(const QList<qint64> &rowids) const;

    QString m_connection;
    bool m_open = false;
    // Ordered matching rows per distinct list query, until the next write: paging through a
    // filtered list then costs one scan instead of one per page.
    mutable QHash<QString, QList<qint64>> m_matches;
    mutable QHash<QString, QHash<QString, QJsonObject>> m_catalogItems; // slug -> item id -> item
};

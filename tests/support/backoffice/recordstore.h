#pragma once

#include "listquery.h"

#include <QByteArrayList>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One JSON document per record in SQLite. The stamp columns mirror the document's
// created.time / updated.time / deleted.time so change filters and ordering use indexes.
class RecordStore
{
public:
    explicit RecordStore(const QString &databasePath);
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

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

    struct Page
    {
        int total = 0;
        QByteArrayList docs;  // stored JSON texts, in order
        QString error;
    };
    Page list(const QString &slug, const QString &resource, const ListQuery &query) const;

    void begin();
    void commit();

private:
    QString m_connection;
    bool m_open = false;
};

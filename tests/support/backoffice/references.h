#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

class BoRecordStore;

// What a list that asks for includes gets from a real back office: the references a record holds
// by id only ({"id"}, maybe with nested references) come back as the records they name, where the
// store holds them. Anything else is left as stored.
class BoReferences
{
public:
    BoReferences(const BoRecordStore &store, const QString &slug) : m_store(store), m_slug(slug) {}

    QJsonObject expand(const QJsonObject &doc);
    // The stored JSON text expanded; returned as it is when it holds no reference by id.
    QByteArray expandText(const QByteArray &docText);

private:
    QJsonValue expandValue(const QJsonValue &value, const QString &key);
    std::optional<QJsonObject> lookup(const QString &key, const QString &id);
    std::optional<QJsonObject> catalogProduct(const QString &id);

    const BoRecordStore &m_store;
    QString m_slug;
    QHash<QString, std::optional<QJsonObject>> m_found;  // "key/id"
};

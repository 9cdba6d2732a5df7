#include "references.h"

#include "recordstore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The reference keys and the collection holding what they name.
QString collectionOf(const QString &key)
{
    static const QHash<QString, QString> collections{
        {QStringLiteral("customer"), QStringLiteral("contacts")},
        {QStringLiteral("supplier"), QStringLiteral("contacts")},
        {QStringLiteral("contact"), QStringLiteral("contacts")},
        {QStringLiteral("product"), QStringLiteral("products")},
        {QStringLiteral("unit"), QStringLiteral("units")},
        {QStringLiteral("payment_method"), QStringLiteral("payment_methods")},
        {QStringLiteral("account"), QStringLiteral("accounts")},
        {QStringLiteral("warehouse"), QStringLiteral("warehouses")},
    };
    return collections.value(key);
}

// {"id": "…"} with nothing beside it but nested references (objects) or nulls.
bool isByIdOnly(const QJsonObject &o)
{
    const QJsonValue id = o.value(QStringLiteral("id"));
    if (!id.isString() || id.toString().isEmpty())
        return false;
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() != u"id" && !it.value().isObject() && !it.value().isNull())
            return false;
    }
    return true;
}

// A line's product as the clients send it: by id, with the price it was sold at beside it.
bool isPricedById(const QJsonObject &o)
{
    QJsonObject rest = o;
    if (!rest.take(QStringLiteral("unit_price")).isDouble())
        return false;
    return isByIdOnly(rest);
}

} // namespace

QJsonObject BoReferences::expand(const QJsonObject &doc)
{
    return expandValue(doc, QString()).toObject();
}

QByteArray BoReferences::expandText(const QByteArray &docText)
{
    // Stored documents are compact with sorted keys: a reference by id starts with {"id":.
    if (!docText.contains("{\"id\":"))
        return docText;
    const QJsonObject doc = QJsonDocument::fromJson(docText).object();
    const QJsonObject expanded = expand(doc);
    if (expanded == doc)
        return docText;
    return QJsonDocument(expanded).toJson(QJsonDocument::Compact);
}

QJsonValue BoReferences::expandValue(const QJsonValue &value, const QString &key)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(expandValue(item, key == u"line_items" ? QStringLiteral("~line") : QString()));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject o = value.toObject();
    const QJsonObject product = o.value(QStringLiteral("product")).toObject();
    const bool productById = key == u"~line" && (isByIdOnly(product) || isPricedById(product));
    for (auto it = o.begin(); it != o.end(); ++it)
        it.value() = expandValue(it.value(), it.key());
    if (!key.isEmpty() && (isByIdOnly(o) || (key == u"product" && isPricedById(o)))) {
        if (const auto stored = lookup(key, o.value(QStringLiteral("id")).toString())) {
            // The reference's own nested references (a product's sold unit) stay over the record's;
            // one without an id ({"id": null}) names nothing.
            QJsonObject full = *stored;
            for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
                if (!it.value().toObject().value(QStringLiteral("id")).toString().isEmpty() || it.value().isDouble())
                    full.insert(it.key(), it.value());
            }
            o = full;
        }
    }
    // A line names its unit beside the product: the unit the product was sold in.
    if (productById && !o.value(QStringLiteral("unit")).isObject()) {
        const QJsonValue unit = o.value(QStringLiteral("product")).toObject().value(QStringLiteral("unit"));
        if (unit.isObject())
            o.insert(QStringLiteral("unit"), unit);
    }
    return o;
}

std::optional<QJsonObject> BoReferences::lookup(const QString &key, const QString &id)
{
    const QString collection = collectionOf(key);
    if (collection.isEmpty())
        return std::nullopt;
    const QString cacheKey = key + u'/' + id;
    if (const auto it = m_found.constFind(cacheKey); it != m_found.constEnd())
        return *it;
    std::optional<QJsonObject> found = m_store.find(m_slug, collection, id);
    // The catalogue keeps its items inside their catalog entries.
    if (!found && collection == u"products")
        found = catalogProduct(id);
    m_found.insert(cacheKey, found);
    return found;
}

std::optional<QJsonObject> BoReferences::catalogProduct(const QString &id)
{
    return m_store.catalogItem(m_slug, id);
}

/*
 * Builds an add-on choice from a group product or from JSON, and writes it back as a group
 * reference with an array of options.
 */
#include "records/addon/addon.h"

#include <QJsonArray>

AddonCatalog AddonCatalog::ofGroup(const Product &group)
{
    AddonCatalog c;
    c.catalog.id = group.id.value_or(QString());
    c.catalog.code = group.code.value_or(QString());
    c.catalog.name = group.name.value_or(QString());
    return c;
}

AddonCatalog AddonCatalog::fromJson(const QJsonObject &json)
{
    AddonCatalog c;
    const QJsonValue catalog = json.value(QStringLiteral("catalog"));
    // Without an object here the reference keeps its three initial empty texts.
    if (catalog.isObject()) {
        c.catalog = addon::Catalog::fromJson(catalog.toObject());
    }
    // Anything but an array gives no options, yet an element that is not an object still appends
    // one, read from an empty object.
    for (const QJsonValue &v : json.value(QStringLiteral("options")).toArray())
        c.options.append(ProductVariantModel::fromJson(v.toObject()));
    return c;
}

QJsonObject AddonCatalog::toJson() const
{
    QJsonArray options;
    // The local array hides the member of the same name, hence this->.
    for (const ProductVariantModel &o : this->options)
        options.append(o.toJson());
    return {{QStringLiteral("catalog"), catalog.toJson()}, {QStringLiteral("options"), options}};
}
